#include "ui/guard.h"

#include <exception>

#include "numeric/fault.h"
#include "ui/dialogs.h"

namespace ui {

void guard(const std::function<void()>& handler) noexcept {
    // The box is shown outside the catch blocks: it runs its own event loop.
    QString message;
    try {
        handler();
        return;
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
}

}  // namespace ui
