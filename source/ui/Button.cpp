/*
 * Sizes and paints a push button from the theme according to whether it is enabled, pressed,
 * hovered and focused, and clicks it on Space or Enter.
 */
#include "ui/Button.h"

#include <algorithm>

#include "ui/Font.h"
#include "ui/Theme.h"

namespace ui {

Button::Button(std::string id, std::string text) : TextWidget(std::move(id), std::move(text)) {
    setClickable(true);
    setFocusable(true);
    setTrackHover(true);
    setPadding(theme().buttonPadding);
    setMargins(theme().controlMargins);
}

void Button::measure(int parentWidth, int parentHeight) {
    auto f = font();
    const int textWidth = f ? f->textWidth(text()) : 0;
    // Short labels still get a button that is easy to hit.
    measuredContent(parentWidth, parentHeight, std::max(textWidth, 48), f ? f->height() : 0);
}

void Button::onDraw(ColorDrawBuf& buf) {
    if (visibility() != Visibility::visible) return;
    const Theme& t = theme();
    const Rect r = pos();
    // A fully transparent background colour falls back to the theme's button face.
    Color face = isFullyTransparent(backgroundColor()) ? t.buttonFace : backgroundColor();
    Color border = t.buttonBorder;
    // Disabled wins over pressed, and pressed wins over hovered.
    if (!enabled()) {
        border = 0xCCCCCC;
    } else if (pressed()) {
        face = t.buttonPressed;
        border = 0x005499;
    } else if (hovered()) {
        face = t.buttonHover;
        border = t.accent;
    }
    buf.fillRect(r.shrunk(Rect{1, 1, 1, 1}), face);
    buf.drawFrame(r, border);
    // The two-pixel focus frame is drawn over the one-pixel border, so the accent replaces it.
    if (focused()) buf.drawFrame(r, t.accent, 2);
    // Softened corners.
    for (const Point p : {Point{r.left, r.top}, Point{r.right - 1, r.top},
                          Point{r.left, r.bottom - 1}, Point{r.right - 1, r.bottom - 1}})
        buf.drawPixel(p.x, p.y, 0x80000000 | (face & 0xFFFFFF));
    Rect content = contentRect();
    // Pressed text moves down one pixel.
    if (pressed()) content = content.offset(0, 1);
    drawText(buf, content, true);
}

bool Button::onKeyEvent(const KeyEvent& event) {
    // Widget sees the key first, and a key it handles never clicks.
    if (Widget::onKeyEvent(event)) return true;
    // Only an unmodified key-down on an enabled button clicks; a key-up or Shift+Enter passes on.
    if (event.action == KeyAction::keyDown && event.noModifiers() && enabled() &&
        (event.keyCode == KeyCode::space || event.keyCode == KeyCode::enter)) {
        handleClick();
        return true;
    }
    return false;
}

}  // namespace ui
