/*
 * Checks app::DrawingBoard, an image widget with its own 854×480 buffer of 32-bit words: that it
 * starts black, measures to that buffer plus padding whatever it is offered, fills and copies
 * pictures into it, and draws it into a window buffer only while visible. Constructing a board
 * also prepares the process-wide wall texture and world map, which the tests inspect and compare
 * between two boards. The last tests check that the widget registry knows the class and that
 * markup creates one.
 */
#include "app/DrawingBoard.h"
#include "app/DrawingBoardMetadata.h"
#include "geometry/colors.h"
#include "geometry/globals.h"
#include "ui/WidgetRegistry.h"
#include "ui/parseMarkup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Takes width words from each scan line in turn, so the result compares equal to a plain
// width×height array whatever the row layout in memory.
std::vector<std::uint32_t> contents(const ui::ColorDrawBuf& buffer) {
    std::vector<std::uint32_t> words;
    for (int y = 0; y < buffer.height(); ++y)
        words.insert(words.end(), buffer.scanLine(y), buffer.scanLine(y) + buffer.width());
    return words;
}

// A picture whose every pixel is different, so that a misplaced word shows.
img::ImageZ numberedPicture(std::int32_t width, std::int32_t height) {
    img::ImageZ picture(width, height);
    // Pixel i holds 0x00100000 + i, so even pixel 0 differs from the black start; the largest
    // index of a 534×480 picture, 256319, still leaves the top byte zero.
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = 0x00100000u + static_cast<std::uint32_t>(i);
    return picture;
}

TEST(DrawingBoard, StartsBlackAndMeasuresItsBufferWhateverItIsOffered) {
    app::DrawingBoard board;
    ASSERT_EQ(board.buffer->width(), 854);
    ASSERT_EQ(board.buffer->height(), 480);
    EXPECT_EQ(contents(*board.buffer), std::vector<std::uint32_t>(854 * 480, 0u));
    EXPECT_EQ(board.margins(), (ui::Rect{0, 0, 0, 0}));
    // Offers smaller than the buffer (100×100), equal to it and larger (4000×3000) must all give
    // the buffer's size plus padding.
    for (const auto& [offeredWidth, offeredHeight] :
         {std::pair{100, 100}, {854, 480}, {4000, 3000}}) {
        board.measure(offeredWidth, offeredHeight);
        EXPECT_EQ(board.measuredWidth(), 854 + board.padding().left + board.padding().right)
            << offeredWidth;
        EXPECT_EQ(board.measuredHeight(), 480 + board.padding().top + board.padding().bottom)
            << offeredHeight;
    }
}

TEST(DrawingBoard, FillBytesWritesEveryWord) {
    app::DrawingBoard board;
    board.fillBytes(0x00123456);
    EXPECT_EQ(contents(*board.buffer), std::vector<std::uint32_t>(854 * 480, 0x00123456u));
}

TEST(DrawingBoard, EmptyCopiesChangeNothing) {
    app::DrawingBoard board;
    const auto picture = numberedPicture(534, 480);
    // Zero and negative heights, and a zero width, must copy nothing: the buffer stays all zero.
    for (const auto& [w, h] : {std::pair{534, 0}, {534, -1}, {534, -480}, {0, 480}}) {
        board.drawImgAt(picture, 320, 0, 0, 0, w, h);
        EXPECT_EQ(contents(*board.buffer), std::vector<std::uint32_t>(854 * 480, 0u))
            << w << "x" << h;
    }
}

TEST(DrawingBoard, CopiesTheTwoBlocksOfTheShellWordForWord) {
    app::DrawingBoard board;
    const auto view = numberedPicture(512, 512);
    const auto firstPerson = numberedPicture(534, 480);
    // Copies the 320×320 part of the 512×512 view that starts at its (100,100) into the board's
    // top-left corner, then the whole 534×480 picture at x 320; 320 + 534 fills the 854 width.
    board.drawImgAt(view, 0, 0, 100, 100, 320, 320);
    board.drawImgAt(firstPerson, 320, 0, 0, 0, 534, 480);
    const ui::ColorDrawBuf& buffer = *board.buffer;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 854; ++x) {
            std::uint32_t expected = 0;
            // Traced: board (0,0) must hold view pixel 100·512 + 100 = 51300 and board (320,0)
            // first-person pixel 0; the block x < 320, y ≥ 320 is never written and stays 0.
            if (x >= 320)
                expected = firstPerson.pixels[static_cast<std::size_t>(y * 534 + x - 320)];
            else if (y < 320)
                expected = view.pixels[static_cast<std::size_t>((y + 100) * 512 + x + 100)];
            ASSERT_EQ(buffer.scanLine(y)[x], expected) << "x=" << x << " y=" << y;
        }
}

