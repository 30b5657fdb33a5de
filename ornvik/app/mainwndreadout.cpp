// The full read-out and the precision commands of the main window.
#include "mainwndreadout.h"
#include "framework/core/profile.h"
#include "mainwnd.h"
#include "ornvik/machine/drodlg.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr const char* kSection = "SYSTEM SETTINGS";
}  // namespace

BEGIN_MESSAGE_MAP(CMainWndReadoutCommands, CCmdTarget)
    ON_COMMAND(ID_TOGGLE_FULL_DRO, OnToggleFullDro)
    ON_COMMAND_RANGE(ID_FULL_DRO_MCS, ID_FULL_DRO_PCS, OnFullDroFrameRange)
    ON_COMMAND_RANGE(ID_ANGLE_PRECISION_2, ID_ANGLE_PRECISION_4, OnPrecisionCommand)
    ON_COMMAND_RANGE(ID_REPORT_PRECISION_2, ID_REPORT_PRECISION_DEFAULT, OnPrecisionCommand)
    ON_COMMAND_RANGE(ID_DRO_PRECISION_2, ID_DRO_PRECISION_5, OnPrecisionCommand)
END_MESSAGE_MAP()

void CMainWndReadoutCommands::OnToggleFullDro() {
    CProfile& profile = AfxGetProfile();
    CMMflags& flags = systemState.machineFlags;
    const bool on = !flags.TestBits(CMMflags::FullDro);
    flags.SetBits(CMMflags::FullDro, on);
    CToolBar& graphicBar = m_wnd.m_Toolbars[MainWnd::TB_GRAPHIC];
    CMainWndSettings& settings = m_wnd.Settings();
    if (on) {
        if (graphicBar.IsWindowVisible()) {
            m_wnd.ShowControlBar(&graphicBar, FALSE, FALSE);
            profile.WriteProfileInt(kSection, "Full DRO CAD Bar", 1);
            profile.WriteProfileInt(kSection, "Full DRO CAD View", settings.m_bResultsOnly ? 1 : 0);
            profile.WriteProfileInt(kSection, "Full DRO SDRO", systemState.droOn ? 1 : 0);
        }
        if (systemState.droOn) m_wnd.Machine().OnViewDro();
    }
    m_wnd.ShowControlBar(&m_wnd.m_FullDroBar, on, FALSE);
    if (!on) {
        if (profile.GetProfileInt(kSection, "Full DRO CAD Bar", 1)) m_wnd.ShowControlBar(&graphicBar, TRUE, FALSE);
        settings.m_bResultsOnly = profile.GetProfileInt(kSection, "Full DRO CAD View", 0) != 0;
        systemState.droOn = profile.GetProfileInt(kSection, "Full DRO SDRO", 0) != 0;
        m_wnd.Machine().ShowDro();
    }
    m_wnd.RecalcLayout();
    m_wnd.ArrangeViews();
    m_wnd.m_GraphicWin.OnRefresh();
}

void CMainWndReadoutCommands::OnFullDroFrameRange(UINT) { OnFullDroFrame(); }

void CMainWndReadoutCommands::OnFullDroFrame() {
    CFullDroDlg& bar = m_wnd.m_FullDroBar;
    if (bar.IsWindow()) {
        bar.m_bMcs = !bar.m_bMcs;
        AfxGetProfile().WriteProfileInt(kSection, "Full DRO in MCS", bar.m_bMcs ? 1 : 0);
    }
    if (CDroDlg* dro = CDroDlg::s_pActive) {
        if (dro->UsesMcs())
            dro->OnUsePcs();
        else
            dro->OnUseMcs();
    }
}

// The read-out decimals reach the full read-out bar only from the read-out commands: a report precision
// is the report's, and leaves the bar's setting alone.
void CMainWndReadoutCommands::OnPrecisionCommand(UINT nID) {
    int d = AfxGetProfile().GetProfileInt(kSection, "Pim DRO", 3);
    const bool angle = nID >= ID_ANGLE_PRECISION_2 && nID <= ID_ANGLE_PRECISION_4;
    if (angle) {
        d = int(nID - ID_ANGLE_PRECISION_2) + 2;
    } else if (nID >= ID_DRO_PRECISION_2 && nID <= ID_DRO_PRECISION_5) {
        d = int(nID - ID_DRO_PRECISION_2) + 2;
    } else {
        const bool metric = systemState.generalFlags.TestBits(Bitflags::Metric);
        const int column = toleranceColumn >= 0 && toleranceColumn < kToleranceColumns ? toleranceColumn : 0;
        const int decimals = nID == ID_REPORT_PRECISION_DEFAULT ? (metric ? 3 : 4) : int(nID - ID_REPORT_PRECISION_2) + 2;
        (metric ? metricPrecision : inchPrecision)[column] = decimals;
        m_wnd.FillResults(0, 0, 0);
        return;
    }
    CFullDroDlg& bar = m_wnd.m_FullDroBar;
    if (!bar.IsWindow() || !bar.IsWindowVisible()) return;
    AfxGetProfile().WriteProfileInt(kSection, angle ? "Full DRO ang" : "Full DRO Dec", d);
    (angle ? bar.m_nAnglePrecision : bar.m_nPrecision) = d;
    bar.UpdateValues(false);
}
