/*
 * Reads a limited set of SVG into a flat list of shapes and paints that list with QPainter. The
 * XML first becomes a tree of nodes; the tree is then walked from the root with the inherited
 * painting and transform, and each path or rectangle that leaves a mark is stored as a shape with
 * its own pen, brush and transform. Whatever the reader does not know is refused by an exception
 * rather than skipped, and fromData() turns that into an empty drawing with an error text. Shapes
 * are kept and painted in the order of the walk, so later ones cover earlier ones.
 */
#include "ui/drawing.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

namespace ui {

namespace {

enum class Tag { Svg, Defs, G, Path, Rect, Use };

// Each value is both an index, into kAttrNames and Node::attrs, and a bit number, in
// TagInfo::attrs and Node::given. The order must therefore match kAttrNames, and the count must
// fit the bits of an unsigned.
enum Attr : unsigned {
    Fill,  // the painting attributes first: inherited, allowed everywhere
    Stroke,
    StrokeWidth,
    StrokeDasharray,
    StrokeDashoffset,
    StrokeLinecap,
    StrokeLinejoin,
    StrokeMiterlimit,
    Id,
    D,
    Transform,
    X,
    Y,
    Width,
    Height,
    Href,
    ViewBox,
    Version,
    BaseProfile,
    AttrCount
};
// Id has the value 8, so this is 0xFF, the bits of the eight attributes before it. A new painting
// attribute has to be placed before Id to be included.
constexpr unsigned kPainting = (1u << Id) - 1;

// Compared with the qualified name in the file, so the link attribute is recognised only with the
// prefix "xlink".
constexpr std::array<const char*, AttrCount> kAttrNames = {"fill",
                                                           "stroke",
                                                           "stroke-width",
                                                           "stroke-dasharray",
                                                           "stroke-dashoffset",
                                                           "stroke-linecap",
                                                           "stroke-linejoin",
                                                           "stroke-miterlimit",
                                                           "id",
                                                           "d",
                                                           "transform",
                                                           "x",
                                                           "y",
                                                           "width",
                                                           "height",
                                                           "xlink:href",
                                                           "viewBox",
                                                           "version",
                                                           "baseProfile"};

struct TagInfo {
    Tag tag;
    const char* name;
    unsigned attrs;  // bits of Attr
};
constexpr unsigned bit(Attr a) { return 1u << a; }
// element() refuses an attribute whose bit is not set for its tag, even if another tag has it: x
// is read on <rect> but refused on <path>.
const TagInfo kTags[] = {
    {Tag::Svg, "svg", kPainting | bit(Width) | bit(Height) | bit(ViewBox) | bit(Version) | bit(BaseProfile)},
    {Tag::Defs, "defs", bit(Id)},
    {Tag::G, "g", kPainting | bit(Id) | bit(Transform)},
    {Tag::Path, "path", kPainting | bit(Id) | bit(Transform) | bit(D)},
    {Tag::Rect, "rect", kPainting | bit(Id) | bit(Transform) | bit(X) | bit(Y) | bit(Width) | bit(Height)},
    {Tag::Use, "use", kPainting | bit(Id) | bit(Transform) | bit(X) | bit(Y) | bit(Href)},
};

struct Node {
    Tag tag;
    qint64 line;
    std::array<QString, AttrCount> attrs;  // empty: not given
    // Tells an attribute given as an empty text from one that is absent; both have an empty string
    // in attrs.
    unsigned given = 0;
    // Indexes into the reader's node list, not pointers, because that list moves its nodes as it
    // grows.
    std::vector<int> children;
    bool has(Attr a) const { return given & bit(a); }
    const QString& operator[](Attr a) const { return attrs[a]; }
};

// What stops a drawing: the reason, and the line it was found on.
struct Refusal {
    QString why;
    qint64 line = 0;
};
[[noreturn]] void refuse(const QString& why, qint64 line) { throw Refusal{why, line}; }

// Inherited painting, SVG's initial values.
struct Style {
    std::optional<QColor> fill = QColor(Qt::black);  // nullopt: none
    std::optional<QColor> stroke;
    qreal width = 1;
    Qt::PenCapStyle cap = Qt::FlatCap;
    // The SVG variant of the join, which goes with the miter limit below as SVG counts it.
    Qt::PenJoinStyle join = Qt::SvgMiterJoin;
    qreal miterLimit = 4;
    QList<qreal> dashes;  // empty: solid
    qreal dashOffset = 0;
};

// Numbers and lists as SVG writes them, over Latin-1 text.
class Scanner {
public:
    Scanner(const QString& text, const char* what, qint64 line)
        : bytes_(text.toLatin1()),
          p_(bytes_.constData()),
          end_(p_ + bytes_.size()),
          what_(what),
          line_(line) {
        // Checked on the original text: toLatin1() substitutes what it cannot represent, so the
        // bytes alone would not show such a character.
        for (QChar c : text)
            if (c.unicode() > 0x7f) fail("a character outside ASCII");
    }

