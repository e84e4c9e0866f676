#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "geometry/SurfaceWork.h"

namespace geometry {

// The scratches of the surface view drawn on a pool with threads, one set for the whole
// process: every renderer's drawSurface draws on the same set. Surface views are drawn only on
// the UI thread, one at a time, so the set is never shared by two drawings at once. Each
// scratch grows to the largest picture drawn so far and keeps its memory; a drawing of any
// size starts with every segment empty (SurfaceWork::begin), so no drawing sees the pixels of
// another, of the same world or not.
class SurfaceScratches {
public:
    // The process's set, empty until the first drawing on a pool with threads.
    static SurfaceScratches& process();

    // Readies count scratches for a new drawing of width x height and returns them: entry i
    // belongs to the worker with index i (0 = caller). Missing entries are made; existing
    // ones are kept with their memory. What it returns serves until the next call.
    std::span<const std::unique_ptr<SurfaceWork>> begin(std::size_t count, std::int32_t width,
                                                        std::int32_t height) {
        if (work.size() < count) work.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            if (!work[i]) work[i] = std::make_unique<SurfaceWork>(width, height);
            work[i]->begin(width, height);
        }
        return {work.data(), count};
    }

    // Every scratch made so far; drawings on smaller pools use the first ones.
    std::vector<std::unique_ptr<SurfaceWork>> work;
};

}  // namespace geometry
