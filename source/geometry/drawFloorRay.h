#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/ColumnContext.h"
#include "geometry/Render.h"
#include "geometry/colors.h"
#include "geometry/traceColumn.h"
#include "geometry/types.h"
#include "img/ImageZ.h"
#include "platform/WorkerPool.h"

namespace geometry {

// The first-person view of the viewer at (u, v), traced on the given pool: every screen column
// is one geodesic ray (traceColumn). Each worker draws into a work picture of its own; the
// columns are then copied into the output picture from the work picture that traced them, and
// the points that the sampled columns recorded are returned, worker 0's first.
//
// The output picture's depths are neither read nor written. With walls off the traces write
// nothing above the floor, so the sky is painted straight into the output picture; with walls
// on a wall may reach into the sky, so the sky is repainted in every work picture (erasing walls
// that an earlier trace left there for another column) and copied back with the columns.
template <class World>
std::vector<UV> drawFloorRay(Render<World>& renderer, platform::WorkerPool& pool,
                             img::ImageZ& image, const Params& params, double u, double v) {
    const std::int32_t w = image.width, h = image.height;
    const std::size_t workers = pool.size() + 1;
    ColumnContext<World> context(renderer, params, w, h, u, v, workers);

    // One work picture per worker. ensureImagesCreated makes anew any of another size than the
    // output picture, since the column traces and the copy-back index them with its geometry.
    renderer.ensureImagesCreated(workers, w, h);

    // Sky.
    const std::int32_t skyRows = context.horizonRow + context.rangeRows;
    if (context.walls)
        pool.parallelFor(renderer.images, [&](const std::shared_ptr<img::ImageZ>& picture) {
            picture->fillRows(0, skyRows, skyColor);
        });
    else
        image.fillRows(0, skyRows, skyColor);

    // Columns. Owner entries of columns that a trace does not reach (the last one of an odd
    // width) keep their values, 0 for new ones.
    renderer.columnOwner.resize(static_cast<std::size_t>(w), 0);
    // The pool's own work units over the offsets -(w / 2) to w / 2 − 1, one loop item each (a
    // loop over no more items than that makes each item a unit), so that a worker can march the
    // columns of its unit side by side.
    const std::size_t columns = w > 0 ? static_cast<std::size_t>(w / 2) * 2 : 0;
    const std::size_t unit = pool.unitSize(columns);
    const std::size_t units = columns == 0 ? 0 : (columns - 1) / unit + 1;
    pool.parallelFor(std::size_t{0}, units, [&](std::size_t index) {
        const std::size_t begin = index * unit, end = std::min(begin + unit, columns);
        traceColumns(context, static_cast<std::int32_t>(begin) - w / 2,
                     static_cast<std::int32_t>(end) - w / 2);
    });

    // Copy back each column from the work picture that traced it. An owner entry left from a
    // trace on a larger pool names no work picture any more; such a column is taken from
    // worker 0's.
    std::vector<const std::uint32_t*> source(static_cast<std::size_t>(w));
    for (std::size_t c = 0; c < source.size(); ++c) {
        std::int32_t owner = renderer.columnOwner[c];
        if (owner < 0 || static_cast<std::size_t>(owner) >= workers) owner = 0;
        source[c] = renderer.images[static_cast<std::size_t>(owner)]->pixels.data();
    }
    const std::int32_t first = context.walls ? 0 : skyRows;
    for (std::int32_t y = first; y < h; ++y)
        for (std::int32_t c = 0; c < w; ++c) {
            std::size_t index = static_cast<std::size_t>(y * w + c);
            image.pixels[index] = source[static_cast<std::size_t>(c)][index];
        }

    // Join the workers' points in worker order.
    std::size_t total = 0;
    for (const auto& points : context.pointLists) total += points.size();
    std::vector<UV> joined;
    joined.reserve(total);
    for (const auto& points : context.pointLists)
        joined.insert(joined.end(), points.begin(), points.end());
    return joined;
}

template <class World>
std::vector<UV> Render<World>::drawFloorRay(img::ImageZ& image, const Params& params, double u,
                                            double v) {
    return geometry::drawFloorRay(*this, platform::WorkerPool::global(), image, params, u, v);
}

}  // namespace geometry
