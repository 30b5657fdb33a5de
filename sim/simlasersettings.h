// The laser measuring unit's set-up: the axis its beam lies along, which way it counts, where it counts
// from, its own noise, the raw environment values its ATC update reports and the beam's intensity.
#pragma once
#include "framework/core/cstring.h"

struct CSimLaserSettings {
    int axis = 0;                // 0 X, 1 Y, 2 Z
    int sign = 1;                // +1 counts with the axis, -1 against it
    double origin = 0.0;         // the true axis position that reads 0 (inches)
    double noise = 0.000005;     // each reading is off by up to this much (inches)
    int pressure = 865;          // raw ATC counts, 0 to 999
    int airTemperature = 410;
    int materialTemperature = 410;
    int intensity = 8;           // beam intensity, 0 to 10

    // Keys "Laser ..." of the machine settings; false (and why) for another key or a bad value.
    static bool IsLaserKey(const CString& key);
    bool Set(const CString& key, const CString& value, CString& error);
    static const char* const* Keys();  // null-terminated
    CString Describe() const;
};
