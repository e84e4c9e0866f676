/*
 * Tests colour blending and the ColorDrawBuf pixel buffer. Colours are 0xAARRGGBB, where the top
 * byte is transparency: 0x00 is opaque and 0xFF is fully transparent. The buffer tests check the
 * starting contents, the row layout, reads outside the buffer, clipping to the buffer and to a
 * saved clip, and image drawing that blends by each source pixel's transparency.
 */
#include <gtest/gtest.h>

#include "ui/Color.h"
#include "ui/ColorDrawBuf.h"

namespace {

TEST(Color, BlendingFollowsTheTransparencyByte) {
    struct Case {
        ui::Color dst, src, expected;
    };
    const Case cases[] = {
        {0x112233, 0x00AABBCC, 0xAABBCC},      // opaque source replaces
        {0x112233, 0xFFAABBCC, 0x112233},      // fully transparent source leaves
        {0x000000, 0x80FFFFFF, 0x7F7F7F},      // half over black
        {0xFFFFFF, 0x80000000, 0x808080},      // half black over white
        {0x40000000, 0x00123456, 0x40123456},  // the destination keeps its transparency
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::blendColor(c.dst, c.src), c.expected) << std::hex << c.src;
    // Coverage 255 gives the source and coverage 0 keeps the destination.
    EXPECT_EQ(ui::blendCoverage(0x000000, 0xFFFFFF, 255), 0xFFFFFFu);
    EXPECT_EQ(ui::blendCoverage(0x000000, 0xFFFFFF, 0), 0u);
}

TEST(ColorDrawBuf, NewBufferIsOpaqueBlackWithContiguousRows) {
    ui::ColorDrawBuf buf(5, 3);
    EXPECT_EQ(buf.width(), 5);
    EXPECT_EQ(buf.height(), 3);
    for (int y = 0; y < 3; ++y) {
        // Rows lie back to back with a stride equal to the width.
        EXPECT_EQ(buf.scanLine(y), buf.scanLine(0) + 5 * y);
        for (int x = 0; x < 5; ++x) EXPECT_EQ(buf.scanLine(y)[x], 0u);
    }
    EXPECT_EQ(buf.pixel(5, 0), ui::colorTransparent) << "outside reads as transparent";
    // A negative size is clamped to an empty buffer.
    ui::ColorDrawBuf empty(-4, 2);
    EXPECT_EQ(empty.width(), 0);
}

TEST(ColorDrawBuf, DrawingIsClippedToBufferAndClipRect) {
    ui::ColorDrawBuf buf(6, 4);
    // The rect is left, top, right, bottom with exclusive right and bottom. After clipping to the
    // buffer only (0,0) to (1,1) remain, so (2,1) stays black.
    buf.fillRect(ui::Rect{-3, -3, 2, 2}, 0x0000FF);
    EXPECT_EQ(buf.pixel(0, 0), 0x0000FFu);
    EXPECT_EQ(buf.pixel(1, 1), 0x0000FFu);
    EXPECT_EQ(buf.pixel(2, 1), 0u);
    {
        // ClipSaver narrows the clip to columns 3 and 4 for this scope only and restores the old
        // clip when it goes.
        ui::ClipSaver clip(buf, ui::Rect{3, 0, 5, 4});
        buf.fillRect(ui::Rect{0, 0, 6, 4}, 0xFF0000);
    }
    EXPECT_EQ(buf.clipRect(), (ui::Rect{0, 0, 6, 4})) << "the clip is restored";
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(buf.pixel(x, 3), (x == 3 || x == 4) ? 0xFF0000u : 0u) << x;
}

TEST(ColorDrawBuf, DrawImageCopiesOpaqueAndBlendsTransparentPixels) {
    ui::ColorDrawBuf src(2, 2);
    src.scanLine(0)[0] = 0x00102030;  // opaque
    src.scanLine(0)[1] = 0xFF000000;  // fully transparent
    src.scanLine(1)[0] = 0x80FFFFFF;  // half white
    src.scanLine(1)[1] = 0x00ABCDEF;
    ui::ColorDrawBuf dst(3, 3);
    dst.fill(0x000000);
    dst.drawImage(1, 1, src);
    EXPECT_EQ(dst.pixel(1, 1), 0x102030u);
    EXPECT_EQ(dst.pixel(2, 1), 0x000000u);
    EXPECT_EQ(dst.pixel(1, 2), 0x7F7F7Fu);
    EXPECT_EQ(dst.pixel(2, 2), 0xABCDEFu);
    // Drawing at (-1,-1) puts source pixel (1,1) at (0,0). Everything else falls outside the
    // buffer.
    dst.drawImage(-1, -1, src);  // partly outside: only (0, 0) lands
    EXPECT_EQ(dst.pixel(0, 0), 0xABCDEFu);
}

}  // namespace
