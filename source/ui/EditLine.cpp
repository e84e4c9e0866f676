/*
 * Implements the one-line text field: the text is a UTF-8 byte string, and the caret and selection
 * anchor are byte offsets into it, with a horizontal scroll in pixels kept beside them. Key and
 * mouse handlers move the caret through setCaretPosition or edit through replaceSelection, and
 * both end in ensureCaretVisible and invalidate, so each such change rescrolls and redraws. onDraw
 * records the scroll it drew with, and positionAt maps a click through that recorded value rather
 * than the current one. Only user edits emit contentChange; setText and the setters stay silent.
 */
#include "ui/EditLine.h"

#include <algorithm>

#include "ui/Font.h"
#include "ui/MarkupValue.h"
#include "ui/Platform.h"
#include "ui/Theme.h"

namespace ui {

namespace {

// A UTF-8 continuation byte has the pattern 10xxxxxx and never starts a character.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Steps back one character, past any continuation bytes to their lead byte: for "aé" (61 C3 A9)
// and pos 3 it stops at 1. Positions at or below 0 give 0.
int previousBoundary(const std::string& s, int pos) {
    if (pos <= 0) return 0;
    --pos;
    while (pos > 0 && isContinuationByte(s[static_cast<std::size_t>(pos)])) --pos;
    return pos;
}

// Positions at or past the end give the size; otherwise it skips the continuation bytes that
// follow the next byte.
int nextBoundary(const std::string& s, int pos) {
    const int size = static_cast<int>(s.size());
    if (pos >= size) return size;
    ++pos;
    while (pos < size && isContinuationByte(s[static_cast<std::size_t>(pos)])) ++pos;
    return pos;
}

// Every byte from 0x80 up counts as part of a word, so non-ASCII characters join the words around
// them.
bool isWordByte(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return u >= 0x80 || std::isalnum(u) || c == '_';
}

// Ctrl+Left: to the start of the word before the caret.
int previousWord(const std::string& s, int pos) {
    while (pos > 0 && !isWordByte(s[static_cast<std::size_t>(pos - 1)])) --pos;
    while (pos > 0 && isWordByte(s[static_cast<std::size_t>(pos - 1)])) --pos;
    // Snaps the result to the start of the character it lies in. For "foo bar" and pos 7 the loops
    // stop at 4, which stays 4.
    return previousBoundary(s, nextBoundary(s, pos));
}

// Ctrl+Right: past the end of the word after the caret.
int nextWord(const std::string& s, int pos) {
    // Skips the rest of a word and then the gap after it, so for "foo bar" and pos 0 the result is
    // 4, the start of the next word.
    const int size = static_cast<int>(s.size());
    while (pos < size && isWordByte(s[static_cast<std::size_t>(pos)])) ++pos;
    while (pos < size && !isWordByte(s[static_cast<std::size_t>(pos)])) ++pos;
    return pos;
}

// A line of typed or pasted text: up to the first line break, without control characters.
std::string singleLine(const std::string& s) {
    std::string out;
    for (char c : s) {
        // Everything from the first line break on is dropped, and bytes below 0x20 and 0x7F are
        // left out while UTF-8 bytes pass: "ab\tc\nd" gives "abc".
        if (c == '\n' || c == '\r') break;
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
    }
    return out;
}

}  // namespace

EditLine::EditLine(std::string id, std::string text) : Widget(std::move(id)) {
    setFocusable(true);
    setTrackHover(true);
    setPadding(theme().fieldPadding);
    setMargins(theme().controlMargins);
    // A new field has no focus, so setText leaves its scroll at 0.
    setText(std::move(text));
}

void EditLine::setText(std::string text) {
    text_ = std::move(text);
    // Caret and anchor meet at the end, so no selection remains; the scroll is reset before
    // ensureCaretVisible recomputes it.
    caret_ = anchor_ = static_cast<int>(text_.size());
    scroll_ = 0;
    ensureCaretVisible();
    invalidate();
}

void EditLine::setCaretPosition(int pos, bool extendSelection) {
    // Out-of-range positions clamp to 0 through size; a position inside a character then moves
    // back to its start, so pos 1 in "é" (C3 A9) becomes 0.
    pos = std::clamp(pos, 0, static_cast<int>(text_.size()));
    // Keep positions on character boundaries.
    while (pos > 0 && pos < static_cast<int>(text_.size()) &&
           isContinuationByte(text_[static_cast<std::size_t>(pos)]))
        --pos;
    caret_ = pos;
    // With extendSelection the anchor stays put and the range up to the new caret becomes the
    // selection.
    if (!extendSelection) anchor_ = pos;
    ensureCaretVisible();
    invalidate();
}

int EditLine::selectionStart() const { return std::min(caret_, anchor_); }
int EditLine::selectionEnd() const { return std::max(caret_, anchor_); }

std::string EditLine::selectedText() const {
    return text_.substr(static_cast<std::size_t>(selectionStart()),
                        static_cast<std::size_t>(selectionEnd() - selectionStart()));
}

void EditLine::selectAll() {
    anchor_ = 0;
    caret_ = static_cast<int>(text_.size());
    ensureCaretVisible();
    invalidate();
}

void EditLine::replaceSelection(const std::string& s) {
    const int start = selectionStart();
    text_.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(selectionEnd() - start),
                  s);
    // The caret lands after the inserted text: replacing bytes 2 to 5 of "abcdefg" with "XY" gives
    // "abXYfg" and caret 4. The key handlers emit contentChange after calling this.
    caret_ = anchor_ = start + static_cast<int>(s.size());
    ensureCaretVisible();
    invalidate();
}

