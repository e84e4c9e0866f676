#pragma once

#include <cstdint>
#include <vector>

#include "ui/Color.h"
#include "ui/Rect.h"

namespace ui {

// A 32-bit pixel buffer: `width` by `height` words 0xTTRRGGBB (top byte transparency, 0
// opaque), rows stored one after another without gaps, so row y starts `width` words after
// row y - 1. Windows draw into one; pictures are kept in one. Drawing operations clip to the
// clip rectangle (the whole buffer unless set) and blend by the source's transparency.
class ColorDrawBuf {
public:
    // A new buffer is all word 0, opaque black. Negative sizes count as 0.
    ColorDrawBuf(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Row access: the first word of row y (0 <= y < height).
    std::uint32_t* scanLine(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const std::uint32_t* scanLine(int y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * width_;
    }
    // The word at (x, y), or colorTransparent outside the buffer.
    std::uint32_t pixel(int x, int y) const;

    // Changes the size; the contents become word 0.
    void resize(int width, int height);
    // Writes `color` into every pixel, without blending and ignoring the clip.
    void fill(Color color);

    const Rect& clipRect() const { return clip_; }
    // Sets the clip to `rc` within the buffer; resetClip makes it the whole buffer.
    void setClipRect(const Rect& rc);
    void resetClip();

    void fillRect(const Rect& rc, Color color);
    // A frame of `thickness` pixels just inside `rc`.
    void drawFrame(const Rect& rc, Color color, int thickness = 1);
    void drawPixel(int x, int y, Color color);
    // Anti-aliased line of the given width (used for check marks and arrows).
    void drawLine(double x0, double y0, double x1, double y1, double lineWidth, Color color);
    // Puts `src` with its top-left corner at (x, y).
    void drawImage(int x, int y, const ColorDrawBuf& src);
    // Puts the `srcRect` part of `src` at (x, y).
    void drawImagePart(int x, int y, const ColorDrawBuf& src, const Rect& srcRect);
    // Puts an 8-bit coverage mask (row pitch `pitch` bytes) in `color` at (x, y).
    void drawCoverage(int x, int y, const std::uint8_t* coverage, int width, int height, int pitch,
                      Color color);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
    Rect clip_;
};

// Restores the clip rectangle of a buffer when it goes out of scope.
class ClipSaver {
public:
    // Narrows the clip of `buf` to its intersection with `rc`.
    ClipSaver(ColorDrawBuf& buf, const Rect& rc);
    ~ClipSaver();
    ClipSaver(const ClipSaver&) = delete;
    ClipSaver& operator=(const ClipSaver&) = delete;

private:
    ColorDrawBuf& buf_;
    Rect saved_;
};

}  // namespace ui
