// Runs the start-up test application with chosen libraries, fonts or the display made
// unavailable and checks its exit status and what it wrote on standard error.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "support/runProgram.h"

namespace {

using testsupport::EnvironmentChanges;

struct StartupCase {
    const char* name;
    const char* mode;
    EnvironmentChanges env;
    int status;
    const char* errorText;  // must appear on standard error; empty: anything
};

void PrintTo(const StartupCase& c, std::ostream* os) { *os << c.name; }

class Startup : public testing::TestWithParam<StartupCase> {};

TEST_P(Startup, ExitStatusAndReport) {
    const StartupCase& c = GetParam();
    EnvironmentChanges env = {
        {"SDL_VIDEODRIVER", "dummy"},
        {"LD_PRELOAD", UI_FAIL_LOAD_LIBRARY},
        // The sanitizer runtime must otherwise come first in the library list.
        {"ASAN_OPTIONS", "verify_asan_link_order=0"},
    };
    for (const auto& [k, v] : c.env) env[k] = v;
    // Every case ends by itself at once; a start-up that runs on instead is a failure.
    const auto r = testsupport::runProgram({UI_STARTUP_APP, c.mode}, env, std::chrono::seconds(20));
    ASSERT_TRUE(r.started);
    EXPECT_FALSE(r.timedOut) << r.errorText;
    EXPECT_EQ(r.status, c.status) << r.errorText;
    EXPECT_NE(r.errorText.find(c.errorText), std::string::npos) << r.errorText;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Startup,
    testing::Values(
        StartupCase{"MessageLoopEndsOnQuit", "quit", {}, 0, ""},
        StartupCase{"ResultOfTheApplicationIsTheStatus", "status", {}, 7, ""},
        StartupCase{"EscapingExceptionIsReported", "throw", {}, 1, "deliberate failure"},
        StartupCase{"MissingSdl2",
                    "quit",
                    {{"UI_TEST_FAIL_DLOPEN", "SDL2"}},
                    1,
                    "Cannot load SDL2 library"},
        StartupCase{
            "MissingFreeType", "quit", {{"UI_TEST_FAIL_DLOPEN", "freetype"}}, 1, "FreeType"},
        StartupCase{"SdlCannotInitialise",
                    "quit",
                    {{"SDL_VIDEODRIVER", "nosuchdriver"}},
                    2,
                    "Cannot init SDL2"},
        // SDL2 falls back to its offscreen driver when it finds no display; a program on it
        // would run unseen for ever.
        StartupCase{"NoDisplayIsSdlFailingToInitialise",
                    "quit",
                    {{"SDL_VIDEODRIVER", std::nullopt},
                     {"DISPLAY", std::nullopt},
                     {"WAYLAND_DISPLAY", std::nullopt}},
                    2,
                    "Cannot init SDL2: no display found"},
        StartupCase{"DriverThatShowsNothingAskedForRuns",
                    "quit",
                    {{"SDL_VIDEODRIVER", "offscreen"},
                     {"DISPLAY", std::nullopt},
                     {"WAYLAND_DISPLAY", std::nullopt}},
                    0,
                    ""},
        StartupCase{"DriverThatShowsNothingAskedForInAListRuns",
                    "quit",
                    {{"SDL_VIDEODRIVER", "x11,Offscreen"},
                     {"DISPLAY", std::nullopt},
                     {"WAYLAND_DISPLAY", std::nullopt}},
                    0,
                    ""},
        StartupCase{"FontFoldersServeWithoutFontconfig",
                    "quit",
                    {{"UI_TEST_FAIL_DLOPEN", "fontconfig"}},
                    0,
                    ""},
        StartupCase{"NoFontsAnywhere",
                    "quit",
                    {{"UI_TEST_FAIL_DLOPEN", "fontconfig"}, {"UI_TEST_HIDE_FONT_FOLDERS", "1"}},
                    3,
                    "No fonts registered"}),
    [](const testing::TestParamInfo<StartupCase>& info) { return std::string(info.param.name); });

TEST(Startup, ProgramLinksNoneOfTheRuntimeLoadedLibraries) {
    FILE* p = popen((std::string("readelf -d ") + UI_STARTUP_APP).c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char line[512];
    while (fgets(line, sizeof line, p)) out += line;
    ASSERT_EQ(pclose(p), 0);
    ASSERT_NE(out.find("NEEDED"), std::string::npos);
    for (const char* lib : {"SDL2", "freetype", "fontconfig"})
        EXPECT_EQ(out.find(lib), std::string::npos) << lib;
}

}  // namespace
