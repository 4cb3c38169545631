#include "ui/printing.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <algorithm>
#include <stdexcept>

#include "ui/form.h"

namespace ui {

void printForm(QWidget* form) {
    // QPrinter would quietly fall back to writing a PDF file: check first.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull() || info.printerName().isEmpty())
        throw std::runtime_error("There is no default printer currently selected");

    // All of the client area, also where a small screen shows only part of it.
    auto* designed = qobject_cast<Form*>(form);
    QWidget* area = designed ? designed->clientArea() : form;
    const QPixmap image = area->grab();
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat)
        throw std::runtime_error("Printer selected is not valid");
    printer.setDocName(form->windowTitle());
    printer.setFullPage(false);  // origin at the printable area's top-left

    QPainter painter;
    if (!painter.begin(&printer)) throw std::runtime_error("Printer selected is not valid");
    // The size it has on a 96-dpi screen; a window wider or taller than the
    // printable area is shrunk to fit rather than cut off.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double scale = std::min({printer.resolution() / 96.0, double(page.width()) / area->width(),
                                   double(page.height()) / area->height()});
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRectF(0, 0, area->width() * scale, area->height() * scale), image, image.rect());
    painter.end();
}

}  // namespace ui
