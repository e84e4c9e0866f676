#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "ui/Color.h"
#include "ui/ColorDrawBuf.h"
#include "ui/KeyEvent.h"
#include "ui/MouseEvent.h"
#include "ui/PropertyDescriptor.h"
#include "ui/Rect.h"
#include "ui/Signal.h"

namespace ui {

class Drawable;
class Font;
class MarkupValue;
class Window;

enum class Visibility {
    visible,
    invisible,  // keeps its place in the layout but draws nothing
    gone,       // takes no place at all
};

// Special values of layoutWidth and layoutHeight; any value >= 0 is a fixed size in pixels.
constexpr int fillParent = -1;
constexpr int wrapContent = -2;

// The base of every widget: a node of the widget tree with its own rectangle, padding, margins,
// background, font and the state flags that the theme draws (hover, pressed, focus).
//
// Layout runs in two passes: `measure` with the room the parent offers, which ends with
// `measuredContent` reporting the content size, then `layout` with the rectangle the parent
// grants. `onDraw` draws into the window's buffer.
class Widget : public std::enable_shared_from_this<Widget> {
public:
    explicit Widget(std::string id = {});
    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    // Identity and style.
    const std::string& id() const { return id_; }
    void setId(std::string id) { id_ = std::move(id); }
    const std::string& styleId() const { return styleId_; }
    void setStyleId(std::string styleId);
    // The class name under which the markup knows the widget ("Button", "DrawingBoard"...).
    virtual std::string className() const { return "Widget"; }

    // The tree. A widget owns its children.
    Widget* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Widget& child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    std::shared_ptr<Widget> childShared(int index) const {
        return children_.at(static_cast<std::size_t>(index));
    }
    virtual void addChild(std::shared_ptr<Widget> child);
    void removeAllChildren();
    // The window that shows the tree this widget belongs to, or null.
    Window* window() const;
    // The root of the tree.
    Widget& root();

    // Finds the widget with `id` and of kind T: this widget first, then its children from the
    // last to the first, each searched depth first. A widget whose id matches but whose kind
    // does not is skipped and the search goes on. Null when there is none.
    template <class T>
    std::shared_ptr<T> childById(const std::string& id) {
        return std::dynamic_pointer_cast<T>(findById(id, [](Widget& w) {
            if constexpr (std::is_base_of_v<T, Widget>) {
                return true;
            } else {
                return dynamic_cast<T*>(&w) != nullptr;
            }
        }));
    }

    // Text (empty for widgets without text).
    virtual std::string text() const { return {}; }
    virtual void setText(std::string) {}

    // Visibility.
    Visibility visibility() const { return visibility_; }
    void setVisibility(Visibility v);

    // Sizes and spacing; padding lies inside the widget's rectangle, margins outside it.
    const Rect& margins() const { return margins_; }
    void setMargins(const Rect& m);
    void setMargins(int all) { setMargins(Rect{all, all, all, all}); }
    const Rect& padding() const { return padding_; }
    void setPadding(const Rect& p);
    void setPadding(int all) { setPadding(Rect{all, all, all, all}); }
    int layoutWidth() const { return layoutWidth_; }
    int layoutHeight() const { return layoutHeight_; }
    int layoutWeight() const { return layoutWeight_; }
    void setLayoutWidth(int w);
    void setLayoutHeight(int h);
    void setLayoutWeight(int weight);
    int minWidth() const { return minWidth_; }
    int maxWidth() const { return maxWidth_; }
    int minHeight() const { return minHeight_; }
    int maxHeight() const { return maxHeight_; }
    void setMinWidth(int v);
    void setMaxWidth(int v);
    void setMinHeight(int v);
    void setMaxHeight(int v);

    // Look.
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color c);
    const std::string& backgroundImageId() const { return backgroundImageId_; }
    void setBackgroundImageId(std::string id);
    Color textColor() const { return textColor_; }
    void setTextColor(Color c);
    const std::string& fontFace() const { return fontFace_; }
    void setFontFace(std::string face);
    int fontSize() const { return fontSize_; }  // pixels
    void setFontSize(int pixels);
    bool fontItalic() const { return fontItalic_; }
    void setFontItalic(bool italic);

