#pragma once

#include "platform/Random.h"

#include <cstdint>
#include <vector>

namespace app {

// Texture layout: 128 by 128 texels, texel (s, t) at index s * 128 + t, where s runs along the
// wall and t is the row counted from the wall's top.
inline constexpr int wallTextureSize = 128;
inline constexpr int brickCourseHeight = 16;
inline constexpr int brickLength = 32;
inline constexpr std::uint32_t brickColor = 0xB0503F;
inline constexpr std::uint32_t mortarColor = 0xCDC5BA;

// Adds 0 to 19 to each of red, green and blue, drawn in that order. The channels of both base
// colours stay below 0xEC, so nothing carries into the next channel.
template <class Engine>
std::uint32_t withNoise(std::uint32_t color, Engine& engine) {
    const auto red = static_cast<std::uint32_t>(platform::uniformInt(engine, 0, 20));
    const auto green = static_cast<std::uint32_t>(platform::uniformInt(engine, 0, 20));
    const auto blue = static_cast<std::uint32_t>(platform::uniformInt(engine, 0, 20));
    return color + red * 65536 + green * 256 + blue;
}

// Bricks in running bond: 8 courses of 16 rows, each course starting with two rows of mortar
// (the bed joint), and head joints two texels wide every 32 texels, shifted by half a brick in
// every odd course. The whole texture is painted brick first and the joints painted over it,
// so the noise is drawn in exactly this order whatever the engine.
template <class Engine>
std::vector<std::uint32_t> brickWallTexture(Engine& engine) {
    std::vector<std::uint32_t> texture(wallTextureSize * wallTextureSize);
    const auto texel = [&](int s, int t) -> std::uint32_t& {
        return texture[static_cast<std::size_t>(s * wallTextureSize + t)];
    };

    for (auto& word : texture) word = withNoise(brickColor, engine);

    for (int course = 0; course < wallTextureSize / brickCourseHeight; ++course) {
        const int top = course * brickCourseHeight;
        for (int s = 0; s < wallTextureSize; ++s) texel(s, top) = withNoise(mortarColor, engine);
        for (int s = 0; s < wallTextureSize; ++s)
            texel(s, top + 1) = withNoise(mortarColor, engine);

        const int jointOffset = (brickLength / 2) * (course % 2);
        for (int k = 0; k < wallTextureSize / brickLength; ++k) {
            const int joint = brickLength * k + jointOffset;
            for (int m = 0; m < brickCourseHeight; ++m) {
                texel(joint, top + m) = withNoise(mortarColor, engine);
                texel(joint + 1, top + m) = withNoise(mortarColor, engine);
            }
        }
    }
    return texture;
}

}  // namespace app
