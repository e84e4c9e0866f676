#pragma once

#include "ui/LinearLayout.h"

namespace ui {

// Children from left to right.
class HorizontalLayout : public LinearLayout {
public:
    explicit HorizontalLayout(std::string id = {});
};

}  // namespace ui
