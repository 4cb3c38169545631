#pragma once
// A stored value written back with the fewest digits, the way a student can
// type it into a box: the user's separator, "E" for an exponent. Reading the
// text with toExtended() and storing it the same width gives the value back
// (checked: reading a decimal to extended and then to float rounds twice, so
// the shortest text of a plain float-parser is not always enough, and now and
// then a double needs one digit fewer than a plain parser would).
//
// The rule: the fewest significant digits that read back so; of two such
// texts the one nearer the value. They are written in fixed form, with zeros
// after the digits where the value is large, when that has no more characters
// than the scientific form as std::to_chars writes it ("5e+03", "1.5e-07");
// otherwise in the scientific form, as a box reads it ("1,5E-7").
//
//   shortestText(5000.0f, ",")        -> "5000"     ("5e+03" is longer)
//   shortestText(0.1f, ",")           -> "0,1"      (the float is 0.100000001490116…)
//   shortestText(1.5e-7f, ",")        -> "1,5E-7"
//   shortestText(-3e38f, ".")         -> "-3E38"
//   shortestText(5e7f, ",")           -> "5E7"      ("50000000" is longer than "5e+07")
//   shortestText(319821000.0f, ",")   -> "319821000" (the float is 319820992; its last
//                                                     three digits are not needed)
//   shortestText(123456789.0f, ",")   -> "123456790" (the float is 123456792)
//   shortestText(1.0 / 3, ",")        -> "0,3333333333333333"
//   shortestText(1.2345678901234567e20, ",") -> "123456789012345670000"
//                                                    (the double is 123456789012345667584)
// Infinities and NaN, which no box can hold, come out as "inf" and "nan".

#include <string>
#include <string_view>

namespace numeric {

std::string shortestText(float value, std::string_view decimalSeparator);
std::string shortestText(double value, std::string_view decimalSeparator);

}  // namespace numeric
