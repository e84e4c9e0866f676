/*
 * Converts a parsed markup value into the C++ type a property needs, throwing MarkupError with the
 * value's file, line and column when the kind or range does not fit. The conversions build on one
 * another: asSides and asLayoutSize go through asPixels, which hands plain numbers to asInt, and
 * asStringList applies asString to each item, so a bad item reports its own place.
 */
#include "ui/MarkupValue.h"

#include <cmath>
#include <limits>

#include "ui/MarkupError.h"
#include "ui/Widget.h"
#include "ui/units.h"

namespace ui {

// Never returns, so a conversion may end in a call to it without a return statement.
void MarkupValue::fail(const std::string& message) const {
    throw MarkupError(fileName, line, column, message);
}

std::string MarkupValue::asString() const {
    switch (kind) {
        case Kind::string:
        case Kind::identifier:
            return text;
        case Kind::number: {
            std::string s = std::to_string(number);
            // Whole numbers below 1e15 drop the six decimals that std::to_string gives a double:
            // 12.0 gives "12", while 1.5 stays "1.500000".
            if (number == std::floor(number) && std::fabs(number) < 1e15)
                s = std::to_string(static_cast<long long>(number));
            return s;
        }
        default:
            fail("expected a text");
    }
}

bool MarkupValue::asBool() const {
    if (kind == Kind::identifier && text == "true") return true;
    if (kind == Kind::identifier && text == "false") return false;
    fail("expected true or false");
}

int MarkupValue::asInt() const {
    // Rejects fractions and values outside int, so the cast below cannot overflow: 2.5 and 3e9
    // fail, -7 passes.
    if (kind != Kind::number || number != std::floor(number) ||
        number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        fail("expected a whole number");
    return static_cast<int>(number);
}

Color MarkupValue::asColor() const {
    if (kind != Kind::color || (text.size() != 6 && text.size() != 8))
        fail("expected a colour #RRGGBB or #TTRRGGBB");
    // The digits are read as one hexadecimal word, so six digits give a value below 0x1000000 and
    // eight also fill the top byte.
    return static_cast<Color>(std::stoul(text, nullptr, 16));
}

int MarkupValue::asPixels() const {
    if (kind == Kind::number) return asInt();
    if (kind == Kind::dimension) {
        // The bound keeps the rounded result of a px length well inside int.
        if (std::fabs(number) > 1e6) fail("length out of range");
        // Rounds half away from zero: 4.5px gives 5, -4.5px gives -5.
        if (text == "px") return static_cast<int>(std::lround(number));
        if (text == "pt") return pointsToPixels(number);
        fail("unknown unit \"" + text + "\"; use px or pt");
    }
    fail("expected a length such as 10pt or 4px");
}

Rect MarkupValue::asSides() const {
    if (kind == Kind::list) {
        if (items.size() != 4) fail("expected four lengths: left, top, right, bottom");
        return Rect{items[0].asPixels(), items[1].asPixels(), items[2].asPixels(),
                    items[3].asPixels()};
    }
    const int all = asPixels();
    return Rect{all, all, all, all};
}

int MarkupValue::asLayoutSize() const {
    // The identifiers are tried before any length; a length below 0 is refused, so only fill and
    // wrap reach the result in place of a pixel count.
    if (kind == Kind::identifier && text == "fill") return fillParent;
    if (kind == Kind::identifier && text == "wrap") return wrapContent;
    const int px = asPixels();
    if (px < 0) fail("a layout size is fill, wrap or a length of 0 or more");
    return px;
}

std::vector<std::string> MarkupValue::asStringList() const {
    if (kind != Kind::list) fail("expected a list such as [\"a\", \"b\"]");
    std::vector<std::string> out;
    for (const auto& item : items) out.push_back(item.asString());
    return out;
}

}  // namespace ui
