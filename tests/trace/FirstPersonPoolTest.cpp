// The first-person picture and point list must not depend on the pool: whatever the number of
// threads and whichever worker traces which column, a trace gives what tracing its columns one
// after another, left to right, directly on the output picture gives. That includes the rows a
// trace leaves alone (they keep what the output picture showed before), the tail fill from the
// left neighbour (which reads that neighbour's finished pixel) and the order of the points.
//
// The reference here is a plain serial march of its own, written on the output picture, so it
// shares none of the work pictures, row bookkeeping and merging under test.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "geometry/drawFloorRay.h"
#include "geometry/evolveRK.h"
#include "geometry/extendedPi.h"
#include "geometry/renderers.h"
#include "geometry/truncToInt.h"
#include "geometry/worlds.h"
#include "platform/WorkerPool.h"
#include "support/moduleStateGuard.h"
#include "syntheticWorldMap.h"

namespace {

using namespace geometry;
using platform::WorkerPool;

#if defined(__SANITIZE_THREAD__)
constexpr bool underThreadSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
constexpr bool underThreadSanitizer = true;
#else
constexpr bool underThreadSanitizer = false;
#endif
#else
constexpr bool underThreadSanitizer = false;
#endif

struct SerialView {
    std::vector<UV> points;
    std::int32_t columns = 0, columnsAtStepLimit = 0;
};

// The first-person view of (u, v) as the columns traced one after another on `image` give it,
// and how many columns the step limit ended.
template <class World>
SerialView serialView(img::ImageZ& image, const Params& params, double u, double v) {
    using Geometry = typename World::Geometry;
    const std::int32_t w = image.width, h = image.height;
    const std::int32_t horizonRow = 3 * h / 8, eyeRows = 5 * h / 8;
    const std::int32_t rangeRows = truncToInt(static_cast<double>(eyeRows) / params.range);
    const double focalLength = static_cast<double>(w) / 1.2;
    image.fillRows(0, horizonRow + rangeRows, skyColor);

    SerialView view;
    for (std::int32_t c = 0; c < w / 2 * 2; ++c) {
        ++view.columns;
        const std::int32_t x = c - w / 2;
        const double angle = static_cast<double>(piL * params.heading / 180.0L +
                                                 std::atan(static_cast<double>(x) / focalLength));
        const double r = std::sqrt(focalLength * focalLength + static_cast<double>(x * x));
        double du = 0, dv = 0;
        Geometry::initialVelocity(u, v, angle, du, dv);
        std::int32_t k = eyeRows;
        if (k <= rangeRows) continue;
        Vec state;
        state.data = {u, du, v, dv};
        double s = 0, target = r, step = params.step;
        for (std::int32_t j = 1;; ++j) {
            const double pu = state.data[0], pv = state.data[2];
            if (params.walls && World::color(pu, pv) == wallMarker) {
                ColumnRows unused;
                columnTrace::drawWallColumn(image, c, h, horizonRow, r, s, pu, pv, unused);
                break;
            }
            if (s >= target) {
                --k;
                image.putPixel(c, horizonRow + k, World::color(pu, pv));
                target = (static_cast<double>(eyeRows) * r) / static_cast<double>(k);
                if (c % 64 == 0) view.points.push_back(UV{pu, pv});
                if (params.dynStep) step = std::sqrt(target - s);
            }
            if (j == 5000) {
                ++view.columnsAtStepLimit;
                for (--k; k >= rangeRows; --k) {
                    if constexpr (World::blackTailFill)
                        image.putPixel(c, horizonRow + k, 0);
                    else
                        image.repeatPixel(c, horizonRow + k);
                }
                break;
            }
            const double ds = Geometry::norm(pu, pv, state.data[1] * step, state.data[3] * step);
            state = evolveRK<Geometry::geodesicStep>(state, step);
            s = s + ds;
            if (k <= rangeRows) break;
        }
    }
    return view;
}

// A picture whose every pixel differs from its neighbours, for rows that a trace leaves alone.
void fillWithPattern(img::ImageZ& image) {
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = static_cast<std::uint32_t>(i * 2654435761u) >> 8;
}

// Empty when the pictures are equal, else where and how much they differ.
std::string pictureDifference(const img::ImageZ& actual, const img::ImageZ& expected) {
    std::size_t count = 0, first = 0;
    for (std::size_t i = 0; i < expected.pixels.size(); ++i)
        if (actual.pixels[i] != expected.pixels[i] && count++ == 0) first = i;
    if (count == 0) return {};
    const auto w = static_cast<std::size_t>(expected.width);
    std::ostringstream text;
    text << count << " pixels differ, the first at column " << first % w << ", row " << first / w
         << ": " << std::hex << actual.pixels[first] << " instead of " << expected.pixels[first];
    return text.str();
}

// Empty when the point lists are equal bit for bit and in order, else where they part.
std::string pointDifference(const std::vector<UV>& actual, const std::vector<UV>& expected) {
    const auto same = [](const UV& a, const UV& b) {
        return std::bit_cast<std::uint64_t>(a.u) == std::bit_cast<std::uint64_t>(b.u) &&
               std::bit_cast<std::uint64_t>(a.v) == std::bit_cast<std::uint64_t>(b.v);
    };
    std::size_t i = 0;
    while (i < actual.size() && i < expected.size() && same(actual[i], expected[i])) ++i;
    if (i == actual.size() && i == expected.size()) return {};
    std::ostringstream text;
    text << actual.size() << " points instead of " << expected.size()
         << ", the first difference at point " << i;
    return text.str();
}

// One trace of a sequence, on the same renderer and output picture as the ones before it.
struct Trace {
    double heading, range;
    bool walls, dynStep;
    double step;
};

std::string describe(const Trace& t) {
    std::ostringstream text;
    text << "heading " << t.heading << ", range " << t.range << ", walls " << t.walls
         << ", dynamic step " << t.dynStep << ", step " << t.step;
    return text.str();
}

// Every combination of walls, dynamic step and range 8 or 20, with the range changing from 8 to
// 20 with walls off and walls going off after being on, and the last trace given twice. The
// picture is smaller than the program's to keep the serial references quick, but its odd width
// leaves one column untraced, and with the steps scaled to the picture the outer columns reach
// the step limit at range 20 while the middle ones paint every row; a step of 0.5 makes every
// column reach it there.
const Trace sequence[] = {
    {100, 8, false, false, 1}, {100, 20, false, false, 1}, {355, 20, true, false, 1},
    {355, 20, true, true, 1},  {30, 8, true, true, 1},     {30, 8, false, true, 1},
    {217, 20, false, true, 1}, {217, 8, true, false, 1},   {5, 20, false, false, 0.5},
    {5, 20, true, false, 0.5}, {250, 20, false, false, 1}, {250, 20, false, false, 1},
};
// Under the thread sanitizer, to keep its run short, a much smaller picture with its steps
// shortened in proportion, and only the first eight traces, which hold every combination and
// both changes.
constexpr std::int32_t pictureWidth = underThreadSanitizer ? 49 : 267;
constexpr std::int32_t pictureHeight = underThreadSanitizer ? 40 : 240;
constexpr double stepScale = underThreadSanitizer ? 0.11 : 0.9;
constexpr std::size_t traceCount = underThreadSanitizer ? 8 : std::size(sequence);

// The module-wide state that the traces read, set for these tests and restored afterwards.
class FirstPersonPool : public testing::Test {
protected:
    void SetUp() override {
        globalR = 1000;
        worldMap = syntheticWorldMap();
        wallTexture.resize(128 * 128);
        for (std::uint32_t index = 0; index < wallTexture.size(); ++index)
            wallTexture[index] = 0x602000 + ((index * 2654435761u) >> 24);
    }

