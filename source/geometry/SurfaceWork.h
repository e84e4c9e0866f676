#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "img/ImageZ.h"

namespace geometry {

// One worker's scratch for a drawSurface spread over a pool: for every pixel of the picture the
// depth of the nearest grid point the worker drew there and that point's place in the grid
// order.
//
// The pixels are grouped in segments of up to segmentWidth neighbours of one picture row, and
// a segment holds values only if its stamp is the current drawing's generation; any other
// segment counts as empty. So a new drawing empties the scratch by counting up, a worker
// writes only the segments it draws in, and the merge reads only those, never a whole row.
struct SurfaceWork {
    static constexpr std::uint32_t noPoint = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::int32_t segmentWidth = 8;

    SurfaceWork(std::int32_t width, std::int32_t height)
        : width(width),
          height(height),
          segmentsPerRow((width + segmentWidth - 1) / segmentWidth),
          depth(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                img::ImageZ::emptyDepth),
          point(depth.size(), noPoint),
          stamp(static_cast<std::size_t>(segmentsPerRow) * static_cast<std::size_t>(height), 0) {}

    // Starts a new drawing: every segment counts as empty again.
    void begin() {
        if (++generation == 0) {
            std::fill(stamp.begin(), stamp.end(), 0);
            generation = 1;
        }
    }

    // The index of pixel (x, y), its segment made part of the current drawing first.
    std::size_t take(std::int32_t x, std::int32_t y) {
        const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x);
        const std::size_t segment =
            static_cast<std::size_t>(y) * static_cast<std::size_t>(segmentsPerRow) +
            static_cast<std::size_t>(x / segmentWidth);
        if (stamp[segment] != generation) {
            stamp[segment] = generation;
            const std::size_t first = at - static_cast<std::size_t>(x % segmentWidth);
            const std::size_t last =
                first + static_cast<std::size_t>(
                            std::min(segmentWidth, width - x / segmentWidth * segmentWidth));
            std::fill(depth.begin() + static_cast<std::ptrdiff_t>(first),
                      depth.begin() + static_cast<std::ptrdiff_t>(last), img::ImageZ::emptyDepth);
            std::fill(point.begin() + static_cast<std::ptrdiff_t>(first),
                      point.begin() + static_cast<std::ptrdiff_t>(last), noPoint);
        }
        return at;
    }

    // Whether segment s of row y belongs to the current drawing.
    bool holds(std::int32_t s, std::int32_t y) const {
        return stamp[static_cast<std::size_t>(y) * static_cast<std::size_t>(segmentsPerRow) +
                     static_cast<std::size_t>(s)] == generation;
    }

    std::int32_t width, height, segmentsPerRow;
    std::vector<double> depth;
    std::vector<std::uint32_t> point;
    // Segment s of row y has stamp[y * segmentsPerRow + s].
    std::vector<std::uint32_t> stamp;
    std::uint32_t generation = 0;
};

}  // namespace geometry
