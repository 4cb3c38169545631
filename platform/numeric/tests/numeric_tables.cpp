// Checks the numeric golden tables (tests/data) without Qt, so that the same
// cases run on Windows too: built with MinGW-w64 and run under wine by the
// numeric_windows test.
//   numeric_tables DATA_DIR
// Every table runs twice: once as the process starts, once with the x87 unit
// at the 53-bit precision Windows gives every new thread and, where the system
// has one, a process locale with a decimal comma. Prints each failure and ends
// with "numeric tables: N rows, F failed"; exits non-zero on any failure.

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "numeric/conversion.h"
#include "numeric/decimal.h"
#include "numeric/fault.h"
#include "numeric/latex.h"
#include "numeric/shortest.h"
#include "numeric/units.h"
#include "table.h"

using namespace numeric;
using tables::Row;

namespace {

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
// Reads the unit's current mode without changing it; main() prints the value in the first pass's
// label. The asm is volatile because the compiler cannot see that the control word may differ
// between two calls.
unsigned short x87ControlWord() {
    unsigned short cw;
    __asm__ volatile("fnstcw %0" : "=m"(cw));
    return cw;
}
// Takes effect only for the calling thread, and lasts until something loads another control word.
void setX87ControlWord(unsigned short cw) { __asm__ volatile("fldcw %0" : : "m"(cw)); }
#endif

// Hexadecimal digits show the exact binary value, so results that differ only in the last bit
// print differently. A float argument widens without loss. The point follows the process locale,
// so it can print as a comma in the second pass.
std::string hex(long double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%La", v);
    return buf;
}

// Bit for bit: a minus zero is not a plus zero.
bool same(long double a, long double b) { return a == b && std::signbit(a) == std::signbit(b); }
// Compares the bytes, so a NaN equals a NaN with the same bits, which the overload above would
// reject. That overload cannot use memcmp, since a long double also has padding bytes with
// unspecified contents.
bool same(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string faultText(std::optional<FaultKind> f) { return f ? tables::faultName(*f) : "no fault"; }

// Turns a thrown Fault into its kind so that it can be compared with the one a row expects. Any
// other exception passes through to runPass(), which records it as the case's failure.
template <class F>
std::optional<FaultKind> faultOf(F&& f) {
    try {
        f();
    } catch (const Fault& fault) {
        return fault.kind();
    }
    return std::nullopt;
}

// Each check returns what went wrong, or nothing.
using Check = std::string (*)(const Row&);

// Uses the toExtended() overload that takes no FloatEnv and builds none itself, so the parse
// starts under whatever precision the pass has set.
std::string conversion(const Row& r) {
    const std::string& text = r.text("text");
    // The same column holds either a fault name or a hexadecimal value; fault() gives nothing for
    // the latter, and the check falls through to the numeric comparison.
    if (const auto want = r.fault("expected")) {
        try {
            const long double got = toExtended(text, r.sep);
            return "accepted as " + hex(got) + ", want " + faultText(want);
        } catch (const Fault& f) {
            if (f.kind() != *want) return "fault " + faultText(f.kind()) + ", want " + faultText(want);
            // The message must quote the input exactly as passed, after the row's separator has
            // been put into it.
            const std::string message = "'" + text + "' is not a valid floating point value";
            if (f.message() != message) return "message \"" + f.message() + "\"";
            return {};
        }
    }
    const long double got = toExtended(text, r.sep), want = r.extended("expected");
    return same(got, want) ? std::string() : "got " + hex(got) + ", want " + hex(want);
}

std::string singleStore(const Row& r) {
    FloatEnv env;
    const float got = env.storeSingle(toExtended(env, r.text("text"), r.sep));
    const float want = r.binary32("expected");
    if (!same(got, want)) return "got " + hex(got) + ", want " + hex(want);
    // A matching value is not enough: a pending overflow would surface as a fault in a later,
    // unrelated step. Rows here cannot expect an infinity, since the table's literals cannot
    // express one; overflowing stores are covered by the sequences.
    if (env.overflowPending()) return "overflow left pending";
    return {};
}

std::string division(const Row& r) {
    FloatEnv env;
    const double num = r.binary64("num"), den = r.binary64("den");
    if (const auto want = r.fault("expected")) {
        // The quotient is dropped because only the fault matters. If nothing is thrown, the empty
        // optional differs from the wanted kind and the row fails.
        const auto got = faultOf([&] { env.divide(num, den); });
        return got == want ? std::string() : faultText(got) + ", want " + faultText(want);
    }
    const long double got = env.divide(num, den), want = r.extended("expected");
    return same(got, want) ? std::string() : "got " + hex(got) + ", want " + hex(want);
}

std::string units(const Row& r) {
    const std::string& name = r.word("prefix");
    // Without this test a misspelt prefix would fall into the None branch below and quietly check
    // the wrong thing.
    if (name != "micro" && name != "kilo" && name != "none") return "unknown prefix " + name;
    const Prefix prefix = name == "micro" ? Prefix::Micro : name == "kilo" ? Prefix::Kilo : Prefix::None;
    FloatEnv env;
    const float got = applyPrefix(env, r.binary32("value"), prefix);
    const float want = r.binary32("expected");
    return same(got, want) ? std::string() : "got " + hex(got) + ", want " + hex(want);
}

std::string resultText(const Row& r) {
    const std::string& unit = r.text("unit");
    // Counts bytes, so a letter that takes several bytes in UTF-8 is refused as well as an empty
    // text.
    if (unit.size() != 1) return "the unit is one letter";
    const float value = r.binary32("value");
    FloatEnv env;
    if (const auto want = r.fault("expected")) {
        // The qualifier selects the library function; this check has the same name.
        const auto got = faultOf([&] { numeric::resultText(env, value, unit[0], r.sep); });
        return got == want ? std::string() : faultText(got) + ", want " + faultText(want);
    }
    const std::string got = numeric::resultText(env, value, unit[0], r.sep);
    return got == r.text("expected") ? std::string() : "got \"" + got + "\"";
}

std::string generalFormat(const Row& r) {
    const std::string got = formatGeneral(r.binary64("value"), r.sep);
    return got == r.text("expected") ? std::string() : "got \"" + got + "\"";
}

std::string pattern02(const Row& r) {
    const std::string got = formatPattern02(r.binary64("value"), r.sep);
    return got == r.text("expected") ? std::string() : "got \"" + got + "\"";
}

std::string shortest(const Row& r) {
    const std::string& width = r.word("width");
    std::string got;
    // The width picks the overload, and the digits depend on it: the float nearest 0.1 is
    // identified among floats by 0.1, but the same value as a double needs 0.10000000149011612.
    if (width == "float")
        got = shortestText(r.binary32("value"), r.sep);
    else if (width == "double")
        got = shortestText(r.binary64("value"), r.sep);
    else
        return "unknown width " + width;
    return got == r.text("expected") ? std::string() : "got \"" + got + "\"";
}

std::string latex(const Row& r) {
    const std::string got = latexEscaped(r.text("text"));
    return got == r.text("expected") ? std::string() : "got \"" + got + "\"";
}

// A store's overflow stays pending until the next floating-point step: these
// are sequences, not table rows.
struct Sequence {
    const char* name;
    // Returns an empty string on success, like a Check. Each sequence builds its own FloatEnv, so
    // no pending overflow carries over to the next.
    std::string (*run)();
};

// The step has to be the first one after the overflowing store that reports pending faults; an
// earlier one would throw outside this helper.
std::string expectOverflow(const std::function<void()>& step) {
    const auto got = faultOf(step);
    return got == FaultKind::Overflow ? std::string() : faultText(got) + ", want Overflow";
}

const Sequence kSequences[] = {
    {"an overflowing box 1 beats a bad box 2",
     [] {
         FloatEnv env;
         // 1E39 is above the largest float, about 3.4028E38, so the store yields infinity. The
         // store itself must not throw.
         if (!std::isinf(env.storeSingle(toExtended(env, "1E39", ","))))
             return std::string("1E39 stored finite");
         // "abc" would be a conversion fault by itself, so getting Overflow shows that the pending
         // fault is reported first.
         return expectOverflow([&] { toExtended(env, "abc", ","); });
     }},
    {"a base-unit selector is no arithmetic, the formulas are",
     [] {
         FloatEnv env;
         const float r = env.storeSingle(toExtended(env, "-1E39", "."));
         // For Prefix::None the factor is 0 and applyPrefix() returns before env.sync(), which
         // leaves the overflow pending for the division.
         if (!same(applyPrefix(env, r, Prefix::None), r))
             return std::string("no prefix changed the value");
         return expectOverflow([&] { env.divide(1, r); });
     }},
    {"3E38 fits, a kilo factor does not",
     [] {
         FloatEnv env;
         const float e = env.storeSingle(toExtended(env, "3E38", "."));
         if (env.overflowPending()) return std::string("3E38 left an overflow");
         // 3E38 × 1000 = 3E41 is out of float range. The sync inside applyPrefix() passes, as
         // nothing is pending yet; the overflow arises in its final store and is met by the next
         // step.
         applyPrefix(env, e, Prefix::Kilo);
         return expectOverflow([&] { roundTo5(env, 1.0f); });
     }},
    {"a 64-bit store overflows once",
     [] {
         FloatEnv env;
         // 1E400 fits the extended format but not a double, whose limit is about 1.8E308, so the
         // overflow comes from the store and not from the parse.
         env.storeDouble(toExtended(env, "1E400", "."));
         std::string result = expectOverflow([&] { env.sync(); });
         // Reporting a fault must also clear it. The second sync is tried only if the first
         // behaved, so the first problem is the one shown.
         if (result.empty() && faultOf([&] { env.sync(); })) result = "reported twice";
         return result;
     }},
    {"a result store too big for a float",
     [] {
         FloatEnv env;
         // The quotient, 1E60, is an ordinary extended value; only narrowing it to float
         // overflows. The harmless 1.0f below then has to raise the fault.
         env.storeSingle(env.divide(1e30L, 1e-30L));
         return expectOverflow([&] { numeric::resultText(env, 1.0f, 'A', ","); });
     }},
};

struct Table {
    const char* file;
    // Must equal the file's header in names and order, and include each column the check asks for;
    // otherwise readTable() or the row lookup throws.
    std::vector<std::string> columns;
    Check check;
};

const Table kTables[] = {
    {"conversion.tsv", {"name", "text", "expected"}, conversion},
    {"single_store.tsv", {"name", "text", "expected"}, singleStore},
    {"division.tsv", {"name", "num", "den", "expected"}, division},
    {"units.tsv", {"name", "prefix", "value", "expected"}, units},
    {"result_text.tsv", {"name", "value", "unit", "expected"}, resultText},
    {"general_format.tsv", {"name", "value", "expected"}, generalFormat},
    {"pattern02.tsv", {"name", "value", "expected"}, pattern02},
    {"shortest.tsv", {"name", "width", "value", "expected"}, shortest},
    {"latex.tsv", {"name", "text", "expected"}, latex},
};

struct Tally {
    int rows = 0;
    int failed = 0;
    // An empty problem means a pass. Unreadable or empty tables and sequences go through here too,
    // so they count as rows in the totals.
    void record(const std::string& pass, const std::string& where, const std::string& problem) {
        ++rows;
        if (problem.empty()) return;
        ++failed;
        std::printf("FAIL [%s] %s: %s\n", pass.c_str(), where.c_str(), problem.c_str());
    }
};

// Runs every case; `prepare` sets up the pass before each one, since a
// FloatEnv puts the x87 unit back into its own mode.
void runPass(const std::string& pass, const std::string& dir, void (*prepare)(), Tally& tally) {
    // The tally runs on across both passes; this snapshot lets the closing line print this pass
    // alone. With 100 rows before and 200 after, it prints 100.
    const Tally before = tally;
    for (const Table& t : kTables) {
        std::vector<Row> rows;
        try {
            rows = tables::readTable(dir + "/" + t.file, t.columns);
        } catch (const std::exception& e) {
            // A table that cannot be read counts as one failed row, and the remaining tables still
            // run.
            tally.record(pass, t.file, e.what());
            continue;
        }
        // A file with a header but no rows would otherwise check nothing and still succeed.
        if (rows.empty()) tally.record(pass, t.file, "no rows");
        for (const Row& row : rows) {
            std::string problem;
            try {
                prepare();
                problem = t.check(row);
            } catch (const Fault& f) {
                // Faults that a check did not expect end up here, so one bad case does not stop
                // the run.
                problem = "unexpected fault: " + f.message();
            } catch (const std::exception& e) {
                problem = e.what();
            }
            tally.record(pass, std::string(t.file) + ": " + row.name, problem);
        }
    }
    for (const Sequence& s : kSequences) {
        std::string problem;
        try {
            prepare();
            problem = s.run();
        } catch (const std::exception& e) {
            problem = e.what();
        }
        tally.record(pass, std::string("sequence: ") + s.name, problem);
    }
    std::printf("%s: %d rows, %d failed\n", pass.c_str(), tally.rows - before.rows,
                tally.failed - before.failed);
}

// The second pass's state: what a thread that Windows started fresh would see.
void windowsThreadDefaults() {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    setX87ControlWord(0x027F);  // 53-bit precision, round to nearest, all exceptions masked
#endif
}

// A locale whose decimal separator is a comma: the C library's number parsing
// must not depend on it. Names for glibc and for the Windows C runtime.
std::string commaLocale() {
    for (const char* name :
         {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "Russian_Russia.1251", "German_Germany.1252"}) {
        // Accepting the name is not enough; the separator is checked as well. On a match the
        // locale is left in force, which is what the second pass relies on.
        if (std::setlocale(LC_ALL, name) && std::strcmp(std::localeconv()->decimal_point, ",") == 0)
            return name;
    }
    // A candidate may have been set and then rejected for its separator, so go back to a known
    // state.
    std::setlocale(LC_ALL, "C");
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: numeric_tables DATA_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    Tally tally;

    std::string start = "as started";
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    char cw[32];
    // Read before the first case runs, because a FloatEnv changes the mode. The width of 6
    // includes the 0x, so 0x27F prints as 0x027f.
    std::snprintf(cw, sizeof cw, " (x87 control word %#06x)", x87ControlWord());
    start += cw;
#endif
    // The empty prepare leaves the control word alone between cases.
    runPass(
        start, dir, [] {}, tally);

    // Changes the locale of the whole process, so it has to come after the first pass.
    const std::string locale = commaLocale();
    runPass("x87 at 53-bit precision, locale " +
                (locale.empty() ? std::string("C (none with a decimal comma here)") : locale),
            dir, windowsThreadDefaults, tally);

    std::printf("numeric tables: %d rows, %d failed\n", tally.rows, tally.failed);
    // Exit status 1 means failed cases, as opposed to 2 for wrong usage.
    return tally.failed == 0 ? 0 : 1;
}
