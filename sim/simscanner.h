// The line-laser scanner on the probe head: a laser line across the probe's position, read by two sensors
// as a profile cut from the scene's part. Parameter numbers, values and result codes are those of the
// line-laser library (platform/laser/rpslaser.h), which passes them on unchanged.
#pragma once
#include <optional>
#include <random>
#include <vector>
#include "framework/core/cstring.h"
#include "simscene.h"

class CSimScanner {
public:
    static constexpr int kSensors = 2;
    static constexpr double kLineLength = 1.5;  // inches along the line
    static constexpr double kHalfRange = 0.5;   // the measuring range reaches this far either side of its middle
    static constexpr double kNoReading = -1.0e9;

    struct CSensor {
        int density = 240;
        int exposure = 8333;  // microseconds
        int pulse = 8333;
        int horizontal = 2;   // 1 the sensor's own x, 2 the other way
        int vertical = 3;     // 3 the sensor's own z, 4 the other way
        int peak = 3;
        int trigger = 2;
    };
    struct CPoint {
        double x, z;
    };
    // Where the line is: the probe's true position and the head's angles (degrees).
    struct CPose {
        CSimVec position;
        double a = 0, b = 0;
    };

    explicit CSimScanner(unsigned seed) : m_random(seed) {}

    // One parameter of a sensor, or of both for sensor -1; a single sensor becomes the one that reads for
    // the automatic selection. 0, or the library's code for a bad sensor, parameter or value.
    int Set(int sensor, int parameter, int value);
    // One profile of sensor 0 or 1, or of the selected one for 2 or -1: density records of x and z, every
    // record without a surface in range marked kNoReading. 0, or the code of a bad sensor.
    int Read(int sensor, const CSimScene& scene, const CPose& pose, double noise, std::vector<CPoint>& profile);

    // A blocked beam reads nothing.
    void SetBlocked(bool on) { m_blocked = on; }
    bool Blocked() const { return m_blocked; }
    // The next read is answered with this many random bytes instead of its profile.
    void SendGarbage(int count) { m_garbage = count; }
    std::optional<CString> TakeGarbage();

    const CSensor& Sensor(int n) const { return m_sensors[n]; }
    int Selected() const { return m_selected; }
    CString Describe() const;

private:
    CSensor m_sensors[kSensors];
    int m_selected = 0;
    bool m_blocked = false;
    int m_garbage = 0;
    std::mt19937 m_random;
};
