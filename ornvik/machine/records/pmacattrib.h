// The motion attributes a motion path sets for the points after it: speeds, stand-off, over-travel and
// blending.
#pragma once
#include "framework/core/archive.h"

class CPmacAttrib : public CObject {
    DECLARE_SERIAL(CPmacAttrib)
public:
    CPmacAttrib() = default;
    CPmacAttrib(const CPmacAttrib&) = default;
    CPmacAttrib& operator=(const CPmacAttrib&) = default;
    bool operator==(const CPmacAttrib& other) const {
        return traverseSpeed == other.traverseSpeed && probingSpeed == other.probingSpeed &&
               standOff == other.standOff && overTravel == other.overTravel && blend == other.blend;
    }
    void Serialize(CArchive& ar) override;

    double traverseSpeed = 0.0;
    double probingSpeed = 0.0;
    double standOff = 0.0;    // inches
    double overTravel = 0.0;  // inches
    int blend = 0;
};
