// Per output row of a feature's results: statistics export, print exception and applied offset.
#pragma once
#include "ornvik/model/flagword.h"

class CFeatOutput;

// The rows the three words share.
enum ResultRow : DWORD {
    RowX = 0x1,
    RowY = 0x2,
    RowZ = 0x4,
    RowSize = 0x8,  // diameter or radius
    RowIncludedAngle = 0x10,
    RowAngleXY = 0x20,
    RowAngleYZ = 0x40,
    RowAngleZX = 0x80,
    RowPolarRadius = 0x100,
    RowPolarAngle = 0x200,
    RowOrnTol = 0x800,
    OutputRows = 0x3FF,  // rows 0 to 9
};

class SPCflags : public CFlagWord<SPCflags, 0> {
    DECLARE_SERIAL(SPCflags)
public:
    enum : DWORD {
        GdtTolerance = 0x1000,
        GdtAngle = 0x2000,
        PolarRadiusE = 0x4000,  // the polar-radius row of a point measured with method 'E'
        Text = 0x8000,
    };
    SPCflags() = default;
    // Rows 0 to 9 from the selected outputs; the other bits stay.
    void SetFromOutput(const CFeatOutput& output);
};

class PEflags : public CFlagWord<PEflags, 0> {
    DECLARE_SERIAL(PEflags)
public:
    enum : DWORD {
        AnyTag = 0x400,  // set by the feature-tags dialog when any other bit is set
        Text = 0x1000,
        GdtTolerance = 0x2000,
        GdtAngle = 0x4000,
        PolarRadiusE = 0x8000,
    };
    PEflags() = default;
    void SetFromOutput(const CFeatOutput& output);
    // Set bits among 0 to 9 and 11 to 15.
    int CountTags() const;
};

class Offflags : public CFlagWord<Offflags, 0> {
    DECLARE_SERIAL(Offflags)
public:
    Offflags() = default;
};
