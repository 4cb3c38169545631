#include "WorkedLink.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "Worked.h"
#include "ui/form.h"
#include "ui/worked.h"

void attachWorked(ui::Form* form) {
    auto find = [form](const char* name) { return form->findChild<QWidget*>(QString::fromLatin1(name)); };
    const QList<QWidget*> results{find("Label1"), find("Label2"), find("Label3")};
    auto* link = new ui::WorkedLink(
        form, QStringLiteral("Form1Worked"), QList<QWidget*>{find("Image3")} + results, results,
        QStringLiteral("Решения пока нет: введите R1, R2, R3 и нажмите «Рассчитать»."));
    // Connected after the form's own handler, so it runs once the calculation
    // (and any error box) is over; it repeats the same steps on the same texts.
    QObject::connect(
        form->findChild<QPushButton*>(QStringLiteral("Button1")), &QPushButton::clicked, link, [form, link] {
            std::array<std::string, 3> typed;
            for (int i = 0; i < 3; ++i)
                typed[size_t(i)] =
                    form->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 1))->text().toStdString();
            const std::string sep = QLocale().decimalPoint().toStdString();
            link->follow([typed, sep] {
                const star::WorkedText t = star::worked(typed, star::calculate(typed, sep), sep);
                return ui::WorkedText{QString::fromStdString(t.plain), QString::fromStdString(t.latex)};
            });
        });
}
