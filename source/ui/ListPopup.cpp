/*
 * Shows a combo box's items as equal-height rows in the combo box's font, with one highlighted
 * row. Mouse moves, the wheel and the up, down, home and end keys move the highlight; a
 * left-button release on a row, or enter or space, chooses it, and escape closes the list with no
 * choice. Choosing closes the popup through the owner first and only then selects the item.
 */
#include "ui/ListPopup.h"

#include <algorithm>

#include "ui/ComboBox.h"
#include "ui/Font.h"
#include "ui/Theme.h"

namespace ui {

namespace {
constexpr int itemPaddingX = 8;
constexpr int itemPaddingY = 3;
}  // namespace

ListPopup::ListPopup(ComboBox& owner, std::vector<std::string> items, int highlighted)
    : owner_(owner), items_(std::move(items)), highlighted_(highlighted) {
    setPadding(1);
    setTrackHover(true);
    setFontFace(owner.fontFace());
    setFontSize(owner.fontSize());
}

int ListPopup::itemHeight() const {
    auto f = font();
    // Row height is the font's line height, or the font size when no font opens, plus padding
    // above and below; a 16-pixel font gives 22.
    return (f ? f->height() : fontSize()) + 2 * itemPaddingY;
}

void ListPopup::setHighlighted(int index) {
    // Out-of-range steps stop at the first or last item; an unchanged highlight skips the redraw.
    index = std::clamp(index, 0, static_cast<int>(items_.size()) - 1);
    if (index == highlighted_) return;
    highlighted_ = index;
    invalidate();
}

void ListPopup::measure(int parentWidth, int parentHeight) {
    auto f = font();
    int width = 0;
    for (const auto& item : items_) width = std::max(width, f ? f->textWidth(item) : 0);
    measuredContent(parentWidth, parentHeight, width + 2 * itemPaddingX,
                    itemHeight() * static_cast<int>(items_.size()));
}

void ListPopup::onDraw(ColorDrawBuf& buf) {
    const Theme& t = theme();
    buf.fillRect(pos(), t.listBackground);
    buf.drawFrame(pos(), t.fieldBorder);
    auto f = font();
    if (!f) return;
    const Rect content = contentRect();
    ClipSaver clip(buf, content);
    const int h = itemHeight();
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        const Rect row{content.left, content.top + i * h, content.right, content.top + (i + 1) * h};
        Color text = t.textColor;
        if (i == highlighted_) {
            buf.fillRect(row, t.listHighlight);
            text = t.listHighlightText;
        }
        f->drawText(buf, row.left + itemPaddingX, row.top + itemPaddingY,
                    items_[static_cast<std::size_t>(i)], text);
    }
}

int ListPopup::itemAt(int y) const {
    // The y test is still needed after the division, because integer division rounds toward zero,
    // so a point just above the content would also give index 0.
    const int index = (y - contentRect().top) / itemHeight();
    if (y < contentRect().top || index >= static_cast<int>(items_.size())) return -1;
    return index;
}

void ListPopup::choose(int index) {
    // Closing drops the window's hold on this popup: keep it alive until the choice is made.
    auto keep = shared_from_this();
    ComboBox& owner = owner_;
    owner.closePopup();
    // An index of -1 closes the list without selecting anything.
    if (index >= 0) owner.selectItem(index);
}

bool ListPopup::onMouseEvent(const MouseEvent& event) {
    // Points outside the popup count as no row, so releasing there chooses nothing; every mouse
    // event is still consumed.
    const int index = pos().contains(event.x, event.y) ? itemAt(event.y) : -1;
    switch (event.action) {
        case MouseAction::move:
            if (index >= 0) setHighlighted(index);
            return true;
        case MouseAction::buttonUp:
            if (event.button == MouseButton::left && index >= 0) choose(index);
            return true;
        case MouseAction::wheel:
            // The wheel delta is subtracted, so a positive delta moves the highlight up the list.
            setHighlighted(highlighted_ - event.wheelDelta);
            return true;
        default:
            return true;
    }
}

bool ListPopup::onKeyEvent(const KeyEvent& event) {
    // Key-ups and text are not handled; only key-downs, auto-repeats included, are.
    if (event.action != KeyAction::keyDown) return false;
    switch (event.keyCode) {
        case KeyCode::up:
            setHighlighted(highlighted_ - 1);
            return true;
        case KeyCode::down:
            setHighlighted(highlighted_ + 1);
            return true;
        case KeyCode::home:
            setHighlighted(0);
            return true;
        case KeyCode::end:
            setHighlighted(static_cast<int>(items_.size()) - 1);
            return true;
        case KeyCode::enter:
        case KeyCode::space:
            choose(highlighted_);
            return true;
        case KeyCode::escape:
            choose(-1);
            return true;
        default:
            return false;
    }
}

}  // namespace ui
