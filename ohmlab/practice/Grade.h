#pragma once
// A student's answers to a problem, graded without a window: each answer on
// its own against the form's own solve of the same givens, and a wrong number
// held against the same problem solved with each typical mistake.
//
//   const std::vector<Entry> rows{{"10", "В"}, {"1", "Ом"}, {"5", "В"}, {"1", "Ом"}};
//   const Notation n = designNotation(",");
//   const Outcome right = solve(problem(3), rows, n);  // φ1 − φ2 = -2,5B, I = 7,5A
//   check(problem(3), rows, right, {"2,5", "12,5", Direction::With}, n)
//     -> phi Wrong, its slip PhiSign (φ2 − φ1 found); current Wrong, but
//        methodRight (12,5 follows from 2,5); direction Right
//
// The rule for a number (numeric/answer.h): right when |answer − value| ≤
// 0,5 % of |value| (three significant digits), the edge included, where value
// is the solve's stored 32-bit result, widened, and the answer is read in
// extended precision. Where 0,5 % of |value| is below 0,000005 (half the
// form's last decimal: |value| < 0,001) the bound is 0,000005 instead, so a
// φ1 − φ2 of exactly 0 (possible: r01·E2 = r02·E1 in Form3) is answered by
// what the form shows as 0. A generated problem never needs that bound: the
// generator keeps only problems whose φ1 − φ2 and I are both 0,001 or more
// (tst_generator checks 1000 variants of every form).
//
// Reading an answer: the separator is the notation's (the locale's); a number
// written with the other one ("1.5" where it is ",") is read too and marked,
// and a typographic minus "−" reads as "-". A text without a digit is no number.
// A number may end in its unit, with the notation's prefixes and a milli:
// "−34,4 В", "108,9В", "2,1 мА"; a unit of another quantity ("2,1 В" for I,
// "5 Ом") is named, not graded.
// A wrong number that is the right one rounded to two significant digits or
// fewer ("34" for 34,4) is said to be so (three always meet the rule).
//
// Mistakes, each a re-solve of the same givens with formulas or values
// changed programmatically (Slip):
//   PhiSign    φ2 − φ1 found: the φ formula's numerator negated; I from it
//   EmfSign    E1 or E2 with the wrong sign: in the loop's equations (both
//              results), or in I's formula only
//   R0Missing  r01 or r02 taken as 0: in the equations, or in I's formula only
//   RMissing   an external resistor taken as 0 (in the equations, or in I's
//              formula only), or put in the other branch: its resistance added
//              to the other branch's internal one (r1 belongs to the upper
//              branch with E1 and r01, r2 to the lower one)
//   Prefix     a given's kilo or micro not applied: the typed value taken as is
//   Branch     I from the other branch's equation without its minus: the
//              current formula of the circuit with the same φ1 − φ2 formula
//              and the opposite arrow
//   Rounding   φ1 − φ2 right, written as the right value rounded to its
//              digits, and I found from it by a branch equation but wrong for
//              the digits lost (not a re-solve: it is made of the student's
//              own φ1 − φ2, so slips() and namedMistakes() have none)
// Which is named: for a wrong φ1 − φ2, the first slip (in that order) whose
// φ1 − φ2 and I both match the answers, else the first whose φ1 − φ2 does.
// For a wrong I: when φ1 − φ2 is wrong too and I follows from it by the
// form's own equation or the other branch's, no slip but "the method for I
// is right", with the equation; when φ1 − φ2 is right and I follows from it
// so but is wrong only because φ1 − φ2 was rounded, Rounding, with the
// equation; else the slip named for φ1 − φ2 if its I matches; else, with
// φ1 − φ2 right, a slip in I's formula alone before any other; else the
// first that matches. Matching
// is the same 0,5 % rule, against the slip's own result. A slip whose result
// would itself pass as right cannot be told from a right answer and is never
// named; a slip whose re-solve does not finish (a division by zero) gives
// nothing to match.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/answer.h"
#include "solve/Solve.h"

