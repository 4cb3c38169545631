#pragma once
// What a screen reader says about a picture, kept beside the artwork as
// tab-separated lines:  key<TAB>accessible name<TAB>description
// A literal "\n" in the description is a line break, "\t" a tab, "\\" a backslash.
// Empty lines and lines starting with "#" are skipped.

#include <QHash>
#include <QString>
#include <QStringList>

class QWidget;

namespace ui {

struct Description {
    QString name;
    QString text;
};

// Reads every file in turn; a later file's line wins over an earlier one's.
//   readDescriptions({":/ohmlab/descriptions.tsv", ":/ohmlab/descriptions-formulas.tsv"})
QHash<QString, Description> readDescriptions(const QStringList& tsvResources);

// Sets accessibleName and accessibleDescription; false if key is unknown.
bool describe(QWidget* widget, const QHash<QString, Description>& descriptions, const QString& key);

}  // namespace ui
