// The full read-out, the precision commands and the Pimora bar's read-out height.
#include "readoutcommands.h"
#include "framework/core/profile.h"
#include "framework/gui/framewnd.h"
#include "framework/gui/toolbar.h"
#include "ornvik/machine/drodlg.h"
#include "ornvik/machine/fulldrodlg.h"
#include "ornvik/machine/machinepart.h"
#include "ornvik/machine/pimdialogbar.h"
#include "ornvik/machine/readouthost.h"
#include "ornvik/machine/settingsformachine.h"
#include "ornvik/model/systemstate.h"

namespace {
// The settings that must outlast a switch of the full read-out are kept in this profile section,
// not in members, so they also survive a restart.
constexpr const char* kSection = "SYSTEM SETTINGS";
}  // namespace

// The range from ID_DRO_PRECISION_2 to ID_PIM_HEIGHT_LARGE covers two groups that adjoin: decimals
// 40215 to 40218 and heights 40219 to 40221. The Z and rotary zeros have entries of their own
// because their ids lie apart from X and Y.
BEGIN_MESSAGE_MAP(CReadoutCommands, CCmdTarget)
    ON_COMMAND(ID_TOGGLE_FULL_DRO, OnToggleFullDro)
    ON_COMMAND_RANGE(ID_FULL_DRO_MCS, ID_FULL_DRO_PCS, OnFullDroFrameRange)
    ON_COMMAND_RANGE(ID_ANGLE_PRECISION_2, ID_ANGLE_PRECISION_4, OnPrecisionCommand)
    ON_COMMAND_RANGE(ID_REPORT_PRECISION_2, ID_REPORT_PRECISION_DEFAULT, OnPrecisionCommand)
    ON_COMMAND_RANGE(ID_DRO_PRECISION_2, ID_PIM_HEIGHT_LARGE, OnPrecisionCommand)
    ON_COMMAND_RANGE(ID_ZERO_X, ID_ZERO_Y, OnZero)
    ON_COMMAND_RANGE(ID_ZERO_Z, ID_ZERO_Z, OnZero)
    ON_COMMAND_RANGE(ID_ZERO_A, ID_ZERO_A, OnZero)
    ON_UPDATE_COMMAND_UI_RANGE(PimDialogBar::IDC_VALUE_X, PimDialogBar::IDC_VALUE_Z, OnUpdateReadout)
    ON_UPDATE_COMMAND_UI_RANGE(5622, 5624, OnUpdateReadout)
END_MESSAGE_MAP()

void CReadoutCommands::OnToggleFullDro() {
    CProfile& profile = AfxGetProfile();
    CMMflags& flags = systemState.machineFlags;
    // The flag is inverted first, and the rest of the method follows the new state.
    const bool on = !flags.TestBits(CMMflags::FullDro);
    flags.SetBits(CMMflags::FullDro, on);
    CFrameWnd& frame = m_host.ReadoutFrame();
    CToolBar& graphicBar = m_host.GraphicControlsBar();
    if (on) {
        if (graphicBar.IsWindowVisible()) {
            frame.ShowControlBar(&graphicBar, FALSE, FALSE);
            profile.WriteProfileInt(kSection, "Full DRO CAD Bar", 1);
            profile.WriteProfileInt(kSection, "Full DRO CAD View", m_machine.Settings().IsResultsOnly() ? 1 : 0);
            // Must be written before OnViewDro is called below, since that call changes the state
            // being saved.
            profile.WriteProfileInt(kSection, "Full DRO SDRO", m_machine.DroOn() ? 1 : 0);
        }
        if (m_machine.DroOn()) m_machine.OnViewDro();
    }
    frame.ShowControlBar(&m_host.FullDroBar(), on, FALSE);
    if (!on) {
        // With no stored values the bar comes back, while results-only and the small read-out stay
        // off.
        if (profile.GetProfileInt(kSection, "Full DRO CAD Bar", 1)) frame.ShowControlBar(&graphicBar, TRUE, FALSE);
        m_machine.Settings().SetResultsOnly(profile.GetProfileInt(kSection, "Full DRO CAD View", 0) != 0);
        m_machine.SetDroOn(profile.GetProfileInt(kSection, "Full DRO SDRO", 0) != 0);
        // Comes after SetDroOn, so that the small read-out is shown by the restored state.
        m_machine.ShowDro();
    }
    m_host.RelayoutViews();
}

