#pragma once
// Problems for practice and worksheets: the givens of a circuit, made from
// the form's number and a variant number alone, the same on every machine
// and build (SplitMix64 and integer arithmetic only: no platform generator,
// no standard distribution).
//
//   generate(17, 3)  -> Form17's givens for variant 3, e.g. E1 = 12,5 В,
//                       r01 = 0,4 Ом, …, r2 = 4,7 кОм; code "17-3"
//
// The givens are what a textbook prints: at most three significant digits;
// EMFs 1–250 В, internal resistances 0,1–5 Ом, external resistors 1–990 Ом,
// now and then an EMF of 100–990 мкВ or 1–9,9 кВ or a resistor of
// 1–9,9 кОм. A prefix stands only where it shortens the number: kilo for a
// value of 1000 or more, micro for one below 0,001, so a prefixed number lies
// between 0,1 and 1000 and an unprefixed one below 10 000 (never "500000
// мкОм"). Both EMFs are positive, as the circuits' «+» marks are drawn.
//
// Which way the current flows then follows from the circuit: where the two
// sources oppose each other, about half the variants have it with the arrow
// and half against it; where both drive it the same way, physics fixes the
// verdict for every variant of that form.
//
// Every generated problem is one the form's own solve finishes, with both
// results of 0,001 or more, so that the form shows each with at least the
// three significant digits an answer needs (and I never as 0A), and one that
// does not punish a sound method for its numbers: φ1 − φ2 rounded to four
// significant digits gives I within the 0,5 % rule (Grade.h) by either
// branch's equation, the form's own and the other one. Numbers that cancel
// worse (φ1 − φ2 close to −E1, so that I is a small difference) are drawn
// again.
//
// A promise: a printed code («код 17-3») gives the same problem in every
// later version of the program. The golden table (tests/data/variants.tsv)
// and a digest of the first 1000 variants of every form in tst_generator
// hold this generator, version 1, to it. A later change of how problems are
// drawn must not alter version 1: it adds a version 2 beside it, whose codes
// carry their version after a slash ("17-3/2"), while a code without a
// slash stays version 1 for good.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/units.h"
#include "solve/Solve.h"

namespace ohm::practice {

// The generator's version; codes of version 1 carry no mark.
inline constexpr int kGeneratorVersion = 1;

// A given as a textbook prints it: digits × 10^exponent in the unit of its prefix.
struct Given {
    std::int64_t digits = 0;  // at most three significant digits
    int exponent = 0;
    numeric::Prefix prefix = numeric::Prefix::None;
};

// "12,5", "0,47", "120": the digits with the separator, no exponent.
std::string decimalText(const Given& g, std::string_view separator);

struct Generated {
    int form = 0;
    int variant = 0;
    int version = kGeneratorVersion;
    std::vector<Given> givens;  // by row: E1, r01, E2, r02, then the external resistors
    bool withArrow = true;      // the true current flows as the circuit's arrow shows

    std::string code() const;  // "17-3"; a later version's "17-3/2"
};

// variant >= 1; form one of the sixteen solver forms (Circuits.h).
Generated generate(int form, int variant);

// The rows as the form would hold them: the typed texts with the notation's
// separator, and each selector's text (the unit of its prefix in its words).
std::vector<Entry> entries(const Generated& g, const Notation& notation);

}  // namespace ohm::practice
