// The copy «Копировать» makes of a solved form's worked solution, for a check
// by hand of what a word processor makes of it (tools/check-paste.sh):
//   ohmlab_worked_copy FORM GIVEN...            the HTML with <math> (text/html)
//   ohmlab_worked_copy --mathml FORM GIVEN...   the MathML (application/mathml+xml)
// The givens in the base units, with the decimal comma.

#include <cstdio>
#include <string>
#include <vector>

#include "solve/Circuits.h"
#include "solve/Worked.h"

int main(int argc, char** argv) {
    int at = 1;
    const bool mathml = argc > 1 && std::string(argv[1]) == "--mathml";
    if (mathml) ++at;
    if (argc - at < 1) {
        std::fprintf(stderr, "usage: %s [--mathml] FORM GIVEN...\n", argv[0]);
        return 2;
    }
    try {
        const ohm::Problem& p = ohm::problem(std::stoi(argv[at++]));
        const ohm::Notation n = ohm::designNotation(",");
        std::vector<ohm::Entry> rows;
        for (int row = 0; row < p.rowCount(); ++row)
            rows.push_back({at < argc ? argv[at++] : "", n.base(ohm::rowQuantity(row))});
        const text::Worked w = ohm::workedBlocks(p, rows, ohm::solve(p, rows, n), n);
        std::fputs((mathml ? w.mathml() : w.htmlMathml()).c_str(), stdout);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 2;
    }
    return 0;
}
