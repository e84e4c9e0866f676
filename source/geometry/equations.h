#pragma once

#include <memory>
#include <vector>

namespace symbolic {
class Expr;
}

namespace geometry {

// A surface's embedding (x, y, z) as three expressions in u, v and R. The build-time
// generator turns each list into the geodesic code of one Surface instance; the program
// itself never evaluates these expressions.
using EquationList = std::vector<std::shared_ptr<symbolic::Expr>>;

EquationList sphereEq();
EquationList ellipsoidEq();
EquationList torusEq();

// Each equation function keys one family of Surface instances. The declaration lives here,
// next to the functions, so that the world types can name their Surface without the
// generated code, which in turn needs the world types (BlackHole::equation and
// Wormhole::equation are keys too). "geometry/Surface.h" brings the definitions.
template <EquationList (*equation)(), bool poleGuard>
struct Surface;

}  // namespace geometry