TEST(DrawingBoard, DrawsItsBufferOnlyWhenVisible) {
    app::DrawingBoard board;
    board.setBackgroundColor(0x00ff0000);
    // No padding, so the content starts exactly at the layout rectangle's corner (10,20).
    board.setPadding(0);
    board.fillBytes(0x00345678);
    board.measure(1000, 1000);
    board.layout(ui::Rect{10, 20, 10 + 854, 20 + 480});
    const std::uint32_t untouched = 0x00abcdef;

    // Both hidden states must leave every window word as it was.
    for (const auto hidden : {ui::Visibility::invisible, ui::Visibility::gone}) {
        board.setVisibility(hidden);
        ui::ColorDrawBuf window(900, 520);
        window.fill(untouched);
        board.onDraw(window);
        EXPECT_EQ(contents(window), std::vector<std::uint32_t>(900 * 520, untouched));
    }

    board.setVisibility(ui::Visibility::visible);
    ui::ColorDrawBuf window(900, 520);
    window.fill(untouched);
    board.onDraw(window);
    // The probes bracket the drawn area: its first and last pixels (10,20) and (863,499), and the
    // neighbours just left of the first and right of the last.
    EXPECT_EQ(window.pixel(10, 20), 0x00345678u);
    EXPECT_EQ(window.pixel(10 + 853, 20 + 479), 0x00345678u);
    EXPECT_EQ(window.pixel(9, 20), untouched);
    EXPECT_EQ(window.pixel(10 + 854, 20 + 479), untouched);
}

TEST(DrawingBoard, PreparesTheWallTextureAndTheWorldMap) {
    // Constructed only for its effect on the globals checked below.
    const app::DrawingBoard board;
    ASSERT_EQ(geometry::wallTexture.size(), 16384u);
    // Every texel and every map pixel must have a zero top byte.
    for (const std::uint32_t texel : geometry::wallTexture) ASSERT_EQ(texel >> 24, 0u);
    const geometry::WorldMap& map = geometry::worldMap;
    ASSERT_NE(map.pixels(), nullptr);
    ASSERT_EQ(map.width(), 720);
    ASSERT_EQ(map.height(), 360);
    std::int32_t wallMarkers = 0;
    for (std::int32_t y = 0; y < map.height(); ++y)
        for (std::int32_t x = 0; x < map.width(); ++x) {
            ASSERT_EQ(map.row(y)[x] >> 24, 0u) << x << "," << y;
            // Counts cells equal to geometry::wallMarker; the map is expected to hold none.
            wallMarkers += map.row(y)[x] == geometry::wallMarker;
        }
    // The program's own map has no walls, and Earth's wall test knows it without lookups.
    EXPECT_EQ(wallMarkers, 0);
    EXPECT_FALSE(map.holdsWallMarker());
    // The ocean at longitude 0 on the equator, the Congo basin at 25 degrees east, Antarctica.
    EXPECT_EQ(map.row(180)[0], 0x000134u);
    EXPECT_EQ(map.row(180)[50], 0x2A3E01u);
    EXPECT_EQ(map.row(359)[100], 0xF0F4F7u);
}

TEST(DrawingBoard, EachBoardDrawsNewNoise) {
    const app::DrawingBoard first;
    // A copy of the texture the first board left; constructing the second must replace it.
    const auto texture = geometry::wallTexture;
    const app::DrawingBoard second;
    EXPECT_NE(texture, geometry::wallTexture);
}

TEST(DrawingBoardMetadata, IsRegisteredUnderItsName) {
    const ui::WidgetMetadata* metadata = ui::WidgetRegistry::instance().find("DrawingBoard");
    ASSERT_NE(metadata, nullptr);
    EXPECT_NE(dynamic_cast<const app::DrawingBoardMetadata*>(metadata), nullptr);
    EXPECT_EQ(metadata->className(), "DrawingBoard");
    EXPECT_EQ(metadata->moduleName(), "app");
    EXPECT_EQ(metadata->fullName(), "app.DrawingBoard");
    const auto properties = metadata->properties();
    // The board adds no properties of its own: its list is exactly ImageWidget's 22.
    EXPECT_EQ(properties.size(), 22u);
    EXPECT_EQ(properties, ui::ImageWidget::propertyList());
    EXPECT_NE(std::dynamic_pointer_cast<app::DrawingBoard>(metadata->create()), nullptr);
}

TEST(DrawingBoardMetadata, MarkupCreatesABoard) {
    // The id is given as a quoted string; with no parent the new board stands alone.
    const auto widget = ui::parseMarkup("DrawingBoard { id: \"pic\" }", "", nullptr);
    const auto board = std::dynamic_pointer_cast<app::DrawingBoard>(widget);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->id(), "pic");
    EXPECT_EQ(board->className(), "DrawingBoard");
    EXPECT_EQ(board->buffer->width(), 854);
}

}  // namespace
