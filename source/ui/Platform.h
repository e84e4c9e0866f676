#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Window.h"

namespace ui {

// The platform object: the open windows, the SDL2 event loop, the clipboard. Exists between
// the start-up and the shut-down of the toolkit.
class Platform {
public:
    static Platform& instance();
    static bool exists();

    // Creates a top-level window, hidden until shown. `flags` are WindowFlag bits.
    std::shared_ptr<Window> createWindow(const std::string& caption, Window* parent,
                                         std::uint32_t flags, int width, int height);

    // Dispatches events on the calling thread until the last window is closed or SDL2 reports
    // quit; returns 0. Invalidated windows are redrawn once the pending events are handled.
    int enterMessageLoop();
    // Handles the events that are already queued and redraws what needs it, without waiting.
    void processPendingEvents();
    // Ends the message loop after the current event.
    void requestQuit();

    std::string clipboardText() const;
    void setClipboardText(const std::string& text);

    // Windows that are open, in the order of creation.
    std::vector<std::shared_ptr<Window>> openWindows() const;
    // Called by Window.
    void windowClosed(Window* window);
    void requestRedraw();

    // Closes every window; called by the toolkit's shut-down.
    void closeAll();

    Platform();
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

private:
    bool dispatch(const void* sdlEvent);
    void redrawInvalidated();
    Window* windowById(std::uint32_t id) const;

    std::vector<std::shared_ptr<Window>> windows_;
    std::vector<std::shared_ptr<Window>> closedWindows_;  // until shut-down releases their trees
    bool quitRequested_ = false;
    bool redrawPosted_ = false;
    std::uint32_t redrawEventType_ = 0;
    // Set when a key-down was handled, so that the text event of the same key press is
    // dropped: a key that acted as a command is not also typed.
    bool dropNextText_ = false;
};

}  // namespace ui
