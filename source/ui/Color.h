#pragma once

#include <cstdint>

namespace ui {

// Colours are 32-bit words 0xTTRRGGBB: the top byte is transparency, 0 opaque and 0xFF fully
// transparent, so plain 0x00RRGGBB words are opaque colours.
using Color = std::uint32_t;

constexpr Color colorTransparent = 0xFF000000;
constexpr Color colorBlack = 0x000000;
constexpr Color colorWhite = 0xFFFFFF;

constexpr std::uint32_t transparencyOf(Color c) { return c >> 24; }
constexpr bool isFullyTransparent(Color c) { return (c >> 24) == 0xFF; }

// Puts `src` over `dst` with the source's own transparency; the result keeps dst's transparency.
constexpr Color blendColor(Color dst, Color src) {
    const std::uint32_t t = src >> 24;
    if (t == 0) return (dst & 0xFF000000) | (src & 0xFFFFFF);
    if (t == 0xFF) return dst;
    const std::uint32_t a = 255 - t;
    Color out = dst & 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t s = (src >> shift) & 0xFF;
        const std::uint32_t d = (dst >> shift) & 0xFF;
        out |= ((s * a + d * t + 127) / 255) << shift;
    }
    return out;
}

// Puts `color` over `dst` with an extra coverage (0 none, 255 full), as anti-aliased text needs.
constexpr Color blendCoverage(Color dst, Color color, std::uint32_t coverage) {
    const std::uint32_t opacity = (255 - (color >> 24)) * coverage / 255;
    if (opacity == 0) return dst;
    return blendColor(dst, ((255 - opacity) << 24) | (color & 0xFFFFFF));
}

}  // namespace ui
