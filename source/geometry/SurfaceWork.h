#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "img/ImageZ.h"

namespace geometry {

// One worker's scratch for a drawSurface spread over a pool: for every pixel of the picture the
// depth of the nearest grid point the worker drew there and that point's place in the grid
// order, and per picture row the span of columns it may have written since it was last cleared.
// Outside the spans every pixel holds emptyDepth and noPoint, so that merging and clearing touch
// only the spans.
struct SurfaceWork {
    static constexpr std::uint32_t noPoint = std::numeric_limits<std::uint32_t>::max();

    SurfaceWork(std::int32_t width, std::int32_t height)
        : width(width),
          height(height),
          depth(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                img::ImageZ::emptyDepth),
          point(depth.size(), noPoint),
          spanBegin(static_cast<std::size_t>(height), emptySpanBegin),
          spanEnd(static_cast<std::size_t>(height), 0) {}

    // Widens row y's span to take in column x.
    void include(std::int32_t x, std::int32_t y) {
        const auto row = static_cast<std::size_t>(y);
        if (x < spanBegin[row]) spanBegin[row] = x;
        if (x >= spanEnd[row]) spanEnd[row] = x + 1;
    }

    // Empties the span of row y, its pixels included.
    void clearRow(std::int32_t y) {
        const auto row = static_cast<std::size_t>(y);
        const std::size_t first = row * static_cast<std::size_t>(width);
        for (std::int32_t x = spanBegin[row]; x < spanEnd[row]; ++x) {
            depth[first + static_cast<std::size_t>(x)] = img::ImageZ::emptyDepth;
            point[first + static_cast<std::size_t>(x)] = noPoint;
        }
        spanBegin[row] = emptySpanBegin;
        spanEnd[row] = 0;
    }

    void clear() {
        for (std::int32_t y = 0; y < height; ++y) clearRow(y);
    }

    static constexpr std::int32_t emptySpanBegin = std::numeric_limits<std::int32_t>::max();

    std::int32_t width, height;
    std::vector<double> depth;
    std::vector<std::uint32_t> point;
    // Row y's span is the columns spanBegin[y] to spanEnd[y] - 1; empty when nothing was drawn.
    std::vector<std::int32_t> spanBegin, spanEnd;
};

}  // namespace geometry
