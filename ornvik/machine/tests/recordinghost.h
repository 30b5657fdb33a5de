// A motion host that keeps every move, speed and refusal it is given; its machine has no stylus offsets,
// no compensation and turns the wobble system about Z through the origin.
#pragma once
#include <cmath>
#include <vector>
#include "ornvik/geometry/viewtp.h"
#include "ornvik/machine/motionhost.h"

// The fields stand in the order of PerformMove's parameters; its brace initialisation depends on
// that.
struct CRecordedMove {
    int kind;
    double x, y, z, r, hold, rec;
};

class CRecordingHost : public CMotionHost {
public:
    // Takes any kind and answers 1, so a caller under test never sees a failed move from this
    // host.
    int PerformMove(int kind, double x, double y, double z, double r, double hold, double rec) override {
        moves.push_back({kind, x, y, z, r, hold, rec});
        return 1;
    }
    int SetTraverseSpeed(double speed) override {
        traverseSpeeds.push_back(speed);
        return 1;
    }
    int SetProbingSpeed(double speed) override {
        probingSpeeds.push_back(speed);
        return 1;
    }
    // Counts the call even when the answer is no, so a test can tell a refused check from one that
    // was never made.
    bool CheckDccReady() override {
        ++readinessChecks;
        return ready;
    }
    bool IsDccMode() const override { return dcc; }
    double GetMachineRotary() const override { return machineRotary; }
    double GetCurrentStylusRadius() const override { return tipRadius; }
    void GetStylusTipOffset(int stylus, double out[3]) const override {
        // Only stylus number 2 takes the settable offset; every other number gets zeros.
        for (int i = 0; i < 3; ++i) out[i] = stylus == 2 ? stylus2Offset[i] : 0.0;
    }
    bool WobbleSystemAvailable() const override { return wobble; }
    void RotateAboutWobbleAxis(double t[3], double degrees) const override {
        const double a = degrees * M_PI / 180.0;
        // Both results are worked out from the old t before either is stored. At 90 degrees (1, 0,
        // z) becomes (0, 1, z), and z is left alone.
        const double x = t[0] * std::cos(a) - t[1] * std::sin(a);
        const double y = t[0] * std::sin(a) + t[1] * std::cos(a);
        t[0] = x;
        t[1] = y;
    }
    void UncompensateTarget(double& x, double& y, double& z) const override {
        // Divides each axis by its factor, so a factor of 2 turns 10 into 5. The factors must not
        // be zero.
        x /= factors[0];
        y /= factors[1];
        z /= factors[2];
    }
    const view_tp* FindClearanceCs(int number, std::int16_t& slot) const override {
        // On a mismatch slot keeps the caller's value. On a match the pointer leads into this host
        // and is good only as long as the host lives.
        if (number != clearanceNumber) return nullptr;
        slot = clearanceSlot;
        return &clearance;
    }
    void SetClearanceCsNumber(int number) override { activeClearance = number; }
    void RefusePath(UINT messageId) override { refusals.push_back(messageId); }

    std::vector<CRecordedMove> moves;
    std::vector<double> traverseSpeeds, probingSpeeds;
    int readinessChecks = 0;
    bool ready = true;
    bool dcc = true;
    double machineRotary = 0.0;
    double tipRadius = 0.0;
    double stylus2Offset[3] = {0.0, 0.0, 0.0};
    double factors[3] = {1.0, 1.0, 1.0};
    view_tp clearance;
    int clearanceNumber = 0;
    std::int16_t clearanceSlot = 0;
    // -1 until SetClearanceCsNumber is called.
    int activeClearance = -1;
    bool wobble = true;
    std::vector<UINT> refusals;
};
