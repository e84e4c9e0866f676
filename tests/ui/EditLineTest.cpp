/*
 * Tests the EditLine widget's editing: a table of key and text steps run against a focused field
 * checks the resulting text, caret and selection. Further tests cover setText, the keys the field
 * lets pass, mouse placement and drag selection, and how clicks map to characters when long text
 * is scrolled. Caret and selection positions are byte offsets into UTF-8 text. Backspace after a
 * two-byte character leaves the caret at 1, and stepping right over one lands at 2, so text typed
 * there ends with the caret at 3.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/editLineText.h"
#include "testWindow.h"
#include "ui/EditLine.h"

namespace {

using ui::KeyCode::backspace;
using ui::KeyCode::del;
using ui::KeyCode::end;
using ui::KeyCode::home;
using ui::KeyCode::left;
using ui::KeyCode::right;
constexpr std::uint32_t shift = ui::KeyFlag::shift;
constexpr std::uint32_t ctrl = ui::KeyFlag::control;

// One input of a case: a key press with code and modifier flags, or, when typed is set, a text
// event whose code and flags are ignored.
struct Step {
    std::uint32_t code = 0;
    std::uint32_t flags = 0;
    const char* typed = nullptr;  // a text event instead of a key
};
Step key(std::uint32_t code, std::uint32_t flags = 0) { return {code, flags, nullptr}; }
Step text(const char* s) { return {0, 0, s}; }

// A named case: the starting text and the steps applied in order to the focused field, then the
// expected text, caret and selection range. An empty selection has start and end equal to the
// caret.
struct EditCase {
    const char* name;
    const char* start;
    std::vector<Step> steps;
    const char* expected;
    int caret;
    int selectionStart, selectionEnd;
};

// gtest calls PrintTo to describe a parameter in failure messages, so a failing case prints only
// its name.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class EditLineEditing : public testing::TestWithParam<EditCase> {};

// setText runs before setFocus and puts the caret at the text's end, which is why cases that need
// the start press Home first.
TEST_P(EditLineEditing, KeysAndTypedText) {
    const EditCase& c = GetParam();
    TestWindow t(R"(VerticalLayout { EditLine { id: e } })");
    auto edit = t.get<ui::EditLine>("e");
    edit->setText(c.start);
    ASSERT_TRUE(edit->setFocus());
    for (const Step& s : c.steps) {
        // Typed text must be accepted, while key presses are sent without checking whether the
        // field consumed them.
        if (s.typed)
            EXPECT_TRUE(t.type(s.typed));
        else
            t.key(s.code, s.flags);
    }
    EXPECT_EQ(edit->text(), c.expected);
    EXPECT_EQ(edit->caretPosition(), c.caret);
    EXPECT_EQ(edit->selectionStart(), c.selectionStart);
    EXPECT_EQ(edit->selectionEnd(), c.selectionEnd);
}

// For example, ShiftHomeSelectsAndTypingReplaces starts from 1000 with the caret at 4: Left moves
// it to 3, Shift+Home selects 0 to 3, and typing 7 replaces 100, leaving 70 with the caret at 1.
// The last argument turns each case's name into the test name, so names must be unique valid
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditLineEditing,
    testing::Values(
        EditCase{"TypingAppendsAtTheEnd", "90", {text("5"), text(".5")}, "905.5", 5, 5, 5},
        EditCase{"HomeThenDelete", "1000", {key(home), key(del)}, "000", 0, 0, 0},
        EditCase{"BackspaceAtTheEnd", "1000", {key(backspace)}, "100", 3, 3, 3},
        EditCase{
            "BackspaceAtTheStartDoesNothing", "12", {key(home), key(backspace)}, "12", 0, 0, 0},
        EditCase{"DeleteAtTheEndDoesNothing", "12", {key(del)}, "12", 2, 2, 2},
        EditCase{"LeftAndInsert", "100", {key(left), key(left), text("5")}, "1500", 2, 2, 2},
        EditCase{"ShiftHomeSelectsAndTypingReplaces",
                 "1000",
                 {key(left), key(home, shift), text("7")},
                 "70",
                 1,
                 1,
                 1},
        EditCase{"ShiftRightSelection",
                 "abcd",
                 {key(home), key(right), key(right, shift), key(right, shift)},
                 "abcd",
                 3,
                 1,
                 3},
        EditCase{"LeftCollapsesASelectionToItsStart",
                 "abcd",
                 {key(home, shift), key(left)},
                 "abcd",
                 0,
                 0,
                 0},
        EditCase{"RightCollapsesASelectionToItsEnd",
                 "abcd",
                 {key(home), key(end, shift), key(right)},
                 "abcd",
                 4,
                 4,
                 4},
        EditCase{"BackspaceRemovesTheSelection",
                 "heading",
                 {key(left), key(left, shift), key(left, shift), key(backspace)},
                 "headg",
                 4,
                 4,
                 4},
        EditCase{"CtrlABackspaceEmpties", "1000", {key('A', ctrl), key(backspace)}, "", 0, 0, 0},
        EditCase{"CutAndPasteTwice",
                 "1000",
                 {key('A', ctrl), key('X', ctrl), key('V', ctrl), key('V', ctrl)},
                 "10001000",
                 8,
                 8,
                 8},
        EditCase{"CopyKeepsTheText",
                 "ab",
                 {key('A', ctrl), key('C', ctrl), key(end), key('V', ctrl)},
                 "abab",
                 4,
                 4,
                 4},
        EditCase{
            "CtrlBackspaceRemovesAWord", "walk fast", {key(backspace, ctrl)}, "walk ", 5, 5, 5},
        EditCase{"CtrlLeftJumpsWords",
                 "walk fast",
                 {key(left, ctrl), key(left, ctrl), text("x")},
                 "xwalk fast",
                 1,
                 1,
                 1},
        EditCase{"MultiByteCharactersStayWhole", "a\xC3\xA9", {key(backspace)}, "a", 1, 1, 1},
        EditCase{"CaretStepsOverMultiByteCharacters",
                 "\xC3\xA9z",
                 {key(home), key(right), text("-")},
                 "\xC3\xA9-z",
                 3,
                 3,
                 3},
        EditCase{
            "ControlCharactersAndLineBreaksAreNotTyped", "a", {text("b\tc\nd")}, "abc", 3, 3, 3}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// Calling setText moves the caret to the end and fires no contentChange, while typing one
// character fires it exactly once.
TEST(EditLine, SetTextPutsTheCaretAtTheEndAndFiresNothing) {
    TestWindow t(R"(VerticalLayout { EditLine { id: e; text: "90" } })");
    auto edit = t.get<ui::EditLine>("e");
    int changes = 0;
    edit->contentChange.connect([&](ui::Widget&) {
        ++changes;
        return true;
    });
    EXPECT_EQ(edit->caretPosition(), 2);
    edit->setText("-10");
    EXPECT_EQ(edit->text(), "-10");
    EXPECT_EQ(edit->caretPosition(), 3);
    EXPECT_EQ(changes, 0);
    edit->setFocus();
    t.type("5");
    EXPECT_EQ(changes, 1);
}

// t.key returns whether the key was consumed. Letters, digits, Enter and Escape, plain or shifted,
// must pass through the field unconsumed and leave the text unchanged.
TEST(EditLine, PlainLettersAndEnterAreNotConsumed) {
    TestWindow t(R"(VerticalLayout { EditLine { id: e; text: "1" } })");
    auto edit = t.get<ui::EditLine>("e");
    edit->setFocus();
    for (std::uint32_t code :
         {std::uint32_t{'W'}, std::uint32_t{'7'}, ui::KeyCode::enter, ui::KeyCode::escape}) {
        EXPECT_FALSE(t.key(code)) << code;
        EXPECT_FALSE(t.key(code, shift)) << code;
    }
    EXPECT_EQ(edit->text(), "1");
}

// The click near the right edge lands past the last digit, so the caret goes to 10, the text's
// byte length. The drag from the left end to there selects all ten digits.
TEST(EditLine, ClickPlacesTheCaretAndDragSelects) {
    TestWindow t(R"(VerticalLayout { EditLine { id: e; text: "0123456789"; layoutWidth: 300 } })");
    auto edit = t.get<ui::EditLine>("e");
    const ui::Rect c = edit->contentRect();
    const int y = (c.top + c.bottom) / 2;
    t.click(c.left + 1, y);
    EXPECT_TRUE(edit->focused());
    EXPECT_EQ(edit->caretPosition(), 0);
    t.click(c.right - 2, y);
    EXPECT_EQ(edit->caretPosition(), 10) << "past the text's end";
    t.window->dispatchMouseEvent(
        {ui::MouseAction::buttonDown, ui::MouseButton::left, c.left + 1, y});
    t.window->dispatchMouseEvent({ui::MouseAction::move, ui::MouseButton::none, c.right - 2, y});
    t.window->dispatchMouseEvent(
        {ui::MouseAction::buttonUp, ui::MouseButton::left, c.right - 2, y});
    EXPECT_EQ(edit->selectedText(), "0123456789");
}

// Gaining the focus scrolls a long text to its caret at the end; the click that gave the focus
// still lands where the user saw the text, which started at the first character.
TEST(EditLine, TheClickThatFocusesLandsInTheTextAsShown) {
    // At width 50 the ten digits do not fit. The click one pixel inside the left edge must still
    // map to caret 0, not to a position in the text scrolled for the new focus.
    TestWindow t(R"(VerticalLayout { EditLine { id: e; text: "0123456789"; layoutWidth: 50 } })");
    auto edit = t.get<ui::EditLine>("e");
    const ui::Rect c = edit->contentRect();
    t.click(c.left + 1, (c.top + c.bottom) / 2);
    EXPECT_TRUE(edit->focused());
    EXPECT_EQ(edit->caretPosition(), 0);
}

// A field with the focus shows the end of its long text, scrolled just far enough for the caret
// at the end; a click on a character there moves the caret to it and leaves the text in place.
TEST(EditLine, AClickInAFocusedScrolledFieldMovesOnlyTheCaret) {
    TestWindow t(R"(VerticalLayout { EditLine { id: e; text: "0123456789"; layoutWidth: 50 } })");
    auto edit = t.get<ui::EditLine>("e");
    ASSERT_TRUE(edit->setFocus());
    t.window->redraw();
    // charPositions fills offsets with each character's x offset from the text's origin, and the
    // last offset is taken as the text's end. So origin is the content x where the text starts
    // when its end sits at endCaret.
    const auto font = testsupport::fieldFont(*edit);
    ASSERT_TRUE(font);
    std::vector<int> bytes, offsets;
    font->charPositions(edit->text(), bytes, offsets);
    const ui::Rect c = edit->contentRect();
    // The caret after the last character needs 2 pixels at the right.
    const int endCaret = c.right - 2, origin = endCaret - offsets.back();
    ASSERT_TRUE(testsupport::showsCaretAt(t.window->drawBuffer(), *edit, endCaret));
    // An origin left of the content means the text is scrolled; the message is printed when that
    // fails.
    ASSERT_LT(origin, c.left) << "the text fits; nothing scrolled";

    // The right half of the "8", the second-to-last character, which is in view.
    ASSERT_GE(origin + offsets[8], c.left);
    // Three quarters of the way from the start of the 8 to the start of the 9 is past the middle
    // of the 8, so the click must put the caret after it, at 9.
    const int x = origin + (offsets[8] + 3 * offsets[9]) / 4;
    // The copy lets the test check after the click that only the frame and the caret's old and new
    // columns changed, which means the text did not scroll.
    const ui::ColorDrawBuf before = t.window->drawBuffer();
    t.click(x, (c.top + c.bottom) / 2);
    t.window->redraw();
    EXPECT_EQ(edit->caretPosition(), 9);
    EXPECT_TRUE(testsupport::changedOnlyInFrameAndColumns(before, t.window->drawBuffer(), *edit,
                                                          {endCaret, origin + offsets[9]}));
    EXPECT_TRUE(testsupport::showsCaretAt(t.window->drawBuffer(), *edit, origin + offsets[9]));
}

}  // namespace
