#include "app/confirmedWalk.h"
#include "geometry/globals.h"
#include "geometry/renderers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

using geometry::UV;

std::shared_ptr<geometry::Renderer> makeRenderer(const std::string& world) {
    if (world == "Earth") return std::make_shared<geometry::Render<geometry::Earth>>();
    if (world == "Fat ball") return std::make_shared<geometry::Render<geometry::FatBall>>();
    return std::make_shared<geometry::Render<geometry::BlackHole>>();
}

class ConfirmedWalk : public ::testing::Test {
protected:
    void TearDown() override { geometry::globalR = 1000.0; }
};

// Walks of 50 units in steps of 1 from places the shell reaches close past a pole or at the
// black hole's throat. `divisor` names the pair that must confirm the walk: 1 for the
// renderer's own walk against its half steps, 4 to 256 for the walk in 1/divisor steps, 0
// for a walk that no pair confirms.
TEST_F(ConfirmedWalk, TakesTheFirstPairWhoseEndsAgree) {
    const struct {
        std::string world;
        double r;
        UV from;
        double heading;
        std::int64_t divisor;
    } cases[] = {
        // An ordinary walk, the renderer's own.
        {"Earth", 1000, {4.7, 0.1}, 0.028, 1},
        // The renderer's walk blows up after 16 steps; its half steps end 34 units away.
        {"Earth", 1000, {4.7351600752879683, 1.5569914554881419}, 2.02, 4},
        // Just past the pole: the renderer's walk and its half steps end 0.011 apart.
        {"Earth", 1000, {7.6235989680189151, 1.5685403301986911}, 168, 4},
        // Quarter steps still disagree by 0.14.
        {"Earth", 100, {4.7033323417302446, 1.1099970991177484}, 0.225, 16},
        {"Fat ball", 1000, {4.7476440047936181, 1.5689866295875365}, 2.73, 64},
        {"Earth", 100, {4.700331646156636, 1.1099999712671802}, 0.0223, 256},
        // Every pair up to 1/64 ends at no number, the last disagrees by 0.13.
        {"Fat ball", 100, {4.7002214293758966, 1.4296377119529668}, 0.0142, 0},
        // Into the throat, where every walk ends at no number.
        {"Black hole", 100, {4.7, 1.0090983565578995}, 180, 0},
    };
    for (const auto& c : cases) {
        geometry::globalR = c.r;
        const auto renderer = makeRenderer(c.world);
        const std::string what =
            c.world + " R " + std::to_string(c.r) + " heading " + std::to_string(c.heading);
        const auto arrival = app::confirmedWalk(*renderer, c.from, c.heading, 1.0, 50.0);
        if (c.divisor == 0) {
            EXPECT_FALSE(arrival) << what;
            continue;
        }
        ASSERT_TRUE(arrival) << what;
        double heading = c.heading;
        std::int32_t steps = 0;
        UV expected = renderer->walkCountingSteps(c.from, heading, 1.0, 50.0, steps);
        if (c.divisor > 1) {
            heading = c.heading;
            expected = renderer->walkSteps(c.from, heading, 1.0 / static_cast<double>(c.divisor),
                                           steps * c.divisor);
        }
        EXPECT_EQ(arrival->position.u, expected.u) << what;
        EXPECT_EQ(arrival->position.v, expected.v) << what;
        EXPECT_EQ(arrival->heading, heading) << what;
    }
}

}  // namespace
