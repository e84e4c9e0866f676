#include "platform/TextConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using platform::ConversionError;

TEST(ToDouble, AcceptsWholeDecimalNumbers) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"90", 90.0},    {"-10", -10.0},   {"+7", 7.0},   {"0", 0.0},           {"12.5", 12.5},
        {"5.", 5.0},     {".25", 0.25},    {"-.5", -0.5}, {"1e3", 1000.0},      {"2.5E-2", 0.025},
        {"1e+2", 100.0}, {"1000000", 1e6}, {"007", 7.0},  {"123.456", 123.456},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::toDouble(c.text), c.expected) << c.text;
    // -0 equals 0 under EXPECT_EQ, so the sign bit is checked on its own.
    EXPECT_TRUE(std::signbit(platform::toDouble("-0")));
}

TEST(ToDouble, RejectsAnythingButAWholeFiniteNumber) {
    // Values that overflow or underflow a double, hex forms, nan and inf are refused, as is any
    // whitespace around the number.
    const char* cases[] = {
        "",     " ",   " 90",  "90 ",      "9 0", "90x",   "abc",    "+",      "-",   ".",
        "e5",   "1e",  "1e+",  "1.2.3",    "--1", "+-1",   "0x10",   "0x1p3",  "nan", "NaN",
        "-nan", "inf", "-inf", "Infinity", "1,5", "1e400", "-1e400", "1e-400", "\t1", "1\n",
    };
    for (const char* text : cases)
        EXPECT_THROW(platform::toDouble(text), ConversionError) << '"' << text << '"';
}

TEST(ToDouble, ConversionErrorIsARuntimeError) {
    try {
        platform::toDouble("x");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        // The error message quotes the rejected text.
        EXPECT_NE(std::string(error.what()).find("\"x\""), std::string::npos);
    }
}

TEST(ToInt32, ConvertsThe32BitRangeStrictly) {
    EXPECT_EQ(platform::toInt32("0"), 0);
    EXPECT_EQ(platform::toInt32("-17"), -17);
    EXPECT_EQ(platform::toInt32("2147483647"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(platform::toInt32("-2147483648"), std::numeric_limits<std::int32_t>::min());
    for (const char* text :
         {"", "-", "+1", " 1", "1 ", "1.0", "1e3", "2147483648", "-2147483649", "x"})
        EXPECT_THROW(platform::toInt32(text), ConversionError) << '"' << text << '"';
}

TEST(Formatting, WritesAsPrintfDoes) {
    const struct {
        double value;
        const char* g3;
        const char* g;
    } cases[] = {
        {80.0, "80", "80"},
        {-10.0, "-10", "-10"},
        {12.34567, "12.3", "12.3457"},
        {123.456, "123", "123.456"},
        {359.97, "360", "359.97"},
        {0.0001234, "0.000123", "0.0001234"},
        {1234567.0, "1.23e+06", "1.23457e+06"},
        {365.0, "365", "365"},
        {-5.0, "-5", "-5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::formatG3(c.value), c.g3) << c.value;
        // At three significant digits 359.97 rounds to 360, while %g keeps six.
        EXPECT_EQ(platform::formatG(c.value), c.g) << c.value;
    }
    EXPECT_EQ(platform::formatInteger(153), "153");
    EXPECT_EQ(platform::formatInteger(-4), "-4");
    // 2^40 only fits if formatInteger takes a 64-bit value.
    EXPECT_EQ(platform::formatInteger(std::int64_t{1} << 40), "1099511627776");
}

}  // namespace
