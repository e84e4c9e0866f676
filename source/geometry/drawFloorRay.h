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

// Puts the traced columns into the output picture. Each row left to right: a repeated pixel
// copies its left neighbour, which is then already final in the output picture. No row reads
// another, so the rows are spread over the pool.
template <class World>
void mergeColumns(platform::WorkerPool& pool, img::ImageZ& image, const Render<World>& renderer,
                  const ColumnContext<World>& context) {
    const std::int32_t w = image.width, h = image.height;
    const std::size_t workers = renderer.images.size();
    // An owner entry left from a trace on a larger pool names no work picture any more; only a
    // column that this trace did not reach has one, and nothing of it is copied.
    std::vector<const std::uint32_t*> source(static_cast<std::size_t>(w));
    for (std::size_t c = 0; c < source.size(); ++c) {
        const std::int32_t owner = renderer.columnOwner[c];
        const std::size_t index = owner >= 0 && static_cast<std::size_t>(owner) < workers
                                      ? static_cast<std::size_t>(owner)
                                      : 0;
        source[c] = renderer.images[index]->pixels.data();
    }
    // Rows above the sky's lower edge only a wall writes.
    const std::int32_t first = context.walls ? 0 : context.horizonRow + context.rangeRows;
    const auto inside = [](std::int32_t y, std::int32_t begin, std::int32_t end) {
        return y >= begin && y < end;
    };
    pool.parallelFor(first, std::max(first, h), [&](std::int32_t y) {
        std::uint32_t* row = image.pixels.data() + static_cast<std::ptrdiff_t>(y) * w;
        const std::size_t offset = static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (std::int32_t c = 0; c < w; ++c) {
            const ColumnRows& rows = context.columnRows[static_cast<std::size_t>(c)];
            if (inside(y, rows.paintedBegin, rows.paintedEnd) ||
                inside(y, rows.wallBegin, rows.wallEnd))
                row[c] = source[static_cast<std::size_t>(c)][offset + static_cast<std::size_t>(c)];
            else if (c > 0 && inside(y, rows.repeatBegin, rows.repeatEnd))
                row[c] = row[c - 1];
        }
    });
}

// The first-person view of the viewer at (u, v), traced on the given pool: every screen column
// is one geodesic ray (traceColumn). Each worker draws into a work picture of its own; the
// columns are then put together in the output picture, left to right, so that the picture and
// the points are those of tracing the columns one after another on the output picture itself,
// whichever worker traced which column: a column takes from its work picture exactly the rows
// its trace wrote, rows left for the tail fill repeat the finished left neighbour in the output
// picture, every other row keeps what the output picture showed, and the points come in column
// order.
//
// The output picture's depths are neither read nor written. The sky is painted straight into the
// output picture: before the columns with walls off, when the traces write nothing above the
// floor, and after them with walls on, so that a failed trace changes nothing but the sky rows
// that a trace with walls off paints first.
template <class World>
std::vector<UV> drawFloorRay(Render<World>& renderer, platform::WorkerPool& pool,
                             img::ImageZ& image, const Params& params, double u, double v) {
    const std::int32_t w = image.width, h = image.height;
    const std::size_t workers = pool.size() + 1;
    ColumnContext<World> context(renderer, params, w, h, u, v);

    // One work picture per worker. ensureImagesCreated makes anew any of another size than the
    // output picture, since the column traces and the merge index them with its geometry.
    renderer.ensureImagesCreated(workers, w, h);

    const std::int32_t skyRows = context.horizonRow + context.rangeRows;
    if (!context.walls) image.fillRows(0, skyRows, skyColor);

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

    if (context.walls) image.fillRows(0, skyRows, skyColor);
    mergeColumns(pool, image, renderer, context);

    // The sampled columns' points, left to right.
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
