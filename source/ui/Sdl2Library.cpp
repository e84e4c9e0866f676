/*
 * Opens the first SDL2 library found under three names and binds each listed function into the
 * table; if any binding fails, every pointer is reset and the library closed.
 */
#include "ui/Sdl2Library.h"

namespace ui {

bool Sdl2Library::load() {
    if (!library.open({"libSDL2-2.0.so.0", "libSDL2-2.0.so", "libSDL2.so"})) return false;
    bool ok = true;
// ok is checked after bind, so binding goes on past a failure.
#define UI_BIND(name) ok = library.bind(name, #name) && ok;
    UI_SDL2_FUNCTIONS(UI_BIND)
#undef UI_BIND
    if (!ok) unload();
    return ok;
}

void Sdl2Library::unload() {
#define UI_RESET(name) name = nullptr;
    UI_SDL2_FUNCTIONS(UI_RESET)
#undef UI_RESET
    library.close();
}

Sdl2Library& sdl() {
    static Sdl2Library table;
    return table;
}

}  // namespace ui
