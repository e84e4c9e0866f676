#include "app/startShell.h"
#include "ui/Application.h"
#include "ui/Platform.h"

// The command line is accepted and ignored. The shell's state lives as long as the window's
// widget tree, whose handlers share it; the toolkit lets the tree go when the window closes.
int UIAppMain(const std::vector<std::string>&) {
    const auto state = app::startShell();
    return ui::Platform::instance().enterMessageLoop();
}