namespace ohm::practice {

enum class Mistake : std::uint8_t { PhiSign, EmfSign, R0Missing, RMissing, Prefix, Branch, Rounding };

// For tools: "phi-sign", "emf-sign", "r0-missing", "r-missing", "prefix", "branch", "rounding".
std::string_view keyOf(Mistake mistake);

// The loop's two branch equations, each solved for I: the upper branch holds
// E1, r01 and r1, the lower one E2, r02 and r2. A form's I formula is one of
// them; the other is its twin's, with the sign turned (the twin's arrow is
// the other way).
enum class Equation : std::uint8_t { Upper, Lower };

// Where in the solution a slip happens.
enum class Step : std::uint8_t {
    Units,           // the givens in base units
    Equations,       // the loop's equations, and so both results
    PhiFormula,      // the formula for φ1 − φ2
    CurrentFormula,  // the formula for I only; φ1 − φ2 stays right
};

struct Slip {
    Mistake mistake;
    Step step;
    Symbol symbol = Symbol::Phi;   // the given concerned (E1 for its sign …); Phi where none is
    bool moved = false;            // RMissing: put in the other branch rather than left out
    std::optional<float> phi;      // φ1 − φ2 it gives; none for a slip in I's formula only
    std::optional<float> current;  // I it gives; none where that re-solve does not finish
    // Rounding: the equation I came by, from the student's own φ1 − φ2 (phi)
    Equation equation = Equation::Upper;
};

// Every slip the problem allows, in the order they are tried. right: the
// form's own solve of rows, finished.
std::vector<Slip> slips(const Problem& problem, std::span<const Entry> rows, const Outcome& right,
                        const Notation& notation);

// The 0,5 % rule above.
bool within(numeric::Extended answer, numeric::Extended value);

// The branch the form's own I formula comes from.
Equation ownEquation(const Problem& problem);

// I in the direction of the form's arrow from a φ1 − φ2 and the givens of
// `values`, by one branch's equation: φ1 − φ2 stored as a float, then I
// stored as the form stores it. Nothing where the step faults.
//   currentBy(problem(3), right.values, -2.5, Equation::Upper) -> 7,5   (E1 = 10, r01 = 1)
//   currentBy(problem(3), right.values, -2.5, Equation::Lower) -> 7,5   (E2 = 5, r02 = 1)
std::optional<float> currentBy(const Problem& problem, const Values& values, numeric::Extended phi,
                               Equation equation);

// The equation in letters, as the form's arrow has I:
//   equationText(problem(17), Equation::Upper) -> "I·(r01 + r1) = (φ1 − φ2) + E1"
//   equationText(problem(17), Equation::Lower) -> "−I·(r02 + r2) = (φ1 − φ2) − E2"
std::string equationText(const Problem& problem, Equation equation);

// The units an answer may carry, in the notation's words: φ1 − φ2 in volts
// (мкВ, мВ, В, кВ and the form's letter B), I in amperes (мкА, мА, А, кА, A);
// the other quantity's and the ohms' are named as wrong units.
std::vector<numeric::AnswerUnit> answerUnits(bool current, const Notation& notation);

using numeric::Mark;

// A number marked as numeric::markAnswer() marks it, and what a wrong one says.
struct NumberMark : numeric::Marked {
    std::optional<Slip> slip;  // Wrong: the mistake it matches, where one does
    bool methodRight = false;  // I Wrong: but it follows from the student's own wrong φ1 − φ2 …
    Equation methodBy = Equation::Upper;  // … by this branch's equation
};

// The direction asked: does the arrow of the circuit show the true direction?
enum class Direction : std::uint8_t { None, With, Against };

struct Answers {
    std::string phi, current;
    Direction direction = Direction::None;
};

struct Check {
    NumberMark phi, current;
    Mark direction = Mark::Empty;  // Empty, Right or Wrong

    // The answers judged right: "phi", "current", "direction", in that order.
    std::vector<std::string> correct() const;
    // The first named mistake's key (φ1 − φ2's before I's), or "".
    std::string mistakeKey() const;
    bool allRight() const;
};

// right: the form's own solve of rows, finished (a generated problem's always is).
Check check(const Problem& problem, std::span<const Entry> rows, const Outcome& right, const Answers& answers,
            const Notation& notation);

// What the grader can name for one answer, listed up front (a quiz that
// grades without us): each slip that gives the answer a value a right one
// could not be taken for, in the order check() tries them when the other
// answer is right (for I: the slips in I's formula alone first), with the
// line feedback() writes for it.
//   namedMistakes(problem(3), rows, right, false, designNotation(","))[0]
//     -> {PhiSign slip, 2,5, "φ1 − φ2: неверно. Похоже, найдено φ2 − φ1 …"}
struct Named {
    Slip slip;
    float value;
    std::string line;
};
std::vector<Named> namedMistakes(const Problem& problem, std::span<const Entry> rows, const Outcome& right,
                                 bool current, const Notation& notation);

// The verdict in the student's words, one answer a line, each mistake with the
// step where it happens (Phrases.h).
std::string feedback(const Problem& problem, std::span<const Entry> rows, const Check& check,
                     const Notation& notation);
// The same, answer by answer: φ1 − φ2, I, the direction (a box's own verdict).
std::array<std::string, 3> verdicts(const Problem& problem, std::span<const Entry> rows, const Check& check,
                                    const Notation& notation);

}  // namespace ohm::practice
