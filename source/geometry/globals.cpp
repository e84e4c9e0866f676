/*
 * Defines the renderer's module-wide state and WorldMap's constructor, which scans the picture
 * once for the wall marker so that holdsWallMarker needs no later lookup.
 */
#include "geometry/globals.h"

#include <algorithm>
#include <utility>

#include "geometry/colors.h"

namespace geometry {

WorldMap::WorldMap(std::shared_ptr<const void> owner, const std::uint32_t* pixels,
                   std::int32_t width, std::int32_t height, std::ptrdiff_t stride)
    : owner(std::move(owner)), firstRow(pixels), columns(width), rows(height), stride(stride) {
    // A null or zero-width picture keeps the flag false; the scan stops at the first marker found.
    if (!firstRow || columns <= 0) return;
    for (std::int32_t y = 0; y < rows; ++y) {
        const std::uint32_t* begin = row(y);
        if (std::find(begin, begin + columns, wallMarker) != begin + columns) {
            wallMarkerFound = true;
            return;
        }
    }
}

double globalR = 1000;
double globalDistance = 3;
std::vector<std::uint32_t> wallTexture;
WorldMap worldMap;

}  // namespace geometry
