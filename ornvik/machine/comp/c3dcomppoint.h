// One point of a volumetric axis table: where along its axis, and the errors the laser measured there.
#pragma once

struct C3dCompPoint {
    double position = 0.0;             // the file's position plus the axis's start offset
    double linearError = 0.0;          // of the table's own axis
    double secondStraightness = 0.0;   // in the second other direction (Z for X and Y, Y for Z)
    double firstStraightness = 0.0;    // in the first other direction (Y for X, X for Y and Z)
};