    // Skips white space and at most one comma among it.
    void separator() {
        // Nothing has to be there: "1,2", "1 , 2" and "1-2" all give two numbers. A second comma
        // is left in place and makes the next number() fail.
        space();
        if (p_ < end_ && *p_ == ',') ++p_;
        space();
    }
    void space() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r')) ++p_;
    }
    bool atEnd() const { return p_ == end_; }
    // The zero returned at the end lets callers compare without a bounds check; take() has none,
    // so it needs atEnd() tested first.
    char peek() const { return p_ < end_ ? *p_ : '\0'; }
    char take() { return *p_++; }
    bool atNumber() const {
        const char c = peek();
        return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+';
    }

    double number() {
        space();
        const char* start = p_;
        // from_chars does not accept a leading plus sign, which SVG allows.
        if (p_ < end_ && *p_ == '+') ++p_;
        // from_chars would also take "inf" and "nan".
        const char* digits = p_ < end_ && *p_ == '-' ? p_ + 1 : p_;
        if (digits == end_ || !((*digits >= '0' && *digits <= '9') || *digits == '.'))
            fail("a missing number");
        double value = 0;
        // Reads with a point as the decimal sign in any locale and stops where the number ends, so
        // "1.5.25" gives 1.5 and then .25. A value out of a double's range is refused through ec.
        const auto [next, ec] = std::from_chars(p_, end_, value);
        if (ec != std::errc() || (*p_ == '.' && next == p_ + 1)) {
            p_ = start;
            fail("a number that cannot be read");
        }
        p_ = next;
        return value;
    }

    // A number with an optional unit: "392.995pt" or "40".
    double length() {
        const double value = number();
        // The unit is dropped without conversion, so "40pt" and "40px" both give 40. It must be
        // the last two characters, directly after the number: "40 pt" is refused.
        if (end_ - p_ == 2 && (QByteArray(p_, 2) == "pt" || QByteArray(p_, 2) == "px")) p_ = end_;
        if (!atEnd()) fail("a unit other than pt");
        return value;
    }

    void expect(char c) {
        space();
        if (peek() != c) fail(QStringLiteral("'%1' missing").arg(QLatin1Char(c)).toLatin1().constData());
        ++p_;
    }
    void finish() {
        space();
        if (!atEnd()) fail("text after the value");
    }

