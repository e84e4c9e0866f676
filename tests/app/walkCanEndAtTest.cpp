#include "app/walkCanEndAt.h"
#include "geometry/globals.h"
#include "geometry/renderers.h"
#include "platform/TextConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using geometry::UV;

struct World {
    std::string name;
    std::shared_ptr<geometry::Renderer> renderer;
    UV start;      // where the shell puts the viewer on this world
    UV elsewhere;  // another ordinary place, away from poles and the throat
};

std::vector<World> everyWorld() {
    return {
        {"Earth", std::make_shared<geometry::Render<geometry::Earth>>(), {4.7, 0.1}, {1, -0.7}},
        {"Ball", std::make_shared<geometry::Render<geometry::Sphere>>(), {4.7, 0.1}, {1, -0.7}},
        {"Fat ball",
         std::make_shared<geometry::Render<geometry::FatBall>>(),
         {4.7, 0.1},
         {1, -0.7}},
        {"Donut", std::make_shared<geometry::Render<geometry::Donut>>(), {4.7, 0.1}, {1, 3}},
        {"Black hole", std::make_shared<geometry::Render<geometry::BlackHole>>(), {4.7, 4}, {1, 7}},
        {"Wormhole", std::make_shared<geometry::Render<geometry::Wormhole>>(), {4.7, 0.1}, {1, 3}},
    };
}

class WalkCanEndAt : public ::testing::Test {
protected:
    void TearDown() override { geometry::globalR = 1000.0; }
};

// A user's walks: turning between them by ordinary angles and carrying the heading on as
// the shell does, with three digits. Every one of them must be taken, on every world and
// at both ends of the accepted scales.
TEST_F(WalkCanEndAt, TakesEveryOrdinaryWalk) {
    const double turns[] = {37, -15, 90, 0, -120, 45, 10, -70, 0, 160};
    for (const double r : {100.0, 1000.0, 1000000.0}) {
        geometry::globalR = r;
        for (const World& world : everyWorld()) {
            UV at = world.start;
            double heading = 90;
            for (int n = 0; n < 200; ++n) {
                const double turn = turns[n % std::size(turns)];
                double walked = heading + turn;
                const UV end = world.renderer->walk(at, walked, 1.0, 50.0);
                ASSERT_TRUE(std::isfinite(walked)) << world.name << " R " << r << " walk " << n;
                ASSERT_TRUE(app::walkCanEndAt(*world.renderer, at, end, 50.0, 1.0))
                    << world.name << " R " << r << " walk " << n << " from (" << at.u << ", "
                    << at.v << ") heading " << heading + turn;
                at = end;
                heading = platform::toDouble(platform::formatG3(walked));
            }
        }
    }
}

// Lengths in space are compared with the walk's length in length units, whatever R: a walk
// of 49.5 (which ends up to one step beyond) is taken as one, and a walk of 60 is refused
// as one of 49.5 at every scale, though the points lie farther from the origin as R grows
// (and as v grows on the wormhole).
TEST_F(WalkCanEndAt, RefusesEndsBeyondTheDistanceWalkedPlusOneStep) {
    for (const double r : {100.0, 1000.0, 1000000.0}) {
        geometry::globalR = r;
        for (const World& world : everyWorld()) {
            for (const UV from : {world.start, world.elsewhere}) {
                for (const double heading : {0.0, 63.0, 90.0, 200.0}) {
                    const std::string what = world.name + " R " + std::to_string(r) + " v " +
                                             std::to_string(from.v) + " heading " +
                                             std::to_string(heading);
                    double h = heading;
                    const UV end = world.renderer->walk(from, h, 1.0, 49.5);
                    EXPECT_TRUE(app::walkCanEndAt(*world.renderer, from, end, 49.5, 1.0)) << what;
                    h = heading;
                    const UV beyond = world.renderer->walk(from, h, 1.0, 60.0);
                    EXPECT_FALSE(app::walkCanEndAt(*world.renderer, from, beyond, 49.5, 1.0))
                        << what;
                }
            }
        }
    }
}

TEST_F(WalkCanEndAt, RefusesEndsThatAreNotNumbers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    for (const World& world : everyWorld()) {
        const UV from = world.start;
        for (const UV end :
             {UV{nan, from.v}, UV{from.u, nan}, UV{infinity, from.v}, UV{from.u, -infinity}})
            EXPECT_FALSE(app::walkCanEndAt(*world.renderer, from, end, 50.0, 1.0)) << world.name;
        EXPECT_TRUE(app::walkCanEndAt(*world.renderer, from, from, 50.0, 1.0)) << world.name;
    }
    // Inside the black hole's throat the surface has no point in space.
    auto blackHole = everyWorld()[4];
    EXPECT_FALSE(app::walkCanEndAt(*blackHole.renderer, blackHole.start, UV{4.7, 0.5}, 1e9, 1.0));
}

}  // namespace
