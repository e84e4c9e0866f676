#pragma once

#include <algorithm>
#include <array>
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
#include "geometry/worlds.h"
#include "img/ImageZ.h"
#include "platform/WorkerPool.h"

namespace geometry {

namespace columnTrace {

inline constexpr std::int32_t maxSteps = 5000;
inline constexpr std::int32_t textureSize = 128;

// The wall the ray met at arc length s, drawn into column c: a wall height rows tall at distance
// r (in pixels) on the screen, its top 3/8 of its height above the eye, textured with the column
// of the wall texture that the hit point (u, v) selects. Notes the wall's rows in `written`.
inline void drawWallColumn(img::ImageZ& image, std::int32_t c, std::int32_t height,
                           std::int32_t horizonRow, double r, double s, double u, double v,
                           ColumnRows& written) {
    // A wall nearer than a 32-bit row count can express, the viewer standing inside it at s = 0
    // included, is drawn as the nearest expressible one: it covers the whole column with the
    // texel rows at eye height. Only a distance that is not a number draws nothing.
    double rows = (r * static_cast<double>(height)) / s;
    std::int32_t wallRows =
        rows >= 2147483647.0 ? std::numeric_limits<std::int32_t>::max() : truncToInt(rows);
    std::int32_t n = wallRows < height ? wallRows : height;
    double texelStep = 128.0 / static_cast<double>(wallRows);
    double offset = 0.0;
    if (height < wallRows) {
        // The texel row shown in the top screen row of a wall taller than the picture.
        std::int64_t hiddenRows = std::int64_t{3} * wallRows / 8 - horizonRow;
        offset = static_cast<double>(hiddenRows) * texelStep;
    }
    if (n <= 0) return;
    std::int32_t top = horizonRow - 3 * n / 8;
    // Inside the picture by construction (n is at most its height); kept so for the copy.
    written.wallBegin = std::clamp(top, 0, height);
    written.wallEnd = std::clamp(top + n, written.wallBegin, height);
    std::int32_t sCol = truncToInt((v + u * std::cos(v)) * 500) & (textureSize - 1);

    // Before the shell has loaded a texture the wall shows as a plain block of the marker colour.
    const bool textured = wallTexture.size() >= std::size_t{textureSize} * textureSize;
    for (std::int32_t m = 0; m < n; ++m) {
        // Inside 0..127 by construction; the clamp keeps a rounding slip from ever leaving the
        // texture.
        std::int32_t tRow =
            std::clamp(truncToInt(texelStep * static_cast<double>(m) + offset), 0, textureSize - 1);
        std::uint32_t colour =
            textured ? wallTexture[static_cast<std::size_t>(sCol * textureSize + tRow)]
                     : wallMarker;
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
// its own worker's work picture, its column's owner and row entries and its column's point
// list. The left neighbour may still be in another worker's hands, so a fill from it is only
// noted in the row entry, and done when the frame puts the columns together, left to right.
//
// A ray is marched in turns: beforeStep does everything a march step does before its
// Runge-Kutta step (and ends the column where the march ends), the caller then takes the step.
// Several rays' steps can so be taken together (traceColumns). Once the column is done,
// finish() does the tail fill of a march that ended at the step limit and completes the row
// entry.
template <class World>
class ColumnRay {
public:
    using Geometry = typename World::Geometry;

    // Column set-up: direction, horizon distance and the ray's start. Returns false when no
    // floor row lies in range, and the column is done.
    bool start(const ColumnContext<World>& context, std::int32_t x) {
        this->context = &context;
        const std::size_t worker = platform::workerIndex();
        c = context.width / 2 + x;
        context.renderer.columnOwner[static_cast<std::size_t>(c)] =
            static_cast<std::int32_t>(worker);
        image = context.renderer.images[worker].get();
        context.columnRows[static_cast<std::size_t>(c)] = ColumnRows{};

        step = context.params.step;
        const double angle =
            static_cast<double>(piL * context.params.heading / 180.0L +
                                std::atan(static_cast<double>(x) / context.focalLength));
        r = std::sqrt(context.focalLength * context.focalLength +
                      static_cast<double>(std::int64_t{x} * x));
        double du = NaN, dv = NaN;
        Geometry::initialVelocity(context.u, context.v, angle, du, dv);

        k = context.eyeRows;
        if (k <= context.rangeRows) return false;
        s = 0;
        target = r;
        state.data = {context.u, du, context.v, dv};
        // Sampled columns are the screen columns 0, 64, ...; each has a point list of its own,
        // entry c / 64.
        sampled = (x & 63) == context.samplePhase;
        points = &context.pointLists[static_cast<std::size_t>(c / 64)];
        j = 1;
        return true;
    }

    // The march step's work before its Runge-Kutta step: at most one floor row, or the wall, or
    // the tail fill at the step limit. Returns false when the column is done.
    bool beforeStep() {
        const double u = state.data[0], v = state.data[2];
        if (context->walls && wallAt<World>(u, v)) {
            columnTrace::drawWallColumn(*image, c, context->height, context->horizonRow, r, s, u, v,
                                        rows());
            return false;
        }
        if (s >= target) {
            --k;
            image->putPixel(c, context->horizonRow + k, World::color(u, v));
            target = (static_cast<double>(context->eyeRows) * r) / static_cast<double>(k);
            if (sampled) points->push_back(UV{u, v});
            if (context->dynStep) step = std::sqrt(target - s);
        }
        // The step that would be the limit's is never taken, so it is not computed either.
        if (j >= columnTrace::maxSteps) {
            tailFillPending = true;
            return false;
        }
        return true;
    }

    // Once the column is done, whether it started or not. The rows a march that ended at the
    // step limit did not reach are painted black here, or left for the frame to repeat the left
    // neighbour's finished pixels.
    void finish() {
        ColumnRows& written = rows();
        written.paintedBegin = context->horizonRow + k;
        written.paintedEnd = context->horizonRow + context->eyeRows;
        if (!tailFillPending) return;
        tailFillPending = false;
        const std::int32_t fillBegin = context->horizonRow + context->rangeRows;
        if constexpr (World::blackTailFill) {
            for (std::int32_t y = written.paintedBegin - 1; y >= fillBegin; --y)
                image->putPixel(c, y, 0);
            written.paintedBegin = fillBegin;
        } else {
            written.repeatBegin = fillBegin;
            written.repeatEnd = written.paintedBegin;
        }
    }

    // After the step from state to `next`, ds long. Returns false when the column is done.
    bool afterStep(const Vec& next, double ds) {
        state = next;
        s = s + ds;
        ++j;
        return k > context->rangeRows;
    }

    Vec state;
    double step = NaN;

private:
    ColumnRows& rows() const { return context->columnRows[static_cast<std::size_t>(c)]; }

    const ColumnContext<World>* context = nullptr;
    img::ImageZ* image = nullptr;
    std::vector<UV>* points = nullptr;  // written to only when the column is sampled
    std::int32_t c = 0, k = 0, j = 0;
    double r = NaN, s = NaN, target = NaN;
    bool sampled = false;
    bool tailFillPending = false;
};

namespace columnTrace {

// Columns marched side by side on one worker.
inline constexpr std::size_t lanes = 4;

}  // namespace columnTrace

// The columns with offsets first to last − 1, in groups of consecutive columns whose rays are
// marched side by side, their Runge-Kutta steps taken together. Every ray gets exactly the
// operations it gets alone; only the order of independent work changes.
//
// Flattened so that the Runge-Kutta stages and the steps' norms are compiled as one block: the
// norm's cosine then shares the first stage's sine-cosine call, with the same operations and
// the same results.
template <class World>
[[gnu::flatten]] void traceColumns(const ColumnContext<World>& context, std::int32_t first,
                                   std::int32_t last) {
    using Geometry = typename World::Geometry;
    constexpr std::size_t lanes = columnTrace::lanes;
    static_assert(lanes <= 64);
    if (!(first < last)) return;
    // Groups of as even a size as the lane count allows: a lone last column would march alone.
    const std::int64_t count = std::int64_t{last} - first;
    const std::int64_t groups = (count - 1) / std::int64_t{lanes} + 1;
    for (std::int64_t group = 0; group < groups; ++group) {
        const auto groupFirst = static_cast<std::int32_t>(first + group * count / groups);
        const auto groupLast = static_cast<std::int32_t>(first + (group + 1) * count / groups);
        std::array<ColumnRay<World>, lanes> rays;
        std::array<ColumnRay<World>*, lanes> live{};
        std::size_t liveCount = 0;
        for (std::int32_t x = groupFirst; x < groupLast; ++x) {
            ColumnRay<World>& ray = rays[static_cast<std::size_t>(x - groupFirst)];
            if (ray.start(context, x)) live[liveCount++] = &ray;
        }
        std::array<Vec, lanes> states;
        std::array<double, lanes> steps, lengths;
        while (liveCount > 0) {
            // Drop the rays that end before their step, keeping the others in column order.
            std::size_t stepping = 0;
            for (std::size_t i = 0; i < liveCount; ++i)
                if (live[i]->beforeStep()) live[stepping++] = live[i];
            for (std::size_t i = 0; i < stepping; ++i) {
                states[i] = live[i]->state;
                steps[i] = live[i]->step;
            }
            // The step's length along the ray, measured at its start.
            evolveRKLanes<Geometry::geodesicStep>(
                states, steps, stepping, [&](std::size_t i, const Vec& state, double step) {
                    lengths[i] = Geometry::norm(state.data[0], state.data[2], state.data[1] * step,
                                                state.data[3] * step);
                });
            liveCount = 0;
            for (std::size_t i = 0; i < stepping; ++i)
                if (live[i]->afterStep(states[i], lengths[i])) live[liveCount++] = live[i];
        }
        for (std::int32_t x = groupFirst; x < groupLast; ++x)
            rays[static_cast<std::size_t>(x - groupFirst)].finish();
    }
}

template <class World>
void Render<World>::traceColumn(const ColumnContext<World>& context, std::int32_t x) {
    traceColumns(context, x, x + 1);
}

}  // namespace geometry
