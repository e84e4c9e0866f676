#include "ui/Application.h"

// The toolkit starts up, calls UIAppMain and shuts down again; its result is the exit status.
int main(int argc, char** argv) { return ui::runApplication(argc, argv); }
