#pragma once
// A worksheet for a class: variants of generated problems (Plan.h), each
// variant from a new page with «Вариант V» and lines for the name, the class
// and the date; every problem numbered with its practice code, its circuit
// (the form's own artwork, drawn as vectors), its givens with their units
// and the question. The key gives per variant and problem the results as
// the form's labels write them, the verdict, and the worked solution with
// fractions built up (ui::TypesetWorked).
//
//   const auto sheets = std::make_shared<const Sheets>(plan, ",");
//   writePdf(*sheets, Part::Both, QPageSize(QPageSize::A4), "sheet.pdf", &error);
//
// Pages are laid out for a printable area, in tenths of a point; the same
// painting code draws on a PDF writer, a printer and the preview. Black on
// white, text as text, no bitmap. A problem never splits across pages.

#include <QFont>
#include <QLineF>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/typeset.h"
#include "worksheet/Sheets.h"

class QPainter;
class QPagedPaintDevice;

namespace ui {
class Drawing;
}

namespace ohm::worksheet {

// Layout units per point.
inline constexpr double kUnitsPerPoint = 10;

// Every circuit is drawn at one scale, in points per unit of its artwork
// (a unit is a pixel of the form's picture box): the artwork sets its labels
// and «+»/«−» marks in 17 pt type and their subscripts in 12 pt, which come
// out at 10.2 pt and 7.2 pt on paper; the widest circuit (Form18's, 633
// units) takes 380 pt of A4's 510.
inline constexpr double kArtPointsPerUnit = 0.6;

// Hears of each step of a long piece of work, (done, of), and says whether
// to go on: false stops the work there (the dialog's «Отмена»).
using Steps = std::function<bool(int done, int of)>;

// The pages of one part for one printable area (in points). `steps` hears
// of each problem laid out; stopped, the pages are incomplete().
class Pages {
public:
    Pages(std::shared_ptr<const Sheets> sheets, Part part, QSizeF area, const Steps& steps = {});
    ~Pages();
    int count() const { return int(pages_.size()); }
    bool complete() const { return complete_; }
    QSizeF area() const { return area_; }
    // On a painter whose origin is the printable area's top-left corner and
    // whose unit is a point.
    void paint(QPainter& painter, int page) const;
    // Every page on a PDF writer or printer, a new page before each but the first.
    // `steps` (if any) hears of each page once it is drawn: (done, count());
    // false when it stopped them.
    bool paintAll(QPainter& painter, QPagedPaintDevice& device, const Steps& steps = {}) const;

private:
    struct Text {
        QPointF baseline;
        QFont font;
        QString text;
    };
    struct Art {
        QRectF box;
        int form;
    };
    struct Set {
        QPointF topLeft;
        std::shared_ptr<const ui::TypesetWorked> set;
    };
    // What a block holds, drawn in this order; a page's blocks follow one
    // another as they are read, so that the PDF's text does too.
    struct Content {
        std::vector<Text> texts;
        std::vector<Art> arts;
        std::vector<QLineF> rules;
        std::vector<Set> sets;
    };
    struct Page {
        std::vector<Content> blocks;
    };
    class Layout;
    void problemPages(Layout& layout, const std::function<bool()>& step);
    void keyPages(Layout& layout, const std::function<bool()>& step);

    std::shared_ptr<const Sheets> sheets_;
    QSizeF area_;
    std::vector<Page> pages_;
    bool complete_ = true;
    std::map<int, std::shared_ptr<const ui::Drawing>> art_;  // by form
};

// The file's paper: margins of 15 mm all round. `steps` hears of each page
// drawn, (done, count), and before, of each problem laid out as (0, 0);
// stopped, nothing is written (false, and `error` says nothing) and a file of
// that name stays as it was.
bool writePdf(std::shared_ptr<const Sheets> sheets, Part part, const QPageSize& paper, const QString& file,
              QString* error, const Steps& steps = {});

// "sheet.pdf" -> "sheet-key.pdf": where a separate key goes.
QString keyFileFor(const QString& file);

// Where a document goes: `file` or its key file; the print job's name.
QString fileOf(const Document& document, const QString& file);
QString jobOf(const Document& document);

}  // namespace ohm::worksheet
