#include "geometry/colorings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

#include "geometry/colors.h"
#include "geometry/globals.h"
#include "geometry/worlds.h"

namespace geometry {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double pi = std::numbers::pi;

double deg(double degrees) { return degrees * pi / 180; }

struct Case {
    double u, v;
    std::uint32_t expected;
};

// Arguments that reach the colourings from diverging geodesics; every one must give a
// defined colour (the sanitizer build checks the conversions and the integer arithmetic).
const double extremeArguments[] = {nan,   inf,   -inf,   1e300, -1e300, 1e10,
                                   -1e10, 3.7e9, -3.7e9, 0.0,   -0.0};

class Colorings : public testing::Test {
protected:
    void TearDown() override { globalR = 1000; }
};

TEST_F(Colorings, SynthColorTable) {
    const Case cases[] = {
        {0, 0, 0x404040},
        {0.2181661565, 0.2181661565, wallMarker},  // 12.5 degrees: lon 12, la 12, 192 mod 20 = 12
        {deg(15.5), deg(15.5), wallMarker},        // the last degree of the block
        {deg(16.5), deg(12.5), 0x3030b0},          // just outside it: c 28, shade 176, blue full
        {deg(10.5), deg(-9.5), wallMarker},        // la -9: (-9 + 180) mod 20 = 11
        {nan, nan, 0x505050},                      // lon 232, lat -128 folds to -52
        {deg(190.5), deg(0.5), 0xb838b8},          // c 190: shade 184, red full, green dimmed
        {deg(120.5), deg(0.5), 0x20a0a0},          // c 120: shade 160, red dimmed, green full
        {deg(120.5), deg(-20.5), 0x109010},        // la -20: blue dimmed
        {deg(120.5), deg(170.5), 0x088888},        // lat 170 folds over the pole to la 10
        {deg(120.5), deg(-190.5), 0x088888},       // -190 is 170 one turn on
        {deg(3720.5), deg(730.5), 0x088888},       // ten and two whole turns further
    };
    for (const Case& c : cases)
        EXPECT_EQ(synthColor(c.u, c.v), c.expected) << c.u / pi * 180 << ", " << c.v / pi * 180;
}

TEST_F(Colorings, SynthColorReadsTheMirroredLatitudeBeyondAPole) {
    for (int lat = 91; lat < 180; lat += 7) {
        EXPECT_EQ(synthColor(deg(33.5), deg(lat + 0.5)),
                  synthColor(deg(33.5), deg(180 - lat + 0.5)))
            << lat;
        EXPECT_EQ(synthColor(deg(33.5), deg(-lat - 0.5)),
                  synthColor(deg(33.5), deg(-180 + lat - 0.5)))
            << lat;
    }
}

TEST_F(Colorings, DonutColorTable) {
    const Case cases[] = {
        {0, 0, 0x404040},
        {nan, nan, wallMarker},                // a = b = 232
        {deg(190.5), deg(190.5), wallMarker},  // a 190; (190 + 180) mod 20 = 10
        {deg(120.5), deg(200.5), 0x008080},    // c 16, shade 128: red dimmed, green and blue full
        {deg(120.5), deg(0.5), 0x20a020},      // c 120, shade 160: blue dimmed for b up to 179
        {deg(-240.5), deg(-160.5), 0x008080},  // a 120 and b 200 after a turn; no fold
        {deg(-239.5), deg(-159.5), 0x008080},  // truncation toward zero: a 121, b 201
    };
    for (const Case& c : cases)
        EXPECT_EQ(Donut::color(c.u, c.v), c.expected) << c.u / pi * 180 << ", " << c.v / pi * 180;
}

TEST_F(Colorings, BlackHoleColorTable) {
    const Case cases[] = {
        {0, 4, 0x800000},       // X 4000, Y 0: c 400, shade 128, red full
        {pi / 2, 2, 0x2020a0},  // X 0, Y -2000: c -200, shade 160; -2000 / 640 = -3 is odd
        {nan, nan, 0x404040},   // X = Y = -2147483648: c 0, all dimmed
    };
    for (const Case& c : cases)
        EXPECT_EQ(blackHoleColor(c.u, c.v), c.expected) << c.u << ", " << c.v;
    // The cells are fixed in world units: R moves the point into another cell.
    globalR = 2000;
    EXPECT_EQ(blackHoleColor(0, 4), 0x404040u);  // X 8000: c 800, shade 64, which no mask changes
}

TEST_F(Colorings, WormholeColorTable) {
    const Case cases[] = {
        {0, 0, 0x505050},   // X 1000, Y 0; blue dimmed because v is not above 0
        {pi, 1, 0x2020a0},  // X -2000: c -200, shade 160, blue full for v above 0
        {pi, -1, 0x202020},
        {nan, nan, 0x404040},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wormholeColor(c.u, c.v), c.expected) << c.u << ", " << c.v;
    globalR = 500;
    EXPECT_EQ(wormholeColor(pi, 1), 0x3030b0u);  // X -1000: c -100, shade 176
}

TEST_F(Colorings, GroundPlaneColoringsNeverMarkAWall) {
    for (double R : {100.0, 1000.0, 1e6}) {
        globalR = R;
        for (int i = 0; i < 200; ++i)
            for (int j = 0; j < 100; ++j) {
                const double u = i * 0.0317, v = -5 + j * 0.1423;
                EXPECT_LE(blackHoleColor(u, 1 + std::abs(v)) >> 16, 0xbcu);
                EXPECT_LE(wormholeColor(u, v) >> 16, 0xbcu);
            }
    }
}

TEST_F(Colorings, ExtremeArgumentsGiveDefinedColours) {
    for (double u : extremeArguments)
        for (double v : extremeArguments) {
            const std::uint32_t colours[] = {synthColor(u, v), Donut::color(u, v),
                                             blackHoleColor(u, v), wormholeColor(u, v),
                                             earthColor(u, v)};
            for (std::uint32_t c : colours) EXPECT_EQ(c >> 24, 0u) << u << ", " << v;
        }
}

// Earth samples a 720 x 360 map; a synthetic one whose words name their row and column
// shows exactly which texel each lookup reads.
class EarthColor : public testing::Test {
protected:
    static constexpr std::uint32_t word(int row, int column) {
        return std::uint32_t(row) << 12 | column;
    }

