#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace geometry {

// Truncation toward zero to a 32-bit signed integer, defined for every input: NaN, infinities
// and values whose truncation does not fit give -2147483648. Every float-to-integer conversion
// of the colourings and the tracing goes through here, so none of them is undefined.
inline std::int32_t truncToInt(double x) {
    // Both bounds are exact doubles; the comparisons are false for NaN.
    if (x > -2147483649.0 && x < 2147483648.0)
        return static_cast<std::int32_t>(x);
    return std::numeric_limits<std::int32_t>::min();
}

// The same for extended-precision values, truncated without first rounding to double: an
// angle converted to degrees in long double may lie just below a whole number that the
// rounding to double would reach.
inline std::int32_t truncToInt(long double x) {
    // The whole number std::trunc gives is exact as a double, and the double's conversion is a
    // single SSE instruction: a direct conversion of the extended value switches the x87
    // rounding mode twice, which costs more than the rest of a colouring.
    if (x > -2147483649.0L && x < 2147483648.0L)
        return static_cast<std::int32_t>(static_cast<double>(std::trunc(x)));
    return std::numeric_limits<std::int32_t>::min();
}

}  // namespace geometry
