/*
 * Measures how well the laser sees the surface and picks an exposure from that. AutoExposure
 * drives the rest: for each step it sends an exposure, reads a profile and counts its points, so
 * the sending must come before the reading.
 */
#include "ornvik/autofeature/laserlibrary.h"
#include <algorithm>
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"

namespace {
constexpr UINT kIdsNoQualifiedStylus = 178;
constexpr double kMinExposure = 0.000001, kMaxExposure = 0.0166, kSweepStep = 0.001, kMargin = 0.002;
constexpr int kSweepValues = 17;
}  // namespace

int ExposureMicroseconds(double seconds) { return int(seconds * 1000000.0); }

void SetExposure(CLaserLibrary& laser, double seconds) {
    if (!laser.IsLoaded()) return;
    const int us = ExposureMicroseconds(seconds);
    laser.Set(CLaserLibrary::kAllSensors, CLaserLibrary::kExposureParameter, us);
    laser.Set(CLaserLibrary::kAllSensors, CLaserLibrary::kPulseParameter, us);
}

int CountValidPoints(CLaserLibrary& laser, short sensor) {
    if (!laser.IsLoaded()) return 0;
    double records[2 * CLaserLibrary::kProfileRecords] = {};
    int count = 0;
    if (laser.Read(sensor, &count, records) != 0) {
        AfxMessageBox(AfxLoadString(kIdsNoQualifiedStylus).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    int valid = 0;
    // A record is two doubles, and the first alone decides whether it counts.
    for (int i = 0; i < CLaserLibrary::kProfileRecords; ++i) valid += records[2 * i] > CLaserLibrary::kNoPoint;
    return valid;
}

double AutoExposure(CLaserLibrary& laser, short sensor, const std::function<void(int)>& onCount) {
    double best = kMaxExposure;
    int bestCount = -10000;
    // Counted from the first value rather than summed, so the last value is 0.016001 and no more.
    for (int k = 0; k < kSweepValues; ++k) {
        const double e = kMinExposure + k * kSweepStep;
        SetExposure(laser, e);
        const int count = CountValidPoints(laser, sensor);
        if (onCount) onCount(count);
        // The strict comparison leaves a tie to the shorter exposure. If every count is 0, the
        // first value wins and the result is 0.002001; a best of 0.016001 would give 0.018001 and
        // is cut to 0.0166.
        if (count > bestCount) {
            best = e;
            bestCount = count;
        }
    }
    const double result = std::min(best + kMargin, kMaxExposure);
    SetExposure(laser, result);
    return result;
}
