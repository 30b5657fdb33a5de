// What the line-laser scanner is set to: the points per line, the sensor and the exposure, and the scanner
// library's call that sends them. The laser page chooses them, a laser stylus selected sets the first two,
// and the scans and the qualification read them.
#pragma once
#include <functional>

struct LaserScanSettings {
    static constexpr int kLowDensity = 240, kHighDensity = 480;
    static constexpr double kMinExposure = 0.000001, kMaxExposure = 0.0166;

    int density = kLowDensity;  // points per line, 240 or 480
    int sensor = 0;             // 0, 1, or 2 for automatic selection
    double exposure = 0.008333333333333;  // seconds
    // The library's laser_set (sensor, parameter, value); empty while the library is not loaded.
    std::function<int(int, int, int)> laserSet;
};

// The program's one set of laser settings.
LaserScanSettings& TheLaserScanSettings();
