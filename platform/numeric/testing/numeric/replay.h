#pragma once
// For tests: evaluates an expression as a worked solution shows it, with the
// numeric core's own steps, so a test can check that the shown numbers and
// their order of operations give the shown result.
//
//   replay<float>("((-2497,5) + 5000) / 1", ",")  -> 2502.5f
//
// Each number is read by toExtended() and stored at the program's width
// (float for ohmlab, double for deltastar); +, −, · run in extended
// precision in the written order; "/" is env.divide() (its faults throw);
// the result is stored once more. "−" (U+2212) and "-" both subtract or
// negate, "·" and "*" multiply.

#include <stdexcept>
#include <string>
#include <string_view>

#include "numeric/conversion.h"
#include "numeric/extended.h"

namespace numeric::testing {

template <class Stored>
class Replay {
public:
    Replay(std::string_view text, std::string_view sep) : s_(text), sep_(sep) {}

    Stored run() {
        const Extended v = sum();
        skipSpaces();
        if (at_ != s_.size()) fail("text after the expression");
        return store(v);
    }

private:
    Stored store(Extended v) {
        if constexpr (sizeof(Stored) == sizeof(float))
            return env_.storeSingle(v);
        else
            return env_.storeDouble(v);
    }

    Extended sum() {
        Extended v = product();
        for (;;) {
            if (eat("+"))
                v = v + product();
            else if (eat("−") || eat("-"))
                v = v - product();
            else
                return v;
        }
    }
    Extended product() {
        Extended v = unary();
        for (;;) {
            if (eat("·") || eat("*"))
                v = v * unary();
            else if (eat("/"))
                v = env_.divide(v, unary());
            else
                return v;
        }
    }
    Extended unary() {
        if (eat("−") || eat("-")) return -unary();
        if (eat("(")) {
            const Extended v = sum();
            if (!eat(")")) fail("missing )");
            return v;
        }
        return number();
    }
    Extended number() {
        skipSpaces();
        const size_t start = at_;
        while (at_ < s_.size()) {
            const char c = s_[at_];
            if ((c >= '0' && c <= '9') || s_.substr(at_, sep_.size()) == sep_) {
                at_ += c >= '0' && c <= '9' ? 1 : sep_.size();
            } else if (c == 'E' && at_ > start) {
                ++at_;
                if (at_ < s_.size() && (s_[at_] == '-' || s_[at_] == '+')) ++at_;
            } else {
                break;
            }
        }
        if (at_ == start) fail("number expected");
        return Extended(store(toExtended(s_.substr(start, at_ - start), sep_)));
    }

    void skipSpaces() {
        while (at_ < s_.size() && s_[at_] == ' ') ++at_;
    }
    bool eat(std::string_view token) {
        skipSpaces();
        if (s_.substr(at_, token.size()) != token) return false;
        at_ += token.size();
        return true;
    }
    [[noreturn]] void fail(const char* why) {
        throw std::runtime_error(std::string(why) + " at " + std::to_string(at_) + " in " + std::string(s_));
    }

    std::string_view s_, sep_;
    size_t at_ = 0;
    FloatEnv env_;
};

template <class Stored>
Stored replay(std::string_view text, std::string_view sep) {
    return Replay<Stored>(text, sep).run();
}

}  // namespace numeric::testing
