#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numbers>
#include <set>
#include <tuple>
#include <vector>

#include "geometry/rotMatrix.h"
#include "geometry/wideVectors.h"
#include "worldsTable.h"

namespace geometry {
namespace {

using testing::GlobalsGuard;

constexpr double pi = std::numbers::pi;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The double nearest to pi * numerator / denominator, worked out in quadruple precision
// (pi to about 107 bits from the two doubles nearest to it and to the rest), independently of
// the extended-precision arithmetic of the code under test.
double nearestDouble(std::int64_t numerator, std::int64_t denominator) {
    const __float128 piQ = static_cast<__float128>(3.141592653589793116) + 1.2246467991473532e-16;
    return static_cast<double>(piQ * numerator / denominator);
}

TEST(RotMatrix, IsTheIdentityAtYawAndPitchZero) {
    const Matrix3 m = rotMatrix(Params{});
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(m[r][c], r == c ? 1.0 : 0.0) << r << c;
}

TEST(RotMatrix, UsesTheNearestDoubleOfEveryWholeDegree) {
    for (std::int32_t degrees = 0; degrees < 360; ++degrees) {
        const double angle = nearestDouble(degrees, 180);
        Params yaw, pitch;
        yaw.yaw = degrees;
        pitch.pitch = degrees;
        const Matrix3 a = rotMatrix(yaw), b = rotMatrix(pitch);
        EXPECT_EQ(a[0][0], std::cos(angle)) << degrees;
        EXPECT_EQ(a[2][0], std::sin(angle)) << degrees;
        EXPECT_EQ(b[1][1], std::cos(angle)) << degrees;
        EXPECT_EQ(b[1][2], -std::sin(angle)) << degrees;
    }
}

TEST(RotMatrix, AppliesThePitchFirstThenTheYaw) {
    Params p;
    p.yaw = 30;
    p.pitch = 50;
    const double sa = std::sin(nearestDouble(30, 180)), ca = std::cos(nearestDouble(30, 180));
    const double sb = std::sin(nearestDouble(50, 180)), cb = std::cos(nearestDouble(50, 180));
    const Matrix3 expected = {{{ca, -(sa * sb), -(sa * cb)}, {0, cb, -sb}, {sa, ca * sb, ca * cb}}};
    EXPECT_EQ(rotMatrix(p), expected);
}

TEST(SurfaceGrid, AnglesAreTheNearestDoubles) {
    for (std::int32_t j = 0; j < 2000; ++j)
        ASSERT_EQ(surfaceView::gridU(j), nearestDouble(2 * j, 2000)) << j;
    for (std::int32_t i = 1; i <= Earth::lastGridRow; ++i) {
        ASSERT_EQ(Earth::gridV(i), nearestDouble(i - 500, 1000)) << i;
        ASSERT_EQ(FatBall::gridV(i), Earth::gridV(i));
    }
    for (std::int32_t i = 1; i <= Donut::lastGridRow; ++i)
        ASSERT_EQ(Donut::gridV(i), nearestDouble(2 * (i - 350), 700)) << i;
    EXPECT_EQ(Earth::lastGridRow, 998);
    EXPECT_EQ(Sphere::lastGridRow, 998);
    EXPECT_EQ(Donut::lastGridRow, 698);
    EXPECT_EQ(BlackHole::lastGridRow, 698);
    EXPECT_EQ(Wormhole::lastGridRow, 1198);
    // Plain double arithmetic in the order written: 8i / 700 + 1 and (i - 600) 10 / 1200.
    EXPECT_EQ(BlackHole::gridV(1), 8.0 / 700 + 1);
    EXPECT_EQ(BlackHole::gridV(698), 5584.0 / 700 + 1);
    EXPECT_EQ(Wormhole::gridV(1), -5990.0 / 1200);
    EXPECT_EQ(Wormhole::gridV(1198), 5980.0 / 1200);
    EXPECT_EQ(Wormhole::gridV(600), 0.0);
}

// The surface view embeds its grid from tables of sines and cosines; the result must be the
// surface's own embedding, bit for bit, at every grid point.
template <class World>
void expectGridEmbeddingIsTheEmbedding(double R) {
    GlobalsGuard guard;
    globalR = R;
    for (std::int32_t i = 1; i <= World::lastGridRow; ++i) {
        const double v = World::gridV(i);
        for (std::int32_t j = 0; j < 2000; ++j) {
            const double u = surfaceView::gridU(j);
            double x1, y1, z1, x2, y2, z2;
            World::Geometry::embedding(u, v, x1, y1, z1);
            World::Geometry::embeddingFromTrig(u, v, std::sin(u), std::cos(u), std::sin(v),
                                               std::cos(v), x2, y2, z2);
            if (x1 != x2 || y1 != y2 || z1 != z2)
                FAIL() << World::name << " at row " << i << ", column " << j << ": (" << x1 << ", "
                       << y1 << ", " << z1 << ") != (" << x2 << ", " << y2 << ", " << z2 << ")";
        }
    }
}

TEST(SurfaceGrid, EmbeddingFromTablesIsTheSurfacesEmbedding) {
    for (double R : {1000.0, 1234.5678}) {
        expectGridEmbeddingIsTheEmbedding<Earth>(R);
        expectGridEmbeddingIsTheEmbedding<Sphere>(R);
        expectGridEmbeddingIsTheEmbedding<FatBall>(R);
        expectGridEmbeddingIsTheEmbedding<Donut>(R);
        expectGridEmbeddingIsTheEmbedding<BlackHole>(R);
        expectGridEmbeddingIsTheEmbedding<Wormhole>(R);
    }
}

TEST(RedShade, RunsFromNearToFar) {
    const double R = 1000;
    const struct {
        double q2;
        std::uint32_t expected;
    } cases[] = {
        {-R, 0xf80000}, {-R / 2, 188u << 16}, {0, 0x800000}, {R / 2, 68u << 16}, {R, 0x080000}};
    for (const auto& c : cases) EXPECT_EQ(redShade(c.q2, R), c.expected) << c.q2;

    GlobalsGuard guard;
    globalR = R;
    EXPECT_EQ(Earth::pointColor(-R), 0xf80000u);
    EXPECT_EQ(FatBall::pointColor(R / 2), 68u << 16);
    EXPECT_EQ(Donut::pointColor(-3 * R), 0xf80000u);  // the torus's scale is 3 R
    EXPECT_EQ(Donut::pointColor(-R), 168u << 16);
    EXPECT_EQ(BlackHole::pointColor(R), 0xf80000u);
    EXPECT_EQ(Wormhole::pointColor(-R), 0xf80000u);
}

TEST(SurfaceProjection, TruncatesOffsetsTowardTheCentre) {
    GlobalsGuard guard;
    globalR = 1;
    globalDistance = 0;
    const img::ImageZ image(513, 400);  // odd width: centre column 256
    const SurfaceProjection projection(image, Params{});
    const double f = 513 / 1.2;
    const struct {
        double x, y;
        std::int64_t column, row;
    } cases[] = {{0, 0, 256, 200},
                 {-0.7, 0.7, 256, 200},
                 {0.7, -0.7, 256, 200},
                 {-1.0, 1.0, 255, 199},
                 {5.9, -3.2, 261, 203}};
    for (const auto& c : cases) {
        SurfaceProjection::Point p;
        ASSERT_TRUE(projection.project(c.x, c.y, f, p));  // depth f: scale exactly 1
        EXPECT_EQ(p.column, c.column) << c.x;
        EXPECT_EQ(p.row, c.row) << c.y;
        EXPECT_EQ(p.depth, f);
    }
}

TEST(SurfaceProjection, NearLimitIsStrict) {
    GlobalsGuard guard;
    globalR = 1;
    globalDistance = 0;
    const img::ImageZ image(512, 512);
    const SurfaceProjection projection(image, Params{});
    const double f = 512 / 1.2;
    SurfaceProjection::Point p;
    EXPECT_TRUE(projection.project(0, 0, f, p));
    EXPECT_FALSE(projection.project(0, 0, std::nextafter(f, 0.0), p));
    // A NaN depth passes the limit and lands far off the picture.
    ASSERT_TRUE(projection.project(nan, 0, 500, p));
    EXPECT_LT(p.column, 0);
    ASSERT_TRUE(projection.project(0, 1e300, 500, p));
    EXPECT_GT(p.row, std::numeric_limits<std::int32_t>::max());
}

// What projectAll must give for one point: project()'s result where it lands inside the
// picture, and -1 for the column and row elsewhere.
struct ExpectedPixel {
    std::int32_t column, row;
    double depth;
    bool inside;
};

ExpectedPixel expectedPixel(const SurfaceProjection& projection, const img::ImageZ& image, double x,
                            double y, double z) {
    SurfaceProjection::Point p;
    const bool near = projection.project(x, y, z, p);
    if (!near || p.column < 0 || p.row < 0 || p.column >= image.width || p.row >= image.height)
        return {-1, -1, 0, false};
    return {static_cast<std::int32_t>(p.column), static_cast<std::int32_t>(p.row), p.depth, true};
}

// Points through projectAll the way a grid row goes through projectRowPlain and projectRowAvx2:
// in fixed-size arrays of a whole number of the widest vectors, with the loop inlined into a copy
// built for the default processor and into one built for AVX2, so that the compiler runs every
// point in vectors, two at a time in the plain copy and four in the wide one. The wide copy may
// be called only where hasAvx2() is true.
struct Lanes {
    static constexpr std::int32_t count = 32;
    double x[count], y[count], z[count];
};

struct ProjectedLanes {
    std::int32_t column[Lanes::count], row[Lanes::count];
    double depth[Lanes::count];
};

[[gnu::always_inline]] inline void projectLanesInline(const SurfaceProjection& projection,
                                                      const Lanes& lanes, std::int32_t width,
                                                      std::int32_t height,
                                                      ProjectedLanes& __restrict out) {
    projection.projectAll(
        [&](std::int32_t n, double& x, double& y, double& z) {
            x = lanes.x[n];
            y = lanes.y[n];
            z = lanes.z[n];
        },
        Lanes::count, width, height, out.column, out.row, out.depth);
}

[[gnu::noinline]] void projectLanesPlain(const SurfaceProjection& projection, const Lanes& lanes,
                                         std::int32_t width, std::int32_t height,
                                         ProjectedLanes& __restrict out) {
    projectLanesInline(projection, lanes, width, height, out);
}

VELTRACE_TARGET_AVX2 void projectLanesAvx2(const SurfaceProjection& projection, const Lanes& lanes,
                                           std::int32_t width, std::int32_t height,
                                           ProjectedLanes& __restrict out) {
    projectLanesInline(projection, lanes, width, height, out);
}

TEST(SurfaceProjection, ProjectAllIsProjectPointByPoint) {
    GlobalsGuard guard;
    globalR = 1;
    globalDistance = 0;
    const img::ImageZ image(513, 301);  // odd sizes: centre (256, 150)
    const SurfaceProjection projection(image, Params{});
    const double f = 513 / 1.2;
    const double inf = std::numeric_limits<double>::infinity();
    // At depth f the scale is exactly 1, so x and y are the offsets from the centre.
    const std::vector<std::array<double, 3>> points = {
        {0, 0, f},
        {0, 0, std::nextafter(f, 0.0)},  // just nearer than the near limit
        {-256, 0, f},                    // column 0
        {-257, 0, f},                    // column -1
        {256.9, 0, f},                   // column 512, the last
        {257, 0, f},                     // column 513, past the edge
        {0, 150, f},                     // row 0
        {0, 151, f},                     // row -1
        {0, -150.5, f},                  // row 300, the last
        {0, -151, f},                    // row 301, past the edge
        {-0.99, 0.99, f},                // truncated toward the centre
        {nan, 0, f},
        {0, nan, f},
        {0, 0, nan},
        {inf, 0, f},
        {0, -inf, f},
        {1e300, 0, 500},
        {0, -1e300, 500},
        {-1e12, 3, 1e13},  // far away, scaled back into the picture
        {2147483647.0, 0, f},
        {-2147483649.0, 0, f},
        {3, 4, -1e9},  // behind the camera
        {5, -6, 1e6},
    };
    const auto count = static_cast<std::int32_t>(points.size());
    ASSERT_LE(count, Lanes::count);
    // Every lane holds a point of the table, the table over again after its last point.
    Lanes lanes;
    for (std::int32_t n = 0; n < Lanes::count; ++n) {
        const auto& point = points[static_cast<std::size_t>(n % count)];
        lanes.x[n] = point[0];
        lanes.y[n] = point[1];
        lanes.z[n] = point[2];
    }
    for (const bool wide : {false, true}) {
        if (wide && !hasAvx2()) continue;
        SCOPED_TRACE(wide ? "wide copy" : "plain copy");
        ProjectedLanes out;
        if (wide)
            projectLanesAvx2(projection, lanes, image.width, image.height, out);
        else
            projectLanesPlain(projection, lanes, image.width, image.height, out);
        std::int32_t insideCount = 0;
        for (std::int32_t n = 0; n < Lanes::count; ++n) {
            const ExpectedPixel expected =
                expectedPixel(projection, image, lanes.x[n], lanes.y[n], lanes.z[n]);
            SCOPED_TRACE(::testing::Message() << "point " << n % count << " in lane " << n);
            if (!expected.inside) {
                EXPECT_EQ(out.column[n], -1);
                EXPECT_EQ(out.row[n], -1);
                continue;
            }
            if (n < count) ++insideCount;
            EXPECT_EQ(out.column[n], expected.column);
            EXPECT_EQ(out.row[n], expected.row);
            EXPECT_EQ(out.depth[n], expected.depth);
        }
        EXPECT_EQ(insideCount, 8);
    }
}

// Every grid row, projected by the plain copy and by the wide one where the processor has it,
// must land exactly where project() puts each of its points.
template <class World>
void expectRowProjectionIsProjectPointByPoint() {
    const struct {
        std::int32_t yaw, pitch;
        double distanceFactor;
        std::int32_t width, height;
    } cameras[] = {{30, 20, 1, 512, 512}, {120, 40, 0.4, 301, 203}, {250, 330, 60, 160, 120}};
    const surfaceView::Grid<World> grid;
    Render<World> renderer;
    for (const auto& camera : cameras) {
        renderer.setDistance();
        globalDistance *= camera.distanceFactor;
        Params params;
        params.yaw = camera.yaw;
        params.pitch = camera.pitch;
        const img::ImageZ image(camera.width, camera.height);
        const SurfaceProjection projection(image, params);
        for (std::int32_t i = 1; i <= World::lastGridRow; ++i) {
            surfaceView::RowPoints plain, wide;
            surfaceView::projectRowPlain(projection, grid, image.width, image.height, i, plain);
            if (hasAvx2())
                surfaceView::projectRowAvx2(projection, grid, image.width, image.height, i, wide);
            const double v = grid.v[i];
            for (std::int32_t j = 0; j < surfaceView::gridColumns; ++j) {
                double x, y, z;
                World::Geometry::embedding(grid.u[j], v, x, y, z);
                const ExpectedPixel expected = expectedPixel(projection, image, x, y, z);
                for (const surfaceView::RowPoints* points : {&plain, &wide}) {
                    if (points == &wide && !hasAvx2()) continue;
                    const bool same = expected.inside
                                          ? points->column[j] == expected.column &&
                                                points->row[j] == expected.row &&
                                                points->depth[j] == expected.depth
                                          : points->column[j] == -1 && points->row[j] == -1;
                    if (!same)
                        FAIL() << World::name << (points == &wide ? ", wide" : ", plain")
                               << " copy, camera yaw " << camera.yaw << ": row " << i << ", column "
                               << j;
                }
            }
        }
    }
}

TEST(SurfaceGrid, RowProjectionIsProjectPointByPoint) {
    GlobalsGuard guard;
    globalR = 1000;
    expectRowProjectionIsProjectPointByPoint<Earth>();
    expectRowProjectionIsProjectPointByPoint<Sphere>();
    expectRowProjectionIsProjectPointByPoint<FatBall>();
    expectRowProjectionIsProjectPointByPoint<Donut>();
    expectRowProjectionIsProjectPointByPoint<BlackHole>();
    expectRowProjectionIsProjectPointByPoint<Wormhole>();
}

// Whether any segment of the scratch's picture counts as part of the current drawing.
bool holdsAny(const SurfaceWork& work) {
    for (std::int32_t y = 0; y < work.height; ++y)
        for (std::int32_t s = 0; s < work.segmentsPerRow; ++s)
            if (work.holds(s, y)) return true;
    return false;
}

TEST(SurfaceWork, ANewDrawingEmptiesEverySegment) {
    // Width 13: segments of 8 and 5 pixels.
    SurfaceWork work(13, 2);
    work.begin();
    EXPECT_FALSE(holdsAny(work));
    work.take(2, 0);  // stamped by the first drawing only
    const std::size_t last = work.take(12, 1);
    EXPECT_EQ(last, 25u);
    EXPECT_TRUE(work.holds(1, 1));
    EXPECT_FALSE(work.holds(0, 1));
    work.depth[last] = 5;
    work.point[last] = 7;
    // Taking the segment again keeps what it holds.
    EXPECT_EQ(work.take(8, 1), 21u);
    EXPECT_EQ(work.depth[last], 5);

    work.begin();
    EXPECT_FALSE(holdsAny(work));
    work.take(8, 1);
    EXPECT_EQ(work.depth[last], img::ImageZ::emptyDepth);
    EXPECT_EQ(work.point[last], SurfaceWork::noPoint);

    // When the count of drawings runs over, every stamp is reset, so that none of the segments
    // stamped long ago, and none never stamped, counts as part of the new drawing.
    work.generation = std::numeric_limits<std::uint32_t>::max();
    work.take(9, 0);
    work.begin();
    EXPECT_FALSE(holdsAny(work));
    work.take(3, 1);
    EXPECT_TRUE(work.holds(0, 1));
    EXPECT_FALSE(work.holds(0, 0));
}

TEST(SurfaceWork, ADrawingOfAnotherSizeSeesNothingOfTheOnesBefore) {
    SurfaceWork work(13, 2);
    // A drawing that writes every pixel of 13 x 2.
    work.begin();
    for (std::int32_t y = 0; y < 2; ++y)
        for (std::int32_t x = 0; x < 13; ++x) {
            const std::size_t at = work.take(x, y);
            work.depth[at] = 5;
            work.point[at] = 7;
        }
    const double* memory = work.depth.data();

    // A smaller picture, laid out at its own width in the same memory.
    work.begin(5, 3);
    EXPECT_EQ(work.segmentsPerRow, 1);
    EXPECT_FALSE(holdsAny(work));
    const std::size_t at = work.take(4, 2);
    EXPECT_EQ(at, 14u);
    EXPECT_EQ(work.depth[at], img::ImageZ::emptyDepth);
    EXPECT_EQ(work.point[at], SurfaceWork::noPoint);
    EXPECT_EQ(work.depth.data(), memory);

    // A larger one grows the memory.
    work.begin(20, 4);
    EXPECT_EQ(work.segmentsPerRow, 3);
    EXPECT_GE(work.depth.size(), 80u);
    EXPECT_GE(work.point.size(), 80u);
    EXPECT_GE(work.stamp.size(), 12u);
    EXPECT_FALSE(holdsAny(work));
    EXPECT_EQ(work.take(19, 3), 79u);
    EXPECT_EQ(work.depth[79], img::ImageZ::emptyDepth);
    EXPECT_EQ(work.point[79], SurfaceWork::noPoint);
    EXPECT_TRUE(work.holds(2, 3));

    // Back at the first size, nothing of any drawing before counts.
    work.begin(13, 2);
    EXPECT_FALSE(holdsAny(work));
}

// What drawPoints changes on a black picture: (column, row, colour) of every written pixel.
using Marks = std::set<std::tuple<int, int, std::uint32_t>>;

Marks marks(Renderer& renderer, const Params& params, const std::vector<UV>& points,
            int size = 512) {
    img::ImageZ image(size, size);
    renderer.drawPoints(image, points, params);
    Marks result;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (image.pixels[y * size + x] != 0) result.emplace(x, y, image.pixels[y * size + x]);
    EXPECT_TRUE(
        std::all_of(image.depth.begin(), image.depth.end(), [](double d) { return d == 1e6; }));
    return result;
}

Marks marker(int column, int row, int size = 512) {
    Marks result;
    for (int y = row - 1; y <= row + 1; ++y)
        for (int x = column - 1; x <= column + 1; ++x)
            if (x >= 0 && y >= 0 && x < size && y < size) result.emplace(x, y, 0xffffff);
    return result;
}

class SurfaceView : public ::testing::Test {
protected:
    void SetUp() override {
        globalR = 1000;
        globalDistance = 3;
        noViewer.u = nan;  // a NaN position projects off the picture: no marker
        noViewer.v = nan;
    }
    GlobalsGuard guard;
    Params noViewer;
    Render<Earth> earth;
    Render<Sphere> ball;
};

TEST_F(SurfaceView, ProjectsSpherePointsAtYawAndPitchZero) {
    const struct {
        UV point;
        int column, row;
        std::uint32_t colour;  // red shade of q2: 0 level with the origin, -R nearest
    } cases[] = {
        {{0, 0}, 398, 256, 0x800000},          {{pi, 0}, 114, 256, 0x800000},
        {{3 * pi / 2, 0}, 256, 256, 0xf80000}, {{pi / 2, 0}, 256, 256, 0x080000},
        {{0, pi / 2}, 256, 114, 0x800000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(marks(earth, noViewer, {c.point}), (Marks{{c.column, c.row, c.colour}}))
            << c.point.u << ", " << c.point.v;
}

TEST_F(SurfaceView, MarksTheViewerAtTheStartPosition) {
    Params p;
    p.u = 4.7;
    p.v = 0.1;
    EXPECT_EQ(marks(earth, p, {}), marker(254, 235));
}

TEST_F(SurfaceView, YawAndPitchTurnTheSphere) {
    Params p = noViewer;
    p.yaw = 90;
    // u = 0 moves behind the centre (depth 4000), u = pi to the front (depth 2000).
    EXPECT_EQ(marks(ball, p, {{0, 0}}), (Marks{{256, 256, 0x080000}}));
    EXPECT_EQ(marks(ball, p, {{pi, 0}}), (Marks{{256, 256, 0xf80000}}));
    EXPECT_EQ(marks(ball, p, {{0, pi / 2}}), (Marks{{256, 114, 0x800000}}));
    p.pitch = 90;
    EXPECT_EQ(marks(ball, p, {{0, pi / 2}}), (Marks{{114, 256, 0x800000}}));
}

TEST_F(SurfaceView, LaterPointsCoverEarlierOnesAndTheMarker) {
    Params p = noViewer;
    const UV nearest{3 * pi / 2, 0}, farthest{pi / 2, 0};
    EXPECT_EQ(marks(ball, p, {nearest, farthest}), (Marks{{256, 256, 0x080000}}));
    EXPECT_EQ(marks(ball, p, {farthest, nearest}), (Marks{{256, 256, 0xf80000}}));
    // A point on the viewer covers the marker's centre with its red shade.
    p.u = 4.7;
    p.v = 0.1;
    const Marks drawn = marks(ball, p, {{4.7, 0.1}});
    ASSERT_EQ(drawn.size(), 9u);
    for (const auto& [x, y, colour] : drawn) {
        if (x == 254 && y == 235)
            EXPECT_EQ(colour & 0xff00ffffu, 0u);
        else
            EXPECT_EQ(colour, 0xffffffu);
    }
}

TEST_F(SurfaceView, MarkerIsClippedPixelByPixel) {
    // A picture 100 wide: centre 50, focal length 83.33. The point u = pi, v = 0 lies R to the
    // left at depth D, so its column is 50 - trunc(83.33 / globalDistance).
    Params p;
    p.u = pi;
    p.v = 0;
    globalDistance = 83.3333333333333 / 50.5;  // offset 50: column 0
    EXPECT_EQ(marks(ball, p, {}, 100), marker(0, 50, 100));
    globalDistance = 83.3333333333333 / 51.5;  // offset 51: column -1, only column 0 shows
    EXPECT_EQ(marks(ball, p, {}, 100), marker(-1, 50, 100));
    globalDistance = -1;  // behind the camera: no marker, no points
    EXPECT_TRUE(marks(ball, p, {{0, 0}, {1, 0.5}}, 100).empty());
}

TEST_F(SurfaceView, ChangingROnlyScalesTheWorld) {
    Params p;
    p.u = 4.7;
    p.v = 0.1;
    p.yaw = 40;
    p.pitch = 330;
    const std::vector<UV> points = {{0.3, 0.2}, {2.0, -0.7}, {4.0, 1.1}, {5.5, 0.0}};
    const Marks at1000 = marks(ball, p, points);
    globalR = 1234;
    EXPECT_EQ(marks(ball, p, points), at1000);
}

TEST_F(SurfaceView, NearLimitAtExactlyTheFocalLength) {
    // Distance 2: the nearest point (u = 3 pi / 2, q2 = -R) lies at depth R. With R equal to
    // the focal length it is drawn; one unit in the last place less and it is refused.
    Params p = noViewer;
    globalDistance = 2;
    globalR = 512 / 1.2;
    EXPECT_EQ(marks(ball, p, {{3 * pi / 2, 0}}), (Marks{{256, 256, 0xf80000}}));
    globalR = std::nextafter(512 / 1.2, 0.0);
    EXPECT_TRUE(marks(ball, p, {{3 * pi / 2, 0}}).empty());
}

std::int64_t drawnPixels(const img::ImageZ& image) {
    return std::count_if(image.depth.begin(), image.depth.end(), [](double d) { return d < 1e6; });
}

TEST_F(SurfaceView, FarLimitOfTheSurface) {
    // Distance 3: the nearest points lie at depth 2 R, which the cleared depth of 1e6 refuses
    // from R = 500,000 on; the marks have no far limit.
    img::ImageZ image(512, 512);
    Params p;
    p.u = 4.7;
    p.v = 0.1;
    for (Renderer* renderer : {static_cast<Renderer*>(&earth), static_cast<Renderer*>(&ball)}) {
        globalR = 500000;
        renderer->drawSurface(image, p);
        EXPECT_EQ(drawnPixels(image), 0);
        EXPECT_TRUE(std::all_of(image.pixels.begin(), image.pixels.end(),
                                [](std::uint32_t c) { return c == 0; }));
        renderer->drawPoints(image, {{3 * pi / 2, 0}}, p);
        EXPECT_EQ(image.pixels[235 * 512 + 254], 0xffffffu);
        EXPECT_EQ(image.pixels[256 * 512 + 256], 0xf80000u);
        globalR = 499999;
        renderer->drawSurface(image, p);
        EXPECT_GT(drawnPixels(image), 0);
    }
}

TEST_F(SurfaceView, CameraInsideOrBehindTheSphere) {
    img::ImageZ image(512, 512);
    const double f = 512 / 1.2;
    globalDistance = 1;  // the camera on the surface: the near cap is cut away
    ball.drawSurface(image, noViewer);
    const double nearest = *std::min_element(image.depth.begin(), image.depth.end());
    EXPECT_GE(nearest, f);
    // The centre shows the inside of the far hemisphere, about 2 R away.
    EXPECT_GT(image.depth[256 * 512 + 256], 1900.0);
    EXPECT_LE(image.depth[256 * 512 + 256], 2000.0);
    EXPECT_NE(image.pixels[256 * 512 + 256], 0u);

    globalDistance = -1;  // every depth at most 0
    ball.drawSurface(image, noViewer);
    EXPECT_EQ(drawnPixels(image), 0);
}

TEST_F(SurfaceView, SurfaceClearsFirstAndShowsTheNearSide) {
    img::ImageZ image(512, 512);
    image.fillRows(0, 512, 0x123456);
    image.depth.assign(image.depth.size(), -1.0);
    ball.drawSurface(image, noViewer);
    // Yaw 0, pitch 0, distance 3: the sphere's outline has radius R f / sqrt(D^2 - R^2),
    // about 150.8 pixels; nothing outside it, and the centre shows the nearest point.
    for (int y = 0; y < 512; y += 7)
        for (int x = 0; x < 512; x += 7) {
            const double r = std::hypot(x - 256, y - 256);
            const std::uint32_t c = image.pixels[y * 512 + x];
            if (r > 152) {
                EXPECT_TRUE(c == 0 && image.depth[y * 512 + x] == 1e6) << x << "," << y;
            }
            if (r < 149) {
                EXPECT_LT(image.depth[y * 512 + x], 3000.0) << x << "," << y;
            }
        }
    EXPECT_EQ(image.depth[256 * 512 + 256], 2000.0);
    // The nearest point, u = 3 pi / 2, v = 0, is grid point (500, 1500): lon 270, la 0.
    EXPECT_EQ(image.pixels[256 * 512 + 256], synthColor(surfaceView::gridU(1500), 0.0));
}

TEST_F(SurfaceView, OfEqualDepthsTheFirstGridPointStays) {
    // Wormhole at pitch 90: the points (u, v) and (u, -v) are mirror images across the view
    // plane through the centre row. Near that row both land on one pixel at exactly the same
    // depth, and the one with v below 0 (the smaller row index) must stay: its colour has blue
    // dimmed, its partner's blue is full wherever the shade reaches 128.
    Render<Wormhole> wormhole;
    globalDistance = 12;
    Params p = noViewer;
    p.pitch = 90;
    img::ImageZ image(512, 512);
    wormhole.drawSurface(image, p);
    int drawn = 0, fullShade = 0;
    for (int x = 0; x < 512; ++x) {
        const std::uint32_t c = image.pixels[256 * 512 + x];
        if (image.depth[256 * 512 + x] == 1e6) continue;
        ++drawn;
        if ((c & 0x808000) != 0) ++fullShade;
        EXPECT_EQ(c & 0x80, 0u) << "column " << x;
    }
    EXPECT_GT(drawn, 50);
    EXPECT_GT(fullShade, 10);  // shades of 128 and more do occur in the row
}

}  // namespace
}  // namespace geometry