    template <class World>
    void sequenceOnEveryPool();

private:
    testSupport::ModuleStateGuard savedState;
};

template <class World>
void FirstPersonPool::sequenceOnEveryPool() {
    const std::size_t threadCounts[] = {0, 1, 3, 7};
    struct Traced {
        std::unique_ptr<WorkerPool> pool;
        Render<World> renderer;
        img::ImageZ image{pictureWidth, pictureHeight};
    };
    std::vector<std::unique_ptr<Traced>> pools;
    for (std::size_t threads : threadCounts) {
        pools.push_back(std::make_unique<Traced>());
        pools.back()->pool = std::make_unique<WorkerPool>(threads);
        fillWithPattern(pools.back()->image);
    }
    img::ImageZ reference(pictureWidth, pictureHeight);
    fillWithPattern(reference);

    Params params;
    params.u = 4.7;
    params.v = 0.1;
    Render<World>().ensureCorrectPos(params);
    // Traces where the step limit ends some columns but not all, so that filled columns follow
    // painted ones and filled ones, across the pools' work units.
    std::int32_t partlyAtStepLimit = 0;
    for (const Trace& trace : std::span(sequence).first(traceCount)) {
        SCOPED_TRACE(describe(trace));
        params.heading = trace.heading;
        params.range = trace.range;
        params.walls = trace.walls;
        params.dynStep = trace.dynStep;
        params.step = trace.step * stepScale;
        const SerialView expected = serialView<World>(reference, params, params.u, params.v);
        if (expected.columnsAtStepLimit > 0 && expected.columnsAtStepLimit < expected.columns)
            ++partlyAtStepLimit;
        for (std::size_t i = 0; i < pools.size(); ++i) {
            Traced& traced = *pools[i];
            const auto points = drawFloorRay(traced.renderer, *traced.pool, traced.image, params,
                                             params.u, params.v);
            ASSERT_EQ(pictureDifference(traced.image, reference), "")
                << threadCounts[i] << " pool threads";
            ASSERT_EQ(pointDifference(points, expected.points), "")
                << threadCounts[i] << " pool threads";
        }
    }
    EXPECT_GE(partlyAtStepLimit, 2);
}

TEST_F(FirstPersonPool, EarthTracesLikeColumnsOneAfterAnother) { sequenceOnEveryPool<Earth>(); }
TEST_F(FirstPersonPool, BallTracesLikeColumnsOneAfterAnother) { sequenceOnEveryPool<Sphere>(); }
TEST_F(FirstPersonPool, FatBallTracesLikeColumnsOneAfterAnother) { sequenceOnEveryPool<FatBall>(); }
TEST_F(FirstPersonPool, DonutTracesLikeColumnsOneAfterAnother) { sequenceOnEveryPool<Donut>(); }
TEST_F(FirstPersonPool, BlackHoleTracesLikeColumnsOneAfterAnother) {
    sequenceOnEveryPool<BlackHole>();
}
TEST_F(FirstPersonPool, WormholeTracesLikeColumnsOneAfterAnother) {
    sequenceOnEveryPool<Wormhole>();
}

// The program's view of the Fat ball at its start, rendered at range 8 and then at range 20,
// heading 100, on a pool of seven threads. At range 20 the top floor rows lie beyond the step
// limit: screen column 0 keeps what range 8 showed there (sky) and the columns to its right
// repeat their left neighbours, from column 340 on in rows 206 to 209. A work unit's first
// column must repeat its neighbour as the output picture shows it; its own work picture holds
// black in these rows, which were sky at range 8.
TEST_F(FirstPersonPool, FatBallTailFillRepeatsTheFinishedLeftNeighbourAcrossWorkUnits) {
    Params params;
    params.heading = 100;
    params.step = 1;
    params.u = 4.7;
    params.v = 0.1;
    params.walls = false;
    params.dynStep = false;
    img::ImageZ expected(534, 480), image(534, 480);
    WorkerPool pool(7);
    Render<FatBall> renderer;
    for (double range : {8.0, 20.0}) {
        params.range = range;
        const auto expectedPoints =
            serialView<FatBall>(expected, params, params.u, params.v).points;
        const auto points = drawFloorRay(renderer, pool, image, params, params.u, params.v);
        ASSERT_EQ(pictureDifference(image, expected), "") << "range " << range;
        ASSERT_EQ(pointDifference(points, expectedPoints), "") << "range " << range;
    }
    for (std::int32_t y = 206; y <= 209; ++y)
        for (std::int32_t x = 0; x < 534; ++x)
            ASSERT_NE(image.pixels[std::size_t(y) * 534 + std::size_t(x)], 0u) << x << ", " << y;
}

}  // namespace
