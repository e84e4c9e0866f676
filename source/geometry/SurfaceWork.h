#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "img/ImageZ.h"

namespace geometry {

// One worker's scratch for a drawSurface spread over a pool: for every pixel of the picture the
// depth of the nearest grid point the worker drew there and that point's place in the grid
// order, and the rectangle of pixels it may have written since it was last cleared. Outside the
// rectangle every pixel holds emptyDepth and noPoint, so that merging and clearing touch only
// the rectangle.
struct SurfaceWork {
    static constexpr std::uint32_t noPoint = std::numeric_limits<std::uint32_t>::max();

    SurfaceWork(std::int32_t width, std::int32_t height)
        : width(width),
          height(height),
          depth(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                img::ImageZ::emptyDepth),
          point(depth.size(), noPoint) {}

    // Widens the rectangle to take in pixel (x, y).
    void include(std::int32_t x, std::int32_t y) {
        if (x < left) left = x;
        if (x >= right) right = x + 1;
        if (y < top) top = y;
        if (y >= bottom) bottom = y + 1;
    }

    bool holdsRow(std::int32_t y) const { return y >= top && y < bottom; }

    // Empties the rectangle's pixels and the rectangle.
    void clear() {
        for (std::int32_t y = top; y < bottom; ++y) {
            const std::int32_t row = y * width;
            for (std::int32_t i = row + left; i < row + right; ++i) {
                depth[static_cast<std::size_t>(i)] = img::ImageZ::emptyDepth;
                point[static_cast<std::size_t>(i)] = noPoint;
            }
        }
        forgetRectangle();
    }

    // For the caller that has emptied the rectangle's pixels itself.
    void forgetRectangle() {
        left = top = std::numeric_limits<std::int32_t>::max();
        right = bottom = 0;
    }

    std::int32_t width, height;
    std::vector<double> depth;
    std::vector<std::uint32_t> point;
    // Half-open: columns left to right - 1, rows top to bottom - 1; empty when nothing was drawn.
    std::int32_t left = std::numeric_limits<std::int32_t>::max(), right = 0;
    std::int32_t top = std::numeric_limits<std::int32_t>::max(), bottom = 0;
};

}  // namespace geometry
