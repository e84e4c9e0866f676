#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace geometry {

// A borrowed picture of 0x00RRGGBB words; owner keeps the buffer that pixels points into alive,
// and nothing changes the pixels while the picture is in use.
//
// Whether the picture holds the wall marker is found once, when it is made, and travels with
// it: a map without one lets Earth's wall test answer without a lookup. Its fields are
// therefore fixed at construction, so that the answer can never be out of date.
class WorldMap {
public:
    WorldMap() = default;
    WorldMap(std::shared_ptr<const void> owner, const std::uint32_t* pixels, std::int32_t width,
             std::int32_t height, std::ptrdiff_t stride);

    const std::uint32_t* pixels() const { return firstRow; }
    std::int32_t width() const { return columns; }
    std::int32_t height() const { return rows; }
    const std::uint32_t* row(std::int32_t y) const { return firstRow + y * stride; }
    // Some pixel of the picture's width x height is the wall marker.
    bool holdsWallMarker() const { return wallMarkerFound; }

private:
    std::shared_ptr<const void> owner;
    const std::uint32_t* firstRow = nullptr;
    std::int32_t columns = 0, rows = 0;
    std::ptrdiff_t stride = 0;  // in words
    bool wallMarkerFound = false;
};

// Module-wide renderer state. Written only on the UI thread between renders; the trace's
// workers read it without locks.
extern double globalR;                          // the worlds' scale R, in length units
extern double globalDistance;                   // surface-view camera distance, in units of R
extern std::vector<std::uint32_t> wallTexture;  // 128 x 128 texels, texel (s, t) at s * 128 + t
extern WorldMap worldMap;  // 720 x 360, row 0 at 90 degrees north, column 0 at u = 0

}  // namespace geometry
