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

}  // namespace geometry
