#pragma once
// Which problems a worksheet holds. Each problem is a generated practice
// problem (practice/Generator.h) named by its code F-N, so that
// `ohmlab --practice F --variant N` gives a student exactly that problem.
//
// The mapping from the options to the codes: with the chosen forms in
// ascending order L[0] … L[m-1], P problems per variant, variant number V
// (the printed one: first, first + 1, …) and problem k (1 … P):
//
//   form     F = L[(V - 1 + k - 1) mod m]
//   variant  N = (V - 1)·P + k
//
// N is different for every problem of every variant, so no code repeats
// within a worksheet (nor across worksheets printed with the same P and
// other variant numbers: --first 5 goes on where variants 1–4 stopped);
// problem k of variant V + 1 is on the next form of the list, so
// neighbours get other circuits wherever the list has more than one, and
// other numbers always. The same options give the same codes on every
// machine. For example, forms 3,8-15,17 (m = 10) with 10 problems:
//
//   variant 1: 3-1, 8-2, 9-3, 10-4, …, 15-9, 17-10
//   variant 2: 8-11, 9-12, …, 17-19, 3-20

#include <string>
#include <string_view>
#include <vector>

#include "practice/Generator.h"

namespace ohm::worksheet {

inline constexpr int kMaxProblems = 30, kMaxVariants = 40, kMaxFirst = 9999;

struct Plan {
    std::vector<int> forms;  // ascending, each a solver form
    int problems = 10;       // per variant, 1 … kMaxProblems
    int variants = 1;        // 1 … kMaxVariants
    int first = 1;           // the first variant's number, 1 … kMaxFirst
};

struct Code {
    int form = 0, variant = 0;
    std::string text() const { return std::to_string(form) + "-" + std::to_string(variant); }
    bool operator==(const Code&) const = default;
};

// V: the printed variant number; k: 1 … plan.problems.
Code codeOf(const Plan& plan, int variant, int k);

// The forms of a list such as "3,8-15,17" (spaces allowed; "all" for the
// sixteen), ascending and each once. Empty, with `error` set to the
// offending part, where a part is no form or range of forms.
std::vector<int> parseForms(std::string_view list, std::string* error);
// "3-6,8-15,17-20": the list written back, ranges joined.
std::string formsText(const std::vector<int>& forms);

// The menus' families.
std::vector<int> allForms();
std::vector<int> sourcesOnly();  // 3–6
std::vector<int> oneResistor();  // 8–15
std::vector<int> twoResistors(); // 17–20

}  // namespace ohm::worksheet
