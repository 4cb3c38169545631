#include "ui/typeset.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPen>
#include <QRawFont>
#include <algorithm>
#include <map>
#include <tuple>

namespace ui {

using text::Node;

namespace {

// A text in one font without Qt's text layout, where the font has all its
// letters (as our formulas and sentences do): its glyphs and their advances
// with the font's kerning, a lookup some fifty times quicker than a layout.
// Empty where a letter needs another font; Qt's layout then takes the text.
struct Glyphs {
    QList<quint32> indexes;
    QList<QPointF> advances;
    bool isEmpty() const { return indexes.isEmpty(); }
};

Glyphs glyphsOf(const QRawFont& font, const QString& s) {
    Glyphs g;
    g.indexes = font.glyphIndexesForString(s);
    if (g.indexes.size() != s.size() || g.indexes.contains(0)) return {};
    g.advances = font.advancesForGlyphIndexes(g.indexes, QRawFont::KernedAdvances);
    return g;
}

// The raw fonts of the fonts a setting uses, made once each.
class RawFonts {
public:
    const QRawFont& operator()(const QFont& f) {
        const auto key = std::make_tuple(f.pixelSize(), f.italic(), f.bold(), f.family());
        auto it = fonts_.find(key);
        if (it == fonts_.end()) it = fonts_.emplace(key, QRawFont::fromFont(f)).first;
        return it->second;
    }

private:
    std::map<std::tuple<int, bool, bool, QString>, QRawFont> fonts_;
};

}  // namespace

// Lays out one text::Worked; its boxes measure from their baseline's left end.
class Setter {
public:
    Setter(TypesetWorked& out, const QFont& font, double width, TypesetWorked::Equations equations,
           TypesetMeasures* measures)
        : out_(out), width_(width), aligned_(equations == TypesetWorked::Equations::Aligned), body_(font),
          measures_(measures ? measures : &own_) {
        size_ = font.pixelSize() > 0 ? font.pixelSize() : QFontMetricsF(font).height();
        italic_ = body_;
        italic_.setItalic(true);
        bold_ = body_;
        bold_.setBold(true);
    }

    void set(const text::Worked& w) {
        for (const auto& block : w.blocks()) {
            switch (block.kind) {
                case text::Worked::Kind::Heading:
                case text::Worked::Kind::Line:
                    line(block.spans, block.kind == text::Worked::Kind::Heading);
                    endLine();
                    break;
                case text::Worked::Kind::Blank:
                    y_ += 0.5 * lineHeight();
                    endLine();
                    break;
                case text::Worked::Kind::Equation:
                    equation(block.sides);
                    break;
            }
        }
        out_.height_ = y_;
    }

private:
    struct Box {
        // y grows downward from the baseline, so what stands above it has a negative y, while
        // ascent and descent are both distances counted positive. add() moves only the contents;
        // its caller must widen the box and raise its extents, as append() does.
        double width = 0, ascent = 0, descent = 0;
        std::vector<TypesetWorked::Run> runs;
        std::vector<QLineF> bars;
        std::vector<TypesetWorked::Paren> parens;

        // Another box with its baseline's left end at `at`.
        void add(const Box& b, QPointF at) {
            for (auto r : b.runs) {
                r.baseline += at;
                runs.push_back(std::move(r));
            }
            for (const QLineF& l : b.bars) bars.push_back(l.translated(at));
            for (auto p : b.parens) {
                p.centre += at;
                parens.push_back(std::move(p));
            }
        }
        // Side by side on one baseline.
        void append(const Box& b) {
            add(b, {width, 0});
            width += b.width;
            ascent = std::max(ascent, b.ascent);
            descent = std::max(descent, b.descent);
        }
    };

    double lineHeight() const { return 1.2 * size_; }

    Box textBox(const QString& s, const QFont& font) const {
        const TypesetMeasures::Size size = measure(s, font);
        Box b;
        b.width = size.width;
        b.ascent = size.ascent;
        b.descent = size.descent;
        b.runs.push_back({{0, 0}, font, s});
        return b;
    }

