#pragma once

#include <string>

#include "ui/Signal.h"
#include "ui/Widget.h"

namespace ui {

// A one-line text field. Typed characters come from the separate text events; key-downs of
// plain letters and digits are left to the parents (so shortcuts of the window still work
// while the field has the focus). It handles the caret keys Left, Right, Home and End (with
// Shift to select), Backspace, Delete, Ctrl+A, and Ctrl+C, Ctrl+X, Ctrl+V with the system
// clipboard. Positions are byte offsets of the UTF-8 text, always on character boundaries.
// Without the focus the field shows its text from the first character, clipped at the right;
// with the focus it scrolls as little as needed to keep the caret in view. A click puts the
// caret at the character under the pointer and leaves the text where it was drawn.
class EditLine : public Widget {
public:
    explicit EditLine(std::string id = {}, std::string text = {});

    std::string className() const override { return "EditLine"; }
    std::string text() const override { return text_; }
    // Replaces the text, puts the caret at its end and clears the selection; emits nothing.
    void setText(std::string text) override;

    int caretPosition() const { return caret_; }
    void setCaretPosition(int pos, bool extendSelection = false);
    // The selection is the range between the anchor and the caret; empty when they meet.
    int selectionStart() const;
    int selectionEnd() const;
    std::string selectedText() const;
    void selectAll();
    // Replaces the selection (or inserts at the caret) with `s`.
    void replaceSelection(const std::string& s);

    // Emitted after the user changed the text.
    Signal<bool(Widget&)> contentChange;

    void measure(int parentWidth, int parentHeight) override;
    void onDraw(ColorDrawBuf& buf) override;
    bool onKeyEvent(const KeyEvent& event) override;
    bool onMouseEvent(const MouseEvent& event) override;
    void onFocusChanged(bool focused) override;
    bool setProperty(const std::string& name, const MarkupValue& value) override;
    static std::vector<PropertyDescriptor> propertyList();

private:
    int positionAt(int x) const;
    void ensureCaretVisible();

    std::string text_;
    int caret_ = 0;
    int anchor_ = 0;
    int scroll_ = 0;       // pixels of text scrolled out on the left; 0 without the focus
    int shownScroll_ = 0;  // scroll_ at the last drawing: where a click lands in the text
};

}  // namespace ui
