#pragma once
// One press of «Решить», without the window: from the typed texts and the
// selector texts to every text the window shows, and how far a failed solve
// got before its fault. The window applies the outcome; the tests and the
// benchmark call this same function.
//
//   const Problem& p = problem(8);  // series, r1 above (Circuits.h)
//   std::vector<Entry> rows{{"1", "В"}, {"1", "Ом"}, {"1", "кв"}, {"1", "Ом"}, {"1", "Ом"}};
//   solve(p, rows, designNotation(","))
//                              -> stage Done, phiText "0,33333B", currentText "0,66667A"
//                                 ("кв" is not a unit: only "кВ" is)
//   rows[2].typed = "x";       -> stage Conversion, failedRow 2,
//                                 fault "'x' is not a valid floating point value"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "numeric/extended.h"
#include "numeric/fault.h"
#include "numeric/units.h"
#include "solve/Formula.h"

namespace ohm {

using numeric::Extended;

// The given rows top to bottom: E1, r01, E2, r02, then the form's external
// resistors, if any.
constexpr int kSourceRows = 4;
constexpr int kMaxRows = 6;

// The selectors' numbers do not follow the rows: row 1 (r01) holds ComboBox3
// and row 2 (E2) ComboBox2. Units are applied in the selectors' order, which
// shows only in which overflow surfaces first; the tab chain follows it too.
constexpr int selectorNumber(int row) { return row == 1 ? 3 : row == 2 ? 2 : row + 1; }
constexpr int rowOfSelector(int number) { return number == 3 ? 1 : number == 2 ? 2 : number - 1; }

enum class Quantity : std::uint8_t { Voltage, Resistance };

constexpr Quantity rowQuantity(int row) {
    return row == 0 || row == 2 ? Quantity::Voltage : Quantity::Resistance;
}

// How one language writes the rows and the results: the decimal separator
// and the unit words. What a typed text or a selector's text means comes from
// here, passed in as the separator is, never from the installed translator:
// a window passes its interface's notation, a test says which one it reads.
struct Notation {
    std::string separator;                   // "," or "."
    std::array<std::string, 3> volts, ohms;  // a selector's list: micro, base, kilo ("мкВ", "В", "кВ")
    std::string ampere;                      // the unit a current is written in ("А")
    char voltLetter = 'B', ampereLetter = 'A';  // after a result on the form: "-2,5B", "7,5A"
    std::string milli;                          // the prefix of an answer in мВ or мА ("м")

    const std::array<std::string, 3>& units(Quantity q) const {
        return q == Quantity::Voltage ? volts : ohms;
    }
    const std::string& base(Quantity q) const { return units(q)[1]; }
};

// The designed Russian words (the phrases' sources), with the separator.
Notation designNotation(std::string_view separator);
// The same words in the interface's language (text::tr, as the windows show them).
Notation interfaceNotation(std::string_view separator);

// What a selector's text means: its own list's micro or kilo unit, compared
// byte for byte (micro first); anything else, a typed text too, none.
//   prefixOf("кВ", Voltage, designNotation(",")) -> Kilo
//   prefixOf("кв", Voltage, …) -> None,  prefixOf("кОм", Voltage, …) -> None
//   prefixOf("кВ", Voltage, English) -> None: there it is "kV"
numeric::Prefix prefixOf(std::string_view selectorText, Quantity q, const Notation& notation);

enum class External : std::uint8_t { r1, r2 };

// The current arrow of a form's circuit: Right runs from node а to node в,
// Left from в to а.
enum class Arrow : std::uint8_t { Right, Left };

// A circuit's external resistors, top to bottom: none, one or two.
class Externals {
public:
    constexpr Externals() = default;
    constexpr Externals(std::initializer_list<External> list) {
        for (External e : list) items_[size_++] = e;  // more than two: not a constant expression
    }
    constexpr int size() const { return int(size_); }
    constexpr External operator[](int i) const { return items_[std::size_t(i)]; }
    constexpr const External* begin() const { return items_.data(); }
    constexpr const External* end() const { return items_.data() + size_; }

private:
    std::array<External, 2> items_{};
    std::size_t size_ = 0;
};

struct Formulas {
    Fraction phi;      // φ1 − φ2 from the givens
    Fraction current;  // I from the givens and φ1 − φ2
};

// Everything a form fixes for its solve.
struct Problem {
    int form = 0;  // 3 for Form3
    Formulas formulas;
    Externals externals;           // rows 5 and 6
    bool sourceOverlays = false;   // Label13/Label14 repeat the typed source values
    Arrow arrow = Arrow::Right;    // the circuit's current arrow

    constexpr int rowCount() const { return kSourceRows + externals.size(); }
    // The letter a given row holds.
    constexpr Symbol symbolOf(int row) const {
        constexpr Symbol sources[kSourceRows] = {Symbol::E1, Symbol::r01, Symbol::E2, Symbol::r02};
        if (row < kSourceRows) return sources[row];
        return externals[row - kSourceRows] == External::r1 ? Symbol::r1 : Symbol::r2;
    }
};

// One row as the window holds it: the edit box's and the selector's text.
struct Entry {
    std::string typed, unit;
};

// The steps in the order they run; a solve stops at the first fault.
enum class Stage {
    Conversion,   // the texts to stored floats, row by row
    Units,        // the selectors' factors, in selector order
    Phi,          // φ1 − φ2 stored
    Current,      // I stored
    CurrentText,  // I as text (the circuit label shows it from here on)
    PhiText,      // φ1 − φ2 as text
    Done,
};

enum class Verdict { None, True, False };  // I > 0, I < 0; none for 0

// The first store that went beyond a float. Its fault surfaces later, at
// the next conversion or operation, so it is recorded where it happens.
struct Overflow {
    enum class At : std::uint8_t { None, Given, Scaled, Phi, Current };
    At at = At::None;
    int row = -1;  // for Given and Scaled
};

struct Outcome {
    Stage stage = Stage::Conversion;  // the step that failed, or Done
    std::optional<numeric::Fault> fault;
    int failedRow = -1;  // the box whose text is no number (a conversion fault only)
    Overflow overflow;

    // Written once the conversions pass, where the problem has them.
    std::string upperOverlay, lowerOverlay;
    std::string currentText;  // from CurrentText on
    std::string phiText;      // when Done

    Values values;  // the stored givens after their units, and φ1 − φ2 once stored
    float phi = 0, current = 0;

    bool overlaysWritten() const { return stage > Stage::Conversion; }
    bool currentWritten() const { return stage > Stage::CurrentText; }
    bool done() const { return stage == Stage::Done; }
    Verdict verdict() const {
        if (!done() || current == 0) return Verdict::None;
        return current > 0 ? Verdict::True : Verdict::False;
    }
};

// rows: problem.rowCount() entries.
Outcome solve(const Problem& problem, std::span<const Entry> rows, const Notation& notation);

}  // namespace ohm