    [[noreturn]] void fail(const char* problem) const {
        refuse(QStringLiteral("%1 in %2=\"%3\"")
                   .arg(QLatin1String(problem), QLatin1String(what_), QString::fromLatin1(bytes_)),
               line_);
    }

private:
    // Owns the characters that p_ and end_ point into, and is declared first because the
    // constructor initialises those two from it.
    QByteArray bytes_;
    const char* p_;
    const char* end_;
    const char* what_;
    qint64 line_;
};

// For values in the drawing's own units: finish() refuses anything but white space after the
// number, so "2pt" is an error here though length() takes it.
double plainNumber(const QString& text, const char* what, qint64 line) {
    Scanner s(text, what, line);
    const double value = s.number();
    s.finish();
    return value;
}

// "translate(-72,-72)scale(0.996264,-0.996264)": the rightmost applies first.
QTransform transformOf(const QString& text, qint64 line) {
    Scanner s(text, "transform", line);
    QTransform t;
    s.space();
    while (!s.atEnd()) {
        QByteArray name;
        while (!s.atEnd() && isalpha(static_cast<unsigned char>(s.peek()))) name += s.take();
        s.expect('(');
        std::vector<double> a;
        s.space();
        // Also stops at the end of the text, so that an unclosed list is reported by expect() as a
        // missing bracket.
        while (s.peek() != ')' && !s.atEnd()) {
            a.push_back(s.number());
            s.separator();
        }
        s.expect(')');
        QTransform step;
        // A single value moves along x only, whereas a single value of scale below applies to both
        // axes.
        if (name == "translate" && (a.size() == 1 || a.size() == 2))
            step = QTransform::fromTranslate(a[0], a.size() == 2 ? a[1] : 0);
        else if (name == "scale" && (a.size() == 1 || a.size() == 2))
            step = QTransform::fromScale(a[0], a.size() == 2 ? a[1] : a[0]);
        else if (name == "matrix" && a.size() == 6)
            step = QTransform(a[0], a[1], a[2], a[3], a[4], a[5]);
        else
            s.fail(name == "translate" || name == "scale" || name == "matrix"
                       ? "a wrong number of values"
                       : "a transform other than translate, "
                         "scale and matrix");
        // In Qt's product the left factor acts first, so each later step goes in front. In the
        // example above, (100,100) is scaled to (99.6264,-99.6264) and then moved to
        // (27.6264,-171.6264).
        t = step * t;
        s.separator();
    }
    return t;
}

// "#000", "#ffffff" or "none" (nullopt).
std::optional<QColor> paintOf(const QString& text, const char* what, qint64 line) {
    if (text == QLatin1String("none")) return std::nullopt;
    // QColor would also read colour names and longer hex forms, so the form is checked before it
    // sees the text.
    const bool hex = (text.size() == 4 || text.size() == 7) && text[0] == u'#' &&
                     std::all_of(text.begin() + 1, text.end(),
                                 [](QChar c) { return isxdigit(c.unicode()) && c.unicode() < 0x80; });
    if (!hex)
        refuse(QStringLiteral("a paint other than #rgb, #rrggbb and none in %1=\"%2\"")
                   .arg(QLatin1String(what), text),
               line);
    return QColor(text);
}

// Path data: absolute M L H V C S Z, a command repeated by its numbers.
QPainterPath pathOf(const QString& d, qint64 line) {
    Scanner s(d, "d", line);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);  // SVG's nonzero
    // The pen position, the start of the open subpath and the second control point of the last
    // curve.
    QPointF current, start, control;
    // command is what a bare number repeats and last is what was drawn before; they are kept apart
    // because S needs to know its predecessor.
    char command = 0, last = 0;
    auto point = [&s] {
        // Two statements, because the order in which a call's arguments are evaluated is not fixed
        // and x has to be read first.
        const double x = s.number();
        s.separator();
        const double y = s.number();
        return QPointF(x, y);
    };
    // One pass draws one segment. In "M0 0 10 0 10 5Z" the first pass moves to (0,0), the next two
    // find a number and draw lines to (10,0) and (10,5), and the last closes the subpath.
    for (s.space(); !s.atEnd(); s.separator()) {
        if (!s.atNumber()) {
            command = s.take();
            if (!strchr("MLHVCSZ", command)) {
                // Built by hand to put the offending letter into the message; relative commands,
                // in lower case, end up here too.
                const char problem[] = {'p', 'a', 't', 'h', ' ', 'c',     'o', 'm',
                                        'm', 'a', 'n', 'd', ' ', command, '\0'};
                s.fail(problem);
            }
            if (command == 'Z') {
                path.closeSubpath();
                // Closing puts the pen back at the subpath's start, which a following H or V takes
                // its other coordinate from: after "M5 5H20Z", "V9" draws to (5,9).
                current = start;
                last = 'Z';
                continue;
            }
            s.space();
        } else if (command == 0 || command == 'Z') {
            // Z takes no numbers, so unlike the other commands it cannot be repeated by them.
            s.fail("a number without its command");
        }
        switch (command) {
            case 'M':
                current = start = point();
                path.moveTo(current);
                command = 'L';  // more pairs are lines
                break;
            case 'L':
                current = point();
                path.lineTo(current);
                break;
            case 'H':
                current.setX(s.number());
                path.lineTo(current);
                break;
            case 'V':
                current.setY(s.number());
                path.lineTo(current);
                break;
            case 'C': {
                const QPointF c1 = point();
                s.separator();
                // Outlives this pass for an S that follows. With this point at (8,4) and the
                // curve's end at (10,0), the S starts with the control point (12,-4).
                control = point();
                s.separator();
                current = point();
                path.cubicTo(c1, control, current);
                break;
            }
            // After anything but a curve there is nothing to mirror, and the first control point
            // falls on the current point.
            case 'S': {
                // The first control point mirrors the last curve's second.
                const QPointF c1 = last == 'C' || last == 'S' ? 2 * current - control : current;
                control = point();
                s.separator();
                current = point();
                path.cubicTo(c1, control, current);
                break;
            }
        }
        last = command;
    }
    return path;
}

}  // namespace

