// What the coordinate-system part asks of the construct part: the constructions of the fitted-features
// chooser.
#pragma once
#include "framework/core/types.h"

class CConstructForCoordSys {
public:
    virtual ~CConstructForCoordSys() = default;
    // The feature-selection construction of that command.
    virtual BOOL OnConstruct(UINT nID) = 0;
};
