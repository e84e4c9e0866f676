#pragma once

#include <string>

#include "ui/Color.h"
#include "ui/Rect.h"

namespace ui {

// The toolkit's defaults: colours, font and the sizes of the controls.
struct Theme {
    std::string fontFace = "DejaVu Sans";  // preferred face; any registered face serves
    // Pixels. Numbers are what fields hold most: at 13 pixels a digit of DejaVu Sans is 8
    // pixels wide, so a field 50 pixels wide holds five of them and the caret, and one 70
    // pixels wide seven.
    int fontSize = 13;
    Color textColor = 0x202020;
    Color disabledTextColor = 0x909090;
    Color windowBackground = 0xF0F0F0;
    Color accent = 0x0078D7;  // focus frames, hover borders, selections

    Color buttonFace = 0xE1E1E1;
    Color buttonHover = 0xE5F1FB;
    Color buttonPressed = 0xCCE4F7;
    Color buttonBorder = 0xADADAD;

    Color fieldBackground = 0xFFFFFF;
    Color fieldBorder = 0x7A7A7A;
    Color selectionBackground = 0x3399FF;
    Color selectionText = 0xFFFFFF;
    Color caretColor = 0x000000;

    Color listBackground = 0xFFFFFF;
    Color listHighlight = 0x0078D7;
    Color listHighlightText = 0xFFFFFF;

    Rect buttonPadding{12, 5, 12, 5};
    Rect fieldPadding{4, 4, 4, 4};  // 3 pixels between the 1-pixel frame and the text
    Rect textPadding{2, 4, 2, 4};
    Rect controlMargins{3, 3, 3, 3};
    int checkBoxSize = 15;
};

// The theme in use.
const Theme& theme();

}  // namespace ui
