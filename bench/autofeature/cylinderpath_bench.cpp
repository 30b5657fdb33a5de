// A full cylinder path of 100 slices of 100 hits, with a nominal hit for every one, from an outside
// cylinder whose hits need arc points between them. Goal: under 5 ms.
#include <benchmark/benchmark.h>
#include "ornvik/autofeature/autofeaturehost.h"
#include "ornvik/autofeature/autofeaturesubclass.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/tests/recordinghost.h"
#include "ornvik/model/featurehoststandin.h"

namespace {
class BenchHost : public CAutoFeatureHost {
public:
    CFeatureHost& Features() override { return features; }
    CMotionHost& Motion() override { return motion; }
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

    CFeatureHostStandIn features;
    CRecordingHost motion;
    double last[3] = {0.0, 0.0, 0.0};
    long hits = 0;
    int clearance = 0;
};

void FullCylinderPath(benchmark::State& state) {
    ResetPcsTable(false);
    BenchHost host;
    CAutoFeatureSubClass dlg(0, host);
    dlg.ResetCylinderParams();
    dlg.m_strSize = "2.0";
    dlg.m_strStartAngle = "0";
    dlg.m_strStopAngle = "355";
    dlg.m_nDirection = 0;
    dlg.m_bOutside = 1;
    dlg.m_nHits = 100;
    dlg.m_nLevels = 100;
    dlg.m_dLength = 10.0;
    dlg.m_dStandOff = 0.2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dlg.GenerateCylinderPath(true, true));
        benchmark::DoNotOptimize(host.features.pendingPath->GetSize());
    }
}
BENCHMARK(FullCylinderPath)->Unit(benchmark::kMillisecond);
}  // namespace