void CReadoutCommands::OnFullDroFrameRange(UINT) { OnFullDroFrame(); }

// The full bar's flag is inverted and stored even while the bar is hidden, as long as its window
// exists. The small read-out is switched separately, by its own current setting.
void CReadoutCommands::OnFullDroFrame() {
    CFullDroDlg& bar = m_host.FullDroBar();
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

// The read-out decimals reach the bars only from the read-out commands: a report precision is the
// report's, and leaves the bars' settings alone.
void CReadoutCommands::OnPrecisionCommand(UINT nID) {
    // The stored decimals are the starting value because a height command brings none: the Pimora
    // bar is then refreshed with the decimals it had.
    int d = AfxGetProfile().GetProfileInt(kSection, "Pim DRO", 3);
    const bool angle = nID >= ID_ANGLE_PRECISION_2 && nID <= ID_ANGLE_PRECISION_4;
    PimDialogBar& pim = m_host.PimBar();
    if (angle) {
        // The id's distance from the first of its group, plus 2, gives the decimals: 383 gives 3,
        // and below 40217 gives 4.
        d = int(nID - ID_ANGLE_PRECISION_2) + 2;
    } else if (nID >= ID_DRO_PRECISION_2 && nID <= ID_DRO_PRECISION_5) {
        d = int(nID - ID_DRO_PRECISION_2) + 2;
    } else if (nID >= ID_PIM_HEIGHT_SMALL && nID <= ID_PIM_HEIGHT_LARGE) {
        // The distance from the first height id is the ReadoutSize itself: 40219 is kSmall, 40221
        // is kLarge.
        pim.SetReadoutSize(int(nID - ID_PIM_HEIGHT_SMALL));
    } else {
        // What remains are the report commands. They set the decimals of the current tolerance
        // column for the unit in use, with column 0 standing in for an index out of range. 40176
        // gives 5 decimals; the default command gives 3 in metric and 4 in inches. The return
        // keeps the bars out of it.
        const bool metric = systemState.generalFlags.TestBits(Bitflags::Metric);
        const int column = toleranceColumn >= 0 && toleranceColumn < kToleranceColumns ? toleranceColumn : 0;
        const int decimals = nID == ID_REPORT_PRECISION_DEFAULT ? (metric ? 3 : 4) : int(nID - ID_REPORT_PRECISION_2) + 2;
        (metric ? metricPrecision : inchPrecision)[column] = decimals;
        m_host.RefillResults();
        return;
    }
    // A hidden bar keeps its decimals, and its setting is not written either.
    if (pim.IsWindow() && pim.IsWindowVisible()) {
        AfxGetProfile().WriteProfileInt(kSection, "Pim DRO", d);
        pim.SetPrecision(d);
        pim.Refresh();
    }
    CFullDroDlg& bar = m_host.FullDroBar();
    if (!bar.IsWindow() || !bar.IsWindowVisible()) return;
    AfxGetProfile().WriteProfileInt(kSection, angle ? "Full DRO ang" : "Full DRO Dec", d);
    (angle ? bar.m_nAnglePrecision : bar.m_nPrecision) = d;
    bar.UpdateValues(false);
}

void CReadoutCommands::OnZero(UINT nID) {
    CFullDroDlg& full = m_host.FullDroBar();
    // The rotary zero needs only an existing window and goes no further; the Pimora bar has just
    // three axes.
    if (nID == ID_ZERO_A) {
        if (full.IsWindow()) full.OnZero(nID);
        return;
    }
    if (full.IsWindow() && full.IsWindowVisible()) full.OnZero(nID);
    PimDialogBar& pim = m_host.PimBar();
    // Turns the command into the bar's axis index: 5219 is 0, 5220 is 1 and 5658 is 2.
    if (pim.IsWindow() && pim.IsWindowVisible()) pim.OnZero(nID == ID_ZERO_X ? 0 : nID == ID_ZERO_Y ? 1 : 2);
}

// The framework greys out controls whose id has no command handler. These read-out ids have none
// in the map above, so they are enabled here.
void CReadoutCommands::OnUpdateReadout(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
