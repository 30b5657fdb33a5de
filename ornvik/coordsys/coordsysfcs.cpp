// The coordinate-system part's fixture coordinate systems, the recall of coordinate systems and their
// details: the commands, their enabling, and the run's replay of the recall-fixture and update-fixture steps.
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/coordsys/coordsysdetails.h"
#include "ornvik/coordsys/coordsyspart.h"
#include "ornvik/coordsys/fcsmanagerdlg.h"
#include "ornvik/coordsys/fcsstrings.h"
#include "ornvik/coordsys/pcscommandids.h"
#include "ornvik/coordsys/pcsrecalldlg.h"
#include "ornvik/coordsys/runforcoordsys.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/geometry/wcs.h"
#include "ornvik/machine/machineforcoordsys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr int kAttribPcs = 1023, kAttribFcs = 1024;

// True while a run is active or the FileLock flag is set. It serves the menu enabling only; the
// replay functions below work for an active run and so must not be made to depend on it.
bool CommandsLocked(const CRunStatus& run) {
    return run.Active() || systemState.machineFlags.TestBits(CMMflags::FileLock);
}
}  // namespace

void CCoordSysPart::OnFcsManager() {
    m_host.ReloadPcsToolBar();
    CFcsManagerDlg dlg(m_host, m_host.FeatureHost(), m_host.Frame());
    dlg.DoModal();
}

void CCoordSysPart::OnUpdateFcsManager(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!CommandsLocked(m_host.FeatureHost().runStatus));
}

void CCoordSysPart::OnRecallPcs() {
    CPcsRecallDlg dlg(m_host, m_host.FeatureHost(), m_host.Frame());
    // The dialog needs both facts before DoModal builds its window. Afterwards its choice is still
    // readable, because the object outlives the window; only OK with the vector choice has
    // anything left to do here.
    dlg.Preset(systemState.machineFlags.TestBits(CMMflags::RotaryAxis), WobbleSystemAvailable());
    if (dlg.DoModal() == IDOK && dlg.GetChoice() == CPcsRecallDlg::kVector) m_machine->ApplyJoystickPcsVectoring(dlg.GetVectorPcs());
}

void CCoordSysPart::OnUpdateRecallPcs(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!CommandsLocked(m_host.FeatureHost().runStatus));
}

void CCoordSysPart::OnPcsViewer() {
    CCoordSysDetails dlg(m_host, m_host.FeatureHost().pcs, m_host.Frame());
    // `current` is a slot index, not a PCS number. If it lies outside the table, ShowPcs changes
    // nothing and the dialog opens with the state it was built with.
    dlg.ShowPcs(CCoordSysDetails::kBrowsing, Pcs().current);
    dlg.DoModal();
}

bool CCoordSysPart::IsRotaryWcsActive() const { return RotaryWcs.active != 0; }

bool CCoordSysPart::SwitchRotaryWcs(bool on) {
    RotaryWcs.SetActive(on);
    // Reads the state back instead of assuming the switch worked, so a request to turn on that
    // leaves `active` at 0 returns false.
    return (RotaryWcs.active != 0) == on;
}

bool CCoordSysPart::ReplayRecallFcs(int fcsNumber) {
    // The dialog object is never shown here; it only lends its database and recall code to the
    // run. Only a load result of 1 counts as success.
    CPcsRecallDlg recall(m_host, m_host.FeatureHost());
    if (recall.LoadFcsDb() != 1) {
        AfxMessageBox(AfxLoadString(IDS_FCS_TABLE_FAILED).c_str(), MB_OK | MB_ICONEXCLAMATION, IDS_FCS_TABLE_FAILED);
        m_run->AbortProgramRun();
        return false;
    }
    // A failed recall aborts the run before SaveFcsDb, so the database is written only after a
    // successful recall.
    if (!recall.RecallFcs(fcsNumber, false)) {
        m_run->AbortProgramRun();
        return false;
    }
    recall.SaveFcsDb();
    return true;
}

bool CCoordSysPart::ReplayUpdateFcs(const ent_tp& record) {
    const CDataArray& attributes = CDataArray::OrEmpty(record.attributes);
    int fcs = attributes.GetAttribInt(kAttribFcs, 0), pcs = attributes.GetAttribInt(kAttribPcs, 0);
    // The presence of the fixture attribute decides, not its value: a stored 0 is kept and does
    // not lead to unpacking.
    if (!attributes.HasAttrib(kAttribFcs)) {
        // Older programs kept both in the 16-bit value, which a fixture number above 32 carries past the sign.
        const int packed = std::uint16_t(record.block.step.stepValue);
        // Thousands are the fixture, the rest the PCS. Fixture 40 with PCS 12 is 40012, which a
        // signed 16-bit value holds as -25524; the unsigned cast restores 40012, giving 40 and 12.
        fcs = packed / 1000;
        pcs = packed % 1000;
    }
    CFcsManagerDlg manager(m_host, m_host.FeatureHost());
    // Load, assign, save must stay in this order: the assignment is made on the loaded records and
    // reaches the database only through the save.
    manager.LoadFcsDb();
    manager.AssignPcsToFcs(pcs, fcs, record.GetStepText());
    manager.SaveFcsDb();
    return true;
}
