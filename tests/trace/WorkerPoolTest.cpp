/*
 * Tests the pool's split of a loop into work units and the guarantees each loop call gives. Each
 * loop gets a contiguous index range or a list, cuts it into units of unitSize items, and runs
 * each unit whole on one worker. The calling thread is worker 0 and the pool threads are 1 to
 * size(), as reported by platform::workerIndex(). The loop tests run with 0, 1, 3 and 7 threads,
 * so the serial pool and the threaded pools meet the same checks. These cover single runs, ordered
 * units, failures that reach the caller, nested loops and callers on several threads.
 */
#include "platform/WorkerPool.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::WorkerPool;

struct UnitCase {
    std::size_t threads;
    std::size_t items;
    std::size_t unit;
};

TEST(WorkerPoolUnits, SizeFollowsTheThreadCount) {
    // The expected sizes follow ceil(items / (4 × (threads + 1))) with a minimum of 1. For
    // example, 3 threads and 17 items give 17 / 16, which rounds up to 2. With no threads the
    // whole loop is one unit.
    const UnitCase cases[] = {
        {7, 534, 17},  // ceil(534 / 32)
        {7, 8, 1},     // one work picture per unit
        {7, 32, 1},   {7, 33, 2}, {3, 16, 1},
        {3, 17, 2},   {1, 9, 2},  {0, 534, 534},  // no threads: the whole loop is one unit
        {0, 1, 1},    {0, 0, 1},  {7, 0, 1},
    };
    for (const auto& c : cases) {
        WorkerPool pool(c.threads);
        EXPECT_EQ(pool.size(), c.threads);
        EXPECT_EQ(pool.unitSize(c.items), c.unit)
            << c.threads << " threads, " << c.items << " items";
    }
}

TEST(WorkerPoolGlobal, LeavesOneProcessorForTheCaller) {
    // The global pool is expected to start one thread fewer than the online processors, because
    // the calling thread also works as worker 0.
    long online = sysconf(_SC_NPROCESSORS_ONLN);
    ASSERT_GT(online, 0);
    EXPECT_EQ(WorkerPool::global().size(), static_cast<std::size_t>(online - 1));
    // Both calls must return the same object, so the global pool is created once per process.
    EXPECT_EQ(&WorkerPool::global(), &WorkerPool::global());
}

class WorkerPoolLoop : public ::testing::TestWithParam<std::size_t> {
protected:
    // Each test gets a new pool with the thread count given by the suite parameter.
    WorkerPool pool{GetParam()};
};

// Which worker ran each item, and in which order each worker ran its items.
struct Trace {
    // Owner entries start at -1, so an item that never ran shows as -1. There is one sequence per
    // worker index, and the caller counts as worker 0.
    explicit Trace(std::size_t items, std::size_t workers) : owner(items, -1), sequence(workers) {}
    std::vector<std::int64_t> owner;
    std::vector<std::vector<std::size_t>> sequence;
};

// Every unit [k × unit, (k + 1) × unit) ran whole, in ascending order, in one worker, and every
// worker took its units in ascending order.
void expectUnitsInOrder(const Trace& trace, std::size_t unit) {
    std::size_t items = trace.owner.size();
    // Units start at multiples of unit. The last unit may be shorter, for example items 528 to 533
    // when 534 items are cut into units of 17.
    for (std::size_t first = 0; first < items; first += unit) {
        std::size_t last = std::min(items, first + unit);
        for (std::size_t n = first; n < last; ++n)
            ASSERT_EQ(trace.owner[n], trace.owner[first]) << "unit at " << first << " was split";
    }
    for (const auto& sequence : trace.sequence) {
        EXPECT_TRUE(std::is_sorted(sequence.begin(), sequence.end()));
        for (std::size_t n = 1; n < sequence.size(); ++n)
            if (sequence[n] / unit == sequence[n - 1] / unit) {
                EXPECT_EQ(sequence[n], sequence[n - 1] + 1);
            }
    }
}

