#pragma once

#include <cstdint>

namespace geometry {

// The worlds' surface colourings: pure functions of a surface point to 0x00RRGGBB.
// Every argument is accepted, NaN, infinite and huge ones included. (The torus's colouring
// is Donut::color, declared with its world type.)

// Ball and Fat ball: shaded 20-degree cells with a 6 x 6 degree wall block in each.
std::uint32_t synthColor(double u, double v);
// Earth: the world map at half-degree resolution; black while no map is loaded.
std::uint32_t earthColor(double u, double v);
// Black hole: cells of 10 length units of the ground plane; never the wall marker.
std::uint32_t blackHoleColor(double u, double v);
// Wormhole: cells of 10 length units of the ground plane; never the wall marker.
std::uint32_t wormholeColor(double u, double v);
// The same two colourings from the sine and cosine of u, which the surface view has tabulated
// for its grid: equal to blackHoleColor(u, v) and wormholeColor(u, v) for sinU = sin(u) and
// cosU = cos(u).
std::uint32_t blackHoleColorFromTrig(double sinU, double cosU, double v);
std::uint32_t wormholeColorFromTrig(double sinU, double cosU, double v);

}  // namespace geometry
