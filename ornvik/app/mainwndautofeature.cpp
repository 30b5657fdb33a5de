// The main window's commands of the automatic features: the IP generation control window, the
// automatic cylinder and the editors the results window opens on stored steps.
#include "mainwndautofeature.h"
#include "mainwnd.h"
#include "ornvik/autofeature/autoipcontrol.h"
#include "ornvik/autofeature/coneedit.h"
#include "ornvik/autofeature/cylinderedit.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/systemstate.h"

CFeatureHost& CMainWndAutoFeatureHost::Features() { return m_frame; }
CMotionHost& CMainWndAutoFeatureHost::Motion() { return m_frame.MotionHost(); }

void CMainWndAutoFeatureHost::AddHit(std::int16_t stylus, char direction, const double* machinePoint) {
    m_frame.m_hitEntry.AddHit(stylus, direction, machinePoint, false);
}

int CMainWndAutoFeatureHost::SwitchMotors(int reason, int on, int wait) { return m_frame.SwitchMotors(reason, on, wait); }
int CMainWndAutoFeatureHost::ActivateModeDCC(int reason) { return m_frame.ActivateModeDCC(reason); }

void CMainWndAutoFeatureHost::ReturnToJoystick(int reason) {
    m_frame.m_nJoystickReason = reason;
    m_frame.PerformMove(CMotionHost::kHoldMove, ::LastMoveTarget[0], ::LastMoveTarget[1], ::LastMoveTarget[2], 0.0,
                        kHoldJoystickAfterPath, 0.0);
}

void CMainWndAutoFeatureHost::SetRequiredHits(int count) {
    m_frame.session.hitsTaken = 0;
    m_frame.session.requiredHits = count;
    m_frame.SetReqNoOfHits(count, 0);
}

double CMainWndAutoFeatureHost::GetSoftLimits(short code) { return m_frame.m_Stagera.GetSoftLimits(code); }
double* CMainWndAutoFeatureHost::LastMoveTarget() { return ::LastMoveTarget; }
bool CMainWndAutoFeatureHost::IsProbeEnabled() const { return !m_frame.m_bProbeDisabled; }

void CMainWndAutoFeatureHost::EnableProbe() {
    m_frame.m_bProbeDisabled = FALSE;
    m_frame.m_StatusWnd.Invalidate();
}

int& CMainWndAutoFeatureHost::ActiveClearanceCs() { return m_frame.m_nActiveClearanceCs; }
void CMainWndAutoFeatureHost::RunClearanceCsManager() { m_frame.OnBuildClearanceCs(); }

void MainWnd::OnAutoIpGeneration() {
    CMMflags& flags = systemState.machineFlags;
    if (flags.TestBits(CMMflags::AutoIpActive) && !autoIpControl) {
        auto* window = new CAutoIpControl(this);
        if (autoIpControl) {
            window->ShowWindow(SW_SHOWNOACTIVATE);
        } else {
            delete window;
        }
        return;
    }
    if (autoIpControl) autoIpControl->DestroyWindow();
    flags.SetBits(CMMflags::AutoIpAvailable, false);
    DrawMenuBar();
}

void MainWnd::OnUpdateAutoIpGeneration(CCmdUI* pCmdUI) {
    pCmdUI->Enable(systemState.machineFlags.TestBits(CMMflags::AutoIpActive));
    pCmdUI->SetCheck(autoIpControl != nullptr);
}

namespace {
CCylinderEdit::Links CylinderLinks(MainWnd& frame) {
    CCylinderEdit::Links links;
    links.outputFeature = [&frame](ent_tp* step) { frame.OutputFeature(step); };
    links.drawFeature = [&frame](int uniqueId) { frame.DrawFeature(uniqueId); };
    return links;
}
}  // namespace

void MainWnd::OnAutoFeatureGenerator(UINT nID) {
    // Nothing to generate into while the current coordinate-system slot holds no system.
    if (PcsTable[CurrentPcsSlot].number == -1) return;
    if (nID != ID_CYLINDER_GENERATOR) return;
    CMainWndAutoFeatureHost host(*this);
    CCylinderEdit dlg(host, this);
    dlg.SetLinks(CylinderLinks(*this));
    dlg.ResetCylinderParams();
    DWORD flags = systemState.generalFlags.GetWord();
    dlg.SetUnitFactor(GetUnitFactor(&flags));
    dlg.m_nSlot = CurrentPcsSlot;
    dlg.SetupLocalFrame();
    dlg.ShowParams();
    dlg.m_bEdit = 0;
    dlg.m_nGeneratorCommand = ID_CYLINDER_GENERATOR;
    if (dlg.DoModal() == IDOK) m_GraphicWin.OnRedraw();
}

INT_PTR MainWnd::RunAutoFeatureEditor(UINT command, int uniqueId) {
    CMainWndAutoFeatureHost host(*this);
    if (command == CConeEdit::kCommand) {
        CConeEdit dlg(host, this);
        dlg.SetEditFeatureId(uniqueId);
        dlg.m_bEdit = 1;
        dlg.m_nGeneratorCommand = CConeEdit::kCommand;
        dlg.SuppressUpdates();
        return dlg.DoModal();
    }
    if (command != ID_CYLINDER_GENERATOR) return 0;
    CCylinderEdit dlg(host, this);
    dlg.SetLinks(CylinderLinks(*this));
    dlg.SetEditFeatureId(uniqueId);
    dlg.m_bEdit = 1;
    dlg.m_nGeneratorCommand = ID_CYLINDER_GENERATOR;
    if (!dlg.LoadFromStep()) return 0;
    return dlg.DoModal();
}
