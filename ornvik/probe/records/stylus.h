// One stylus: its tip, the reference-sphere centre it measured, head angles, rack place and label.
#pragma once
#include "framework/core/archive.h"

class Stylus_tp : public CObject {
    DECLARE_SERIAL(Stylus_tp)
public:
    Stylus_tp() = default;
    Stylus_tp(const Stylus_tp&) = default;
    Stylus_tp& operator=(const Stylus_tp&) = default;
    // One layout for every stored schema.
    void Serialize(CArchive& ar) override;

    double diameter = 0.0;  // inches
    int reserved1 = -1;
    double offset[3] = {0.0, 0.0, 0.0};  // reference-sphere centre, machine coordinates
    double angleA = -999.0;              // degrees; -999 when not set
    double angleB = -999.0;
    int rack = -1;
    int bay = -1;
    int reserved2 = -1;
    BYTE hasHeadAngles = 0;
    BYTE reserved3 = 0;
    int reserved4 = -1;
    BYTE reserved5 = 0;
    double reserved6[4] = {0.0, 0.0, 0.0, 0.0};
    CString label;
    int id = -1;  // -1 none, 0 the default record, 1 upward the styli
    int qualType = -1;
    int reserved7 = -1;
};