TEST_P(WorkerPoolLoop, RunsEveryOffsetOnceInWorkUnits) {
    // This gives 534 offsets, some negative, to show that the loop does not assume it starts at
    // zero.
    const std::int32_t begin = -267, end = 267;
    Trace trace(end - begin, pool.size() + 1);
    std::vector<std::atomic<int>> runs(end - begin);
    pool.parallelFor(begin, end, [&](std::int32_t x) {
        auto n = static_cast<std::size_t>(x - begin);
        std::size_t worker = platform::workerIndex();
        // Worker indices range from 0 to size(). Each index selects its own sequence in the trace.
        ASSERT_LE(worker, pool.size());
        runs[n].fetch_add(1);
        trace.owner[n] = static_cast<std::int64_t>(worker);
        trace.sequence[worker].push_back(n);
    });
    for (std::size_t n = 0; n < runs.size(); ++n)
        EXPECT_EQ(runs[n].load(), 1) << "offset " << static_cast<std::int64_t>(n) + begin;
    expectUnitsInOrder(trace, pool.unitSize(runs.size()));
}

TEST_P(WorkerPoolLoop, VisitsEveryListElementByReference) {
    std::vector<std::int64_t> values(1000);
    std::iota(values.begin(), values.end(), 0);
    // The values are squared in place, so the callback must receive each element by reference and
    // not as a copy.
    pool.parallelFor(values, [](std::int64_t& value) { value = value * value; });
    for (std::int64_t n = 0; n < 1000; ++n) ASSERT_EQ(values[static_cast<std::size_t>(n)], n * n);
}

TEST_P(WorkerPoolLoop, EmptyRangesRunNothing) {
    std::atomic<int> runs{0};
    pool.parallelFor(5, 5, [&](int) { ++runs; });
    // An end below the begin must run nothing.
    pool.parallelFor(5, -5, [&](int) { ++runs; });
    std::vector<int> none;
    pool.parallelFor(none, [&](int) { ++runs; });
    EXPECT_EQ(runs.load(), 0);
}

TEST_P(WorkerPoolLoop, CallingThreadIsWorkerZeroAndPoolThreadsAreNumbered) {
    // A thread that is outside any loop reports worker 0.
    EXPECT_EQ(platform::workerIndex(), 0u);
    const auto caller = std::this_thread::get_id();
    std::vector<std::thread::id> threadOf(pool.size() + 1);
    std::vector<std::atomic<int>> seen(pool.size() + 1);
    // Long enough that every thread gets units: each item waits a little.
    pool.parallelFor(0, 4000, [&](int) {
        std::size_t worker = platform::workerIndex();
        // The first item seen by each worker index records its thread. Then distinct thread ids
        // are counted against used indices, which shows that no two threads share an index.
        if (seen[worker].fetch_add(1) == 0) threadOf[worker] = std::this_thread::get_id();
        if (worker == 0) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    });
    std::set<std::thread::id> distinct;
    for (std::size_t worker = 0; worker <= pool.size(); ++worker)
        if (seen[worker].load() > 0) distinct.insert(threadOf[worker]);
    std::size_t used = static_cast<std::size_t>(
        std::count_if(seen.begin(), seen.end(), [](const auto& n) { return n.load() > 0; }));
    EXPECT_EQ(distinct.size(), used);
    // After the loop returns, the caller is worker 0 again.
    EXPECT_EQ(platform::workerIndex(), 0u);
}

TEST_P(WorkerPoolLoop, FailureReachesTheCallerAfterEveryWorkerLeft) {
    std::atomic<int> running{0}, finished{0};
    auto loop = [&] {
        pool.parallelFor(0, 2000, [&](int i) {
            // The running counter counts items still in progress. If it is 0 after the throw,
            // parallelFor waited for every worker before it rethrew.
            ++running;
            std::this_thread::sleep_for(std::chrono::microseconds(10));
            --running;
            if (i == 1500) throw std::runtime_error("item 1500 failed");
            ++finished;
        });
    };
    try {
        loop();
        FAIL() << "no failure reached the caller";
    } catch (const std::runtime_error& failure) {
        EXPECT_EQ(std::string(failure.what()), "item 1500 failed");
    }
    EXPECT_EQ(running.load(), 0) << "an item still ran after the loop returned";
    int settled = finished.load();
    // If finished does not change over 20 ms, no item started after the loop reported the failure.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(finished.load(), settled);

    // The pool is usable afterwards.
    std::atomic<int> total{0};
    pool.parallelFor(0, 534, [&](int) { ++total; });
    EXPECT_EQ(total.load(), 534);
}

TEST_P(WorkerPoolLoop, ManySimultaneousFailuresGiveOne) {
    for (int round = 0; round < 20; ++round) {
        // Every item throws, often in several threads at once. Each round must rethrow exactly one
        // int. Twenty rounds vary the timing.
        EXPECT_THROW(pool.parallelFor(0, 300, [](int i) { throw i; }), int);
    }
    std::atomic<int> total{0};
    pool.parallelFor(0, 300, [&](int) { ++total; });
    EXPECT_EQ(total.load(), 300);
}

