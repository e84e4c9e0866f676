/*
 * Sizes and paints a check box, a theme-sized box followed by its text. A click or Space toggles
 * it through handleClick, which emits checkChange and then click; setChecked changes the state
 * silently.
 */
#include "ui/CheckBox.h"

#include <algorithm>

#include "ui/Font.h"
#include "ui/Theme.h"

namespace ui {

namespace {
constexpr int boxGap = 6;
}

CheckBox::CheckBox(std::string id, std::string text) : TextWidget(std::move(id), std::move(text)) {
    setClickable(true);
    setCheckable(true);
    setFocusable(true);
    setTrackHover(true);
    setMargins(theme().controlMargins);
}

void CheckBox::setChecked(bool c) {
    if (c == checked()) return;
    Widget::setChecked(c);
}

void CheckBox::measure(int parentWidth, int parentHeight) {
    auto f = font();
    const int box = theme().checkBoxSize;
    const int textWidth = f ? f->textWidth(text()) : 0;
    // With a 16-pixel box and a text 50 wide, the content is 16 + 6 + 50 = 72 wide; with no text
    // it is 16.
    measuredContent(parentWidth, parentHeight, box + (textWidth ? boxGap + textWidth : 0),
                    std::max(box, f ? f->height() : 0));
}

void CheckBox::onDraw(ColorDrawBuf& buf) {
    if (visibility() != Visibility::visible) return;
    Widget::onDraw(buf);
    const Theme& t = theme();
    const Rect content = contentRect();
    const int size = t.checkBoxSize;
    // The box is centred vertically: content 20 high with a box size of 16 gives top = content.top
    // + 2.
    const int top = content.top + (content.height() - size) / 2;
    const Rect box{content.left, top, content.left + size, top + size};
    const bool active = enabled() && (hovered() || pressed() || focused());
    if (checked()) {
        buf.fillRect(box, enabled() ? (pressed() ? 0x005499 : t.accent) : t.disabledTextColor);
        // The check mark: two strokes, anti-aliased.
        const double x = box.left, y = box.top, s = size;
        // Stroke ends are fractions of the box size: for 16, the first stroke runs from (x + 3.52,
        // y + 8.32) to (x + 6.72, y + 11.52).
        buf.drawLine(x + s * 0.22, y + s * 0.52, x + s * 0.42, y + s * 0.72, 1.8, colorWhite);
        buf.drawLine(x + s * 0.42, y + s * 0.72, x + s * 0.80, y + s * 0.30, 1.8, colorWhite);
    } else {
        buf.fillRect(box, pressed() ? t.buttonPressed : t.fieldBackground);
        buf.drawFrame(box, active ? t.accent : t.fieldBorder);
    }
    if (focused())
        buf.drawFrame(Rect{box.left - 2, box.top - 2, box.right + 2, box.bottom + 2}, t.accent);
    drawText(buf, Rect{box.right + boxGap, content.top, content.right, content.bottom}, false);
}

bool CheckBox::handleClick() {
    // Widget::setChecked is called directly, and the state changes before the signals, so handlers
    // read the new value.
    Widget::setChecked(!checked());
    checkChange(*this, checked());
    click(*this);
    return true;
}

bool CheckBox::onKeyEvent(const KeyEvent& event) {
    if (Widget::onKeyEvent(event)) return true;
    if (event.action == KeyAction::keyDown && event.noModifiers() && enabled() &&
        event.keyCode == KeyCode::space) {
        handleClick();
        return true;
    }
    return false;
}

}  // namespace ui
