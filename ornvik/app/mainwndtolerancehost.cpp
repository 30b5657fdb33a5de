// What the GD&T part asks of the main window, and the main window's side of the "Feature Tolerance" sheet:
// the program's sheet class, its edit history and the profile band dialog, handed to the model.
#include "mainwndtolerancehost.h"
#include "framework/gui/wnd.h"
#include "ornvik/measure/measurepart.h"
#include "ornvik/measure/vpeditprofile.h"
#include "ornvik/model/tolsheet.h"
#include "ornvik/program/edithistory.h"
#include "ornvik/tolerance/profileband.h"
#include "ornvik/tolerance/tolerancesheet.h"
#include "mainwnd.h"
#include "ornvik/report/archivereport.h"
#include "mydefaultsheet.h"

// Connects the tolerance code to the main window in two ways. A table of hooks, installed during
// static initialization, opens the sheet, records edits and runs the dialogs; the host class
// forwards its calls to the window and document it was built with. The hooks keep no window
// pointer, and those that need the main window look it up at each call. RunProfileBandDialog works
// on a copy held by the dialog, so a cancel leaves the caller's values as they were.
bool RunProfileBandDialog(ProfileBandValues& v) {
    CVPEditProfile dlg;
    dlg.SetUnitFactor(v.unitFactor);
    dlg.m_nFeatureCount = v.featureCount;
    dlg.m_dBandPlus = v.bandPlus;
    dlg.m_dBandMinus = v.bandMinus;
    dlg.m_dProbeDevPlus = v.sizePlus;
    dlg.m_dProbeDevMinus = v.sizeMinus;
    dlg.m_strNumber = v.number;
    for (int i = 0; i < 3; ++i) {
        dlg.m_strActual[i] = v.actual[i];
        dlg.m_dNominal[i] = v.nominal[i];
    }
    if (dlg.DoModal() != IDOK) return false;
    // Only the bands, sizes and nominals come back; the feature count, number and actual values
    // are for display and keep the caller's values.
    v.bandPlus = dlg.m_dBandPlus;
    v.bandMinus = dlg.m_dBandMinus;
    v.sizePlus = dlg.m_dProbeDevPlus;
    v.sizeMinus = dlg.m_dProbeDevMinus;
    for (int i = 0; i < 3; ++i) v.nominal[i] = dlg.m_dNominal[i];
    return true;
}

namespace {
bool RunBandDialog(ProfileBandEdit& edit) {
    auto* main = dynamic_cast<MainWnd*>(AfxGetMainWnd());
    // Without a MainWnd the dialog still runs, with null for the window, the program and the probe
    // sound.
    if (!main) return CProfileBand::Run(edit, nullptr, nullptr, nullptr);
    return CProfileBand::Run(edit, main, main->Document().GetProgramObject(1), &main->Measure().ProbeSound());
}

// The constant exists so that its initializer runs; nothing reads it.
[[maybe_unused]] const bool kHooksInstalled = [] {
    ToleranceSheetHooks hooks;
    hooks.showSheet = [](const char* caption, ent_tp& feature, const std::vector<const char*>& pages) {
        RunToleranceSheet(std::make_unique<MyDefaultSheet>(caption), feature, pages);
    };
    hooks.recordEdit = [](const CString& line) {
        // The cast gives null both for no window and for one of another type; the line is then not
        // recorded.
        auto* main = dynamic_cast<MainWnd*>(AfxGetMainWnd());
        if (main && main->m_pEditHistory) main->m_pEditHistory->AddEntry(line);
    };
    hooks.runProfileBand = RunProfileBandDialog;
    hooks.runBandDialog = RunBandDialog;
    SetToleranceSheetHooks(std::move(hooks));
    return true;
}();
}  // namespace

CMeasureHost& CMainWndToleranceHost::GetMeasureHost() { return m_wnd.GetMeasureHost(); }
ent_tp* CMainWndToleranceHost::AddFeature(ent_tp* record) { return m_wnd.AddFeature(record); }
int CMainWndToleranceHost::ChooseFeature(int kind, CWnd* parent) {
    return CArchiveFeatureSelection::Choose(m_document.GetProgramObject(1), kind, parent);
}
const CGraphicSelection& CMainWndToleranceHost::GetPicks() const { return m_wnd.m_GraphicWin.m_Selection; }
CWnd* CMainWndToleranceHost::GetFrame() { return &m_wnd; }
void CMainWndToleranceHost::RecalcLayout() { m_wnd.RecalcLayout(); }
