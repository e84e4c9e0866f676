#pragma once

#include <string>
#include <vector>

#include "ui/Widget.h"

namespace ui {

class ComboBox;

// The drop-down list of a combo box, shown by the window over its widget tree. A click on an
// item closes the list and selects the item in the combo box.
class ListPopup : public Widget {
public:
    ListPopup(ComboBox& owner, std::vector<std::string> items, int highlighted);

    int highlighted() const { return highlighted_; }
    void setHighlighted(int index);
    int itemHeight() const;

    void measure(int parentWidth, int parentHeight) override;
    void onDraw(ColorDrawBuf& buf) override;
    bool onMouseEvent(const MouseEvent& event) override;
    bool onKeyEvent(const KeyEvent& event) override;

private:
    int itemAt(int y) const;
    void choose(int index);

    ComboBox& owner_;
    std::vector<std::string> items_;
    int highlighted_;
};

}  // namespace ui
