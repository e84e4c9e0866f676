#include "platform/TextConversion.h"

#include <charconv>
#include <cstdio>
#include <system_error>

namespace platform {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Index just past a run of decimal digits starting at `at`.
std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) ++at;
    return at;
}

// True when the whole text has the decimal form that toDouble accepts. from_chars alone
// would also take "inf", "nan" and a partial match, so the form is checked first.
bool isDecimalNumber(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t integerEnd = skipDigits(text, at);
    std::size_t digits = integerEnd - at;
    at = integerEnd;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionEnd = skipDigits(text, at + 1);
        digits += fractionEnd - (at + 1);
        at = fractionEnd;
    }
    if (digits == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        const std::size_t exponentEnd = skipDigits(text, at);
        if (exponentEnd == at) return false;
        at = exponentEnd;
    }
    return at == text.size();
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Converts `digits`, already checked to have the right form, which stand for all of `text`.
template <class Number>
Number convertWhole(std::string_view text, std::string_view digits, const std::string& kind) {
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range)
        throw ConversionError(kind + " out of range: " + quoted(text));
    if (error != std::errc() || end != digits.data() + digits.size())
        throw ConversionError("not convertible as " + kind + ": " + quoted(text));
    return value;
}

std::string printed(const char* format, double value) {
    char text[64];
    const int length = std::snprintf(text, sizeof text, format, value);
    return std::string(text, static_cast<std::size_t>(length));
}

}  // namespace

double toDouble(std::string_view text) {
    if (!isDecimalNumber(text)) throw ConversionError("not a number: " + quoted(text));
    // from_chars takes no leading '+'.
    return convertWhole<double>(text, text.front() == '+' ? text.substr(1) : text, "number");
}

std::int32_t toInt32(std::string_view text) {
    const std::size_t signLength = !text.empty() && text.front() == '-' ? 1 : 0;
    if (text.size() == signLength || skipDigits(text, signLength) != text.size())
        throw ConversionError("not an integer: " + quoted(text));
    return convertWhole<std::int32_t>(text, text, "integer");
}

std::string formatInteger(std::int64_t value) { return std::to_string(value); }

std::string formatG3(double value) { return printed("%.3g", value); }

std::string formatG(double value) { return printed("%g", value); }

}  // namespace platform
