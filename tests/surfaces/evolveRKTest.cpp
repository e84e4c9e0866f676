#include <gtest/gtest.h>

#include <cmath>

#include "geometry/evolveRK.h"
#include "geometry/types.h"

namespace {

using geometry::Vec;

constexpr double rates[4] = {1.0, -2.0, 0.5, 3.0};

// Each component grows at its own rate: y' = rate * y.
Vec growth(const Vec& s) {
    Vec d;
    for (int i = 0; i < 4; ++i) d.data[i] = rates[i] * s.data[i];
    return d;
}

// For a linear equation one classic RK4 step is the Taylor polynomial of exp(rate * h) up to
// the fourth power; a wrong stage weight or stage point breaks that for every h.
TEST(EvolveRKTest, LinearGrowthFollowsTheFourthOrderPolynomial) {
    const Vec start{{1.0, 2.0, -3.0, 0.25}};
    for (const double h : {0.5, 0.1, -0.3}) {
        const Vec next = geometry::evolveRK<growth>(start, h);
        for (int i = 0; i < 4; ++i) {
            const double z = rates[i] * h;
            const double polynomial = 1 + z + z * z / 2 + z * z * z / 6 + z * z * z * z / 24;
            EXPECT_NEAR(next.data[i], start.data[i] * polynomial, 1e-14)
                << "h " << h << ", entry " << i;
        }
    }
}

TEST(EvolveRKTest, ZeroStepLeavesTheStateUnchanged) {
    const Vec start{{0.3, -1.5, 2.0, 7.0}};
    const Vec next = geometry::evolveRK<growth>(start, 0.0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(next.data[i], start.data[i]);
}

}  // namespace
