#pragma once

#include <algorithm>
#include <atomic>
#include <concepts>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <iterator>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace platform {

// The index of the worker that runs the current thread: 1 to size() on a pool's own threads,
// 0 on every other thread, which is how a loop's calling thread takes part as worker 0.
std::size_t workerIndex();

// A fixed set of background threads that run parallel loops together with the thread that
// starts the loop. A loop over n items is cut into consecutive work units of unitSize(n)
// items; every thread takes units one at a time, in ascending order, from one shared atomic
// counter and runs a unit's items in ascending order. So the items that one thread runs in a
// row are neighbours, which the first-person trace relies on.
//
// A failure raised by an item stops the handing out of units; the first one is raised again in
// the calling thread once every thread has left the loop, and the pool stays usable.
//
// One loop runs at a time: loops started from several threads at once run one after the other,
// and a loop started from inside an item of another loop runs entirely in that item's thread.
class WorkerPool {
public:
    // Starts threadCount background threads (0 makes every loop run in the calling thread).
    explicit WorkerPool(std::size_t threadCount);
    // Stops and joins the threads; no loop may be running.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The process-wide pool, created at first use with one thread fewer than the online
    // processors. It is never destroyed: its idle threads block without keeping the process
    // alive, and the exit never waits for them.
    static WorkerPool& global();

    // Number of the pool's own threads; workers are numbered 0 to size().
    std::size_t size() const { return threads.size(); }

    // Items per work unit for a loop over itemCount items: ceil(n / (4 × (size + 1))), at least
    // 1, and all of them in one unit when the pool has no threads.
    std::size_t unitSize(std::size_t itemCount) const;

    // Calls fn(i) for every i from begin to end − 1.
    template <std::integral Index, class Fn>
    void parallelFor(Index begin, Index end, Fn&& fn) {
        if (!(begin < end)) return;
        auto count = static_cast<std::size_t>(static_cast<std::make_unsigned_t<Index>>(end) -
                                              static_cast<std::make_unsigned_t<Index>>(begin));
        auto body = [&](std::size_t first, std::size_t last) {
            for (std::size_t n = first; n < last; ++n)
                fn(static_cast<Index>(begin + static_cast<Index>(n)));
        };
        run(count, body);
    }

    // Calls fn(item) for every element of a random-access list, by reference.
    template <class List, class Fn>
    requires std::random_access_iterator<decltype(std::begin(std::declval<List&>()))>
    void parallelFor(List& items, Fn&& fn) {
        auto start = std::begin(items);
        auto count = static_cast<std::size_t>(std::end(items) - start);
        auto body = [&](std::size_t first, std::size_t last) {
            for (std::size_t n = first; n < last; ++n) fn(start[static_cast<std::ptrdiff_t>(n)]);
        };
        run(count, body);
    }

private:
    // A loop as the threads see it: a body that runs the items [first, last).
    struct Loop {
        void (*runItems)(void* body, std::size_t first, std::size_t last) = nullptr;
        void* body = nullptr;
        std::size_t itemCount = 0;
        std::size_t unitSize = 1;
        std::atomic<std::size_t> nextUnit{0};
        std::atomic<bool> failed{false};
        std::exception_ptr failure;  // the first failure, guarded by the pool's mutex
    };

    template <class Body>
    void run(std::size_t count, Body& body) {
        auto runItems = [](void* erased, std::size_t first, std::size_t last) {
            (*static_cast<Body*>(erased))(first, last);
        };
        runLoop(count, runItems, &body);
    }

    void runLoop(std::size_t count, void (*runItems)(void*, std::size_t, std::size_t), void* body);
    void takeUnits(Loop& loop);
    void threadMain(std::size_t index);

    std::vector<std::thread> threads;

    std::mutex loopStart;  // serialises loops started from different threads

    std::mutex mutex;  // guards everything below
    std::condition_variable wakeWorkers;
    std::condition_variable workersDone;
    Loop* current = nullptr;
    std::uint64_t generation = 0;  // counts the loops handed to the threads
    std::size_t busyWorkers = 0;   // threads that have not yet left the current loop
    bool stopping = false;
};

}  // namespace platform
