#pragma once

#include <string>

#include "ui/Signal.h"
#include "ui/TextWidget.h"

namespace ui {

// A box that toggles its checked state on a click (or Space while focused), followed by its
// text. `checked()` and `setChecked()` come from Widget; setChecked emits nothing.
class CheckBox : public TextWidget {
public:
    explicit CheckBox(std::string id = {}, std::string text = {});

    std::string className() const override { return "CheckBox"; }
    void setChecked(bool c) override;
    void measure(int parentWidth, int parentHeight) override;
    void onDraw(ColorDrawBuf& buf) override;
    bool onKeyEvent(const KeyEvent& event) override;

    // Emitted when the user changes the state, with the new state.
    Signal<bool(Widget&, bool)> checkChange;

protected:
    bool handleClick() override;
};

}  // namespace ui
