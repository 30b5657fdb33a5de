// OrnCalibration: drives one machine axis at a time, reads the laser unit and records the pairs.
#include "orncalibration.h"

int main(int argc, char** argv) {
    COrnCalibrationApp app;
    return app.Run(argc, argv);
}
