// A complete coordinate system whose X axis is machine +Y, at (1, 2, 3), levelled on the axis primary.
#pragma once
#include "ornvik/geometry/pcs.h"

inline void TurnedPcs(std::int16_t slot, std::int16_t number, int primary = 2) {
    view_tp& pcs = PcsTable[slot];
    const double axes[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) pcs.axes[i][j] = axes[i][j];
    pcs.origin[0] = 1;
    pcs.origin[1] = 2;
    pcs.origin[2] = 3;
    pcs.number = number;
    pcs.primary = primary;
    pcs.SetComplete();
}
