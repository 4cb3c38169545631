#include "Sheets.h"

#include "practice/Generator.h"
#include "solve/Circuits.h"
#include "solve/Worked.h"

namespace ohm::worksheet {

Sheets::Sheets(const Plan& plan, std::string separator) : plan_(plan), separator_(std::move(separator)) {
    for (int v = 0; v < plan.variants; ++v) {
        Variant variant{plan.first + v, {}};
        for (int k = 1; k <= plan.problems; ++k) {
            Item item;
            item.number = k;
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

std::vector<Document> documentsFor(Key key) {
    switch (key) {
        case Key::None:
            return {{Part::Problems}};
        case Key::After:
            return {{Part::Both}};
        case Key::Separate:
            return {{Part::Problems}, {Part::Key, true}};
    }
    return {};
}

}  // namespace ohm::worksheet
