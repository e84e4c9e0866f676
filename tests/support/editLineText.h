#pragma once

// What an edit line shows of its text, measured and compared with the real font.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>

#include "ui/ColorDrawBuf.h"
#include "ui/EditLine.h"
#include "ui/Font.h"
#include "ui/FontManager.h"
#include "ui/Theme.h"

namespace testsupport {

// The font the field draws with.
inline std::shared_ptr<ui::Font> fieldFont(const ui::EditLine& field) {
    return ui::FontManager::instance().font(field.fontFace(), field.fontSize(), field.fontItalic());
}

// Whether the field, as last drawn into `buf` (enabled, without the focus, the pointer and a
// selection), shows its text starting at the left edge of its content: its content area must
// equal the text drawn on its own from that edge, so that the first character stands at the
// edge and the text is cut, if at all, at the right only.
inline testing::AssertionResult showsTextFromLeftEdge(const ui::ColorDrawBuf& buf,
                                                      const ui::EditLine& field) {
    const auto font = fieldFont(field);
    if (!font) return testing::AssertionFailure() << "no font";
    const ui::Rect content = field.contentRect();
    ui::ColorDrawBuf alone(content.width(), content.height());
    alone.fill(ui::theme().fieldBackground);
    font->drawText(alone, 0, (content.height() - font->height()) / 2, field.text(),
                   field.textColor());
    for (int y = 0; y < content.height(); ++y)
        for (int x = 0; x < content.width(); ++x) {
            const std::uint32_t shown = buf.pixel(content.left + x, content.top + y) & 0xFFFFFF;
            const std::uint32_t expected = alone.pixel(x, y) & 0xFFFFFF;
            if (shown != expected)
                return testing::AssertionFailure()
                       << "\"" << field.text() << "\" differs from the text drawn at the left "
                       << "edge at content column " << x << ", row " << y;
        }
    return testing::AssertionSuccess();
}

// Whether the field, as drawn into `buf`, shows the caret in pixel column `x`: the caret colour
// over the whole line of text.
inline testing::AssertionResult showsCaretAt(const ui::ColorDrawBuf& buf, const ui::EditLine& field,
                                             int x) {
    const auto font = fieldFont(field);
    if (!font) return testing::AssertionFailure() << "no font";
    const ui::Rect content = field.contentRect();
    const int top = content.top + (content.height() - font->height()) / 2;
    for (int y = std::max(top, content.top); y < std::min(top + font->height(), content.bottom);
         ++y)
        if ((buf.pixel(x, y) & 0xFFFFFF) != (ui::theme().caretColor & 0xFFFFFF))
            return testing::AssertionFailure() << "no caret in column " << x << " at row " << y;
    return testing::AssertionSuccess();
}

// Whether the field's pixels in `after` equal those in `before` except in its frame (the
// one-pixel border and the two-pixel bar along the bottom, which together mark the focus) and
// in the pixel columns `columns`, where a caret was or now is. Text that moved differs almost
// everywhere else.
inline testing::AssertionResult changedOnlyInFrameAndColumns(const ui::ColorDrawBuf& before,
                                                             const ui::ColorDrawBuf& after,
                                                             const ui::EditLine& field,
                                                             std::initializer_list<int> columns) {
    const ui::Rect r = field.pos();
    for (int y = r.top + 1; y < r.bottom - 2; ++y)
        for (int x = r.left + 1; x < r.right - 1; ++x) {
            if (std::find(columns.begin(), columns.end(), x) != columns.end()) continue;
            if ((before.pixel(x, y) & 0xFFFFFF) != (after.pixel(x, y) & 0xFFFFFF))
                return testing::AssertionFailure()
                       << "\"" << field.text() << "\" changed at column " << x - r.left << ", row "
                       << y - r.top << " of the field";
        }
    return testing::AssertionSuccess();
}

}  // namespace testsupport
