#include "platform/Random.h"

#include <array>

namespace platform {

namespace {

std::mt19937 makeSeededEngine() {
    // Several words of the device's entropy: one 32-bit seed would reach only 2^32 of the
    // engine's states.
    std::random_device device;
    std::array<std::uint32_t, 8> words;
    for (auto& word : words) word = device();
    std::seed_seq seed(words.begin(), words.end());
    return std::mt19937(seed);
}

}  // namespace

std::mt19937& threadRandomEngine() {
    thread_local std::mt19937 engine = makeSeededEngine();
    return engine;
}

std::int64_t uniformInt(std::int64_t begin, std::int64_t end) {
    return uniformInt(threadRandomEngine(), begin, end);
}

}  // namespace platform