    // The width as drawn: the glyphs' kerned advances where the font has
    // every letter (draw() places them so), else Qt's layout.
    TypesetMeasures::Size measured(const QString& s, const QFont& font) const {
        const QFontMetricsF fm(font);
        const Glyphs glyphs = glyphsOf(raw_(font), s);
        double width = 0;
        if (glyphs.isEmpty()) {
            width = fm.horizontalAdvance(s);
        } else {
            for (const QPointF& a : glyphs.advances) width += a.x();
        }
        // Letters and digits reach about the capitals' height: fractions sit close.
        return {width, fm.capHeight() + 0.06 * fm.height(), fm.descent()};
    }

    // Measured once for each text and font (a letter, "=", a unit recur).
    TypesetMeasures::Size measure(const QString& s, const QFont& font) const {
        // The fonts of one set differ only in size, slant and weight.
        const QString key = QString::number(font.pixelSize()) + QLatin1Char(font.italic() ? 'i' : 'u') +
                            QLatin1Char(font.bold() ? 'b' : 'r') + s;
        const auto known = measures_->sizes.constFind(key);
        if (known != measures_->sizes.constEnd()) return *known;
        return *measures_->sizes.insert(key, measured(s, font));
    }

    QFont scaled(const QFont& f, double factor) const {
        QFont s = f;
        // Rounded to the nearest pixel and kept at 1 or more, as Qt refuses a pixel size of 0.
        s.setPixelSize(std::max(1, int(f.pixelSize() * factor + 0.5)));
        return s;
    }

    Box math(const text::Tree& t, double scale) const {
        if (!t) return {};
        const QFont upright = scale == 1 ? body_ : scaled(body_, scale);
        const QFont italic = scale == 1 ? italic_ : scaled(italic_, scale);
        const double em = size_ * scale;
        switch (t->kind) {
            case Node::Kind::Row: {
                Box b;
                for (const text::Tree& item : t->items) b.append(math(item, scale));
                return b;
            }
            case Node::Kind::Letter: {
                Box b = textBox(QString::fromStdString(t->text), italic);
                b.width += 0.04 * em;  // the slant reaches past the advance
                return b;
            }
            case Node::Kind::Number:
            case Node::Kind::Operator:
            case Node::Kind::Words:
                return textBox(QString::fromStdString(t->text), upright);
            case Node::Kind::Script: {
                // A subscript follows its letter without a gap: the page's text reads "E1".
                Box b = t->items[0] && t->items[0]->kind == Node::Kind::Letter
                            ? textBox(QString::fromStdString(t->items[0]->text), italic)
                            : math(t->items[0], scale);
                const Box s = math(t->items[1], scale * 0.7);
                const double shift = t->above ? -0.42 * em : 0.22 * em;
                b.add(s, {b.width, shift});
                b.width += s.width;
                b.ascent = std::max(b.ascent, s.ascent - shift);
                b.descent = std::max(b.descent, s.descent + shift);
                return b;
            }
            case Node::Kind::Fraction: {
                const Box num = math(t->items[0], scale), den = math(t->items[1], scale);
                const double axis = 0.27 * em, gap = 0.14 * em, pad = 0.12 * em;
                Box b;
                b.width = std::max(num.width, den.width) + 2 * pad;
                b.add(num, {(b.width - num.width) / 2, -(axis + gap + num.descent)});
                b.add(den, {(b.width - den.width) / 2, -axis + gap + den.ascent});
                b.bars.push_back(QLineF(0.5 * pad, -axis, b.width - 0.5 * pad, -axis));
                b.ascent = axis + gap + num.descent + num.ascent;
                b.descent = -axis + gap + den.ascent + den.descent;
                return b;
            }
            case Node::Kind::Parens: {
                const Box inner = math(t->items[0], scale);
                Box open = textBox(QStringLiteral("("), upright),
                    close = textBox(QStringLiteral(")"), upright);
                const double natural = open.ascent + open.descent;
                const double tall = inner.ascent + inner.descent;
                Box b;
                if (tall <= 1.5 * natural) {  // subscripts inside need no taller brackets
                    b.append(open);
                    b.append(inner);
                    b.append(close);
                    return b;
                }
                // Stretched about the middle of what they hold.
                const QFontMetricsF fm(upright);
                const double glyphMiddle = -(fm.ascent() - fm.descent()) / 2;
                const double stretch = (tall + 0.1 * em) / (fm.ascent() + fm.descent());
                const double middle = (inner.descent - inner.ascent) / 2;
                b.parens.push_back({{0, middle}, upright, QStringLiteral("("), glyphMiddle, stretch});
                b.width = open.width;
                b.add(inner, {b.width, 0});
                b.width += inner.width;
                b.parens.push_back({{b.width, middle}, upright, QStringLiteral(")"), glyphMiddle, stretch});
                b.width += close.width;
                b.ascent = std::max(inner.ascent, -middle + stretch * (fm.ascent() + fm.descent()) / 2);
                b.descent = std::max(inner.descent, middle + stretch * (fm.ascent() + fm.descent()) / 2);
                return b;
            }
        }
        return {};
    }

