#pragma once

// Factor lists, common factors and the two rewrites that a sum's simplification applies:
// the identity cos(x)^2 + sin(x)^2 = 1 and the taking out of common factors.
//
// A factor list is a node's factors in canonical order: a product's own operand list,
// sorted in place, or the node alone. Factor lists are multisets (x * x has the factors x,
// x): the engine has no powers. Factors are the same when they print alike.

#include <string>
#include <vector>

#include "symbolic/Expr.h"

namespace symbolic {

// The factor list of e; for a product this sorts the product's operand list in place.
std::vector<ExprPtr> factors(const ExprPtr& e);

// The multiset intersection of two ascending factor lists, ascending, with the nodes of x.
std::vector<ExprPtr> commonFactors(const std::vector<ExprPtr>& x, const std::vector<ExprPtr>& y);

// What remains of the ascending factor list fs without the factors printed as the ascending
// names (one factor per name; names without a match are ignored): "1" when nothing remains,
// the single remaining factor itself, or the simplified product of the rest.
ExprPtr factorOut(const std::vector<ExprPtr>& fs, const std::vector<std::string>& names);

// True when e is exactly T(x) * T(x), T being Cos or Sin, with x the printed form of both
// arguments. A coefficient, a mixed pair or a third factor does not match.
template <class T>
bool isTrig2(const ExprPtr& e, const std::string& x);

// The terms with the first cos(x) * cos(x) and the first sin(x) * sin(x) replaced by one
// leading "1", for x = "u" and then x = "v" (one pair per variable and call).
std::vector<ExprPtr> pythagoras(const std::vector<ExprPtr>& terms);

// Takes the most widely shared set of common factors out of the sum of terms (at least two)
// and returns the simplified result, setting factored to true. When the terms share no
// factor, factored becomes false and the result is null.
ExprPtr tryFactoring(const std::vector<ExprPtr>& terms, bool& factored);

}  // namespace symbolic
