#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include "ui/DynamicLibrary.h"

namespace ui {

// The formatter would stagger a list macro's lines ever further to the right.
// clang-format off
#define UI_FREETYPE_FUNCTIONS(X)                                                                   \
    X(FT_Init_FreeType) X(FT_Done_FreeType) X(FT_New_Face) X(FT_Done_Face)                         \
    X(FT_Set_Pixel_Sizes) X(FT_Get_Char_Index) X(FT_Load_Glyph) X(FT_Render_Glyph)                 \
    X(FT_Get_Kerning)
// clang-format on

// FreeType's functions, typed from its headers, and the library instance of the process.
struct FreeTypeLibrary {
#define UI_DECLARE(name) decltype(&::name) name = nullptr;
    UI_FREETYPE_FUNCTIONS(UI_DECLARE)
#undef UI_DECLARE

    DynamicLibrary library;
    FT_Library instance = nullptr;

    // Opens FreeType, binds its functions and initialises an instance.
    bool load();
    void unload();
    bool loaded() const { return instance != nullptr; }
};

FreeTypeLibrary& freeType();

}  // namespace ui