// Fills one Drawing from one document, in two passes. Drawing waits until the whole tree is read
// because a <use> may name an element that comes later in the file. A reader serves a single
// document, since its nodes and ids are never cleared.
class DrawingReader {
public:
    explicit DrawingReader(Drawing& drawing) : d_(drawing) {}

    void read(const QByteArray& svg) {
        parse(svg);
        // The outermost element is stored before its children, and parse() refuses a document
        // without one, so index 0 exists and is the root.
        const Node& root = nodes_[0];
        if (!root.has(ViewBox) && !(root.has(Width) && root.has(Height)))
            refuse(QStringLiteral("neither a viewBox nor a width and height"), root.line);
        if (root.has(ViewBox)) {
            Scanner s(root[ViewBox], "viewBox", root.line);
            double v[4];
            for (double& x : v) {
                x = s.number();
                s.separator();
            }
            s.finish();
            d_.viewBox_ = QRectF(v[0], v[1], v[2], v[3]);
            // render() divides by both sides of this box, so neither may be zero.
            if (!(v[2] > 0 && v[3] > 0)) s.fail("an empty box");
        }
        // A side that is not given takes the box's own, without keeping the proportions:
        // viewBox="0 0 200 100" with only width="100pt" gives a size of 100 by 100.
        auto length = [&](Attr a, double fallback) {
            if (!root.has(a)) return fallback;
            Scanner s(root[a], kAttrNames[a], root.line);
            const double value = s.length();
            if (!(value > 0)) s.fail("a size that is not positive");
            return value;
        };
        d_.size_ = QSizeF(length(Width, d_.viewBox_.width()), length(Height, d_.viewBox_.height()));
        // Without a viewBox one unit of the drawing is one unit of its size.
        if (!root.has(ViewBox)) d_.viewBox_ = QRectF(QPointF(0, 0), d_.size_);
        // Sized once the node list is complete, so that a node's index is also the index of its
        // path.
        paths_.resize(nodes_.size());
        draw(0, Style(), QTransform());
    }

private:
    void parse(const QByteArray& svg) {
        QXmlStreamReader xml(svg);
        // The elements not yet closed, innermost last; the top one is the parent of the next
        // element.
        std::vector<int> open;
        while (!xml.atEnd()) {
            switch (xml.readNext()) {
                case QXmlStreamReader::StartElement:
                    open.push_back(element(xml, open.empty() ? -1 : open.back()));
                    break;
                case QXmlStreamReader::EndElement:
                    open.pop_back();
                    break;
                case QXmlStreamReader::Characters:
                    if (!xml.isWhitespace())
                        refuse(QStringLiteral("text outside any element that is drawn"), xml.lineNumber());
                    break;
                case QXmlStreamReader::DTD:
                case QXmlStreamReader::EntityReference:
                    refuse(QStringLiteral("a document type or entity"), xml.lineNumber());
                default:  // the XML declaration, comments
                    break;
            }
        }
        // A parse error also ends the loop, so it is told from a normal end only here.
        if (xml.hasError())
            refuse(QStringLiteral("not well-formed XML (%1)").arg(xml.errorString()), xml.lineNumber());
        if (nodes_.empty()) refuse(QStringLiteral("no <svg> element"), xml.lineNumber());
    }