    // State flags.
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool clickable() const { return clickable_; }
    void setClickable(bool c) { clickable_ = c; }
    bool checkable() const { return checkable_; }
    void setCheckable(bool c) { checkable_ = c; }
    bool checked() const { return checked_; }
    virtual void setChecked(bool c);
    bool focusable() const { return focusable_; }
    void setFocusable(bool f) { focusable_ = f; }
    bool focusGroup() const { return focusGroup_; }
    void setFocusGroup(bool g) { focusGroup_ = g; }
    bool focusGroupFocused() const { return focusGroupFocused_; }
    void setFocusGroupFocused(bool f) { focusGroupFocused_ = f; }
    bool trackHover() const { return trackHover_; }
    void setTrackHover(bool t) { trackHover_ = t; }
    bool hovered() const { return hovered_; }
    bool pressed() const { return pressed_; }
    bool focused() const;
    // Gives this widget the keyboard focus of its window; false when it cannot take it.
    bool setFocus();

    // Layout.
    virtual void measure(int parentWidth, int parentHeight);
    int measuredWidth() const { return measuredWidth_; }
    int measuredHeight() const { return measuredHeight_; }
    virtual void layout(const Rect& rc);
    // The widget's rectangle in window pixels, padding included, margins excluded.
    const Rect& pos() const { return pos_; }
    // The rectangle inside the padding.
    Rect contentRect() const { return pos_.shrunk(padding_); }

    // Drawing: the background (colour, then background image, then the theme's state frame)
    // and then the content; children are drawn by the containers.
    virtual void onDraw(ColorDrawBuf& buf);
    // Asks the window for a redraw; requests are merged into one after the current handler.
    void invalidate();
    // Asks the window to measure and lay out again before the next redraw.
    void requestLayout();

    // Events. A key event goes first to the key signal and then to the widget's own handling;
    // each returns whether it handled the event.
    virtual bool onKeyEvent(const KeyEvent& event);
    virtual bool onMouseEvent(const MouseEvent& event);
    // The deepest visible, enabled widget at window point (x, y), or null.
    virtual Widget* widgetAt(int x, int y);
    // Called when the widget gains or loses the keyboard focus.
    virtual void onFocusChanged(bool focused);
    // Called when the pointer enters or leaves the widget.
    virtual void onHoverChanged(bool hovered);

    // Markup: sets a property by name; false when the widget has no such property. Wrong
    // values raise MarkupError.
    virtual bool setProperty(const std::string& name, const MarkupValue& value);
    // The properties that every widget has, in declaration order.
    static std::vector<PropertyDescriptor> propertyList();

    // Signals: click (a release of the left button over a clickable widget, or Space or Enter
    // while it has the focus) and key (every key event that reaches the widget).
    Signal<bool(Widget&)> click;
    Signal<bool(Widget&, const KeyEvent&)> keyEvent;

    // Called by the window when a widget of its tree is removed or the pointer state changes.
    void setHoveredState(bool h);
    void setPressedState(bool p);
    void attachWindow(Window* w) { window_ = w; }

protected:
    // Reports the content size; adds the padding, applies fixed layout sizes and the min and
    // max limits, and stores the measured size.
    void measuredContent(int parentWidth, int parentHeight, int contentWidth, int contentHeight);
    // Fills the background and draws the theme's frame of the current state.
    void drawBackground(ColorDrawBuf& buf);
    // Runs the click signal (and what a subclass adds); returns whether it was handled.
    virtual bool handleClick();
    // The widget's font (face, size, italic), or null when no font is available.
    std::shared_ptr<Font> font() const;

    std::vector<std::shared_ptr<Widget>> children_;

private:
    std::shared_ptr<Widget> findById(const std::string& id, bool (*hasKind)(Widget&));

    std::string id_;
    std::string styleId_;
    Widget* parent_ = nullptr;
    Window* window_ = nullptr;  // set on the root only
    Visibility visibility_ = Visibility::visible;
    Rect margins_;
    Rect padding_;
    int layoutWidth_ = wrapContent;
    int layoutHeight_ = wrapContent;
    int layoutWeight_ = 1;
    int minWidth_ = 0;
    int maxWidth_ = 1 << 20;
    int minHeight_ = 0;
    int maxHeight_ = 1 << 20;
    Color backgroundColor_ = colorTransparent;
    std::string backgroundImageId_;
    Color textColor_;
    std::string fontFace_;
    int fontSize_;
    bool fontItalic_ = false;
    bool enabled_ = true;
    bool clickable_ = false;
    bool checkable_ = false;
    bool checked_ = false;
    bool focusable_ = false;
    bool focusGroup_ = false;
    bool focusGroupFocused_ = false;
    bool trackHover_ = false;
    bool hovered_ = false;
    bool pressed_ = false;
    int measuredWidth_ = 0;
    int measuredHeight_ = 0;
    Rect pos_;
};

}  // namespace ui
