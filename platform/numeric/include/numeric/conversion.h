#pragma once
// Text to extended-precision value, the way the students' programs read a typed number.
//
// Grammar (nothing else is accepted):
//   spaces* [+|-] digits* [sep digits*] [(E|e) [+|-] digits*] spaces*
// where "spaces" is the space character U+0020 only, at least one digit or the
// separator must appear in the mantissa, and missing exponent digits count as 0.
//
//   toExtended("12,5", ",")   -> 12.5
//   toExtended(" -1e ", ",")  -> -1          (empty exponent is 0)
//   toExtended("+,5", ",")    -> 0.5
//   toExtended(",", ",")      -> 0           (a lone separator is a number)
//   toExtended("1.5", ",")    -> Fault: "'1.5' is not a valid floating point value"
//   toExtended("", ",")       -> Fault: "'' is not a valid floating point value"
//   toExtended("1E5000", ".") -> Fault (beyond the extended range)
//   toExtended("1E39", ".")   -> 1e39        (fits extended; only a later 32-bit store overflows)
//
// Traps:
// - The separator is passed in (the user's locale); a point is NOT accepted
//   where the separator is a comma. Nothing here reads the process locale.
// - The result is the extended value nearest to the decimal (correctly rounded).
//   Storing it as a float afterwards rounds a second time; that double rounding
//   is intended and is not the same as parsing straight to float.
// - Values too small for the extended range quietly become 0 or a denormal.

#include <string_view>

#include "numeric/extended.h"

namespace numeric {

// Throws Fault(FaultKind::Conversion) with the text exactly as typed.
Extended toExtended(std::string_view text, std::string_view decimalSeparator);

// The same, as one step of a solve: a pending overflow from an earlier store
// surfaces first, before the text is even looked at.
//   env.storeSingle(toExtended("1E39", ","));   // no failure yet
//   toExtended(env, "abc", ",")                  -> Fault "Floating point overflow"
Extended toExtended(FloatEnv& env, std::string_view text, std::string_view decimalSeparator);

}  // namespace numeric
