#pragma once

#include "ui/ColorDrawBuf.h"
#include "ui/Rect.h"

namespace ui {

// Something that draws itself into a rectangle: a picture, a filled colour.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void draw(ColorDrawBuf& buf, const Rect& rc) = 0;
    // The natural size; 0 where the drawable fits any size.
    virtual int width() const { return 0; }
    virtual int height() const { return 0; }
};

class SolidFillDrawable : public Drawable {
public:
    explicit SolidFillDrawable(Color color) : color_(color) {}
    void draw(ColorDrawBuf& buf, const Rect& rc) override { buf.fillRect(rc, color_); }
    Color color() const { return color_; }

private:
    Color color_;
};

}  // namespace ui
