#pragma once
// A stored value written back with the fewest digits, the way a student can
// type it into a box: the user's separator, "E" for an exponent. Reading the
// text with toExtended() and storing it the same width gives the value back
// (checked: reading a decimal to extended and then to float rounds twice, so
// the shortest text of a plain float-parser is not always enough).
//
//   shortestText(5000.0f, ",")   -> "5000"
//   shortestText(0.1f, ",")      -> "0,1"      (the float is 0.100000001490116…)
//   shortestText(1.5e-7f, ",")   -> "1,5E-7"
//   shortestText(-3e38f, ".")    -> "-3E38"
//   shortestText(1.0 / 3, ",")   -> "0,3333333333333333"
// Infinities and NaN, which no box can hold, come out as "inf" and "nan".

#include <string>
#include <string_view>

namespace numeric {

std::string shortestText(float value, std::string_view decimalSeparator);
std::string shortestText(double value, std::string_view decimalSeparator);

}  // namespace numeric
