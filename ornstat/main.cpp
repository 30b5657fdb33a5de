// OrnStat, the statistics program: one dialog window over a statistics database.
#include <cstdio>
#include <cstdlib>
#include "ornstatapp.h"

COrnStatApp theApp;

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "OrnStat needs a display: no DISPLAY or WAYLAND_DISPLAY is set.\n");
        return 1;
    }
    return theApp.Run(argc, argv);
}
