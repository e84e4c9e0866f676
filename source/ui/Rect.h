#pragma once

#include <algorithm>

namespace ui {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// A rectangle in pixels, right and bottom exclusive. The same record holds paddings and
// margins, where each field is the width of that side.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const Rect&) const = default;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool contains(Point p) const { return contains(p.x, p.y); }

    // Clips this rectangle to `other`; returns whether anything is left.
    bool intersect(const Rect& other) {
        left = std::max(left, other.left);
        top = std::max(top, other.top);
        right = std::min(right, other.right);
        bottom = std::min(bottom, other.bottom);
        return !empty();
    }

    // Shrinks the rectangle by the given side widths (a padding or a margin).
    Rect shrunk(const Rect& sides) const {
        return Rect{left + sides.left, top + sides.top, right - sides.right, bottom - sides.bottom};
    }

    Rect offset(int dx, int dy) const { return Rect{left + dx, top + dy, right + dx, bottom + dy}; }
};

}  // namespace ui
