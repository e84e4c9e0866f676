#include "app/startShell.h"
#include "ui/Application.h"
#include "ui/Platform.h"

// The command line is accepted and ignored.
int UIAppMain(const std::vector<std::string>&) {
  const auto state = app::startShell();
  const int status = ui::Platform::instance().enterMessageLoop();
  app::stopShell(*state);
  return status;
}
