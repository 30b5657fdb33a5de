// The coordinate-system part's rotary-axis (wobble) coordinate system and clearance coordinate systems: the
// WCS set-up, the turn of hits, read-out and targets about the rotary axis, the clearance manager, and the
// run's replay of their steps.
#include "framework/gui/msgbox.h"
#include "ornvik/coordsys/clearancecsdlg.h"
#include "ornvik/coordsys/coordsyspart.h"
#include "ornvik/coordsys/pcscommandids.h"
#include "ornvik/coordsys/runforcoordsys.h"
#include "ornvik/coordsys/wobblecsdlg.h"
#include "ornvik/geometry/clearance.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/wcs.h"
#include "ornvik/model/cmmflags.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr UINT kWobbleOnCommand = 189;
constexpr UINT kWobbleOffCommand = 190;

CString MissingPcsText(int number) { return FormatString("The PCS (%d) you were looking for does not exist!", number); }
}  // namespace

void CCoordSysPart::OnUpdateWcs(CCmdUI* pCmdUI) {
    const CMMflags& flags = systemState.machineFlags;
    pCmdUI->Enable(flags.TestBits(CMMflags::RotaryAxis) && !m_host.FeatureHost().runStatus.Active() &&
                   !flags.TestBits(CMMflags::FileLock));
}

void CCoordSysPart::OnWcsSetup() {
    CWobbleCsDlg dlg(Pcs(), m_host.Frame());
    if (!m_host.FeatureHost().runStatus.Active()) {
        if (!Pcs().Record(Pcs().current).IsComplete()) {
            AfxMessageBoxCaption("You must have a complete PCS before you can establish a WCS!", "WCS Error",
                                 MB_OK | MB_ICONINFORMATION);
            return;
        }
        if (RotaryWcs.active)
            AfxMessageBoxCaption("You have already established a WCS. If you continue to set-up another WCS, you "
                                 "will invalidate the results of your inspection.",
                                 "WCS Warning", MB_OK | MB_ICONEXCLAMATION);
        if (dlg.DoModal() != IDOK) return;
        // A number no slot carries establishes nothing, so no step says otherwise.
        const std::int16_t slot = Pcs().Find(dlg.m_nPcsNumber);
        if (slot < 0 || !RotaryWcs.EstablishFromPcs(Pcs(), slot, dlg.m_nAxis)) {
            AfxMessageBox(MissingPcsText(dlg.m_nPcsNumber).c_str(), MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        m_host.Repaint();
    }
    // A run shows no dialog: its step keeps the axis it was programmed with.
    int axis = dlg.m_nAxis;
    if (m_host.FeatureHost().runStatus.Active() && masterStep) axis = masterStep->reference;
    if (ent_tp* step = m_host.RecordPcsStep(ID_WCS_STEP, dlg.m_nPcsNumber, "")) {
        step->reference = axis;
        m_host.OutputFcsStep(step);
        m_host.ShowPrompt(step->GetStepText());
    }
}

void CCoordSysPart::ReplayWcsStep(const ent_tp& record) {
    const int code = record.GetStepCode();
    if (code == kStepWobbleOn || code == kStepWobbleOff) {
        RotaryWcs.SetActive(code == kStepWobbleOn);
        m_host.RecordRunCommand(code == kStepWobbleOn ? kWobbleOnCommand : kWobbleOffCommand, 0, "");
        m_run->AutoStepComplete();
        return;
    }
    const int number = record.block.step.stepValue;
    const std::int16_t slot = Pcs().Find(number);
    if (slot < 0 || !RotaryWcs.EstablishFromPcs(Pcs(), slot, record.reference)) {
        AfxMessageBox(MissingPcsText(number).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;  // the operator ends the run with the stop command
    }
    if (ent_tp* step = m_host.RecordRunCommand(ID_WCS_STEP, number, "")) step->reference = record.reference;
    m_run->AutoStepComplete();
}

// Hits and the read-out are turned back into the part's frame by the table angle.
void CCoordSysPart::RotateAboutRotaryAxis(double* point, double r) const { RotaryWcs.RotatePoint(point, r); }

bool CCoordSysPart::WobbleSystemAvailable() const { return true; }

// A point taught in the WCS is driven to in it even while the WCS is off: the kept copy turns it.
void CCoordSysPart::RotateAboutWobbleAxis(double t[3], double degrees) const {
    if (RotaryWcs.active) {
        RotaryWcs.RotatePoint(t, degrees);
        return;
    }
    RotaryWcs.LoadFromProfile();
    RotaryWcs.RotatePoint(t, degrees);
    RotaryWcs.active = 0;
}

void CCoordSysPart::OnBuildClearanceCs() {
    DWORD flags = systemState.generalFlags.GetWord();
    CFeatureHost& features = m_host.FeatureHost();
    CClearanceCsDlg dlg(features.GetProgramObject(1), features.pcs, m_nActiveClearanceCs, [this] { m_host.RedrawStatus(); },
                        m_host.Frame());
    dlg.SetScale(GetUnitFactor(&flags));
    dlg.DoModal();
}

const view_tp* CCoordSysPart::FindClearanceCs(int number, std::int16_t& slot) const {
    const MainObject* program = m_host.FeatureHost().GetProgramObject(1);
    const view_tp* record = program ? CDataArray::OrEmpty(program->ClearanceRecords()).FindWorkingCs(number) : nullptr;
    if (record) slot = record->reserved;
    return record;
}
