#pragma once

#include <memory>
#include <string_view>

namespace ui {

class Platform;

// Exit statuses of a failed start-up.
namespace ExitStatus {
constexpr int ok = 0;
constexpr int noSdlLibrary = 1;       // SDL2 cannot be loaded: "Cannot load SDL2 library"
constexpr int freeTypeFailed = 1;     // FreeType cannot be loaded or initialised
constexpr int sdlInitFailed = 2;      // SDL2 cannot be initialised
constexpr int noFonts = 3;            // no font could be registered
constexpr int uncaughtException = 1;  // an exception escaped the application
}  // namespace ExitStatus

// What the no-display report advises when the application gives no advice of its own.
inline constexpr std::string_view defaultNoDisplayAdvice =
    "Set DISPLAY or WAYLAND_DISPLAY, or run the program on a virtual X display (Xvfb).";

// The toolkit's life: the constructor starts it (logging at threshold warning, SDL2 loaded,
// FreeType loaded and initialised, fonts registered from fontconfig or the font folders,
// resources and theme, SDL2 initialised, the platform object), in that order, stopping at the
// first failure; the destructor releases everything that was started and quits SDL2.
// runApplication uses one; tests may use one directly.
//
// SDL2 initialised on a video driver that shows nothing (offscreen, dummy) counts as SDL2
// failing to initialise, unless the driver was asked for through SDL_VIDEODRIVER or SDL2's
// hint: SDL2 falls back to such a driver when it finds no display. The one line logged then
// ends with `noDisplayAdvice`, one or more sentences on how to run the program without one.
class Toolkit {
public:
    explicit Toolkit(std::string_view noDisplayAdvice = {});
    ~Toolkit();
    Toolkit(const Toolkit&) = delete;
    Toolkit& operator=(const Toolkit&) = delete;

    // ExitStatus::ok when the toolkit is ready, else the status of the failure.
    int status() const { return status_; }

private:
    int status_ = ExitStatus::ok;
    bool sdlInitialised_ = false;
    std::unique_ptr<Platform> platform_;
};

}  // namespace ui