    // Checks one start tag, stores it as a node and returns its index. Unknown names, foreign
    // namespaces and attributes the tag does not take are refused here, before anything is drawn.
    int element(const QXmlStreamReader& xml, int parent) {
        const qint64 line = xml.lineNumber();
        const QString name = xml.name().toString();
        const TagInfo* info = nullptr;
        for (const TagInfo& t : kTags)
            if (name == QLatin1String(t.name)) info = &t;
        if (!info || xml.namespaceUri() != QLatin1String("http://www.w3.org/2000/svg"))
            refuse(QStringLiteral("<%1> is not drawn").arg(xml.qualifiedName().toString()), line);
        // One comparison covers two errors: an outermost element other than <svg>, and an <svg>
        // within another element.
        if ((info->tag == Tag::Svg) != (parent < 0))
            refuse(QStringLiteral("<%1> %2").arg(name, parent < 0 ? QStringLiteral("as the outermost element")
                                                                  : QStringLiteral("inside another element")),
                   line);
        Node node{info->tag, line, {}, 0, {}};
        for (const QXmlStreamAttribute& a : xml.attributes()) {
            const QString qualified = a.qualifiedName().toString();
            unsigned i = 0;
            while (i < AttrCount && qualified != QLatin1String(kAttrNames[i])) ++i;
            if (i == AttrCount || !(info->attrs & (1u << i)))
                refuse(QStringLiteral("%1=\"%2\" on <%3> is not drawn")
                           .arg(qualified, a.value().toString(), name),
                       line);
            node.attrs[i] = a.value().toString();
            node.given |= 1u << i;
        }
        const int index = int(nodes_.size());
        // Must come before the node is moved into the list, which may leave its strings empty.
        if (node.has(Id)) {
            if (ids_.contains(node[Id])) refuse(QStringLiteral("a second id=\"%1\"").arg(node[Id]), line);
            ids_.insert(node[Id], index);
        }
        nodes_.push_back(std::move(node));
        // The parent is looked up again by index because push_back may just have moved all the
        // nodes.
        if (parent >= 0) nodes_[size_t(parent)].children.push_back(index);
        return index;
    }

    // Overwrites only what the node gives, so the rest of the style stays as inherited.
    static void paint(const Node& n, Style& style) {
        if (!(n.given & kPainting)) return;
        if (n.has(Fill)) style.fill = paintOf(n[Fill], "fill", n.line);
        if (n.has(Stroke)) style.stroke = paintOf(n[Stroke], "stroke", n.line);
        if (n.has(StrokeWidth)) {
            style.width = plainNumber(n[StrokeWidth], "stroke-width", n.line);
            // Zero is allowed and means no outline; shape() leaves out the pen for it.
            if (style.width < 0) refuse(QStringLiteral("a negative stroke-width"), n.line);
        }
        auto keyword = [&n](Attr a, std::initializer_list<std::pair<const char*, int>> words) {
            for (const auto& [word, value] : words)
                if (n[a] == QLatin1String(word)) return value;
            refuse(QStringLiteral("%1=\"%2\" is not drawn").arg(QLatin1String(kAttrNames[a]), n[a]), n.line);
        };
        if (n.has(StrokeLinecap))
            style.cap = Qt::PenCapStyle(keyword(
                StrokeLinecap, {{"butt", Qt::FlatCap}, {"round", Qt::RoundCap}, {"square", Qt::SquareCap}}));
        if (n.has(StrokeLinejoin))
            style.join = Qt::PenJoinStyle(
                keyword(StrokeLinejoin,
                        {{"miter", Qt::SvgMiterJoin}, {"round", Qt::RoundJoin}, {"bevel", Qt::BevelJoin}}));
        if (n.has(StrokeMiterlimit)) {
            style.miterLimit = plainNumber(n[StrokeMiterlimit], "stroke-miterlimit", n.line);
            if (style.miterLimit < 1) refuse(QStringLiteral("a stroke-miterlimit below 1"), n.line);
        }
        if (n.has(StrokeDasharray)) {
            // A list given here replaces the inherited one, and "none" brings back a solid line.
            style.dashes.clear();
            if (n[StrokeDasharray] != QLatin1String("none")) {
                Scanner s(n[StrokeDasharray], "stroke-dasharray", n.line);
                qreal sum = 0;
                for (s.space(); !s.atEnd(); s.separator()) {
                    style.dashes << s.number();
                    if (style.dashes.back() < 0) s.fail("a negative length");
                    sum += style.dashes.back();
                }
                if (sum == 0) style.dashes.clear();  // SVG: solid
                // A pattern alternates dashes and gaps, so an odd list is written twice: "3 1 2"
                // becomes 3 1 2 3 1 2.
                if (style.dashes.size() % 2) style.dashes += style.dashes;
            }
        }
        if (n.has(StrokeDashoffset))
            style.dashOffset = plainNumber(n[StrokeDashoffset], "stroke-dashoffset", n.line);
    }

