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
// order. One scratch serves drawings of any size, one after the other.
//
// The pixels are grouped in segments of up to segmentWidth neighbours of one picture row, and
// a segment holds values only if its stamp is the current drawing's generation; any other
// segment counts as empty. So a new drawing empties the scratch by counting up, a worker
// writes only the segments it draws in, and the merge reads only those, never a whole row.
struct SurfaceWork {
    static constexpr std::uint32_t noPoint = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::int32_t segmentWidth = 8;

    SurfaceWork(std::int32_t width, std::int32_t height) { layOut(width, height); }

    // Starts a new drawing of a picture of the current size: every segment counts as empty
    // again.
    void begin() {
        if (++generation == 0) {
            std::fill(stamp.begin(), stamp.end(), 0);
            generation = 1;
        }
    }

    // Starts a new drawing of a picture of width x height, whose pixels and segments are then
    // laid out row after row at that width. The memory grows to the largest picture so far and
    // is kept for smaller ones. No stamp left by an earlier drawing, whatever its size, equals
    // the new generation, so none of its pixels counts as part of this drawing.
    void begin(std::int32_t width, std::int32_t height) {
        layOut(width, height);
        begin();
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

    // The current drawing's picture size.
    std::int32_t width = 0, height = 0, segmentsPerRow = 0;
    // Pixel (x, y) of the current drawing is entry y * width + x; entries past the picture are
    // left over from larger ones.
    std::vector<double> depth;
    std::vector<std::uint32_t> point;
    // Segment s of row y has stamp[y * segmentsPerRow + s]. Every entry, also those past the
    // picture, is at most generation: 0, or the generation of the drawing that wrote it last.
    std::vector<std::uint32_t> stamp;
    std::uint32_t generation = 0;

private:
    void layOut(std::int32_t width, std::int32_t height) {
        this->width = width;
        this->height = height;
        segmentsPerRow = (width + segmentWidth - 1) / segmentWidth;
        const std::size_t pixels =
            static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        grow(depth, pixels, img::ImageZ::emptyDepth);
        grow(point, pixels, noPoint);
        grow(stamp, static_cast<std::size_t>(segmentsPerRow) * static_cast<std::size_t>(height),
             std::uint32_t{0});
    }

    // Makes values hold at least size entries. What it held is dropped first, so that the old
    // and the new memory are never held at once; the segments' stamps say what counts.
    template <class T>
    static void grow(std::vector<T>& values, std::size_t size, T fill) {
        if (values.size() >= size) return;
        std::vector<T>().swap(values);
        values.assign(size, fill);
    }
};

}  // namespace geometry
