#pragma once
// The letters of ohmlab's formulas, and the values they stand for:
//
//   using namespace ohm::symbols;
//   constexpr Fraction kPhi = ((r01 + r1) * E2 - (r02 + r2) * E1) / (r01 + r02 + r1 + r2);
//   constexpr Fraction kCurrent = (phi + E1) / (r01 + r1);
//
// The formulas themselves are the numeric core's (numeric/formula.h): data,
// evaluated step by step in extended precision, and printed in the same
// order of operations by the worked solution.

#include <cstdint>

#include "numeric/formula.h"

namespace ohm {

using numeric::Expr;
using numeric::Fraction;

enum class Symbol : std::uint8_t { E1, r01, E2, r02, r1, r2, Phi };
inline constexpr int kSymbols = 7;

namespace symbols {
inline constexpr Expr E1{std::uint8_t(Symbol::E1)}, r01{std::uint8_t(Symbol::r01)};
inline constexpr Expr E2{std::uint8_t(Symbol::E2)}, r02{std::uint8_t(Symbol::r02)};
inline constexpr Expr r1{std::uint8_t(Symbol::r1)}, r2{std::uint8_t(Symbol::r2)};
inline constexpr Expr phi{std::uint8_t(Symbol::Phi)};  // φ1 − φ2, in the current's formula
}  // namespace symbols

// The values the letters stand for: the stored givens widened, and φ1 − φ2
// once it is stored. An external resistor the form lacks is 0.
struct Values {
    numeric::Extended E1 = 0, r01 = 0, E2 = 0, r02 = 0, r1 = 0, r2 = 0, phi = 0;

private:
    template <class V>
    static constexpr auto& field(V& v, Symbol s) {
        switch (s) {
            case Symbol::E1:
                return v.E1;
            case Symbol::r01:
                return v.r01;
            case Symbol::E2:
                return v.E2;
            case Symbol::r02:
                return v.r02;
            case Symbol::r1:
                return v.r1;
            case Symbol::r2:
                return v.r2;
            case Symbol::Phi:
                break;
        }
        return v.phi;
    }

public:
    constexpr numeric::Extended operator[](Symbol s) const { return field(*this, s); }
    constexpr void set(Symbol s, numeric::Extended v) { field(*this, s) = v; }
    // By symbol index, as formulas read them.
    constexpr std::array<numeric::Extended, kSymbols> list() const { return {E1, r01, E2, r02, r1, r2, phi}; }
};

inline numeric::Extended evaluate(const Fraction& f, const Values& v, numeric::FloatEnv& env) {
    return numeric::evaluate(f, v.list(), env);
}

}  // namespace ohm
