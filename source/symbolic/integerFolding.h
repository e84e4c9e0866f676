#pragma once

// Integer folding of constant texts: strict conversion to a signed 32-bit integer and
// two's-complement arithmetic that wraps silently, as the folded constants of products and
// sums require (65536 * 65536 folds to 0, 2147483647 + 1 to -2147483648).

#include <cstdint>
#include <stdexcept>
#include <string>

namespace symbolic {

// Raised when a constant text that has to be folded is no 32-bit integer. The engine does
// not catch it: it leaves every simplification that was running, and ends the build.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& text);
    std::string text;  // the offending constant text, unchanged
};

// An optional "+" or "-", one or more decimal digits and nothing else, with a value from
// -2147483648 to 2147483647; anything else raises ConversionError.
std::int32_t toInt32(const std::string& text);

// The decimal text of the wrapped product or sum of two constant texts: a leading "-" when
// negative, no "+", no leading zeros.
std::string foldProduct(const std::string& a, const std::string& b);
std::string foldSum(const std::string& a, const std::string& b);

}  // namespace symbolic
