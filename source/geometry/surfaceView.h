#pragma once

// Render<World>::drawSurface and Render<World>::drawPoints: the rotatable perspective view of
// the whole surface, drawn as a cloud of grid points with the depth buffer hiding far ones,
// and the viewer's position and the traced points marked on it.

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "geometry/Render.h"
#include "geometry/Surface.h"
#include "geometry/colors.h"
#include "geometry/extendedPi.h"
#include "geometry/globals.h"
#include "geometry/rotMatrix.h"
#include "geometry/truncToInt.h"
#include "img/ImageZ.h"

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

}  // namespace surfaceView

template <class World>
void Render<World>::drawSurface(img::ImageZ& image, const Params& params) {
    const SurfaceProjection projection(image, params);
    image.clear();

    // The grid's u and their sines and cosines, once per call (the same values the embedding
    // would compute at every point).
    double gridU[surfaceView::gridColumns], sinU[surfaceView::gridColumns],
        cosU[surfaceView::gridColumns];
    for (std::int32_t j = 0; j < surfaceView::gridColumns; ++j) {
        gridU[j] = surfaceView::gridU(j);
        sinU[j] = std::sin(gridU[j]);
        cosU[j] = std::cos(gridU[j]);
    }

    // Rows ascending, then columns ascending: of two points at the same depth on one pixel
    // the first one drawn stays (the depth test is strict).
    for (std::int32_t i = 1; i <= World::lastGridRow; ++i) {
        const double v = World::gridV(i);
        const double sinV = std::sin(v), cosV = std::cos(v);
        for (std::int32_t j = 0; j < surfaceView::gridColumns; ++j) {
            double x, y, z;
            World::Geometry::embeddingFromTrig(gridU[j], v, sinU[j], cosU[j], sinV, cosV, x, y, z);
            SurfaceProjection::Point p;
            if (!projection.project(x, y, z, p)) continue;
            // The colouring is pure, so it is left out for points the picture would drop or
            // the depth test would refuse anyway; putPixelZ repeats both tests.
            if (p.column < 0 || p.row < 0 || p.column >= image.width || p.row >= image.height)
                continue;
            const auto px = static_cast<int>(p.column), py = static_cast<int>(p.row);
            if (!(image.depth[py * image.width + px] > p.depth)) continue;
            image.putPixelZ(px, py, World::color(gridU[j], v), p.depth);
        }
    }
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