void EditLine::measure(int parentWidth, int parentHeight) {
    auto f = font();
    const int textWidth = f ? f->textWidth(text_) : 0;
    // Two extra pixels leave room for the caret after the last character, and the width never goes
    // below four times the font size, 48 pixels at size 12.
    measuredContent(parentWidth, parentHeight, std::max(textWidth + 2, 4 * fontSize()),
                    f ? f->height() : 0);
}

void EditLine::ensureCaretVisible() {
    if (!focused()) {
        scroll_ = 0;
        return;
    }
    auto f = font();
    const int width = contentRect().width();
    // Without a font or a laid-out width the scroll is left as it is.
    if (!f || width <= 0) return;
    const int textWidth = f->textWidth(text_);
    const int caretX =
        f->textWidth(std::string_view(text_).substr(0, static_cast<std::size_t>(caret_)));
    // With width 100, text 300 wide and the caret at 250 from scroll 0, the scroll becomes 152 and
    // the caret shows at 98, two pixels inside the right edge; the clamp's limit here is 202.
    if (caretX - scroll_ > width - 2) scroll_ = caretX - width + 2;
    if (caretX - scroll_ < 0) scroll_ = caretX;
    // No empty room on the right while text is scrolled out on the left.
    scroll_ = std::clamp(scroll_, 0, std::max(textWidth + 2 - width, 0));
}

int EditLine::positionAt(int x) const {
    auto f = font();
    if (!f) return 0;
    std::vector<int> bytes, offsets;
    f->charPositions(text_, bytes, offsets);
    // The click aims at the text as it was drawn: gaining the focus with this click may have
    // scrolled it since.
    const int target = x - contentRect().left + shownScroll_;
    // Picks the boundary whose pen offset is nearest the target, the earlier one on a tie: with
    // offsets 0, 7, 14 and target 10, index 1 wins (3 against 4). charPositions always yields
    // position 0, so bytes[best] exists even for empty text.
    std::size_t best = 0;
    for (std::size_t i = 0; i < offsets.size(); ++i)
        if (std::abs(offsets[i] - target) < std::abs(offsets[best] - target)) best = i;
    return bytes[best];
}

void EditLine::onDraw(ColorDrawBuf& buf) {
    if (visibility() != Visibility::visible) return;
    const Theme& t = theme();
    const Rect r = pos();
    buf.fillRect(r, isFullyTransparent(backgroundColor()) ? t.fieldBackground : backgroundColor());
    // The focused field gets an accent frame plus a 2-pixel accent bar along its bottom;
    // unfocused, the border colour changes while an enabled field is hovered.
    if (focused()) {
        buf.drawFrame(r, t.accent);
        buf.fillRect(Rect{r.left, r.bottom - 2, r.right, r.bottom}, t.accent);
    } else {
        buf.drawFrame(r, enabled() && hovered() ? 0x333333 : t.fieldBorder);
    }
    auto f = font();
    if (!f) return;
    const Rect content = contentRect();
    ClipSaver clip(buf, content);
    // Kept for positionAt, so a click is read against what was on screen.
    shownScroll_ = scroll_;
    const int x = content.left - scroll_;
    const int y = content.top + (content.height() - f->height()) / 2;
    const Color color = enabled() ? textColor() : t.disabledTextColor;
    f->drawText(buf, x, y, text_, color);
    const std::string_view view(text_);
    // The selected part is painted over: its background, then the whole text again in the
    // selection colour, both clipped to the selection rectangle, so only the selected characters
    // change colour. Without the focus no selection is shown.
    if (focused() && selectionStart() != selectionEnd()) {
        const int x0 = x + f->textWidth(view.substr(0, static_cast<std::size_t>(selectionStart())));
        const int x1 = x + f->textWidth(view.substr(0, static_cast<std::size_t>(selectionEnd())));
        const Rect sel{x0, y, x1, y + f->height()};
        ClipSaver selClip(buf, sel);
        buf.fillRect(sel, t.selectionBackground);
        f->drawText(buf, x, y, text_, t.selectionText);
    }
    if (focused()) {
        const int cx = x + f->textWidth(view.substr(0, static_cast<std::size_t>(caret_)));
        buf.fillRect(Rect{cx, y, cx + 1, y + f->height()}, t.caretColor);
    }
}

