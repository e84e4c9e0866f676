#include "geometry/drawFloorRay.h"
#include "geometry/renderers.h"
#include "geometry/worlds.h"
#include "platform/WorkerPool.h"
#include "support/worldNames.h"
#include "syntheticWorldMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace geometry;
using platform::WorkerPool;

constexpr std::int32_t screenWidth = 534, screenHeight = 480;
constexpr std::int32_t horizon = 180;

// Texels that no floor colouring, the sky or the marker produces: red channel 0xff, the low 14
// bits the texel's index, so a pixel tells which texel it shows.
constexpr std::uint32_t texelTag = 0xff0000;
bool isTexel(std::uint32_t pixel) { return (pixel & 0xffc000) == texelTag; }
std::int32_t texelColumn(std::uint32_t pixel) { return std::int32_t(pixel & 0x3fff) / 128; }
std::int32_t texelRow(std::uint32_t pixel) { return std::int32_t(pixel & 0x3fff) % 128; }

std::vector<std::uint32_t> taggedTexture() {
    std::vector<std::uint32_t> texture(128 * 128);
    for (std::uint32_t index = 0; index < texture.size(); ++index)
        texture[index] = texelTag | index;
    return texture;
}

// The module-wide state as the shell sets it up, with a synthetic world map.
class ShellState : public testing::Environment {
public:
    void SetUp() override {
        globalR = 1000;
        wallTexture = taggedTexture();
        worldMap = syntheticWorldMap();
    }
};
[[maybe_unused]] const auto* const shellState = testing::AddGlobalTestEnvironment(new ShellState);

Params viewParams(double heading, double range, bool walls, bool dynStep) {
    Params params;
    params.heading = heading;
    params.step = 1;
    params.range = range;
    params.u = 4.7;
    params.v = 0.1;
    params.walls = walls;
    params.dynStep = dynStep;
    return params;
}

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

std::uint32_t pixelAt(const img::ImageZ& image, std::int32_t x, std::int32_t y) {
    return image.pixels[std::size_t(y) * std::size_t(image.width) + std::size_t(x)];
}

// Points compared by their bits and in their order, which does not depend on the workers.
std::vector<std::pair<std::uint64_t, std::uint64_t>> asBits(const std::vector<UV>& points) {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> bits;
    for (const auto& point : points)
        bits.emplace_back(std::bit_cast<std::uint64_t>(point.u),
                          std::bit_cast<std::uint64_t>(point.v));
    return bits;
}

template <class World>
class FirstPerson : public testing::Test {};

using testSupport::WorldNames;
using Worlds = testing::Types<Earth, Sphere, FatBall, Donut, BlackHole, Wormhole>;
TYPED_TEST_SUITE(FirstPerson, Worlds, WorldNames);

TYPED_TEST(FirstPerson, PictureAndPointsDoNotDependOnTheWorkerCount) {
    WorkerPool serial(0), parallel(5);
    for (bool wallsAndDynamicStep : {false, true}) {
        SCOPED_TRACE(wallsAndDynamicStep ? "walls and dynamic step" : "plain");
        Params params = viewParams(90, 8, wallsAndDynamicStep, wallsAndDynamicStep);
        Render<TypeParam> one, many;
        one.ensureCorrectPos(params);
        img::ImageZ alone(screenWidth, screenHeight), shared(screenWidth, screenHeight);
        auto pointsAlone = drawFloorRay(one, serial, alone, params, params.u, params.v);
        auto pointsShared = drawFloorRay(many, parallel, shared, params, params.u, params.v);
        EXPECT_TRUE(alone.pixels == shared.pixels);
        EXPECT_EQ(asBits(pointsAlone), asBits(pointsShared));
        EXPECT_EQ(many.images.size(), 6u);
        for (auto owner : many.columnOwner) ASSERT_TRUE(owner >= 0 && owner <= 5);
        for (std::size_t c = 0; c < one.columnOwner.size(); ++c) ASSERT_EQ(one.columnOwner[c], 0);
    }
}

