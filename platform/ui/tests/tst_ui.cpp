// The window layer on its own: texts of the error box and the default title,
// labels, pictures, forms, and failures in click handlers and at start-up.

#include <QAccessible>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "numeric/fault.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/guard.h"
#include "ui/language.h"
#include "ui/modal_catcher.h"
#include "ui/style.h"
#include "ui/title.h"
#include "ui/user_input.h"
#include "ui/test_language.h"

using ui::testing::tabTo;

namespace {

// Neither the black of the test pictures nor the red of the label, so a pixel of this colour can
// be told from anything drawn on the form.
const QColor kBackground(0x33, 0x99, 0xFF);

// A form with two pictures, a label and a button. The label starts at (5, 5), inside the 40 by 30
// box of the first picture, so the two overlap.
class TestForm : public ui::Form {
public:
    TestForm(ui::Border border = ui::Border::Fixed)
        : ui::Form({.name = "FormT",
                    .caption = "Test form",
                    .position = {10, 10},
                    .size = {200, 120},
                    .border = border,
                    .background = kBackground,
                    .font = {}}) {
        // The drawing is 20 by 10 by nature, so Stretch doubles its width and triples its height,
        // while Natural leaves part of the same sized box uncovered.
        picture = addPicture("Image1", {0, 0, 40, 30}, ":/test/black.svg", ui::Picture::Fit::Stretch);
        natural = addPicture("Image2", {50, 0, 40, 30}, ":/test/black.svg", ui::Picture::Fit::Natural);
        // Carries its own font of 13 pixels, whereas the button below names none and takes the
        // form's.
        label = addLabel("Label1", {5, 5}, "Ом", ui::FontSpec{.pixelHeight = 13, .color = QColor(Qt::red)});
        button = addButton("Button1", {100, 80, 80, 30}, "Go");
    }
    // Plain pointers that own nothing: the controls belong to the form's object tree and are
    // deleted with it, so don't use them after the form is gone.
    ui::Picture* picture;
    ui::Picture* natural;
    ui::Label* label;
    QPushButton* button;
};

// A key pressed on a focused clickable picture, and the clicks it makes.
struct KeyPress {
    // Becomes the name of the data row, so it has to tell the cases apart in the test log.
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // How many clicked signals the key must cause.
    int clicks;
};

// An arrow key on a menu's picture, and where the focus goes.
struct ArrowMove {
    const char* name;
    // Object name of the picture that holds the focus before the key; equal to `to` where the key
    // must change nothing.
    const char* from;
    Qt::Key key;
    const char* to;
};

// Colour at a logical position of a grabbed image (which may be high-DPI).
QColor colorAt(const QImage& image, int x, int y) {
    // Callers count in logical pixels, the image in device pixels. At a ratio of 2, logical (19,
    // 9) reads device pixel (38, 18), the upper left one of its block of four.
    const qreal dpr = image.devicePixelRatio();
    return image.pixelColor(qFloor(x * dpr), qFloor(y * dpr));
}

// An exact comparison: a pixel blended with its surroundings at an antialiased edge does not count
// as black.
bool isBlack(const QImage& image, int x, int y) { return colorAt(image, x, y) == QColor(Qt::black); }

// A style that asks for icons on the standard buttons of dialogs.
class ButtonIconStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        // Only this hint is overridden; the rest go to the base style, so widgets otherwise look
        // as they did.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// A menu's pictures, made in another order than they are read: Image1 and
// Image2 above, Image3 and Image4 below, and between the upper two a picture
// that only shows.
class MenuForm : public ui::Form {
public:
    // Two columns at x 0 and 120, two rows at y 0 and 80. The arrow key rows further down are
    // worked out from this layout.
    MenuForm()
        : ui::Form({.name = "FormM",
                    .caption = "Menu",
                    .position = {10, 10},
                    .size = {230, 160},
                    .background = kBackground,
                    .font = {}}) {
        // Made in the order 4, 1, 3, 2, so a focus move that followed creation order would fail:
        // from Image1 it would reach Image3 instead of Image2.
        const std::pair<const char*, QRect> boxes[] = {{"Image4", {120, 80, 100, 70}},
                                                       {"Image1", {0, 0, 100, 70}},
                                                       {"Image3", {0, 80, 100, 70}},
                                                       {"Image2", {120, 0, 100, 70}}};
        for (const auto& [name, box] : boxes)
            addPicture(name, box, ":/test/black.svg", ui::Picture::Fit::Stretch)->setClickable(true);
        // Covers x 105 to 114, in the gap between the upper two pictures, and is not made
        // clickable, so both Tab and the arrow keys have to pass it by.
        plain = addPicture("Image5", {105, 0, 10, 70}, ":/test/black.svg", ui::Picture::Fit::Stretch);
    }
    // Looks the picture up by object name; the result is null when no picture has that name.
    ui::Picture* picture(const QString& name) { return findChild<ui::Picture*>(name); }
    ui::Picture* plain;
};

// One control of each kind that takes the focus.
class ControlsForm : public ui::Form {
public:
    ControlsForm()
        : ui::Form({.name = "FormC",
                    .caption = "Controls",
                    .position = {10, 10},
                    .size = {300, 200},
                    .background = kBackground,
                    .font = {}}) {
        // The names given here are the object names by which the focus frame test finds its
        // controls.
        addEdit("Edit1", {10, 10, 60, 21});
        addComboBox("ComboBox1", {80, 10, 57, 21}, {"мкВ", "В", "кВ"}, "В");
        addButton("Button1", {10, 50, 120, 40}, "Рассчитать");
        addPicture("Image1", {150, 10, 120, 90}, ":/test/black.svg", ui::Picture::Fit::Stretch)
            ->setClickable(true);
    }
};

// Designed at `size`; a button in its lower right corner.
class SizedForm : public ui::Form {
public:
    SizedForm(QSize size, ui::Border border = ui::Border::Fixed)
        : ui::Form({.name = "FormS",
                    .caption = "Sized",
                    .position = {0, 0},
                    .size = size,
                    .border = border,
                    .background = kBackground,
                    .font = {}}) {
        // A second stop for the focus, so that the button in the corner has to be reached by Tab.
        addEdit("Edit1", {10, 10, 60, 21});
        // Leaves a margin of 10 on the right and below. In a 600 by 400 design the button covers x
        // 510 to 589 and y 360 to 389.
        button = addButton("Button1", {size.width() - 90, size.height() - 40, 80, 30}, "Go");
    }
    QPushButton* button;
};

// The share of pixels one pixel inside the edge of `w` that have the highlight colour.
double highlightedEdge(QWidget* w) {
    // Grabbing paints the widget as it is at this moment, so the result depends on whether it has
    // the focus when the function is called.
    const QImage image = w->grab().toImage();
    // The active group is named outright, so the reference colour does not change with the
    // window's activation.
    const QColor highlight = w->palette().color(QPalette::Active, QPalette::Highlight);
    int hits = 0, all = 0;
    const auto count = [&](int x, int y) {
        ++all;
        hits += colorAt(image, x, y) == highlight;
    };
    // Top and bottom rows first, with their corners. The columns then run from 2 to height - 3, so
    // no corner is counted twice. A 60 by 21 control gives 2 * 58 + 2 * 17 = 150 pixels.
    for (int x = 1; x < w->width() - 1; ++x) count(x, 1), count(x, w->height() - 2);
    for (int y = 2; y < w->height() - 2; ++y) count(1, y), count(w->width() - 2, y);
    // Needs a widget more than two pixels wide; with nothing counted this would divide zero by
    // zero.
    return double(hits) / all;
}

}  // namespace

