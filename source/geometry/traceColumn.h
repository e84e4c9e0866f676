#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "geometry/ColumnContext.h"
#include "geometry/Render.h"
#include "geometry/Surface.h"
#include "geometry/colors.h"
#include "geometry/evolveRK.h"
#include "geometry/extendedPi.h"
#include "geometry/globals.h"
#include "geometry/truncToInt.h"
#include "geometry/types.h"
#include "img/ImageZ.h"
#include "platform/WorkerPool.h"

namespace geometry {

namespace columnTrace {

inline constexpr std::int32_t maxSteps = 5000;
inline constexpr std::int32_t textureSize = 128;

// The wall the ray met at arc length s, drawn into column c: a wall height rows tall at distance
// r (in pixels) on the screen, its top 3/8 of its height above the eye, textured with the column
// of the wall texture that the hit point (u, v) selects.
inline void drawWallColumn(img::ImageZ& image, std::int32_t c, std::int32_t height,
                           std::int32_t horizonRow, double r, double s, double u, double v)
{
    // A wall nearer than a 32-bit row count can express, the viewer standing inside it at s = 0
    // included, is drawn as the nearest expressible one: it covers the whole column with the
    // texel rows at eye height. Only a distance that is not a number draws nothing.
    double rows = (r * static_cast<double>(height)) / s;
    std::int32_t wallRows = rows >= 2147483647.0 ? std::numeric_limits<std::int32_t>::max()
                                                 : truncToInt(rows);
    std::int32_t n = wallRows < height ? wallRows : height;
    double texelStep = 128.0 / static_cast<double>(wallRows);
    double offset = 0.0;
    if (height < wallRows) {
        // The texel row shown in the top screen row of a wall taller than the picture.
        std::int64_t hiddenRows = std::int64_t{3} * wallRows / 8 - horizonRow;
        offset = static_cast<double>(hiddenRows) * texelStep;
    }
    if (n <= 0)
        return;
    std::int32_t top = horizonRow - 3 * n / 8;
    std::int32_t sCol = truncToInt((v + u * std::cos(v)) * 500) & (textureSize - 1);

    // Before the shell has loaded a texture the wall shows as a plain block of the marker colour.
    const bool textured = wallTexture.size() >= std::size_t{textureSize} * textureSize;
    for (std::int32_t m = 0; m < n; ++m) {
        // Inside 0..127 by construction; the clamp keeps a rounding slip from ever leaving the texture.
        std::int32_t tRow = std::clamp(truncToInt(texelStep * static_cast<double>(m) + offset), 0,
                                       textureSize - 1);
        std::uint32_t colour =
            textured ? wallTexture[static_cast<std::size_t>(sCol * textureSize + tRow)] : wallMarker;
        image.putPixel(c, top + m, colour);
    }
}

}  // namespace columnTrace

// One screen column of the first-person view: a geodesic ray from the viewer in the column's
// direction, marched with Runge-Kutta steps; floor row k is painted, from the bottom up, with
// the colour where the ray's arc length first reaches eyeRows × r / (k + 1). With walls on the
// march stops at the first wall block and draws the wall there. Rows still unpainted at the step
// limit are filled from the left neighbour (sphere-like worlds) or black. Sampled columns record
// the points where they painted floor rows.
//
// Runs on any worker of the pool at once with other columns: it writes only its own column of
// its own worker's work picture, its column's owner entry and its worker's point list.
//
// Flattened so that the Runge-Kutta stages and the step's norm are compiled as one block: the
// norm's cosine then shares the first stage's sine-cosine call and its arithmetic overlaps the
// stages, with the same operations and the same results.
template <class World>
[[gnu::flatten]] void Render<World>::traceColumn(const ColumnContext<World>& context, std::int32_t x)
{
    using Geometry = typename World::Geometry;

    const std::size_t worker = platform::workerIndex();
    const std::int32_t c = context.width / 2 + x;
    context.renderer.columnOwner[static_cast<std::size_t>(c)] = static_cast<std::int32_t>(worker);
    img::ImageZ& image = *context.renderer.images[worker];
    std::vector<UV>& points = context.pointLists[worker];

    // Column set-up: direction, horizon distance and the ray's start.
    double step = context.params.step;
    const double angle = static_cast<double>(piL * context.params.heading / 180.0L +
                                             std::atan(static_cast<double>(x) / context.focalLength));
    const double r = std::sqrt(context.focalLength * context.focalLength +
                               static_cast<double>(std::int64_t{x} * x));
    double du = NaN, dv = NaN;
    Geometry::initialVelocity(context.u, context.v, angle, du, dv);

    std::int32_t k = context.eyeRows;
    if (k <= context.rangeRows)
        return;
    double s = 0;
    double target = r;
    Vec state;
    state.data = {context.u, du, context.v, dv};
    const bool sampled = (x & 63) == context.samplePhase;

    // March: at most one floor row per step, until the rows in range are painted or the steps
    // run out.
    for (std::int32_t j = 1;; ++j) {
        const double u = state.data[0], v = state.data[2];
        if (context.walls && World::color(u, v) == wallMarker) {
            columnTrace::drawWallColumn(image, c, context.height, context.horizonRow, r, s, u, v);
            return;
        }
        if (s >= target) {
            --k;
            image.putPixel(c, context.horizonRow + k, World::color(u, v));
            target = (static_cast<double>(context.eyeRows) * r) / static_cast<double>(k);
            if (sampled)
                points.push_back(UV{u, v});
            if (context.dynStep)
                step = std::sqrt(target - s);
        }
        // The step that would be the limit's is never taken, so it is not computed either.
        if (j >= columnTrace::maxSteps)
            break;
        const double ds = Geometry::norm(u, v, state.data[1] * step, state.data[3] * step);
        state = evolveRK<Geometry::geodesicStep>(state, step);
        s = s + ds;
        if (!(k > context.rangeRows))
            return;
    }

    // Tail fill of the rows the march did not reach.
    while (k > context.rangeRows) {
        --k;
        if constexpr (World::blackTailFill)
            image.putPixel(c, context.horizonRow + k, 0);
        else
            image.repeatPixel(c, context.horizonRow + k);
    }
}

}  // namespace geometry
