#include "ui/printing.h"

#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <algorithm>
#include <stdexcept>

#include "ui/form.h"

namespace ui {

namespace {

// Printer pixels per form pixel: resolution / 96, or less where the form
// would not fit into the printable area (in printer pixels).
double printScale(const QSizeF& form, const QSizeF& area, int resolution) {
    return std::min({resolution / 96.0, area.width() / form.width(), area.height() / form.height()});
}

}  // namespace

void printForm(QWidget* form, const QString& documentName) {
    // QPrinter would quietly fall back to writing a PDF file: check first.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull() || info.printerName().isEmpty())
        throw std::runtime_error("There is no default printer currently selected");

    // All of the client area, also where a small screen shows only part of it.
    auto* designed = qobject_cast<Form*>(form);
    QWidget* client = designed ? designed->clientArea() : form;
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat)
        throw std::runtime_error("Printer selected is not valid");
    // QPrinter starts on A4 and keeps it wherever the printer takes A4: use
    // the paper the printer is set to, as any other program printing there.
    if (info.defaultPageSize().isValid()) printer.setPageSize(info.defaultPageSize());
    printer.setDocName(documentName);
    printer.setFullPage(false);  // origin at the printable area's top-left

    QPainter painter;
    if (!painter.begin(&printer)) throw std::runtime_error("Printer selected is not valid");
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    const double scale = printScale(client->size(), area.size(), printer.resolution());
    // Qt renders a widget straight onto a printer through a bitmap; recorded
    // as a picture first, the widgets' own drawing reaches the printer: text
    // as text, lines as lines, and Picture's SVG as vectors. (Fusion draws
    // button and selector frames from pixmaps it caches: those stay pixmaps.)
    QPicture recording;
    {
        QPainter recorder(&recording);
        client->render(&recorder, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    // Playing a picture already scales it by the printer's resolution over
    // the picture's own; keep only what is left of ours.
    painter.scale(scale * recording.logicalDpiX() / printer.logicalDpiX(),
                  scale * recording.logicalDpiY() / printer.logicalDpiY());
    painter.drawPicture(0, 0, recording);
    painter.end();
}

}  // namespace ui
