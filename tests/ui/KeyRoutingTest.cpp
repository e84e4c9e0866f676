/*
 * Tests how key events travel. Without a focused widget they go to the root's keyEvent handlers. A
 * focused EditLine keeps its editing keys and passes letters up through its parents, Tab and
 * Shift+Tab move the focus, and the SDL2 path turns SDL events into the same key and text events.
 * RootKeys records every event that reaches the root, and its handled flag is the root's answer,
 * which t.key returns when nothing earlier consumes the key. In the SDL tests events wait in SDL's
 * queue until processPendingEvents delivers them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "testWindow.h"
#include "ui/Button.h"
#include "ui/EditLine.h"
#include "ui/Sdl2Library.h"

namespace {

// Two fields with a button between them in one row; Tab visits them in this markup order.
const char* const formMarkup = R"(
VerticalLayout { id: root
    HorizontalLayout { id: row
        EditLine { id: heading; text: "90" }
        Button { id: go; text: "Go" }
        EditLine { id: range; text: "8" }
    }
})";

// Records the key events that reach the root and answers with `handled`.
struct RootKeys {
    std::vector<ui::KeyEvent> seen;
    bool handled = true;
    explicit RootKeys(ui::Widget& root) {
        // The handler captures this, so a RootKeys must outlive every key sent to the window.
        root.keyEvent.connect([this](ui::Widget&, const ui::KeyEvent& e) {
            seen.push_back(e);
            return handled;
        });
    }
};

TEST(KeyRouting, WithoutFocusKeysGoToTheRoot) {
    TestWindow t(formMarkup);
    RootKeys keys(*t.root);
    EXPECT_EQ(t.window->focusedWidget(), nullptr);
    // While the root answers true, W is reported handled. Once handled is false, both the key-down
    // and the key-up of Q come back unhandled, and all three events reach the root.
    EXPECT_TRUE(t.key('W'));
    keys.handled = false;
    EXPECT_FALSE(t.key('Q'));
    EXPECT_FALSE(t.key('Q', 0, ui::KeyAction::keyUp));
    ASSERT_EQ(keys.seen.size(), 3u);
    EXPECT_EQ(keys.seen[0].keyCode, 0x57u);
    EXPECT_EQ(keys.seen[2].action, ui::KeyAction::keyUp);
}

TEST(KeyRouting, FocusedEditLinePassesLettersOnButKeepsItsEditingKeys) {
    TestWindow t(formMarkup);
    RootKeys keys(*t.root);
    auto heading = t.get<ui::EditLine>("heading");
    ASSERT_TRUE(heading->setFocus());
    // Ten letters plus a shifted W make 11 events at the root; the editing keys after them add
    // none.
    for (std::uint32_t letter : {'A', 'D', 'W', 'S', 'I', 'J', 'K', 'L', 'U', 'O'})
        EXPECT_TRUE(t.key(letter));
    EXPECT_TRUE(t.key('W', ui::KeyFlag::shift)) << "shifted letters too";
    EXPECT_EQ(keys.seen.size(), 11u);
    // Editing keys stay in the field.
    for (std::uint32_t code :
         {ui::KeyCode::left, ui::KeyCode::home, ui::KeyCode::backspace, ui::KeyCode::del}) {
        EXPECT_TRUE(t.key(code));
    }
    EXPECT_EQ(keys.seen.size(), 11u);
    EXPECT_EQ(heading->text(), "0") << "Home, Backspace (nothing), Delete took the 9";
    // The parents are asked in between: a handler on the row sees the key before the root.
    auto row = t.get<ui::Widget>("row");
    int rowSaw = 0;
    // The row's handler returns true, so the key stops at the row and the root's count stays at
    // 11.
    row->keyEvent.connect([&](ui::Widget&, const ui::KeyEvent&) {
        ++rowSaw;
        return true;
    });
    EXPECT_TRUE(t.key('W'));
    EXPECT_EQ(rowSaw, 1);
    EXPECT_EQ(keys.seen.size(), 11u);
}

TEST(KeyRouting, TabMovesTheFocusThroughTheControls) {
    TestWindow t(formMarkup);
    RootKeys keys(*t.root);
    // The root declines Tab, leaving it free to move the focus.
    keys.handled = false;
    t.key(ui::KeyCode::tab);
    EXPECT_EQ(t.window->focusedWidget(), t.get<ui::Widget>("heading").get());
    t.key(ui::KeyCode::tab);
    EXPECT_EQ(t.window->focusedWidget(), t.get<ui::Widget>("go").get());
    t.key(ui::KeyCode::tab, ui::KeyFlag::shift);
    EXPECT_EQ(t.window->focusedWidget(), t.get<ui::Widget>("heading").get());
}

// The whole road from SDL2's events: key codes, repeats and the typed text.
class SdlKeyRouting : public testing::Test {
protected:
    // Builds a keyboard event addressed to this test's window and pushes it onto SDL's queue; the
    // push must return 1.
    void pushKey(SDL_Keycode sym, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = t.window->sdlWindowId();
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat;
        e.key.keysym.sym = sym;
        ASSERT_EQ(ui::sdl().SDL_PushEvent(&e), 1);
    }
    void pushText(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = t.window->sdlWindowId();
        // Copying at most the size minus one leaves the zero-initialised last byte as the
        // terminator.
        std::strncpy(e.text.text, text, sizeof e.text.text - 1);
        ASSERT_EQ(ui::sdl().SDL_PushEvent(&e), 1);
    }
    TestWindow t{formMarkup};
};

TEST_F(SdlKeyRouting, LettersArriveUpperCaseAndRepeatsAsKeyDowns) {
    RootKeys keys(*t.root);
    keys.handled = false;
    // SDL gives lower-case key symbols. The root must see the letters as upper-case codes (0x57
    // for w, 0x41 for a), the digit as its character code, the repeat as another keyDown with
    // repeat set, and Escape as KeyCode::escape.
    pushKey(SDLK_w, true);
    pushKey(SDLK_w, true, true);
    pushKey(SDLK_w, false);
    pushKey(SDLK_a, true);
    pushKey(SDLK_5, true);
    pushKey(SDLK_ESCAPE, true);
    ui::Platform::instance().processPendingEvents();
    ASSERT_EQ(keys.seen.size(), 6u);
    EXPECT_EQ(keys.seen[0].keyCode, 0x57u);
    EXPECT_EQ(keys.seen[1].action, ui::KeyAction::keyDown);
    EXPECT_TRUE(keys.seen[1].repeat);
    EXPECT_EQ(keys.seen[2].action, ui::KeyAction::keyUp);
    EXPECT_EQ(keys.seen[3].keyCode, 0x41u);
    EXPECT_EQ(keys.seen[4].keyCode, 0x35u);
    EXPECT_EQ(keys.seen[5].keyCode, ui::KeyCode::escape);
}

// Each text event follows its key event. When the root reports the key handled, the text that
// follows is dropped instead of typed into the field. Only the two key-downs reach the root; the
// text events do not.
TEST_F(SdlKeyRouting, TypedTextGoesToTheFieldUnlessItsKeyActedAsACommand) {
    RootKeys keys(*t.root);
    auto range = t.get<ui::EditLine>("range");
    range->setFocus();
    keys.handled = false;  // '2' is not a command: it is typed
    pushKey(SDLK_2, true);
    pushText("2");
    ui::Platform::instance().processPendingEvents();
    EXPECT_EQ(range->text(), "82");
    keys.handled = true;  // 'W' walks: it is not typed as well
    pushKey(SDLK_w, true);
    pushText("w");
    ui::Platform::instance().processPendingEvents();
    EXPECT_EQ(range->text(), "82");
    EXPECT_EQ(keys.seen.size(), 2u);
}

}  // namespace
