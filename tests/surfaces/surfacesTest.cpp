#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "geometry/Surface.h"
#include "geometry/evolveRK.h"
#include "geometry/globals.h"
#include "geometry/worlds.h"

namespace {

using geometry::Vec;

using SphereSurface = geometry::Surface<&geometry::sphereEq, true>;
using SpheroidSurface = geometry::Surface<&geometry::ellipsoidEq, true>;
using TorusSurface = geometry::Surface<&geometry::torusEq, false>;
using BlackHoleSurface = geometry::Surface<&geometry::BlackHole::equation, false>;
using WormholeSurface = geometry::Surface<&geometry::Wormhole::equation, false>;

constexpr double pi = std::numbers::pi;
constexpr double infinity = std::numeric_limits<double>::infinity();

// Every test sets the scale it needs and puts the start value back afterwards.
class ScaleFixture : public testing::Test {
protected:
    void SetUp() override { geometry::globalR = 1000; }
    void TearDown() override { geometry::globalR = 1000; }
};

// One surface instance with a start point inside its domain, away from poles and axes.
struct SphereCase {
    using Surface = SphereSurface;
    static constexpr double v = 0.3;
};
struct SpheroidCase {
    using Surface = SpheroidSurface;
    static constexpr double v = -0.4;
};
struct TorusCase {
    using Surface = TorusSurface;
    static constexpr double v = 2.0;
};
struct BlackHoleCase {
    using Surface = BlackHoleSurface;
    static constexpr double v = 4.0;
};
struct WormholeCase {
    using Surface = WormholeSurface;
    static constexpr double v = 0.5;
};

struct CaseNames {
    template <class T>
    static std::string GetName(int) {
        if constexpr (std::is_same_v<T, SphereCase>)
            return "sphere";
        else if constexpr (std::is_same_v<T, SpheroidCase>)
            return "spheroid";
        else if constexpr (std::is_same_v<T, TorusCase>)
            return "torus";
        else if constexpr (std::is_same_v<T, BlackHoleCase>)
            return "blackHole";
        else
            return "wormhole";
    }
};

template <class T>
class EverySurfaceTest : public ScaleFixture {};

using Cases = testing::Types<SphereCase, SpheroidCase, TorusCase, BlackHoleCase, WormholeCase>;
TYPED_TEST_SUITE(EverySurfaceTest, Cases, CaseNames);

// The squared length of a unit step along u, which is g_uu on these diagonal metrics.
template <class S>
double g_uu(double u, double v) {
    const double length = S::norm(u, v, 1, 0);
    return length * length;
}

// The metric must be the one of the embedding: the norm of a velocity equals the speed of
// the embedded point, measured here by central differences of the embedding alone.
TYPED_TEST(EverySurfaceTest, NormIsTheSpeedOfTheEmbeddedPoint) {
    using S = typename TypeParam::Surface;
    const double v = TypeParam::v;
    for (const auto& [du, dv] :
         {std::pair{1e-3, 0.0}, std::pair{0.0, 1e-3}, std::pair{-4e-4, 7e-4}}) {
        const double u = 0.8, eps = 1e-4;
        double x1, y1, z1, x0, y0, z0;
        S::embedding(u + eps * du, v + eps * dv, x1, y1, z1);
        S::embedding(u - eps * du, v - eps * dv, x0, y0, z0);
        const double speed = std::hypot(x1 - x0, y1 - y0, z1 - z0) / (2 * eps);
        EXPECT_NEAR(S::norm(u, v, du, dv), speed, 1e-7 * speed) << du << ", " << dv;
    }
}

TYPED_TEST(EverySurfaceTest, CourseAngleReturnsTheAngleOfTheInitialVelocity) {
    using S = typename TypeParam::Surface;
    for (int i = 0; i < 360; ++i) {
        const double a = 2 * pi * (i + 0.5) / 360;
        double du, dv;
        S::initialVelocity(0.3, TypeParam::v, a, du, dv);
        EXPECT_NEAR(S::norm(0.3, TypeParam::v, du, dv), 1.0, 1e-14) << a;
        EXPECT_NEAR(S::courseAngle(0.3, TypeParam::v, du, dv), a, 1e-9) << a;
    }
}

// Along a geodesic the speed stays 1, and since no metric depends on u, Clairaut's quantity
// g_uu du is conserved. Both break at once for a wrong symbol, however right its constants.
TYPED_TEST(EverySurfaceTest, GeodesicKeepsSpeedAndClairautQuantity) {
    using S = typename TypeParam::Surface;
    for (const double a : {0.4, 1.3, 2.5, 4.0, 5.6}) {
        Vec state{{0.1, 0, TypeParam::v, 0}};
        S::initialVelocity(state.data[0], state.data[2], a, state.data[1], state.data[3]);
        const double clairaut = g_uu<S>(state.data[0], state.data[2]) * state.data[1];
        for (int step = 0; step < 1000; ++step)
            state = geometry::evolveRK<S::geodesicStep>(state, 1.0);
        const auto [u, du, v, dv] = state.data;
        EXPECT_NEAR(S::norm(u, v, du, dv), 1.0, 1e-10) << a;
        EXPECT_NEAR(g_uu<S>(u, v) * du, clairaut, 1e-10 * geometry::globalR) << a;
        EXPECT_GT(std::hypot(u - 0.1, v - TypeParam::v), 0.05) << a;  // it did travel
    }
}

TYPED_TEST(EverySurfaceTest, StateAtRestStaysForEveryStep) {
    using S = typename TypeParam::Surface;
    const Vec rest{{0.7, 0, TypeParam::v, 0}};
    for (const double h : {0.0, 1.0, -25.0, 1e6}) {
        const Vec next = geometry::evolveRK<S::geodesicStep>(rest, h);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(next.data[i], rest.data[i]) << "h " << h << ", entry " << i;
    }
}

TYPED_TEST(EverySurfaceTest, ZeroStepLeavesAMovingStateUnchanged) {
    using S = typename TypeParam::Surface;
    const Vec moving{{0.7, 3e-4, TypeParam::v, -5e-4}};
    const Vec next = geometry::evolveRK<S::geodesicStep>(moving, 0.0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(next.data[i], moving.data[i]) << i;
}

// The zero symbols are multiplied out rather than dropped, so an infinite velocity gives
// NaN accelerations instead of a silently finite result.
TYPED_TEST(EverySurfaceTest, InfiniteVelocityGivesNaNAccelerations) {
    using S = typename TypeParam::Surface;
    const Vec state = S::geodesicStep(Vec{{0.0, infinity, TypeParam::v, 1e-3}});
    EXPECT_TRUE(std::isnan(state.data[1]));
    EXPECT_TRUE(std::isnan(state.data[3]));
}

TYPED_TEST(EverySurfaceTest, CourseOfANaNVelocityIsNaN) {
    using S = typename TypeParam::Surface;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(S::courseAngle(0.3, TypeParam::v, nan, 0.001)));
    EXPECT_TRUE(std::isnan(S::courseAngle(0.3, TypeParam::v, 0.0, nan)));
    EXPECT_TRUE(std::isnan(S::courseAngle(0.3, nan, 0.0, 0.001)));
}

using SurfaceTest = ScaleFixture;

TEST_F(SurfaceTest, BallEquatorStepKeepsToTheEquator) {
    const Vec start{{0, 0.001, 0, 0}};
    const Vec rate = SphereSurface::geodesicStep(start);
    EXPECT_EQ(rate.data[1], 0.0);
    EXPECT_EQ(rate.data[3], 0.0);
    const Vec next = geometry::evolveRK<SphereSurface::geodesicStep>(start, 1.0);
    EXPECT_EQ(next.data[0], 0.001);
    EXPECT_EQ(next.data[1], 0.001);
    EXPECT_EQ(next.data[2], 0.0);
    EXPECT_EQ(next.data[3], 0.0);
}

// On one side of the pole at pi / 2, the v nearest to it whose cosine is still at least 1e-6
// in magnitude, and the next double towards the pole. (Neighbouring cosines lie about 2e-16
// apart here, so the threshold is pinned down to one step of v instead of hit exactly.)
struct PoleBoundary {
    double outside, inside;
};

PoleBoundary poleBoundary(double cosine) {
    const double towards = cosine > 0 ? 10.0 : -10.0;
    double v = std::acos(cosine);
    while (std::fabs(std::cos(v)) < 1e-6) v = std::nextafter(v, -towards);
    while (std::fabs(std::cos(std::nextafter(v, towards))) >= 1e-6) v = std::nextafter(v, towards);
    return {v, std::nextafter(v, towards)};
}

TEST_F(SurfaceTest, PoleGuardStopsTheAccelerationsPastTheThreshold) {
    for (const double cosine : {1e-6, -1e-6}) {
        const auto [outside, inside] = poleBoundary(cosine);
        const Vec moving{{0.2, 3e-4, outside, 5e-4}};

        const Vec free = SphereSurface::geodesicStep(moving);
        EXPECT_NE(free.data[1], 0.0);
        EXPECT_NE(free.data[3], 0.0);

        Vec guardedState = moving;
        guardedState.data[2] = inside;
        for (const Vec& guarded : {SphereSurface::geodesicStep(guardedState),
                                   SpheroidSurface::geodesicStep(guardedState)}) {
            EXPECT_EQ(guarded.data[0], 3e-4);
            EXPECT_EQ(guarded.data[1], 0.0);
            EXPECT_EQ(guarded.data[2], 5e-4);
            EXPECT_EQ(guarded.data[3], 0.0);
        }

        // Inside, the initial velocity measures with |cos v| = 1e-6 whatever the sign.
        double du, dv;
        SphereSurface::initialVelocity(0.2, inside, 1.0, du, dv);
        EXPECT_EQ(du, std::sin(1.0) / std::sqrt(1000.0 * 1000.0 * 1e-6 * 1e-6));
        EXPECT_EQ(dv, std::cos(1.0) / 1000.0);
    }
}

TEST_F(SurfaceTest, InitialVelocityAtThePoleUsesTheGuardedCosine) {
    for (const double a : {0.5, 2.0, 4.5}) {
        double du, dv;
        SphereSurface::initialVelocity(1.0, pi / 2, a, du, dv);
        EXPECT_EQ(du, std::sin(a) / std::sqrt(1000.0 * 1000.0 * 1e-6 * 1e-6)) << a;
        EXPECT_EQ(dv, std::cos(a) / 1000.0) << a;
    }
}

TEST_F(SurfaceTest, TorusGuardIsOff) {
    const Vec state = TorusSurface::geodesicStep(Vec{{0, 3e-4, pi / 2, 0}});
    EXPECT_NE(state.data[3], 0.0);
}

// With R = 1234 the cosine of the course along v rounds to 1.0000000000000002 (and to its
// negative against v), which has no arc cosine of its own.
TEST_F(SurfaceTest, CourseAlongVIsZeroOrPiWhereTheCosineRoundsPastOne) {
    for (const double r : {1000.0, 1234.0}) {
        geometry::globalR = r;
        EXPECT_EQ(SphereSurface::courseAngle(0, 0, 0, 1 / r), 0.0) << r;
        EXPECT_EQ(SphereSurface::courseAngle(0, 0, 0, -1 / r), pi) << r;
    }
}

TEST_F(SurfaceTest, NegativeZeroDuStaysInTheFirstHalfTurn) {
    for (const double dv : {1e-3, -1e-3}) {
        const double a = SphereSurface::courseAngle(0, 0.2, -0.0, dv);
        EXPECT_GE(a, 0.0);
        EXPECT_LE(a, pi);
    }
}

TEST_F(SurfaceTest, CourseAngleOfTheCardinalDirections) {
    const double expected[] = {0, pi / 2, pi, 3 * pi / 2};
    for (const double a : expected) {
        double du, dv;
        TorusSurface::initialVelocity(0.0, 1.0, a, du, dv);
        EXPECT_NEAR(TorusSurface::courseAngle(0.0, 1.0, du, dv), a, 1e-7) << a;
    }
}

TEST_F(SurfaceTest, BlackHoleAtTheThroatGivesNoFiniteStep) {
    const Vec state = BlackHoleSurface::geodesicStep(Vec{{0, 1e-4, 1.0, 1e-4}});
    EXPECT_FALSE(std::isfinite(state.data[3]));
    const Vec next =
        geometry::evolveRK<BlackHoleSurface::geodesicStep>(Vec{{0, 1e-4, 1.0, 1e-4}}, 1.0);
    EXPECT_FALSE(std::isfinite(next.data[2]) && std::isfinite(next.data[3]));
}

}  // namespace
