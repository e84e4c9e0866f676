/*
 * Pins the exact formula texts that codegen::geodesicTexts writes for each of five surfaces. Also
 * checks that codegen::surfacesHeader gives the same text on a second call and names every
 * surface, and checks codegen::replaceAll on edge cases. The formula tests are
 * value-parameterized: each row of expectedTexts pairs a surface's equation function with the nine
 * texts it must yield. The row's surface field serves both as the printed parameter and as the
 * test name suffix.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "geometry/equations.h"
#include "geometry/worlds.h"
#include "tools/geodesicTexts.h"
#include "tools/surfacesHeader.h"

namespace {

using codegen::GeodesicTexts;
using geometry::EquationList;

// One table row. The equation is held as a function pointer and only called inside the test, so
// building the table runs no symbolic code.
struct ExpectedTexts {
    const char* surface;
    EquationList (*equation)();
    GeodesicTexts texts;
};

// GoogleTest finds this by argument-dependent lookup, so a failing row prints as its surface name
// instead of as raw bytes of the struct.
void PrintTo(const ExpectedTexts& expected, std::ostream* out) { *out << expected.surface; }

// The formulas the renderer is compiled with. Every character counts: the renderer
// reproduces its results bit for bit, and the order of operations lives in these texts.
const ExpectedTexts expectedTexts[] = {
    {"sphere",
     &geometry::sphereEq,
     {"x = R * cos_u * cos_v; y = R * sin_v; z = R * cos_v * sin_u;", "R * R * cos_v * cos_v", "0",
      "R * R", "sqrt(R * R * cos_v * cos_v)", "R",
      "res.data[1] = -0*du*du - 2 * (((-2) * sin_v) / (2 * cos_v))*du*dv - 0*dv*dv;\n",
      "res.data[3] = -cos_v * sin_v*du*du - 2 * 0*du*dv - 0*dv*dv;\n",
      "return sqrt((cos_v * cos_v * du * du + dv * dv) * R * R);"}},
    {"spheroid",
     &geometry::ellipsoidEq,
     {"x = R * cos_u * cos_v; y = ((R * sin_v) / (2)); z = R * cos_v * sin_u;",
      "R * R * cos_v * cos_v", "0",
      "(R * R * sin_v * sin_v + ((4 * R * R * cos_v * cos_v) / (16)))",
      "sqrt(R * R * cos_v * cos_v)",
      "sqrt((R * R * sin_v * sin_v + ((4 * R * R * cos_v * cos_v) / (16))))",
      "res.data[1] = -0*du*du - 2 * (((-2) * sin_v) / (2 * cos_v))*du*dv - 0*dv*dv;\n",
      "res.data[3] = -((R * R * cos_v * sin_v) / ((R * R * sin_v * sin_v + ((4 * R * R * cos_v * "
      "cos_v) / "
      "(16)))))*du*du - 2 * 0*du*dv - (((2 * R * R * cos_v * sin_v + (((-128) * R * R * cos_v * "
      "sin_v) / "
      "(256)))) / ((R * R * sin_v * sin_v + ((4 * R * R * cos_v * cos_v) / (16))) * 2))*dv*dv;\n",
      "return sqrt(((R * R * sin_v * sin_v + ((4 * R * R * cos_v * cos_v) / (16))) * dv * dv + R * "
      "R * cos_v * "
      "cos_v * du * du));"}},
    {"torus",
     &geometry::torusEq,
     {"x = (2 + cos_v) * R * cos_u; y = (2 + cos_v) * R * sin_u; z = (-1) * R * sin_v;",
      "(2 + cos_v) * (2 + cos_v) * R * R", "0", "R * R", "sqrt((2 + cos_v) * (2 + cos_v) * R * R)",
      "R", "res.data[1] = -0*du*du - 2 * (((-2) * sin_v) / ((2 + cos_v) * 2))*du*dv - 0*dv*dv;\n",
      "res.data[3] = -(2 + cos_v) * (-1) * (-1) * sin_v*du*du - 2 * 0*du*dv - 0*dv*dv;\n",
      "return sqrt(((2 + cos_v) * (2 + cos_v) * du * du + dv * dv) * R * R);"}},
    {"blackHole",
     &geometry::BlackHole::equation,
     {"x = R * cos_u * v; y = F(v) * R; z = (-1) * R * sin_u * v;", "R * R * v * v", "0",
      "(1 + dF2(v)) * R * R", "sqrt(R * R * v * v)", "sqrt((1 + dF2(v)) * R * R)",
      "res.data[1] = -0*du*du - 2 * ((1) / (v))*du*dv - 0*dv*dv;\n",
      "res.data[3] = -(((-2) * v) / ((1 + dF2(v)) * 2))*du*du - 2 * 0*du*dv - (GC111(v))*dv*dv;\n",
      "return sqrt(((1 + dF2(v)) * dv * dv + du * du * v * v) * R * R);"}},
    {"wormhole",
     &geometry::Wormhole::equation,
     {"x = (1 + v * v) * R * cos_u; y = (1 + v * v) * R * sin_u; z = R * v;",
      "(1 + v * v) * (1 + v * v) * R * R", "0", "(1 + 4 * v * v) * R * R",
      "sqrt((1 + v * v) * (1 + v * v) * R * R)", "sqrt((1 + 4 * v * v) * R * R)",
      "res.data[1] = -0*du*du - 2 * ((4 * v) / ((1 + v * v) * 2))*du*dv - 0*dv*dv;\n",
      "res.data[3] = -(((1 + v * v) * (-1) * 2 * v) / ((1 + 4 * v * v)))*du*du - 2 * 0*du*dv - ((8 "
      "* v) / "
      "((1 + 4 * v * v) * 2))*dv*dv;\n",
      "return sqrt(((1 + 4 * v * v) * dv * dv + (1 + v * v) * (1 + v * v) * du * du) * R * R);"}},
};

class GeodesicTextsTest : public testing::TestWithParam<ExpectedTexts> {};

TEST_P(GeodesicTextsTest, TextsAreTheCompiledFormulas) {
    const ExpectedTexts& expected = GetParam();
    // Each of the nine fields is compared on its own, so a failure names the exact text that
    // changed. The accelerations are whole assignment lines and are compared together with their
    // trailing newline.
    const GeodesicTexts texts = codegen::geodesicTexts(expected.equation());
    EXPECT_EQ(texts.embedding, expected.texts.embedding);
    EXPECT_EQ(texts.g_uu, expected.texts.g_uu);
    EXPECT_EQ(texts.g_uv, expected.texts.g_uv);
    EXPECT_EQ(texts.g_vv, expected.texts.g_vv);
    EXPECT_EQ(texts.sqrt_g_uu, expected.texts.sqrt_g_uu);
    EXPECT_EQ(texts.sqrt_g_vv, expected.texts.sqrt_g_vv);
    EXPECT_EQ(texts.accelerationU, expected.texts.accelerationU);
    EXPECT_EQ(texts.accelerationV, expected.texts.accelerationV);
    EXPECT_EQ(texts.normBody, expected.texts.normBody);
}

// The generator returns the surface field as the name suffix, giving names such as
// Surfaces/GeodesicTextsTest.TextsAreTheCompiledFormulas/torus. GoogleTest accepts these suffixes
// only while they stay unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Surfaces, GeodesicTextsTest, testing::ValuesIn(expectedTexts),
                         [](const testing::TestParamInfo<ExpectedTexts>& info) {
                             return info.param.surface;
                         });

// The algebra re-sorts shared nodes in place; a run must still not depend on what ran before.
TEST(SurfacesHeaderTest, SecondRunWritesTheSameText) {
    // Both calls run in one process, so any in-place change the first call leaves in shared nodes
    // would show up as a different second text.
    const std::string first = codegen::surfacesHeader();
    const std::string second = codegen::surfacesHeader();
    EXPECT_EQ(first, second);
    // The header is checked by text search: for the key &torusEq the text must contain struct
    // Surface<&torusEq, poleGuard>, with the literal word poleGuard as the second template
    // argument.
    for (const char* key :
         {"&sphereEq", "&ellipsoidEq", "&torusEq", "&BlackHole::equation", "&Wormhole::equation"})
        EXPECT_NE(first.find(std::string("struct Surface<") + key + ", poleGuard>"),
                  std::string::npos)
            << key;
}

TEST(ReplaceAllTest, ReplacesEveryOccurrenceOnce) {
    struct Case {
        const char* text;
        const char* pattern;
        const char* replacement;
        const char* result;
    };
    // In aaa each of the three original a's becomes aa, giving six. An empty pattern leaves the
    // text as it is rather than matching between characters, and an empty text stays empty. In the
    // second case sqrt(R * R also begins sqrt(R * R * cos_v), but only the full pattern with its
    // closing parenthesis is replaced.
    const Case cases[] = {
        {"dF(v) * dF(v) + dF(v) * dF(v)", "dF(v) * dF(v)", "dF2(v)", "dF2(v) + dF2(v)"},
        {"sqrt(R * R * cos_v) + sqrt(R * R)", "sqrt(R * R)", "R", "sqrt(R * R * cos_v) + R"},
        {"aaa", "a", "aa", "aaaaaa"},  // a replacement holding the pattern is not scanned again
        {"abc", "", "x", "abc"},
        {"", "a", "b", ""},
    };
    // The input text is streamed into a failure message so the failing case can be told apart.
    for (const Case& c : cases)
        EXPECT_EQ(codegen::replaceAll(c.text, c.pattern, c.replacement), c.result) << c.text;
}

}  // namespace
