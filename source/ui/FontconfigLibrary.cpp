/*
 * Loads fontconfig at run time and binds each listed function into one process-wide table.
 */
#include "ui/FontconfigLibrary.h"

namespace ui {

bool FontconfigLibrary::load() {
    if (!library.open({"libfontconfig.so.1", "libfontconfig.so"})) return false;
    bool ok = true;
// Every name is still tried after a failure; any failure unloads everything, resetting all the
// function pointers.
#define UI_BIND(name) ok = library.bind(name, #name) && ok;
    UI_FONTCONFIG_FUNCTIONS(UI_BIND)
#undef UI_BIND
    if (!ok) unload();
    return ok;
}

void FontconfigLibrary::unload() {
#define UI_RESET(name) name = nullptr;
    UI_FONTCONFIG_FUNCTIONS(UI_RESET)
#undef UI_RESET
    library.close();
}

FontconfigLibrary& fontconfig() {
    static FontconfigLibrary table;
    return table;
}

}  // namespace ui