    // The style and transform are copies, so what a node changes reaches its children but not its
    // siblings.
    void draw(int index, Style style, QTransform ctm) {
        const Node& n = nodes_[size_t(index)];
        paint(n, style);
        // The node's own transform acts first, then those of the elements around it.
        if (n.has(Transform)) ctm = transformOf(n[Transform], n.line) * ctm;
        switch (n.tag) {
            case Tag::Svg:
            case Tag::G:
                for (int child : n.children) draw(child, style, ctm);
                break;
            case Tag::Defs:
                break;  // drawn where a <use> shows it
            case Tag::Path:
                if (!n.has(D)) refuse(QStringLiteral("<path> without d"), n.line);
                // Read at the first use and kept, as several <use>s can show the same path, each
                // with its own style and transform.
                if (!paths_[size_t(index)]) paths_[size_t(index)] = pathOf(n[D], n.line);
                shape(*paths_[size_t(index)], style, ctm);
                break;
            case Tag::Rect: {
                auto at = [&n](Attr a) { return n.has(a) ? plainNumber(n[a], kAttrNames[a], n.line) : 0.0; };
                const QRectF r(at(X), at(Y), at(Width), at(Height));
                if (r.width() < 0 || r.height() < 0)
                    refuse(QStringLiteral("a <rect> of negative size"), n.line);
                QPainterPath path;
                path.addRect(r);
                // A rectangle without width or height draws nothing, not even its outline.
                if (!r.isEmpty()) shape(path, style, ctm);
                break;
            }
            case Tag::Use: {
                const QString& href = n[Href];
                // A missing link is an empty text and so takes the same way to the refusal as one
                // without '#'.
                const auto target = href.startsWith(u'#') ? ids_.constFind(href.mid(1)) : ids_.constEnd();
                if (target == ids_.constEnd())
                    refuse(QStringLiteral("xlink:href=\"%1\" names nothing").arg(href), n.line);
                const Tag tag = nodes_[size_t(*target)].tag;
                if (tag == Tag::Svg || tag == Tag::Defs)
                    refuse(QStringLiteral("a <use> of <svg> or <defs>"), n.line);
                // Only the chain now being drawn is searched, so showing an element many times is
                // fine. A <g> holding a <use> of itself comes back to that <use> while it is still
                // listed, and would otherwise recurse without end.
                if (std::find(using_.begin(), using_.end(), index) != using_.end())
                    refuse(QStringLiteral("a <use> that shows itself"), n.line);
                auto at = [&n](Attr a) { return n.has(a) ? plainNumber(n[a], kAttrNames[a], n.line) : 0.0; };
                using_.push_back(index);
                // The target inherits the painting of the <use>, not that of the place where it
                // was defined. The shift by x and y acts before the <use>'s own transform, which
                // ctm already holds.
                draw(*target, style, QTransform::fromTranslate(at(X), at(Y)) * ctm);
                using_.pop_back();
                break;
            }
        }
    }

