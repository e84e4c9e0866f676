/*
 * Drives windows through real SDL events pushed onto SDL's queue. It checks closing from a key
 * handler, the ending of the message loop and resizing. Events reach a window through its SDL
 * window id. processPendingEvents handles what is queued without blocking, while enterMessageLoop
 * runs until quit or until no window is left open.
 */
#include <gtest/gtest.h>

#include "testWindow.h"
#include "ui/Button.h"
#include "ui/Sdl2Library.h"

namespace {

TEST(Window, ClosingFromTheRootsOwnHandlerKeepsTheTreeForLookups) {
    auto window = ui::Platform::instance().createWindow("closing", nullptr,
                                                        ui::WindowFlag::resizable, 200, 100);
    std::weak_ptr<ui::Widget> tree;
    {
        auto root = ui::parseMarkup("VerticalLayout { Button { id: b; text: \"x\" } }");
        // Only a weak reference is kept, so the test itself does not hold the tree alive.
        tree = root;
        window->setMainWidget(root);
        // The handler holds the window, which holds the tree: a cycle that the toolkit's
        // shut-down breaks (the start-up tests check that under the leak checker).
        root->keyEvent.connect([window](ui::Widget&, const ui::KeyEvent& e) {
            // Any other key is left unhandled.
            if (e.keyCode != ui::KeyCode::escape) return false;
            window->close();
            return true;
        });
    }
    window->show();
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    // The window id routes the event to this window.
    e.key.windowID = window->sdlWindowId();
    e.key.keysym.sym = SDLK_ESCAPE;
    ASSERT_EQ(ui::sdl().SDL_PushEvent(&e), 1);
    ui::Platform::instance().processPendingEvents();
    EXPECT_FALSE(window->isOpen());
    EXPECT_TRUE(ui::Platform::instance().openWindows().empty());
    // Closing the window must not destroy its tree, since lookups through mainWidget() still
    // follow.
    ASSERT_FALSE(tree.expired());
    EXPECT_EQ(window->mainWidget(), tree.lock().get());
    EXPECT_TRUE(window->mainWidget()->childById<ui::Button>("b"));
}

TEST(Window, MessageLoopReturnsZeroWhenTheLastWindowCloses) {
    auto first = ui::Platform::instance().createWindow("one", nullptr, 0, 100, 100);
    auto second = ui::Platform::instance().createWindow("two", nullptr, 0, 100, 100);
    // Both close events are queued before the loop starts. The loop returns 0 after handling the
    // second, when no window is open.
    for (auto* w : {first.get(), second.get()}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_CLOSE;
        e.window.windowID = w->sdlWindowId();
        ASSERT_EQ(ui::sdl().SDL_PushEvent(&e), 1);
    }
    EXPECT_EQ(ui::Platform::instance().enterMessageLoop(), 0);
    EXPECT_FALSE(first->isOpen());
    EXPECT_FALSE(second->isOpen());
}

TEST(Window, MessageLoopReturnsZeroOnQuit) {
    TestWindow t("VerticalLayout { }");
    SDL_Event e{};
    e.type = SDL_QUIT;
    ASSERT_EQ(ui::sdl().SDL_PushEvent(&e), 1);
    EXPECT_EQ(ui::Platform::instance().enterMessageLoop(), 0);
    EXPECT_TRUE(t.window->isOpen()) << "quit ends the loop without closing windows";
}

TEST(Window, SizeChangesFromSdlLayTheTreeOutAgain) {
    TestWindow t("VerticalLayout { }", 300, 200);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.windowID = t.window->sdlWindowId();
    // data1 and data2 carry the new width and height, and the root is expected to fill exactly 500
    // by 260.
    e.window.data1 = 500;
    e.window.data2 = 260;
    ASSERT_EQ(ui::sdl().SDL_PushEvent(&e), 1);
    ui::Platform::instance().processPendingEvents();
    EXPECT_EQ(t.root->pos(), (ui::Rect{0, 0, 500, 260}));
}

}  // namespace
