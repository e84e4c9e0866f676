// Runs the start-up test application with chosen libraries or fonts made unavailable and
// checks its exit status and what it wrote on standard error.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct RunResult {
    int status = -1;
    std::string errorText;
};

RunResult run(const std::vector<std::string>& args, const std::map<std::string, std::string>& env) {
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string key = entry.substr(0, entry.find('='));
        if (!env.count(key)) envStrings.push_back(entry);
    }
    for (const auto& [key, value] : env) envStrings.push_back(key + "=" + value);
    std::vector<char*> envp, argv;
    for (auto& s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> argStrings = args;
    for (auto& s : argStrings) argv.push_back(s.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    EXPECT_EQ(pipe(pipeFds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t pid = 0;
    RunResult result;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    EXPECT_EQ(spawned, 0);
    char chunk[4096];
    ssize_t n;
    while ((n = read(pipeFds[0], chunk, sizeof chunk)) > 0)
        result.errorText.append(chunk, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int wstatus = 0;
    if (spawned == 0 && waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus))
        result.status = WEXITSTATUS(wstatus);
    return result;
}

struct StartupCase {
    const char* name;
    const char* mode;
    std::map<std::string, std::string> env;
    int status;
    const char* errorText;  // must appear on standard error; empty: anything
};

void PrintTo(const StartupCase& c, std::ostream* os) { *os << c.name; }

class Startup : public testing::TestWithParam<StartupCase> {};

TEST_P(Startup, ExitStatusAndReport) {
    const StartupCase& c = GetParam();
    std::map<std::string, std::string> env = {
        {"SDL_VIDEODRIVER", "dummy"},
        {"LD_PRELOAD", UI_FAIL_LOAD_LIBRARY},
        // The sanitizer runtime must otherwise come first in the library list.
        {"ASAN_OPTIONS", "verify_asan_link_order=0"},
    };
    for (const auto& [k, v] : c.env) env[k] = v;
    const RunResult r = run({UI_STARTUP_APP, c.mode}, env);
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
