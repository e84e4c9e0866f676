#include "geometry/rotMatrix.h"

#include <cmath>

#include "geometry/extendedPi.h"

namespace geometry {

namespace {

// The double nearest to degrees * pi / 180 for every whole degree of a turn; plain double
// arithmetic misses it by one unit in the last place for a third of them.
double radians(std::int32_t degrees) { return static_cast<double>(piL * degrees / 180); }

}  // namespace

Matrix3 rotMatrix(const Params& params) {
    const double a = radians(params.yaw), b = radians(params.pitch);
    const double sa = std::sin(a), ca = std::cos(a), sb = std::sin(b), cb = std::cos(b);
    // Each element of yaw x pitch has a single non-zero term: one product, rounded once.
    return {{
        {ca, -(sa * sb), -(sa * cb)},
        {0, cb, -sb},
        {sa, ca * sb, ca * cb},
    }};
}

}  // namespace geometry