    // Puts a finished line's box at the current height.
    void place(const Box& b, double x = 0) {
        const double top = y_;
        // The body font's ascent is the least a line gets, so an empty line or one of small print
        // keeps the usual distance to its baseline.
        const double ascent = std::max(b.ascent, textBox(QStringLiteral("Ð"), body_).ascent);
        // Can exceed the width asked for, since a single piece wider than the line is not broken.
        out_.widest_ = std::max(out_.widest_, x + b.width);
        Box placed;
        placed.add(b, {x, top + ascent});
        for (auto& r : placed.runs) out_.runs_.push_back(std::move(r));
        for (auto& l : placed.bars) out_.bars_.push_back(l);
        for (auto& p : placed.parens) out_.parens_.push_back(std::move(p));
        // At a size of 20, a line reaching 16 up and 5 down takes 16 + 5 + 6 = 27; a shallow one
        // still takes 24. A tall fraction so pushes the next line down.
        y_ = top + std::max(ascent + b.descent + 0.3 * size_, lineHeight());
    }

    // What has been placed since the last line ended is one line.
    void endLine() {
        out_.lines_.push_back({lineTop_, y_, {runsAt_, out_.runs_.size()}, {barsAt_, out_.bars_.size()},
                               {parensAt_, out_.parens_.size()}});
        lineTop_ = y_;
        runsAt_ = out_.runs_.size();
        barsAt_ = out_.bars_.size();
        parensAt_ = out_.parens_.size();
    }

    // Words wrap at their spaces; a formula within them does not break, nor
    // is it parted from the punctuation after it («стрелкой I, с …»).
    void line(const std::vector<text::Span>& spans, bool heading) {
        struct Atom {
            Box box;
            bool glued;  // stays on the line of the atom before
        };
        std::vector<Atom> atoms;
        for (const text::Span& s : spans) {
            if (s.isMath) {
                atoms.push_back({math(s.math.tree, 1), false});
                continue;
            }
            const QString words = QString::fromStdString(s.words);
            qsizetype start = 0;
            while (start < words.size()) {
                qsizetype end = words.indexOf(u' ', start);
                // The space stays with the word before it, so a new line does not begin with it.
                end = end < 0 ? words.size() : end + 1;
                const QString piece = words.mid(start, end - start);
                atoms.push_back({textBox(piece, heading ? bold_ : body_),
                                 start == 0 && QStringLiteral(",.;:!?)").contains(piece.front())});
                start = end;
            }
        }
        // An atom that is not glued closes the pending group, which then moves as one: with a
        // width of 100, 60 already on the line and a formula of 42 with its comma of 3, the sum is
        // 105 and both go to the next line. The test for a current width above 0 keeps a group too
        // wide for any line from leaving an empty line before it.
        Box current, pending;  // pending: the atoms since the last place a line may break
        for (const Atom& a : atoms) {
            if (!a.glued) {
                if (current.width > 0 && current.width + pending.width > width_) {
                    place(current);
                    current = Box{};
                }
                current.append(pending);
                pending = Box{};
            }
            pending.append(a.box);
        }
        // The last group has no atom after it to close it, so the same test is made once more
        // here.
        if (current.width > 0 && current.width + pending.width > width_) {
            place(current);
            current = Box{};
        }
        current.append(pending);
        place(current);
    }

