#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <thread>
#include <vector>

namespace {

// Hands out a fixed list of 32-bit words, so that the rejection rule can be watched.
struct ScriptedEngine {
    using result_type = std::uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xffffffffu; }
    std::vector<std::uint32_t> words;
    std::size_t next = 0;
    result_type operator()() { return words.at(next++); }
};

struct RejectionCase {
    std::int64_t begin, end;
    std::vector<std::uint32_t> words;
    std::int64_t expected;
    std::size_t wordsUsed;
};

TEST(UniformInt, RejectsOnlyTheLastIncompleteBlock) {
    const RejectionCase cases[] = {
        // 0..20: 4,294,967,280 and above are the last, incomplete block.
        {0, 20, {4294967295u, 4294967280u, 4294967279u}, 4294967279 % 20, 3},
        {0, 20, {4294967279u}, 19, 1},
        {0, 20, {41u}, 1, 1},
        {0, 20, {4294967280u, 7u}, 7, 2},
        // An offset range draws from the same blocks.
        {-5, 15, {4294967290u, 3u}, -2, 2},
        // 2^32 mod 3 = 1: only the very last word is out.
        {10, 13, {4294967295u, 4294967294u}, 10 + 4294967294 % 3, 2},
        // A power of two divides 2^32 evenly, so nothing is discarded.
        {0, 16, {4294967295u}, 15, 1},
        // The full 32-bit range passes every word through.
        {0, std::int64_t{1} << 32, {4294967295u}, 4294967295, 1},
        // A range of one value still consumes a word.
        {7, 8, {123u}, 7, 1},
    };
    for (const auto& c : cases) {
        ScriptedEngine engine{c.words};
        EXPECT_EQ(platform::uniformInt(engine, c.begin, c.end), c.expected)
            << c.begin << ".." << c.end;
        EXPECT_EQ(engine.next, c.wordsUsed) << c.begin << ".." << c.end;
    }
}

TEST(UniformInt, EmptyOrTooWideRangeIsAnError) {
    ScriptedEngine engine{{1u}};
    EXPECT_THROW(platform::uniformInt(engine, 5, 5), std::invalid_argument);
    EXPECT_THROW(platform::uniformInt(engine, 5, 4), std::invalid_argument);
    EXPECT_THROW(platform::uniformInt(engine, 0, (std::int64_t{1} << 32) + 1),
                 std::invalid_argument);
    EXPECT_EQ(engine.next, 0u);
}

TEST(UniformInt, ThreadEngineCoversTheRangeAndStaysInside) {
    std::vector<int> counts(20, 0);
    for (int i = 0; i < 20000; ++i) {
        const auto x = platform::uniformInt(0, 20);
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 20);
        ++counts[static_cast<std::size_t>(x)];
    }
    // Expected 1000 each; a fair draw stays far inside these bounds.
    for (int count : counts) {
        EXPECT_GT(count, 800);
        EXPECT_LT(count, 1200);
    }
}

std::vector<std::uint32_t> firstWords(std::mt19937& engine) {
    std::vector<std::uint32_t> words;
    for (int i = 0; i < 4; ++i) words.push_back(static_cast<std::uint32_t>(engine()));
    return words;
}

TEST(ThreadRandomEngine, EachThreadHasItsOwnSeededEngine) {
    std::mt19937* mine = &platform::threadRandomEngine();
    EXPECT_EQ(mine, &platform::threadRandomEngine());

    std::mt19937* theirs = nullptr;
    std::vector<std::uint32_t> theirWords;
    std::thread other([&] {
        theirs = &platform::threadRandomEngine();
        theirWords = firstWords(*theirs);
    });
    other.join();
    EXPECT_NE(mine, theirs);

    // Unpredictable seeds: neither the default seed nor the other thread's sequence.
    const auto myWords = firstWords(*mine);
    std::mt19937 defaultSeeded;
    EXPECT_NE(myWords, firstWords(defaultSeeded));
    EXPECT_NE(myWords, theirWords);
}

}  // namespace
