#pragma once

#include "symbolic/Expr.h"

namespace symbolic {

// The simplified product (T = Mul) or sum (T = Add) of a and b. Only the top level merges:
// an argument of kind T contributes its operands, any other argument itself, the T-kind
// argument's operands first. Defined for Mul and Add only.
template <class T>
ExprPtr binOp(const ExprPtr& a, const ExprPtr& b);

}  // namespace symbolic
