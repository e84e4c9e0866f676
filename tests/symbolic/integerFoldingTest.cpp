/*
 * Tests the 32-bit helpers. toInt32 accepts an optional sign and decimal digits, leading zeros
 * included, and throws ConversionError carrying the text for anything else. foldProduct and
 * foldSum return the wrapped two's-complement result as text.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "symbolic/integerFolding.h"

namespace symbolic {
namespace {

TEST(IntegerFolding, ConvertsStrictly) {
    const std::vector<std::pair<std::string, std::int32_t>> accepted = {
        {"0", 0},
        {"7", 7},
        {"+7", 7},
        {"-7", -7},
        {"007", 7},
        {"-0", 0},
        {"2147483647", std::numeric_limits<std::int32_t>::max()},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"00000000000000000000000000042", 42},
    };
    for (const auto& [text, value] : accepted) EXPECT_EQ(toInt32(text), value) << text;

    // The rejected cases cover empty text, a sign alone, fractions, spaces, trailing letters,
    // doubled signs, hex, exponents, and values one past either limit.
    const std::vector<std::string> rejected = {
        "",    "+",          "-",           "0.5",
        "1.0", " 1",         "1 ",          "1x",
        "x",   "--1",        "+-1",         "0x10",
        "1e3", "2147483648", "-2147483649", "99999999999999999999999999"};
    for (const std::string& text : rejected) {
        try {
            toInt32(text);
            ADD_FAILURE() << "accepted \"" << text << '"';
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.text, text);
            // The message quotes the offending text.
            EXPECT_NE(std::string(e.what()).find('"' + text + '"'), std::string::npos);
        }
    }
}

// The folded arithmetic wraps like 32-bit two's complement; run under UBSan this also
// shows that no signed overflow happens on the way.
TEST(IntegerFolding, WrapsAround) {
    struct Case {
        const char* a;
        const char* b;
        const char* product;
        const char* sum;
    };
    // 65536 × 65536 = 2^32 wraps to 0. (2^31 − 1)² = 2^62 − 2^32 + 1 leaves 1 modulo 2^32. -2^31 ×
    // -1 = 2^31 wraps back to -2^31.
    const std::vector<Case> cases = {
        {"65536", "65536", "0", "131072"},
        {"2147483647", "1", "2147483647", "-2147483648"},
        {"-2147483648", "-1", "-2147483648", "2147483647"},
        {"-2147483648", "-2147483648", "0", "0"},
        {"2147483647", "2147483647", "1", "-2"},
        {"+12", "-003", "-36", "9"},
        {"-1", "-1", "1", "-2"},
        {"0", "-5", "0", "-5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + ", " + c.b);
        EXPECT_EQ(foldProduct(c.a, c.b), c.product);
        EXPECT_EQ(foldSum(c.a, c.b), c.sum);
    }
}

}  // namespace
}  // namespace symbolic
