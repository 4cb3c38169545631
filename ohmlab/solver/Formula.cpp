/*
 * Evaluates a formula held as postfix steps on a small fixed stack, and leaves its one division to
 * the floating-point environment.
 */
#include "Formula.h"

namespace ohm {

using numeric::Extended;

Extended evaluate(const Expr& e, const Values& v) {
    std::array<Extended, Expr::kCapacity> stack;
    std::size_t top = 0;  // entries in use
    for (int i = 0; i < e.size; ++i) {
        const Step& s = e.steps[std::size_t(i)];
        switch (s.op) {
            case Op::Push:
                stack[top++] = v[s.symbol];
                break;
            case Op::Neg:
                stack[top - 1] = -stack[top - 1];
                break;
            case Op::Add:
                // top drops first, so stack[top] is the right operand and stack[top - 1] the left
                // one, which the result overwrites. Sub depends on this: pushing 5 then 3 must
                // give 2, not -2.
                --top, stack[top - 1] = stack[top - 1] + stack[top];
                break;
            case Op::Sub:
                --top, stack[top - 1] = stack[top - 1] - stack[top];
                break;
            case Op::Mul:
                --top, stack[top - 1] = stack[top - 1] * stack[top];
                break;
        }
    }
    return stack[0];
}

Extended evaluate(const Fraction& f, const Values& v, numeric::FloatEnv& env) {
    return env.divide(evaluate(f.num, v), evaluate(f.den, v));
}

}  // namespace ohm
