/*
 * Wraps one SDL2 window, its renderer and a streaming texture around a pixel buffer into which the
 * widget tree is drawn. Widgets call invalidate or requestLayout, which set flags and ask the
 * Platform for a redraw; redraw lays out if needed, paints the main widget and any popup into the
 * buffer, and present copies it to the screen once the window is shown. Raw pointers to the
 * focused, hovered and pressed widgets and the popup owner must be cleared through forgetWidget
 * when widgets leave. Key and mouse events enter through the dispatch methods, with an open popup
 * served first.
 */
#include "ui/Window.h"

#include <stdexcept>

#include "ui/ForeignAllocations.h"
#include "ui/Platform.h"
#include "ui/Sdl2Library.h"
#include "ui/Theme.h"

namespace ui {

namespace {

SDL_Window* asWindow(void* p) { return static_cast<SDL_Window*>(p); }
SDL_Renderer* asRenderer(void* p) { return static_cast<SDL_Renderer*>(p); }
SDL_Texture* asTexture(void* p) { return static_cast<SDL_Texture*>(p); }

// Collects the focusable, enabled, visible widgets in tree order.
void collectFocusable(Widget& w, std::vector<Widget*>& out) {
    // A hidden or disabled widget takes its whole subtree out of the tab order, not only itself.
    if (w.visibility() != Visibility::visible || !w.enabled()) return;
    // A widget is listed before its children, so the order is depth-first preorder.
    if (w.focusable()) out.push_back(&w);
    for (int i = 0; i < w.childCount(); ++i) collectFocusable(w.child(i), out);
}

bool isVisibleInTree(const Widget& w) {
    // One invisible or disabled widget anywhere from here up to the root is enough to refuse the
    // focus.
    for (const Widget* p = &w; p; p = p->parent())
        if (p->visibility() != Visibility::visible || !p->enabled()) return false;
    return true;
}

}  // namespace

// The parent window argument is not used. Sizes below 1 become 1.
Window::Window(const std::string& caption, Window*, std::uint32_t flags, int width, int height)
    : caption_(caption), flags_(flags), width_(std::max(width, 1)), height_(std::max(height, 1)) {
    Sdl2Library& s = sdl();
    if (!s.loaded()) throw std::runtime_error("SDL2 is not loaded");
    const ForeignAllocations foreign;
    // The window starts hidden and appears only in show.
    Uint32 sdlFlags = SDL_WINDOW_HIDDEN;
    if (flags & WindowFlag::resizable) sdlFlags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* win = s.SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, width_, height_, sdlFlags);
    if (!win) throw std::runtime_error(std::string("Cannot create window: ") + s.SDL_GetError());
    sdlWindow_ = win;
    SDL_Renderer* renderer = s.SDL_CreateRenderer(win, -1, 0);
    // The default renderer is tried first, then a software one.
    if (!renderer) renderer = s.SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        // The error text is read before releaseSdl destroys the window made above; a constructor
        // that throws runs no destructor, so it must be destroyed here.
        const std::string error = s.SDL_GetError();
        releaseSdl();
        throw std::runtime_error("Cannot create renderer: " + error);
    }
    sdlRenderer_ = renderer;
    s.SDL_SetWindowMinimumSize(win, 64, 48);
    sdlWindowId_ = s.SDL_GetWindowID(win);
    // The buffer matches the window from the start, so the first layoutIfNeeded does not treat it
    // as a resize.
    buffer_.resize(width_, height_);
    open_ = true;
}

Window::~Window() { releaseSdl(); }

void Window::releaseSdl() {
    Sdl2Library& s = sdl();
    if (!s.loaded()) return;
    // Destroyed in reverse order of creation, texture, renderer, then window; once SDL2 is
    // unloaded nothing is destroyed.
    if (sdlTexture_) s.SDL_DestroyTexture(asTexture(sdlTexture_));
    if (sdlRenderer_) s.SDL_DestroyRenderer(asRenderer(sdlRenderer_));
    if (sdlWindow_) s.SDL_DestroyWindow(asWindow(sdlWindow_));
    // Nulling the handles lets close and then the destructor both call this without destroying
    // anything twice.
    sdlTexture_ = sdlRenderer_ = sdlWindow_ = nullptr;
}

void Window::setCaption(std::string caption) {
    caption_ = std::move(caption);
    if (sdlWindow_) sdl().SDL_SetWindowTitle(asWindow(sdlWindow_), caption_.c_str());
}

void Window::setMainWidget(std::shared_ptr<Widget> widget) {
    if (mainWidget_) {
        // Null clears every stored widget pointer and drops the popup before the old tree is
        // detached.
        forgetWidget(nullptr);
        mainWidget_->attachWindow(nullptr);
    }
    focused_ = hovered_ = pressed_ = nullptr;
    popup_.reset();
    popupOwner_ = nullptr;
    mainWidget_ = std::move(widget);
    if (mainWidget_) mainWidget_->attachWindow(this);
    requestLayout();
}

