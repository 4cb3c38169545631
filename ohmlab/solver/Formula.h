#pragma once
// A form's formula as data, written the way the derivation prints it:
//
//   using namespace ohm::symbols;
//   constexpr Fraction kPhi = ((r01 + r1) * E2 - (r02 + r2) * E1) / (r01 + r02 + r1 + r2);
//   constexpr Fraction kCurrent = (phi + E1) / (r01 + r1);
//
// The solve evaluates it in extended precision, operation by operation in
// the written order (so the rounding is that of the same C++ expression on
// long double), and divides last through the environment, where a division
// fault surfaces. Being data, a formula can also be shown with the student's
// numbers in place of its letters.

#include <array>
#include <cstddef>
#include <cstdint>

#include "numeric/extended.h"

namespace ohm {

enum class Symbol : std::uint8_t { E1, r01, E2, r02, r1, r2, Phi };

enum class Op : std::uint8_t { Push, Add, Sub, Mul, Neg };

// Postfix: operands first, then the operation.
struct Step {
    Op op;
    Symbol symbol = Symbol::E1;  // for Push
};

struct Expr {
    static constexpr int kCapacity = 24;
    std::array<Step, kCapacity> steps{};
    int size = 0;

    constexpr Expr() = default;
    constexpr explicit Expr(Symbol s) { push({Op::Push, s}); }

    constexpr void push(Step s) {
        if (size == kCapacity) throw "formula too long";  // a compile-time error in a constexpr table
        steps[std::size_t(size++)] = s;
    }
    constexpr void append(const Expr& e) {
        for (int i = 0; i < e.size; ++i) push(e.steps[std::size_t(i)]);
    }
};

constexpr Expr binary(const Expr& a, const Expr& b, Op op) {
    Expr e = a;
    e.append(b);
    e.push({op});
    return e;
}
constexpr Expr operator+(const Expr& a, const Expr& b) { return binary(a, b, Op::Add); }
constexpr Expr operator-(const Expr& a, const Expr& b) { return binary(a, b, Op::Sub); }
constexpr Expr operator*(const Expr& a, const Expr& b) { return binary(a, b, Op::Mul); }
constexpr Expr operator-(const Expr& a) {
    Expr e = a;
    e.push({Op::Neg});
    return e;
}

// Every formula ends in one division.
struct Fraction {
    Expr num, den;
};
constexpr Fraction operator/(const Expr& num, const Expr& den) { return {num, den}; }

namespace symbols {
inline constexpr Expr E1{Symbol::E1}, r01{Symbol::r01}, E2{Symbol::E2}, r02{Symbol::r02};
inline constexpr Expr r1{Symbol::r1}, r2{Symbol::r2};
inline constexpr Expr phi{Symbol::Phi};  // φ1 − φ2, in the current's formula
}  // namespace symbols

// The values the letters stand for: the stored givens widened, and φ1 − φ2
// once it is stored. An external resistor the form lacks is 0.
struct Values {
    numeric::Extended E1 = 0, r01 = 0, E2 = 0, r02 = 0, r1 = 0, r2 = 0, phi = 0;
    constexpr numeric::Extended operator[](Symbol s) const {
        switch (s) {
            case Symbol::E1:
                return E1;
            case Symbol::r01:
                return r01;
            case Symbol::E2:
                return E2;
            case Symbol::r02:
                return r02;
            case Symbol::r1:
                return r1;
            case Symbol::r2:
                return r2;
            case Symbol::Phi:
                return phi;
        }
        return 0;
    }
};

numeric::Extended evaluate(const Expr& e, const Values& v);

// evaluate() both parts, then env.divide(): the division's faults and a
// pending overflow surface here.
numeric::Extended evaluate(const Fraction& f, const Values& v, numeric::FloatEnv& env);

}  // namespace ohm
