#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "worldsTable.h"

namespace geometry {
namespace {

using testing::allWorlds;
using testing::GlobalsGuard;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

class Walk : public ::testing::Test {
protected:
    void SetUp() override { globalR = 1000; }
    GlobalsGuard guard;
    Render<Earth> earth;
    Render<Sphere> ball;
};

TEST_F(Walk, NoDistanceTakesNoStepButReplacesTheHeading) {
    const struct {
        double heading, expected;
    } headings[] = {{370, 10}, {-10, 350}, {0, 0}, {90, 90}, {725, 5}};
    for (double distance : {0.0, -5.0, nan}) {
        for (const auto& h : headings) {
            double heading = h.heading;
            const UV end = earth.walk(UV{4.7, 0.1}, heading, 1, distance);
            EXPECT_EQ(end.u, 4.7);
            EXPECT_EQ(end.v, 0.1);
            EXPECT_NEAR(heading, h.expected, 1e-9) << h.heading << " at distance " << distance;
            EXPECT_GE(heading, 0.0);
            EXPECT_LT(heading, 360.0);
        }
    }
}

// Along the equator of the Ball at R = 1000 every step of length 1 advances u by 1/1000, so
// u tells how many steps a walk took.
double stepsAlongTheEquator(Renderer& renderer, double distance, double start = 1.0) {
    double heading = 90;
    const UV end = renderer.walk(UV{start, 0}, heading, 1, distance);
    EXPECT_NEAR(end.v, 0.0, 1e-12);
    EXPECT_NEAR(heading, 90, 1e-9);
    return (end.u - start) * 1000;
}

TEST_F(Walk, TakesTheFewestStepsThatCoverTheDistance) {
    const struct {
        double distance;
        std::int32_t steps;
    } cases[] = {{0.5, 1},       {1.5, 2},     {49.5, 50},    {50.5, 51}, {999.5, 1000},
                 {1000.5, 1000}, {5000, 1000}, {1e300, 1000}, {0, 0},     {nan, 0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(stepsAlongTheEquator(ball, c.distance), c.steps, 1e-6) << c.distance;
        double heading = 90;
        std::int32_t counted = -1;
        ball.walkCountingSteps(UV{1, 0}, heading, 1, c.distance, counted);
        EXPECT_EQ(counted, c.steps) << c.distance;
    }
}

// The shell checks a walk against walks of exactly as many steps: such a walk must be the
// walk itself, step for step, and go on past the walk's cap of 1000 steps. The walks stay
// well away from the poles and the black hole's throat.
TEST_F(Walk, AWalkOfExactlyItsStepsIsTheWalk) {
    for (const double r : {100.0, 1000.0}) {
        globalR = r;
        for (const auto& world : allWorlds()) {
            const UV start{4.7, world.name == "Black hole" ? 4.0 : 0.1};
            for (const double departure : {0.0, 0.7, 90.0, 181.0, 300.0}) {
                for (const double distance : {1.0, 50.0, 120.0}) {
                    const std::string what = world.name + " R " + std::to_string(r) + " heading " +
                                             std::to_string(departure) + " distance " +
                                             std::to_string(distance);
                    double walked = departure, counted = departure, exact = departure;
                    std::int32_t steps = 0;
                    const UV a = world.renderer->walk(start, walked, 1, distance);
                    const UV b =
                        world.renderer->walkCountingSteps(start, counted, 1, distance, steps);
                    const UV c = world.renderer->walkSteps(start, exact, 1, steps);
                    // Steps of about one unit.
                    EXPECT_GE(steps, distance) << what;
                    EXPECT_LE(steps, distance + 1) << what;
                    for (const UV& end : {b, c}) {
                        EXPECT_EQ(end.u, a.u) << what;
                        EXPECT_EQ(end.v, a.v) << what;
                    }
                    EXPECT_EQ(counted, walked) << what;
                    EXPECT_EQ(exact, walked) << what;
                }
            }
        }
    }
    globalR = 1000;
    double heading = 90;
    const UV far = ball.walkSteps(UV{1, 0}, heading, 0.5, 3000);
    EXPECT_NEAR(far.u, 2.5, 1e-9);
    EXPECT_NEAR(heading, 90, 1e-9);
    const UV none = ball.walkSteps(UV{1, 0}, heading, 0.5, 0);
    EXPECT_EQ(none.u, 1.0);
    EXPECT_EQ(none.v, 0.0);
}

TEST_F(Walk, CrossesTheSeamOfUWithoutWrapping) {
    EXPECT_NEAR(stepsAlongTheEquator(ball, 199.5, 6.2), 200, 1e-6);  // ends at u = 6.4, beyond 2 pi
    double heading = 270;
    const UV end = ball.walk(UV{0.05, 0}, heading, 1, 99.5);
    EXPECT_NEAR(end.u, -0.05, 1e-9);
    EXPECT_NEAR(heading, 270, 1e-9);
}

TEST_F(Walk, FollowsAMeridianNorth) {
    double heading = 0;
    const UV end = ball.walk(UV{4.7, 0.1}, heading, 1, 99.5);
    EXPECT_NEAR(end.u, 4.7, 1e-12);
    EXPECT_NEAR(end.v, 0.2, 1e-9);
    EXPECT_TRUE(heading < 1e-6 || heading > 360 - 1e-6) << heading;
}

// A walk along v must come back with the heading it left with. For a velocity along v the
// cosine of the course is 1 or -1 only up to rounding and, for about a seventh to a third of
// the whole scales, rounds past them. Each scale below did so, unclamped, within ten walks
// from the shell's start on some world: 100 and 1000 on Fat ball, Black hole and Wormhole,
// 1234 on every world, 2003 and 16620 (the two smallest such scales) already on the first
// walk at both headings on every world, and the top of the accepted range. The walks cover
// half an R at most, well away from the poles and the black hole's throat.
TEST_F(Walk, AlongVTheHeadingStaysZeroOrHalfATurnForEveryScale) {
    for (const double r : {100.0, 1000.0, 1234.0, 2003.0, 16620.0, 999999.0, 1000000.0}) {
        globalR = r;
        const int walks = r < 1000 ? 1 : 10;
        for (const auto& world : allWorlds()) {
            for (const double start : {0.0, 180.0}) {
                UV at{4.7, world.name == "Black hole" ? 4.0 : 0.1};
                double heading = start;
                for (int n = 1; n <= walks; ++n) {
                    const UV end = world.renderer->walk(at, heading, 1, 50);
                    const std::string what = world.name + " R " + std::to_string(r) + " heading " +
                                             std::to_string(start) + " walk " + std::to_string(n);
                    ASSERT_FALSE(std::isnan(heading)) << what;
                    // 0 may come back as a hair below 360. A cosine one bit off 1 is an
                    // angle of 2e-8 radians, about 1.2e-6 degrees.
                    EXPECT_NEAR(std::remainder(heading - start, 360.0), 0.0, 1e-5) << what;
                    EXPECT_NEAR(end.u, at.u, 1e-6) << what;
                    EXPECT_NE(end.v, at.v) << what;
                    EXPECT_EQ(end.v > at.v, start == 0.0) << what;
                    at = end;
                }
            }
        }
    }
}

TEST_F(Walk, EarthAndBallWalkAlike) {
    for (double start : {-20.0, 0.0, 33.3, 90.0, 181.0, 359.9}) {
        for (double distance : {0.0, 1.0, 50.0, 777.0}) {
            double h1 = start, h2 = start;
            const UV a = earth.walk(UV{4.7, 0.1}, h1, 1, distance);
            const UV b = ball.walk(UV{4.7, 0.1}, h2, 1, distance);
            EXPECT_EQ(a.u, b.u);
            EXPECT_EQ(a.v, b.v);
            EXPECT_EQ(h1, h2);
        }
    }
}

TEST_F(Walk, NaNHeadingRunsThroughOneStep) {
    double heading = nan;
    const UV end = ball.walk(UV{4.7, 0.1}, heading, 1, 50);
    EXPECT_TRUE(std::isnan(end.u) && std::isnan(end.v));
    EXPECT_TRUE(std::isnan(heading));
    heading = nan;
    const UV exact = ball.walkSteps(UV{4.7, 0.1}, heading, 1, 1000000);
    EXPECT_TRUE(std::isnan(exact.u) && std::isnan(exact.v));
    EXPECT_TRUE(std::isnan(heading));
}

TEST_F(Walk, EveryHeadingComesBackInOneTurn) {
    for (const auto& world : allWorlds()) {
        const UV start{4.7, world.name == "Black hole" ? 4.0 : 0.1};
        for (double heading0 = -725; heading0 <= 725; heading0 += 17.25) {
            for (double distance : {0.0, 50.0}) {
                double heading = heading0;
                world.renderer->walk(start, heading, 1, distance);
                ASSERT_FALSE(std::isnan(heading)) << world.name << " " << heading0;
                EXPECT_GE(heading, 0.0) << world.name << " " << heading0;
                EXPECT_LT(heading, 360.0) << world.name << " " << heading0;
            }
        }
    }
}

}  // namespace
}  // namespace geometry
