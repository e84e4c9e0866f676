// End to end: metrics and Christoffel symbols of the worlds' surfaces, derived the way the
// geodesic generator derives them. A wrong rule anywhere in the engine shows up here as a
// different code text.

#include <array>
#include <functional>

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

struct Surface {
    const char* name;
    std::function<Vec3()> embedding;
    std::string guu, gvv;  // code texts; g_uv is "0" on every one of them
};

TEST(SurfaceMetric, DerivedFromTheEmbedding) {
    const std::vector<Surface> surfaces = {
        {"spheroid",
         [] {
             const ExprPtr R = V("R"), u = V("u"), v = V("v");
             return Vec3{mul({R, cos(u), cos(v)}), div(mul({R, sin(v)}), C("2")),
                         mul({R, cos(v), sin(u)})};
         },
         "R * R * cos_v * cos_v", "(R * R * sin_v * sin_v + ((4 * R * R * cos_v * cos_v) / (16)))"},
        {"torus",
         [] {
             const ExprPtr R = V("R"), u = V("u"), v = V("v");
             const ExprPtr ring = add({C("2"), cos(v)});
             return Vec3{mul({ring, R, cos(u)}), mul({ring, R, sin(u)}), mul({C("-1"), R, sin(v)})};
         },
         "(2 + cos_v) * (2 + cos_v) * R * R", "R * R"},
        {"funnel",
         [] {
             const ExprPtr R = V("R"), u = V("u"), v = V("v");
             return Vec3{mul({R, v, cos(u)}), mul({R, F()}), mul({C("-1"), R, v, sin(u)})};
         },
         "R * R * v * v", "(1 + dF(v) * dF(v)) * R * R"},
        {"wormhole",
         [] {
             const ExprPtr R = V("R"), u = V("u"), v = V("v");
             const ExprPtr radius = add({C("1"), mul({v, v})});
             return Vec3{mul({radius, R, cos(u)}), mul({radius, R, sin(u)}), mul({R, v})};
         },
         "(1 + v * v) * (1 + v * v) * R * R", "(1 + 4 * v * v) * R * R"},
    };
    for (const Surface& s : surfaces) {
        SCOPED_TRACE(s.name);
        Vec3 x = s.embedding();
        for (ExprPtr& c : x) {
            if (const auto p = std::dynamic_pointer_cast<Mul>(c)) c = p->simp();
            if (const auto q = std::dynamic_pointer_cast<Div>(c)) c = q->simp();
        }
        const Vec3 xu = tangent(x, "u");
        const Vec3 xv = tangent(x, "v");
        EXPECT_EQ(toCode(metric(xu, xu)), s.guu);
        EXPECT_EQ(toCode(metric(xu, xv)), "0");
        EXPECT_EQ(toCode(metric(xv, xv)), s.gvv);
    }
}

// The torus's symbols show two quirks of the rules: a sum factor sorting ahead of two
// factors -1 keeps them apart, and the factor one half ends up in the denominator.
TEST(SurfaceMetric, TorusChristoffelSymbols) {
    const ExprPtr R = V("R"), u = V("u"), v = V("v");
    const ExprPtr ring = add({C("2"), cos(v)});
    const Vec3 x = {mul({ring, R, cos(u)})->simp(), mul({ring, R, sin(u)})->simp(),
                    mul({C("-1"), R, sin(v)})->simp()};
    const Vec3 xu = tangent(x, "u");
    const Vec3 xv = tangent(x, "v");
    const ExprPtr guu = metric(xu, xu), gvv = metric(xv, xv);
    const ExprPtr zero = metric(xu, xv);

    // Gamma^k_ij = (1/2) (g_kj,i + g_ki,j - g_ij,k) / g_kk for a diagonal metric.
    auto symbol = [](const ExprPtr& gkj, const ExprPtr& gki, const ExprPtr& gij,
                     const std::string& i, const std::string& j, const std::string& k,
                     const ExprPtr& gkk) {
        const ExprPtr bracket =
            add({gkj->diff(i), gki->diff(j), binOp<Mul>(C("-1"), gij->diff(k))})->simp();
        return mul({div(C("1"), C("2")), div(bracket, gkk)->simp()})->simp();
    };
    EXPECT_EQ(toCode(symbol(zero, guu, zero, "u", "v", "u", guu)),
              "(((-2) * sin_v) / ((2 + cos_v) * 2))");  // Gamma^u_uv
    EXPECT_EQ(toCode(symbol(zero, zero, guu, "u", "u", "v", gvv)),
              "(2 + cos_v) * (-1) * (-1) * sin_v");                     // Gamma^v_uu
    EXPECT_EQ(toCode(symbol(gvv, gvv, gvv, "v", "v", "v", gvv)), "0");  // Gamma^v_vv
}

}  // namespace
}  // namespace symbolic::test
