#pragma once
// Printing a form: its client area as currently shown, as one page on the
// default printer. No dialog.
//
// The page is drawn through the printer's own painter at its resolution, so
// texts stay text and pictures stay vectors. The client area is placed at the
// printable area's top-left corner at the size it has on a 96-dpi screen
// (817 pixels print 817/96 inches wide); a window wider or taller than the
// printable area is scaled down to fit it, keeping its proportions.
//
// documentName names the job for spoolers and PDF printers; keep it plain
// ASCII ("ohmlab Form17"). The window's caption is not used.
//
// printForm() records the window at once and returns: finding the printer,
// drawing the page and handing it to the print service (CUPS; on Windows
// the spooler, through Qt's own print engine) happen on a
// thread of their own, because the service may take long to answer or not
// answer at all, and the window must go on taking input meanwhile. Each press
// prints one page; presses made while a page is on its way wait their turn.
// When the page does not go out, the error box says so, later than the
// click:
//   "There is no default printer currently selected"
//   "Printer selected is not valid"
//   "Не удалось передать страницу на печать. Проверьте, что принтер и служба
//    печати включены."  (the service refused the page or went away)
//   "Принтер не ответил, страница не напечатана. Проверьте, что принтер и
//    служба печати включены."  (no answer within the time limit, 20 s from
//    the press)
// One box answers a failed page and the presses waiting behind it; those
// pages are not printed either.
// A page taken by a queue that is paused (stopped; lpstat says "disabled")
// waits there until the queue is resumed: a message box without an icon says
//   "Очередь принтера PDF приостановлена: задание ждёт в очереди."
//
// A page still on its way when the program closes is given up; the program
// ends without waiting for the print service.

#include <QPageSize>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace ui {

void printForm(QWidget* form, const QString& documentName);

// A document of several pages (a worksheet) through the same path: the
// same printer, the same thread, hand-over and time limit, the same
// failures. Its pages are drawn on the printing thread, once the printer
// and its paper are known: `draw` lays them out for the device's page
// layout (the painter's origin is the printable area's top-left corner)
// and starts each page after the first with newPage(); it may not touch
// widgets. The time limit counts from the press, without the time the
// drawing takes. With `finished`, the outcome goes there on the window's
// thread (an empty text once the pages went out, else the error box's
// text) instead of to the error box; with `waiting`, the notice of a paused
// queue goes there (before `finished` hears an empty text) instead of to the
// message box.
struct PrintDocument {
    QString name;                    // the job's name: plain ASCII
    std::optional<QPageSize> paper;  // empty: the paper the printer is set to
    std::function<void(QPainter&, QPagedPaintDevice&)> draw;
    std::function<void(const QString& failure)> finished;
    std::function<void(const QString& notice)> waiting = {};
};
void printDocument(PrintDocument document);

// The status the program ends with where printing has to end it at once (a
// page that Qt's printer code still holds past the time limit when the
// program closes): a command that said a page failed sets 1 here, so that
// its status is not lost on that path. 0 unless set.
void setExitStatus(int status);

// For tests; call on the window's thread.
namespace printing_seam {

enum class Stage {
    Answered,  // the print service answered; the printer is looked up next
    HandOver,  // the page is drawn; it goes to the print service next
};

void setTimeLimit(std::chrono::milliseconds limit);
// Runs on the printing thread at each stage of every page; empty for none.
void setHook(std::function<void(Stage)> hook);
// No page waiting or on its way, and no printing thread left running.
bool idle();

}  // namespace printing_seam

}  // namespace ui
