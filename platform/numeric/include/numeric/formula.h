#pragma once
// A formula as data, written the way a derivation prints it:
//
//   constexpr Expr E1{0}, r01{1}, ...;                 // the letters, by index
//   constexpr Fraction phi = (r01 * E2 - r02 * E1) / (r01 + r02);
//
// evaluate() runs it in extended precision, operation by operation in the
// written order (the rounding is that of the same C++ expression on long
// double: a + b + c is (a + b) + c), and divides last through the
// environment, where a division fault or a pending overflow surfaces. Being
// data, a formula can also be printed with letters or numbers in place of
// its symbols, in the same order of operations.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "numeric/extended.h"

namespace numeric {

enum class Op : std::uint8_t { Push, Add, Sub, Mul, Neg };

// Postfix: operands first, then the operation.
struct Step {
    Op op;
    std::uint8_t symbol = 0;  // for Push: an index into the values
};

struct Expr {
    static constexpr int kCapacity = 24;
    std::array<Step, kCapacity> steps{};
    int size = 0;

    constexpr Expr() = default;
    constexpr explicit Expr(std::uint8_t symbol) { push({Op::Push, symbol}); }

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

// values[i] is what symbol i stands for.
Extended evaluate(const Expr& e, std::span<const Extended> values);

// Both parts, then env.divide(): the division's faults and a pending
// overflow surface here.
Extended evaluate(const Fraction& f, std::span<const Extended> values, FloatEnv& env);

}  // namespace numeric
