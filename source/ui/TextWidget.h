#pragma once

#include <string>

#include "ui/Widget.h"

namespace ui {

// One line of text, vertically centred in its content area.
class TextWidget : public Widget {
public:
    explicit TextWidget(std::string id = {}, std::string text = {});

    std::string className() const override { return "TextWidget"; }
    std::string text() const override { return text_; }
    // Lays the window out again when the new text changes the size.
    void setText(std::string text) override;

    void measure(int parentWidth, int parentHeight) override;
    void onDraw(ColorDrawBuf& buf) override;
    bool setProperty(const std::string& name, const MarkupValue& value) override;
    static std::vector<PropertyDescriptor> propertyList();

protected:
    // Draws the text inside `rc`, vertically centred, left-aligned unless `centred`.
    void drawText(ColorDrawBuf& buf, const Rect& rc, bool centred) const;

private:
    std::string text_;
};

}  // namespace ui
