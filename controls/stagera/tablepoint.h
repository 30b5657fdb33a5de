// A probe point waiting for the control's window to deliver it as a Point event: where it was taken,
// the approach direction at that moment, its type and the tag of the move that produced it.
#pragma once
#include "framework/core/object.h"

class CTablePoint : public CObject {
public:
    CTablePoint() = default;
    CTablePoint(double x_, double y_, double z_, double r_, int type_, double tag_, double i_, double j_, double k_)
        : tag(tag_), type(type_), k(k_), j(j_), i(i_), r(r_), z(z_), y(y_), x(x_) {}

    double tag = 0.0;
    int32_t type = 0;
    double k = 0.0, j = 0.0, i = 0.0;
    double r = 0.0, z = 0.0, y = 0.0, x = 0.0;
};
