// Code text of every node: the tree as C++ arithmetic over doubles.
//
// The generated geodesic code relies on this grammar exactly. Sums, quotients and negative
// constants carry their own parentheses and no operand of a product is a product, so the
// text read with the usual precedence computes the tree's operations with the operands in
// list order. Exactly one blank stands on each side of "*", "+" and "/" and none elsewhere,
// because the generator replaces literal pieces such as "dF(v) * dF(v)".

#include <stdexcept>

#include "symbolic/Expr.h"
#include "symbolic/joinTexts.h"

namespace symbolic {

std::string Const::code() const { return value.front() == '-' ? "(" + value + ")" : value; }

std::string Var::code() const { return name; }

// The generated code declares sin_u, cos_u, sin_v and cos_v as locals; for other arguments
// the glued text computes no sine, which the generator never asks for.
std::string Sin::code() const { return "sin_" + toCode(arg); }

std::string Cos::code() const { return "cos_" + toCode(arg); }

std::string Fv::code() const { return toString(); }

std::string Mul::code() const { return joinTexts(operands, " * ", toCode); }

std::string Add::code() const { return "(" + joinTexts(operands, " + ", toCode) + ")"; }

std::string Div::code() const { return "((" + toCode(num) + ") / (" + toCode(den) + "))"; }

std::string toCode(const ExprPtr& e) {
    if (!e) throw std::invalid_argument("symbolic: null node");
    return e->code();
}

}  // namespace symbolic
