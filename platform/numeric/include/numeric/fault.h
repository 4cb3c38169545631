#pragma once
// Failures of the numeric routines. Each carries the exact message the user
// sees (before the error box appends its full stop).

#include <stdexcept>
#include <string>

namespace numeric {

enum class FaultKind {
    Conversion,        // "'<text>' is not a valid floating point value"
    Overflow,          // "Floating point overflow"
    DivisionByZero,    // "Floating point division by zero"
    InvalidOperation,  // "Invalid floating point operation"
};

class Fault : public std::runtime_error {
public:
    Fault(FaultKind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    FaultKind kind() const noexcept { return kind_; }

    // Messages exactly as the programs show them.
    static Fault conversion(std::string_view typedText);  // "'1,5x' is not a valid floating point value"
    static Fault overflow();                              // "Floating point overflow"
    static Fault divisionByZero();                        // "Floating point division by zero"
    static Fault invalidOperation();                      // "Invalid floating point operation"

private:
    FaultKind kind_;
};

}  // namespace numeric
