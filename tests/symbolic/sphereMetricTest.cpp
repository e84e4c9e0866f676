// End to end: the metric of the sphere derived the way the geodesic generator derives it.

#include <array>

#include <gtest/gtest.h>

#include "nodes.h"

namespace symbolic::test {
namespace {

using Vec3 = std::array<ExprPtr, 3>;

Vec3 tangent(const Vec3& x, const std::string& name) {
    return {x[0]->diff(name), x[1]->diff(name), x[2]->diff(name)};
}

// One new sum of the three products, simplified once: a chain of pairwise sums would never
// let the simplification see the two squares of the identity together.
ExprPtr metric(const Vec3& a, const Vec3& b) {
    return add({binOp<Mul>(a[0], b[0]), binOp<Mul>(a[1], b[1]), binOp<Mul>(a[2], b[2])})->simp();
}

TEST(SphereMetric, DerivedFromTheEmbedding) {
    const ExprPtr R = V("R"), u = V("u"), v = V("v");
    const Vec3 x = {mul({R, cos(u), cos(v)})->simp(), mul({R, sin(v)})->simp(),
                    mul({R, cos(v), sin(u)})->simp()};
    EXPECT_EQ(toCode(x[0]) + "; " + toCode(x[1]) + "; " + toCode(x[2]),
              "R * cos_u * cos_v; R * sin_v; R * cos_v * sin_u");

    const Vec3 xu = tangent(x, "u");
    const Vec3 xv = tangent(x, "v");
    EXPECT_EQ(str(xu[0]), "[-1 * R * cos(v) * sin(u)]");
    EXPECT_EQ(str(xu[1]), "0");
    EXPECT_EQ(str(xv[1]), "[R * cos(v)]");

    const ExprPtr guu = metric(xu, xu);
    const ExprPtr guv = metric(xu, xv);
    const ExprPtr gvv = metric(xv, xv);
    EXPECT_EQ(str(guu), "[R * R * cos(v) * cos(v)]");
    EXPECT_EQ(toCode(guu), "R * R * cos_v * cos_v");
    EXPECT_EQ(toCode(guv), "0");
    EXPECT_EQ(str(gvv), "[R * R]");
    EXPECT_EQ(toCode(gvv), "R * R");
}

}  // namespace
}  // namespace symbolic::test
