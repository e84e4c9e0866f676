#pragma once

#include <numbers>

namespace geometry {

// pi at extended precision (64-bit significand). Conversions between degrees and radians,
// and the grid angles of the surface view, are formed with it and rounded to double once,
// which gives the double nearest to the exact angle where plain double arithmetic can be
// one unit in the last place off.
inline constexpr long double piL = std::numbers::pi_v<long double>;

}  // namespace geometry
