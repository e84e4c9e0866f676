/*
 * Backs the image widget with its own 854 by 480 word buffer, shown through an image drawable, and
 * offers two ways to write into it: filling every word, or copying blocks of renderer pictures row
 * by row. Construction clears the buffer to 0 and then prepares the renderer's shared wall texture
 * and world map, so both are ready as soon as the markup has built the board.
 */
#include "app/DrawingBoard.h"

#include "app/brickWallTexture.h"
#include "app/mapPng.h"
#include "geometry/globals.h"
#include "platform/Random.h"
#include "ui/ImageDrawable.h"
#include "ui/ImageLoader.h"

#include <algorithm>
#include <span>

namespace app {

DrawingBoard::DrawingBoard() : ui::ImageWidget({}, {}) {
    buffer = std::make_shared<ui::ColorDrawBuf>(width, height);
    setDrawable(std::make_shared<ui::ImageDrawable>(buffer, /*tiled=*/false, /*ninePatch=*/false));
    setMargins(0);
    fillBytes(0);
    initWall();
}

void DrawingBoard::measure(int parentWidth, int parentHeight) {
    measuredContent(parentWidth, parentHeight, width, height);
}

void DrawingBoard::onDraw(ui::ColorDrawBuf& buf) {
    if (visibility() != ui::Visibility::visible) return;
    ui::ImageWidget::onDraw(buf);
}

void DrawingBoard::fillBytes(std::uint32_t c) {
    for (int y = 0; y < buffer->height(); ++y) std::fill_n(buffer->scanLine(y), buffer->width(), c);
}

void DrawingBoard::drawImgAt(const img::ImageZ& image, std::int32_t dstX, std::int32_t dstY,
                             std::int32_t srcX, std::int32_t srcY, std::int32_t w, std::int32_t h) {
    if (h < 1 || w < 1) return;
    for (std::int32_t r = 0; r < h; ++r) {
        // The row offset is widened to ptrdiff_t before multiplying, so the product is not
        // computed in int32.
        const auto from =
            image.pixels.begin() + static_cast<std::ptrdiff_t>(srcY + r) * image.width + srcX;
        std::copy_n(from, w, buffer->scanLine(dstY + r) + dstX);
    }
}

void DrawingBoard::initWall() {
    geometry::wallTexture = brickWallTexture(platform::threadRandomEngine());
    // A map that does not decode leaves the world map empty; start-up refuses to go on then.
    const std::shared_ptr<const ui::ColorDrawBuf> map =
        ui::loadImage(std::span<const std::uint8_t>(mapPng, mapPngSize), "map.png");
    // The decoded buffer is passed along with its first row, and its rows are taken to lie a full
    // width apart.
    geometry::worldMap =
        map ? geometry::WorldMap(map, map->scanLine(0), map->width(), map->height(), map->width())
            : geometry::WorldMap();
}

}  // namespace app
