#pragma once
// What a worksheet holds, made once from its Plan without a window: per
// variant its problems (code, givens as the form would hold them with the
// sheets' decimal separator, the form's solve of them and the worked
// solution), and which documents a choice of key gives.
//
//   Sheets sheets(plan, ",");
//   sheets.variants()[0].items[0].code.text()   -> "3-1"
//   documentsFor(Key::Separate)                  -> {Problems}, {Key, apart}

#include <string>
#include <vector>

#include "solve/Solve.h"
#include "text/worked.h"
#include "worksheet/Plan.h"

namespace ohm::worksheet {

struct Item {
    int number = 0;  // k: «Задача k»
    Code code;
    std::vector<Entry> rows;
    Outcome outcome;
    text::Worked worked;
};

struct Variant {
    int number = 0;  // V: «Вариант V»
    std::vector<Item> items;
};

class Sheets {
public:
    Sheets(const Plan& plan, std::string separator);
    const Plan& plan() const { return plan_; }
    const std::string& separator() const { return separator_; }
    const std::vector<Variant>& variants() const { return variants_; }

private:
    Plan plan_;
    std::string separator_;
    std::vector<Variant> variants_;
};

// What a problem asks, as the sheet prints it: «Дано:», its givens with
// their units, then what to find and whether the arrow shows the true
// direction.
text::Worked statement(const Item& item);
// The line under a problem for the student's answers:
// «φ1 − φ2 = ______ В   I = ______ А   Совпадает: да / нет».
text::Worked answerLine();
// φ1 − φ2 as the sheets set it.
const text::Math& phiSymbol();

// What a document shows: the variants, the key, or the key after the variants.
enum class Part { Problems, Key, Both };

// Where the key goes: nowhere, after all variants, or on its own.
enum class Key { None, After, Separate };

// One file or print job: its part, and whether it is the key on its own
// (a file beside the sheet's, a job of its own).
struct Document {
    Part part;
    bool apart = false;
    bool operator==(const Document&) const = default;
};

// The documents a key choice gives, the sheet's first:
//   None -> {Problems};  After -> {Both};  Separate -> {Problems}, {Key, apart}
std::vector<Document> documentsFor(Key key);

}  // namespace ohm::worksheet
