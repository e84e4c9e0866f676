// Runs one loop on the process-wide pool and returns from main while the pool's threads are
// idle: the process must end at once, not wait for them.
#include "platform/WorkerPool.h"

#include <atomic>

int main() {
    std::atomic<int> total{0};
    platform::WorkerPool::global().parallelFor(0, 1000, [&](int) { ++total; });
    return total.load() == 1000 ? 0 : 1;
}
