// The machine part's read-outs: what each position report shows in the open windows, the read-out window
// and the motion map.
#include "machinepart.h"
#include "framework/core/profile.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/drodlg.h"
#include "ornvik/machine/fulldrodlg.h"
#include "ornvik/machine/motionmapdlg.h"
#include "ornvik/machine/motorstatusbar.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/systemstate.h"

// Runs for each position report and hands the same tip position to whichever read-outs are open.
// Every window is tested on its own, since one may be closed while another is open.
void CMachinePart::UpdateMachineWindows(const double* shown, double r) {
    // The digital cell is brought up to date only while worker threads exist; false leaves the
    // stage position out.
    if (!m_workerThreads.empty()) SyncDigitalCell(false);
    m_host.RefreshMotorBar();
    CFullDroDlg& full = m_host.FullDroBar();
    if (systemState.machineFlags.TestBits(CMMflags::FullDro) && full.IsWindow()) {
        // PCS number 0 stands for the machine axes, so the position is copied unchanged. With PCS
        // 2 current and m_bMcs off, it is converted into PCS 2 first.
        if (m_pcs->current == 0 || full.m_bMcs)
            for (int axis = 0; axis < 3; ++axis) full.m_dPosition[axis] = shown[axis];
        else
            m_pcs->McsToPcs(full.m_dPosition, shown, m_pcs->current, 1);
        full.m_dRotary = r;
        full.UpdateValues(false);
    }
    if (m_pDriveTo && m_pDriveTo->IsWindow())
        m_pDriveTo->UpdatePosition(shown[0], shown[1], shown[2], r);
    if (CDroDlg* dro = CDroDlg::s_pActive) {
        dro->SetPosition(shown, m_host.ViewPreset());
        dro->UpdateValues();
    }
    if (CDccTargetDlg* target = GetDccTarget(); target && target->IsWindow())
        target->UpdatePosition(shown[0], shown[1], shown[2], r);
}

void CMachinePart::OnViewMotionMap() {
    CPmacArray*& pendingPath = m_host.PendingPath();
    CMotionMapDlg dlg(pendingPath, m_host.SessionHits(), m_host.Frame());
    dlg.DoModal();
}

// The full read-out takes the place of the small one while its option is on.
void CMachinePart::OnViewDro() {
    if (systemState.machineFlags.TestBits(CMMflags::FullDro))
        m_state.droOn = false;
    else
        m_state.droOn = !m_state.droOn;
    ShowDro();
}

void CMachinePart::GiveWayToFullDro() {
    if (!m_state.droOn) return;
    // droOn is true here, so OnViewDro ends with it false either way: the FullDro flag forces it
    // off, and without the flag the toggle does. The profile therefore gets 0.
    OnViewDro();
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "DRO On", m_state.droOn ? 1 : 0);
}

void CMachinePart::ShowDro() {
    if (m_state.droOn && !CDroDlg::s_pActive) {
        auto* dro = new CDroDlg(m_host.Frame(), *m_pcs, ID_VIEW_DRO);
        // s_pActive tells whether the new window came up; if it is still null, the object is
        // deleted at once and nothing is shown.
        if (!CDroDlg::s_pActive) {
            delete dro;
        } else {
            dro->ShowWindow(SW_SHOWNOACTIVATE);
            dro->SetPosition(m_dCurrentPoint, m_host.ViewPreset());
            dro->UpdateValues();
            m_host.TakeFocus();
        }
    } else if (!m_state.droOn && CDroDlg::s_pActive) {
        CDroDlg* dro = CDroDlg::s_pActive;
        dro->DestroyWindow();
        delete dro;
        m_state.droOn = false;
    }
    m_host.InvalidateGraphics();
}
