#pragma once

// The canonical order of nodes: by printed form, compared byte by byte as unsigned values,
// a prefix before its extensions. Printed forms are computed afresh at every comparison:
// in-place sorts elsewhere may have changed them since the last one.

#include <vector>

#include "symbolic/Expr.h"

namespace symbolic {

bool canonicalLess(const ExprPtr& a, const ExprPtr& b);

// Sorts the list in place into canonical order; nodes that print alike may end up in any
// relative order, which no printed form can show.
void sortCanonical(std::vector<ExprPtr>& list);

}  // namespace symbolic
