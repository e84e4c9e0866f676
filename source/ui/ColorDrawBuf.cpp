/*
 * Draws into the pixel buffer. Each operation first cuts its target to the clip rectangle, except
 * fill, which writes every word. fillRect and drawImagePart copy opaque words and blend the rest
 * with blendColor; lines and masks blend with blendCoverage. ClipSaver narrows the clip for one
 * scope and restores it afterwards.
 */
#include "ui/ColorDrawBuf.h"

#include <algorithm>
#include <cmath>

namespace ui {

ColorDrawBuf::ColorDrawBuf(int width, int height) { resize(width, height); }

void ColorDrawBuf::resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // The size_t product keeps a large width times height from overflowing int.
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0u);
    // The clip becomes the new whole buffer, so no old clip reaches outside it.
    resetClip();
}

std::uint32_t ColorDrawBuf::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return colorTransparent;
    return scanLine(y)[x];
}

void ColorDrawBuf::fill(Color color) { std::fill(pixels_.begin(), pixels_.end(), color); }

void ColorDrawBuf::setClipRect(const Rect& rc) {
    clip_ = rc;
    clip_.intersect(Rect{0, 0, width_, height_});
    if (clip_.empty()) clip_ = Rect{};
}

void ColorDrawBuf::resetClip() { clip_ = Rect{0, 0, width_, height_}; }

void ColorDrawBuf::fillRect(const Rect& rc, Color color) {
    if (isFullyTransparent(color)) return;
    Rect r = rc;
    if (!r.intersect(clip_)) return;
    for (int y = r.top; y < r.bottom; ++y) {
        std::uint32_t* row = scanLine(y);
        if (transparencyOf(color) == 0) {
            std::fill(row + r.left, row + r.right, color);
        } else {
            for (int x = r.left; x < r.right; ++x) row[x] = blendColor(row[x], color);
        }
    }
}

void ColorDrawBuf::drawFrame(const Rect& rc, Color color, int thickness) {
    if (rc.empty() || thickness <= 0) return;
    // For a 10 by 5 rect and thickness 4, t = min(4, 5, 3) = 3: the top and bottom bands share the
    // middle row, and the side bands are empty.
    const int t = std::min({thickness, (rc.width() + 1) / 2, (rc.height() + 1) / 2});
    fillRect(Rect{rc.left, rc.top, rc.right, rc.top + t}, color);
    fillRect(Rect{rc.left, rc.bottom - t, rc.right, rc.bottom}, color);
    // The side bands run only between the top and bottom bands, so the corners are not painted
    // twice.
    fillRect(Rect{rc.left, rc.top + t, rc.left + t, rc.bottom - t}, color);
    fillRect(Rect{rc.right - t, rc.top + t, rc.right, rc.bottom - t}, color);
}

void ColorDrawBuf::drawPixel(int x, int y, Color color) {
    // The clip lies within the buffer, so this check also keeps the write in range.
    if (!clip_.contains(x, y)) return;
    std::uint32_t& p = scanLine(y)[x];
    p = blendColor(p, color);
}

void ColorDrawBuf::drawLine(double x0, double y0, double x1, double y1, double lineWidth,
                            Color color) {
    // Coverage of each pixel centre by the capsule around the segment, with a one-pixel ramp
    // at the edge for anti-aliasing.
    const double half = lineWidth / 2;
    // The box reaches half the line width plus the one-pixel ramp beyond the segment; its right
    // and bottom edges are exclusive.
    Rect box{static_cast<int>(std::floor(std::min(x0, x1) - half - 1)),
             static_cast<int>(std::floor(std::min(y0, y1) - half - 1)),
             static_cast<int>(std::ceil(std::max(x0, x1) + half + 2)),
             static_cast<int>(std::ceil(std::max(y0, y1) + half + 2))};
    if (!box.intersect(clip_)) return;
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double len2 = dx * dx + dy * dy;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const double px = x + 0.5 - x0;
            const double py = y + 0.5 - y0;
            // t projects the pixel centre onto the segment, clamped to its ends, so the ends are
            // round; a zero-length segment gives a dot.
            double t = len2 > 0 ? (px * dx + py * dy) / len2 : 0;
            t = std::clamp(t, 0.0, 1.0);
            const double ex = px - t * dx;
            const double ey = py - t * dy;
            const double dist = std::sqrt(ex * ex + ey * ey);
            // For width 1.8, half is 0.9: a distance of 0.4 or less covers fully, 1.4 or more not
            // at all, and 0.9 gives 0.5, which is coverage 128.
            const double cover = std::clamp(half + 0.5 - dist, 0.0, 1.0);
            if (cover > 0) {
                std::uint32_t& p = scanLine(y)[x];
                p = blendCoverage(p, color, static_cast<std::uint32_t>(cover * 255 + 0.5));
            }
        }
    }
}

void ColorDrawBuf::drawImage(int x, int y, const ColorDrawBuf& src) {
    drawImagePart(x, y, src, Rect{0, 0, src.width(), src.height()});
}

void ColorDrawBuf::drawImagePart(int x, int y, const ColorDrawBuf& src, const Rect& srcRect) {
    Rect s = srcRect;
    if (!s.intersect(Rect{0, 0, src.width(), src.height()})) return;
    Rect dst{x, y, x + s.width(), y + s.height()};
    Rect d = dst;
    if (!d.intersect(clip_)) return;
    // The source start moves by what the clip cut off the destination: x = -3 with a clip left of
    // 0 reads from s.left + 3.
    const int sx = s.left + (d.left - dst.left);
    const int sy = s.top + (d.top - dst.top);
    for (int row = 0; row < d.height(); ++row) {
        const std::uint32_t* from = src.scanLine(sy + row) + sx;
        std::uint32_t* to = scanLine(d.top + row) + d.left;
        for (int col = 0; col < d.width(); ++col) {
            const std::uint32_t c = from[col];
            to[col] = transparencyOf(c) == 0 ? c : blendColor(to[col], c);
        }
    }
}

void ColorDrawBuf::drawCoverage(int x, int y, const std::uint8_t* coverage, int width, int height,
                                int pitch, Color color) {
    Rect dst{x, y, x + width, y + height};
    Rect d = dst;
    if (!d.intersect(clip_)) return;
    for (int row = d.top; row < d.bottom; ++row) {
        // Mask rows are pitch bytes apart, counted from the mask's own top row y.
        const std::uint8_t* from = coverage + static_cast<std::ptrdiff_t>(row - y) * pitch;
        std::uint32_t* to = scanLine(row);
        for (int col = d.left; col < d.right; ++col) {
            const std::uint8_t c = from[col - x];
            if (c) to[col] = blendCoverage(to[col], color, c);
        }
    }
}

ClipSaver::ClipSaver(ColorDrawBuf& buf, const Rect& rc) : buf_(buf), saved_(buf.clipRect()) {
    Rect r = rc;
    // The new clip never exceeds the saved one; no overlap gives Rect{}.
    if (!r.intersect(saved_)) r = Rect{};
    buf_.setClipRect(r);
}

ClipSaver::~ClipSaver() { buf_.setClipRect(saved_); }

}  // namespace ui
