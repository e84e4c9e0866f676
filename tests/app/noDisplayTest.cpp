// The program itself, started where there is no display (an SSH shell, a service, a
// container), must say so and end at once instead of running unseen.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <sstream>
#include <string>

#include "support/runProgram.h"

namespace {

TEST(NoDisplay, ProgramEndsWithStatus2AndSaysHowToRunIt) {
    const auto r = testsupport::runProgram({VELTRACE_PROGRAM},
                                           {{"DISPLAY", std::nullopt},
                                            {"WAYLAND_DISPLAY", std::nullopt},
                                            {"SDL_VIDEODRIVER", std::nullopt}},
                                           std::chrono::seconds(5));
    ASSERT_TRUE(r.started);
    ASSERT_FALSE(r.timedOut) << "still running after 5 s; standard error:\n" << r.errorText;
    EXPECT_EQ(r.status, 2) << r.errorText;

    // One line tells both what is missing and what to do.
    std::istringstream lines(r.errorText);
    std::string line, report;
    int reports = 0;
    while (std::getline(lines, line))
        if (line.find("no display") != std::string::npos) {
            report = line;
            ++reports;
        }
    EXPECT_EQ(reports, 1) << r.errorText;
    EXPECT_NE(report.find("scripts/run.sh"), std::string::npos) << report;
    EXPECT_NE(report.find("Xvfb"), std::string::npos) << report;
}

}  // namespace
