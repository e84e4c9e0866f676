#pragma once

#include <cstdint>

#include "geometry/truncToInt.h"

namespace geometry {

// Colour of a traced point in the surface view of a world that fits in a ball of radius
// scale around the origin: red 248 for the nearest points (q2 = -scale), 128 level with the
// origin, 8 for the farthest, green and blue 0. q2 is the point's rotated depth coordinate.
inline std::uint32_t redShade(double q2, double scale) {
    const std::int32_t k = truncToInt((q2 / scale) * (-120));
    // Unsigned arithmetic keeps a k from a NaN or infinite q2 defined; such points are never
    // on the picture anyway.
    return (128u + static_cast<std::uint32_t>(k)) * 65536u;
}

}  // namespace geometry
