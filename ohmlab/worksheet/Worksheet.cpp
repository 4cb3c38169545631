/*
 * Lays a worksheet out on pages and paints them for a preview, a PDF or a printer. The Pages
 * constructor measures each problem as a block, and Layout assigns it a page and column. paint()
 * replays one page in points, and paintAll() scales that to a device and runs through the pages.
 * writePdf() ties layout and painting together for a file. One callback reports progress in both
 * phases and stops the work by returning false.
 */
#include "Worksheet.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "Phrases.h"
#include "forms/Artwork.h"
#include "solve/Circuits.h"
#include "solve/Worked.h"
#include "text/phrases.h"
#include "ui/drawing.h"
#include "ui/phrases.h"
#include "ui/save_file.h"

namespace ohm::worksheet {

namespace {

QString words(const char* phrase) { return ui::phrase(phrases::kContext, phrase); }
QString fromUtf8(const std::string& s) { return QString::fromStdString(s); }

// Sizes in points, fonts in layout units.
double pt(double points) { return points * kUnitsPerPoint; }

QFont font(double points, bool bold = false) {
    QFont f(QStringLiteral("Liberation Serif"));
    // Pixel sizes are whole numbers, so the size is rounded to the nearest layout unit. These are
    // units of the layout, not dots of a device.
    f.setPixelSize(int(pt(points) + 0.5));
    f.setBold(bold);
    // Advances that scale with the size: the layout holds on any device.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QString circuitArt(int form) { return artResource(QStringLiteral("circuit%1").arg(form)); }

// Under a problem's answer line, for the student's working.
const double kRoomForWorking = pt(60);

}  // namespace

// Places blocks on pages, top to bottom, in one column or two.
class Pages::Layout {
public:
    // Width and height are in layout units, as are all positions inside the class.
    Layout(Pages& pages, double width, double height) : p_(pages), width_(width), height_(height) {}

    // A piece of a page measured from its own top-left corner.
    struct Block {
        Content content;
        double height = 0;
    };

    static void addText(Block& b, QPointF topLeft, const QFont& f, const QString& s) {
        // Text is drawn from its baseline, so the ascent is added to turn a top-left corner into
        // one.
        b.content.texts.push_back({topLeft + QPointF(0, QFontMetricsF(f).ascent()), f, s});
    }
    static double lineOf(const QFont& f) { return QFontMetricsF(f).height() * 1.15; }

    // Starts a page and runs its header, which places itself through put(). The header is kept so
    // that put() can repeat it on overflow; put() then passes header_ itself, and the
    // self-assignment leaves it unchanged.
    void newPage(const std::function<void(Layout&)>& header) {
        p_.pages_.emplace_back();
        y_ = 0;
        column_ = 0;
        header_ = header;
        if (header_) header_(*this);
        // Taken after the header, so that a second column starts below it too.
        top_ = y_;
        // Reset after the header, whose own put() cleared it. A page holding just its header
        // counts as empty.
        empty_ = true;
    }

    // Puts a block where it fits: below the last, else in the next column or on a new page.
    void put(const Block& b, double after = 0) {
        // Blocks are not split. The first one under a header goes in whatever its height, so one
        // taller than the page runs past the bottom instead of asking for new pages without end.
        // The space after a block is not counted: with a height of 1000 and y_ at 700, a block of
        // 300 still fits.
        if (!empty_ && y_ + b.height > height_) {
            if (column_ + 1 < columns_) {
                ++column_;
                y_ = top_;
            } else {
                newPage(header_);
            }
        }
        // Computed after the overflow check, since that may have changed both the column and y_.
        const QPointF at(column_ * (columnWidth() + gap()), y_);
        Content& placed = p_.pages_.back().blocks.emplace_back();
        for (const Text& t : b.content.texts) placed.texts.push_back({t.baseline + at, t.font, t.text});
        for (const Art& a : b.content.arts) placed.arts.push_back({a.box.translated(at), a.form});
        for (const QLineF& l : b.content.rules) placed.rules.push_back(l.translated(at));
        for (const Set& s : b.content.sets) placed.sets.push_back({s.topLeft + at, s.set});
        y_ += b.height + after;
        empty_ = false;
    }

