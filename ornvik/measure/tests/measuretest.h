// The fixture of the measuring tests: a clean program state, a current program, and synthetic probe hits
// (ball centres) on nominal shapes with a little noise taken in the host's measuring session.
#pragma once
#include <cmath>
#include <numbers>
#include <random>
#include "fakemeasurehost.h"
#include "framework/gui/dialog.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"

// The program state every test of the measuring code starts from, with the host's session empty.
template <class Host>
void ResetMeasuringState(FakeMeasureHostOn<Host>& host) {
    systemState.generalFlags = 0;
    systemState.machineFlags = 0;
    systemState.approachDir1 = systemState.approachDir2 = systemState.workingPlane = systemState.secondPlane = 0;
    systemState.insideSize = systemState.radiusSize = 0;
    systemState.useOotError = 1;
    host.session.ClearHits();
    host.session.command = host.session.requiredHits = 0;
    host.runStatus.Clear();
    masterStep = nullptr;
    CurrentPcsSlot = 0;
    multipointErrorLimit = 0.001;
    hitsSuppressed = false;
}

class MeasureTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        Reset();
        host.EnsureProgramObject(1);
        SetFeatureHost(&host);
    }
    void TearDown() override {
        SetFeatureHost(nullptr);
        Reset();
        GuiTest::TearDown();
    }
    void Reset() { ResetMeasuringState(host); }
    void AddHit(double x, double y, double z, char direction = '5') {
        auto* hit = new hit_tp;
        hit->point[0] = x + Noise();
        hit->point[1] = y + Noise();
        hit->point[2] = z + Noise();
        hit->direction = direction;
        host.session.AddHit(hit);
    }
    double Noise() { return noise * (uniform(random) * 2.0 - 1.0); }
    ent_tp* LastFeature() { return host.output.empty() ? nullptr : host.output.back(); }

    FakeMeasureHost host;
    CMeasureSession& session = host.session;
    CMeasuring measuring{host, host, host};
    double noise = 0.0;
    std::mt19937 random{7};
    std::uniform_real_distribution<double> uniform{0.0, 1.0};
};

constexpr double kPi = std::numbers::pi;
