/*
 * Exercises img::ImageZ, a colour buffer with a depth buffer of the same row-major layout, by
 * reading its public pixels and depth vectors directly, so expected indices are y * width + x.
 * Each test builds a fresh picture, drives one writer and checks the vectors. A new or cleared
 * picture holds colour 0 and depth 1e6, which allPixels and allDepths check over the whole
 * picture.
 */
#include "img/ImageZ.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

using img::ImageZ;

// True when every colour word equals c; std::all_of yields true on an empty vector, so a
// zero-sized picture passes.
bool allPixels(const ImageZ& image, std::uint32_t c) {
    return std::all_of(image.pixels.begin(), image.pixels.end(),
                       [c](std::uint32_t p) { return p == c; });
}

bool allDepths(const ImageZ& image, double z) {
    return std::all_of(image.depth.begin(), image.depth.end(), [z](double d) { return d == z; });
}

TEST(ImageZ, NewPictureIsClearAndWidthComesFirst) {
    ImageZ image(534, 480);
    EXPECT_EQ(image.width, 534);
    EXPECT_EQ(image.height, 480);
    // 534 * 480 = 256320 words, one per pixel, in both buffers.
    ASSERT_EQ(image.pixels.size(), 256320u);
    ASSERT_EQ(image.depth.size(), 256320u);
    EXPECT_TRUE(allPixels(image, 0));
    EXPECT_TRUE(allDepths(image, 1e6));
    // Row-major with the width as row length: (533, 0) is the last word of the first row.
    image.putPixel(533, 0, 7);
    EXPECT_EQ(image.pixels[533], 7u);
    image.putPixel(0, 479, 8);
    EXPECT_EQ(image.pixels[479 * 534], 8u);
}

TEST(ImageZ, RejectsSizesItCannotIndex) {
    EXPECT_THROW(ImageZ(-1, 5), std::invalid_argument);
    EXPECT_THROW(ImageZ(5, -1), std::invalid_argument);
    EXPECT_THROW(ImageZ(65536, 32768), std::invalid_argument);  // 2^31 pixels
    // Zero width is accepted: the picture has no pixels and every write falls outside it.
    ImageZ empty(0, 7);
    EXPECT_TRUE(empty.pixels.empty());
    empty.putPixel(0, 0, 1);
    empty.fillRows(0, 7, 1);  // zero-width rows: nothing to paint, nothing written
    EXPECT_TRUE(empty.pixels.empty());
}

struct DepthCase {
    double stored, z;
    bool writes;
};

// The depth test is a strict less-than, so NaN, which compares false with everything, never
// writes, while -infinity is nearer than any stored depth.
TEST(ImageZ, PutPixelZWritesOnlyStrictlyNearer) {
    const DepthCase cases[] = {
        {5.0, 5.0, false},  // equal depth: the first write stays
        {5.0, 4.999, true},
        {5.0, 6.0, false},
        {1e6, 1e6, false},  // nothing at the empty depth on a cleared picture
        {1e6, 999999.9, true},
        {1e6, -3.0, true},
        {1e6, ImageZ::emptyDepth * 2, false},
        {5.0, std::numeric_limits<double>::quiet_NaN(), false},
        {5.0, -std::numeric_limits<double>::infinity(), true},
    };
    for (const DepthCase& c : cases) {
        ImageZ image(4, 3);
        // Index 2 * 4 + 1 = 9 is pixel (1, 2) in a picture four wide.
        image.depth[2 * 4 + 1] = c.stored;
        image.pixels[2 * 4 + 1] = 0x111111;
        image.putPixelZ(1, 2, 0xabcdef, c.z);
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << " z " << c.z);
        EXPECT_EQ(image.pixels[9], c.writes ? 0xabcdefu : 0x111111u);
        if (c.writes)
            EXPECT_EQ(image.depth[9], c.z);
        else
            EXPECT_EQ(image.depth[9], c.stored);
    }
}

TEST(ImageZ, WritesOutsideThePictureAreDropped) {
    // The extreme int values check that bounds hold before any index is formed, so y * width + x
    // cannot overflow into a valid slot.
    const int outside[][2] = {
        {4, 0}, {-1, 0}, {0, 3}, {0, -1}, {-2147483647 - 1, 1}, {2147483647, 2147483647}};
    for (const auto& p : outside) {
        ImageZ image(4, 3);
        image.putPixel(p[0], p[1], 9);
        image.putPixelZ(p[0], p[1], 9, 1.0);
        image.repeatPixel(p[0], p[1]);
        EXPECT_TRUE(allPixels(image, 0)) << p[0] << "," << p[1];
        EXPECT_TRUE(allDepths(image, 1e6)) << p[0] << "," << p[1];
    }
}