bool EditLine::onKeyEvent(const KeyEvent& event) {
    // The base widget sees each key first; a disabled field then passes every remaining key on.
    if (Widget::onKeyEvent(event)) return true;
    if (!enabled()) return false;
    if (event.action == KeyAction::text) {
        const std::string typed = singleLine(event.text);
        // Text that filters down to nothing, such as a lone control character, is not consumed.
        if (typed.empty()) return false;
        replaceSelection(typed);
        contentChange(*this);
        return true;
    }
    if (event.action != KeyAction::keyDown) return false;
    const bool shift = (event.flags & KeyFlag::shift) != 0;
    const bool ctrl = (event.flags & KeyFlag::control) != 0;
    const bool alt = (event.flags & KeyFlag::alt) != 0;
    if (alt) return false;
    const bool hasSelection = selectionStart() != selectionEnd();
    switch (event.keyCode) {
        case KeyCode::left:
            // Left or Right with a selection and no Shift collapses it to that side instead of
            // moving; Ctrl moves by words.
            if (hasSelection && !shift)
                setCaretPosition(selectionStart());
            else
                setCaretPosition(
                    ctrl ? previousWord(text_, caret_) : previousBoundary(text_, caret_), shift);
            return true;
        case KeyCode::right:
            if (hasSelection && !shift)
                setCaretPosition(selectionEnd());
            else
                setCaretPosition(ctrl ? nextWord(text_, caret_) : nextBoundary(text_, caret_),
                                 shift);
            return true;
        case KeyCode::home:
            setCaretPosition(0, shift);
            return true;
        case KeyCode::end:
            setCaretPosition(static_cast<int>(text_.size()), shift);
            return true;
        case KeyCode::backspace:
            // Without a selection the anchor moves back one character, or one word with Ctrl, so
            // the span up to the caret becomes the selection that is deleted; at position 0 that
            // span is empty and the key is still consumed.
            if (!hasSelection)
                anchor_ = ctrl ? previousWord(text_, caret_) : previousBoundary(text_, caret_);
            if (selectionStart() != selectionEnd()) {
                replaceSelection({});
                contentChange(*this);
            }
            return true;
        case KeyCode::del:
            if (shift && !ctrl) {  // Shift+Delete cuts
                // The cut copies and then falls through to the deletion below; with nothing
                // selected Shift+Delete deletes nothing, as the anchor is not moved.
                if (hasSelection && Platform::exists())
                    Platform::instance().setClipboardText(selectedText());
            } else if (!hasSelection) {
                anchor_ = ctrl ? nextWord(text_, caret_) : nextBoundary(text_, caret_);
            }
            if (selectionStart() != selectionEnd()) {
                replaceSelection({});
                contentChange(*this);
            }
            return true;
        default:
            break;
    }
    if (!ctrl) return false;  // plain letters and the like go on to the parents
    switch (event.keyCode) {
        case 'A':
            selectAll();
            return true;
        case 'C':
        case KeyCode::insert:
            if (hasSelection && Platform::exists())
                Platform::instance().setClipboardText(selectedText());
            return true;
        case 'X':
            if (hasSelection) {
                if (Platform::exists()) Platform::instance().setClipboardText(selectedText());
                replaceSelection({});
                contentChange(*this);
            }
            return true;
        case 'V': {
            // An empty clipboard still deletes a selection.
            const std::string pasted =
                Platform::exists() ? singleLine(Platform::instance().clipboardText()) : "";
            if (!pasted.empty() || hasSelection) {
                replaceSelection(pasted);
                contentChange(*this);
            }
            return true;
        }
        default:
            return false;
    }
}

bool EditLine::onMouseEvent(const MouseEvent& event) {
    if (!enabled() || event.button == MouseButton::right || event.button == MouseButton::middle)
        return false;
    switch (event.action) {
        case MouseAction::buttonDown: {
            // The pressed state lets later pointer moves drag out a selection.
            setPressedState(true);
            const int clicked = positionAt(event.x);
            // The clicked character stays under the pointer: scroll from the text as it was
            // drawn, not as gaining the focus with this click has scrolled it since.
            scroll_ = shownScroll_;
            setCaretPosition(clicked);
            return true;
        }
        case MouseAction::move:
            if (!pressed()) return false;
            // The anchor stays where the press put it, so dragging selects the range between the
            // press and the pointer.
            setCaretPosition(positionAt(event.x), true);
            return true;
        case MouseAction::buttonUp:
            setPressedState(false);
            return true;
        default:
            return false;
    }
}

void EditLine::onFocusChanged(bool focused) {
    // Gaining the focus scrolls from the unscrolled text only as far as the caret needs.
    scroll_ = 0;
    if (focused) ensureCaretVisible();
    Widget::onFocusChanged(focused);
}

bool EditLine::setProperty(const std::string& name, const MarkupValue& value) {
    if (name == "text") {
        setText(value.asString());
        return true;
    }
    return Widget::setProperty(name, value);
}

std::vector<PropertyDescriptor> EditLine::propertyList() {
    auto list = Widget::propertyList();
    // The text property is listed first, before those of the base widget.
    list.insert(list.begin(), PropertyDescriptor{PropertyType::text, "text"});
    return list;
}

}  // namespace ui
