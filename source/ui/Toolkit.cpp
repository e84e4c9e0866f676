#include "ui/Toolkit.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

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

namespace {

// When no display can be reached, SDL2 falls back to a video driver that runs without one and
// shows nothing: a program on it would run invisibly and never end.
bool showsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

// Whether the video-driver hint, which SDL2 also reads from SDL_VIDEODRIVER, names `driver`.
// The hint is a comma-separated list, matched as SDL2 matches it: whole names, any case.
bool askedFor(std::string_view driver) {
    const char* hint = sdl().SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!hint) return false;
    std::string_view rest(hint);
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view name = rest.substr(0, comma);
        if (name.size() == driver.size() &&
            std::equal(name.begin(), name.end(), driver.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return true;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return false;
}

}  // namespace

Toolkit::Toolkit(std::string_view noDisplayAdvice) {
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
    // A driver that shows nothing is accepted only when it was asked for (as headless tests
    // do); fallen back to, it means that there is no display.
    const char* driver = sdl().SDL_GetCurrentVideoDriver();
    if (driver && showsNothing(driver) && !askedFor(driver)) {
        sdl().SDL_Quit();
        logError(std::string("Cannot init SDL2: no display found (SDL2 reached none and fell "
                             "back to its \"") +
                 driver + "\" video driver, which shows nothing). " +
                 std::string(noDisplayAdvice.empty() ? defaultNoDisplayAdvice : noDisplayAdvice));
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
