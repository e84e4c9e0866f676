#include "geometry/equations.h"

#include "geometry/worlds.h"
#include "symbolic/symbolic.h"

// The worlds' embeddings, as the geodesic generator reads them. This file is compiled into
// the generator only; the program gets the derived formulas, never these expressions.

namespace geometry {

namespace {

using symbolic::ExprPtr;

ExprPtr number(const char* value) { return std::make_shared<symbolic::Const>(value); }

ExprPtr variable(const char* name) { return std::make_shared<symbolic::Var>(name); }

ExprPtr sine(const ExprPtr& arg) { return std::make_shared<symbolic::Sin>(arg); }

ExprPtr cosine(const ExprPtr& arg) { return std::make_shared<symbolic::Cos>(arg); }

ExprPtr product(const std::vector<ExprPtr>& factors) {
    return std::make_shared<symbolic::Mul>(factors);
}

ExprPtr sum(std::vector<ExprPtr> terms) {
    return std::make_shared<symbolic::Add>(std::move(terms));
}

ExprPtr quotient(const ExprPtr& num, const ExprPtr& den) {
    return std::make_shared<symbolic::Div>(num, den);
}

}  // namespace

// Sphere of radius R; v is the latitude, so the poles lie at v = +-pi/2 and y is the axis.
EquationList sphereEq() {
    const ExprPtr R = variable("R"), u = variable("u"), v = variable("v");
    return {product({R, cosine(u), cosine(v)}), product({R, sine(v)}),
            product({R, cosine(v), sine(u)})};
}

// Oblate spheroid: the sphere squashed to half its height along the axis.
EquationList ellipsoidEq() {
    const ExprPtr R = variable("R"), u = variable("u"), v = variable("v");
    return {product({R, cosine(u), cosine(v)}), quotient(product({R, sine(v)}), number("2")),
            product({R, cosine(v), sine(u)})};
}

// Torus about the z axis with radii 2R (tube centre) and R (tube); v runs round the tube.
EquationList torusEq() {
    const ExprPtr R = variable("R"), u = variable("u"), v = variable("v");
    return {product({sum({number("2"), cosine(v)}), R, cosine(u)}),
            product({sum({number("2"), cosine(v)}), R, sine(u)}),
            product({number("-1"), R, sine(v)})};
}

// Flamm's paraboloid: v is the distance from the axis in units of R, and the height
// F(v) = 2 sqrt(v - 1) enters as the profile function that the algebra keeps unevaluated.
EquationList BlackHole::equation() {
    const ExprPtr R = variable("R"), u = variable("u"), v = variable("v");
    return {product({R, v, cosine(u)}), product({R, std::make_shared<symbolic::Fv>()}),
            product({number("-1"), R, v, sine(u)})};
}

// Surface of revolution of radius R (1 + v^2) at height R v.
EquationList Wormhole::equation() {
    const ExprPtr R = variable("R"), u = variable("u"), v = variable("v");
    return {product({sum({number("1"), product({v, v})}), R, cosine(u)}),
            product({sum({number("1"), product({v, v})}), R, sine(u)}), product({R, v})};
}

}  // namespace geometry
