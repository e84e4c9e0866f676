#pragma once

#include "app/ShellState.h"

#include <memory>

namespace app {

// The program's start-up once the toolkit is ready: builds the main window from its markup,
// looks up the controls, creates the six world renderers, the three pictures and the
// parameters, draws the first surface view, connects the handlers, shows the window and
// renders once. The handlers share the returned state, which lives as long as they do.
std::shared_ptr<ShellState> startShell();

}  // namespace app
