/*
 * Wraps SDL2 for the toolkit: one Platform, registered in a file-level pointer, owns the windows,
 * turns SDL2 events into KeyEvent and MouseEvent calls on the window they name, and redraws
 * invalidated windows after each event. enterMessageLoop waits for events until quit or until no
 * window is open, while processPendingEvents only drains the queue; both call dispatch and then
 * redrawInvalidated for each event. requestRedraw posts a private event type, one at a time, to
 * wake a waiting loop. Closed windows leave the list only in redrawInvalidated and stay in
 * closedWindows_ until the destructor releases their widget trees.
 */
#include "ui/Platform.h"

#include <algorithm>
#include <stdexcept>

#include "ui/ForeignAllocations.h"
#include "ui/Log.h"
#include "ui/Sdl2Library.h"

namespace ui {

namespace {

// Set by the constructor, cleared by the destructor, read by instance and exists.
Platform* current = nullptr;

// The KMOD_ masks cover both the left and the right key, so either side sets the flag.
std::uint32_t keyFlags(Uint16 mod) {
    std::uint32_t flags = 0;
    if (mod & KMOD_SHIFT) flags |= KeyFlag::shift;
    if (mod & KMOD_CTRL) flags |= KeyFlag::control;
    if (mod & KMOD_ALT) flags |= KeyFlag::alt;
    return flags;
}

// SDL2's key symbols to the toolkit's key codes: letters as upper-case codes, digits as their
// characters, the rest as the classic virtual-key numbers.
std::uint32_t keyCode(SDL_Keycode sym) {
    // SDL2 reports letters in lower case, so they shift onto upper-case codes: SDLK_c gives 'C'.
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<std::uint32_t>(sym - SDLK_a + 'A');
    // SDL2's digit symbols are already the characters '0' to '9', so they pass unchanged.
    if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<std::uint32_t>(sym);
    if (sym >= SDLK_F1 && sym <= SDLK_F12)
        return KeyCode::f1 + static_cast<std::uint32_t>(sym - SDLK_F1);
    switch (sym) {
        case SDLK_BACKSPACE:
            return KeyCode::backspace;
        case SDLK_TAB:
            return KeyCode::tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::enter;
        case SDLK_ESCAPE:
            return KeyCode::escape;
        case SDLK_SPACE:
            return KeyCode::space;
        case SDLK_PAGEUP:
            return KeyCode::pageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::pageDown;
        case SDLK_END:
            return KeyCode::end;
        case SDLK_HOME:
            return KeyCode::home;
        case SDLK_LEFT:
            return KeyCode::left;
        case SDLK_UP:
            return KeyCode::up;
        case SDLK_RIGHT:
            return KeyCode::right;
        case SDLK_DOWN:
            return KeyCode::down;
        case SDLK_INSERT:
            return KeyCode::insert;
        case SDLK_DELETE:
            return KeyCode::del;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return KeyCode::shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return KeyCode::control;
        case SDLK_LALT:
        case SDLK_RALT:
            return KeyCode::alt;
        case SDLK_SEMICOLON:
            return 0xBA;
        case SDLK_EQUALS:
            return 0xBB;
        case SDLK_COMMA:
            return 0xBC;
        case SDLK_MINUS:
            return 0xBD;
        case SDLK_PERIOD:
            return 0xBE;
        case SDLK_SLASH:
            return 0xBF;
        case SDLK_BACKQUOTE:
            return 0xC0;
        case SDLK_LEFTBRACKET:
            return 0xDB;
        case SDLK_BACKSLASH:
            return 0xDC;
        case SDLK_RIGHTBRACKET:
            return 0xDD;
        case SDLK_QUOTE:
            return 0xDE;
        // Every other key, keypad keys other than Enter included, comes through as unknown.
        default:
            return KeyCode::unknown;
    }
}

MouseButton mouseButton(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return MouseButton::left;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::middle;
        case SDL_BUTTON_RIGHT:
            return MouseButton::right;
        default:
            // The extra side buttons and any others come through as none.
            return MouseButton::none;
    }
}

}  // namespace

