/*
 * Tests ColumnContext, which is built from a renderer, a Params, a screen size and a position (u,
 * v) and holds the screen geometry derived from them. One test checks that geometry against a
 * table of sizes and ranges, including ranges the shell never passes. One checks that the walls
 * and dynStep switches and the position are copied, that params and renderer are held by
 * reference, and that there is one empty row entry per column. The last checks which columns
 * samplePhase selects and that each has a point list.
 */
#include "geometry/ColumnContext.h"
#include "geometry/renderers.h"
#include "geometry/worlds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace geometry;

// The inputs width, height and range, then the values ColumnContext is expected to derive from
// them.
struct ScreenCase {
    std::int32_t width, height;
    double range;
    std::int32_t horizonRow, eyeRows, rangeRows;
    double focalLength;
    std::int32_t samplePhase;
};

// An infinite range is expected to leave no range rows, like 1e300.
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(ColumnContext, ScreenGeometry) {
    // The sample phase matches the offset of the leftmost column AND 63: width 534 gives -267 AND
    // 63 = 53.
    const ScreenCase cases[] = {
        {534, 480, 8, 180, 300, 37, 445, 53},   // 300 / 8 = 37.5
        {534, 480, 1, 180, 300, 300, 445, 53},  // no floor row at all
        {534, 480, 20, 180, 300, 15, 445, 53},
        {534, 480, 3, 180, 300, 100, 445, 53},
        {535, 481, 8, 180, 300, 37, 535 / 1.2, 53},  // odd sizes divide toward zero
        {100, 64, 8, 24, 40, 5, 100 / 1.2, 14},      // -(50) AND 63
        {128, 8, 2, 3, 5, 2, 128 / 1.2, 0},
        // Ranges the shell never passes still keep every sky and floor row inside the picture.
        {534, 480, 0.5, 180, 300, 300, 445, 53},
        {534, 480, 0, 180, 300, 300, 445, 53},
        {534, 480, -4, 180, 300, 300, 445, 53},
        {534, 480, std::numeric_limits<double>::quiet_NaN(), 180, 300, 300, 445, 53},
        {534, 480, 1e-320, 180, 300, 300, 445, 53},
        {534, 480, 1e300, 180, 300, 0, 445, 53},
        {534, 480, inf, 180, 300, 0, 445, 53},
    };
    Render<Sphere> renderer;
    for (const auto& c : cases) {
        Params params;
        params.range = c.range;
        ColumnContext<Sphere> context(renderer, params, c.width, c.height, 1.5, -0.25);
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " range " << c.range);
        EXPECT_EQ(context.width, c.width);
        EXPECT_EQ(context.height, c.height);
        EXPECT_EQ(context.horizonRow, c.horizonRow);
        EXPECT_EQ(context.eyeRows, c.eyeRows);
        EXPECT_EQ(context.rangeRows, c.rangeRows);
        // Compared exactly, so the focal length must be width / 1.2 as a double, for example 534 /
        // 1.2 = 445.
        EXPECT_EQ(context.focalLength, c.focalLength);
        EXPECT_EQ(context.samplePhase, c.samplePhase);
        // 180 sky rows plus 300 eye rows is exactly 480, for every range in the table.
        EXPECT_LE(context.horizonRow + context.eyeRows, context.height);
    }
}

TEST(ColumnContext, CopiesTheSwitchesAndPositionAndHasOneRowEntryPerColumn) {
    Render<Donut> renderer;
    Params params;
    params.range = 8;
    params.walls = true;
    params.dynStep = false;
    ColumnContext<Donut> context(renderer, params, 534, 480, 4.7, 0.1);
    EXPECT_TRUE(context.walls);
    EXPECT_FALSE(context.dynStep);
    EXPECT_EQ(context.u, 4.7);
    EXPECT_EQ(context.v, 0.1);
    // Equal addresses show the context refers to the caller's params and renderer.
    EXPECT_EQ(&context.params, &params);
    EXPECT_EQ(&context.renderer, &renderer);
    ASSERT_EQ(context.columnRows.size(), 534u);
    for (const auto& rows : context.columnRows) {
        // Every row range starts out empty.
        EXPECT_EQ(rows.paintedBegin, rows.paintedEnd);
        EXPECT_EQ(rows.wallBegin, rows.wallEnd);
        EXPECT_EQ(rows.repeatBegin, rows.repeatEnd);
    }

    // The first context copied its switches, so a new context is needed to see these values.
    params.walls = false;
    params.dynStep = true;
    ColumnContext<Donut> other(renderer, params, 534, 480, 4.7, 0.1);
    EXPECT_FALSE(other.walls);
    EXPECT_TRUE(other.dynStep);
}

// The offsets whose AND 63 equals the phase are the screen columns 0, 64, 128, ...
TEST(ColumnContext, SampledColumnsStartAtTheLeftEdge) {
    struct Case {
        std::int32_t width;
        std::vector<std::int32_t> columns;
    };
    const Case cases[] = {
        {534, {0, 64, 128, 192, 256, 320, 384, 448, 512}},
        {535, {0, 64, 128, 192, 256, 320, 384, 448, 512}},
        {128, {0, 64}},
        {64, {0}},
        {2, {0}},
        {1, {}},
        {0, {}},
    };
    Render<Sphere> renderer;
    Params params;
    params.range = 8;
    for (const auto& c : cases) {
        ColumnContext<Sphere> context(renderer, params, c.width, 480, 0, 0);
        std::vector<std::int32_t> sampled;
        // Offsets run from -(width / 2) to width / 2 - 1, so widths 534 and 535 give the same
        // columns, and widths 1 and 0 give none.
        for (std::int32_t x = -(c.width / 2); x < c.width / 2; ++x)
            if ((x & 63) == context.samplePhase) sampled.push_back(c.width / 2 + x);
        EXPECT_EQ(sampled, c.columns) << "width " << c.width;
        // One point list for each of them, so their points can be joined in column order.
        EXPECT_EQ(context.pointLists.size(), c.columns.size()) << "width " << c.width;
    }
}

}  // namespace
