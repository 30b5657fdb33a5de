// OrnClean: the maintenance program of the main program's settings.
#include "ornclean.h"

int main(int argc, char** argv) {
    ornclean::COrnCleanApp app;
    return app.Run(argc, argv);
}