TEST_P(WorkerPoolLoop, NestedLoopRunsInTheItemsThread) {
    std::atomic<int> total{0}, foreign{0};
    pool.parallelFor(0, 16, [&](int) {
        std::size_t outer = platform::workerIndex();
        pool.parallelFor(0, 10, [&](int) {
            // An inner loop on the same pool runs inside the item's own worker. It must never hand
            // its items to another index. 16 × 10 gives 160 items.
            if (platform::workerIndex() != outer) ++foreign;
            ++total;
        });
    });
    EXPECT_EQ(total.load(), 160);
    EXPECT_EQ(foreign.load(), 0);
}

// A loop started from an item of another pool's loop numbers its workers by its own pool: the
// starting thread is its worker 0, whatever its index in the other pool.
TEST_P(WorkerPoolLoop, LoopInsideAnotherPoolsItemNumbersItsOwnWorkers) {
    WorkerPool outer(3);
    std::atomic<int> total{0}, outOfRange{0}, callerNotZero{0};
    outer.parallelFor(0, 8, [&](int) {
        const std::size_t outerIndex = platform::workerIndex();
        const auto caller = std::this_thread::get_id();
        pool.parallelFor(0, 50, [&](int) {
            std::size_t index = platform::workerIndex();
            if (index > pool.size()) ++outOfRange;
            if (std::this_thread::get_id() == caller && index != 0) ++callerNotZero;
            ++total;
        });
        // After the inner loop returns, the thread must again report its index in the outer pool.
        if (platform::workerIndex() != outerIndex) ++outOfRange;
    });
    // 8 outer items each run 50 inner items.
    EXPECT_EQ(total.load(), 400);
    EXPECT_EQ(outOfRange.load(), 0);
    EXPECT_EQ(callerNotZero.load(), 0);
}

TEST_P(WorkerPoolLoop, LoopsFromSeveralThreadsRunOneAfterTheOther) {
    std::vector<std::int64_t> sums(4, 0);
    std::vector<std::thread> callers;
    for (std::size_t c = 0; c < sums.size(); ++c)
        callers.emplace_back([&, c] {
            for (int round = 0; round < 10; ++round) {
                std::vector<std::int64_t> parts(1000, 0);
                pool.parallelFor(0, 1000, [&](int i) { parts[static_cast<std::size_t>(i)] = i; });
                sums[c] += std::accumulate(parts.begin(), parts.end(), std::int64_t{0});
            }
        });
    for (auto& caller : callers) caller.join();
    // Each round adds 0 + 1 + … + 999 = 499500, so ten rounds give 4995000 for every caller.
    for (auto sum : sums) EXPECT_EQ(sum, 10 * 999 * 1000 / 2);
}

INSTANTIATE_TEST_SUITE_P(Threads, WorkerPoolLoop, ::testing::Values(0, 1, 3, 7),
                         [](const auto& info) { return std::to_string(info.param) + "threads"; });

TEST(WorkerPoolSerial, FailureStopsTheRemainingItems) {
    // With no threads the items run in order on the caller. A throw at item 10 must stop the loop,
    // so items 0 to 10 ran, 11 in all.
    WorkerPool pool(0);
    std::vector<int> ran;
    EXPECT_THROW(pool.parallelFor(0, 100,
                                  [&](int i) {
                                      ran.push_back(i);
                                      if (i == 10) throw std::logic_error("stop");
                                  }),
                 std::logic_error);
    ASSERT_EQ(ran.size(), 11u);
    EXPECT_EQ(ran.back(), 10);
}

TEST(WorkerPoolThreads, FailureInAPoolThreadReachesTheCaller) {
    WorkerPool pool(3);
    std::atomic<bool> poolThreadRan{false};
    try {
        pool.parallelFor(0, 64, [&](int) {
            // Only pool threads, which have a nonzero index, throw. The test then checks that a
            // failure in a thread other than the caller still reaches the caller.
            if (platform::workerIndex() != 0) {
                poolThreadRan = true;
                throw std::runtime_error("from a pool thread");
            }
            // Hold the caller's first unit until a pool thread has taken one.
            for (int wait = 0; wait < 10000 && !poolThreadRan; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        FAIL() << "no failure reached the caller";
    } catch (const std::runtime_error& failure) {
        EXPECT_EQ(std::string(failure.what()), "from a pool thread");
    }
}

}  // namespace
