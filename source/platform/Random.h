#pragma once

#include <cstdint>
#include <random>
#include <stdexcept>

namespace platform {

// The calling thread's own Mersenne Twister. Each thread's engine is seeded from
// std::random_device the first time that thread asks for it, so sequences differ from run
// to run and from thread to thread, and no thread ever touches another's state.
std::mt19937& threadRandomEngine();

// A uniform integer in [begin, end) from any engine whose outputs are 32-bit words
// (0 to 2^32 - 1). Draws by rejection so that every value is exactly equally likely: the
// 2^32 possible words are cut into whole blocks of (end - begin) values, a word that falls
// into the last, incomplete block is discarded and another is drawn; otherwise the result is
// begin + word mod (end - begin). For the range 0 to 20 that discards words at or above
// 4,294,967,280. An empty range (end <= begin) throws std::invalid_argument.
template <class Engine>
std::int64_t uniformInt(Engine& engine, std::int64_t begin, std::int64_t end) {
    static_assert(Engine::min() == 0 && Engine::max() == 0xffffffffu,
                  "the engine must deliver whole 32-bit words");
    constexpr std::uint64_t wordCount = std::uint64_t{1} << 32;
    if (end <= begin || static_cast<std::uint64_t>(end - begin) > wordCount)
        throw std::invalid_argument("uniformInt: the range must hold 1 to 2^32 values");
    const std::uint64_t span = static_cast<std::uint64_t>(end - begin);
    const std::uint64_t limit = wordCount - wordCount % span;
    std::uint64_t word;
    do {
        word = static_cast<std::uint64_t>(engine());
    } while (word >= limit);
    return begin + static_cast<std::int64_t>(word % span);
}

// The same, drawn from the calling thread's engine.
std::int64_t uniformInt(std::int64_t begin, std::int64_t end);

}  // namespace platform
