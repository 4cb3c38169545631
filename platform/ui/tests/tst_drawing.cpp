// ui::Drawing against QtSvg: every committed picture of both programs, in
// both languages, read without a refusal and drawn as QtSvg draws it; and
// what lies outside the subset refused with its reason.

#include <QDirIterator>
#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <cmath>

#include "ui/drawing.h"

namespace {

// Runs one list of SVG files through two table-driven tests. The first draws each file with
// ui::Drawing and with QSvgRenderer and compares the images pixel by pixel. The second records the
// paths ui::Drawing sends to a paint device, once at 1200 and once at 96 dpi, and compares them
// point by point. The refusal tests build small SVG texts in memory and look for a fragment of the
// error. A slot ending in _data fills the table for the slot of the same name, which QTest then
// runs once per row.
QStringList pictures() {
    QStringList files;
    for (const char* folder : {"ohmlab/pictures/svg", "deltastar/pictures/svg"}) {
        QDirIterator it(QStringLiteral(OHM_SOURCE_DIR "/") + QLatin1String(folder), {QStringLiteral("*.svg")},
                        QDir::Files, QDirIterator::Subdirectories);
        // Gathered per folder, so that one empty folder is noticed even when the other has
        // pictures.
        QStringList found;
        while (it.hasNext()) found << it.next();
        if (found.isEmpty()) qFatal("no pictures under %s", folder);  // a moved folder must not pass unseen
        files << found;
    }
    // QDirIterator promises no order; sorting keeps the test rows in the same order everywhere.
    // The subset picture is appended afterwards and so stays last.
    files.sort();
    return files << QStringLiteral(OHM_SOURCE_DIR "/platform/ui/tests/drawing/subset.svg");
}

// The size QtSvg's users drew a picture at: it truncates "264.997pt" to 264,
// where the drawing was meant for 265.
QSize naturalSizeOf(const QSvgRenderer& svg) {
    // defaultSize() is in whole numbers, the view box is not. For 264.997 the two differ by 0.997,
    // less than 1, so the box is taken and toSize() rounds it to 265. Where either side differs by
    // 1 or more, the view box is in units of its own and the default size stands.
    const QSize size = svg.defaultSize();
    const QSizeF box = svg.viewBoxF().size();
    if (qAbs(box.width() - size.width()) < 1 && qAbs(box.height() - size.height()) < 1) return box.toSize();
    return size;
}

// A new QImage has undefined pixels, so the fill is needed before anything is drawn or compared.
// The tests also use an untouched one as the picture of "nothing drawn".
QImage blank(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A vector device of some resolution that keeps what is drawn on it: each
// path in device coordinates, and whether it was filled only.
class Recording : public QPaintDevice {
public:
    struct Path {
        QPainterPath path;
        bool fillOnly;
        bool inDeviceUnits;  // drawn with no transform left to apply
    };
    // The resolution is only reported to whoever asks; it scales nothing here. The scaling is done
    // by the painter in record().
    explicit Recording(int dpi) : dpi_(dpi) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<Path>& paths() const { return engine_.paths; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return dpi_;
            case PdmDevicePixelRatio:
            case PdmDepth:
                // Both cases share this line: a depth of 32 bits, a pixel ratio of 1.
                return m == PdmDepth ? 32 : 1;
            case PdmDevicePixelRatioScaled:
                // The same ratio of 1 as a fixed-point number, which Qt divides by this factor
                // again.
                return int(devicePixelRatioFScale());
            default:
                // Width and height among others, with ample room: a picture 265 points wide takes
                // about 4417 units at 1200 dpi.
                return 100000;
        }
    }

private:
    struct Engine : QPaintEngine {
        // Claiming all features keeps QPainter from emulating any of them, so paths arrive as they
        // were given, with the transform and pen still separate in the state.
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        // drawPath() gets the path alone, so the transform and pen in force are kept here. Only
        // the parts flagged as dirty are taken; the others keep their last value.
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & DirtyTransform) transform = state.transform();
            if (state.state() & DirtyPen) pen = state.pen();
        }
        void drawPath(const QPainterPath& path) override {
            // Mapped to device coordinates, so recordings compare whether the caller or the
            // painter applied the transform. A path both filled and stroked has a pen and so is
            // not "fill only". An identity transform means the caller had already mapped the
            // points itself.
            paths.push_back({transform.map(path), pen.style() == Qt::NoPen, transform.isIdentity()});
        }
        // QPaintEngine requires this one; pixmaps leave no trace in the recording.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        Type type() const override { return User; }
        QTransform transform;
        QPen pen;
        std::vector<Path> paths;
    };
    int dpi_;
    // Mutable because paintEngine() is const and yet must hand out an engine that can be changed.
    mutable Engine engine_;
};

