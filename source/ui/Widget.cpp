/*
 * Implements the widget tree node: each widget owns its children through shared pointers in
 * children_ and points back to its parent with a raw pointer, while only the root holds the
 * window, which window() finds by walking up. Setters store their value, then call requestLayout
 * when the change can alter sizes, or invalidate when it alters only the look; both reach a window
 * only once the tree is attached to one. Layout calls measure, which ends in measuredContent, then
 * layout, which stores the rectangle used for drawing and hit testing. Mouse presses and releases
 * become clicks, and setProperty maps markup names onto the setters.
 */
#include "ui/Widget.h"

#include <algorithm>

#include "ui/FontManager.h"
#include "ui/MarkupValue.h"
#include "ui/Resources.h"
#include "ui/Theme.h"
#include "ui/Window.h"

namespace ui {

namespace {

// Tells the window of `w` to drop every pointer into the subtree of `w`.
void forgetSubtree(Window* window, Widget& w) {
    // The window forgets the widget before its descendants, depth first, so no focus, hover, press
    // or popup-owner pointer into the subtree survives.
    window->forgetWidget(&w);
    for (int i = 0; i < w.childCount(); ++i) forgetSubtree(window, w.child(i));
}

}  // namespace

// Text colour, font face and font size are read from the theme once, here; a widget made before a
// theme change keeps the old values until set again.
Widget::Widget(std::string id)
    : id_(std::move(id)),
      textColor_(theme().textColor),
      fontFace_(theme().fontFace),
      fontSize_(theme().fontSize) {}

Widget::~Widget() {
    // A child still owned elsewhere through its shared pointer would otherwise keep a parent
    // pointer to a destroyed widget.
    for (auto& c : children_) c->parent_ = nullptr;
}

void Widget::setStyleId(std::string styleId) {
    styleId_ = std::move(styleId);
    invalidate();
}

void Widget::addChild(std::shared_ptr<Widget> child) {
    // A null child is ignored, and a child that already has a parent throws, so a widget is never
    // in two trees.
    if (!child) return;
    if (child->parent_) throw std::logic_error("widget " + child->id() + " already has a parent");
    child->parent_ = this;
    children_.push_back(std::move(child));
    requestLayout();
}

void Widget::removeAllChildren() {
    // The window is looked up before any child is detached, because afterwards the children could
    // no longer reach it through their parent.
    Window* w = window();
    for (auto& c : children_) {
        if (w) forgetSubtree(w, *c);
        c->parent_ = nullptr;
    }
    // Clearing releases ownership; children with no other owner are destroyed here, after the
    // window has already dropped its pointers to them.
    children_.clear();
    requestLayout();
}

Window* Widget::window() const {
    // Only the root's window_ counts; a child's own window_ is never read here.
    const Widget* w = this;
    while (w->parent_) w = w->parent_;
    return w->window_;
}

Widget& Widget::root() {
    Widget* w = this;
    while (w->parent_) w = w->parent_;
    return *w;
}

// This widget is tested first, then children from last to first; with two children both called
// "ok", the one added later is returned.
std::shared_ptr<Widget> Widget::findById(const std::string& id, bool (*hasKind)(Widget&)) {
    if (id_ == id && hasKind(*this)) return shared_from_this();
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        if (auto found = (*it)->findById(id, hasKind)) return found;
    return nullptr;
}

void Widget::setVisibility(Visibility v) {
    if (v == visibility_) return;
    // Only a change to or from gone moves other widgets; visible to invisible keeps the widget's
    // place, so it needs a redraw alone.
    const bool layoutChanges = v == Visibility::gone || visibility_ == Visibility::gone;
    visibility_ = v;
    if (layoutChanges) requestLayout();
    invalidate();
}

void Widget::setMargins(const Rect& m) {
    margins_ = m;
    requestLayout();
}

void Widget::setPadding(const Rect& p) {
    padding_ = p;
    requestLayout();
}

void Widget::setLayoutWidth(int w) {
    layoutWidth_ = w;
    requestLayout();
}

void Widget::setLayoutHeight(int h) {
    layoutHeight_ = h;
    requestLayout();
}

void Widget::setLayoutWeight(int weight) {
    // A negative weight is stored as 0.
    layoutWeight_ = std::max(weight, 0);
    requestLayout();
}

void Widget::setMinWidth(int v) {
    minWidth_ = v;
    requestLayout();
}

void Widget::setMaxWidth(int v) {
    maxWidth_ = v;
    requestLayout();
}

void Widget::setMinHeight(int v) {
    minHeight_ = v;
    requestLayout();
}

void Widget::setMaxHeight(int v) {
    maxHeight_ = v;
    requestLayout();
}

void Widget::setBackgroundColor(Color c) {
    backgroundColor_ = c;
    invalidate();
}

void Widget::setBackgroundImageId(std::string id) {
    backgroundImageId_ = std::move(id);
    invalidate();
}

void Widget::setTextColor(Color c) {
    textColor_ = c;
    invalidate();
}

void Widget::setFontFace(std::string face) {
    fontFace_ = std::move(face);
    requestLayout();
}

void Widget::setFontSize(int pixels) {
    // Sizes outside 1 to 512 pixels are clamped: 0 becomes 1, 1000 becomes 512.
    fontSize_ = std::clamp(pixels, 1, 512);
    requestLayout();
}

void Widget::setFontItalic(bool italic) {
    fontItalic_ = italic;
    requestLayout();
}

void Widget::setEnabled(bool e) {
    enabled_ = e;
    // focused() is true only when a window exists, so window() is non-null here; a disabled widget
    // gives the focus up rather than keeping it.
    if (!e && focused()) window()->setFocus(nullptr);
    invalidate();
}

void Widget::setChecked(bool c) {
    checked_ = c;
    invalidate();
}

bool Widget::focused() const {
    const Window* w = window();
    return w && w->focusedWidget() == this;
}

bool Widget::setFocus() {
    Window* w = window();
    return w && w->setFocus(this);
}

void Widget::setHoveredState(bool h) {
    // Repeated reports of the same state do nothing, so onHoverChanged runs only on a real enter
    // or leave.
    if (h == hovered_) return;
    hovered_ = h;
    onHoverChanged(h);
}

void Widget::setPressedState(bool p) {
    if (p == pressed_) return;
    pressed_ = p;
    invalidate();
}

void Widget::onFocusChanged(bool) { invalidate(); }

void Widget::onHoverChanged(bool) {
    // Hover changes redraw only widgets that show hover, that is those tracking hover or
    // clickable.
    if (trackHover_ || clickable_) invalidate();
}

std::shared_ptr<Font> Widget::font() const {
    return FontManager::instance().font(fontFace_, fontSize_, fontItalic_);
}

void Widget::measuredContent(int, int, int contentWidth, int contentHeight) {
    // Padding is added to the content: 100 by 20 with 4 pixels on every side gives 108 by 28.
    int w = contentWidth + padding_.left + padding_.right;
    int h = contentHeight + padding_.top + padding_.bottom;
    // fillParent and wrapContent are negative, so only a fixed size of 0 or more replaces the
    // measured one.
    if (layoutWidth_ >= 0) w = layoutWidth_;
    if (layoutHeight_ >= 0) h = layoutHeight_;
    // The maximum is applied before the minimum, so the minimum wins when they conflict: 108 with
    // maxWidth 80 becomes 80, then minWidth 90 makes it 90.
    measuredWidth_ = std::max(std::min(w, maxWidth_), minWidth_);
    measuredHeight_ = std::max(std::min(h, maxHeight_), minHeight_);
}

void Widget::measure(int parentWidth, int parentHeight) {
    // The base widget has no content, so its size is its padding, its fixed layout sizes or its
    // limits; the parent's room is not used here.
    measuredContent(parentWidth, parentHeight, 0, 0);
}

void Widget::layout(const Rect& rc) { pos_ = rc; }

void Widget::drawBackground(ColorDrawBuf& buf) {
    // The colour is drawn first, transparent by default, and the image, when its id resolves
    // through Resources, is drawn on top over the same rectangle.
    buf.fillRect(pos_, backgroundColor_);
    if (!backgroundImageId_.empty())
        if (auto image = Resources::instance().drawable(backgroundImageId_)) image->draw(buf, pos_);
}

void Widget::onDraw(ColorDrawBuf& buf) {
    // Both invisible and gone widgets draw nothing.
    if (visibility_ != Visibility::visible) return;
    drawBackground(buf);
}

void Widget::invalidate() {
    if (Window* w = window()) w->invalidate();
}

void Widget::requestLayout() {
    if (Window* w = window()) w->requestLayout();
}

bool Widget::onKeyEvent(const KeyEvent& event) {
    // Only the key signal is consulted; with no handler assigned the event is reported as not
    // handled, and the window passes it to the parent.
    return keyEvent.assigned() && keyEvent(*this, event);
}

bool Widget::handleClick() { return click(*this); }

bool Widget::onMouseEvent(const MouseEvent& event) {
    // Disabled widgets and widgets that are neither clickable nor checkable never handle mouse
    // events, so the window offers them to the parent.
    if (!enabled_ || !(clickable_ || checkable_)) return false;
    // Events of other buttons are refused, except moves.
    if (event.button != MouseButton::left && event.action != MouseAction::move) return false;
    switch (event.action) {
        case MouseAction::buttonDown:
            // The press is consumed, which makes the window remember this widget as the pressed
            // one and send it the release.
            setPressedState(true);
            return true;
        case MouseAction::buttonUp:
            if (pressed_) {
                setPressedState(false);
                // A release outside the widget's rectangle only clears the pressed state, so
                // dragging off a button cancels the click.
                if (pos_.contains(event.x, event.y)) handleClick();
            }
            return true;
        case MouseAction::move:
            // Moves are claimed only while the button is held on this widget.
            return pressed_;
        default:
            return false;
    }
}

Widget* Widget::widgetAt(int x, int y) {
    // A hidden subtree or a point outside this rectangle stops the search, so a child sticking out
    // of its parent cannot be hit there.
    if (visibility_ != Visibility::visible || !pos_.contains(x, y)) return nullptr;
    // Children are tried from last to first, the reverse of addChild order, and the first hit
    // wins.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        if (Widget* hit = (*it)->widgetAt(x, y)) return hit;
    // No child holds the point, so this widget is the deepest hit.
    return this;
}

bool Widget::setProperty(const std::string& name, const MarkupValue& value) {
    // Each name converts the value with the MarkupValue accessor that matches its setter;
    // conversion errors come from MarkupValue.
    if (name == "id")
        setId(value.asString());
    else if (name == "styleId")
        setStyleId(value.asString());
    else if (name == "backgroundImageId")
        setBackgroundImageId(value.asString());
    else if (name == "fontFace")
        setFontFace(value.asString());
    else if (name == "fontItalic")
        setFontItalic(value.asBool());
    else if (name == "fontSize")
        setFontSize(value.asPixels());
    else if (name == "minWidth")
        setMinWidth(value.asPixels());
    else if (name == "maxWidth")
        setMaxWidth(value.asPixels());
    else if (name == "minHeight")
        setMinHeight(value.asPixels());
    else if (name == "maxHeight")
        setMaxHeight(value.asPixels());
    else if (name == "layoutWidth")
        setLayoutWidth(value.asLayoutSize());
    else if (name == "layoutHeight")
        setLayoutHeight(value.asLayoutSize());
    else if (name == "layoutWeight")
        setLayoutWeight(value.asInt());
    else if (name == "enabled")
        setEnabled(value.asBool());
    else if (name == "clickable")
        setClickable(value.asBool());
    else if (name == "checkable")
        setCheckable(value.asBool());
    else if (name == "checked")
        setChecked(value.asBool());
    else if (name == "focusable")
        setFocusable(value.asBool());
    else if (name == "focusGroup")
        setFocusGroup(value.asBool());
    else if (name == "focusGroupFocused")
        setFocusGroupFocused(value.asBool());
    // Style properties that every widget takes as well.
    else if (name == "trackHover")
        setTrackHover(value.asBool());
    else if (name == "padding")
        setPadding(value.asSides());
    else if (name == "margins")
        setMargins(value.asSides());
    else if (name == "backgroundColor")
        setBackgroundColor(value.asColor());
    else if (name == "textColor")
        setTextColor(value.asColor());
    else if (name == "visibility") {
        // Only the three exact words are accepted; anything else is reported through value.fail.
        const std::string v = value.asString();
        if (v == "visible")
            setVisibility(Visibility::visible);
        else if (v == "invisible")
            setVisibility(Visibility::invisible);
        else if (v == "gone")
            setVisibility(Visibility::gone);
        else
            value.fail("visibility must be visible, invisible or gone");
    } else {
        // An unknown name is left for the caller to report or handle.
        return false;
    }
    return true;
}

std::vector<PropertyDescriptor> Widget::propertyList() {
    using T = PropertyType;
    // The style properties that setProperty takes after focusGroupFocused, from trackHover to
    // visibility, are not part of this list.
    return {
        {T::text, "id"},
        {T::text, "styleId"},
        {T::text, "backgroundImageId"},
        {T::text, "fontFace"},
        {T::flag, "fontItalic"},
        {T::integer, "fontSize"},
        {T::integer, "minWidth"},
        {T::integer, "maxWidth"},
        {T::integer, "minHeight"},
        {T::integer, "maxHeight"},
        {T::integer, "layoutWidth"},
        {T::integer, "layoutHeight"},
        {T::integer, "layoutWeight"},
        {T::flag, "enabled"},
        {T::flag, "clickable"},
        {T::flag, "checkable"},
        {T::flag, "checked"},
        {T::flag, "focusable"},
        {T::flag, "focusGroup"},
        {T::flag, "focusGroupFocused"},
    };
}

}  // namespace ui
