/*
 * Drives a ComboBox inside a test window built from a layout text, with a text widget below it.
 * Chooser holds the window, the box and a log of the indices sent by itemSelected. The handler is
 * attached only through connect(), so a test can move the selection before anything is logged. The
 * tests cover selection when items are set, the rule that only a real change fires, keyboard
 * steps, and choosing from the drop-down list with clicks and Enter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "testWindow.h"
#include "ui/ComboBox.h"

namespace {

struct Chooser {
    TestWindow t{R"(VerticalLayout { ComboBox { id: world } TextWidget { text: "below" } })", 400,
                 300};
    std::shared_ptr<ui::ComboBox> box = t.get<ui::ComboBox>("world");
    std::vector<int> fired;
    void connect() {
        // The handler checks that the sender is this box, logs the index, and returns true.
        box->itemSelected.connect([this](ui::Widget& w, int index) {
            EXPECT_EQ(&w, box.get());
            fired.push_back(index);
            return true;
        });
    }
};

const std::vector<std::string> worlds = {"Earth", "Ball",       "Fat ball",
                                         "Donut", "Black hole", "Wormhole"};

TEST(ComboBox, SettingItemsSelectsTheFirstWithoutFiring) {
    Chooser c;
    c.connect();
    // Before any items are set, nothing is selected.
    EXPECT_EQ(c.box->selectedItemIndex(), -1);
    c.box->setItems(worlds);
    EXPECT_EQ(c.box->selectedItemIndex(), 0);
    EXPECT_EQ(c.box->text(), "Earth");
    c.box->setSelectedItemIndex(3);
    // A new list selects item 0 even if item 3 was selected before. An empty list leaves no
    // selection and empty text.
    c.box->setItems({"x", "y"});
    EXPECT_EQ(c.box->selectedItemIndex(), 0) << "a new list starts at item 0 again";
    c.box->setItems({});
    EXPECT_EQ(c.box->selectedItemIndex(), -1);
    EXPECT_EQ(c.box->text(), "");
    EXPECT_TRUE(c.fired.empty());
}

TEST(ComboBox, FiresOnlyWhenTheIndexChanges) {
    Chooser c;
    c.box->setItems(worlds);
    EXPECT_TRUE(c.box->selectItem(2)) << "without a handler the selection still moves";
    EXPECT_EQ(c.box->selectedItemIndex(), 2);
    c.connect();
    // selectItem returns false for the index already selected and for out-of-range indices, 6
    // being one past the last item. Neither case fires the handler.
    EXPECT_FALSE(c.box->selectItem(2));
    EXPECT_FALSE(c.box->selectItem(6));
    EXPECT_FALSE(c.box->selectItem(-1));
    EXPECT_TRUE(c.box->selectItem(4));
    EXPECT_EQ(c.fired, (std::vector<int>{4}));
}

TEST(ComboBox, KeyboardStepsThroughTheItems) {
    Chooser c;
    c.box->setItems(worlds);
    c.connect();
    c.box->setFocus();
    c.t.key(ui::KeyCode::down);
    c.t.key(ui::KeyCode::down);
    c.t.key(ui::KeyCode::up);
    c.t.key(ui::KeyCode::up);
    c.t.key(ui::KeyCode::up);  // already at the first: nothing
    c.t.key(ui::KeyCode::end);
    // Down, down goes from 0 to 1 and 2. Up, up comes back to 1 and 0. The third up does nothing,
    // and End jumps to the last item, 5.
    EXPECT_EQ(c.fired, (std::vector<int>{1, 2, 1, 0, 5}));
}

TEST(ComboBox, ChoosingFromTheDropDownList) {
    Chooser c;
    c.box->setItems(worlds);
    c.connect();
    c.t.window->redraw();
    c.t.clickCentre(*c.box);
    ASSERT_TRUE(c.box->isPopupOpen());
    ui::Widget* popup = c.t.window->popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_GE(popup->pos().top, c.box->pos().bottom) << "the list opens below the box";
    c.t.window->redraw();
    // Item 3 ("Donut") lies at a quarter-step into the fourth row.
    const int rowHeight = (popup->contentRect().height()) / 6;
    const int y = popup->contentRect().top + rowHeight * 3 + rowHeight / 2;
    c.t.click(popup->pos().left + 10, y);
    EXPECT_FALSE(c.box->isPopupOpen());
    EXPECT_EQ(c.box->selectedItemIndex(), 3);
    EXPECT_EQ(c.fired, (std::vector<int>{3}));
    // Choosing the selected item again runs nothing; a click outside closes the list.
    c.t.clickCentre(*c.box);
    ASSERT_TRUE(c.box->isPopupOpen());
    // A click near the window's bottom-right corner falls outside the list and closes it without
    // choosing.
    c.t.click(c.t.window->width() - 5, c.t.window->height() - 5);
    EXPECT_FALSE(c.box->isPopupOpen());
    EXPECT_EQ(c.fired.size(), 1u);
    c.t.clickCentre(*c.box);
    c.t.key(ui::KeyCode::enter);  // the highlighted item is the selected one
    EXPECT_FALSE(c.box->isPopupOpen());
    EXPECT_EQ(c.fired.size(), 1u);
}

}  // namespace
