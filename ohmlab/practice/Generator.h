#pragma once
// Problems for practice and worksheets: the givens of a circuit, made from
// the form's number and a variant number alone, the same on every machine
// and build (SplitMix64 and integer arithmetic only: no platform generator,
// no standard distribution).
//
//   generate(17, 3)  -> Form17's givens for variant 3, e.g. E1 = 12,5 В,
//                       r01 = 0,4 Ом, …, r2 = 0,47 кОм; code "17-3"
//
// A given has at most three significant digits: EMFs 1–250 В, internal
// resistances 0,1–5 Ом, external resistors 1–990 Ом, now and then written
// with a kilo or micro unit (0,12 кВ, 0,47 кОм, 500000 мкОм). About half the
// variants have the current flowing with the circuit's arrow, half against
// it. Every generated problem is one the form's own solve finishes, with a
// current that is not zero and does not show as 0A.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/units.h"
#include "solve/Solve.h"

namespace ohm::practice {

// A given as a textbook prints it: digits × 10^exponent in the unit of its prefix.
struct Given {
    std::int64_t digits = 0;  // at most three significant digits
    int exponent = 0;
    numeric::Prefix prefix = numeric::Prefix::None;
};

// "12,5", "0,47", "500000": the digits with the separator, no exponent.
std::string decimalText(const Given& g, std::string_view separator);

struct Generated {
    int form = 0;
    int variant = 0;
    std::vector<Given> givens;  // by row: E1, r01, E2, r02, then the external resistors
    bool withArrow = true;      // the true current flows as the circuit's arrow shows

    std::string code() const;  // "17-3"
};

// variant >= 1; form one of the sixteen solver forms (Circuits.h).
Generated generate(int form, int variant);

// The rows as the form would hold them: the typed texts with the notation's
// separator, and each selector's text (the unit of its prefix in its words).
std::vector<Entry> entries(const Generated& g, const Notation& notation);

}  // namespace ohm::practice
