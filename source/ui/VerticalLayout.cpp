/*
 * A LinearLayout that always lays its children out vertically.
 */
#include "ui/VerticalLayout.h"

namespace ui {

VerticalLayout::VerticalLayout(std::string id)
    : LinearLayout(std::move(id), Orientation::vertical) {}

}  // namespace ui