// A picture drawn at its natural size in points, scaled to 1200 dpi by the
// painter, on a device that says it has `dpi`.
std::vector<Recording::Path> record(const QString& file, int dpi) {
    const ui::Drawing drawing(file);
    Recording device(dpi);
    QPainter painter(&device);
    // The same factor, about 16.67, whatever `dpi` is: two recordings of a file share their
    // coordinates and differ only in what the device said of itself.
    painter.scale(1200 / 72.0, 1200 / 72.0);
    // The offset of 0.25 and 0.5 points becomes about 4.17 and 8.33 device units, so a point at
    // the picture's origin is not on a whole unit by chance and rounding it shows.
    drawing.render(painter, QRectF(QPointF(0.25, 0.5), QSizeF(drawing.naturalSize())));
    painter.end();
    return device.paths();
}

}  // namespace

class DrawingTest : public QObject {
    Q_OBJECT
private slots:
    // Rendered at 1x and 2x of its natural size on white, as Picture does,
    // by both. The tolerance is none: both hand the same paths, pens and
    // brushes to the same QPainter, and every picture comes out the same to
    // the last pixel (numbers parsed alike to the last bit), so any difference
    // is a fault of ours: a shape missing or misplaced, a cap, join, dash or
    // inherited paint taken wrongly.
    void drawsAsQtSvg_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("scale");
        // Cut from the row names, which then do not depend on where the sources lie.
        const QString root = QStringLiteral(OHM_SOURCE_DIR "/");
        for (const QString& file : pictures())
            for (int scale : {1, 2})
                QTest::addRow("%s at %dx", qPrintable(QString(file).remove(root)), scale) << file << scale;
    }
    void drawsAsQtSvg() {
        // QFETCH finds the column by the variable's name and checks its type, so both must agree
        // with addColumn() in the _data slot.
        QFETCH(QString, file);
        QFETCH(int, scale);
        const ui::Drawing ours(file);
        QVERIFY2(ours.isValid(), qPrintable(ours.error()));
        QSvgRenderer theirs(file);
        QVERIFY(theirs.isValid());
        // Box and size are settled before any drawing: both renderers are given one target,
        // computed from our size, and a wrong size is then reported as such rather than as
        // thousands of differing pixels.
        QCOMPARE(ours.viewBox(), theirs.viewBoxF());
        QCOMPARE(ours.naturalSize(), naturalSizeOf(theirs));

        const QSize size = ours.naturalSize() * scale;
        const QRectF target(QPointF(0, 0), QSizeF(size));
        QImage a = blank(size), b = blank(size);
        {
            // No render hint is set for ours, so smooth edges have to come from render() itself.
            // The braces end each painter before its image is read.
            QPainter painter(&a);
            ours.render(painter, target);
        }
        {
            QPainter painter(&b);
            painter.setRenderHint(QPainter::Antialiasing);
            theirs.render(&painter, target);
        }
        int worst = 0;
        qint64 differing = 0;
        QPoint first;
        for (int y = 0; y < size.height(); ++y) {
            // Reading whole rows as QRgb relies on the 32-bit format blank() chooses.
            const QRgb* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const QRgb* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                // The largest difference among the three channels: 255,255,255 against 250,255,252
                // gives 5.
                const int d = std::max({qAbs(qRed(pa[x]) - qRed(pb[x])), qAbs(qGreen(pa[x]) - qGreen(pb[x])),
                                        qAbs(qBlue(pa[x]) - qBlue(pb[x]))});
                // The count goes up only for a differing pixel, and the comparison sees its value
                // before that, so `first` is set once, at the topmost differing row's leftmost
                // such pixel.
                if (d > 0 && differing++ == 0) first = {x, y};
                worst = std::max(worst, d);
            }
        }
        if (differing > 0) {
            // Saved before the check below, which leaves the slot when it fails. The names are
            // fixed, so a later row that differs overwrites these files.
            a.save(QDir::temp().filePath(QStringLiteral("drawing-ours.png")));
            b.save(QDir::temp().filePath(QStringLiteral("drawing-qtsvg.png")));
        }
        QVERIFY2(differing == 0,
                 qPrintable(QStringLiteral("%1 pixels differ, by up to %2 levels, the first at %3,%4 "
                                           "(drawing-ours.png and drawing-qtsvg.png in %5)")
                                .arg(differing)
                                .arg(worst)
                                .arg(first.x())
                                .arg(first.y())
                                .arg(QDir::tempPath())));
        // Not a blank drawn twice: the picture has ink.
        QVERIFY(a != blank(size));
    }

    // On a fine vector device (a 1200-dpi PDF) the fills go out in device
    // units, each point moved to the nearest whole one; strokes as they are.
    // On a coarse one (a recording at the screen's 96 dpi, a printout's
    // source) nothing moves.
    void fillsOnWholeDeviceUnitsOnAFineDevice_data() {
        QTest::addColumn<QString>("file");
        const QString root = QStringLiteral(OHM_SOURCE_DIR "/");
        for (const QString& file : pictures())
            QTest::addRow("%s", qPrintable(QString(file).remove(root))) << file;
    }
    void fillsOnWholeDeviceUnitsOnAFineDevice() {
        QFETCH(QString, file);
        const std::vector<Recording::Path> fine = record(file, 1200);
        // The same, exact, on a device too coarse for anything to move.
        const std::vector<Recording::Path> exact = record(file, 96);
        // Paths are paired by index from here on, which needs equal counts and the same order.
        QCOMPARE(fine.size(), exact.size());
        int fills = 0;
        for (size_t i = 0; i < fine.size(); ++i) {
            const QPainterPath &a = fine[i].path, &b = exact[i].path;
            QCOMPARE(fine[i].fillOnly, exact[i].fillOnly);
            // On the coarse device the painter's scale is still to be applied, for fills as for
            // strokes.
            QVERIFY(!exact[i].inDeviceUnits);
            QCOMPARE(a.elementCount(), b.elementCount());
            // On the fine one exactly the fills come with their points already mapped; a stroke
            // keeps its transform.
            QCOMPARE(fine[i].inDeviceUnits, fine[i].fillOnly);
            fills += fine[i].fillOnly;
            for (int k = 0; k < a.elementCount(); ++k) {
                // A cubic curve counts as three elements, its two control points included, so
                // those are checked for rounding as well.
                const QPainterPath::Element p = a.elementAt(k), q = b.elementAt(k);
                QCOMPARE(p.type, q.type);
                if (!fine[i].fillOnly) {
                    // Strokes must match the exact recording, and the checks for whole units below
                    // are not for them.
                    QCOMPARE(QPointF(p), QPointF(q));
                    continue;
                }
                QCOMPARE(p.x, std::round(p.x));
                QCOMPARE(p.y, std::round(p.y));
                // Whole is not enough, it must be the nearest: for 4.17 a 4 passes, while a 5 is
                // 0.83 away and fails.
                QVERIFY2(qAbs(p.x - q.x) <= 0.5 && qAbs(p.y - q.y) <= 0.5,
                         qPrintable(QStringLiteral("path %1, point %2: %3,%4 for %5,%6")
                                        .arg(i)
                                        .arg(k)
                                        .arg(p.x)
                                        .arg(p.y)
                                        .arg(q.x)
                                        .arg(q.y)));
            }
        }
        // Without a single fill the loop would have tested no rounding at all, so each picture
        // must have one.
        QVERIFY(fills > 0);
    }

    void refusesWhatItDoesNotDraw_data() {
        QTest::addColumn<QByteArray>("body");
        // A fragment to be found anywhere in the error, not the whole message.
        QTest::addColumn<QString>("reason");
        // The body is wrapped in QByteArray because a bare literal streamed into a row is stored
        // as a QString, which suits the reason column only.
        QTest::newRow("an element outside the subset")
            << QByteArray("<text x='0' y='5'>E1</text>") << "<text> is not drawn";
        QTest::newRow("a circle") << QByteArray("<circle r='3'/>") << "<circle> is not drawn";
        QTest::newRow("a relative path command") << QByteArray("<path d='M0 0l5 5'/>") << "path command l";
        QTest::newRow("an arc") << QByteArray("<path d='M0 0A5 5 0 0 1 10 10'/>") << "path command A";
        QTest::newRow("a quadratic curve") << QByteArray("<path d='M0 0Q5 5 10 0'/>") << "path command Q";
        QTest::newRow("a number before any command")
            << QByteArray("<path d='5 5L1 1'/>") << "a number without its command";
        // C takes six numbers and gets four.
        QTest::newRow("a curve short of numbers")
            << QByteArray("<path d='M0 0C1 1 2 2'/>") << "a missing number";
        QTest::newRow("an exponent without digits")
            << QByteArray("<path d='M1e 2'/>") << "a missing number in d=\"M1e 2\"";
        QTest::newRow("a named colour")
            << QByteArray("<path d='M0 0H5' stroke='red'/>") << "a paint other than";
        QTest::newRow("a gradient as paint")
            << QByteArray("<path d='M0 0H5' fill='url(#g)'/>") << "a paint other than";
        QTest::newRow("a rotation") << QByteArray("<g transform='rotate(30)'/>") << "a transform other than";
        QTest::newRow("a skew") << QByteArray("<g transform='skewX(30)'/>") << "a transform other than";
        QTest::newRow("a translation of three values")
            << QByteArray("<g transform='translate(1,2,3)'/>") << "a wrong number of values";
        QTest::newRow("a style attribute") << QByteArray("<path d='M0 0H5' style='fill:red'/>")
                                           << "style=\"fill:red\" on <path> is not drawn";
        QTest::newRow("opacity") << QByteArray("<g opacity='0.5'/>") << "opacity=\"0.5\" on <g> is not drawn";
        QTest::newRow("fill-rule") << QByteArray("<path d='M0 0H5V5Z' fill-rule='evenodd'/>")
                                   << "fill-rule=\"evenodd\" on <path>";
        QTest::newRow("a rounded rectangle")
            << QByteArray("<rect width='5' height='5' rx='1'/>") << "rx=\"1\" on <rect>";
        QTest::newRow("a linecap keyword outside the list")
            << QByteArray("<g stroke-linecap='inherit'/>") << "stroke-linecap=\"inherit\" is not drawn";
        QTest::newRow("a use of nothing")
            << QByteArray("<use xlink:href='#none'/>") << "xlink:href=\"#none\" names nothing";
        QTest::newRow("a use of itself")
            << QByteArray("<use id='u' xlink:href='#u'/>") << "a <use> that shows itself";
        // Here the circle runs through two elements, a to b and back to a, so comparing an element
        // with its own target would not find it.
        QTest::newRow("two uses of each other") << QByteArray(
                                                       "<defs><use id='a' xlink:href='#b'/><use id='b' "
                                                       "xlink:href='#a'/></defs><use xlink:href='#a'/>")
                                                << "a <use> that shows itself";
        QTest::newRow("two elements of one id")
            << QByteArray("<g id='x'/><g id='x'/>") << "a second id=\"x\"";
        QTest::newRow("a nested svg") << QByteArray("<svg/>") << "<svg> inside another element";
        QTest::newRow("text among the elements") << QByteArray("<g>E1</g>") << "text outside any element";
        QTest::newRow("a negative rectangle")
            << QByteArray("<rect width='-5' height='5'/>") << "a <rect> of negative size";
        QTest::newRow("a foreign element")
            << QByteArray("<x:meta xmlns:x='urn:x'/>") << "<x:meta> is not drawn";
        // The <g> is left open, so the closing </svg> added by the test does not match it.
        QTest::newRow("broken XML") << QByteArray("<g>") << "not well-formed XML";
    }
    void refusesWhatItDoesNotDraw() {
        QFETCH(QByteArray, body);
        QFETCH(QString, reason);
        const QByteArray svg =
            "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
            "width='10pt' height='10pt' viewBox='0 0 10 10'>" +
            body + "</svg>";
        const ui::Drawing drawing = ui::Drawing::fromData(svg, QStringLiteral("bad.svg"));
        QVERIFY(!drawing.isValid());
        QVERIFY2(drawing.error().startsWith(QLatin1String("bad.svg, line 1: ")), qPrintable(drawing.error()));
        QVERIFY2(drawing.error().contains(reason), qPrintable(drawing.error()));
        // Nothing of it is drawn.
        QImage image = blank({10, 10});
        QPainter painter(&image);
        // Rendering a refused drawing must be harmless and leave the white image as it was, with
        // no part drawn from before the fault.
        drawing.render(painter, QRectF(0, 0, 10, 10));
        painter.end();
        QCOMPARE(image, blank({10, 10}));
    }

    void refusesSizesOutsideTheSubset_data() {
        QTest::addColumn<QByteArray>("attributes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("millimetres") << QByteArray("width='10mm' height='10pt' viewBox='0 0 10 10'")
                                     << "a unit other than pt";
        QTest::newRow("per cent") << QByteArray("width='100%' height='10pt' viewBox='0 0 10 10'")
                                  << "a unit other than pt";
        QTest::newRow("an empty view box")
            << QByteArray("width='10pt' height='10pt' viewBox='0 0 0 10'") << "an empty box";
        QTest::newRow("a view box of three numbers") << QByteArray("viewBox='0 0 10'") << "a missing number";
        QTest::newRow("no size at all") << QByteArray("") << "neither a viewBox nor a width and height";
        QTest::newRow("preserveAspectRatio")
            << QByteArray("viewBox='0 0 10 10' preserveAspectRatio='none'") << "preserveAspectRatio";
    }
    void refusesSizesOutsideTheSubset() {
        QFETCH(QByteArray, attributes);
        QFETCH(QString, reason);
        // The rectangle inside is plain, so a refusal can only come from the attributes. No name
        // is passed, so only the reason is checked.
        const ui::Drawing drawing = ui::Drawing::fromData("<svg xmlns='http://www.w3.org/2000/svg' " +
                                                          attributes + "><rect width='1' height='1'/></svg>");
        QVERIFY(!drawing.isValid());
        QVERIFY2(drawing.error().contains(reason), qPrintable(drawing.error()));
    }

    void aFileThatCannotBeReadIsRefused() {
        // Has to be announced before the constructor runs, as that is what prints the warning;
        // QTest also fails the slot if the message never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^:/nowhere.svg: cannot be read"));
        const ui::Drawing drawing(QStringLiteral(":/nowhere.svg"));
        QVERIFY(!drawing.isValid());
    }
};

// The class is declared in a .cpp file, so what moc generates for Q_OBJECT is included after it;
// without that the program does not link.
QTEST_MAIN(DrawingTest)
#include "tst_drawing.moc"
