/*
 * Runs UIAppMain inside a live Toolkit: a start-up failure returns the Toolkit's status, and an
 * escaping exception is printed and gives uncaughtException.
 */
#include "ui/Application.h"

#include <cstdio>
#include <exception>

#include "ui/Toolkit.h"

namespace ui {

int runApplication(int argc, char** argv, std::string_view noDisplayAdvice) {
    std::vector<std::string> args;
    // A null argv entry becomes an empty string.
    for (int i = 0; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    Toolkit toolkit(noDisplayAdvice);
    if (toolkit.status() != ExitStatus::ok) return toolkit.status();
    try {
        return UIAppMain(args);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Error: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "Error: unknown exception\n");
    }
    return ExitStatus::uncaughtException;
}

}  // namespace ui
