// A tiny application for the start-up tests: what it does is chosen by its first argument.
//   quit    show a window, ask SDL2 to quit and run the message loop
//   status  return 7 at once
//   throw   let an exception escape
#include <stdexcept>

#include "ui/Application.h"
#include "ui/Platform.h"
#include "ui/Sdl2Library.h"
#include "ui/parseMarkup.h"

int UIAppMain(const std::vector<std::string>& args) {
    const std::string mode = args.size() > 1 ? args[1] : "";
    if (mode == "status") return 7;
    if (mode == "throw") throw std::runtime_error("deliberate failure");
    auto window = ui::Platform::instance().createWindow("start-up test", nullptr, 1, 200, 100);
    // A handler holding the window that holds it: the toolkit's shut-down must break the
    // cycle, or the leak checker of the sanitizer build fails this run.
    auto root = ui::parseMarkup("VerticalLayout { Button { id: b; text: \"x\" } }");
    window->setMainWidget(root);
    root->keyEvent.connect([window](ui::Widget&, const ui::KeyEvent&) { return window->isOpen(); });
    window->show();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ui::sdl().SDL_PushEvent(&quit);
    return ui::Platform::instance().enterMessageLoop();
}

int main(int argc, char** argv) { return ui::runApplication(argc, argv); }
