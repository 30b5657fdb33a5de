// The rotary table's axis as the wobble system holds it: a line in machine coordinates about which the
// read-out and the targets are turned by the table angle.
#pragma once

struct CRotaryAxis {
    double origin[3] = {0.0, 0.0, 0.0};
    double direction[3] = {1.0, 0.0, 0.0};  // any length; a zero direction turns nothing

    // Turns the point by the angle in degrees about the line, right-handed about the direction.
    void Rotate(double point[3], double degrees) const;
};
