#pragma once

#include <string>

#include "ui/TextWidget.h"

namespace ui {

// A push button with a text; emits `click` when pressed and released over it with the left
// button, or on Space or Enter while it has the focus.
class Button : public TextWidget {
public:
    explicit Button(std::string id = {}, std::string text = {});

    std::string className() const override { return "Button"; }
    void measure(int parentWidth, int parentHeight) override;
    void onDraw(ColorDrawBuf& buf) override;
    bool onKeyEvent(const KeyEvent& event) override;
};

}  // namespace ui
