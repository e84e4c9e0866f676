#include <gtest/gtest.h>

#include "testWindow.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/EditLine.h"
#include "ui/HorizontalLayout.h"
#include "ui/TextWidget.h"
#include "ui/VerticalLayout.h"

namespace {

// Ids repeat on purpose: the lookup order decides which one is found.
const char* const treeMarkup = R"(
VerticalLayout { id: a
    TextWidget { id: x; text: "first" }
    HorizontalLayout { id: row
        Button { id: x; text: "button" }
        EditLine { id: y; text: "edit" }
        TextWidget { id: deep; text: "deep in row" }
    }
    TextWidget { id: deep; text: "last child" }
    CheckBox { id: x; text: "check" }
    EditLine { id: a }
}
)";

TEST(WidgetLookup, SearchesSelfThenChildrenFromLastDepthFirstSkippingOtherKinds) {
    TestWindow t(treeMarkup);
    // The root itself comes first, even before a later child with the same id.
    auto root = t.root->childById<ui::VerticalLayout>("a");
    EXPECT_EQ(root.get(), t.root.get());
    // ... but a root of the wrong kind is skipped in favour of the child.
    auto edit = t.root->childById<ui::EditLine>("a");
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit.get(), &t.root->child(4));
    // The last child is searched first.
    auto any = t.root->childById<ui::Widget>("x");
    ASSERT_TRUE(any);
    EXPECT_EQ(any->text(), "check");
    // A match of the wrong kind is skipped: the button inside the row is found.
    auto button = t.root->childById<ui::Button>("x");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(), "button");
    // Among later siblings first: "last child" is a later sibling than the row.
    auto deep = t.root->childById<ui::TextWidget>("deep");
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->text(), "last child");
    // None of that kind at all.
    EXPECT_EQ(t.root->childById<ui::EditLine>("x"), nullptr);
    EXPECT_EQ(t.root->childById<ui::Widget>("missing"), nullptr);
    // From a subtree the search stays inside it.
    auto row = t.root->childById<ui::HorizontalLayout>("row");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->childById<ui::TextWidget>("deep")->text(), "deep in row");
}

TEST(WidgetSignals, ConnectingReplacesTheEarlierHandler) {
    TestWindow t(R"(VerticalLayout { Button { id: b; text: "Go" } })");
    auto button = t.get<ui::Button>("b");
    int first = 0, second = 0;
    EXPECT_FALSE(button->click(*button)) << "no handler: not handled";
    button->click.connect([&](ui::Widget&) {
        ++first;
        return true;
    });
    button->click.connect([&](ui::Widget& w) {
        EXPECT_EQ(&w, button.get());
        ++second;
        return false;
    });
    t.window->redraw();
    t.clickCentre(*button);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(WidgetSignals, ButtonClicksOnlyWhenReleasedOverIt) {
    TestWindow t(R"(VerticalLayout { Button { id: b; text: "Go" } TextWidget { text: "below" } })");
    auto button = t.get<ui::Button>("b");
    int clicks = 0;
    button->click.connect([&](ui::Widget&) {
        ++clicks;
        return true;
    });
    const ui::Rect r = button->pos();
    t.window->dispatchMouseEvent(
        {ui::MouseAction::buttonDown, ui::MouseButton::left, r.left + 2, r.top + 2});
    EXPECT_TRUE(button->pressed());
    t.window->dispatchMouseEvent(
        {ui::MouseAction::buttonUp, ui::MouseButton::left, r.right + 200, r.bottom + 100});
    EXPECT_EQ(clicks, 0) << "released elsewhere";
    EXPECT_FALSE(button->pressed());
    t.clickCentre(*button);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->focused()) << "a pressed button takes the focus";
    EXPECT_TRUE(t.key(ui::KeyCode::space));
    EXPECT_TRUE(t.key(ui::KeyCode::enter));
    EXPECT_EQ(clicks, 3);
    button->setEnabled(false);
    t.clickCentre(*button);
    EXPECT_EQ(clicks, 3) << "a disabled button does not click";
}

TEST(WidgetSignals, CheckBoxTogglesOnClickAndSpace) {
    TestWindow t(R"(VerticalLayout { CheckBox { id: c; text: "Walls" } })");
    auto box = t.get<ui::CheckBox>("c");
    std::vector<bool> changes;
    box->checkChange.connect([&](ui::Widget&, bool on) {
        changes.push_back(on);
        return true;
    });
    EXPECT_FALSE(box->checked());
    t.clickCentre(*box);
    EXPECT_TRUE(box->checked());
    t.key(ui::KeyCode::space);
    EXPECT_FALSE(box->checked());
    box->setChecked(true);  // by the program: no signal
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

}  // namespace
