// The line-laser scanner library, "libRPSLaser.so": one scanner with a laser line and two sensors,
// reached through the simulated machine's socket. The program loads it by path and binds the three calls
// by name; every call returns 0 for success or one of the codes below.
//
// Sensors: 0 and 1. laser_set takes -1 for both; a single sensor it names becomes the one that reads for
// the automatic selection. laser_read takes 0 or 1, or 2 (or -1) for the automatic selection.
//
// Parameters of laser_set (values outside the ranges answer LASER_BAD_VALUE, other numbers
// LASER_BAD_PARAMETER, and leave the sensor as it was):
//    3  peak detection: 1 first, 2 last, 3 strongest peak on the sensor's line (default 3)
//    8  exposure of the sensor, microseconds, 0 to 16600 (default 8333)
//    9  laser pulse, microseconds, 0 to 16600 (default 8333)
//   10  horizontal orientation: 1 the sensor's own x, 2 reversed (default 2)
//   11  vertical orientation: 3 the sensor's own z, 4 reversed (default 3)
//   32  density: 2 for 240 points a profile, 3 for 480 (default 2)
//   35  trigger: 1 free running, 2 on each read (default 2)
// Peak detection and trigger are kept for the sensor; the simulated line has one peak and no motion blur.
//
// Profile: laser_read always writes LASER_PROFILE_RECORDS records of two doubles and sets count to the
// density. Record i of the first count is pixel i of the line: x the offset along the line from its middle,
// z the range from the middle of the measuring range, positive towards the sensor, both in inches. The
// line is 1.5 in long and the range reaches 0.5 in either side of its middle. Mounted with the head at
// A0 B0 and the default orientations, x runs along machine X (falling from the first pixel to the last)
// and z along machine Z, so the machine point of a record is the probe's position plus (x, 0, z).
// A record without a surface in range, every record beyond count and every record of a failed read
// carry LASER_NO_READING in both values. A blocked beam reads without error and sees nothing.
//
// laser_init takes the path of the configuration file the program keeps; the simulated scanner needs
// none, so the path is not read. It fails when no scanner answers; the other calls fail until it succeeds.
#pragma once

enum : int {
    LASER_OK = 0,
    LASER_NO_SCANNER = 1,     // not initialised, or the scanner does not answer
    LASER_BAD_ANSWER = 2,     // the scanner's answer is not a profile or a result
    LASER_BAD_SENSOR = 3,
    LASER_BAD_PARAMETER = 4,
    LASER_BAD_VALUE = 5,
    LASER_BAD_ARGUMENT = 6,   // a null count or record pointer
};

inline constexpr int LASER_PROFILE_RECORDS = 480;
inline constexpr double LASER_NO_READING = -1.0e9;

extern "C" {
int laser_init(const char* configPath);
int laser_set(int sensor, int parameter, int value);
// points: LASER_PROFILE_RECORDS records of x and z.
int laser_read(short sensor, int* count, double* points);
}
