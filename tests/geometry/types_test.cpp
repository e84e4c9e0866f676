#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/colors.h"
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
    EXPECT_EQ(worldMap.pixels(), nullptr);
}

// The map finds the wall marker anywhere inside its width x height, rows read through the
// stride, and nowhere outside: neither in the words a stride skips nor below the last row.
TEST(WorldMap, KnowsWhetherAnyOfItsPixelsIsTheWallMarker) {
    constexpr std::int32_t columns = 8, rows = 5, stride = 10;
    const struct {
        const char* name;
        std::int32_t markerIndex;  // in the buffer, or -1 for none
        std::int32_t width, height;
        bool bottomUp;  // pixels at the buffer's last row, stride -10
        bool expected;
    } cases[] = {
        {"no marker", -1, columns, rows, false, false},
        {"first pixel", 0, columns, rows, false, true},
        {"last pixel", (rows - 1) * stride + columns - 1, columns, rows, false, true},
        {"middle", 2 * stride + 3, columns, rows, false, true},
        {"in the words the stride skips", stride + columns, columns, rows, false, false},
        {"below the last row", rows * stride, columns, rows, false, false},
        {"right of a narrower width", 5, 5, rows, false, false},
        {"no columns", 0, 0, rows, false, false},
        {"negative width", 0, -3, rows, false, false},
        {"no rows", 0, columns, 0, false, false},
        {"bottom-up, top row", (rows - 1) * stride, columns, rows, true, true},
        {"bottom-up, bottom row", columns - 1, columns, rows, true, true},
    };
    for (const auto& c : cases) {
        std::vector<std::uint32_t> buffer((rows + 1) * stride, 0x123456);
        if (c.markerIndex >= 0) buffer[std::size_t(c.markerIndex)] = wallMarker;
        const WorldMap map =
            c.bottomUp
                ? WorldMap(nullptr, buffer.data() + (rows - 1) * stride, c.width, c.height, -stride)
                : WorldMap(nullptr, buffer.data(), c.width, c.height, stride);
        EXPECT_EQ(map.holdsWallMarker(), c.expected) << c.name;
        // The answer travels with the map.
        const WorldMap copy = map;
        EXPECT_EQ(copy.holdsWallMarker(), c.expected) << c.name;
    }
    std::vector<std::uint32_t> markers(stride * rows, wallMarker);
    EXPECT_FALSE(WorldMap(nullptr, nullptr, columns, rows, stride).holdsWallMarker());
    EXPECT_FALSE(WorldMap().holdsWallMarker());
    EXPECT_TRUE(WorldMap(nullptr, markers.data(), columns, rows, stride).holdsWallMarker());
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
