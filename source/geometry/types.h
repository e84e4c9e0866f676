#pragma once

#include <array>
#include <cstdint>
#include <limits>

namespace geometry {

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A point of a surface. u is an angle in radians in every world; v is an angle for the
// sphere-like worlds and the torus, a distance from the axis (black hole) or a height
// (wormhole) in units of R. Coordinates are never reduced to a range.
struct UV {
    double u = NaN, v = NaN;
};

// A point in the space the surfaces are embedded in, in length units (R included).
struct Point3 {
    double x = NaN, y = NaN, z = NaN;
};

// Geodesic state (u, du/ds, v, dv/ds) or its derivative (du/ds, u'', dv/ds, v'').
template <class T, int N>
struct VecN {
    static constexpr std::array<T, N> allNaN() {
        std::array<T, N> a{};
        a.fill(std::numeric_limits<T>::quiet_NaN());
        return a;
    }
    std::array<T, N> data = allNaN();
};
using Vec = VecN<double, 4>;

// The view parameters; angles in degrees. The shell fills them before any renderer sees them.
struct Params {
    double heading = NaN, step = NaN, range = NaN, u = NaN, v = NaN;
    bool dynStep = false, walls = false;
    std::int32_t yaw = 0, pitch = 0;
};

}  // namespace geometry
