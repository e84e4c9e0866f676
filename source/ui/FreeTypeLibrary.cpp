/*
 * Loads FreeType at run time, binds each listed function, then creates the process's one library
 * instance; a failure at any step leaves everything unloaded.
 */
#include "ui/FreeTypeLibrary.h"

#include <string>

namespace ui {

bool FreeTypeLibrary::load() {
    if (!library.open({"libfreetype.so.6", "libfreetype.so"})) return false;
    bool ok = true;
#define UI_BIND(name) ok = library.bind(name, #name) && ok;
    UI_FREETYPE_FUNCTIONS(UI_BIND)
#undef UI_BIND
    if (ok) {
        const FT_Error e = FT_Init_FreeType(&instance);
        if (e != 0) {
            instance = nullptr;
            library.setError("FT_Init_FreeType failed with error " + std::to_string(e));
            ok = false;
        }
    }
    if (!ok) {
        // The error is copied before unload and set again after it, so the caller still sees why
        // loading failed.
        const std::string error = library.error();
        unload();
        library.setError(error);
    }
    return ok;
}

void FreeTypeLibrary::unload() {
    if (instance && FT_Done_FreeType) FT_Done_FreeType(instance);
    instance = nullptr;
#define UI_RESET(name) name = nullptr;
    UI_FREETYPE_FUNCTIONS(UI_RESET)
#undef UI_RESET
    library.close();
}

FreeTypeLibrary& freeType() {
    static FreeTypeLibrary table;
    return table;
}

}  // namespace ui
