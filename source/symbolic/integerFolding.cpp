#include "symbolic/integerFolding.h"

namespace symbolic {

namespace {

// Conversion of an out-of-range value to a signed type is modular since C++20; going
// through the 64-bit result keeps the arithmetic itself free of signed overflow.
std::int32_t wrap(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

}  // namespace

ConversionError::ConversionError(const std::string& text)
    : std::runtime_error("symbolic: constant \"" + text + "\" is no 32-bit integer"), text(text) {}

std::int32_t toInt32(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) throw ConversionError(text);
    // The magnitude is capped just past the 32-bit range, so no number of digits can
    // overflow the accumulator.
    constexpr std::int64_t limit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') throw ConversionError(text);
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) throw ConversionError(text);
    }
    if (!negative && magnitude == limit) throw ConversionError(text);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::string foldProduct(const std::string& a, const std::string& b) {
    const std::int64_t x = toInt32(a);
    const std::int64_t y = toInt32(b);
    return std::to_string(wrap(x * y));
}

std::string foldSum(const std::string& a, const std::string& b) {
    const std::int64_t x = toInt32(a);
    const std::int64_t y = toInt32(b);
    return std::to_string(wrap(x + y));
}

}  // namespace symbolic
