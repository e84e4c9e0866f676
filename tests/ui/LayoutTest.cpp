/*
 * Checks layout arithmetic: a vertical stack with padding, margins and gone or invisible children;
 * horizontal sharing of spare width by weight; relayout on resize; growth when text changes; and
 * an image widget's measured size from its drawable, padding and min or max limits. A Box class
 * registered at static initialisation lets the markup create plain widgets that take the standard
 * widget property list.
 */
#include <gtest/gtest.h>

#include "testWindow.h"
#include "ui/ImageDrawable.h"
#include "ui/ImageWidget.h"
#include "ui/TextWidget.h"
#include "ui/WidgetRegistry.h"
#include "ui/units.h"

namespace {

// A plain widget under the name "Box", registered by this file the way an application
// registers its own classes.
class BoxMetadata : public ui::WidgetMetadata {
public:
    // create returns a bare Widget, so a Box has no content size of its own and takes its size
    // from the layout properties in the markup.
    std::shared_ptr<ui::Widget> create() const override { return std::make_shared<ui::Widget>(); }
    std::string className() const override { return "Box"; }
    std::string moduleName() const override { return "tests"; }
    std::string fullName() const override { return "tests.Box"; }
    std::vector<ui::PropertyDescriptor> properties() const override {
        return ui::Widget::propertyList();
    }
};

// The registration is built during static initialisation, before any test parses markup that names
// Box.
const ui::WidgetRegistration boxRegistration(std::make_unique<BoxMetadata>());

TEST(Layout, VerticalLayoutStacksChildrenInsidePaddingWithMargins) {
    TestWindow t(R"(
VerticalLayout { padding: 10pt
    Box { id: a; layoutWidth: 100; layoutHeight: 20 }
    Box { id: b; layoutWidth: fill; layoutHeight: 30; margins: [1, 2, 3, 4] }
    Box { id: gone; layoutWidth: 50; layoutHeight: 50; visibility: gone }
    Box { id: hidden; layoutWidth: 50; layoutHeight: 10; visibility: invisible }
    Box { id: c; layoutWidth: 10; layoutHeight: 10 }
})",
                 400, 300);
    const int p = ui::pointsToPixels(10);
    EXPECT_EQ(p, 13);
    EXPECT_EQ(t.root->pos(), (ui::Rect{0, 0, 400, 300})) << "the tree fills the window";
    EXPECT_EQ(t.get<ui::Widget>("a")->pos(), (ui::Rect{p, p, p + 100, p + 20}));
    // Margins read left, top, right, bottom. b starts after a's 20 pixels plus its top margin 2,
    // spans the width less margins 1 and 3, and ends at p+22+30 = p+52.
    EXPECT_EQ(t.get<ui::Widget>("b")->pos(), (ui::Rect{p + 1, p + 22, 400 - p - 3, p + 52}));
    // Gone takes no room, invisible keeps its room.
    EXPECT_EQ(t.get<ui::Widget>("hidden")->pos().top, p + 56);
    EXPECT_EQ(t.get<ui::Widget>("c")->pos().top, p + 66);
}

TEST(Layout, FillParentChildrenShareTheRestByWeight) {
    TestWindow t(R"(
HorizontalLayout {
    Box { id: fixed; layoutWidth: 100; layoutHeight: 10 }
    Box { id: one; layoutWidth: fill; layoutWeight: 1; layoutHeight: fill }
    Box { id: three; layoutWidth: fill; layoutWeight: 3; layoutHeight: 10 }
})",
                 500, 200);
    // 500 minus the fixed 100 leaves 400, split 1:3 by weight into 100 and 300. The child named
    // one fills the full height.
    EXPECT_EQ(t.get<ui::Widget>("one")->pos(), (ui::Rect{100, 0, 200, 200}));
    EXPECT_EQ(t.get<ui::Widget>("three")->pos().width(), 300);
    EXPECT_EQ(t.get<ui::Widget>("three")->pos().right, 500);
    // Across the row, children are centred.
    EXPECT_EQ(t.get<ui::Widget>("fixed")->pos().top, 95);
}

TEST(Layout, ResizingTheWindowLaysOutAgain) {
    TestWindow t(R"(VerticalLayout { Box { id: w; layoutWidth: fill; layoutHeight: 10 } })", 300,
                 200);
    EXPECT_EQ(t.get<ui::Widget>("w")->pos().width(), 300);
    // Positions and the buffer size are checked after the redraw, which then shows the new 640 by
    // 480 layout.
    t.window->onResize(640, 480);
    t.window->redraw();
    EXPECT_EQ(t.get<ui::Widget>("w")->pos().width(), 640);
    EXPECT_EQ(t.window->drawBuffer().width(), 640);
    EXPECT_EQ(t.window->drawBuffer().height(), 480);
}

TEST(Layout, TextChangesResizeTheWidget) {
    TestWindow t(
        R"(HorizontalLayout { TextWidget { id: t; text: "t=1" } TextWidget { id: after; text: "x" } })");
    auto text = t.get<ui::TextWidget>("t");
    const int before = text->pos().width();
    text->setText("t=123456789");
    t.window->redraw();
    EXPECT_GT(text->pos().width(), before);
    // The following widget shifts so that its left edge meets the grown text's right edge.
    EXPECT_EQ(t.get<ui::TextWidget>("after")->pos().left, text->pos().right);
}

TEST(Layout, ImageWidgetMeasuresItsDrawablePlusPaddingAndLimits) {
    auto image = std::make_shared<ui::ImageWidget>();
    image->setDrawable(
        std::make_shared<ui::ImageDrawable>(std::make_shared<ui::ColorDrawBuf>(854, 480)));
    // With no padding or limits, the measured size is the drawable's 854 by 480 however much space
    // is offered.
    for (const int offered : {10, 854, 5000}) {
        image->measure(offered, offered);
        EXPECT_EQ(image->measuredWidth(), 854);
        EXPECT_EQ(image->measuredHeight(), 480);
    }
    // Padding 1 and 3 add 4 to the width, and 2 and 4 add 6 to the height.
    image->setPadding(ui::Rect{1, 2, 3, 4});
    image->measure(100, 100);
    EXPECT_EQ(image->measuredWidth(), 858);
    EXPECT_EQ(image->measuredHeight(), 486);
    // The maximum width caps 858 at 500, and the minimum height raises 486 to 600.
    image->setMaxWidth(500);
    image->setMinHeight(600);
    image->measure(100, 100);
    EXPECT_EQ(image->measuredWidth(), 500);
    EXPECT_EQ(image->measuredHeight(), 600);
}

}  // namespace
