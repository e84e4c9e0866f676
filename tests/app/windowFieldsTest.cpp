// The fields of the main window show every text the shell starts them with or writes into them
// from the first character, in full, at the widths of the window markup and with the real font;
// a click into a field leaves its text where it was drawn.
#include "app/startShell.h"
#include "app/windowMarkup.h"
#include "support/editLineText.h"
#include "support/moduleStateGuard.h"
#include "ui/Button.h"
#include "ui/EditLine.h"
#include "ui/Platform.h"
#include "ui/Theme.h"
#include "ui/parseMarkup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FieldText {
    const char* name;
    const char* field;  // id in the markup
    const char* text;
    int markupWidth;
    bool whole;  // must fit with the caret after it; otherwise it may be cut at the right
};

void PrintTo(const FieldText& c, std::ostream* os) { *os << c.name; }

class WindowFields : public testing::TestWithParam<FieldText> {
protected:
    void SetUp() override {
        window = ui::Platform::instance().createWindow("Veltrace", nullptr,
                                                       ui::WindowFlag::resizable, 880, 620);
        window->setMainWidget(ui::parseMarkup(app::windowMarkup));
    }
    void TearDown() override {
        window->close();
        window->releaseWidgets();
    }
    std::shared_ptr<ui::Window> window;
};

TEST_P(WindowFields, ShowTheTextFromItsFirstCharacter) {
    const FieldText& c = GetParam();
    auto field = window->mainWidget()->childById<ui::EditLine>(c.field);
    ASSERT_TRUE(field);
    field->setText(c.text);
    window->redraw();
    EXPECT_EQ(field->pos().width(), c.markupWidth);

    const auto font = testsupport::fieldFont(*field);
    ASSERT_TRUE(font);
    ASSERT_EQ(font->family(), ui::theme().fontFace) << "measured with another font than meant";
    EXPECT_TRUE(testsupport::showsTextFromLeftEdge(window->drawBuffer(), *field));
    if (c.whole) {
        // The caret after the last character needs 2 pixels; with less, the focused field
        // would scroll the first character out.
        const int room = field->contentRect().width() - font->textWidth(c.text);
        EXPECT_GE(room, 2) << "\"" << c.text << "\" is cut in a field of "
                           << field->contentRect().width() << " pixels";
    }
}

INSTANTIATE_TEST_SUITE_P(
    TextsOfTheShell, WindowFields,
    testing::Values(FieldText{"HeadingAtStart", "heading", "90", 50, true},
                    FieldText{"HeadingAfterTurning", "heading", "101.3", 50, true},
                    FieldText{"NegativeHeading", "heading", "-12.5", 50, true},
                    FieldText{"HeadingOfFourDigits", "heading", "-1000", 50, true},
                    FieldText{"HeadingWithExponent", "heading", "8.54e-07", 50, false},
                    FieldText{"RangeAtStart", "range", "8", 70, true},
                    FieldText{"LargestRange", "range", "20", 70, true},
                    FieldText{"RAtStart", "R", "1000", 70, true},
                    FieldText{"LargestR", "R", "1000000", 70, true}),
    [](const testing::TestParamInfo<FieldText>& info) { return std::string(info.param.name); });

struct GlyphClick {
    const char* name;
    int quarter;  // where the click lands in the glyph, in quarters of its width from the left
    int caret;    // the caret's position after the click
};

void PrintTo(const GlyphClick& c, std::ostream* os) { *os << c.name; }

// The program's own window, with its handlers, driven with the mouse and typed text.
class FocusingClick : public testing::TestWithParam<GlyphClick> {
protected:
    void SetUp() override { state = app::startShell(); }
    void TearDown() override {
        state->window->close();
        state->window->releaseWidgets();
    }
    void mouse(ui::MouseAction action, int x, int y) {
        const ui::MouseButton button =
            action == ui::MouseAction::move ? ui::MouseButton::none : ui::MouseButton::left;
        state->window->dispatchMouseEvent({action, button, x, y});
    }
    void click(const ui::Widget& w) {
        const int x = (w.pos().left + w.pos().right) / 2, y = (w.pos().top + w.pos().bottom) / 2;
        for (ui::MouseAction action :
             {ui::MouseAction::move, ui::MouseAction::buttonDown, ui::MouseAction::buttonUp})
            mouse(action, x, y);
    }
    void key(std::uint32_t code, std::uint32_t flags, ui::KeyAction action, std::string text) {
        ui::KeyEvent event;
        event.action = action;
        event.keyCode = code;
        event.flags = flags;
        event.text = std::move(text);
        state->window->dispatchKeyEvent(event);
    }

    testSupport::ModuleStateGuard moduleState;
    std::shared_ptr<app::ShellState> state;
};

// A heading wider than its field, rendered with the button, shows from its first character;
// the click on its "3" gives the field the focus and puts the caret at that character, and the
// text stays where the user saw it: the field changes by its focus frame and the caret only.
TEST_P(FocusingClick, PutsTheCaretAtTheClickedCharacterAndKeepsTheTextInPlace) {
    const GlyphClick& c = GetParam();
    ui::Window& window = *state->window;
    ui::EditLine& heading = *state->headingEdit;
    const auto font = testsupport::fieldFont(heading);
    ASSERT_TRUE(font);
    ASSERT_EQ(font->family(), ui::theme().fontFace) << "measured with another font than meant";

    window.redraw();
    click(heading);
    key('A', ui::KeyFlag::control, ui::KeyAction::keyDown, {});
    for (char digit : std::string("123456789012"))
        key(ui::KeyCode::unknown, 0, ui::KeyAction::text, std::string(1, digit));
    ASSERT_EQ(heading.text(), "123456789012");
    click(*window.mainWidget()->childById<ui::Button>("btnRender"));
    ASSERT_FALSE(heading.focused());
    window.redraw();
    ASSERT_TRUE(testsupport::showsTextFromLeftEdge(window.drawBuffer(), heading));

    std::vector<int> bytes, offsets;
    font->charPositions(heading.text(), bytes, offsets);
    const ui::Rect content = heading.contentRect();
    const int glyphLeft = content.left + offsets[2], glyphWidth = offsets[3] - offsets[2];
    ASSERT_GE(glyphWidth, 4) << "too narrow a glyph to aim at one of its halves";
    const int x = glyphLeft + glyphWidth * c.quarter / 4, y = (content.top + content.bottom) / 2;
    mouse(ui::MouseAction::move, x, y);
    window.redraw();
    const ui::ColorDrawBuf before = window.drawBuffer();
    mouse(ui::MouseAction::buttonDown, x, y);
    mouse(ui::MouseAction::buttonUp, x, y);
    window.redraw();

    EXPECT_TRUE(heading.focused());
    EXPECT_EQ(heading.caretPosition(), c.caret);
    const int caretColumn = content.left + offsets[static_cast<std::size_t>(c.caret)];
    EXPECT_TRUE(testsupport::changedOnlyInFrameAndColumns(before, window.drawBuffer(), heading,
                                                          {caretColumn}));
    EXPECT_TRUE(testsupport::showsCaretAt(window.drawBuffer(), heading, caretColumn));
}

INSTANTIATE_TEST_SUITE_P(IntoTheThreeOfALongHeading, FocusingClick,
                         testing::Values(GlyphClick{"LeftHalfPutsTheCaretBeforeIt", 1, 2},
                                         GlyphClick{"RightHalfPutsTheCaretAfterIt", 3, 3}),
                         [](const testing::TestParamInfo<GlyphClick>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
