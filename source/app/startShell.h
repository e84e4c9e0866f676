#pragma once

#include "app/ShellState.h"

#include <memory>

namespace app {

// The program's start-up once the toolkit is ready: builds the main window from its markup,
// looks up the controls, creates the six world renderers, the three pictures and the
// parameters, draws the first surface view, connects the handlers, shows the window and
// renders once. The handlers share the returned state, which lives as long as they do.
std::shared_ptr<ShellState> startShell();

// Disconnects the handlers that startShell connected. They share the state with the window's
// widget tree, which the state holds in turn; after this the state and the window are
// released once their last holders let them go. For the end of the run.
void stopShell(ShellState& state);

}  // namespace app
