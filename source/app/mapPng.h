#pragma once

#include <cstddef>
#include <cstdint>

namespace app {

// The world map, resources/map.png, compiled into the program: a 720 by 360 equirectangular
// picture, 8-bit RGB PNG, row 0 at 90 degrees north, column 0 at longitude 0.
extern const std::uint8_t mapPng[];
extern const std::size_t mapPngSize;

}  // namespace app
