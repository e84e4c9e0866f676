#include "app/startShell.h"
#include "ui/Application.h"
#include "ui/Platform.h"

// The command line is accepted and ignored. The shell's state is kept alive by the handlers
// it connected, until the toolkit shuts down after the loop.
int UIAppMain(const std::vector<std::string>&) {
  const auto state = app::startShell();
  return ui::Platform::instance().enterMessageLoop();
}
