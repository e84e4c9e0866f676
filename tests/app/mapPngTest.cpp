/*
 * Checks the embedded map image: its bytes must match the resource file exactly, and its first
 * chunk must describe an 8-bit RGB, non-interlaced PNG of 720 by 360.
 */
#include "app/mapPng.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// PNG stores lengths and sizes most significant byte first; bytes 00 00 02 D0 give 720.
std::uint32_t bigEndian(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | bytes[3];
}

TEST(MapPng, IsTheResourceByteForByte) {
    std::ifstream file(VELTRACE_MAP_PNG, std::ios::binary);
    ASSERT_TRUE(file) << VELTRACE_MAP_PNG;
    const std::vector<std::uint8_t> resource{std::istreambuf_iterator<char>(file), {}};
    // Comparing sizes first keeps std::equal from reading past the end of mapPng.
    ASSERT_EQ(app::mapPngSize, resource.size());
    EXPECT_TRUE(std::equal(resource.begin(), resource.end(), app::mapPng));
}

TEST(MapPng, IsA720By360RgbPngWithoutInterlace) {
    // Signature 8, chunk length 4, type 4, IHDR data 13 and CRC 4 make 33 bytes.
    ASSERT_GT(app::mapPngSize, 33u);
    const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), app::mapPng));
    // Offsets 18 and 19 (compression, filter) go unchecked.
    const std::uint8_t* header = app::mapPng + 8;
    EXPECT_EQ(bigEndian(header), 13u);
    EXPECT_EQ(std::string(header + 4, header + 8), "IHDR");
    EXPECT_EQ(bigEndian(header + 8), 720u);
    EXPECT_EQ(bigEndian(header + 12), 360u);
    EXPECT_EQ(header[16], 8);  // bit depth
    EXPECT_EQ(header[17], 2);  // colour type: RGB
    EXPECT_EQ(header[20], 0);  // not interlaced
}

}  // namespace
