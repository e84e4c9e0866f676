#pragma once

#include <string_view>

namespace app {

// The main window's widget tree: the row of controls, the drawing board and the key help.
inline constexpr std::string_view windowMarkup = R"(VerticalLayout {
    backgroundColor: #c0c0c0
    padding: 10pt
    layoutWidth: 750
    HorizontalLayout {
        Button { id: "btnRender"; text: "Render" }
        ComboBox { id: "world" }
        TextWidget { text: "Heading:" }
        EditLine { id: "heading"; text: "90"; layoutWidth: 50 }
        CheckBox { id: "dyndt"; text: "Dyn. step"; checked: false }
        CheckBox { id: "walls"; text: "Walls"; checked: false }
        TextWidget { text: "Range:" }
        EditLine { id: "range"; text: "8"; layoutWidth: 70 }
        TextWidget { text: "R:" }
        EditLine { id: "R"; text: "1000"; layoutWidth: 70 }
        TextWidget { id: "out"; text: "" }
    }
    DrawingBoard { id: "pic" }
    TextWidget { text: "WASD - move and turn, IJKL - rotate 3D view, U/O - zoom it." }
}
)";

}  // namespace app
