/*
 * Checks the image loader against PNGs built in memory with libpng's simplified write API: pixel
 * layout in 32-bit words, the file-name check in loadImage, and that decodePng fails on truncated,
 * corrupted or oversized input. Pixels decode to words holding red, green and blue in the low
 * three bytes and 255 minus the PNG alpha in the top byte, so opaque pixels have a zero top byte.
 * The corruption tests find chunks by scanning for their four-letter type and rely on the PNG
 * layout of an 8-byte signature followed by chunks of length, type, data and CRC.
 */
#include <gtest/gtest.h>

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ui/ImageLoader.h"

namespace {

// Encodes `pixels` (R, G, B[, A] bytes per pixel) as a PNG file in memory.
std::vector<std::uint8_t> encodePng(int width, int height, bool alpha,
                                    const std::vector<std::uint8_t>& pixels) {
    // The first write, with a null buffer, only reports the size needed; the second writes into a
    // buffer of that size, which is then trimmed to the bytes actually written.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr));
    std::vector<std::uint8_t> bytes(size);
    EXPECT_TRUE(
        png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr));
    bytes.resize(size);
    return bytes;
}

// A 3 by 2 RGBA image: opaque red, green at alpha 128 and fully transparent blue in the first row,
// then alphas 255, 1 and 255 in the second.
std::vector<std::uint8_t> smallRgba() {
    return encodePng(3, 2, true, {255, 0,  0,  255, 0, 255, 0, 128, 0,   0,   255, 0,
                                  16,  32, 48, 255, 1, 2,   3, 1,   200, 100, 50,  255});
}

TEST(ImageLoader, DecodesPixelsWithTheTransparencyByteInverted) {
    const auto png = smallRgba();
    auto buf = ui::loadImage(png, "picture.png");
    ASSERT_TRUE(buf);
    ASSERT_EQ(buf->width(), 3);
    ASSERT_EQ(buf->height(), 2);
    // Alpha 255 gives top byte 0x00, 128 gives 0x7F, 0 gives 0xFF and 1 gives 0xFE.
    const std::uint32_t expected[2][3] = {{0x00FF0000, 0x7F00FF00, 0xFF0000FF},
                                          {0x00102030, 0xFE010203, 0x00C86432}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(buf->scanLine(y)[x], expected[y][x]) << x << "," << y;
}

TEST(ImageLoader, OpaqueRgbReadsAsPlainWords) {
    std::vector<std::uint8_t> rgb;
    // Pixel i gets the low byte of i as red, the low byte of i / 8 as green and 7 as blue, so a
    // pixel read from the wrong place across the 720-wide rows shows up.
    for (int i = 0; i < 720 * 4; ++i) {
        rgb.push_back(static_cast<std::uint8_t>(i));
        rgb.push_back(static_cast<std::uint8_t>(i >> 3));
        rgb.push_back(7);
    }
    auto buf = ui::loadImage(encodePng(720, 4, false, rgb), "map.png");
    ASSERT_TRUE(buf);
    EXPECT_EQ(buf->width(), 720);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 720; ++x) {
            const int i = y * 720 + x;
            const std::uint32_t want =
                (static_cast<std::uint32_t>(i & 0xFF) << 16) | (((i >> 3) & 0xFF) << 8) | 7;
            ASSERT_EQ(buf->scanLine(y)[x], want) << x << "," << y;
        }
}

TEST(ImageLoader, TheExtensionChoosesTheDecoder) {
    const auto png = smallRgba();
    struct Case {
        const char* name;
        bool decodes;
    };
    // Only names ending in .png, in any letter case, decode; a dot in a directory name, an extra
    // suffix, a bare png and an empty name do not.
    for (const Case c : {Case{"map.png", true}, Case{"MAP.PNG", true}, Case{"dir.v2/map.Png", true},
                         Case{"map.jpg", false}, Case{"map.png.bak", false}, Case{"png", false},
                         Case{"", false}}) {
        EXPECT_EQ(ui::loadImage(png, c.name) != nullptr, c.decodes) << c.name;
    }
}

// The offset of the chunk of type `type` (its length field), or 0.
std::size_t chunkOffset(const std::vector<std::uint8_t>& png, const char* type) {
    // The search starts at byte 12, the type field of the first chunk after the 8-byte signature
    // and 4-byte length, and returns the first match. Because no real chunk starts at offset 0, 0
    // marks absence.
    for (std::size_t i = 12; i + 4 <= png.size(); ++i)
        if (std::equal(type, type + 4, png.begin() + static_cast<std::ptrdiff_t>(i))) return i - 4;
    return 0;
}

TEST(ImageLoader, TruncatedFilesFailCleanly) {
    const auto png = smallRgba();
    const auto whole = ui::decodePng(png);
    ASSERT_TRUE(whole);
    const std::size_t end = chunkOffset(png, "IEND");
    ASSERT_GT(end, 0u);
    // Every prefix that ends before the IEND chunk must fail. Longer prefixes may decode, but if
    // they do they must match the full image.
    for (std::size_t n = 0; n < png.size(); ++n) {
        const std::vector<std::uint8_t> part(png.begin(),
                                             png.begin() + static_cast<std::ptrdiff_t>(n));
        const auto result = ui::decodePng(part);
        if (n < end) {
            EXPECT_EQ(result, nullptr) << "prefix of " << n << " bytes";
        } else if (result) {
            // Only the end marker is missing: every pixel has arrived.
            for (int y = 0; y < whole->height(); ++y)
                for (int x = 0; x < whole->width(); ++x)
                    EXPECT_EQ(result->pixel(x, y), whole->pixel(x, y));
        }
    }
}

TEST(ImageLoader, CorruptBytesNeverCrashAndDamagedImageDataFails) {
    const auto png = smallRgba();
    // The header and the image data chunks are critical; other chunks may be dropped.
    const std::size_t headerEnd = 33;
    const std::size_t data = chunkOffset(png, "IDAT");
    const std::size_t end = chunkOffset(png, "IEND");
    ASSERT_GT(data, 0u);
    ASSERT_GT(end, data);
    for (std::size_t i = 0; i < png.size(); ++i) {
        // Each byte has its lowest bit, its highest bit and all its bits flipped in turn. Failure
        // is required only inside the header and from the first IDAT to IEND; elsewhere the decode
        // only has to return.
        for (const std::uint8_t mask : {0x01, 0x80, 0xFF}) {
            auto bad = png;
            bad[i] ^= mask;
            auto result = ui::decodePng(bad);
            // The chunk checksums catch any change inside the header or the image data.
            if ((i >= 8 && i < headerEnd) || (i >= data && i < end)) {
                EXPECT_EQ(result, nullptr) << "byte " << i;
            }
        }
    }
}

TEST(ImageLoader, OversizedImagesAreRefused) {
    auto png = smallRgba();
    // Widen the header to 20000 pixels and give it a valid checksum again.
    png[16] = 0;
    png[17] = 0;
    png[18] = 0x4E;
    png[19] = 0x20;
    // The CRC covers the 4 type bytes and 13 data bytes starting at byte 12, and is stored
    // big-endian in bytes 29 to 32.
    const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, png.data() + 12, 17));
    for (int k = 0; k < 4; ++k) png[29 + k] = static_cast<std::uint8_t>(crc >> (24 - 8 * k));
    EXPECT_EQ(ui::decodePng(png), nullptr);
}

}  // namespace
