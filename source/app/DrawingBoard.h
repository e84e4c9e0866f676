#pragma once

#include "img/ImageZ.h"
#include "ui/ColorDrawBuf.h"
#include "ui/ImageWidget.h"

#include <cstdint>
#include <memory>
#include <string>

namespace app {

// The widget that shows the renderer's pictures: an image widget over a fixed 854 by 480
// pixel buffer, the 320 columns of the surface view beside the 534 of the first-person view.
// Pictures reach it by plain word copies (the renderer's 0x00RRGGBB words read as opaque), and
// whoever copies into it asks the window for the redraw. Creating the board also prepares the
// wall texture and the world map, once, before any renderer draws.
class DrawingBoard : public ui::ImageWidget {
public:
    DrawingBoard();

    std::string className() const override { return "DrawingBoard"; }

    // The content is always the buffer's size, whatever room the parent offers.
    void measure(int parentWidth, int parentHeight) override;
    // Draws as the image widget does, and nothing at all unless visible.
    void onDraw(ui::ColorDrawBuf& buf) override;

    // Writes c into every pixel of the buffer.
    virtual void fillBytes(std::uint32_t c);
    // Copies the w by h block of `image` at (srcX, srcY) to (dstX, dstY) of the buffer, row by
    // row, word for word. Nothing is clipped: the caller keeps both blocks inside their
    // pictures. h < 1 or w == 0 copies nothing.
    virtual void drawImgAt(const img::ImageZ& image, std::int32_t dstX, std::int32_t dstY,
                           std::int32_t srcX, std::int32_t srcY, std::int32_t w, std::int32_t h);
    // Fills the renderer's wall texture and decodes the embedded world map into its world map.
    virtual void initWall();

    std::shared_ptr<ui::ColorDrawBuf> buffer;
    const std::int32_t width = 854;
    const std::int32_t height = 480;
};

}  // namespace app
