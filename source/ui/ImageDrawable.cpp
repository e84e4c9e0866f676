/*
 * Draws a shared pixel buffer into a target rectangle, once or tiled, leaving out the one-pixel
 * marker border of nine-patch images.
 */
#include "ui/ImageDrawable.h"

namespace ui {

ImageDrawable::ImageDrawable(std::shared_ptr<ColorDrawBuf> image, bool tiled, bool ninePatch)
    : image_(std::move(image)), tiled_(tiled), ninePatch_(ninePatch) {}

int ImageDrawable::width() const {
    if (!image_) return 0;
    // A nine-patch loses one marker column on each side: a 10-pixel-wide buffer shows 8 pixels,
    // and a 1-pixel one shows 0.
    return ninePatch_ ? std::max(image_->width() - 2, 0) : image_->width();
}

int ImageDrawable::height() const {
    if (!image_) return 0;
    return ninePatch_ ? std::max(image_->height() - 2, 0) : image_->height();
}

void ImageDrawable::draw(ColorDrawBuf& buf, const Rect& rc) {
    const int w = width();
    const int h = height();
    // An empty size would also keep the tiling loops from ever advancing.
    if (w == 0 || h == 0) return;
    const Rect part = ninePatch_ ? Rect{1, 1, 1 + w, 1 + h} : Rect{0, 0, w, h};
    ClipSaver clip(buf, rc);
    if (!tiled_) {
        buf.drawImagePart(rc.left, rc.top, *image_, part);
        return;
    }
    for (int y = rc.top; y < rc.bottom; y += h)
        for (int x = rc.left; x < rc.right; x += w) buf.drawImagePart(x, y, *image_, part);
}

}  // namespace ui
