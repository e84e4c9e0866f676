/*
 * Test helper that opens a window on the shared toolkit and puts a parsed markup tree into it. Its
 * methods send synthetic key and mouse events through the window's dispatch functions, so handlers
 * run as they would for real input. The destructor closes the window.
 */
#pragma once

#include <memory>
#include <string>

#include "ui/Platform.h"
#include "ui/Window.h"
#include "ui/parseMarkup.h"

// A test window (hidden unless shown) holding the tree of `markup`, laid out and drawn once.
struct TestWindow {
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ui::Widget> root;

    explicit TestWindow(const std::string& markup, int width = 480, int height = 320) {
        window = ui::Platform::instance().createWindow("test", nullptr, ui::WindowFlag::resizable,
                                                       width, height);
        root = ui::parseMarkup(markup);
        window->setMainWidget(root);
        // Laying out happens here, so pos() gives real rectangles before any click.
        window->redraw();
    }
    // Closing removes the window from the platform's open windows, so later tests do not find it.
    ~TestWindow() { window->close(); }

    template <class T>
    std::shared_ptr<T> get(const std::string& id) {
        return root->childById<T>(id);
    }

    bool key(std::uint32_t code, std::uint32_t flags = 0,
             ui::KeyAction action = ui::KeyAction::keyDown) {
        ui::KeyEvent e;
        e.action = action;
        e.keyCode = code;
        e.flags = flags;
        return window->dispatchKeyEvent(e);
    }
    bool type(const std::string& text) {
        ui::KeyEvent e;
        e.action = ui::KeyAction::text;
        e.text = text;
        return window->dispatchKeyEvent(e);
    }
    // Press and release land on the same point, which a button needs in order to click.
    void click(int x, int y) {
        window->dispatchMouseEvent({ui::MouseAction::move, ui::MouseButton::none, x, y});
        window->dispatchMouseEvent({ui::MouseAction::buttonDown, ui::MouseButton::left, x, y});
        window->dispatchMouseEvent({ui::MouseAction::buttonUp, ui::MouseButton::left, x, y});
    }
    void clickCentre(const ui::Widget& w) {
        // Integer midpoint, e.g. left 10 and right 91 give x = 50.
        click((w.pos().left + w.pos().right) / 2, (w.pos().top + w.pos().bottom) / 2);
    }
};