Platform::Platform() {
    // A second construction throws before the pointer is touched, so the first instance stays
    // registered.
    if (current) throw std::logic_error("the platform object exists already");
    current = this;
    // SDL2 returns (Uint32)-1 when no user event type is left; requestRedraw then never posts.
    redrawEventType_ = sdl().SDL_RegisterEvents(1);
    const ForeignAllocations foreign;
    // Without this SDL2 sends no SDL_TEXTINPUT events, so no KeyAction::text would reach the
    // windows.
    sdl().SDL_StartTextInput();
}

Platform::~Platform() {
    // Windows are closed first, then the trees of both listed and closed windows are released
    // before the shared pointers are dropped.
    closeAll();
    for (const auto& w : windows_) w->releaseWidgets();
    for (const auto& w : closedWindows_) w->releaseWidgets();
    windows_.clear();
    if (current == this) current = nullptr;
}

Platform& Platform::instance() {
    if (!current) throw std::logic_error("the toolkit is not started");
    return *current;
}

bool Platform::exists() { return current != nullptr; }

std::shared_ptr<Window> Platform::createWindow(const std::string& caption, Window* parent,
                                               std::uint32_t flags, int width, int height) {
    // Appended, so openWindows keeps the order of creation.
    auto window = std::make_shared<Window>(caption, parent, flags, width, height);
    windows_.push_back(window);
    return window;
}

std::vector<std::shared_ptr<Window>> Platform::openWindows() const {
    std::vector<std::shared_ptr<Window>> open;
    for (const auto& w : windows_)
        if (w->isOpen()) open.push_back(w);
    return open;
}

void Platform::windowClosed(Window*) {
    // The window stays in the list until the loop prunes it, so that a window closing itself
    // from its own handler is not destroyed under it.
}

void Platform::closeAll() {
    for (const auto& w : windows_) w->close();
}

// Only open windows match, so events that arrive for a window after its close are dropped.
Window* Platform::windowById(std::uint32_t id) const {
    for (const auto& w : windows_)
        if (w->isOpen() && w->sdlWindowId() == id) return w.get();
    // Events without a window (a key with no focused window) go to the first open one.
    if (id == 0)
        for (const auto& w : windows_)
            if (w->isOpen()) return w.get();
    return nullptr;
}

void Platform::requestRedraw() {
    // At most one wake-up event is queued: the flag is set when the push succeeds and cleared when
    // dispatch takes the event, so requests in between do nothing.
    if (redrawPosted_ || redrawEventType_ == static_cast<std::uint32_t>(-1)) return;
    SDL_Event e{};
    e.type = redrawEventType_;
    if (sdl().SDL_PushEvent(&e) == 1) redrawPosted_ = true;
}

void Platform::requestQuit() { quitRequested_ = true; }

void Platform::redrawInvalidated() {
    // Copy first: a redraw may not change the list, but a handler run before it may have.
    const auto windows = windows_;
    for (const auto& w : windows)
        if (w->isOpen() && w->needsRedraw()) w->redraw();
    // Closed windows leave the list; their trees are let go at shut-down.
    for (const auto& w : windows)
        if (!w->isOpen()) closedWindows_.push_back(w);
    // Erased only after the copy was scanned, so each closed window is moved to closedWindows_
    // exactly once.
    std::erase_if(windows_, [](const auto& w) { return !w->isOpen(); });
}

