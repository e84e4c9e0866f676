/*
 * Holds item texts and a selected index, -1 for none, and paints the selection beside a chevron.
 * The combo counts as open only while its window names it as popup owner, so it keeps no flag of
 * its own. A click toggles the popup, and focus loss or new items close it.
 */
#include "ui/ComboBox.h"

#include <algorithm>

#include "ui/Font.h"
#include "ui/ListPopup.h"
#include "ui/MarkupValue.h"
#include "ui/Theme.h"
#include "ui/Window.h"

namespace ui {

namespace {
// Pixels at the right of the content are kept for the chevron, and the text is clipped before
// them.
constexpr int arrowWidth = 18;
}

ComboBox::ComboBox(std::string id, std::vector<std::string> items) : Widget(std::move(id)) {
    setClickable(true);
    setFocusable(true);
    setTrackHover(true);
    setPadding(Rect{8, 5, 6, 5});
    setMargins(theme().controlMargins);
    setItems(std::move(items));
}

void ComboBox::setItems(std::vector<std::string> items) {
    // The popup was built from the old list, so it is closed before the list changes.
    closePopup();
    items_ = std::move(items);
    selected_ = items_.empty() ? -1 : 0;
    requestLayout();
}

void ComboBox::setSelectedItemIndex(int index) {
    // An out-of-range index selects none; unlike selectItem, this emits nothing.
    selected_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
    invalidate();
}

std::string ComboBox::text() const {
    return selected_ >= 0 ? items_[static_cast<std::size_t>(selected_)] : std::string();
}

bool ComboBox::selectItem(int index) {
    // Re-selecting the current item, or passing an out-of-range index, returns false and emits
    // nothing.
    if (index < 0 || index >= static_cast<int>(items_.size()) || index == selected_) return false;
    selected_ = index;
    invalidate();
    if (itemSelected.assigned()) itemSelected(*this, index);
    return true;
}

bool ComboBox::isPopupOpen() const {
    const Window* w = window();
    return w && w->popupOwner() == this;
}

void ComboBox::openPopup() {
    Window* w = window();
    if (!w || items_.empty() || isPopupOpen()) return;
    // The popup opens on the selected item, or on the first when none is selected.
    auto popup = std::make_shared<ListPopup>(*this, items_, std::max(selected_, 0));
    popup->measure(w->width(), w->height());
    const int width = std::max(popup->measuredWidth(), pos().width());
    const int height = std::min(popup->measuredHeight(), w->height());
    int top = pos().bottom;
    // Example: in a window 400 high, with the combo's bottom at 380 and a popup 100 high, 480 >
    // 400, so the popup opens above the combo, clamped at row 0.
    if (top + height > w->height()) top = std::max(pos().top - height, 0);
    // The popup moves left so its right edge stays inside the window, but never past 0.
    int left = std::min(pos().left, std::max(w->width() - width, 0));
    popup->layout(Rect{left, top, left + width, top + height});
    w->setPopup(popup, this);
}

void ComboBox::closePopup() {
    // Only a popup this combo owns is closed; another widget's popup stays open.
    if (isPopupOpen()) window()->setPopup(nullptr, nullptr);
}

void ComboBox::measure(int parentWidth, int parentHeight) {
    auto f = font();
    int width = 0;
    for (const auto& item : items_) width = std::max(width, f ? f->textWidth(item) : 0);
    measuredContent(parentWidth, parentHeight, std::max(width, 40) + arrowWidth,
                    f ? f->height() : 0);
}

void ComboBox::onDraw(ColorDrawBuf& buf) {
    if (visibility() != Visibility::visible) return;
    const Theme& t = theme();
    const Rect r = pos();
    Color face = t.buttonFace;
    Color border = t.buttonBorder;
    if (enabled() && (pressed() || isPopupOpen())) {
        face = t.buttonPressed;
        border = 0x005499;
    } else if (enabled() && hovered()) {
        face = t.buttonHover;
        border = t.accent;
    }
    buf.fillRect(r.shrunk(Rect{1, 1, 1, 1}), face);
    buf.drawFrame(r, border);
    if (focused()) buf.drawFrame(r, t.accent, 2);
    const Rect content = contentRect();
    if (auto f = font()) {
        // The clip keeps long text off the chevron and is restored when clip goes out of scope.
        ClipSaver clip(buf,
                       Rect{content.left, content.top, content.right - arrowWidth, content.bottom});
        f->drawText(buf, content.left, content.top + (content.height() - f->height()) / 2, text(),
                    enabled() ? textColor() : t.disabledTextColor);
    }
    // The drop-down chevron.
    const double cx = content.right - arrowWidth / 2.0;
    const double cy = content.top + content.height() / 2.0;
    const Color arrow = enabled() ? 0x404040 : t.disabledTextColor;
    buf.drawLine(cx - 4, cy - 2, cx, cy + 2, 1.4, arrow);
    buf.drawLine(cx, cy + 2, cx + 4, cy - 2, 1.4, arrow);
}

bool ComboBox::handleClick() {
    if (isPopupOpen())
        closePopup();
    else
        openPopup();
    // click is emitted whether the popup opened, closed or could not open.
    click(*this);
    return true;
}

bool ComboBox::onKeyEvent(const KeyEvent& event) {
    if (Widget::onKeyEvent(event)) return true;
    if (event.action != KeyAction::keyDown || !enabled()) return false;
    const bool alt = (event.flags & KeyFlag::alt) != 0;
    // Alt+Down, or Space or Enter with no modifiers, opens the popup.
    if ((alt && event.keyCode == KeyCode::down) ||
        (event.noModifiers() &&
         (event.keyCode == KeyCode::space || event.keyCode == KeyCode::enter))) {
        openPopup();
        return true;
    }
    if (!event.noModifiers()) return false;
    switch (event.keyCode) {
        case KeyCode::up:
            // The arrows clamp at the ends, and the key is consumed even when selectItem changes
            // nothing; with no items, Down gives min(0, -1) = -1, which selectItem rejects.
            selectItem(std::max(selected_ - 1, 0));
            return true;
        case KeyCode::down:
            selectItem(std::min(selected_ + 1, static_cast<int>(items_.size()) - 1));
            return true;
        case KeyCode::home:
            selectItem(0);
            return true;
        case KeyCode::end:
            selectItem(static_cast<int>(items_.size()) - 1);
            return true;
        default:
            return false;
    }
}

void ComboBox::onFocusChanged(bool focused) {
    // The popup closes before the base class sees the focus loss.
    if (!focused) closePopup();
    Widget::onFocusChanged(focused);
}

bool ComboBox::setProperty(const std::string& name, const MarkupValue& value) {
    if (name == "items") {
        setItems(value.asStringList());
        return true;
    }
    if (name == "selectedItemIndex") {
        setSelectedItemIndex(value.asInt());
        return true;
    }
    return Widget::setProperty(name, value);
}

std::vector<PropertyDescriptor> ComboBox::propertyList() {
    auto list = Widget::propertyList();
    list.insert(list.begin(),
                {{PropertyType::textList, "items"}, {PropertyType::integer, "selectedItemIndex"}});
    return list;
}

}  // namespace ui
