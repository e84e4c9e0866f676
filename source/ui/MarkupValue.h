#pragma once

#include <string>
#include <vector>

#include "ui/Color.h"
#include "ui/Rect.h"

namespace ui {

// A property value as written in markup, with its place for error messages. The conversions
// raise MarkupError when the value has another form.
class MarkupValue {
public:
    enum class Kind {
        string,      // "text"
        number,      // 12, -3, 1.5
        dimension,   // a number with a unit: 10pt, 4px
        color,       // #RRGGBB or #TTRRGGBB
        identifier,  // true, false, fill, wrap, visible...
        list,        // [value, value, ...]
    };

    Kind kind = Kind::string;
    std::string text;                // the string, identifier or unit; the colour's digits
    double number = 0;               // number and dimension
    std::vector<MarkupValue> items;  // list
    std::string fileName;
    int line = 0;
    int column = 0;

    std::string asString() const;  // strings, and identifiers and numbers as written
    bool asBool() const;           // true or false
    int asInt() const;             // a whole number within 32 bits
    Color asColor() const;         // #RRGGBB (opaque) or #TTRRGGBB
    int asPixels() const;          // a number (pixels) or a dimension in px or pt
    // One length for all four sides, or a list of four (left, top, right, bottom).
    Rect asSides() const;
    // A layout size: a number of pixels, or fill / wrap.
    int asLayoutSize() const;
    std::vector<std::string> asStringList() const;

    [[noreturn]] void fail(const std::string& message) const;
};

}  // namespace ui
