// The line-laser scanner library as the laser dialogs call it, and what they build on its two calls: the
// count of valid points of one profile, the exposure sent to every sensor and the automatic exposure.
#pragma once
#include <functional>

class CLaserLibrary {
public:
    static constexpr int kProfileRecords = 480;
    static constexpr double kNoPoint = -1.0e9;
    enum : int { kAllSensors = -1 };
    enum : int { kExposureParameter = 8, kPulseParameter = 9, kHOrientParameter = 10, kVOrientParameter = 11 };

    virtual ~CLaserLibrary() = default;
    // False while the library is not loaded; no call reaches it then.
    virtual bool IsLoaded() const = 0;
    // laser_set and laser_read, bound by name at each call; nonzero when the call failed or is missing.
    virtual int Set(int sensor, int parameter, int value) = 0;
    virtual int Read(short sensor, int* count, double* records) = 0;
};

// What the library takes for an exposure in seconds: whole microseconds, truncated.
int ExposureMicroseconds(double seconds);
// Parameters 8 and 9 for every sensor; nothing without the library.
void SetExposure(CLaserLibrary& laser, double seconds);
// The valid records of one profile read now. A read that fails says so (message 178) and counts 0; without
// the library the count is 0 and nothing is called.
int CountValidPoints(CLaserLibrary& laser, short sensor);
// The first of the exposures 0.000001, 0.001001 ... 0.016001 that sees the most points, plus 0.002 and at
// most 0.0166, is sent and returned. onCount sees every count of the sweep.
double AutoExposure(CLaserLibrary& laser, short sensor, const std::function<void(int count)>& onCount = {});
