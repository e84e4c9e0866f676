#pragma once

// Render<World>::drawSurface and Render<World>::drawPoints: the rotatable perspective view of
// the whole surface, drawn as a cloud of grid points with the depth buffer hiding far ones,
// and the viewer's position and the traced points marked on it.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "geometry/Render.h"
#include "geometry/Surface.h"
#include "geometry/SurfaceScratches.h"
#include "geometry/SurfaceWork.h"
#include "geometry/colors.h"
#include "geometry/extendedPi.h"
#include "geometry/globals.h"
#include "geometry/rotMatrix.h"
#include "geometry/truncToInt.h"
#include "geometry/wideVectors.h"
#include "img/ImageZ.h"
#include "platform/WorkerPool.h"

namespace geometry {

// The camera of one surface-view call: it stands globalDistance R from the embedding's
// origin on the negative side of view axis 2 and looks along it. View axis 0 points right,
// axis 1 up; the depth of a point is its axis-2 coordinate plus the camera offset.
class SurfaceProjection {
public:
    struct Point {
        // 64-bit, so that an offset that truncToInt sent to -2^31 lands outside the picture
        // instead of wrapping; the picture drops every pixel outside it.
        std::int64_t column, row;
        double q2, depth;
    };

    SurfaceProjection(const img::ImageZ& image, const Params& params)
        : m(rotMatrix(params)),
          offset(globalR * globalDistance),
          focal(static_cast<double>(image.width) / 1.2),
          cx(image.width / 2),
          cy(image.height / 2) {}

    // False when the point is nearer than the near limit (depth below the focal length; a
    // point at exactly that depth is drawn). A NaN depth passes and lands off the picture.
    bool project(double x, double y, double z, Point& p) const {
        const double q0 = (m[0][0] * x + m[0][1] * y) + m[0][2] * z;
        const double q1 = (m[1][0] * x + m[1][1] * y) + m[1][2] * z;
        const double q2 = (m[2][0] * x + m[2][1] * y) + m[2][2] * z;
        const double depth = q2 + offset;
        if (focal > depth) return false;
        const double s = focal / depth;
        // The offset is truncated toward zero before the centre is added.
        p.column = cx + std::int64_t{truncToInt(q0 * s)};
        p.row = cy - std::int64_t{truncToInt(q1 * s)};
        p.q2 = q2;
        p.depth = depth;
        return true;
    }

