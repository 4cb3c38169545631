/*
 * Turns the worksheet options into problem codes and form lists into text and back. parseForms()
 * reads what the user typed into a sorted list without repeats, formsText() writes such a list in
 * its short form, and codeOf() picks a form from it and numbers the problem. What counts as a form
 * is decided in one place, isForm(), which asks the solver's list of problems, so the ranges here
 * may span numbers that are no form.
 */
#include "Plan.h"

#include <algorithm>
#include <charconv>

#include "solve/Circuits.h"

namespace ohm::worksheet {

namespace {

bool isForm(int n) {
    const auto list = problems();
    return std::any_of(list.begin(), list.end(), [n](const Problem& p) { return p.form == n; });
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Three characters at most, so the value cannot overflow an int. The whole text must be digits:
// "8x" fails because parsing stops before its end.
bool number(std::string_view s, int& out) {
    s = trimmed(s);
    if (s.empty() || s.size() > 3) return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int n = from; n <= to; ++n)
        if (isForm(n)) out.push_back(n);
    return out;
}

}  // namespace

// The list must not be empty, as its size is the divisor. With forms 17-20, one problem each and
// variant 40, the index is 39 mod 4 = 3, which gives 20-40.
Code codeOf(const Plan& plan, int variant, int k) {
    const int m = int(plan.forms.size());
    return {plan.forms[size_t((variant - 1 + k - 1) % m)], (variant - 1) * plan.problems + k};
}

std::vector<int> parseForms(std::string_view list, std::string* error) {
    if (trimmed(list) == "all") return allForms();
    std::vector<int> forms;
    size_t start = 0;
    // "<=" lets the loop see an empty part after a trailing comma, so "3," is refused rather than
    // read as "3".
    while (start <= list.size()) {
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view part = list.substr(start, comma - start);
        const size_t dash = part.find('-');
        int from = 0, to = 0;
        const bool ok = dash == std::string_view::npos
                            ? number(part, from) && isForm(to = from)
                            : number(part.substr(0, dash), from) && number(part.substr(dash + 1), to) &&
                                  isForm(from) && isForm(to) && from < to;
        if (!ok) {
            if (error) *error = std::string(trimmed(part));
            return {};
        }
        // Both ends are forms by now; numbers between them that are not are skipped.
        for (int n : range(from, to)) forms.push_back(n);
        start = comma + 1;
    }
    // unique() drops only neighbours that are equal, so the sort has to come first.
    std::sort(forms.begin(), forms.end());
    forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
    return forms;
}

std::string formsText(const std::vector<int>& forms) {
    const std::vector<int> all = allForms();
    std::string out;
    for (size_t i = 0; i < forms.size();) {
        // A run of forms that follow each other in the list of all forms.
        size_t j = i;
        auto at = std::find(all.begin(), all.end(), forms[i]);
        while (j + 1 < forms.size() && at + 1 != all.end() && *(at + 1) == forms[j + 1] &&
               forms[j + 1] == forms[j] + 1) {
            ++j;
            ++at;
        }
        if (!out.empty()) out += ",";
        out += std::to_string(forms[i]);
        if (j > i) out += "-" + std::to_string(forms[j]);
        i = j + 1;
    }
    return out;
}

std::vector<int> allForms() { return range(1, 99); }
std::vector<int> sourcesOnly() { return range(3, 6); }
std::vector<int> oneResistor() { return range(8, 15); }
std::vector<int> twoResistors() { return range(17, 20); }

}  // namespace ohm::worksheet
