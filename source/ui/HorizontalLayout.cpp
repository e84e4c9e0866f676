#include "ui/HorizontalLayout.h"

namespace ui {

// A linear layout fixed to horizontal orientation; only the constructor differs.
HorizontalLayout::HorizontalLayout(std::string id)
    : LinearLayout(std::move(id), Orientation::horizontal) {}

}  // namespace ui
