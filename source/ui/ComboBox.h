#pragma once

#include <string>
#include <vector>

#include "ui/Signal.h"
#include "ui/Widget.h"

namespace ui {

// Shows the selected item of a list and opens a drop-down list to choose another one (a
// click, or Space, Enter or Alt+Down while focused); Up and Down step through the items
// without opening the list.
class ComboBox : public Widget {
public:
    explicit ComboBox(std::string id = {}, std::vector<std::string> items = {});

    std::string className() const override { return "ComboBox"; }
    const std::vector<std::string>& items() const { return items_; }
    // Replaces the items; a non-empty list selects item 0, an empty one selects nothing (-1).
    // Emits nothing.
    void setItems(std::vector<std::string> items);
    int selectedItemIndex() const { return selected_; }
    // Selects an item without emitting; an index outside the items selects nothing.
    void setSelectedItemIndex(int index);
    // The text of the selected item, or empty.
    std::string text() const override;

    // Emitted when the user selects an item whose index differs from the selected one.
    Signal<bool(Widget&, int)> itemSelected;

    // Selects `index` as the user's choice: when it differs from the selection, selects it and
    // emits itemSelected. Returns whether the selection changed.
    bool selectItem(int index);
    bool isPopupOpen() const;
    void openPopup();
    void closePopup();

    void measure(int parentWidth, int parentHeight) override;
    void onDraw(ColorDrawBuf& buf) override;
    bool onKeyEvent(const KeyEvent& event) override;
    void onFocusChanged(bool focused) override;
    bool setProperty(const std::string& name, const MarkupValue& value) override;
    static std::vector<PropertyDescriptor> propertyList();

protected:
    bool handleClick() override;

private:
    std::vector<std::string> items_;
    int selected_ = -1;
};

}  // namespace ui
