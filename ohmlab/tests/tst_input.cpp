// The solver forms under a real mouse, keyboard and wheel: every event goes
// to the window and reaches whatever the window system would give it, with
// the window active, so the focus really moves. Runs without a printer, so
// «Печать» answers with the error box instead of printing.

#include <QAbstractItemView>
#include <QLocale>

#include "Fixture.h"
#include "ui/user_input.h"

using namespace ohmtest;
using namespace ui::testing;

namespace {

const QString kTrue = QStringLiteral("Выбранное направление тока соответствует истинному");
const QString kNoPrinter = QStringLiteral("There is no default printer currently selected.");

ui::Form* activate(int number) {
    ui::Form* f = form(number);
    f->showForm();
    return QTest::qWaitForWindowActive(f) ? f : nullptr;
}

// A click into an edit box, or into the text part of a selector.
void clickInto(QWidget* box) {
    auto* combo = qobject_cast<QComboBox*>(box);
    clickAt(box, combo ? std::optional(textPartOf(combo)) : std::nullopt);
}

// Clicks into a box, as a user does before typing, and types over its text.
void typeInto(QWidget* box, const QString& text) {
    clickInto(box);
    replaceText(box, text);
}

// Types the values into Edit1.. by mouse and keys.
void typeValues(int number, const QStringList& values) {
    for (int row = 1; row <= values.size(); ++row)
        typeInto(control(number, QByteArray("Edit" + QByteArray::number(row)).constData()), values[row - 1]);
}

// Tab until `target` has the focus; false if it never comes.
bool tabTo(QWidget* target) {
    for (int i = 0; i < 20 && QApplication::focusWidget() != target; ++i) pressKey(target, Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

// Every selector back at its base unit, the middle item of its list.
void resetUnits(int number) {
    for (int i = 1; i <= rowsOf(number); ++i) {
        auto* combo = control<QComboBox>(number, QByteArray("ComboBox" + QByteArray::number(i)).constData());
        combo->setCurrentIndex(1);
        combo->setEditText(combo->itemText(1));
    }
}

}  // namespace

class InputTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void controlsLieAbovePictures_data();
    void controlsLieAbovePictures();
};

void InputTest::initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

void InputTest::init() { QTRY_VERIFY(!QApplication::activeModalWidget()); }

void InputTest::controlsLieAbovePictures_data() {
    QTest::addColumn<int>("number");
    for (int n = 1; n <= 20; ++n) QTest::addRow("Form%d", n) << n;
}

// Pictures and labels lie beneath every edit box, selector and button: a
// click anywhere in a control reaches it, and nothing hides any of it.
void InputTest::controlsLieAbovePictures() {
    QFETCH(int, number);
    ui::Form* f = activate(number);
    QVERIFY(f);
    QStringList faults;
    for (QWidget* c : f->findChildren<QWidget*>()) {
        const bool control =
            qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c) || qobject_cast<QPushButton*>(c);
        if (!control || qobject_cast<QComboBox*>(c->parentWidget()) || !c->isVisible()) continue;
        for (QPoint p : probePoints(c)) {
            QWidget* hit = f->childAt(c->mapTo(f, p));
            if (hit != c && !c->isAncestorOf(hit))
                faults << QStringLiteral("%1 at %2,%3 hits %4")
                              .arg(c->objectName())
                              .arg(p.x())
                              .arg(p.y())
                              .arg(hit ? hit->objectName() : QStringLiteral("nothing"));
        }
        if (const QRegion hidden = coveredPart(c); !hidden.isEmpty())
            faults << QStringLiteral("%1 is hidden at %2,%3")
                          .arg(c->objectName())
                          .arg(hidden.boundingRect().x())
                          .arg(hidden.boundingRect().y());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

int main(int argc, char** argv) { return runWithForms<InputTest>(argc, argv); }

#include "tst_input.moc"
