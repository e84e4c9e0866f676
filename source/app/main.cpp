#include "ui/Application.h"

// The toolkit starts up, calls UIAppMain and shuts down again; its result is the exit status.
int main(int argc, char** argv) {
    return ui::runApplication(argc, argv,
                              "To run Veltrace without a display, use scripts/run.sh: it runs the "
                              "program on a virtual X display (Xvfb) when neither DISPLAY nor "
                              "WAYLAND_DISPLAY is set.");
}
