#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Raised when a text is not, as a whole, a number of the asked kind. Callers that keep the
// previous value on bad input catch exactly this type.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Converts a whole text to a double. Accepted: an optional sign, decimal digits with an
// optional decimal point (at least one digit before or after it: "5", "-2.5", "5.", ".5"), and
// an optional exponent ("1e3", "2.5E-2"). Everything else fails with ConversionError: an empty
// text, blanks anywhere, any other character, hexadecimal forms, the words for infinity and
// not-a-number, and a number whose magnitude is too large or too small for a double. So the
// result is always a finite number.
double toDouble(std::string_view text);

// Converts a whole text to a signed 32-bit integer: an optional minus sign and decimal digits
// only. Anything else, or a value outside the 32-bit range, fails with ConversionError.
std::int32_t toInt32(std::string_view text);

// Plain decimal text of an integer, as "%d" writes it.
std::string formatInteger(std::int64_t value);

// Three significant digits, as printf's "%.3g" writes them: 123.456 -> "123", 359.97 -> "360".
std::string formatG3(double value);

// The default text of a double, printf's "%g" (six significant digits): 80 -> "80",
// -10 -> "-10", 12.34567 -> "12.3457".
std::string formatG(double value);

}  // namespace platform
