#pragma once

#include <cstdint>
#include <limits>

namespace geometry {

// Truncation toward zero to a 32-bit signed integer, defined for every input: NaN, infinities
// and values whose truncation does not fit give -2147483648. Every float-to-integer conversion
// of the colourings and the tracing goes through here, so none of them is undefined.
inline std::int32_t truncToInt(double x) {
    // Both bounds are exact doubles; the comparisons are false for NaN.
    if (x > -2147483649.0 && x < 2147483648.0) return static_cast<std::int32_t>(x);
    return std::numeric_limits<std::int32_t>::min();
}

// The same for extended-precision values, truncated without first rounding to double: an
// angle converted to degrees in long double may lie just below a whole number that the
// rounding to double would reach.
//
// The x87 conversion of a long double to an integer switches the rounding mode there and
// back, which costs more than the rest of a colouring, so the value is split instead into
// the nearest double and the exact remainder, and only doubles are converted. No whole
// number lies strictly between the value and its nearest double, so the truncation of that
// double is the answer unless the double is itself whole and the remainder points toward
// zero.
inline std::int32_t truncToInt(long double x) {
    if (!(x > -2147483649.0L && x < 2147483648.0L)) return std::numeric_limits<std::int32_t>::min();
    const double nearest = static_cast<double>(x);
    const double remainder = static_cast<double>(x - nearest);
    std::int64_t n = static_cast<std::int64_t>(nearest);
    if (static_cast<double>(n) == nearest) {
        if (n > 0 && remainder < 0)
            --n;
        else if (n < 0 && remainder > 0)
            ++n;
    }
    return static_cast<std::int32_t>(n);
}

}  // namespace geometry
