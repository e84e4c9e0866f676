/*
 * Checks platform::BasicStopwatch against ManualClock, whose time moves only when a test sets it,
 * so elapsed readings are exact; the real Stopwatch is only checked for moving forward.
 */
#include "platform/Stopwatch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// A steady clock that moves only when the test says so.
struct ManualClock {
    using duration = std::chrono::microseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ManualClock>;
    static constexpr bool is_steady = true;
    // One static time shared by every ManualClock, set before the stopwatch is built so its start
    // is known.
    static inline time_point current{};
    static time_point now() { return current; }
};

TEST(Stopwatch, ReadsWholeMillisecondsTruncated) {
    using namespace std::chrono_literals;
    ManualClock::current = ManualClock::time_point(5000s);
    platform::BasicStopwatch<ManualClock> stopwatch;
    const struct {
        std::chrono::microseconds elapsed;
        std::int64_t expected;
    } cases[] = {{0us, 0},    {999us, 0},       {1000us, 1},
                 {1999us, 1}, {153'700us, 153}, {61'000'001us, 61000}};
    for (const auto& c : cases) {
        ManualClock::current = ManualClock::time_point(5000s) + c.elapsed;
        EXPECT_EQ(stopwatch.elapsedMilliseconds(), c.expected) << c.elapsed.count() << " us";
    }
    // restart takes the current time as the new start, so 2500 us later reads 2 ms.
    stopwatch.restart();
    ManualClock::current += 2500us;
    EXPECT_EQ(stopwatch.elapsedMilliseconds(), 2);
}

TEST(Stopwatch, RealClockAdvances) {
    platform::Stopwatch stopwatch;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // sleep_for waits at least the given time, so the reading cannot be below 20.
    EXPECT_GE(stopwatch.elapsedMilliseconds(), 20);
}

}  // namespace