TYPED_TEST(FirstPerson, RangeOneShowsOnlySky) {
    WorkerPool pool(3);
    for (bool walls : {false, true}) {
        Params params = viewParams(45, 1, walls, false);
        Render<TypeParam> renderer;
        renderer.ensureCorrectPos(params);
        img::ImageZ image(screenWidth, screenHeight);
        auto points = drawFloorRay(renderer, pool, image, params, params.u, params.v);
        EXPECT_TRUE(points.empty());
        EXPECT_TRUE(std::all_of(image.pixels.begin(), image.pixels.end(), [](std::uint32_t p) {
            return p == skyColor;
        })) << (walls ? "walls on" : "walls off");
        ASSERT_EQ(renderer.columnOwner.size(), std::size_t(screenWidth));
        for (auto owner : renderer.columnOwner) EXPECT_TRUE(owner >= 0 && owner <= 3);
    }
}

// Walls off: the sky lies above the first floor row (range 8: rows 0 to 216), the traces paint
// every floor row, and only the sampled screen columns 0, 64, ..., 512 record points, one per row.
TEST(FirstPersonFrame, SkyAboveTheFloorAndOnePointPerSampledFloorRow) {
    WorkerPool pool(3);
    Render<Sphere> renderer;
    Params params = viewParams(90, 8, false, false);
    img::ImageZ image(screenWidth, screenHeight);
    auto points = drawFloorRay(renderer, pool, image, params, params.u, params.v);
    EXPECT_EQ(points.size(), 9u * (300 - 37));
    for (std::int32_t y = 0; y < screenHeight; ++y)
        for (std::int32_t x = 0; x < screenWidth; ++x)
            ASSERT_EQ(pixelAt(image, x, y) == skyColor, y < horizon + 37) << x << ", " << y;
}

// On the Ball the rays are great circles: the point recorded for floor row k lies where the
// ray first reached the distance eyeRows × r / (k + 1), within one step beyond it. Checked up
// to near the antipode, where the great-circle distance turns back.
TEST(FirstPersonFrame, BallRowsLieAtTheirDistanceAlongGreatCircles) {
    WorkerPool pool(0);
    Render<Sphere> renderer;
    Params params = viewParams(90, 8, false, false);
    params.v = 0.3;
    img::ImageZ image(screenWidth, screenHeight);
    auto points = drawFloorRay(renderer, pool, image, params, params.u, params.v);
    ASSERT_EQ(points.size(), 9u * 263);
    const double R = globalR;
    for (std::size_t column = 0; column < 9; ++column) {
        std::int32_t x = std::int32_t(column) * 64 - screenWidth / 2;
        double r = std::sqrt(445.0 * 445.0 + double(x * x));
        for (std::int32_t row = 0; row < 263; ++row) {
            const UV& p = points[column * 263 + std::size_t(row)];
            double cosAngle = std::sin(params.v) * std::sin(p.v) +
                              std::cos(params.v) * std::cos(p.v) * std::cos(p.u - params.u);
            double distance = R * std::acos(std::min(1.0, cosAngle));
            double target = 300 * r / (300 - row);
            if (target > 0.9 * std::numbers::pi * R)
                break;  // the rest of this ray lies near or past the antipode
            ASSERT_GT(distance, target - 1e-6 * target)
                << "column " << column * 64 << " row " << row;
            ASSERT_LT(distance, target + 1 + 1e-6 * target)
                << "column " << column * 64 << " row " << row;
        }
    }
}

// Range 20 with a fixed step: the top floor rows stand for more than 8,000 units, beyond the
// step limit, and are filled: from the left neighbour on the Ball (so the whole row repeats what
// screen column 0 showed from the trace before), black on the Donut.
TEST(FirstPersonFrame, RowsBeyondTheStepLimitAreFilledPerWorld) {
    WorkerPool pool(3);
    const std::int32_t row = horizon + 15;

    // The dynamic step reaches the far rows, so the first trace paints them all.
    Render<Sphere> ball;
    img::ImageZ image(screenWidth, screenHeight);
    Params params = viewParams(90, 20, false, true);
    drawFloorRay(ball, pool, image, params, params.u, params.v);
    const std::uint32_t leftEdge = pixelAt(image, 0, row);
    ASSERT_NE(leftEdge, 0u);
    ASSERT_NE(leftEdge, skyColor);
    params.dynStep = false;
    auto points = drawFloorRay(ball, pool, image, params, params.u, params.v);
    for (std::int32_t x = 0; x < screenWidth; ++x)
        ASSERT_EQ(pixelAt(image, x, row), leftEdge) << "column " << x;
    EXPECT_LT(points.size(), 9u * (300 - 15));

    Render<Donut> donut;
    drawFloorRay(donut, pool, image, params, params.u, params.v);
    for (std::int32_t x = 0; x < screenWidth; ++x)
        ASSERT_EQ(pixelAt(image, x, row), 0u) << "column " << x;
}

