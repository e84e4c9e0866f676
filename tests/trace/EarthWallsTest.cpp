#include "geometry/drawFloorRay.h"
#include "geometry/renderers.h"
#include "geometry/worlds.h"
#include "platform/WorkerPool.h"
#include "support/moduleStateGuard.h"
#include "syntheticWorldMap.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace geometry;

// Earth as it was before its wall test knew the map: the marker is looked up at every march
// step, whatever the map holds. The trace of Earth must equal this one's bit for bit.
struct EarthLookingUpEveryStep : Earth {};

// Texels with a top byte that no map word, the sky or the marker has: a wall pixel is told apart
// from every floor pixel.
constexpr std::uint32_t texelTag = 0x01000000;

// The synthetic map with wall blocks: 3 x 3 degree squares of the marker every 20 degrees of
// longitude and 15 of latitude.
WorldMap mapWithWalls() {
    const WorldMap plain = syntheticWorldMap();
    auto words = std::make_shared<std::vector<std::uint32_t>>(std::size_t{720} * 360);
    for (std::int32_t y = 0; y < 360; ++y)
        for (std::int32_t x = 0; x < 720; ++x) {
            const bool block = x % 40 < 6 && y % 30 < 6;
            (*words)[std::size_t(y) * 720 + std::size_t(x)] = block ? wallMarker : plain.row(y)[x];
        }
    const std::uint32_t* pixels = words->data();
    return WorldMap(std::move(words), pixels, 720, 360, 720);
}

struct Trace {
    std::vector<std::uint32_t> pixels;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> points;  // by their bits, in order
    std::int64_t wallPixels = 0;
};

// A fresh renderer on a pool without threads, so that nothing but the wall test can tell two
// traces apart. The picture is a quarter of the program's, for speed; its geometry is the same.
template <class World>
Trace trace(const Params& params) {
    platform::WorkerPool serial(0);
    Render<World> renderer;
    img::ImageZ image(267, 240);
    Trace result;
    for (const UV& point : drawFloorRay(renderer, serial, image, params, params.u, params.v))
        result.points.emplace_back(std::bit_cast<std::uint64_t>(point.u),
                                   std::bit_cast<std::uint64_t>(point.v));
    result.pixels = image.pixels;
    for (std::uint32_t pixel : image.pixels) result.wallPixels += (pixel >> 24) == (texelTag >> 24);
    return result;
}

class EarthWalls : public testing::Test {
protected:
    void SetUp() override {
        globalR = 1000;
        wallTexture.resize(128 * 128);
        for (std::uint32_t index = 0; index < wallTexture.size(); ++index)
            wallTexture[index] = texelTag | index;
    }

    testSupport::ModuleStateGuard savedState;
};

TEST_F(EarthWalls, TheMapKnowsWhetherItHoldsTheMarker) {
    const WorldMap walls = mapWithWalls(), plain = syntheticWorldMap();
    EXPECT_TRUE(walls.holdsWallMarker());
    EXPECT_FALSE(plain.holdsWallMarker());
    // Whichever map is put in place brings its own answer.
    for (const WorldMap* map : {&walls, &plain, &walls}) {
        worldMap = *map;
        EXPECT_EQ(worldMap.holdsWallMarker(), map->holdsWallMarker());
    }
}

// Walls on, in views across the wall blocks and from a viewer standing on one: Earth's trace equals
// the one that looks the marker up at every step, picture and points. The maps alternate, so that a
// wall test still answering for the map before would show.
TEST_F(EarthWalls, TraceEqualsTheOneThatLooksUpEveryStep) {
    const double degree = std::numbers::pi / 180;
    struct View {
        double heading, u, v;
        bool dynStep;
        bool standsOnWall;
    };
    const View views[] = {
        {90, 4.7, 0.1, false, false},
        {30, 4.7, 0.1, true, false},
        {0, 1.0, -0.7, false, false},
        {200, 2.2, 0.9, true, false},
        {135, 241.2 * degree, -1.2 * degree, false, true},  // map column 482, row 182
        {300, 0.3, 1.6, false, false},                      // beyond the north pole
    };
    const WorldMap walls = mapWithWalls(), plain = syntheticWorldMap();
    for (const View& view : views) {
        for (const WorldMap* map : {&plain, &walls}) {
            worldMap = *map;
            SCOPED_TRACE("view " + std::to_string(&view - views) +
                         (map == &walls ? ", map with walls" : ", map without walls"));
            ASSERT_EQ(earthColor(view.u, view.v) == wallMarker, map == &walls && view.standsOnWall);
            Params params;
            params.heading = view.heading;
            params.step = 1;
            params.range = 8;
            params.u = view.u;
            params.v = view.v;
            params.walls = true;
            params.dynStep = view.dynStep;
            const Trace earth = trace<Earth>(params);
            const Trace reference = trace<EarthLookingUpEveryStep>(params);
            EXPECT_TRUE(earth.pixels == reference.pixels);
            EXPECT_TRUE(earth.points == reference.points);
            if (map == &walls) {
                EXPECT_GT(earth.wallPixels, 1000) << "the view should meet walls";
            } else {
                EXPECT_EQ(earth.wallPixels, 0);
                // Without a marker, walls on shows what walls off shows.
                params.walls = false;
                const Trace wallsOff = trace<Earth>(params);
                EXPECT_TRUE(earth.pixels == wallsOff.pixels);
                EXPECT_TRUE(earth.points == wallsOff.points);
            }
        }
    }
}

}  // namespace