    void SetUp() override {
        texels.resize(720 * 360);
        for (int row = 0; row < 360; ++row)
            for (int column = 0; column < 720; ++column)
                texels[row * 720 + column] = word(row, column);
        worldMap = WorldMap{nullptr, texels.data(), 720, 360, 720};
    }
    void TearDown() override { worldMap = WorldMap{}; }

    std::vector<std::uint32_t> texels;
};

TEST_F(EarthColor, Rows) {
    const struct {
        double v;
        int row;
    } cases[] = {
        {0, 180},
        {-pi / 2, 359},
        {pi / 2, 1},  // the double nearest pi/2 lies just below 180 half-degrees
        {1.6, 3},     // beyond the north pole: mirrored
        {-1.6, 356},
        {nan, 308},           // -2147483648 half-degrees, a whole number of turns from -128
        {deg(200.25), 140},   // 400 half-degrees: one turn back to 40
        {deg(-200.25), 220},  // -400: -40
        {deg(-360.25), 179},  // -720: ends on -360, folded to row 179
        {1e10, 308},          // beyond 32 bits: as NaN
        {-inf, 308},
    };
    for (const auto& c : cases) EXPECT_EQ(earthColor(0.0, c.v), word(c.row, 0)) << c.v;
}

TEST_F(EarthColor, Columns) {
    const struct {
        double u;
        int column;
    } cases[] = {
        {4.7, 538},
        {-0.01, 719},
        {pi / 360 * 0.999, 0},  // truncation toward zero: within half a degree of 0
        {-pi / 360 * 0.999, 0},
        {-pi / 360 * 1.001, 719},
        {2 * pi + 0.01, 1},
        {1e300, 592},  // -2147483648 half-degrees: -128 + 720
        {nan, 592},
    };
    for (const auto& c : cases) EXPECT_EQ(earthColor(c.u, 0.0), word(180, c.column)) << c.u;
}

TEST_F(EarthColor, EveryLatitudeReadsARowOfTheMap) {
    for (double v = -40; v < 40; v += 0.0137) {
        const std::uint32_t c = earthColor(1.0, v);
        EXPECT_LT(c >> 12, 360u) << v;
        EXPECT_EQ(c & 0xfff, 114u) << v;
    }
}

TEST_F(EarthColor, WithoutAMapTheSphereIsBlack) {
    worldMap = WorldMap{};
    EXPECT_EQ(earthColor(0.3, 0.2), 0u);
    // A picture too small for the lookups counts as no map.
    worldMap = WorldMap{nullptr, texels.data(), 360, 180, 360};
    EXPECT_EQ(earthColor(4.7, -1.5), 0u);
}

}  // namespace
}  // namespace geometry