// With walls on, a worker's picture keeps the walls it drew for whatever columns it traced;
// the next trace must not show them where its own columns have none.
TEST(FirstPersonWalls, WallsOfAnEarlierTraceLeaveTheSky) {
    WorkerPool pool(5);
    Render<Sphere> used, fresh;
    img::ImageZ before(screenWidth, screenHeight), after(screenWidth, screenHeight),
        reference(screenWidth, screenHeight);
    Params first = viewParams(30, 8, true, false), second = viewParams(200, 8, true, false);
    drawFloorRay(used, pool, before, first, first.u, first.v);
    drawFloorRay(used, pool, after, second, second.u, second.v);
    drawFloorRay(fresh, pool, reference, second, second.u, second.v);

    std::int32_t gone = 0;
    for (std::int32_t y = 0; y < horizon + 37; ++y)
        for (std::int32_t x = 0; x < screenWidth; ++x) {
            ASSERT_EQ(pixelAt(after, x, y), pixelAt(reference, x, y)) << x << ", " << y;
            if (isTexel(pixelAt(before, x, y)) && pixelAt(after, x, y) == skyColor) ++gone;
        }
    EXPECT_GT(gone, 1000) << "the two views should differ in their walls above the horizon";
}

// Every wall pixel shows a texel of the texture: one texture column per screen column, rows
// running down the wall from texel row 0 at the top of a wall shorter than the picture.
TEST(FirstPersonWalls, WallColumnsSampleInsideTheTexture) {
    WorkerPool pool(3);
    struct View {
        double heading, u, v;
    };
    // Far walls, walls just in front (taller than the picture) and views across many blocks.
    const View views[] = {{90, 4.7, 0.1},
                          {30, 4.7, 0.1},
                          {0, radians(272.5), radians(9.5)},
                          {90, radians(269.5), radians(12.5)},
                          {225, 1.0, -0.7}};
    std::int32_t tallWalls = 0, shortWalls = 0;
    for (const auto& view : views) {
        Render<Sphere> renderer;
        Params params = viewParams(view.heading, 8, true, false);
        img::ImageZ image(screenWidth, screenHeight);
        drawFloorRay(renderer, pool, image, params, view.u, view.v);
        for (std::int32_t x = 0; x < screenWidth; ++x) {
            std::int32_t top = -1, previousRow = -1, sCol = -1;
            for (std::int32_t y = 0; y < screenHeight; ++y) {
                std::uint32_t pixel = pixelAt(image, x, y);
                if (!isTexel(pixel)) continue;
                if (top < 0) {
                    top = y;
                    sCol = texelColumn(pixel);
                    if (top > 0) {
                        ++shortWalls;
                        ASSERT_EQ(texelRow(pixel), 0) << "column " << x;
                    } else {
                        ++tallWalls;
                    }
                }
                ASSERT_EQ(texelColumn(pixel), sCol) << x << ", " << y;
                ASSERT_GE(texelRow(pixel), previousRow) << x << ", " << y;
                previousRow = texelRow(pixel);
            }
            if (top <= 0) continue;
            // A wall of n rows shorter than the picture: its top 3/8 of its height above the
            // horizon, and the 128 texel rows spread evenly over its rows.
            std::int32_t n = 0;
            while (top + n < screenHeight && isTexel(pixelAt(image, x, top + n))) ++n;
            ASSERT_EQ(top, horizon - 3 * n / 8) << "column " << x;
            for (std::int32_t m = 0; m < n; ++m)
                ASSERT_EQ(texelRow(pixelAt(image, x, top + m)), std::int32_t(128.0 / n * m))
                    << "column " << x << " wall row " << m << " of " << n;
        }
    }
    EXPECT_GT(tallWalls, 0);
    EXPECT_GT(shortWalls, 0);
}

