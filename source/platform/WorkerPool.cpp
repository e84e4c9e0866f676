#include "platform/WorkerPool.h"

#include <unistd.h>

namespace platform {

namespace {

thread_local std::size_t currentWorkerIndex = 0;

// The pool whose loop the current thread is running items of, so that a loop started from
// inside an item runs in place instead of waiting for threads that are busy with the outer one.
thread_local const WorkerPool* currentLoopPool = nullptr;

class InsideLoop {
public:
    explicit InsideLoop(const WorkerPool* pool) : previous(currentLoopPool) {
        currentLoopPool = pool;
    }
    ~InsideLoop() { currentLoopPool = previous; }
    InsideLoop(const InsideLoop&) = delete;
    InsideLoop& operator=(const InsideLoop&) = delete;

private:
    const WorkerPool* previous;
};

// The thread that starts a loop is that loop's worker 0, even when it is itself a thread of
// another pool (a loop started from an item of another pool's loop).
class CallerIsWorkerZero {
public:
    CallerIsWorkerZero() : previous(currentWorkerIndex) { currentWorkerIndex = 0; }
    ~CallerIsWorkerZero() { currentWorkerIndex = previous; }
    CallerIsWorkerZero(const CallerIsWorkerZero&) = delete;
    CallerIsWorkerZero& operator=(const CallerIsWorkerZero&) = delete;

private:
    std::size_t previous;
};

std::size_t onlineProcessors() {
    long count = sysconf(_SC_NPROCESSORS_ONLN);
    return count > 0 ? static_cast<std::size_t>(count) : 1;
}

}  // namespace

std::size_t workerIndex() { return currentWorkerIndex; }

WorkerPool::WorkerPool(std::size_t threadCount) {
    threads.reserve(threadCount);
    try {
        for (std::size_t index = 1; index <= threadCount; ++index)
            threads.emplace_back([this, index] { threadMain(index); });
    } catch (...) {
        // Leave no joinable thread behind when the system refuses one of them.
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wakeWorkers.notify_all();
        for (auto& thread : threads) thread.join();
        throw;
    }
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wakeWorkers.notify_all();
    for (auto& thread : threads) thread.join();
}

WorkerPool& WorkerPool::global() {
    // Deliberately leaked: destroying it at exit would join threads that may still be blocked.
    static WorkerPool* pool = new WorkerPool(onlineProcessors() - 1);
    return *pool;
}

std::size_t WorkerPool::unitSize(std::size_t itemCount) const {
    if (threads.empty()) return std::max<std::size_t>(itemCount, 1);
    std::size_t parts = 4 * (threads.size() + 1);
    return std::max<std::size_t>(itemCount / parts + (itemCount % parts != 0 ? 1 : 0), 1);
}

void WorkerPool::runLoop(std::size_t count, void (*runItems)(void*, std::size_t, std::size_t),
                         void* body) {
    if (count == 0) return;
    if (currentLoopPool == this) {
        runItems(body, 0, count);
        return;
    }
    CallerIsWorkerZero caller;
    if (threads.empty()) {
        InsideLoop inside(this);
        runItems(body, 0, count);
        return;
    }

    std::lock_guard oneLoopAtATime(loopStart);
    Loop loop;
    loop.runItems = runItems;
    loop.body = body;
    loop.itemCount = count;
    loop.unitSize = unitSize(count);
    {
        std::lock_guard lock(mutex);
        current = &loop;
        ++generation;
        busyWorkers = threads.size();
    }
    wakeWorkers.notify_all();

    takeUnits(loop);

    {
        std::unique_lock lock(mutex);
        workersDone.wait(lock, [this] { return busyWorkers == 0; });
        current = nullptr;
    }
    if (loop.failure) std::rethrow_exception(loop.failure);
}

void WorkerPool::takeUnits(Loop& loop) {
    InsideLoop inside(this);
    std::size_t unitCount = (loop.itemCount - 1) / loop.unitSize + 1;
    while (!loop.failed.load(std::memory_order_relaxed)) {
        std::size_t unit = loop.nextUnit.fetch_add(1, std::memory_order_relaxed);
        if (unit >= unitCount) return;
        std::size_t first = unit * loop.unitSize;
        std::size_t last = first + std::min(loop.unitSize, loop.itemCount - first);
        try {
            loop.runItems(loop.body, first, last);
        } catch (...) {
            std::lock_guard lock(mutex);
            if (!loop.failure) loop.failure = std::current_exception();
            loop.failed.store(true, std::memory_order_relaxed);
            return;
        }
    }
}

void WorkerPool::threadMain(std::size_t index) {
    currentWorkerIndex = index;
    std::uint64_t seen = 0;
    std::unique_lock lock(mutex);
    for (;;) {
        wakeWorkers.wait(lock, [&] { return stopping || generation != seen; });
        if (stopping) return;
        seen = generation;
        Loop* loop = current;
        lock.unlock();
        takeUnits(*loop);
        lock.lock();
        if (--busyWorkers == 0) workersDone.notify_one();
    }
}

}  // namespace platform