TEST(ImageZ, PutPixelKeepsTheDepth) {
    ImageZ image(4, 3);
    image.putPixelZ(3, 2, 1, 10.0);
    image.putPixel(3, 2, 2);
    EXPECT_EQ(image.pixels[11], 2u);
    EXPECT_EQ(image.depth[11], 10.0);
}

TEST(ImageZ, RepeatPixelCopiesTheLeftNeighbourExceptAtColumnZero) {
    ImageZ image(6, 2);
    // Pixel x of row 1 gets colour 100 + x and depth x, so each copied value shows where it came
    // from.
    for (int x = 0; x < 6; ++x) image.putPixelZ(x, 1, 100 + x, x);
    // Column 0 has no left neighbour, so it keeps its own colour 100.
    image.repeatPixel(0, 1);
    EXPECT_EQ(image.pixels[6], 100u);
    // (5, 1) takes colour 104 from (4, 1) but keeps its own depth 5, not the neighbour's 4.
    image.repeatPixel(5, 1);
    EXPECT_EQ(image.pixels[6 + 5], 104u);
    EXPECT_EQ(image.depth[6 + 5], 5.0);
    EXPECT_EQ(image.pixels[5], 0u);  // the other row is untouched
}

TEST(ImageZ, FillRowsPaintsWholeRowsAndKeepsDepths) {
    ImageZ image(5, 4);
    image.putPixelZ(0, 0, 3, 2.0);
    // The arguments are a first row and a row count: rows 1 and 2 of the five-wide picture.
    image.fillRows(1, 2, 0x505090);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(image.pixels[y * 5 + x], (y == 1 || y == 2) ? 0x505090u
                                               : y == 0 && x == 0 ? 3u
                                                                  : 0u);
    // A count of zero paints nothing, so (0, 0) keeps colour 3.
    image.fillRows(0, 0, 1);
    EXPECT_EQ(image.pixels[0], 3u);
    image.fillRows(0, 4, 0x123456);
    EXPECT_TRUE(allPixels(image, 0x123456));
    // fillRows leaves depths alone: (0, 0) keeps 2.0 and the rest stay at 1e6.
    EXPECT_EQ(image.depth[0], 2.0);
    EXPECT_EQ(image.depth[1], 1e6);
}

TEST(ImageZ, FillRowsOutsideThePictureChangesNothing) {
    // A range that reaches past the picture, such as rows 3 and 4 of four, is refused whole rather
    // than clipped.
    const int requests[][2] = {{-1, 2}, {3, 2}, {0, 5}, {4, 1}, {1, -1}, {2147483647, 2147483647}};
    for (const auto& r : requests) {
        ImageZ image(5, 4);
        image.fillRows(r[0], r[1], 9);
        EXPECT_TRUE(allPixels(image, 0)) << r[0] << "," << r[1];
    }
}

TEST(ImageZ, ClearRestoresTheNewState) {
    ImageZ image(3, 3);
    image.fillRows(0, 3, 5);
    image.putPixelZ(1, 1, 6, 0.5);
    image.clear();
    EXPECT_TRUE(allPixels(image, 0));
    EXPECT_TRUE(allDepths(image, 1e6));
    // Depth 999999 only wins over a reset depth of 1e6, so this write proves clear reset the
    // depths too.
    image.putPixelZ(2, 2, 7, 999999.0);
    EXPECT_EQ(image.pixels[8], 7u);
}

TEST(ImageZ, CopyFromTakesPixelsAndDepthsOfTheSameSize) {
    ImageZ source(4, 4), target(4, 4);
    source.putPixelZ(1, 2, 0xff0000, 3.5);
    target.putPixelZ(0, 0, 0x00ff00, 1.0);
    target.copyFrom(source);
    EXPECT_EQ(target.pixels, source.pixels);
    EXPECT_EQ(target.depth, source.depth);
}

TEST(ImageZ, CopyFromAnotherSizeChangesNothing) {
    const int sizes[][2] = {{4, 5}, {5, 4}, {2, 8}, {0, 0}};
    for (const auto& s : sizes) {
        ImageZ source(s[0], s[1]), target(4, 4);
        // The source is painted with 9 so that any copy into the 4 x 4 target would show.
        source.fillRows(0, s[1], 9);
        target.copyFrom(source);
        EXPECT_TRUE(allPixels(target, 0)) << s[0] << "x" << s[1];
        EXPECT_TRUE(allDepths(target, 1e6));
    }
}

}  // namespace
