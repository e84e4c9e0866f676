#pragma once

#include <string>
#include <string_view>
#include <vector>

// The application's entry, defined by the application and called by ui::runApplication once
// the toolkit is ready. Its result becomes the process exit status.
int UIAppMain(const std::vector<std::string>& args);

namespace ui {

// The toolkit's start-up routine, called from main: sets up logging (standard error, threshold
// warning), the font manager (FreeType, fontconfig, fonts), the resources and SDL2, calls
// UIAppMain with the command line, releases everything and quits SDL2 when it returns, and
// returns its result. Start-up failures return the statuses of Toolkit.h; an exception that
// escapes UIAppMain is reported on standard error and gives status 1. `noDisplayAdvice` tells,
// in the report of a missing display, how to run the program without one.
int runApplication(int argc, char** argv, std::string_view noDisplayAdvice = {});

}  // namespace ui
