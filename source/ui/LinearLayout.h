#pragma once

#include <string>

#include "ui/Widget.h"

namespace ui {

enum class Orientation { vertical, horizontal };

// Lays its visible children out one after another along its orientation, each with its
// margins. Along the axis a child gets its fixed layout size or its measured size; the room
// that is left is shared among the children whose layout size is fillParent, by weight.
// Across the axis a child gets the whole content size when its layout size is fillParent,
// its fixed size, or else its measured size; in a horizontal layout children are centred
// vertically.
class LinearLayout : public Widget {
public:
    explicit LinearLayout(std::string id = {}, Orientation orientation = Orientation::vertical);

    std::string className() const override {
        return orientation_ == Orientation::vertical ? "VerticalLayout" : "HorizontalLayout";
    }
    Orientation orientation() const { return orientation_; }

    void measure(int parentWidth, int parentHeight) override;
    void layout(const Rect& rc) override;
    void onDraw(ColorDrawBuf& buf) override;

private:
    Orientation orientation_;
};

}  // namespace ui
