#pragma once

// Simplification of products, sums and quotients. Mul::simp, Add::simp and Div::simp are
// members of their nodes (Expr.h); this header adds the free quotient helper they share.

#include "symbolic/Expr.h"

namespace symbolic {

// The quotient num / den with only the trivial cases removed: a denominator "1" gives num
// itself, a numerator "0" gives a new "0"; anything else becomes a new, unsimplified Div.
ExprPtr divSimp(const ExprPtr& num, const ExprPtr& den);

}  // namespace symbolic
