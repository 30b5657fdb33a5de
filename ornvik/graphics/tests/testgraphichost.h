// A main window for the graphics window's tests: its programs, the modes it reports and what the probe
// marker hands back to it. The CAD model, when there is one, is the plane z = 0.
#pragma once
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/cadforgraphics.h"
#include "ornvik/graphics/cadpoints.h"
#include "ornvik/graphics/graphichost.h"
#include "ornvik/graphics/graphicwin.h"
#include "ornvik/graphics/settingsforgraphics.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/measureforgraphics.h"
#include "ornvik/model/runstatus.h"
#include "platform/kernel/iwbrep.h"

struct TestHost : CGraphicHost, CCadForGraphics, CMeasureForGraphics, CSettingsForGraphics {
    // The window asks this stand-in for the main window, its settings, the CAD part and measuring.
    void Attach(CGraphicWin& win) {
        win.SetHost(this);
        win.SetCad(*this);
        win.SetMeasure(*this);
        win.SetSettings(*this);
        win.SetRunStatus(runStatus);
        win.SetPcs(theProcessPcsTable);
    }
    std::unique_ptr<MainObject> program = std::make_unique<MainObject>();
    std::unique_ptr<MainObject> master = std::make_unique<MainObject>();
    int toolBarReloads = 0;
    CRunStatus runStatus;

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

    CString pane;
    int syncs = 0, enlargements = 0;
    std::vector<int> originCommands;
    void ShowStatusPane(const CString& text) override { pane = text; }
    void SyncResultSelection() override { ++syncs; }
    void EnlargeGraphics() override { ++enlargements; }
    void SetOriginFromCad(int command) override { originCommands.push_back(command); }
    // Of the CAD part's tools the plane's, for the plane faces these tests pick.
    bool GetCadEntityPoints(IwFace* face, IwCurve*, IwTArray<IwPoint3d>& points, IwTArray<long>& flags,
                            IwVector3d& direction, bool& arrow) override {
        IwSurface* surface = face ? face->GetSurface() : nullptr;
        if (!surface || !surface->IsKindOf(IwPlane_TYPE)) return false;
        arrow = true;
        return CadPlaneFeaturePoints(*static_cast<IwPlane*>(surface), 404, direction, points, flags, false) == 1;
    }
};

// The graphics tests draw on the real display with Mesa's software renderer.
inline void UseSoftwareOpenGl() {
    if (std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
}
