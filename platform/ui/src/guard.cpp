#include "ui/guard.h"

#include <exception>

#include "numeric/fault.h"
#include "ui/dialogs.h"

namespace ui {

void guard(const std::function<void()>& handler) noexcept {
    // The box is shown outside the catch blocks: it runs its own event loop.
    QString message;
    QPointer<QLineEdit> box;
    try {
        handler();
        return;
    } catch (const BoxError& e) {
        message = QString::fromStdString(e.message());
        box = e.box();
    } catch (const numeric::Fault& f) {
        message = QString::fromStdString(f.message());
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
    }
    try {
        showError(message);
    } catch (...) {
        // Nothing may leave a handler; a failing error box has nowhere to go.
    }
    if (box) {
        // Its window may not be active again yet; it gets the focus when it is.
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
    }
}

}  // namespace ui
