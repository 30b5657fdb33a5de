// The main program: the application object runs the start-up, the event loop and the exit.
#include <cstdio>
#include <cstdlib>
#include "ornvik.h"

COrnvikApp theApp;

int main(int argc, char** argv) {
    // Without a display Qt would abort; tell the user instead.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "Ornvik needs a display: no DISPLAY or WAYLAND_DISPLAY is set.\n");
        return 1;
    }
    return theApp.Run(argc, argv);
}
