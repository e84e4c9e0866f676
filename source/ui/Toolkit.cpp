#include "ui/Toolkit.h"

#include <cstdio>
#include <string>

#include "ui/FontManager.h"
#include "ui/FontconfigLibrary.h"
#include "ui/ForeignAllocations.h"
#include "ui/FreeTypeLibrary.h"
#include "ui/Log.h"
#include "ui/Platform.h"
#include "ui/Resources.h"
#include "ui/Sdl2Library.h"
#include "ui/Theme.h"

namespace ui {

Toolkit::Toolkit() {
    setLogLevel(LogLevel::warning);

    if (!sdl().load()) {
        logError("Cannot load SDL2 library");
        status_ = ExitStatus::noSdlLibrary;
        return;
    }
    if (!freeType().load()) {
        const std::string reason = freeType().library.error();
        std::fprintf(stderr, "Error: cannot load or initialise the FreeType library (%s)\n",
                     reason.c_str());
        logError("Cannot initialize font manager");
        status_ = ExitStatus::freeTypeFailed;
        return;
    }
    if (FontManager::instance().registerSystemFonts() == 0) {
        logError("No fonts registered: fontconfig lists none and the font folders hold none");
        logError("Cannot initialize font manager: install a scalable font such as DejaVu");
        status_ = ExitStatus::noFonts;
        return;
    }
    theme();
    Resources::instance();

    int initResult;
    {
        const ForeignAllocations foreign;
        initResult = sdl().SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS);
    }
    if (initResult != 0) {
        logError(std::string("Cannot init SDL2: ") + sdl().SDL_GetError());
        status_ = ExitStatus::sdlInitFailed;
        return;
    }
    sdlInitialised_ = true;
    platform_ = std::make_unique<Platform>();
}

Toolkit::~Toolkit() {
    platform_.reset();
    FontManager::instance().clear();
    Resources::instance().clear();
    if (sdlInitialised_) sdl().SDL_Quit();
    fontconfig().unload();
    freeType().unload();
    sdl().unload();
}

}  // namespace ui
