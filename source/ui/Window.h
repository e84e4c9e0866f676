#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/ColorDrawBuf.h"
#include "ui/KeyEvent.h"
#include "ui/MouseEvent.h"
#include "ui/Widget.h"

namespace ui {

namespace WindowFlag {
constexpr std::uint32_t resizable = 1;
}  // namespace WindowFlag

// A top-level window: an SDL2 window presenting, through SDL2's 2D renderer, the toolkit's
// 32-bit drawing buffer into which its widget tree draws. Created hidden by
// Platform::createWindow; `show` lays it out and shows it. A window that is closed (by the
// user or by `close`) releases its SDL2 resources; the message loop ends when no window is
// open any more.
class Window {
public:
    Window(const std::string& caption, Window* parent, std::uint32_t flags, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    std::uint32_t flags() const { return flags_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool isOpen() const { return open_; }
    bool isShown() const { return shown_; }
    std::uint32_t sdlWindowId() const { return sdlWindowId_; }

    // The widget tree fills the whole window.
    void setMainWidget(std::shared_ptr<Widget> widget);
    Widget* mainWidget() const { return mainWidget_.get(); }

    // Lays the window out, shows and raises it and asks for a redraw.
    void show();
    // Closes the window; the message loop ends when the last one is closed. The widget tree
    // stays, for lookups after the loop, until the toolkit shuts down (see releaseWidgets).
    void close();
    // Lets go of the widget tree of a closed window, so that handlers that hold the window
    // (and with it the tree) do not keep each other alive. Called at the toolkit's shut-down.
    void releaseWidgets();
    // Asks for a redraw; requests are merged, the window is drawn once the current handler
    // has returned.
    void invalidate();
    bool needsRedraw() const { return needsRedraw_; }
    // Asks for measuring and layout before the next redraw.
    void requestLayout();
    // Measures, lays out and draws the tree into the drawing buffer now and presents it.
    void redraw();
    // The drawing buffer of the last redraw.
    const ColorDrawBuf& drawBuffer() const { return buffer_; }

    // The keyboard focus; null when no widget has it.
    Widget* focusedWidget() const { return focused_; }
    // Moves the focus to `widget` (null clears it); false when it cannot take the focus.
    bool setFocus(Widget* widget);
    // Moves the focus to the next (or previous) focusable widget in tree order.
    void moveFocus(bool forward);

    // Event entry points, called by the message loop and usable directly by tests.
    // A key-down or key-up goes to the focused widget and then to its parents; when no widget
    // takes it (or no widget has the focus), to the root widget. Text goes to the focused
    // widget. Returns whether a widget handled the event.
    bool dispatchKeyEvent(const KeyEvent& event);
    bool dispatchMouseEvent(const MouseEvent& event);
    // The window's size changed (by the user or the system).
    void onResize(int width, int height);

    // A widget that draws over the tree (the open drop-down list of a combo box), or null.
    // It receives the mouse first; a click outside it closes it.
    void setPopup(std::shared_ptr<Widget> popup, Widget* owner);
    Widget* popup() const { return popup_.get(); }
    Widget* popupOwner() const { return popupOwner_; }

    // Called when a widget leaves the tree, so that no state points at it.
    void forgetWidget(Widget* widget);

private:
    void releaseSdl();
    void present();
    void layoutIfNeeded();
    void setHovered(Widget* widget);

    std::string caption_;
    std::uint32_t flags_;
    int width_;
    int height_;
    bool open_ = false;
    bool shown_ = false;
    bool needsRedraw_ = true;
    bool needsLayout_ = true;
    void* sdlWindow_ = nullptr;
    void* sdlRenderer_ = nullptr;
    void* sdlTexture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    std::uint32_t sdlWindowId_ = 0;
    std::shared_ptr<Widget> mainWidget_;
    std::shared_ptr<Widget> popup_;
    Widget* popupOwner_ = nullptr;
    Widget* focused_ = nullptr;
    Widget* hovered_ = nullptr;
    Widget* pressed_ = nullptr;
    ColorDrawBuf buffer_{0, 0};
};

}  // namespace ui
