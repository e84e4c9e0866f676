// drawSurface spread over worker pools of several sizes must give the picture and depths of the
// single pass on a pool without threads, bit for bit.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "geometry/SurfaceScratches.h"
#include "geometry/renderers.h"
#include "platform/WorkerPool.h"
#include "support/worldNames.h"
#include "worldsTable.h"

namespace geometry {
namespace {

using platform::WorkerPool;

template <class World>
class SurfaceViewOnPools : public ::testing::Test {};

using testSupport::WorldNames;
using Worlds = ::testing::Types<Earth, Sphere, FatBall, Donut, BlackHole, Wormhole>;
TYPED_TEST_SUITE(SurfaceViewOnPools, Worlds, WorldNames);

// How much of the picture the surface covers, so that no comparison is an empty one by mistake.
enum class Coverage { some, few, anything };

struct Camera {
    const char* what;
    std::int32_t yaw, pitch;
    double distanceFactor;  // times the world's own camera distance
    std::int32_t width, height;
    Coverage coverage;
};

// Each camera is drawn after the one before it by the same renderers, so that the scratches
// are reused after other pictures of the same size, with nearer and farther points, and made
// anew for another size.
const Camera cameras[] = {
    // The near limit cuts the surface open.
    {"close up", 120, 40, 0.4, 512, 512, Coverage::some},
    {"the shell's first view", 30, 20, 1, 512, 512, Coverage::some},
    // A width that is no multiple of the scratch's segments of 8 pixels.
    {"an odd size", 75, 15, 1, 301, 203, Coverage::some},
    // The whole surface in a few dozen pixels: thousands of points per pixel.
    {"far away", 250, 330, 60, 160, 120, Coverage::few},
    // The Wormhole's points (u, v) and (u, -v) seen from above lie at exactly the same depth,
    // and near the centre row on the same pixel; they come from grid rows far apart, so from
    // different workers, and the one of the smaller row must stay.
    {"seen from above, equal depths", 0, 90, 1, 160, 120, Coverage::some},
    // So do those of the sphere worlds from the sphere's centre, in a picture of few pixels,
    // where they are the nearest points of the pixels on the centre row. (The other worlds show
    // nothing from there.)
    {"from the centre, equal depths", 0, 0, 0, 16, 16, Coverage::anything},
};

std::int64_t drawnPixels(const img::ImageZ& image) {
    return std::count_if(image.depth.begin(), image.depth.end(),
                         [](double d) { return d != img::ImageZ::emptyDepth; });
}

// The picture that renderer draws of camera on pool, into a picture that held other pixels and
// depths before.
template <class World>
img::ImageZ drawnBy(Render<World>& renderer, WorkerPool& pool, const Camera& camera) {
    renderer.setDistance();
    globalDistance *= camera.distanceFactor;
    Params params;
    params.yaw = camera.yaw;
    params.pitch = camera.pitch;
    img::ImageZ image(camera.width, camera.height);
    image.fillRows(0, camera.height, 0x123456);
    image.depth.assign(image.depth.size(), -1.0);
    drawSurface(renderer, pool, image, params);
    return image;
}

TYPED_TEST(SurfaceViewOnPools, SameSurfaceAsWithoutThreads) {
    testing::GlobalsGuard guard;
    globalR = 1000;
    std::vector<std::uint32_t> map(720 * 360);
    for (std::uint32_t i = 0; i < map.size(); ++i) map[i] = (i * 2654435761u) >> 8;
    worldMap = WorldMap{nullptr, map.data(), 720, 360, 720};

    WorkerPool serial(0);
    Render<TypeParam> serialRenderer;
    struct Pooled {
        WorkerPool pool;
        Render<TypeParam> renderer;
    };
    Pooled pooled[] = {{WorkerPool(1), {}}, {WorkerPool(3), {}}, {WorkerPool(7), {}}};

    for (const Camera& camera : cameras) {
        SCOPED_TRACE(camera.what);
        const img::ImageZ expected = drawnBy(serialRenderer, serial, camera);
        const std::int64_t drawn = drawnPixels(expected);
        if (camera.coverage != Coverage::anything) {
            ASSERT_GT(drawn, 0);
        }
        if (camera.coverage == Coverage::few) {
            ASSERT_LT(drawn, 1000);
        }

        for (Pooled& each : pooled) {
            SCOPED_TRACE(std::to_string(each.pool.size()) + " threads");
            // drawSurface must clear what the picture held.
            const img::ImageZ image = drawnBy(each.renderer, each.pool, camera);
            EXPECT_TRUE(image.pixels == expected.pixels);
            EXPECT_TRUE(image.depth == expected.depth);
        }
    }
}

// Renderers of two worlds draw in turn on the process's one set of scratches, pictures of
// different sizes, a larger one with much drawn followed by a smaller one with little: every
// drawing gives its own single pass, with nothing left over from the drawing before it.
TEST(SurfaceScratches, TwoWorldsDrawInTurnOnTheOneSet) {
    testing::GlobalsGuard guard;
    globalR = 1000;
    Render<Donut> donut;
    Render<Wormhole> wormhole;
    struct Turn {
        bool isDonut;
        const Camera& camera;
    };
    const Turn turns[] = {
        {false, cameras[1]},  // the shell's first view, 512 x 512
        {true, cameras[3]},   // far away, 160 x 120
        {false, cameras[2]},  // an odd size, 301 x 203
        {true, cameras[0]},   // close up, 512 x 512
        {false, cameras[4]},  // seen from above, equal depths, 160 x 120
        {true, cameras[1]},   // the shell's first view, 512 x 512
        {false, cameras[3]},  // far away, 160 x 120
        {true, cameras[2]},   // an odd size, 301 x 203
    };
    const auto drawn = [&](const Turn& turn, WorkerPool& pool) {
        return turn.isDonut ? drawnBy(donut, pool, turn.camera)
                            : drawnBy(wormhole, pool, turn.camera);
    };

    WorkerPool serial(0);
    WorkerPool pools[] = {WorkerPool(1), WorkerPool(3), WorkerPool(7)};
    const SurfaceScratches& scratches = SurfaceScratches::process();
    std::vector<const double*> memory;
    for (const Turn& turn : turns) {
        SCOPED_TRACE(std::string(turn.isDonut ? "Donut, " : "Wormhole, ") + turn.camera.what);
        const img::ImageZ expected = drawn(turn, serial);
        ASSERT_GT(drawnPixels(expected), 0);
        for (WorkerPool& pool : pools) {
            SCOPED_TRACE(std::to_string(pool.size()) + " threads");
            const img::ImageZ image = drawn(turn, pool);
            EXPECT_TRUE(image.pixels == expected.pixels);
            EXPECT_TRUE(image.depth == expected.depth);
        }
        // One scratch per worker of the largest pool, sized by the first picture, the largest,
        // and kept from then on.
        ASSERT_EQ(scratches.work.size(), 8u);
        if (memory.empty())
            for (const auto& work : scratches.work) memory.push_back(work->depth.data());
        for (std::size_t i = 0; i < memory.size(); ++i)
            EXPECT_EQ(scratches.work[i]->depth.data(), memory[i]);
    }
}

}  // namespace
}  // namespace geometry
