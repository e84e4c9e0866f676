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
    for (double d : state.data) EXPECT_TRUE(std::isnan(d));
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
        {0.0, 0},
        {-0.0, 0},
        {0.99, 0},
        {-0.99, 0},
        {7.9, 7},
        {-7.9, -7},
        {2147483647.0, 2147483647},
        {2147483647.9, 2147483647},
        {2147483648.0, lowest},
        {-2147483648.0, lowest},
        {-2147483648.9, lowest},
        {-2147483649.0, lowest},
        {1e300, lowest},
        {-1e300, lowest},
        {inf, lowest},
        {-inf, lowest},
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
    // Just inside the range, where the nearest double is already the next whole number.
    EXPECT_EQ(truncToInt(2147483648.0L - 1e-9L), 2147483647);
    EXPECT_EQ(truncToInt(-2147483649.0L + 1e-9L), lowest);
    EXPECT_EQ(truncToInt(-180.0L + 1e-15L), -179);
    EXPECT_EQ(truncToInt(1.0L - 1e-19L), 0);
}

TEST(TruncToInt, ExtendedValuesAgreeWithTheDirectConversion) {
    // Values at and around whole numbers, one extended ulp and a few double ulps away.
    for (long double whole :
         {0.0L, 1.0L, 2.0L, 179.0L, 180.0L, 359.0L, 720.0L, 1e6L, 16777217.0L, 2147483647.0L}) {
        for (long double sign : {1.0L, -1.0L}) {
            const long double base = sign * whole;
            for (long double offset : {0.0L, 1e-19L, 1e-16L, 1e-13L, 1e-7L, 0.25L, 0.5L, 0.75L}) {
                for (long double x :
                     {base + offset, base - offset, std::nextafter(base + offset, 1e300L),
                      std::nextafter(base - offset, -1e300L)}) {
                    if (x > -2147483649.0L && x < 2147483648.0L) {
                        EXPECT_EQ(truncToInt(x), static_cast<std::int32_t>(x))
                            << static_cast<double>(x);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace geometry
