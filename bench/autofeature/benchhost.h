// The automatic-feature host of the benchmarks: it counts the nominal hits and keeps the moves.
#pragma once
#include "ornvik/autofeature/autofeaturehost.h"
#include "ornvik/machine/tests/recordinghost.h"
#include "ornvik/model/featurehoststandin.h"

// Answers the automatic-feature code from plain members: the feature and motion sides are handed
// out by reference, and the remaining calls return fixed values or do nothing. Those references,
// like the pointer from LastMoveTarget, lead into this object, so it must outlive the dialog built
// on it.
class BenchHost : public CAutoFeatureHost {
public:
    CFeatureHost& Features() override { return features; }
    CMotionHost& Motion() override { return motion; }
    // Nothing here resets the count, so it runs on over a benchmark's iterations.
    void AddHit(std::int16_t, char, const double*) override { ++hits; }
    int SwitchMotors(int, int, int) override { return 1; }
    int ActivateModeDCC(int) override { return 1; }
    void ReturnToJoystick(int) override {}
    bool IsPathRunning() override { return false; }
    void SetRequiredHits(int) override {}
    double GetSoftLimits(short) override { return 0.0; }
    double* LastMoveTarget() override { return last; }
    bool IsProbeEnabled() const override { return true; }
    void EnableProbe() override {}
    int& ActiveClearanceCs() override { return clearance; }
    void RunClearanceCsManager() override {}
    char TakeApproachDirCode() override { return 0; }

    CFeatureHostStandIn features;
    CRecordingHost motion;
    double last[3] = {0.0, 0.0, 0.0};
    long hits = 0;
    int clearance = 0;
};

