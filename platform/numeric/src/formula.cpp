/*
 * Evaluates formulas stored as postfix steps, on a fixed-size stack of extended values. A fraction
 * evaluates its two parts separately and divides them through FloatEnv, which throws on a zero
 * denominator or a pending overflow.
 */
#include "numeric/formula.h"

namespace numeric {

Extended evaluate(const Expr& e, std::span<const Extended> values) {
    std::array<Extended, Expr::kCapacity> stack;
    std::size_t top = 0;  // entries in use
    for (int i = 0; i < e.size; ++i) {
        const Step& s = e.steps[std::size_t(i)];
        switch (s.op) {
            case Op::Push:
                // The symbol is an index into values, so the caller's order must match the one the
                // steps were built with.
                stack[top++] = values[s.symbol];
                break;
            case Op::Neg:
                stack[top - 1] = -stack[top - 1];
                break;
            case Op::Add:
                --top, stack[top - 1] = stack[top - 1] + stack[top];
                break;
            case Op::Sub:
                // The right operand was pushed last: 7, 2, Sub gives 5, not -5.
                --top, stack[top - 1] = stack[top - 1] - stack[top];
                break;
            case Op::Mul:
                --top, stack[top - 1] = stack[top - 1] * stack[top];
                break;
        }
    }
    return stack[0];
}

Extended evaluate(const Fraction& f, std::span<const Extended> values, FloatEnv& env) {
    return env.divide(evaluate(f.num, values), evaluate(f.den, values));
}

}  // namespace numeric
