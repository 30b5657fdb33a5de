// OrnRepro: gauge repeatability and reproducibility studies of the main program's measurements.
#include "ornrepro.h"

int main(int argc, char** argv) {
    ornrepro::COrnReproApp app;
    return app.Run(argc, argv);
}
