#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ui/MarkupError.h"
#include "ui/Widget.h"

namespace ui {

// Builds a widget tree from markup text. The language:
//
//     // a comment; /* block comments */ too
//     VerticalLayout {
//         padding: 10pt; backgroundColor: #c0c0c0; layoutWidth: 750
//         Button { id: btnRender; text: "Render" }
//         ComboBox { id: world; items: ["Earth", "Ball"] }
//     }
//
// An entry is a class name of the WidgetRegistry followed by a block; inside the block come
// properties `name: value` and child entries, in any order, separated by newlines or
// semicolons. Values are strings in double quotes (escapes \" \\ \n \t), numbers, numbers with
// a unit (10pt, 4px), colours #RRGGBB or #TTRRGGBB, words (true, false, fill, wrap...) and
// lists in brackets. The metadata of the class creates the widget, then the properties are set
// in the order written. There is exactly one root entry.
//
// Unknown classes, unknown properties, wrong values and malformed text raise MarkupError with
// the line and column; nothing of a failed parse is kept. With a parent the new tree is added
// as its last child.
std::shared_ptr<Widget> parseMarkup(std::string_view text, const std::string& fileName = {},
                                    Widget* parent = nullptr);

}  // namespace ui
