#pragma once

// What an edit line shows of its text, measured and compared with the real font.
#include <gtest/gtest.h>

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

}  // namespace testsupport
