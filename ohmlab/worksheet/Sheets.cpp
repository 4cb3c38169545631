/*
 * Generates and solves all of a worksheet's problems up front, and words what is asked about them.
 * The constructor takes each problem from its code through givens and outcome to the worked
 * solution, so later users just read. statement() is shared by the printed pages and the Moodle
 * export.
 */
#include "Sheets.h"

#include "Phrases.h"
#include "practice/Generator.h"
#include "solve/Circuits.h"
#include "solve/Worked.h"
#include "text/phrases.h"

namespace ohm::worksheet {

Sheets::Sheets(const Plan& plan, std::string separator) : plan_(plan), separator_(std::move(separator)) {
    for (int v = 0; v < plan.variants; ++v) {
        Variant variant{plan.first + v, {}};
        for (int k = 1; k <= plan.problems; ++k) {
            Item item;
            item.number = k;
            // Each step feeds the next: the code picks the generated problem, its entries are
            // solved, and the worked solution needs both entries and outcome.
            item.code = codeOf(plan, variant.number, k);
            const Notation notation = interfaceNotation(separator_);
            item.rows = practice::entries(practice::generate(item.code.form, item.code.variant), notation);
            const Problem& p = problem(item.code.form);
            item.outcome = solve(p, item.rows, notation);
            item.worked = workedBlocks(p, item.rows, item.outcome, notation);
            variant.items.push_back(std::move(item));
        }
        variants_.push_back(std::move(variant));
    }
}

const text::Math& phiSymbol() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. C++ makes this initialisation safe across threads.
    static const text::Math phi = text::symbol("φ1 − φ2", "\\varphi_1 - \\varphi_2");
    return phi;
}

text::Worked statement(const Item& item) {
    const Problem& p = problem(item.code.form);
    const text::Math current = text::symbol("I", "I");
    text::Worked w;
    w.heading(text::tr(text::phrases::kContext, text::phrases::kGiven));
    for (int row = 0; row < p.rowCount(); ++row) {
        // Rows and symbols share one index. The typed text is printed as it stands, so it keeps
        // the sheets' separator.
        const Entry& e = item.rows[size_t(row)];
        w.line({text::math(letter(p.symbolOf(row))), text::words(" = " + e.typed + " " + e.unit)});
    }
    w.blank();
    w.line({text::words(text::tr(phrases::kContext, phrases::kFind) + " "), text::math(phiSymbol()),
            text::words(", "), text::math(current), text::words(".")});
    w.line(text::sentence(text::tr(phrases::kContext, phrases::kSheetDirection), {text::math(current)}));
    return w;
}

text::Worked answerLine() {
    text::Worked w;
    w.line(text::sentence(text::tr(phrases::kContext, phrases::kSheetAnswerLine),
                          {text::math(phiSymbol()), text::math(text::symbol("I", "I"))}));
    return w;
}

std::vector<Document> documentsFor(Key key) {
    switch (key) {
        case Key::None:
            return {{Part::Problems}};
        case Key::After:
            return {{Part::Both}};
        case Key::Separate:
            return {{Part::Problems}, {Part::Key, true}};
    }
    // Reached just by a value outside the enumeration; without a default, compilers can warn about
    // an unhandled Key.
    return {};
}

}  // namespace ohm::worksheet
