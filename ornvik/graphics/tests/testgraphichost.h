// A main window for the graphics window's tests: its programs, the modes it reports and what the probe
// marker hands back to it. The CAD model, when there is one, is the plane z = 0.
#pragma once
#include <algorithm>
#include <memory>
#include <vector>
#include "ornvik/graphics/graphichost.h"
#include "ornvik/model/mainobject.h"

struct TestHost : CGraphicHost {
    std::unique_ptr<MainObject> program = std::make_unique<MainObject>();
    std::unique_ptr<MainObject> master = std::make_unique<MainObject>();
    int toolBarReloads = 0;

    MainObject* GetProgram(int slot) const override { return slot == 2 ? master.get() : program.get(); }
    bool IsDccMode() const override { return false; }
    bool IsResultsOnly() const override { return false; }
    bool AreGraphicsSuppressed() const override { return false; }
    void ReloadGraphicsToolBar() override { ++toolBarReloads; }

    bool hasModel = false;
    int mode = 0;
    bool paused = false;
    int hits = 0;
    double radius = 0.0;
    CString prompt;
    double approach[3] = {0.0, 0.0, 0.0}, nominal[3] = {9.0, 9.0, 9.0};

    int GetMeasureMode() const override { return mode; }
    bool FindNearestModelPoint(const double p[3], double s[3]) const override {
        if (!hasModel) return false;
        s[0] = p[0];
        s[1] = p[1];
        s[2] = 0.0;
        return true;
    }
    bool IsCapturePaused() const override { return paused; }
    bool AddSimulatedHit(const double*) override {
        ++hits;
        return true;
    }
    double GetStylusRadius() const override { return radius; }
    void ShowPrompt(const CString& text) override { prompt = text; }
    void SetCadNominal(const double a[3], const double n[3]) override {
        std::copy_n(a, 3, approach);
        std::copy_n(n, 3, nominal);
    }

    std::vector<UINT> orientations, mainCommands;
    int statusShown = 0;
    std::vector<std::pair<int, std::vector<int>>> deletions;
    void SetViewOrientation(UINT command) override { orientations.push_back(command); }
    void SendMainCommand(UINT command) override { mainCommands.push_back(command); }
    void ShowSelectionStatus() override { ++statusShown; }
    void DeletePickedPoints(int uniqueId, const std::vector<int>& pickState) override {
        deletions.emplace_back(uniqueId, pickState);
    }
    // The CAD side's kinds, for the tests that have one.
    const CCadEntityKinds* kinds = nullptr;
    const CCadEntityKinds& CadEntityKinds() const override { return *kinds; }
};

