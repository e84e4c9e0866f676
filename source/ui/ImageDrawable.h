#pragma once

#include <memory>

#include "ui/ColorDrawBuf.h"
#include "ui/Drawable.h"

namespace ui {

// Shows a pixel buffer, sharing it: changes to the buffer show at the next redraw.
// Untiled, the picture is drawn once at its own size at the top-left corner of the target
// rectangle, clipped to it; tiled, it repeats over the rectangle. With nine-patch borders the
// outermost row and column of the buffer are the stretch markers of the classic nine-patch
// format and are not drawn.
class ImageDrawable : public Drawable {
public:
    explicit ImageDrawable(std::shared_ptr<ColorDrawBuf> image, bool tiled = false,
                           bool ninePatch = false);

    void draw(ColorDrawBuf& buf, const Rect& rc) override;
    int width() const override;
    int height() const override;

    const std::shared_ptr<ColorDrawBuf>& image() const { return image_; }
    bool tiled() const { return tiled_; }
    bool ninePatch() const { return ninePatch_; }

private:
    std::shared_ptr<ColorDrawBuf> image_;
    bool tiled_;
    bool ninePatch_;
};

}  // namespace ui
