#pragma once
// Failures of the numeric routines. Each carries the exact message the user
// sees (before the error box appends its full stop). Read it with message():
// what() is a C string and ends at the first NUL a typed text may hold.

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace numeric {

enum class FaultKind {
    Conversion,        // "'<text>' is not a valid floating point value"
    Overflow,          // "Floating point overflow"
    DivisionByZero,    // "Floating point division by zero"
    InvalidOperation,  // "Invalid floating point operation"
};

class Fault : public std::runtime_error {
public:
    Fault(FaultKind kind, std::string message)
        : std::runtime_error(message), kind_(kind), message_(std::move(message)) {}
    FaultKind kind() const noexcept { return kind_; }
    const std::string& message() const noexcept { return message_; }

    // Messages exactly as the programs show them.
    static Fault conversion(std::string_view typedText);  // "'1,5x' is not a valid floating point value"
    static Fault overflow();                              // "Floating point overflow"
    static Fault divisionByZero();                        // "Floating point division by zero"
    static Fault invalidOperation();                      // "Invalid floating point operation"

private:
    FaultKind kind_;
    std::string message_;
};

}  // namespace numeric
