/*
 * Filters messages against a process-wide severity threshold and writes the ones that pass to
 * standard error, with a local timestamp and a one-letter level tag. The threshold is atomic, so
 * setLogLevel on one thread may race with logMessage on others, and each message reads it once
 * through isLogged.
 */
#include "ui/Log.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

namespace ui {

namespace {

// Starts at warning, so only fatal, error and warning pass until setLogLevel changes it.
std::atomic<LogLevel> threshold{LogLevel::warning};

char levelLetter(LogLevel level) {
    switch (level) {
        case LogLevel::fatal:
            return 'F';
        case LogLevel::error:
            return 'E';
        case LogLevel::warning:
            return 'W';
        case LogLevel::info:
            return 'I';
        case LogLevel::debug:
            return 'D';
        case LogLevel::trace:
            return 'V';
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return '?';
}

}  // namespace

void setLogLevel(LogLevel level) { threshold = level; }

LogLevel logLevel() { return threshold; }

bool isLogged(LogLevel level) {
    // Lower enumerators are more severe: with the threshold at warning (2), error (1) passes and
    // info (3) does not.
    return static_cast<int>(level) <= static_cast<int>(threshold.load());
}

void logMessage(LogLevel level, std::string_view message) {
    if (!isLogged(level)) return;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The fraction of the current second, 0 to 999, printed as three digits after the seconds.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm local{};
    // Fills the caller's struct instead of a shared one, so threads logging at once do not
    // overwrite each other's time.
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    // One fprintf per line, so that lines of different threads do not interleave.
    std::fprintf(stderr, "%s.%03d %c  %.*s\n", stamp, static_cast<int>(millis), levelLetter(level),
                 static_cast<int>(message.size()), message.data());
}

}  // namespace ui
