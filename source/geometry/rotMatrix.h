#pragma once

#include <array>

#include "geometry/types.h"

namespace geometry {

using Matrix3 = std::array<std::array<double, 3>, 3>;  // row-major: m[row][column]

// The surface view's camera rotation: the pitch about axis 0 first, then the yaw about
// axis 1 (M = yaw x pitch). Reads only params.yaw and params.pitch (whole degrees).
Matrix3 rotMatrix(const Params& params);

}  // namespace geometry