void Window::show() {
    // Layout is requested so the first frame after showing is measured at the current size.
    requestLayout();
    if (sdlWindow_) {
        const ForeignAllocations foreign;
        sdl().SDL_ShowWindow(asWindow(sdlWindow_));
        sdl().SDL_RaiseWindow(asWindow(sdlWindow_));
    }
    shown_ = true;
    invalidate();
}

void Window::close() {
    // Closing twice does nothing. Once closed, redraw returns at once and releaseWidgets may drop
    // the tree.
    if (!open_) return;
    popup_.reset();
    releaseSdl();
    open_ = false;
    shown_ = false;
    if (Platform::exists()) Platform::instance().windowClosed(this);
}

void Window::releaseWidgets() {
    // While the window is open this does nothing; the tree is released only after close.
    if (open_) return;
    setMainWidget(nullptr);
}

void Window::invalidate() {
    needsRedraw_ = true;
    // Several requests before the next redraw leave one set flag, so they are merged into one
    // frame.
    if (Platform::exists()) Platform::instance().requestRedraw();
}

void Window::requestLayout() {
    needsLayout_ = true;
    invalidate();
}

void Window::layoutIfNeeded() {
    // A size set by onResize shows up here as a buffer mismatch: 800 by 600 against a 640 by 480
    // buffer resizes the buffer and forces a full layout.
    if (buffer_.width() != width_ || buffer_.height() != height_) {
        buffer_.resize(width_, height_);
        needsLayout_ = true;
    }
    if (!needsLayout_) return;
    needsLayout_ = false;
    if (mainWidget_) {
        // The whole window is offered to measure and then granted to layout, always at origin 0,
        // 0.
        mainWidget_->measure(width_, height_);
        mainWidget_->layout(Rect{0, 0, width_, height_});
    }
}

void Window::redraw() {
    if (!open_) return;
    layoutIfNeeded();
    buffer_.resetClip();
    // The window background is painted under everything, so areas the widgets leave uncovered are
    // never stale.
    buffer_.fill(theme().windowBackground);
    if (mainWidget_) mainWidget_->onDraw(buffer_);
    if (popup_) {
        // The popup is painted last, above the main widget and its own shadow, which stays visible
        // only along its offset right and bottom edges.
        const Rect& r = popup_->pos();
        // A soft shadow to lift the drop-down list off the window.
        buffer_.fillRect(r.offset(2, 2), 0xB0000000);
        popup_->onDraw(buffer_);
    }
    needsRedraw_ = false;
    // A window not yet shown still renders into the buffer but puts nothing on screen.
    if (shown_) present();
}

void Window::present() {
    Sdl2Library& s = sdl();
    if (!sdlRenderer_ || buffer_.width() == 0 || buffer_.height() == 0) return;
    const ForeignAllocations foreign;
    // The texture is recreated only when missing or when the buffer size changed.
    if (!sdlTexture_ || textureWidth_ != buffer_.width() || textureHeight_ != buffer_.height()) {
        if (sdlTexture_) s.SDL_DestroyTexture(asTexture(sdlTexture_));
        // The top (transparency) byte is ignored: the window's buffer is opaque.
        sdlTexture_ =
            s.SDL_CreateTexture(asRenderer(sdlRenderer_), SDL_PIXELFORMAT_RGB888,
                                SDL_TEXTUREACCESS_STREAMING, buffer_.width(), buffer_.height());
        // The size is recorded even when creation fails, and the null texture makes the next call
        // try again.
        textureWidth_ = buffer_.width();
        textureHeight_ = buffer_.height();
        if (!sdlTexture_) return;
    }
    // The pitch is four bytes per pixel: a 800-pixel-wide buffer gives rows of 3200 bytes.
    s.SDL_UpdateTexture(asTexture(sdlTexture_), nullptr, buffer_.scanLine(0), buffer_.width() * 4);
    s.SDL_RenderClear(asRenderer(sdlRenderer_));
    s.SDL_RenderCopy(asRenderer(sdlRenderer_), asTexture(sdlTexture_), nullptr, nullptr);
    s.SDL_RenderPresent(asRenderer(sdlRenderer_));
}

bool Window::setFocus(Widget* widget) {
    if (widget) {
        // A widget of another window, one that is not focusable, or one hidden or disabled itself
        // or through an ancestor is refused; null is always accepted and clears the focus.
        if (widget->window() != this || !widget->focusable() || !isVisibleInTree(*widget))
            return false;
    }
    // Focusing the focused widget again succeeds without notifying anyone.
    if (widget == focused_) return true;
    Widget* old = focused_;
    focused_ = widget;
    // The old widget hears of losing the focus before the new one hears of gaining it.
    if (old) old->onFocusChanged(false);
    if (widget) widget->onFocusChanged(true);
    invalidate();
    return true;
}

void Window::moveFocus(bool forward) {
    if (!mainWidget_) return;
    std::vector<Widget*> order;
    collectFocusable(*mainWidget_, order);
    if (order.empty()) return;
    auto it = std::find(order.begin(), order.end(), focused_);
    std::size_t index;
    if (it == order.end()) {
        // With no focus, forward starts at the first control and backward at the last.
        index = forward ? 0 : order.size() - 1;
    } else {
        const std::size_t at = static_cast<std::size_t>(it - order.begin());
        // The index wraps around: with three controls, forward from index 2 gives 0 and backward
        // from 0 gives 2.
        index = forward ? (at + 1) % order.size() : (at + order.size() - 1) % order.size();
    }
    setFocus(order[index]);
}