    void equation(const std::vector<text::Math>& sides) {
        const Box equals = textBox(QStringLiteral(" = "), body_);
        const Box lhs = math(sides[0].tree, 1);
        std::vector<Box> rest;
        double whole = lhs.width;
        for (size_t i = 1; i < sides.size(); ++i) {
            rest.push_back(math(sides[i].tree, 1));
            whole += equals.width + rest.back().width;
        }
        Box first = lhs;
        first.append(equals);
        if (!rest.empty()) first.append(rest[0]);
        if (!aligned_ && whole <= width_) {
            for (size_t i = 1; i < rest.size(); ++i) {
                first.append(equals);
                first.append(rest[i]);
            }
            place(first);
            endLine();
            return;
        }
        place(first);
        endLine();
        for (size_t i = 1; i < rest.size(); ++i) {
            Box next = equals;
            next.append(rest[i]);
            place(next, lhs.width);
            endLine();
        }
    }

    TypesetWorked& out_;
    double width_;
    bool aligned_;
    QFont body_, italic_, bold_;
    TypesetMeasures own_;  // where the caller keeps none
    TypesetMeasures* measures_;
    double size_;
    double y_ = 0;
    double lineTop_ = 0;
    size_t runsAt_ = 0, barsAt_ = 0, parensAt_ = 0;
    mutable RawFonts raw_;
};

TypesetWorked::TypesetWorked(const text::Worked& worked, const QFont& font, double width, Equations equations,
                             TypesetMeasures* measures) {
    Setter(*this, font, width, equations, measures).set(worked);
}

void TypesetWorked::draw(QPainter& painter, QPointF topLeft) const {
    if (!lines_.empty()) drawLines(painter, topLeft + QPointF(0, lines_.front().top), 0, lines_.size());
}

void TypesetWorked::drawLines(QPainter& painter, QPointF topLeft, size_t first, size_t last) const {
    if (first >= last || last > lines_.size()) return;
    const auto range = [&](auto member) {
        return std::pair{(lines_[first].*member).first, (lines_[last - 1].*member).second};
    };
    const auto [runsFrom, runsTo] = range(&Line::runs);
    const auto [barsFrom, barsTo] = range(&Line::bars);
    const auto [parensFrom, parensTo] = range(&Line::parens);
    painter.save();
    painter.translate(topLeft - QPointF(0, lines_[first].top));
    painter.setPen(Qt::black);
    // The runs of one font on one baseline, one after another, as one glyph
    // run placed as they were measured: a line of a PDF's text is then one
    // text object, not one for each letter, and nothing is shaped again.
    RawFonts raw;
    QGlyphRun line;
    QList<quint32> indexes;
    QList<QPointF> positions;
    double lineY = 0;
    const auto flush = [&] {
        if (indexes.isEmpty()) return;
        line.setGlyphIndexes(indexes);
        line.setPositions(positions);
        painter.drawGlyphRun(QPointF(0, 0), line);
        indexes.clear();
        positions.clear();
    };
    for (size_t i = runsFrom; i < runsTo; ++i) {
        const Run& r = runs_[i];
        const QRawFont& font = raw(r.font);
        const Glyphs glyphs = glyphsOf(font, r.text);
        if (glyphs.isEmpty()) {
            flush();
            painter.setFont(r.font);
            painter.drawText(r.baseline, r.text);
            continue;
        }
        if (!indexes.isEmpty() && (line.rawFont() != font || lineY != r.baseline.y())) flush();
        if (indexes.isEmpty()) {
            line.setRawFont(font);
            lineY = r.baseline.y();
        }
        QPointF at = r.baseline;
        for (qsizetype g = 0; g < glyphs.indexes.size(); ++g) {
            indexes.append(glyphs.indexes[g]);
            positions.append(at);
            at.rx() += glyphs.advances[g].x();
        }
    }
    flush();
    for (size_t i = parensFrom; i < parensTo; ++i) {
        const Paren& p = parens_[i];
        painter.save();
        painter.translate(p.centre);
        painter.scale(1, p.stretch);
        painter.setFont(p.font);
        painter.drawText(QPointF(0, -p.glyphMiddle), p.glyph);
        painter.restore();
    }
    if (barsFrom < barsTo) {
        const double thickness = runs_.empty() ? 1 : 0.05 * runs_.front().font.pixelSize();
        painter.setPen(QPen(Qt::black, thickness, Qt::SolidLine, Qt::FlatCap));
        for (size_t i = barsFrom; i < barsTo; ++i) painter.drawLine(bars_[i]);
    }
    painter.restore();
}

}  // namespace ui
