#pragma once

// The six world types. Each is a record of static values and functions that Render<World>
// reads at compile time:
//   name, distance          display name and default surface-view camera distance (in R)
//   Geometry                the world's Surface instance (generated geodesic formulas)
//   color(u, v)             the surface colouring
//   colorFromTrig(sin u, cos u, v)
//                           (black hole and wormhole) the same colouring from the sine and
//                           cosine of u, for callers that have them at hand
//   blackTailFill           first-person floor rows a ray did not reach are black, rather
//                           than copies of the left neighbour
//   lastGridRow, gridV(i)   surface-view grid: rows i = 1 .. lastGridRow of 2000 points each
//   pointColor(q2)          colour of a traced point in the surface view
//   lowestViewerV           (black hole only) viewers below it are moved up to it
//
// Grid values are the doubles nearest to the exact angles: the colourings truncate to whole
// cells, so at grid points that lie exactly on a cell border the last bit of u and v decides
// the cell. The extended-precision evaluations below give those nearest doubles.

#include <cstdint>

#include "geometry/blackHoleProfile.h"
#include "geometry/colorings.h"
#include "geometry/colors.h"
#include "geometry/equations.h"
#include "geometry/extendedPi.h"
#include "geometry/globals.h"
#include "geometry/redShade.h"

namespace geometry {

// v of the sphere-like worlds: pi * (i - 500) / 1000, from -0.499 pi to 0.498 pi.
inline double latitudeGridV(std::int32_t i) { return static_cast<double>(piL * (i - 500) / 1000); }

struct Earth {
    static constexpr const char* name = "Earth";
    static constexpr double distance = 3;
    using Geometry = Surface<&sphereEq, true>;
    static std::uint32_t color(double u, double v) { return earthColor(u, v); }
    static constexpr bool blackTailFill = false;
    static constexpr std::int32_t lastGridRow = 998;
    static double gridV(std::int32_t i) { return latitudeGridV(i); }
    static std::uint32_t pointColor(double q2) { return redShade(q2, globalR); }
};

struct Sphere {
    static constexpr const char* name = "Ball";
    static constexpr double distance = 3;
    using Geometry = Surface<&sphereEq, true>;
    static std::uint32_t color(double u, double v) { return synthColor(u, v); }
    static constexpr bool blackTailFill = false;
    static constexpr std::int32_t lastGridRow = 998;
    static double gridV(std::int32_t i) { return latitudeGridV(i); }
    static std::uint32_t pointColor(double q2) { return redShade(q2, globalR); }
};

struct FatBall {
    static constexpr const char* name = "Fat ball";
    static constexpr double distance = 3;
    using Geometry = Surface<&ellipsoidEq, true>;
    static std::uint32_t color(double u, double v) { return synthColor(u, v); }
    static constexpr bool blackTailFill = false;
    static constexpr std::int32_t lastGridRow = 998;
    static double gridV(std::int32_t i) { return latitudeGridV(i); }
    static std::uint32_t pointColor(double q2) { return redShade(q2, globalR); }
};

struct Donut {
    static constexpr const char* name = "Donut";
    static constexpr double distance = 9;
    using Geometry = Surface<&torusEq, false>;
    // Shaded 20-degree cells of the two angles with a 6 x 6 degree wall block in each.
    static std::uint32_t color(double u, double v);
    static constexpr bool blackTailFill = true;
    static constexpr std::int32_t lastGridRow = 698;
    // pi * (i - 350) * 2 / 700, from -0.997 pi to 0.994 pi.
    static double gridV(std::int32_t i) { return static_cast<double>(piL * (i - 350) * 2 / 700); }
    // The torus reaches 3 R from its centre.
    static std::uint32_t pointColor(double q2) { return redShade(q2, globalR * 3.0); }
};

struct BlackHole {
    static constexpr const char* name = "Black hole";
    static constexpr double distance = 12;
    static EquationList equation();
    using Geometry = Surface<&BlackHole::equation, false>;
    static std::uint32_t color(double u, double v) { return blackHoleColor(u, v); }
    static std::uint32_t colorFromTrig(double sinU, double cosU, double v) {
        return blackHoleColorFromTrig(sinU, cosU, v);
    }
    static constexpr bool blackTailFill = true;
    static constexpr std::int32_t lastGridRow = 698;
    // Distance from the axis, from 1.0114 to 8.9771 (the surface exists above 1).
    static double gridV(std::int32_t i) { return 8 * i / 700.0 + 1; }
    static std::uint32_t pointColor(double) { return 0xf80000; }
    static constexpr double lowestViewerV = 4.0;
};

struct Wormhole {
    static constexpr const char* name = "Wormhole";
    static constexpr double distance = 12;
    static EquationList equation();
    using Geometry = Surface<&Wormhole::equation, false>;
    static std::uint32_t color(double u, double v) { return wormholeColor(u, v); }
    static std::uint32_t colorFromTrig(double sinU, double cosU, double v) {
        return wormholeColorFromTrig(sinU, cosU, v);
    }
    static constexpr bool blackTailFill = true;
    static constexpr std::int32_t lastGridRow = 1198;
    // Height along the axis, from -4.9917 to 4.9833.
    static double gridV(std::int32_t i) { return (i - 600) * 10 / 1200.0; }
    static std::uint32_t pointColor(double) { return 0xf80000; }
};

// The first-person trace's wall test, run at every march step with walls on: a wall block
// stands wherever the world's colouring gives the wall marker.
template <class World>
bool wallAt(double u, double v) {
    return World::color(u, v) == wallMarker;
}

// Earth's colouring is a map lookup per step, and a map without a marker pixel, as the
// program's own, has no wall anywhere: that is known once, when the map is made.
template <>
inline bool wallAt<Earth>(double u, double v) {
    return worldMap.holdsWallMarker() && earthColor(u, v) == wallMarker;
}

}  // namespace geometry
