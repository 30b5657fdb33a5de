#include "autofeaturepart.h"
#include "framework/gui/wnd.h"
#include "ornvik/autofeature/autoipcontrol.h"
#include "ornvik/autofeature/coneedit.h"
#include "ornvik/autofeature/cylinderedit.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/systemstate.h"

BEGIN_MESSAGE_MAP(CAutoFeaturePart, CCmdTarget)
    ON_COMMAND(CAutoIpControl::kCommand, OnAutoIpGeneration)
    ON_UPDATE_COMMAND_UI(CAutoIpControl::kCommand, OnUpdateAutoIpGeneration)
    ON_COMMAND_RANGE(ID_CYLINDER_GENERATOR, ID_CYLINDER_GENERATOR, OnAutoFeatureGenerator)
END_MESSAGE_MAP()

void CAutoFeaturePart::OnAutoIpGeneration() {
    CMMflags& flags = systemState.machineFlags;
    if (flags.TestBits(CMMflags::AutoIpActive) && !autoIpControl) {
        auto* window = new CAutoIpControl(m_host.Frame());
        if (autoIpControl) {
            window->ShowWindow(SW_SHOWNOACTIVATE);
        } else {
            delete window;
        }
        return;
    }
    if (autoIpControl) autoIpControl->DestroyWindow();
    flags.SetBits(CMMflags::AutoIpAvailable, false);
    m_host.RedrawMenuBar();
}

void CAutoFeaturePart::OnUpdateAutoIpGeneration(CCmdUI* pCmdUI) {
    pCmdUI->Enable(systemState.machineFlags.TestBits(CMMflags::AutoIpActive));
    pCmdUI->SetCheck(autoIpControl != nullptr);
}

namespace {
CCylinderEdit::Links CylinderLinks(CAutoFeaturePartHost& host) {
    CCylinderEdit::Links links;
    links.outputFeature = [&host](ent_tp* step) { host.OutputFeature(step); };
    links.drawFeature = [&host](int uniqueId) { host.DrawFeature(uniqueId); };
    return links;
}
}  // namespace

void CAutoFeaturePart::OnAutoFeatureGenerator(UINT nID) {
    // Nothing to generate into while the current coordinate-system slot holds no system.
    if (PcsTable[CurrentPcsSlot].number == -1) return;
    if (nID != ID_CYLINDER_GENERATOR) return;
    CCylinderEdit dlg(m_host.DialogHost(), m_host.Frame());
    dlg.SetLinks(CylinderLinks(m_host));
    dlg.ResetCylinderParams();
    DWORD flags = systemState.generalFlags.GetWord();
    dlg.SetUnitFactor(GetUnitFactor(&flags));
    dlg.m_nSlot = CurrentPcsSlot;
    dlg.SetupLocalFrame();
    dlg.ShowParams();
    dlg.m_bEdit = 0;
    dlg.m_nGeneratorCommand = ID_CYLINDER_GENERATOR;
    if (dlg.DoModal() == IDOK) m_host.RedrawGraphics();
}

INT_PTR CAutoFeaturePart::RunAutoFeatureEditor(UINT command, int uniqueId) {
    if (command == CConeEdit::kCommand) {
        CConeEdit dlg(m_host.DialogHost(), m_host.Frame());
        dlg.SetEditFeatureId(uniqueId);
        dlg.m_bEdit = 1;
        dlg.m_nGeneratorCommand = CConeEdit::kCommand;
        dlg.SuppressUpdates();
        return dlg.DoModal();
    }
    if (command != ID_CYLINDER_GENERATOR) return 0;
    CCylinderEdit dlg(m_host.DialogHost(), m_host.Frame());
    dlg.SetLinks(CylinderLinks(m_host));
    dlg.SetEditFeatureId(uniqueId);
    dlg.m_bEdit = 1;
    dlg.m_nGeneratorCommand = ID_CYLINDER_GENERATOR;
    if (!dlg.LoadFromStep()) return 0;
    return dlg.DoModal();
}