bool Platform::dispatch(const void* sdlEvent) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    // The wake-up event only clears the flag; the redraw itself comes from the redrawInvalidated
    // call that follows every dispatch.
    if (e.type == redrawEventType_) {
        redrawPosted_ = false;
        return true;
    }
    switch (e.type) {
        case SDL_QUIT:
            // Ends the loop at its next check, after this event's redraw.
            quitRequested_ = true;
            return true;
        case SDL_WINDOWEVENT: {
            Window* w = windowById(e.window.windowID);
            // An event for a window that is not open counts as unhandled.
            if (!w) return false;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    w->close();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    w->onResize(e.window.data1, e.window.data2);
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                    // Marks the window; the repaint happens in the redrawInvalidated that follows
                    // this event.
                    w->invalidate();
                    break;
                case SDL_WINDOWEVENT_LEAVE:
                    // The leave event carries no position, so its coordinates stay 0.
                    w->dispatchMouseEvent({MouseAction::leave});
                    break;
                default:
                    break;
            }
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Window* w = windowById(e.key.windowID);
            KeyEvent k;
            k.action = e.type == SDL_KEYDOWN ? KeyAction::keyDown : KeyAction::keyUp;
            k.keyCode = keyCode(e.key.keysym.sym);
            k.flags = keyFlags(e.key.keysym.mod);
            k.repeat = e.key.repeat != 0;
            // With no open window to take it, the key counts as unhandled.
            const bool handled = w && w->dispatchKeyEvent(k);
            // Only key-down sets or clears the flag, so a key-up in between cannot disturb it: a
            // handled key-down drops the text of its press, an unhandled one lets it through.
            if (e.type == SDL_KEYDOWN) dropNextText_ = handled;
            return handled;
        }
        case SDL_TEXTINPUT: {
            if (dropNextText_) {
                // The first text event consumes the flag whether or not it belongs to the same
                // press.
                dropNextText_ = false;
                return false;
            }
            Window* w = windowById(e.text.windowID);
            KeyEvent k;
            k.action = KeyAction::text;
            k.text = e.text.text;
            return w && w->dispatchKeyEvent(k);
        }
        case SDL_MOUSEMOTION: {
            Window* w = windowById(e.motion.windowID);
            return w && w->dispatchMouseEvent(
                            {MouseAction::move, MouseButton::none, e.motion.x, e.motion.y});
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            Window* w = windowById(e.button.windowID);
            const MouseAction action =
                e.type == SDL_MOUSEBUTTONDOWN ? MouseAction::buttonDown : MouseAction::buttonUp;
            // Keep the pointer's events while a button is held, also outside the window.
            sdl().SDL_CaptureMouse(action == MouseAction::buttonDown ? SDL_TRUE : SDL_FALSE);
            return w && w->dispatchMouseEvent(
                            {action, mouseButton(e.button.button), e.button.x, e.button.y});
        }
        case SDL_MOUSEWHEEL: {
            Window* w = windowById(e.wheel.windowID);
            MouseEvent m{MouseAction::wheel, MouseButton::none, e.wheel.mouseX, e.wheel.mouseY};
            // A flipped wheel reports inverted values, so negating keeps positive away from the
            // user.
            m.wheelDelta = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            return w && w->dispatchMouseEvent(m);
        }
        default:
            // Event types the toolkit does not use are left unhandled.
            return false;
    }
}

int Platform::enterMessageLoop() {
    // A quit requested before this call or during an earlier loop does not end this one at once.
    quitRequested_ = false;
    // Draws what was invalidated before the loop, such as newly shown windows, without waiting for
    // an event.
    redrawInvalidated();
    while (!quitRequested_ && !openWindows().empty()) {
        SDL_Event e;
        int got;
        {
            const ForeignAllocations foreign;
            got = sdl().SDL_WaitEvent(&e);
        }
        // SDL_WaitEvent returns 0 on failure; the loop logs SDL2's message and stops, still
        // returning 0.
        if (!got) {
            logError(std::string("SDL_WaitEvent failed: ") + sdl().SDL_GetError());
            break;
        }
        dispatch(&e);
        // Each event's handler runs to completion; its invalidations then make one redraw.
        redrawInvalidated();
    }
    return 0;
}

void Platform::processPendingEvents() {
    // SDL2 ends a round of polling at a marker that it queues when the round starts; a marker
    // left over from an earlier, unfinished round ends the first round early. Two rounds take
    // everything that was queued before this call.
    SDL_Event e;
    auto poll = [&e] {
        const ForeignAllocations foreign;
        return sdl().SDL_PollEvent(&e);
    };
    for (int round = 0; round < 2; ++round) {
        while (poll()) {
            dispatch(&e);
            // Redrawing after each event keeps the same order of handling and drawing as
            // enterMessageLoop.
            redrawInvalidated();
        }
    }
    // With an empty queue this is the only pass, drawing what was invalidated before the call.
    redrawInvalidated();
}

std::string Platform::clipboardText() const {
    // SDL2 returns its own copy, which goes back through SDL_free; a null result gives an empty
    // string.
    char* text = sdl().SDL_GetClipboardText();
    std::string result = text ? text : "";
    if (text) sdl().SDL_free(text);
    return result;
}

void Platform::setClipboardText(const std::string& text) {
    sdl().SDL_SetClipboardText(text.c_str());
}

}  // namespace ui
