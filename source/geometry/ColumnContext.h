#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/Render.h"
#include "geometry/truncToInt.h"
#include "geometry/types.h"

namespace geometry {

// The rows of its screen column that one column trace wrote into its work picture, each a
// half-open range of screen rows, and the rows it leaves to repeat its left neighbour: those
// wait until that column is finished in the output picture. All ranges empty: nothing written.
struct ColumnRows {
    std::int32_t paintedBegin = 0, paintedEnd = 0;  // floor rows, and a black fill above them
    std::int32_t wallBegin = 0, wallEnd = 0;
    std::int32_t repeatBegin = 0, repeatEnd = 0;  // these repeat the left neighbour's pixels
};

// What one first-person trace hands from its frame to every column trace: the screen geometry
// of the output picture, the trace's switches and viewer position, and where the columns write.
//
// Screen geometry of a picture w wide and h high: rows 0 to horizonRow + rangeRows − 1 are
// sky; screen row horizonRow + k shows floor row k, for k from rangeRows to eyeRows − 1; the
// rows below horizonRow + eyeRows (one at most, when h is not a multiple of 8) only a wall
// reaches. Screen column c is traced under the offset x = c − w / 2 from the centre, for
// x from −(w / 2) to w / 2 − 1.
//
// The record does not change while the columns are traced, except that every column trace
// fills in its own entry of columnRows and a sampled column appends to its own point list. So
// whichever worker traces a column, what it leaves here is the same.
template <class World>
struct ColumnContext {
    ColumnContext(Render<World>& renderer, const Params& params, std::int32_t width,
                  std::int32_t height, double u, double v)
        : width(width),
          height(height),
          horizonRow(scaledRows(height, 3)),
          eyeRows(scaledRows(height, 5)),
          rangeRows(rowsBeyondRange(eyeRows, params.range)),
          focalLength(static_cast<double>(width) / 1.2),
          samplePhase(-(width / 2) & 63),
          walls(params.walls),
          dynStep(params.dynStep),
          u(u),
          v(v),
          params(params),
          renderer(renderer),
          pointLists(sampledColumns(width)),
          columnRows(width > 0 ? static_cast<std::size_t>(width) : 0) {}

    std::int32_t width, height;
    std::int32_t horizonRow;  // the horizon's screen row, 3/8 of the height
    std::int32_t
        eyeRows;  // eye height above the floor: 5/8 of the height, in rows and length units
    std::int32_t
        rangeRows;       // floor rows nearer the horizon than this lie beyond the range of sight
    double focalLength;  // screen distance in pixels: the picture's half width spans atan(0.6)
    std::int32_t samplePhase;  // offsets x with x AND 63 equal to it record their points: screen
                               // columns 0, 64, ...
    bool walls, dynStep;
    double u, v;              // the viewer's position
    const Params& params;     // heading and step are read through it
    Render<World>& renderer;  // its work pictures and column owners are written
    // One per sampled screen column, left to right: entry n belongs to screen column 64 × n.
    mutable std::vector<std::vector<UV>> pointLists;
    // One per screen column; an untraced column's entry stays empty.
    mutable std::vector<ColumnRows> columnRows;

    // The number of sampled screen columns, 0, 64, ..., among the traced ones.
    static std::size_t sampledColumns(std::int32_t width) {
        const std::int32_t traced = width > 0 ? width / 2 * 2 : 0;
        return static_cast<std::size_t>((traced + 63) / 64);
    }

    // (factor × height) / 8 in 32-bit arithmetic, as the screen layout is defined; formed in 64
    // bits first so that no picture height can overflow it.
    static std::int32_t scaledRows(std::int32_t height, std::int32_t factor) {
        return static_cast<std::int32_t>(std::int64_t{factor} * height / 8);
    }

    // eyeRows / range, truncated: the floor row k stands for the distance eyeRows × r / (k + 1),
    // so rows with k below eyeRows / range lie farther than range × r. The result is kept in
    // 0 to eyeRows so that every sky and floor row lies inside the picture: a range below 1,
    // zero, negative or not a number shows no floor at all (as range 1 does), and an infinite
    // range shows every floor row.
    static std::int32_t rowsBeyondRange(std::int32_t eyeRows, double range) {
        if (!(range > 0)) return eyeRows;
        double rows = static_cast<double>(eyeRows) / range;
        if (!(rows < static_cast<double>(eyeRows))) return eyeRows;
        return truncToInt(rows);
    }
};

}  // namespace geometry