// A viewer standing on a wall block meets the wall at arc length 0: the wall is as near as a
// wall can be and covers every traced column from top to bottom; no floor point is recorded.
TEST(FirstPersonWalls, ViewerInsideAWallSeesItEverywhere) {
    WorkerPool pool(3);
    Render<Sphere> renderer;
    Params params = viewParams(90, 8, true, false);
    params.u = radians(272.5);
    params.v = radians(12.5);
    ASSERT_EQ(synthColor(params.u, params.v), wallMarker);
    img::ImageZ image(screenWidth, screenHeight);
    auto points = drawFloorRay(renderer, pool, image, params, params.u, params.v);
    EXPECT_TRUE(points.empty());
    for (std::int32_t x = 0; x < screenWidth; ++x) {
        std::int32_t sCol = texelColumn(pixelAt(image, x, 0));
        for (std::int32_t y = 0; y < screenHeight; ++y) {
            ASSERT_TRUE(isTexel(pixelAt(image, x, y))) << x << ", " << y;
            ASSERT_EQ(texelColumn(pixelAt(image, x, y)), sCol) << x << ", " << y;
        }
    }
}

// Until a texture is loaded the walls show as blocks of the marker colour.
TEST(FirstPersonWalls, MissingTextureDrawsMarkerColouredWalls) {
    WorkerPool pool(3);
    auto texture = std::exchange(wallTexture, {});
    Render<Sphere> renderer;
    Params params = viewParams(30, 8, true, false);
    img::ImageZ image(screenWidth, screenHeight);
    drawFloorRay(renderer, pool, image, params, params.u, params.v);
    wallTexture = std::move(texture);
    EXPECT_GT(std::count(image.pixels.begin(), image.pixels.end(), wallMarker), 10000);
}

// A renderer that traced one picture size re-makes its work pictures for another, and traces it
// as a new renderer would.
TEST(FirstPersonFrame, PictureOfAnotherSizeIsTracedLikeByANewRenderer) {
    WorkerPool pool(3);
    Render<Donut> used, fresh;
    Params params = viewParams(90, 8, false, false);
    img::ImageZ large(screenWidth, screenHeight), small(200, 100), reference(200, 100);
    drawFloorRay(used, pool, large, params, params.u, params.v);
    auto points = drawFloorRay(used, pool, small, params, params.u, params.v);
    auto referencePoints = drawFloorRay(fresh, pool, reference, params, params.u, params.v);
    EXPECT_TRUE(small.pixels == reference.pixels);
    EXPECT_EQ(asBits(points), asBits(referencePoints));
    for (const auto& picture : used.images)
        EXPECT_TRUE(picture->width == 200 && picture->height == 100);
    EXPECT_EQ(used.columnOwner.size(), 200u);
    drawFloorRay(used, pool, large, params, params.u, params.v);
}

// A Ball whose colouring fails at one point of the view.
struct FailingBall : Sphere {
    static inline bool armed = false;
    static std::uint32_t color(double u, double v) {
        if (armed && u > 4.72) throw std::runtime_error("colouring failed");
        return Sphere::color(u, v);
    }
};

TEST(FirstPersonFrame, FailureInAColumnReachesTheCallerAndTheNextTraceWorks) {
    WorkerPool pool(5);
    Render<FailingBall> renderer;
    Params params = viewParams(90, 8, false, false);
    img::ImageZ image(screenWidth, screenHeight);
    FailingBall::armed = true;
    EXPECT_THROW(drawFloorRay(renderer, pool, image, params, params.u, params.v),
                 std::runtime_error);
    FailingBall::armed = false;

    Render<Sphere> reference;
    img::ImageZ expected(screenWidth, screenHeight);
    auto points = drawFloorRay(renderer, pool, image, params, params.u, params.v);
    auto expectedPoints = drawFloorRay(reference, pool, expected, params, params.u, params.v);
    EXPECT_TRUE(image.pixels == expected.pixels);
    EXPECT_EQ(asBits(points), asBits(expectedPoints));
}

// The renderer's own operation traces on the process-wide pool.
TEST(FirstPersonFrame, RendererOperationUsesTheProcessWidePool) {
    Render<Sphere> renderer, reference;
    Params params = viewParams(90, 8, false, false);
    img::ImageZ image(screenWidth, screenHeight), expected(screenWidth, screenHeight);
    Renderer& asRenderer = renderer;
    auto points = asRenderer.drawFloorRay(image, params, params.u, params.v);
    WorkerPool serial(0);
    auto expectedPoints = drawFloorRay(reference, serial, expected, params, params.u, params.v);
    EXPECT_EQ(renderer.images.size(), WorkerPool::global().size() + 1);
    EXPECT_TRUE(image.pixels == expected.pixels);
    EXPECT_EQ(asBits(points), asBits(expectedPoints));
}

}  // namespace
