#pragma once

namespace ui {

enum class MouseAction { buttonDown, buttonUp, move, leave, wheel };
enum class MouseButton { none, left, middle, right };

// Coordinates are window pixels.
struct MouseEvent {
    MouseAction action = MouseAction::move;
    MouseButton button = MouseButton::none;
    int x = 0;
    int y = 0;
    int wheelDelta = 0;  // positive away from the user
};

}  // namespace ui