    void setColumns(int n) { columns_ = n; }
    // In points, a width of 500 in two columns gives (500 − 18) / 2 = 241 each, the second
    // starting at 259.
    double columnWidth() const { return (width_ - (columns_ - 1) * gap()) / columns_; }
    double gap() const { return pt(18); }
    double width() const { return width_; }
    double& y() { return y_; }

private:
    Pages& p_;
    double width_, height_;
    double y_ = 0, top_ = 0;
    int column_ = 0, columns_ = 1;
    bool empty_ = true;
    std::function<void(Layout&)> header_;
};

Pages::Pages(std::shared_ptr<const Sheets> sheets, Part part, QSizeF area, const Steps& steps)
    : sheets_(std::move(sheets)), area_(area) {
    // Loaded before the layout, because problemPages() needs the view boxes to measure its blocks,
    // and paint() later finds each drawing by its form.
    for (int form : sheets_->plan().forms) art_[form] = std::make_shared<const ui::Drawing>(circuitArt(form));
    Layout layout(*this, pt(area.width()), pt(area.height()));

    int items = 0;
    for (const Variant& v : sheets_->variants()) items += int(v.items.size());
    // The comparisons add up as 0 or 1, so Part::Both counts each problem twice: 2 variants of 10
    // problems make 20 steps for one part and 40 for both.
    const int of = items * ((part != Part::Key) + (part != Part::Problems));
    int done = 0;
    const auto step = [&] {
        // Without a callback the work runs to its end. Otherwise a false answer leaves complete_
        // false, which ends the running page maker and keeps the key from being started.
        complete_ = !steps || steps(++done, of);
        return complete_;
    };
    if (part != Part::Key) problemPages(layout, step);
    if (complete_ && part != Part::Problems) keyPages(layout, step);
}

// Each variant from a new page: «Вариант V», lines for the name, the class
// and the date, then its problems: the circuit at the one scale of all
// circuits with the statement beside it (below it where the circuit is too
// wide), the line for the answers and room for the working.
void Pages::problemPages(Layout& layout, const std::function<bool()>& step) {
    using Block = Layout::Block;
    const QFont title = font(16, true), heading = font(11.5, true), body = font(11), small = font(12, true);
    // Typeset once and shared by the blocks of all problems, since the line is the same for each.
    const auto answers = std::make_shared<const ui::TypesetWorked>(answerLine(), body, layout.width());
    for (const Variant& v : sheets_->variants()) {
        const QString name = ui::phrase(ui::phrases::kContext, ui::phrases::kVariant).arg(v.number);
        bool first = true;
        // The layout keeps this function beyond the call, and it refers to locals such as first
        // and the fonts. That holds because the next variant, or the key, replaces it through
        // newPage() before anything else is put. A put() between two variants could run it after
        // first is gone.
        layout.newPage([&, name](Layout& l) {
            Block b;
            if (first) {
                // «Вариант V», then lines to write on: name, class, date.
                first = false;
                Layout::addText(b, {0, 0}, title, name);
                const double line = Layout::lineOf(title) + pt(10);
                const QFontMetricsF fm(body);
                const double baseline = line + fm.ascent();
                const double ends[] = {0.58, 0.8, 1.0};
                const char* labels[] = {phrases::kSheetName, phrases::kSheetClass, phrases::kSheetDate};
                double x = 0;
                for (int i = 0; i < 3; ++i) {
                    const QString label = words(labels[i]);
                    b.content.texts.push_back({{x, baseline}, body, label});
                    const double from = x + fm.horizontalAdvance(label) + pt(4);
                    // Each rule but the last stops 14 points short of its share of the width,
                    // where the next label begins. On a width of 500 points the rules end at 276,
                    // 386 and 500, and the second and third labels start at 290 and 400.
                    const double to = ends[i] * l.width() - (i < 2 ? pt(14) : 0);
                    b.content.rules.push_back(QLineF(from, baseline + pt(2), to, baseline + pt(2)));
                    x = to + pt(14);
                }
                b.height = baseline + fm.descent() + pt(18);
            } else {
                Layout::addText(b, {0, 0}, small, name);
                b.height = Layout::lineOf(small) + pt(8);
            }
            const Block header = b;
            l.put(header);
        });
        for (const Item& item : v.items) {
            Block b;
            Layout::addText(b, {0, 0}, heading,
                            words(phrases::kSheetProblem).arg(item.number).arg(fromUtf8(item.code.text())));
            const double top = Layout::lineOf(heading) + pt(2);
            const QSizeF picture = art_[item.code.form]->viewBox().size() * pt(kArtPointsPerUnit);
            b.content.arts.push_back({QRectF(QPointF(0, top), picture), item.code.form});

            // The givens as the form holds them, then what to find.
            const double beside = picture.width() + pt(16);
            // With a width of 500 points, a picture 330 wide leaves 154 beside it and the text
            // goes there. One 340 wide leaves 144, so the text moves below and gets the full
            // width.
            const bool below = layout.width() - beside < pt(150);
            const QPointF at = below ? QPointF(0, top + picture.height() + pt(8)) : QPointF(beside, top);
            auto set =
                std::make_shared<const ui::TypesetWorked>(statement(item), body, layout.width() - at.x());
            b.content.sets.push_back({at, set});
            // The answers go under whichever reaches lower, the picture or the statement.
            const double answersTop = std::max(top + picture.height(), at.y() + set->height()) + pt(10);
            b.content.sets.push_back({{0, answersTop}, answers});
            b.height = answersTop + answers->height() + kRoomForWorking;
            layout.put(b);
            // Asked after the block is placed, so the count is of finished problems. A stop leaves
            // the pages made so far in place, with complete_ false.
            if (!step()) return;
        }
    }
}

// «Ключ», then per variant and problem the results, the verdict and the
// worked solution, in two columns.
void Pages::keyPages(Layout& layout, const std::function<bool()>& step) {
    using Block = Layout::Block;
    const QFont title = font(16, true), sub = font(12, true), heading = font(10, true), body = font(9.5);
    // Has to precede columnWidth() below, as the solutions are typeset to that width. It is not
    // set back, because the key is the last part of a document.
    layout.setColumns(2);
    bool firstKeyPage = true;
    // The first key page gets the large title and later ones the smaller font.
    layout.newPage([&](Layout& l) {
        Block b;
        const QFont& f = firstKeyPage ? title : sub;
        firstKeyPage = false;
        Layout::addText(b, {0, 0}, f, words(phrases::kSheetKey));
        b.height = Layout::lineOf(f) + pt(8);
        l.put(b);
    });
    const double width = layout.columnWidth();
    for (const Variant& v : sheets_->variants()) {
        bool headed = false;
        for (const Item& item : v.items) {
            Block b;
            double y = 0;
            if (!headed) {
                // The variant's heading stays with its first problem.
                Layout::addText(b, {0, 0}, sub, words(phrases::kSheetKeyVariant).arg(v.number));
                y = Layout::lineOf(sub) + pt(4);
                headed = true;
            }
            Layout::addText(b, {0, y}, heading,
                            words(phrases::kSheetProblem).arg(item.number).arg(fromUtf8(item.code.text())));
            y += Layout::lineOf(heading) + pt(2);
            // The results as the form's labels write them, and the verdict.
            const Outcome& o = item.outcome;
            text::Worked answer;
            answer.line({text::words(words(phrases::kSheetAnswer).toStdString()), text::math(phiSymbol()),
                         text::words(" = " + o.phiText + "; "), text::math(text::symbol("I", "I")),
                         text::words(" = " + o.currentText)});
            answer.line(words(o.current > 0 ? phrases::kVerdictTrue : phrases::kVerdictFalse).toStdString());
            auto answerSet = std::make_shared<const ui::TypesetWorked>(answer, body, width);
            b.content.sets.push_back({{0, y}, answerSet});
            y += answerSet->height() + pt(3);
            auto workedSet = std::make_shared<const ui::TypesetWorked>(item.worked, body, width);
            b.content.sets.push_back({{0, y}, workedSet});
            // The 12 points of spacing are part of the block's height here, so unlike the after
            // argument of put() they count when deciding whether it fits.
            b.height = y + workedSet->height() + pt(12);
            layout.put(b);
            if (!step()) return;
        }
    }
}

Pages::~Pages() = default;

// Expects a painter whose unit is the point and a page from 0 to count() − 1; the index is not
// checked. save() and restore() hand the painter back unchanged, which paintAll() relies on from
// page to page.
void Pages::paint(QPainter& painter, int page) const {
    painter.save();
    painter.scale(1 / kUnitsPerPoint, 1 / kUnitsPerPoint);
    for (const Content& b : pages_[size_t(page)].blocks) {
        // Set again for each block, because the thinner or wider pen used for the rules would
        // otherwise carry over into the next block's texts.
        painter.setPen(Qt::black);
        for (const Text& t : b.texts) {
            painter.setFont(t.font);
            painter.drawText(t.baseline, t.text);
        }
        painter.setPen(QPen(Qt::black, pt(0.6)));
        for (const QLineF& l : b.rules) painter.drawLine(l);
        for (const Art& a : b.arts) art_.at(a.form)->render(painter, a.box);
        for (const Set& s : b.sets) s.set->draw(painter, s.topLeft);
    }
    painter.restore();
}

bool Pages::paintAll(QPainter& painter, QPagedPaintDevice& device, const Steps& steps) const {
    // Points to the device's pixels.
    painter.save();
    // At 1200 dots per inch a point becomes 1200 / 72, about 16.7 device pixels.
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    bool goOn = true;
    for (int i = 0; i < count() && goOn; ++i) {
        // Beginning the painter has already opened the first page, so a new one is needed just
        // between pages.
        if (i > 0) device.newPage();
        paint(painter, i);
        goOn = !steps || steps(i + 1, count());
    }
    painter.restore();
    return goOn;
}

bool writePdf(std::shared_ptr<const Sheets> sheets, Part part, const QPageSize& paper, const QString& file,
              QString* error, const Steps& steps) {
    bool stopped = false;
    const bool written = ui::saveFile(
        file,
        [&](QIODevice& out, QString*) {
            // The sheets are moved into the pages inside this function, so it can do its work one
            // time only: a second run would find a null pointer.
            QPdfWriter writer(&out);
            writer.setPageSize(paper);
            // Size and margins must be set before the paint rectangle is read for the layout. On
            // A4 they leave 180 by 267 mm.
            writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
            writer.setResolution(1200);
            writer.setTitle(words(phrases::kSheetCaption));
            writer.setCreator(QStringLiteral("ohmlab"));
            // While the problems are laid out, the page count is not known yet.
            const Pages pages(std::move(sheets), part,
                              writer.pageLayout().paintRect(QPageLayout::Point).size(),
                              [&](int, int) { return !steps || steps(0, 0); });
            stopped = !pages.complete();
            QPainter painter;
            // A stop during layout returns before the painter begins. If begin() fails, stopped
            // stays false and the case is treated as an error.
            if (stopped || !painter.begin(&writer)) return false;
            stopped = !pages.paintAll(painter, writer, steps);
            // end() comes first in the expression so that the PDF is finished even after a stop,
            // and its own failure is reported as well.
            return painter.end() && !stopped;
        },
        error);
    // Lets the caller tell the two apart: a stop returns false with an empty error text.
    if (stopped && error) error->clear();
    return written;
}

QString fileOf(const Document& document, const QString& file) {
    return document.apart ? keyFileFor(file) : file;
}

QString jobOf(const Document& document) {
    return document.apart ? QStringLiteral("ohmlab worksheet key") : QStringLiteral("ohmlab worksheet");
}

QString keyFileFor(const QString& file) {
    const QFileInfo info(file);
    const QString suffix = info.suffix();
    // Cuts the suffix and its dot: "sheet.pdf" has 9 characters, 9 − 3 − 1 = 5 leaves "sheet", and
    // the result is "sheet-key.pdf". Just the last suffix counts, so "a.b.pdf" gives
    // "a.b-key.pdf", and a folder in front is kept.
    const QString stem = suffix.isEmpty() ? file : file.left(file.size() - suffix.size() - 1);
    return stem + QStringLiteral("-key") + (suffix.isEmpty() ? QString() : u'.' + suffix);
}

}  // namespace ohm::worksheet
