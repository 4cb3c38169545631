/*
 * Builds the Fault objects, each factory pairing a kind with its message, and leaves the throwing
 * to the caller; only conversion() takes an argument, the rejected text, which it quotes in the
 * message.
 */
#include "numeric/fault.h"

namespace numeric {

Fault Fault::conversion(std::string_view typedText) {
    std::string message = "'";
    message += typedText;
    message += "' is not a valid floating point value";
    return Fault(FaultKind::Conversion, message);
}

Fault Fault::overflow() { return Fault(FaultKind::Overflow, "Floating point overflow"); }

Fault Fault::divisionByZero() { return Fault(FaultKind::DivisionByZero, "Floating point division by zero"); }

Fault Fault::invalidOperation() {
    return Fault(FaultKind::InvalidOperation, "Invalid floating point operation");
}

}  // namespace numeric
