#pragma once

#include <cstdint>

namespace geometry {

constexpr std::uint32_t skyColor = 0x505090;
// A colouring returns this where a wall block stands; the first-person trace draws the wall there.
constexpr std::uint32_t wallMarker = 0xf08000;
constexpr std::uint32_t viewerMarker = 0xffffff;

}  // namespace geometry
