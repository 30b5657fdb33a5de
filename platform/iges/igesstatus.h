// Status codes of the IGES translator calls, in the kit's convention (1000 success) and its unit codes.
#pragma once

constexpr int kHwSuccess = 1000;
constexpr int kHwFileNotFound = 2001;
// The file is not a readable IGES file: damaged, truncated or not IGES at all.
constexpr int kHwFileDamaged = 2002;
// The caller's progress tracker asked the read to stop.
constexpr int kHwReadCancelled = 2004;
constexpr int kHwWriteFailed = 2005;

// Units of a file's global section as the kit codes them.
enum HwIgesUnit {
    kHwUnitInch = 0,
    kHwUnitMillimeter = 1,
    kHwUnitFoot = 2,
    kHwUnitMile = 3,
    kHwUnitMeter = 4,
    kHwUnitKilometer = 5,
    kHwUnitMil = 6,
    kHwUnitMicron = 7,
    kHwUnitCentimeter = 8,
    kHwUnitMicroinch = 9,
    kHwUnitOther = 10,
};

// The kit's code of an IGES unit flag; flag 3 names its unit in the global section's unit name.
int HwUnitFromIgesFlag(int flag, const char* unitName);
// The IGES unit flag of a kit code (0 for kHwUnitOther).
int HwIgesFlagFromUnit(int unit);
bool HwIsMetricUnit(int unit);
