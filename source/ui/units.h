#pragma once

namespace ui {

// Screen resolution assumed for lengths given in points.
constexpr int screenDpi = 96;

// Points (1/72 inch) to pixels, rounded to the nearest pixel.
constexpr int pointsToPixels(double points) {
    const double px = points * screenDpi / 72.0;
    return static_cast<int>(px >= 0 ? px + 0.5 : px - 0.5);
}

}  // namespace ui