// These let the structs travel in a data column. The macro specialises a Qt template, so it must
// stand at global scope, outside the unnamed namespace, and ahead of the first use in addColumn.
Q_DECLARE_METATYPE(KeyPress)
Q_DECLARE_METATYPE(ArrowMove)

class TestUi : public QObject {
    Q_OBJECT

private slots:
    // The first of the system's UI languages that has a catalogue; English
    // when none has. Qt lists them as "ru-RU", "ru", "en-GB", or "C".
    void choosesTheLanguage_data() {
        // The name and type of a column must match the QFETCH that reads it, here and in the other
        // data functions; a mismatch shows up only at run time.
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<bool>("english");
        QTest::newRow("Russian") << QStringList{"ru-RU", "ru"} << false;
        // The country part does not matter: the language before the hyphen decides.
        QTest::newRow("Russian in another country") << QStringList{"ru-UA"} << false;
        QTest::newRow("English") << QStringList{"en-US", "en"} << true;
        // The order of the list counts. German is passed over and Russian wins because it stands
        // before English; the next row has the two the other way round.
        QTest::newRow("German, then Russian") << QStringList{"de-DE", "ru-RU", "en-US"} << false;
        QTest::newRow("French, then English, then Russian") << QStringList{"fr-FR", "en-GB", "ru"} << true;
        // Ukrainian must not be taken for Russian, so the list runs out and the fallback applies.
        QTest::newRow("none with a catalogue") << QStringList{"de-DE", "uk-UA"} << true;
        QTest::newRow("the C locale") << QStringList{"C"} << true;
        QTest::newRow("nothing listed") << QStringList{} << true;
    }
    void choosesTheLanguage() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(bool, english);
        // Compared with English alone, so `false` in a row stands for the Russian choice.
        QCOMPARE(ui::chooseLanguage(uiLanguages) == ui::Language::English, english);
    }

    // Qt's own words (a file dialog's buttons, an edit box's menu) follow
    // the interface's language: Russian from Qt's catalogue, English as Qt
    // writes them.
    void qtSpeaksTheLanguage_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("copy");
        // The ampersands are part of the texts: Qt marks the shortcut letter with them, and text()
        // returns them unchanged.
        QTest::newRow("Russian") << false << QStringList{"&Сохранить", "Отмена"} << "&Копировать";
        QTest::newRow("English") << true << QStringList{"&Save", "Cancel"} << "&Copy";
    }
    void qtSpeaksTheLanguage() {
        QFETCH(bool, english);
        QFETCH(QStringList, buttons);
        QFETCH(QString, copy);
        // The language is shared by the whole program, so it is kept here and put back at the end
        // for the tests that follow.
        const ui::Language before = ui::language();
        // Set before the dialog and the edit box are made, so their texts are looked up in the
        // wanted language from the start.
        ui::setLanguage(english ? ui::Language::English : ui::Language::Russian);
        // English needs no catalogue, since Qt's source texts are English already; Russian must
        // name one.
        QCOMPARE(ui::qtCatalogue(ui::language()).isEmpty(), english);
        QFileDialog files;
        // A native dialog would be drawn by the desktop and have no Qt button box to read the
        // texts from.
        files.setOption(QFileDialog::DontUseNativeDialog);
        // Save mode, because the expected first button is the one for saving, not for opening.
        files.setAcceptMode(QFileDialog::AcceptSave);
        QStringList shown;
        for (const QAbstractButton* b : files.findChild<QDialogButtonBox*>()->buttons()) shown << b->text();
        QCOMPARE(shown, buttons);
        QLineEdit box;
        // createStandardContextMenu hands the menu over to its caller, hence the unique_ptr.
        std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        QStringList entries;
        // Qt may put the shortcut after a tab, as in "&Copy" followed by a tab and "Ctrl+C"; the
        // part before the tab is what the rows list.
        for (const QAction* a : menu->actions()) entries << a->text().section(u'\t', 0, 0);
        QVERIFY2(entries.contains(copy), qPrintable(entries.join(u' ')));
        ui::setLanguage(before);
    }

    void languageCodes() {
        QCOMPARE(ui::languageOfCode("ru"), std::optional(ui::Language::Russian));
        QCOMPARE(ui::languageOfCode("en"), std::optional(ui::Language::English));
        // Codes must match exactly, in lower case and without a country. "en-US" is refused here
        // although chooseLanguage accepts it. Each bad code doubles as the failure message.
        for (const char* bad : {"", "de", "EN", "en-US", "russian"}) QVERIFY2(!ui::languageOfCode(bad), bad);
    }

    void errorBoxText_data() {
        // What counts is how the last character compares with the full stop, code 0x2E. One that
        // sorts above it gets a stop added; the stop itself and those below it do not. The slash
        // (0x2F) and the hyphen (0x2D) are the neighbours on either side and so pin the boundary.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain message gets a stop") << "Floating point overflow"
                                                   << "Floating point overflow.";
        QTest::newRow("ends in a stop") << "Done."
                                        << "Done.";
        // There is no last character to compare, so no lone stop may appear.
        QTest::newRow("empty stays empty") << ""
                                           << "";
        QTest::newRow("question mark sorts above") << "Why?"
                                                   << "Why?.";
        QTest::newRow("slash sorts above") << "a/"
                                           << "a/.";
        QTest::newRow("hyphen sorts below") << "a -"
                                            << "a -";
        QTest::newRow("comma sorts below") << "a,"
                                           << "a,";
        QTest::newRow("space sorts below") << "x "
                                           << "x ";
        QTest::newRow("closing quote sorts below") << "'1,5x'"
                                                   << "'1,5x'";
        QTest::newRow("Cyrillic sorts above") << "Ошибка"
                                              << "Ошибка.";
    }
    void errorBoxText() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ui::errorBoxText(message), shown);
    }

    void defaultTitle_data() {
        // The folder goes first, then everything from the first dot, then the letters after the
        // first are lowered: "/opt/OhmLab.Release.bin" gives "OhmLab.Release.bin", "OhmLab" and at
        // last "Ohmlab".
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        // The first letter is kept as it is, not raised to a capital.
        QTest::newRow("lower-case name unchanged") << "/usr/bin/deltastar"
                                                   << "deltastar";
        QTest::newRow("cut at the first dot") << "/opt/OhmLab.Release.bin"
                                              << "Ohmlab";
        QTest::newRow("first letter kept, rest lowered") << "/x/PROJECT1"
                                                         << "Project1";
        // Fixes the order of the steps: cutting at a dot before removing the folder would leave
        // "dir" here.
        QTest::newRow("dot in the folder is not a cut") << "/dir.d/Prog"
                                                        << "Prog";
        QTest::newRow("Cyrillic name") << "/x/ЗАКОН.exe"
                                       << "Закон";
        // The cut falls at position 0, so an empty title is a possible result.
        QTest::newRow("leading dot leaves nothing") << "/x/.hidden"
                                                    << "";
        QTest::newRow("one letter") << "/x/a"
                                    << "a";
    }
    void defaultTitle() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ui::defaultTitle(path), title);
    }

    void titleIsOursAndNotQts() {
        ui::resetTitle();
        QCOMPARE(ui::title(), QString("Ui"));
        ui::setTitle("Обобщеный Закон Ома");
        QCOMPARE(ui::title(), QString("Обобщеный Закон Ома"));
        // Qt appends its display name to window titles on some platforms, so the program's title
        // is held apart from it.
        QVERIFY(QGuiApplication::applicationDisplayName() != ui::title());
        // Other tests expect the default title on their boxes, so the changed one must not outlast
        // this test.
        ui::resetTitle();
    }

    void labelSizesToItsTextAndCoversPictures() {
        TestForm form;
        form.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QFontMetrics metrics(form.label->font());
        QCOMPARE(form.label->pos(), QPoint(5, 5));
        QVERIFY(form.label->width() >= metrics.horizontalAdvance("Ом"));
        // Kept to show that a longer text really widens the label, and not just that it was wide
        // enough from the beginning.
        const int shortWidth = form.label->width();
        form.label->setText("Обобщеный закон Ома");
        QVERIFY(form.label->width() >= metrics.horizontalAdvance("Обобщеный закон Ома"));
        QVERIFY(form.label->width() > shortWidth);
        QVERIFY(form.label->height() >= metrics.height());
        form.label->setText("");
        QVERIFY(form.label->width() > 0);  // an empty caption keeps a space's width
        form.label->setText("Ом");
        // (Times New Roman: scalable everywhere; Windows' MS Sans Serif is a
        // bitmap font of a few sizes.)
        form.label->setFont(ui::makeFont({"Times New Roman", 30}));
        // The label has to follow a change of font as well as a change of text; setText is not
        // called again after the new font.
        QVERIFY(form.label->height() >= 30);

        // The red label lies over the black picture: no black shows through it,
        // and its background is the form's colour.
        const QImage shot = form.grab().toImage();
        // Both rectangles are in the form's coordinates, so their intersection can be read
        // straight from the form's grab. The check that it is not empty keeps the loop below from
        // passing without looking at a pixel.
        const QRect overlap = form.label->geometry() & form.picture->geometry();
        QVERIFY(!overlap.isEmpty());
        // QRect's bottom and right are the last pixels inside, hence <= in both loops.
        for (int y = overlap.top(); y <= overlap.bottom(); ++y)
            for (int x = overlap.left(); x <= overlap.right(); ++x)
                QVERIFY2(!isBlack(shot, x, y), qPrintable(QString("black at %1,%2").arg(x).arg(y)));
        // The label's upper left corner lies over the black picture, so finding the form's colour
        // there shows that the label paints its own background.
        QCOMPARE(colorAt(shot, form.label->x(), form.label->y()), kBackground);
        QVERIFY(isBlack(shot, 2, 2));  // the picture where no label covers it
    }

    void pictureDrawsStretchedOrAtNaturalSize() {
        TestForm form;
        QVERIFY(!form.picture->isRendered());  // nothing rendered before it is shown
        // The natural size must be known while the picture is still unrendered.
        QCOMPARE(form.natural->naturalSize(), QSize(20, 10));
        form.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage stretched = form.picture->grab().toImage();
        QVERIFY(form.picture->isRendered());
        // The last pixel of the 40 by 30 box: stretching has to fill it to the far corner.
        QVERIFY(isBlack(stretched, 39, 29));
        const QImage natural = form.natural->grab().toImage();
        // (19, 9) is the last pixel of the 20 by 10 drawing placed at the upper left; the next two
        // points lie to the right of it and below it, still inside the box.
        QVERIFY(isBlack(natural, 19, 9));
        QVERIFY(!isBlack(natural, 25, 9));
        QVERIFY(!isBlack(natural, 10, 15));
    }

    // Run with QT_SCALE_FACTOR=2: a half-pixel line must stay one sharp
    // device pixel, which a picture rendered at 1x and scaled up cannot give.
    void pictureIsCrispOnHighDpi() {
        TestForm form;
        // The form is the parent and deletes the picture. Made before showForm, it appears
        // together with the form.
        auto* picture = new ui::Picture(&form, ":/test/hairline.svg", ui::Picture::Fit::Stretch);
        picture->setGeometry(100, 0, 40, 30);
        form.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        if (picture->devicePixelRatioF() != 2) QSKIP("needs a device pixel ratio of 2");
        const QImage shot = picture->grab().toImage();
        // 40 by 30 logical pixels at a ratio of 2.
        QCOMPARE(shot.size(), QSize(80, 60));
        // Device column 20 is the left half of logical column 10. Its neighbours 19 and 21 must be
        // pure white, as a line that was scaled up or blurred would spill into one of them.
        QCOMPARE(shot.pixelColor(20, 30), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(21, 30), QColor(Qt::white));
        QCOMPARE(shot.pixelColor(19, 30), QColor(Qt::white));
    }

    void pictureClick_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<int>("clicks");
        QTest::newRow("left press and release inside") << Qt::LeftButton << QPoint(20, 15) << 1;
        // The picture is 40 wide, so x = 60 is beyond its right edge.
        QTest::newRow("released outside") << Qt::LeftButton << QPoint(60, 15) << 0;
        QTest::newRow("right button") << Qt::RightButton << QPoint(20, 15) << 0;
    }
    void pictureClick() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, release);
        QFETCH(int, clicks);
        TestForm form;
        form.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QSignalSpy spy(form.picture, &ui::Picture::clicked);
        // The press is at the same inner point in each row; only the button and the point of
        // release vary.
        QTest::mousePress(form.picture, button, {}, QPoint(10, 10));
        QTest::mouseRelease(form.picture, button, {}, release);
        QCOMPARE(spy.count(), clicks);
    }

    void clickablePicturesTakeTheFocusInTurn() {
        MenuForm form;
        form.showForm();
        // Waits for an active window, not merely an exposed one, because key presses need a focus
        // window to go to.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QSet<QWidget*> reached;
        // Eight Tabs are two full rounds of the four clickable pictures. The set drops repeats, so
        // a size of 4 means the focus wrapped round and stopped nowhere else.
        for (int i = 0; i < 8; ++i) {
            // Sent to the window, which passes the key on to whichever widget has the focus, as
            // with a real keyboard.
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Tab);
            reached << QApplication::focusWidget();
        }
        QCOMPARE(reached.size(), 4);
        QVERIFY(!reached.contains(form.plain));
        for (const char* name : {"Image1", "Image2", "Image3", "Image4"})
            QCOMPARE(form.picture(name)->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(form.plain->cursor().shape(), Qt::ArrowCursor);
    }

    void pictureKeys_data() {
        QTest::addColumn<KeyPress>("press");
        // The keypad's Enter is a key code of its own and arrives with the keypad modifier, which
        // must not block it the way Ctrl blocks Return.
        const KeyPress rows[] = {
            {"Return", Qt::Key_Return, {}, 1},
            {"Enter on the keypad", Qt::Key_Enter, Qt::KeypadModifier, 1},
            {"Space", Qt::Key_Space, {}, 1},
            {"a letter", Qt::Key_A, {}, 0},
            {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, 0},
        };
        for (const KeyPress& r : rows) QTest::newRow(r.name) << r;
    }
    void pictureKeys() {
        QFETCH(KeyPress, press);
        MenuForm form;
        form.showForm();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        ui::Picture* picture = form.picture("Image3");
        // The key reaches whatever has the focus, so the picture must hold it before the spy
        // starts counting.
        QVERIFY(tabTo(picture));
        QSignalSpy spy(picture, &ui::Picture::clicked);
        QTest::keyClick(QGuiApplication::focusWindow(), press.key, press.modifiers);
        QCOMPARE(spy.count(), press.clicks);
    }

    void pictureArrows_data() {
        QTest::addColumn<ArrowMove>("move");
        // Left and Right walk in reading order, 1, 2, 3, 4, crossing from row to row but not from
        // the last back to the first. Up and Down keep to the column and stop at the outer rows.
        const ArrowMove rows[] = {
            {"Right skips a picture that only shows", "Image1", Qt::Key_Right, "Image2"},
            {"Right at a row's end goes to the next row", "Image2", Qt::Key_Right, "Image3"},
            {"Left at a row's start goes back a row", "Image3", Qt::Key_Left, "Image2"},
            {"Left at the first stays", "Image1", Qt::Key_Left, "Image1"},
            {"Right at the last stays", "Image4", Qt::Key_Right, "Image4"},
            {"Down to the picture below", "Image2", Qt::Key_Down, "Image4"},
            {"Up to the picture above", "Image3", Qt::Key_Up, "Image1"},
            {"Down from the lower row stays", "Image3", Qt::Key_Down, "Image3"},
            {"Up from the upper row stays", "Image2", Qt::Key_Up, "Image2"},
        };
        for (const ArrowMove& r : rows) QTest::newRow(r.name) << r;
    }
    void pictureArrows() {
        QFETCH(ArrowMove, move);
        MenuForm form;
        form.showForm();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QVERIFY(tabTo(form.picture(move.from)));
        QTest::keyClick(QGuiApplication::focusWindow(), move.key);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(move.to));
    }

    // What a screen reader is told, and its "press" works like a click.
    void pictureForScreenReader_data() {
        QTest::addColumn<bool>("clickable");
        QTest::addColumn<int>("role");
        QTest::newRow("opens something: a button") << true << int(QAccessible::Button);
        QTest::newRow("only shows: an image") << false << int(QAccessible::Graphic);
    }
    void pictureForScreenReader() {
        QFETCH(bool, clickable);
        QFETCH(int, role);
        MenuForm form;
        form.showForm();
        ui::Picture* picture = clickable ? form.picture("Image1") : form.plain;
        // Qt keeps the interface in its own cache, so it is not deleted here.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(picture);
        QVERIFY(iface);
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(int(QAccessible::queryAccessibleInterface(&form)->role()), int(QAccessible::Window));
        QAccessibleActionInterface* actions = iface->actionInterface();
        QVERIFY(actions);
        // An image that only shows must not offer the press action at all.
        QCOMPARE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()), clickable);
        QSignalSpy spy(picture, &ui::Picture::clicked);
        // Also called for the picture without that action, where it must do nothing.
        actions->doAction(QAccessibleActionInterface::pressAction());
        // Retries for a while, so a click delivered later through the event loop is accepted too.
        QTRY_COMPARE(spy.count(), clickable ? 1 : 0);
    }

    // Whatever has the focus shows a frame in the highlight colour, also a
    // button that got the focus from the program, as deltastar's does at start.
    void focusFrameShows_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("byTab");
        QTest::newRow("edit box") << "Edit1" << true;
        QTest::newRow("selector") << "ComboBox1" << true;
        QTest::newRow("button") << "Button1" << true;
        QTest::newRow("button focused by the program") << "Button1" << false;
        QTest::newRow("clickable picture") << "Image1" << true;
    }
    void focusFrameShows() {
        QFETCH(QString, control);
        QFETCH(bool, byTab);
        ControlsForm form;
        form.showForm();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* target = form.findChild<QWidget*>(control);
        QVERIFY(target);
        // Some other control gets the focus first, so the measurement without focus is a true one.
        // The edit box serves for this, except when it is the target itself.
        QWidget* other =
            control == "Edit1" ? form.findChild<QWidget*>("Button1") : form.findChild<QWidget*>("Edit1");
        other->setFocus();
        const double without = highlightedEdge(target);
        if (byTab)
            QVERIFY(tabTo(target));
        else
            target->setFocus();
        const double with = highlightedEdge(target);
        // The limits leave room for rounded corners and for some highlight colour in an unfocused
        // control. Of the 150 edge pixels of a 60 by 21 box, more than 135 must match with the
        // focus and fewer than 45 without.
        QVERIFY2(with > 0.9 && without < 0.3,
                 qPrintable(QString("highlighted edge: %1 focused, %2 not").arg(with).arg(without)));
    }

    // A fixed window that does not fit the screen's available area scrolls
    // its designed client area; one that fits is left as it is.
    void formFitsTheScreen_data() {
        // The rows rely on a screen whose available area holds 600 by 400 but is less than 1500
        // high and 2500 wide.
        QTest::addColumn<QSize>("design");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("fits: unchanged") << QSize(600, 400) << false;
        QTest::newRow("too tall") << QSize(600, 1500) << true;
        QTest::newRow("too wide") << QSize(2500, 300) << true;
    }
    void formFitsTheScreen() {
        QFETCH(QSize, design);
        QFETCH(bool, scrolls);
        SizedForm form(design);
        form.showForm();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const QRect available = form.screen()->availableGeometry();
        QCOMPARE(form.findChild<QScrollArea*>() != nullptr, scrolls);
        // A form that fits is its own client area; one that scrolls has a separate widget inside,
        // and the controls are placed in that.
        QCOMPARE(form.clientArea() != &form, scrolls);
        // The design is not shrunk to the screen: the client area keeps its full size and just a
        // part of it is in view.
        QCOMPARE(form.clientArea()->size(), design);
        // QRect's corner is the last pixel inside: width - 90 + 80 - 1 = width - 11, and height -
        // 40 + 30 - 1 = height - 11.
        QCOMPARE(form.button->geometry().bottomRight(), QPoint(design.width() - 11, design.height() - 11));
        if (scrolls) {
            // frameGeometry takes in the title bar and borders, so the whole window has to fit,
            // not just its contents.
            QVERIFY2(available.contains(form.frameGeometry()),
                     qPrintable(QString("%1,%2 %3x%4")
                                    .arg(form.frameGeometry().x())
                                    .arg(form.frameGeometry().y())
                                    .arg(form.frameGeometry().width())
                                    .arg(form.frameGeometry().height())));
        } else {
            QCOMPARE(form.size(), design);
        }
        // Tab brings the far corner's button into view.
        QVERIFY(tabTo(form.button));
        // The visible region is clipped by the scroll area, so it equals the full rectangle only
        // when no part of the button is scrolled away.
        QCOMPARE(form.button->visibleRegion().boundingRect(), form.button->rect());
    }

    void resizableFormKeepsItsDesignAsMinimum() {
        SizedForm form({300, 200}, ui::Border::Resizable);
        form.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Below the design in both directions, so the size is held at 300 by 200; the larger size
        // after it is taken as asked.
        form.resize(100, 50);
        QCOMPARE(form.size(), QSize(300, 200));
        form.resize(400, 300);
        QCOMPARE(form.size(), QSize(400, 300));
    }

    void formDesign() {
        TestForm fixed;
        QCOMPARE(fixed.objectName(), QString("FormT"));
        QCOMPARE(fixed.size(), QSize(200, 120));
        // A fixed form ignores the request and keeps its design size, while the resizable one
        // below accepts the same request.
        fixed.resize(300, 300);
        QCOMPARE(fixed.size(), QSize(200, 120));
        TestForm resizable(ui::Border::Resizable);
        resizable.resize(300, 300);
        QCOMPARE(resizable.size(), QSize(300, 300));
        QCOMPARE(fixed.findChild<QWidget*>("Label1"), fixed.label);
        QCOMPARE(fixed.label->font().pixelSize(), 13);
        QCOMPARE(fixed.button->font().pixelSize(), 11);  // the form's font
    }

    void closedFormIsOnlyHidden() {
        TestForm form;
        form.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // A mark that would be lost if closing destroyed the form or showing it again rebuilt its
        // controls.
        form.label->setText("kept");
        QVERIFY(form.close());
        QVERIFY(!form.isVisible());
        form.showForm();
        QVERIFY(form.isVisible());
        QCOMPARE(form.label->text(), QString("kept"));
    }

    void failingHandler_data() {
        // Selects what the handler throws: 0 a runtime_error, 1 a logic_error, 2 a plain int, 3 a
        // numeric::Fault.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("std::exception") << 0 << "Floating point division by zero.";
        QTest::newRow("message with its own stop") << 1 << "Already ends.";
        // An int carries no message, so the box still appears but with an empty text.
        QTest::newRow("not a std::exception") << 2 << "";
        // Joined from pieces because a plain C string would end at the NUL; the text after it must
        // reach the box as well.
        QTest::newRow("a fault's text past a NUL")
            << 3 << (QString("'1") + QChar(0) + "x' is not a valid floating point value.");
    }
    void failingHandler() {
        QFETCH(int, kind);
        QFETCH(QString, text);
        TestForm form;
        form.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        int runs = 0;
        // The lambda refers to locals of this test, so it must not run after the test returns. The
        // exceptions have to be caught inside what onClick installs and not pass through Qt's
        // event delivery.
        ui::onClick(form.button, [&] {
            form.label->setText(QString::number(++runs));  // a change made before the failure
            if (kind == 0) throw std::runtime_error("Floating point division by zero");
            if (kind == 1) throw std::logic_error("Already ends.");
            // The length is given explicitly: without it the view would stop at the NUL and hold
            // "1" alone.
            if (kind == 3) throw numeric::Fault::conversion(std::string_view("1\0x", 3));
            // Reached by kind 2, the one value that none of the conditions above picks out.
            throw 42;
        });
        for (int click = 1; click <= 2; ++click) {  // the program goes on after the box
            // Made before the click, because the modal box opens while the click is being handled
            // and has to be dealt with before mouseClick can return.
            ui::testing::ModalCatcher box;
            QTest::mouseClick(form.button, Qt::LeftButton);
            QVERIFY(box.seen());
            QCOMPARE(box.text(), text);
            QCOMPARE(box.icon(), QMessageBox::Critical);
            QCOMPARE(box.title(), QString("Ui"));
            QCOMPARE(box.buttons(), QStringList{"OK"});
            // The count equals the click's number, so the handler ran once per click and the
            // change it made before throwing was not undone.
            QCOMPARE(form.label->text(), QString::number(click));
        }
        QVERIFY(form.isVisible());
    }

    void errorBoxCaptionFollowsTheTitle() {
        ui::setTitle("Обобщеный Закон Ома");
        ui::testing::ModalCatcher box;
        ui::guard([] { throw std::runtime_error("x"); });
        // Reset before the comparison, since a failed QCOMPARE leaves the function at once and
        // would carry the title into later tests.
        ui::resetTitle();
        QCOMPARE(box.title(), QString("Обобщеный Закон Ома"));
    }

    void messageDialogIsPlainAndCentred() {
        ui::testing::ModalCatcher box;
        ui::showMessage("Выбранное направление тока соответствует истинному");
        // Shown exactly as given: unlike an error text, a message gets no full stop added.
        QCOMPARE(box.text(), QString("Выбранное направление тока соответствует истинному"));
        QCOMPARE(box.icon(), QMessageBox::NoIcon);
        QCOMPARE(box.title(), QString("Ui"));
        QCOMPARE(box.buttons(), QStringList{"OK"});
        const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // A small tolerance, as centring an odd size in an even one, and QRect's whole-number
        // centre, can each be off by a pixel.
        QVERIFY2((box.geometry().center() - screenCentre).manhattanLength() <= 2,
                 qPrintable(QString("box centre %1,%2")
                                .arg(box.geometry().center().x())
                                .arg(box.geometry().center().y())));
    }

    void okButtonIsPlain_data() {
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("styleIcons");
        QTest::newRow("error box") << true << false;
        QTest::newRow("message dialog") << false << false;
        QTest::newRow("error box, style with button icons") << true << true;
        QTest::newRow("message dialog, style with button icons") << false << true;
    }
    // Desktops such as GNOME and KDE put icons on dialog buttons; the
    // design's boxes have a plain «OK» wherever they run.
    void okButtonIsPlain() {
        QFETCH(bool, error);
        QFETCH(bool, styleIcons);
        // QApplication takes ownership of the style and deletes the one it replaces, so neither
        // object may be kept or deleted here.
        if (styleIcons) QApplication::setStyle(new ButtonIconStyle);
        ui::testing::ModalCatcher box;
        if (error)
            ui::guard([] { throw std::runtime_error("x"); });
        else
            ui::showMessage("Выбранное направление тока соответствует истинному");
        // Put back before the checks, so a failed one cannot leave the icon style in force for
        // other tests. The catcher still answers for the box after it has closed.
        if (styleIcons) QApplication::setStyle(new ui::Style);  // the application's own again
        QVERIFY(box.seen());
        QCOMPARE(box.buttons(), QStringList{"OK"});
        QVERIFY(!box.buttonsHaveIcons());
    }

    // These two use the application object itself, so they run last.
    void startupFailureShowsTheErrorAndEndsWithZero() {
        ui::testing::ModalCatcher box;
        // The exception must not leave run: it ends in the same kind of box as a failing click
        // handler, with the stop added, and the exit code is still 0.
        const int code =
            ui::Application::instance()->run([] { throw std::runtime_error("Out of resources"); });
        QCOMPARE(code, 0);
        QCOMPARE(box.text(), QString("Out of resources."));
        QCOMPARE(box.icon(), QMessageBox::Critical);
    }

    void closingTheMainFormEndsTheLoopButOtherFormsOnlyHide() {
        auto* app = ui::Application::instance();
        TestForm* main = nullptr;
        TestForm* other = nullptr;
        bool otherHiddenAndLoopRunning = false;
        // Queued before run is called, and fires once an event loop is running. By then the
        // start-up function has filled in both pointers, which are null until that time.
        QTimer::singleShot(0, [&] {
            other->showForm();
            other->close();
            // The test does not show the main form itself, so its being visible here also proves
            // that the application did.
            otherHiddenAndLoopRunning = !other->isVisible() && main->isVisible();
            // Ends the loop; without it run would not return.
            main->close();
        });
        const int code = app->run([&] {
            // createForm sets the pointer it is given. The form created first becomes the main
            // one, so the order of these two calls matters.
            app->createForm(main);
            app->createForm(other);
        });
        QCOMPARE(code, 0);
        QCOMPARE(app->mainForm(), main);
        QVERIFY(otherHiddenAndLoopRunning);
    }
};

int main(int argc, char* argv[]) {
    // Works on the same arguments that the application and the test runner read afterwards, so it
    // has to come before both.
    ui::testing::takeLanguage(argc, argv);
    // Must exist before the first widget is made, and it is the object that the last two tests get
    // from instance().
    ui::Application app(argc, argv);
    TestUi test;
    // Runs the slots in the order they are declared, which keeps the two application tests last.
    // The result is the number of failed tests, so the exit code is 0 when all pass.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ui.moc"
