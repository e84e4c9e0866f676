#include <gtest/gtest.h>

#include <cmath>

#include "geometry/globals.h"
#include "geometry/truncToInt.h"
#include "geometry/types.h"

namespace geometry {
namespace {

TEST(Types, DefaultsAreUnset) {
    const Params p;
    EXPECT_TRUE(std::isnan(p.heading));
    EXPECT_TRUE(std::isnan(p.step));
    EXPECT_TRUE(std::isnan(p.range));
    EXPECT_TRUE(std::isnan(p.u));
    EXPECT_TRUE(std::isnan(p.v));
    EXPECT_FALSE(p.dynStep);
    EXPECT_FALSE(p.walls);
    EXPECT_EQ(p.yaw, 0);
    EXPECT_EQ(p.pitch, 0);
    const UV point;
    EXPECT_TRUE(std::isnan(point.u) && std::isnan(point.v));
    const Vec state;
    for (double d : state.data)
        EXPECT_TRUE(std::isnan(d));
}

TEST(Globals, StartValues) {
    EXPECT_EQ(globalR, 1000.0);
    EXPECT_EQ(globalDistance, 3.0);
    EXPECT_TRUE(wallTexture.empty());
    EXPECT_EQ(worldMap.pixels, nullptr);
}

TEST(TruncToInt, TruncatesTowardZeroAndSaturatesToTheLowestValue) {
    constexpr std::int32_t lowest = -2147483647 - 1;
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double x;
        std::int32_t expected;
    } cases[] = {
        {0.0, 0}, {-0.0, 0}, {0.99, 0}, {-0.99, 0}, {7.9, 7}, {-7.9, -7},
        {2147483647.0, 2147483647}, {2147483647.9, 2147483647}, {2147483648.0, lowest},
        {-2147483648.0, lowest}, {-2147483648.9, lowest}, {-2147483649.0, lowest},
        {1e300, lowest}, {-1e300, lowest}, {inf, lowest}, {-inf, lowest},
        {std::numeric_limits<double>::quiet_NaN(), lowest},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(truncToInt(c.x), c.expected) << c.x;
        EXPECT_EQ(truncToInt(static_cast<long double>(c.x)), c.expected) << c.x;
    }
    // Extended values just below a whole number truncate below it, where a rounding to
    // double first would land on the whole number.
    EXPECT_EQ(truncToInt(180.0L - 1e-15L), 179);
    EXPECT_EQ(truncToInt(2147483647.5L), 2147483647);
    EXPECT_EQ(truncToInt(-2147483648.5L), lowest);
}

}  // namespace
}  // namespace geometry
