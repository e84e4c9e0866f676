#pragma once

#include "ui/LinearLayout.h"

namespace ui {

// Children from top to bottom; fills its parent's width unless told otherwise.
class VerticalLayout : public LinearLayout {
public:
    explicit VerticalLayout(std::string id = {});
};

}  // namespace ui
