#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/colors.h"
#include "geometry/globals.h"

namespace geometry {

// A 720 x 360 stand-in for the embedded world map: every pixel differs from its neighbours, so a
// lookup in the wrong row or column shows, and none holds the wall marker.
inline WorldMap syntheticWorldMap() {
    constexpr std::int32_t width = 720, height = 360;
    auto words = std::make_shared<std::vector<std::uint32_t>>(std::size_t{width} * height);
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x) {
            std::uint32_t colour = (std::uint32_t(x * 7) & 0xff) << 16 |
                                   (std::uint32_t(y * 5) & 0xff) << 8 |
                                   (std::uint32_t(x ^ y) & 0xff);
            (*words)[std::size_t(y) * width + std::size_t(x)] =
                colour == wallMarker ? colour ^ 1 : colour;
        }
    const std::uint32_t* pixels = words->data();
    return WorldMap(std::move(words), pixels, width, height, width);
}

}  // namespace geometry
