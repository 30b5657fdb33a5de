// One queued move with hold, waiting for the controller to report it at its target: the target, the
// move's tag and the host's hold code, the zone it must reach, and the reports that matched so far.
#pragma once
#include "framework/core/object.h"

class CInPosTag : public CObject {
public:
    CInPosTag(double x_, double y_, double z_, double rec_, double hold_)
        : x(x_), y(y_), z(z_), rec(rec_), hold(hold_) {}

    // The controller holds the tag as the six-decimal value the move sent, read back from a 48-bit word.
    bool Matches(double reportedX, double reportedY, double reportedZ, double reportedTag) const;

    double x, y, z;
    double rec;
    double hold;
    double zone = 0.25;
    int fired = 0;
    int count = 0;
};
