/*
 * Draws one line of text in the widget's font, sizes itself from that font, and takes the markup
 * property "text" before deferring to Widget.
 */
#include "ui/TextWidget.h"

#include "ui/Font.h"
#include "ui/MarkupValue.h"
#include "ui/Theme.h"

namespace ui {

TextWidget::TextWidget(std::string id, std::string text)
    : Widget(std::move(id)), text_(std::move(text)) {
    // Set in the constructor, so a later setPadding replaces the theme's value.
    setPadding(theme().textPadding);
}

void TextWidget::setText(std::string text) {
    // Equal text returns early, so no layout is requested.
    if (text == text_) return;
    text_ = std::move(text);
    requestLayout();
}

void TextWidget::measure(int parentWidth, int parentHeight) {
    auto f = font();
    // Without a font the content measures 0 by 0.
    measuredContent(parentWidth, parentHeight, f ? f->textWidth(text_) : 0, f ? f->height() : 0);
}

void TextWidget::drawText(ColorDrawBuf& buf, const Rect& rc, bool centred) const {
    auto f = font();
    if (!f) return;
    ClipSaver clip(buf, rc);
    const int width = f->textWidth(text_);
    // Centring a 40-pixel text in a 100-pixel rect starts it at left + 30; a text wider than the
    // rect starts left of it.
    const int x = centred ? rc.left + (rc.width() - width) / 2 : rc.left;
    const int y = rc.top + (rc.height() - f->height()) / 2;
    // A disabled widget draws in the theme's disabled colour in place of its own text colour.
    f->drawText(buf, x, y, text_, enabled() ? textColor() : theme().disabledTextColor);
}

void TextWidget::onDraw(ColorDrawBuf& buf) {
    // Hidden widgets draw nothing, including what Widget::onDraw would draw.
    if (visibility() != Visibility::visible) return;
    Widget::onDraw(buf);
    drawText(buf, contentRect(), false);
}

bool TextWidget::setProperty(const std::string& name, const MarkupValue& value) {
    if (name == "text") {
        setText(value.asString());
        return true;
    }
    return Widget::setProperty(name, value);
}

std::vector<PropertyDescriptor> TextWidget::propertyList() {
    auto list = Widget::propertyList();
    // text goes first, ahead of the inherited properties.
    list.insert(list.begin(), PropertyDescriptor{PropertyType::text, "text"});
    return list;
}

}  // namespace ui
