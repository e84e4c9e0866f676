/*
 * Renders small markup trees through TestWindow and checks the window's draw buffer pixel by
 * pixel: the background fill, anti-aliased text, button face colours for hover, press and focus,
 * the edit field's caret and accent frame, image widgets with padding, and the merging of
 * invalidations into one pending redraw. Colours are always compared with the top byte masked off,
 * so only the RGB part matters. The tests change state by dispatching mouse events or moving the
 * focus, then call redraw before reading pixels again. A freshly constructed TestWindow already
 * holds a drawn buffer, as the first test reads it without a redraw.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/editLineText.h"
#include "testWindow.h"
#include "ui/Button.h"
#include "ui/EditLine.h"
#include "ui/ImageDrawable.h"
#include "ui/ImageWidget.h"
#include "ui/TextWidget.h"
#include "ui/Theme.h"

namespace {

// Counts the pixels of `rc` in the window's buffer that differ from `background`, and among
// them those that are neither the background nor `ink` (the anti-aliased edges).
struct InkCount {
    int ink = 0;
    int partial = 0;
};
// Scans the half-open rectangle row by row, masking each pixel's top byte before comparing. A
// pixel in full ink counts only in ink, while a blended edge pixel counts in both ink and partial.
InkCount countInk(const ui::ColorDrawBuf& buf, const ui::Rect& rc, ui::Color background,
                  ui::Color ink) {
    InkCount n;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x) {
            const ui::Color p = buf.pixel(x, y) & 0xFFFFFF;
            if (p == background) continue;
            ++n.ink;
            if (p != ink) ++n.partial;
        }
    return n;
}

// The window is 480 by 320, so the pixels near the top-left corner and at the bottom-right corner
// show that the layout's background covers the whole buffer.
TEST(Drawing, BackgroundAndAntiAliasedText) {
    TestWindow t(R"(VerticalLayout { backgroundColor: #c0c0c0; padding: 10pt
        TextWidget { id: label; text: "Heading:" }
        TextWidget { id: empty; text: "" } })");
    const ui::ColorDrawBuf& buf = t.window->drawBuffer();
    EXPECT_EQ(buf.pixel(2, 2) & 0xFFFFFF, 0xC0C0C0u);
    EXPECT_EQ(buf.pixel(479, 319) & 0xFFFFFF, 0xC0C0C0u);
    auto label = t.get<ui::TextWidget>("label");
    // The theme's text colour is the full ink, so anything else that is not background is an
    // anti-aliased edge.
    const InkCount text = countInk(buf, label->pos(), 0xC0C0C0, ui::theme().textColor);
    EXPECT_GT(text.ink, 40) << "the letters are drawn";
    EXPECT_GT(text.partial, 10) << "with anti-aliased edges";
    // Nothing is drawn outside the widget's rectangle.
    const ui::Rect below{0, label->pos().bottom, 480, 320};
    // Every non-background pixel in the strip under the label counts here, so the empty TextWidget
    // must draw nothing at all.
    EXPECT_EQ(countInk(buf, below, 0xC0C0C0, 0).ink, 0);
}

// faceAt samples the button 3 pixels inside its top-left corner and borderAt samples its top edge
// 5 pixels in. Move, press, release and leave must show the hover, pressed and plain face colours
// in turn, and the press must leave the button focused.
TEST(Drawing, ButtonShowsHoverAndFocus) {
    TestWindow t(
        R"(VerticalLayout { Button { id: b; text: "Render" } TextWidget { id: t; text: "x" } })");
    auto b = t.get<ui::Button>("b");
    const ui::Theme& theme = ui::theme();
    auto faceAt = [&] {
        return t.window->drawBuffer().pixel(b->pos().left + 3, b->pos().top + 3) & 0xFFFFFF;
    };
    auto borderAt = [&] {
        return t.window->drawBuffer().pixel(b->pos().left + 5, b->pos().top) & 0xFFFFFF;
    };
    EXPECT_EQ(faceAt(), theme.buttonFace);
    EXPECT_EQ(borderAt(), theme.buttonBorder);
    t.window->dispatchMouseEvent(
        {ui::MouseAction::move, ui::MouseButton::none, b->pos().left + 4, b->pos().top + 4});
    EXPECT_TRUE(t.window->needsRedraw()) << "hovering asks for a redraw";
    t.window->redraw();
    EXPECT_EQ(faceAt(), theme.buttonHover);
    t.window->dispatchMouseEvent(
        {ui::MouseAction::buttonDown, ui::MouseButton::left, b->pos().left + 4, b->pos().top + 4});
    t.window->redraw();
    EXPECT_EQ(faceAt(), theme.buttonPressed);
    t.window->dispatchMouseEvent(
        {ui::MouseAction::buttonUp, ui::MouseButton::left, b->pos().left + 4, b->pos().top + 4});
    // Leaving the window clears the hover, so the face returns to buttonFace while the focus
    // gained by the press stays.
    t.window->dispatchMouseEvent({ui::MouseAction::leave});
    t.window->redraw();
    EXPECT_EQ(faceAt(), theme.buttonFace);
    EXPECT_TRUE(b->focused());
    EXPECT_EQ(borderAt(), theme.accent) << "the focused button has an accent frame";
}

// For empty text the caret sits in the content's left column, so only that column is counted; more
// than 8 caret-coloured pixels count as a drawn caret. The frame is read on the widget's left
// edge, 5 pixels down.
TEST(Drawing, FocusedEditLineShowsCaretAndFrame) {
    TestWindow t(R"(VerticalLayout { EditLine { id: e; text: ""; layoutWidth: 120 } })");
    auto e = t.get<ui::EditLine>("e");
    const ui::Theme& theme = ui::theme();
    const ui::Rect c = e->contentRect();
    auto caretPixels = [&] {
        int n = 0;
        for (int y = c.top; y < c.bottom; ++y)
            n += (t.window->drawBuffer().pixel(c.left, y) & 0xFFFFFF) == theme.caretColor;
        return n;
    };
    EXPECT_EQ(caretPixels(), 0);
    e->setFocus();
    t.window->redraw();
    EXPECT_GT(caretPixels(), 8);
    EXPECT_EQ(t.window->drawBuffer().pixel(e->pos().left, e->pos().top + 5) & 0xFFFFFF,
              theme.accent);
}

// A field too narrow for its text shows the start of it without the focus and the caret with
// it; losing the focus shows the start again.
TEST(Drawing, EditLineShowsItsFirstCharacterUnlessTheCaretNeedsTheRoom) {
    TestWindow t(R"(VerticalLayout {
        EditLine { id: narrow; text: "8.54e-07 degrees"; layoutWidth: 50 }
        EditLine { id: other; text: "" } })");
    auto narrow = t.get<ui::EditLine>("narrow");
    const ui::Rect c = narrow->contentRect();
    // The columns of the content that hold the caret: pure caret colour, which the text's
    // anti-aliased ink never is, from top to bottom of the line.
    auto caretColumns = [&] {
        std::vector<int> columns;
        for (int x = c.left; x < c.right; ++x) {
            int n = 0;
            for (int y = c.top; y < c.bottom; ++y)
                n += (t.window->drawBuffer().pixel(x, y) & 0xFFFFFF) == ui::theme().caretColor;
            // A column counts as caret only if at least the font height minus one of its pixels
            // have the caret colour, so scattered glyph pixels cannot pass.
            if (n >= testsupport::fieldFont(*narrow)->height() - 1) columns.push_back(x);
        }
        return columns;
    };
    EXPECT_TRUE(testsupport::showsTextFromLeftEdge(t.window->drawBuffer(), *narrow));

    narrow->setFocus();
    t.window->redraw();
    const std::vector<int> caret = caretColumns();
    ASSERT_EQ(caret.size(), 1u) << "the caret at the text's end is in view";
    // With the caret after the last character of text wider than the field, the view must scroll
    // until the caret lands in the last 3 columns of the content.
    EXPECT_GE(caret[0], c.right - 3);

    // Moving the focus to the other field must scroll the narrow one back to its first character.
    t.get<ui::EditLine>("other")->setFocus();
    t.window->redraw();
    EXPECT_TRUE(testsupport::showsTextFromLeftEdge(t.window->drawBuffer(), *narrow));
}

TEST(Drawing, ImageWidgetShowsItsBufferAtTheContentCorner) {
    // The 30 by 20 image has a red top-left and a green bottom-right pixel. With padding 4 on each
    // side the widget is 38 by 28, and the image's corners land at offsets 4,4 and 4+29=33,
    // 4+19=23.
    auto pixels = std::make_shared<ui::ColorDrawBuf>(30, 20);
    pixels->fill(0x00336699);
    pixels->scanLine(0)[0] = 0x00FF0000;
    pixels->scanLine(19)[29] = 0x0000FF00;
    TestWindow t(R"(VerticalLayout { backgroundColor: #c0c0c0
        ImageWidget { id: pic; padding: 4; backgroundColor: #ffffff }
        ImageWidget { id: hidden; padding: 4; backgroundColor: #ffffff; visibility: invisible } })");
    // Both widgets draw the same buffer, each through its own ImageDrawable.
    for (const char* id : {"pic", "hidden"})
        t.get<ui::ImageWidget>(id)->setDrawable(std::make_shared<ui::ImageDrawable>(pixels));
    t.window->redraw();
    const ui::ColorDrawBuf& buf = t.window->drawBuffer();
    const ui::Rect r = t.get<ui::ImageWidget>("pic")->pos();
    EXPECT_EQ(r.width(), 38);
    EXPECT_EQ(r.height(), 28);
    EXPECT_EQ(buf.pixel(r.left, r.top) & 0xFFFFFF, 0xFFFFFFu) << "padding shows the background";
    EXPECT_EQ(buf.pixel(r.left + 4, r.top + 4) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(buf.pixel(r.left + 33, r.top + 23) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(buf.pixel(r.left + 10, r.top + 10) & 0xFFFFFF, 0x336699u);
    // Changes to the shared buffer show at the next redraw.
    pixels->scanLine(5)[5] = 0x00ABCDEF;
    t.window->redraw();
    EXPECT_EQ(buf.pixel(r.left + 9, r.top + 9) & 0xFFFFFF, 0xABCDEFu);
    // An invisible image widget keeps its place but draws nothing, not even its background.
    const ui::Rect h = t.get<ui::ImageWidget>("hidden")->pos();
    // The hidden widget starts where the visible one ends, so it still holds its place in the
    // vertical layout.
    EXPECT_EQ(h.top, r.bottom);
    for (int y = h.top; y < h.bottom; ++y)
        for (int x = h.left; x < h.right; ++x) ASSERT_EQ(buf.pixel(x, y) & 0xFFFFFF, 0xC0C0C0u);
}

// Processing pending events first drains the redraw left by construction. Two setText calls and an
// explicit invalidate then leave one pending redraw, and a single pass of processPendingEvents
// clears it.
TEST(Drawing, InvalidationsMergeIntoOneRedraw) {
    TestWindow t(R"(VerticalLayout { TextWidget { id: t; text: "a" } })");
    ui::Platform::instance().processPendingEvents();
    EXPECT_FALSE(t.window->needsRedraw());
    auto text = t.get<ui::TextWidget>("t");
    text->setText("b");
    text->setText("c");
    t.window->invalidate();
    EXPECT_TRUE(t.window->needsRedraw());
    ui::Platform::instance().processPendingEvents();
    EXPECT_FALSE(t.window->needsRedraw());
}

}  // namespace
