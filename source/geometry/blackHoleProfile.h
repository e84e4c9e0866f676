#pragma once

#include <cmath>

namespace geometry {

// The black hole's profile F(v) = 2 sqrt(v - 1) is beyond the symbolic algebra, which has no
// square root; its generated formulas call these instead. dF2 is the square of F' and GC111
// is F' F'' / (1 + F'^2), the Christoffel symbol of v, v, v (u counts as index 0).
inline double F(double v) { return 2 * std::sqrt(v - 1); }

inline double dF2(double v) { return 1 / (v - 1); }

inline double GC111(double v) { return 0.5 / ((1 - v) * v); }

}  // namespace geometry
