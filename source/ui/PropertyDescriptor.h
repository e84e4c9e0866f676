#pragma once

#include <string>

namespace ui {

// The value types of markup properties.
enum class PropertyType {
    text,       // a character string
    flag,       // a boolean
    integer,    // a 32-bit signed integer
    color,      // a colour word, written #RRGGBB or #TTRRGGBB
    dimension,  // a length: pixels, or points with the suffix "pt"
    textList,   // a list of strings, written ["a", "b"]
};

struct PropertyDescriptor {
    PropertyType type;
    std::string name;
    bool operator==(const PropertyDescriptor&) const = default;
};

}  // namespace ui