    // project() for the points point(n, x, y, z), n = 0 .. count - 1: column[n], row[n] and
    // depth[n] of those that land inside a picture of width x height, and column[n] = row[n] =
    // -1 for the others.
    //
    // The same steps as project(), written out so that the loop has no branch the compiler
    // cannot turn into a selection and no round depends on another: the compiler may then run
    // several points at once, with the same operations in the same order and the same results.
    // (The scale is also computed for points nearer than the near limit, which are dropped.)
    template <class PointAt>
    void projectAll(PointAt&& point, std::int32_t count, std::int32_t width, std::int32_t height,
                    std::int32_t* column, std::int32_t* row, double* depth) const {
        // Copies that the stores below cannot reach, so that they stay in registers.
        const double m00 = m[0][0], m01 = m[0][1], m02 = m[0][2];
        const double m10 = m[1][0], m11 = m[1][1], m12 = m[1][2];
        const double m20 = m[2][0], m21 = m[2][1], m22 = m[2][2];
        const double offset = this->offset, focal = this->focal;
        const std::int32_t cx = this->cx, cy = this->cy;
        // cx + tx lies in [0, width) for tx in [-cx, width - cx), and cy - ty in [0, height)
        // for ty in (cy - height, cy]; all four bounds are ints.
        const std::int32_t leftmost = -cx, pastRight = width - cx;
        const std::int32_t topmost = cy, pastBottom = cy - height;
        for (std::int32_t n = 0; n < count; ++n) {
            double x, y, z;
            point(n, x, y, z);
            const double q0 = (m00 * x + m01 * y) + m02 * z;
            const double q1 = (m10 * x + m11 * y) + m12 * z;
            const double q2 = (m20 * x + m21 * y) + m22 * z;
            const double d = q2 + offset;
            const double s = focal / d;
            const std::int32_t tx = truncToInt(q0 * s), ty = truncToInt(q1 * s);
            const bool inside = !(focal > d) && tx >= leftmost && tx < pastRight && ty <= topmost &&
                                ty > pastBottom;
            column[n] = inside ? cx + tx : -1;
            row[n] = inside ? cy - ty : -1;
            depth[n] = d;
        }
    }

private:
    Matrix3 m;
    double offset, focal;
    std::int32_t cx, cy;
};

namespace surfaceView {

inline constexpr std::int32_t gridColumns = 2000;

inline bool fitsInt(std::int64_t n) {
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

inline void putPixel(img::ImageZ& image, std::int64_t x, std::int64_t y, std::uint32_t c) {
    if (fitsInt(x) && fitsInt(y)) image.putPixel(static_cast<int>(x), static_cast<int>(y), c);
}

// u of grid column j, pi * 2j / 2000: the double nearest to the exact angle.
inline double gridU(std::int32_t j) { return static_cast<double>(piL * (2 * j) / gridColumns); }

// The grid's u with their sines and cosines, and the world's v, once per call (the same values
// the embedding and the colouring would compute at every point); every worker reads them.
template <class World>
struct Grid {
    Grid() {
        for (std::int32_t j = 0; j < gridColumns; ++j) {
            u[j] = gridU(j);
            sinU[j] = std::sin(u[j]);
            cosU[j] = std::cos(u[j]);
        }
        v[0] = 0;  // no row 0
        for (std::int32_t i = 1; i <= World::lastGridRow; ++i) v[i] = World::gridV(i);
    }
    double u[gridColumns], sinU[gridColumns], cosU[gridColumns];
    double v[World::lastGridRow + 1];
};

// The colour of grid point (i, j). Worlds whose colouring starts from the sine and cosine of u
// take them from the grid's table instead of computing them again for every pixel shown.
template <class World>
std::uint32_t gridColor(const Grid<World>& grid, std::int32_t i, std::int32_t j) {
    if constexpr (requires { World::colorFromTrig(0.0, 0.0, 0.0); })
        return World::colorFromTrig(grid.sinU[j], grid.cosU[j], grid.v[i]);
    else
        return World::color(grid.u[j], grid.v[i]);
}

// The projection of one grid row: for each column j, where its point lands in a picture of
// width x height, or column[j] = row[j] = -1 where it does not, and its depth.
struct RowPoints {
    std::int32_t column[gridColumns], row[gridColumns];
    double depth[gridColumns];
};

// The outputs are declared unaliased: they cannot overlap the grid's tables, so the compiler
// need not check that before it runs the points several at a time.
template <class World>
[[gnu::always_inline]] inline void projectRowInline(const SurfaceProjection& projection,
                                                    const Grid<World>& grid, std::int32_t width,
                                                    std::int32_t height, std::int32_t i,
                                                    RowPoints& __restrict points) {
    const double v = grid.v[i];
    const double sinV = std::sin(v), cosV = std::cos(v);
    projection.projectAll(
        [&](std::int32_t j, double& x, double& y, double& z) {
            World::Geometry::embeddingFromTrig(grid.u[j], v, grid.sinU[j], grid.cosU[j], sinV, cosV,
                                               x, y, z);
        },
        gridColumns, width, height, points.column, points.row, points.depth);
}

// Kept out of line like the wide copy: inlined, it would lose what __restrict says.
template <class World>
[[gnu::noinline]] void projectRowPlain(const SurfaceProjection& projection, const Grid<World>& grid,
                                       std::int32_t width, std::int32_t height, std::int32_t i,
                                       RowPoints& __restrict points) {
    projectRowInline(projection, grid, width, height, i, points);
}

template <class World>
VELTRACE_TARGET_AVX2 void projectRowAvx2(const SurfaceProjection& projection,
                                         const Grid<World>& grid, std::int32_t width,
                                         std::int32_t height, std::int32_t i,
                                         RowPoints& __restrict points) {
    projectRowInline(projection, grid, width, height, i, points);
}

// Projects grid row i for a picture of width x height, with the widest vectors at hand.
template <class World>
void projectRow(const SurfaceProjection& projection, const Grid<World>& grid, std::int32_t width,
                std::int32_t height, std::int32_t i, RowPoints& points) {
    if (hasAvx2())
        projectRowAvx2(projection, grid, width, height, i, points);
    else
        projectRowPlain(projection, grid, width, height, i, points);
}

// Projects the points of grid row i and hands plot(j, column, row, depth) each one that lands
// inside a picture of width x height, in ascending j.
template <class World, class Plot>
void projectGridRow(const SurfaceProjection& projection, const Grid<World>& grid,
                    std::int32_t width, std::int32_t height, std::int32_t i, Plot&& plot) {
    RowPoints points;
    projectRow(projection, grid, width, height, i, points);
    for (std::int32_t j = 0; j < gridColumns; ++j) {
        if (points.column[j] < 0) continue;
        plot(j, points.column[j], points.row[j], points.depth[j]);
    }
}

}  // namespace surfaceView

// The surface view of the renderer's world drawn on the given pool.
//
// On a pool without threads the grid is drawn in one pass into the picture: rows ascending,
// then columns ascending, so that of two points at the same depth on one pixel the first one
// drawn stays (the depth test is strict).
//
// On a pool with threads each worker draws the grid rows it takes into a scratch of its own,
// taken from the one set of the process (SurfaceScratches) that every renderer draws on,
// keeping per pixel the nearest point and, among equally near ones, the first in the grid
// order; the merge then picks per pixel the same from all workers' scratches. That is the point
// the single pass keeps, whichever worker drew which rows. The scratches hold the point's grid
// index rather than its colour, so the colouring runs once per pixel shown, in the merge, and
// not for every point that a nearer one later hides.
template <class World>
void drawSurface(Render<World>&, platform::WorkerPool& pool, img::ImageZ& image,
                 const Params& params) {
    using surfaceView::gridColumns;
    const SurfaceProjection projection(image, params);
    const surfaceView::Grid<World> grid;
    const std::int32_t width = image.width, height = image.height;

    if (pool.size() == 0) {
        image.clear();
        for (std::int32_t i = 1; i <= World::lastGridRow; ++i) {
            surfaceView::projectGridRow(
                projection, grid, width, height, i,
                [&](std::int32_t j, std::int32_t x, std::int32_t y, double depth) {
                    // The colouring is pure, so it is left out for points the depth test
                    // would refuse anyway; putPixelZ repeats the test.
                    if (!(image.depth[y * width + x] > depth)) return;
                    image.putPixelZ(x, y, surfaceView::gridColor(grid, i, j), depth);
                });
        }
        return;
    }

    const auto scratches = SurfaceScratches::process().begin(pool.size() + 1, width, height);
    pool.parallelFor(std::int32_t{1}, World::lastGridRow + 1, [&](std::int32_t i) {
        SurfaceWork& work = *scratches[platform::workerIndex()];
        surfaceView::projectGridRow(
            projection, grid, width, height, i,
            [&](std::int32_t j, std::int32_t x, std::int32_t y, double depth) {
                const auto point = static_cast<std::uint32_t>(i * gridColumns + j);
                // The strict test of putPixelZ: a worker takes its rows in ascending order, so
                // of equally near points its scratch keeps the first in the grid order.
                const std::size_t at = work.take(x, y);
                if (work.depth[at] > depth) {
                    work.depth[at] = depth;
                    work.point[at] = point;
                }
            });
    });

    // Merge one picture row at a time. The row's pixels hold the winning grid index until the
    // colouring replaces it.
    pool.parallelFor(std::int32_t{0}, height, [&](std::int32_t y) {
        const std::int32_t row = y * width;
        double* depth = image.depth.data() + row;
        std::uint32_t* pixels = image.pixels.data() + row;
        std::fill(depth, depth + width, img::ImageZ::emptyDepth);
        std::fill(pixels, pixels + width, SurfaceWork::noPoint);
        for (const auto& entry : scratches) {
            const SurfaceWork& work = *entry;
            for (std::int32_t s = 0; s < work.segmentsPerRow; ++s) {
                if (!work.holds(s, y)) continue;
                const std::int32_t first = s * SurfaceWork::segmentWidth;
                const std::int32_t last = std::min(first + SurfaceWork::segmentWidth, width);
                for (std::int32_t x = first; x < last; ++x) {
                    const auto at = static_cast<std::size_t>(row + x);
                    const double d = work.depth[at];
                    const std::uint32_t point = work.point[at];
                    if (depth[x] > d || (depth[x] == d && pixels[x] > point)) {
                        depth[x] = d;
                        pixels[x] = point;
                    }
                }
            }
        }
        for (std::int32_t x = 0; x < width; ++x) {
            const std::uint32_t point = pixels[x];
            pixels[x] =
                point == SurfaceWork::noPoint
                    ? 0
                    : surfaceView::gridColor(grid, static_cast<std::int32_t>(point / gridColumns),
                                             static_cast<std::int32_t>(point % gridColumns));
        }
    });
}

template <class World>
void Render<World>::drawSurface(img::ImageZ& image, const Params& params) {
    geometry::drawSurface(*this, platform::WorkerPool::global(), image, params);
}

template <class World>
void Render<World>::drawPoints(img::ImageZ& image, const std::vector<UV>& points,
                               const Params& params) {
    using Geometry = typename World::Geometry;
    const SurfaceProjection projection(image, params);

    const auto toScr = [&projection](UV point, std::int64_t& column, std::int64_t& row,
                                     double& q2) {
        double x, y, z;
        Geometry::embedding(point.u, point.v, x, y, z);
        SurfaceProjection::Point p;
        if (!projection.project(x, y, z, p)) return false;
        column = p.column;
        row = p.row;
        q2 = p.q2;
        return true;
    };

    std::int64_t column, row;
    double q2;
    // A 3 x 3 marker at the viewer, each pixel clipped on its own; no depth test: marks show
    // over the surface even where it hides them, and later marks cover earlier ones.
    if (toScr(UV{params.u, params.v}, column, row, q2)) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                surfaceView::putPixel(image, column + dx, row + dy, viewerMarker);
    }
    for (const UV& point : points) {
        if (toScr(point, column, row, q2))
            surfaceView::putPixel(image, column, row, World::pointColor(q2));
    }
}

}  // namespace geometry
