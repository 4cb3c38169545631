#pragma once
// Decimal rounding and number-to-text, as the results are shown.
// Every function takes the decimal separator (the user's locale) as UTF-8.

#include <string>
#include <string_view>

#include "numeric/extended.h"

namespace numeric {

// Five-decimal rounding of a result r (a float, widened exactly):
//   q = double(1 / 100000 in extended); n = int64(r / q, ties to even); result = double(n × q)
//   roundTo5(env, 123456.789f)  -> 123456.78906  (the float is 123456.7890625)
//   roundTo5(env, -0.000004f)   -> 0 (plus zero)
//   roundTo5(env, 9e13f)        -> 89999999500288 (the float's own value)
//   roundTo5(env, 1e14f)        -> Fault "Invalid floating point operation" (n beyond int64)
// Trap: q is not exactly 1e-5, so the result is only close to a multiple of 1e-5;
// the 15-digit format below hides the difference.
double roundTo5(FloatEnv& env, float r);

// General format with 15 significant digits.
//   2.5 -> "2.5", 1.0/3 -> "0.333333333333333", 3 -> "3", 0.0001 -> "0.0001"
//   0.00001 -> "1E-5", 0.000015 -> "1,5E-5" (separator ","), 1e15 -> "1E15", 1e18 -> "1E18"
//   -0.0 -> "0" (never a minus zero)
// Rounds the exact binary value to 15 digits with halves away from zero
// (0.5000000000000005 -> "0.500000000000001"), unlike printf's ties-to-even.
// Fixed notation while the decimal exponent e of 0.d1d2… × 10^e is -3 ≤ e ≤ 15.
std::string formatGeneral(double value, std::string_view decimalSeparator);

// Result text: five-decimal rounding, general format, then the Latin unit letter.
//   resultText(env, 7.5f, 'A', ",") -> "7,5A";  resultText(env, -2.5f, 'B', ".") -> "-2.5B"
// Throws what roundTo5 throws (and a pending overflow first).
std::string resultText(FloatEnv& env, float value, char unitLetter, std::string_view decimalSeparator);

// The "0.##" pattern: 18 significant digits first, then cut at two decimals,
// both steps with halves away from zero; "0" without a sign for anything that rounds to zero;
// 1e18 and above in magnitude go to formatGeneral instead.
//   0.125 -> "0.13", 1.0/3 -> "0.33", 0.5 -> "0.5", 2 -> "2", -0.004 -> "0",
//   -1.005 -> "-1" (its 18 digits are 1.00499999999999989, so the cut sees a 4)
//   1000000000000000.125 -> "1000000000000000.13" (its 19th digit is an exact 5)
//   1e18 -> "1E18"
std::string formatPattern02(double value, std::string_view decimalSeparator);

}  // namespace numeric