    void shape(const QPainterPath& path, const Style& style, const QTransform& ctm) {
        Drawing::Shape s{path, ctm, Qt::NoPen, Qt::NoBrush};
        if (style.fill) s.brush = *style.fill;
        // Qt draws a pen of width 0 as a thin line rather than none, so such a stroke gets no pen.
        if (style.stroke && style.width > 0) {
            s.pen = QPen(*style.stroke, style.width, Qt::SolidLine, style.cap, style.join);
            s.pen.setMiterLimit(style.miterLimit);
            if (!style.dashes.isEmpty()) {
                // Qt counts dashes in pen widths.
                QList<qreal> pattern;
                for (qreal dash : style.dashes) pattern << dash / style.width;
                s.pen.setDashPattern(pattern);
                s.pen.setDashOffset(style.dashOffset / style.width);
            }
        }
        if (s.pen.style() == Qt::NoPen && s.brush.style() == Qt::NoBrush) return;
        d_.shapes_.push_back(std::move(s));
    }

    Drawing& d_;
    std::vector<Node> nodes_;
    QHash<QString, int> ids_;
    std::vector<std::optional<QPainterPath>> paths_;  // by node, read once
    std::vector<int> using_;                          // the <use>s being drawn, innermost last
};

Drawing::Drawing(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("%1: cannot be read (%2)").arg(file, in.errorString());
    } else {
        *this = fromData(in.readAll(), QFileInfo(file).fileName());
    }
    // Covers both failures, an unreadable file and a refused drawing. fromData() called directly
    // only records the error and logs nothing.
    if (!isValid()) qWarning("%s", qPrintable(error_));
}

Drawing Drawing::fromData(const QByteArray& svg, const QString& name) {
    Drawing drawing;
    try {
        DrawingReader(drawing).read(svg);
    } catch (const Refusal& r) {
        // Drops the shapes gathered before the refusal, so a drawing is either complete or empty.
        drawing = Drawing();
        drawing.error_ = QStringLiteral("%1, line %2: %3")
                             .arg(name.isEmpty() ? QStringLiteral("SVG") : name)
                             .arg(r.line)
                             .arg(r.why);
    }
    return drawing;
}

// On a fine vector device (a PDF writer or a printer at 600 dpi or more) the
// fills go out in the device's own units rounded to whole ones, a shift of
// 1/1200 inch at most: a PDF's page then holds "1507 1561 m" where it held
// "1506.78650 1560.69612 m", half the bytes of a worksheet's circuits, and as
// much less to compress. A recording (QPicture), a screen or an image is not
// fine and gets the drawing as it is.
void Drawing::render(QPainter& painter, const QRectF& target) const {
    if (shapes_.empty() || target.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the viewBox onto the target, each axis with its own scale. With a viewBox of 10 20 100
    // 50 and a target 200 by 100 at the origin, the point (60,45) becomes (50,25) and then
    // (100,50).
    const QTransform box =
        QTransform::fromTranslate(-viewBox_.x(), -viewBox_.y()) *
        QTransform::fromScale(target.width() / viewBox_.width(), target.height() / viewBox_.height()) *
        QTransform::fromTranslate(target.x(), target.y());
    // Taken once before the loop, which replaces the painter's world transform for each shape.
    const QTransform world = box * painter.worldTransform();
    const QPaintDevice* device = painter.device();
    // The last condition makes sure that no window or viewport mapping comes after the world
    // transform; otherwise the mapped points below would not be in device units.
    const bool fine = painter.paintEngine()->type() != QPaintEngine::Raster && device &&
                      device->logicalDpiX() >= 600 && device->logicalDpiY() >= 600 &&
                      painter.combinedTransform() == painter.worldTransform();
    for (const Shape& s : shapes_) {
        painter.setPen(s.pen);
        painter.setBrush(s.brush);
        // Shapes with an outline go the other way, where the transform scales the pen along with
        // the path.
        if (fine && s.pen.style() == Qt::NoPen) {
            QPainterPath path = (s.transform * world).map(s.path);
            // The elements include the control points of curves, which are rounded as well.
            for (int i = 0; i < path.elementCount(); ++i) {
                const QPainterPath::Element e = path.elementAt(i);
                path.setElementPositionAt(i, std::round(e.x), std::round(e.y));
            }
            // The path is already in device units, so no transform may be applied to it again.
            painter.setWorldTransform(QTransform());
            painter.drawPath(path);
        } else {
            painter.setWorldTransform(s.transform * world);
            painter.drawPath(s.path);
        }
    }
    painter.restore();
}

}  // namespace ui
