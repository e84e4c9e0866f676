#pragma once

#include <fontconfig/fontconfig.h>

#include "ui/DynamicLibrary.h"

namespace ui {

// The formatter would stagger a list macro's lines ever further to the right.
// clang-format off
#define UI_FONTCONFIG_FUNCTIONS(X)                                                                 \
    X(FcInitLoadConfigAndFonts) X(FcConfigDestroy) X(FcPatternCreate) X(FcPatternDestroy)          \
    X(FcPatternAddBool) X(FcObjectSetCreate) X(FcObjectSetAdd) X(FcObjectSetDestroy)               \
    X(FcFontList) X(FcFontSetDestroy) X(FcPatternGetString) X(FcPatternGetInteger)
// clang-format on

// fontconfig's functions, typed from its headers.
struct FontconfigLibrary {
#define UI_DECLARE(name) decltype(&::name) name = nullptr;
    UI_FONTCONFIG_FUNCTIONS(UI_DECLARE)
#undef UI_DECLARE

    DynamicLibrary library;

    bool load();
    void unload();
    bool loaded() const { return library.isOpen(); }
};

FontconfigLibrary& fontconfig();

}  // namespace ui