bool Window::dispatchKeyEvent(const KeyEvent& event) {
    // Text input goes to the focused widget only and does not bubble to parents.
    if (event.action == KeyAction::text) return focused_ && focused_->onKeyEvent(event);
    if (popup_) {
        // The local copy keeps the popup alive if its handler closes it, which resets popup_.
        auto keep = popup_;
        if (keep->onKeyEvent(event)) return true;
    }
    if (focused_) {
        // The key bubbles from the focused widget up through its ancestors until one handles it.
        for (Widget* w = focused_; w; w = w->parent())
            if (w->onKeyEvent(event)) return true;
    } else if (mainWidget_ && mainWidget_->onKeyEvent(event)) {
        return true;
    }
    // Nobody took it: Tab and Shift+Tab walk the focus through the controls.
    if (event.action == KeyAction::keyDown && event.keyCode == KeyCode::tab &&
        event.noModifiers()) {
        // Tab moves forward and Shift with Tab moves backward.
        moveFocus((event.flags & KeyFlag::shift) == 0);
        return true;
    }
    return false;
}

void Window::setHovered(Widget* widget) {
    // Leave is sent to the old widget before enter is sent to the new one.
    if (widget == hovered_) return;
    if (hovered_) hovered_->setHoveredState(false);
    hovered_ = widget;
    if (hovered_) hovered_->setHoveredState(true);
}

bool Window::dispatchMouseEvent(const MouseEvent& event) {
    if (!mainWidget_) return false;
    if (popup_) {
        auto keep = popup_;
        // Events inside the popup and every button release go to the popup, and hover on the main
        // tree is cleared while the popup has the pointer.
        if (keep->pos().contains(event.x, event.y) || event.action == MouseAction::buttonUp) {
            setHovered(nullptr);
            return keep->onMouseEvent(event);
        }
        if (event.action == MouseAction::buttonDown) {
            // A press outside the open list closes it and does nothing else.
            setPopup(nullptr, nullptr);
            return true;
        }
        // Moves and other actions outside the popup are dropped while it is open.
        return false;
    }
    Widget* target =
        event.action == MouseAction::leave ? nullptr : mainWidget_->widgetAt(event.x, event.y);
    if (event.action == MouseAction::move || event.action == MouseAction::leave) {
        setHovered(target);
        // A held button keeps receiving moves wherever the pointer goes, which lets a press be
        // cancelled by dragging off.
        if (pressed_) return pressed_->onMouseEvent(event);
        return false;
    }
    if (event.action == MouseAction::buttonDown) {
        // The nearest focusable, enabled widget at or above the target takes the focus before the
        // press is delivered.
        for (Widget* w = target; w; w = w->parent()) {
            if (w->focusable() && w->enabled()) {
                setFocus(w);
                break;
            }
        }
        for (Widget* w = target; w; w = w->parent()) {
            if (w->onMouseEvent(event)) {
                // Only a left press is remembered, since widgets handle the left button only.
                if (event.button == MouseButton::left) pressed_ = w;
                return true;
            }
        }
        return false;
    }
    if (event.action == MouseAction::buttonUp) {
        Widget* w = pressed_;
        // The release goes only to the widget that took the press, and the pointer is cleared
        // first so it is delivered once.
        pressed_ = nullptr;
        return w && w->onMouseEvent(event);
    }
    // Any other action bubbles from the target up to the first widget that handles it.
    for (Widget* w = target; w; w = w->parent())
        if (w->onMouseEvent(event)) return true;
    return false;
}

void Window::onResize(int width, int height) {
    // The comparison uses the raw values: onResize(0, 0) on a 1 by 1 window still closes the popup
    // and requests layout although the clamped size stays 1 by 1.
    if (width == width_ && height == height_) return;
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    setPopup(nullptr, nullptr);
    requestLayout();
}

void Window::setPopup(std::shared_ptr<Widget> popup, Widget* owner) {
    // Setting the same popup again does nothing.
    if (popup_ == popup) return;
    popup_ = std::move(popup);
    popupOwner_ = popup_ ? owner : nullptr;
    // The popup has no parent, so its own window_ is what lets its invalidate and requestLayout
    // reach this window.
    if (popup_) popup_->attachWindow(this);
    invalidate();
}

void Window::forgetWidget(Widget* widget) {
    // Null forgets everything (the whole tree goes).
    if (!widget || focused_ == widget) focused_ = nullptr;
    if (!widget || hovered_ == widget) hovered_ = nullptr;
    if (!widget || pressed_ == widget) pressed_ = nullptr;
    // Removing the popup's owner closes its popup.
    if (!widget || popupOwner_ == widget) {
        popup_.reset();
        popupOwner_ = nullptr;
    }
}

}  // namespace ui
