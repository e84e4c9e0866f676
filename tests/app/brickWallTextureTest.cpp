#include "app/brickWallTexture.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using app::brickWallTexture;

std::uint32_t texelAt(const std::vector<std::uint32_t>& texture, int s, int t) {
    return texture.at(static_cast<std::size_t>(s * 128 + t));
}

// Mortar lies in the two top rows of every 16-row course and in the head joints, two texels
// wide every 32, shifted by 16 in odd courses.
bool isMortarPlace(int s, int t) {
    const int course = t / 16;
    const int along = (s - 16 * (course % 2) + 128) % 32;
    return t % 16 < 2 || along < 2;
}

bool inRange(std::uint32_t texel, std::uint32_t base) {
    if (texel >> 24 != 0) return false;
    for (int shift : {16, 8, 0}) {
        const std::uint32_t channel = (texel >> shift) & 0xff, low = (base >> shift) & 0xff;
        if (channel < low || channel > low + 19) return false;
    }
    return true;
}

TEST(BrickWallTexture, LayoutAndColourRanges) {
    const auto texture = brickWallTexture(platform::threadRandomEngine());
    ASSERT_EQ(texture.size(), 16384u);
    for (int s = 0; s < 128; ++s)
        for (int t = 0; t < 128; ++t) {
            const auto base = isMortarPlace(s, t) ? app::mortarColor : app::brickColor;
            ASSERT_TRUE(inRange(texelAt(texture, s, t), base))
                << "s=" << s << " t=" << t << std::hex << " texel=" << texelAt(texture, s, t);
        }
}

TEST(BrickWallTexture, JointsWhereTheyBelong) {
    const auto texture = brickWallTexture(platform::threadRandomEngine());
    const auto mortar = [&](int s, int t) {
        return inRange(texelAt(texture, s, t), app::mortarColor);
    };
    const auto brick = [&](int s, int t) {
        return inRange(texelAt(texture, s, t), app::brickColor);
    };
    for (int s = 0; s < 128; ++s) {
        EXPECT_TRUE(mortar(s, 0)) << s;
        EXPECT_TRUE(mortar(s, 1)) << s;
    }
    EXPECT_TRUE(mortar(0, 2));
    EXPECT_TRUE(mortar(1, 2));
    for (int s = 2; s < 32; ++s) EXPECT_TRUE(brick(s, 2)) << s;
    EXPECT_TRUE(mortar(16, 20));
    EXPECT_TRUE(mortar(17, 20));
    EXPECT_TRUE(brick(0, 20));
    EXPECT_TRUE(brick(1, 20));
    EXPECT_TRUE(mortar(112, 127));
    EXPECT_TRUE(mortar(96, 110));
    EXPECT_TRUE(brick(127, 127));
}

TEST(BrickWallTexture, TwoRunsShareTheLayoutButNotTheNoise) {
    const auto first = brickWallTexture(platform::threadRandomEngine());
    const auto second = brickWallTexture(platform::threadRandomEngine());
    int differing = 0;
    for (int s = 0; s < 128; ++s)
        for (int t = 0; t < 128; ++t) {
            const auto base = isMortarPlace(s, t) ? app::mortarColor : app::brickColor;
            EXPECT_TRUE(inRange(texelAt(second, s, t), base));
            differing += texelAt(first, s, t) != texelAt(second, s, t);
        }
    // Two independent texels agree with probability 1/8000.
    EXPECT_GT(differing, 16000);
}

// Hands out 0, 1, 2, ... so that each texel's noise tells which draws it took.
struct CountingEngine {
    using result_type = std::uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xffffffffu; }
    std::uint32_t next = 0;
    result_type operator()() { return next++; }
};

// The colour that a texel gets when its red is the draw number `draw`.
std::uint32_t drawnAt(std::uint32_t base, std::uint32_t draw) {
    return base + (draw % 20) * 65536 + ((draw + 1) % 20) * 256 + (draw + 2) % 20;
}

TEST(BrickWallTexture, DrawsNoiseInPaintingOrder) {
    CountingEngine engine;
    const auto texture = brickWallTexture(engine);
    // Bricks take three draws per texel in index order, 49152 in all; then each course takes
    // 128 + 128 texels of bed joint and 4 x 16 x 2 texels of head joint: 384 texels a course.
    const std::uint32_t bricks = 3 * 16384, course = 3 * 384;
    const struct {
        int s, t;
        std::uint32_t base, draw;
    } cases[] = {
        {2, 2, app::brickColor, 3 * (2 * 128 + 2)},
        {127, 127, app::brickColor, 3 * 16383},
        {5, 0, app::mortarColor, bricks + 3 * 5},
        {7, 1, app::mortarColor, bricks + 3 * (128 + 7)},
        // Head joints are painted last; their top texels replace the bed joint's.
        {0, 0, app::mortarColor, bricks + 3 * 256},
        {1, 1, app::mortarColor, bricks + 3 * (256 + 2 * 1 + 1)},
        {33, 5, app::mortarColor, bricks + 3 * (256 + 2 * (16 + 5) + 1)},
        {17, 20, app::mortarColor, bricks + course + 3 * (256 + 2 * 4 + 1)},
        {112, 127, app::mortarColor, bricks + 7 * course + 3 * (256 + 2 * (3 * 16 + 15))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(texelAt(texture, c.s, c.t), drawnAt(c.base, c.draw))
            << "s=" << c.s << " t=" << c.t;
    EXPECT_EQ(engine.next, bricks + 8 * course);
}

}  // namespace
