#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace geometry {

// A borrowed picture of 0x00RRGGBB words; owner keeps the buffer that pixels points into alive.
struct WorldMap {
    std::shared_ptr<const void> owner;
    const std::uint32_t* pixels = nullptr;
    std::int32_t width = 0, height = 0;
    std::ptrdiff_t stride = 0;  // in words
    const std::uint32_t* row(std::int32_t y) const { return pixels + y * stride; }
};

// Module-wide renderer state. Written only on the UI thread between renders; the trace's
// workers read it without locks.
extern double globalR;                          // the worlds' scale R, in length units
extern double globalDistance;                   // surface-view camera distance, in units of R
extern std::vector<std::uint32_t> wallTexture;  // 128 x 128 texels, texel (s, t) at s * 128 + t
extern WorldMap worldMap;  // 720 x 360, row 0 at 90 degrees north, column 0 at u = 0

}  // namespace geometry
