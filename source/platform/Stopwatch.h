#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

// Measures elapsed time on a monotonic clock, read as whole milliseconds, truncated (1.9 ms
// reads 1). The clock is a parameter only so that tests can drive it.
template <class Clock>
class BasicStopwatch {
public:
    static_assert(Clock::is_steady, "a stopwatch needs a clock that never goes back");

    BasicStopwatch() : started(Clock::now()) {}

    void restart() { started = Clock::now(); }

    std::int64_t elapsedMilliseconds() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started)
            .count();
    }

private:
    typename Clock::time_point started;
};

using Stopwatch = BasicStopwatch<std::chrono::steady_clock>;

}  // namespace platform
