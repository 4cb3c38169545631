#pragma once
// Files the programs write for the user (worksheets, keys, exports): whole
// or not at all. The new file is written beside the old one without a name
// (Qt's QSaveFile: an unnamed temporary file where the system has them) and
// takes the old one's place only once every byte is on the disk, so a full
// disk, a write error or a kill half-way leaves the old file as it was and no
// temporary file behind; of two writers of one file, the last to finish wins
// with a whole file.
//
//   QString why;
//   if (!ui::saveFile("sheet.pdf", [&](QIODevice& out) { … return ok; }, &why))
//       say(«Не удалось записать «sheet.pdf»: » + why);   // why: "на диске не хватает места"

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

namespace ui {

// Why `file` cannot be written at all, in the interface's language: it names
// a folder, a device or a pipe (checked without opening it, so a pipe never
// blocks), or its folder is missing. Empty when it may be tried.
QString notWritable(const QString& file);

// Writes `file` through `write` (false: it failed, `why` says so if it set
// one); true once the file is in place. On failure `why` says what went wrong
// in the interface's language.
bool saveFile(const QString& file, const std::function<bool(QIODevice&, QString* why)>& write, QString* why);
// The same for bytes made beforehand.
bool saveFile(const QString& file, const QByteArray& bytes, QString* why);

}  // namespace ui
