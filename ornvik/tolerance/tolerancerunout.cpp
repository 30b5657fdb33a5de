// The runout of a plane about a datum cylinder: the command that records its step, and a run's replay of
// that step on the run's own features; and the out-of-tolerance flash of the program.
#include "ornvik/geometry/math.h"
#include "ornvik/measure/measurehost.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/programstepsforparts.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/rowflags.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/tolerance/ootnotifydlg.h"
#include "ornvik/tolerance/runoutcylplane.h"
#include "ornvik/tolerance/tolerancepart.h"

namespace {
// The print-tag bit of a runout step recorded with "Auto PE".
constexpr DWORD kRunoutAutoPe = 0x800;
// The program object that OnOotNotification deletes once its dialog is accepted; the lookups in
// this part use object 1.
constexpr std::int16_t kMasterSlot = 2;

// Gives 0 for a null program, for id 0 and for an id that is not found, so a lost feature still
// yields a number to record.
int FeatureNumberOf(const MainObject* program, int id) {
    const ent_tp* f = program && id != 0 ? program->FindFeatureById(id) : nullptr;
    return f ? f->featureNumber : 0;
}
}  // namespace

void CTolerancePart::OnRunoutCommand() { OnRunoutCylPlane(ID_RUNOUT_CYL_PLANE); }

int CTolerancePart::OnRunoutCylPlane(UINT nID) {
    if (nID != ID_RUNOUT_CYL_PLANE) return 1;
    CRunoutCylPlane dlg(m_host.GetFrame());
    dlg.program = FeatureHost().GetProgramObject(1);
    dlg.chooseFeature = [this](int kind, CWnd* parent) { return m_host.ChooseFeature(kind, parent); };
    // GetUnitFactor takes a pointer to the flag word, so it is given a local copy.
    DWORD flags = systemState.generalFlags.GetWord();
    dlg.m_dUnitFactor = GetUnitFactor(&flags);
    if (dlg.DoModal() != IDOK) return 0;
    ent_tp* step = RecordRunoutStep(dlg.m_dRunout, dlg.m_nCylinderId, dlg.m_nPlaneId, dlg.m_dRadius);
    if (!step) return 1;
    // A zero tolerance leaves the step without one. Both this and the print bit must be set before
    // the step is output.
    if (dlg.m_dTolerance != 0.0) step->SetTolerance('X', dlg.m_dTolerance, 0.0, 0.0, 1, false);
    if (dlg.m_bAutoPe) step->printFlags.SetBits(kRunoutAutoPe, true);
    CMeasureHost& host = m_host.GetMeasureHost();
    m_pSteps->OutputFeature(step, 0, false);
    host.ShowPrompt(step->GetDescription(true, false, false, 0, false, true));
    host.SaveRecoveryFile();
    FeatureHost().session.command = 0;
    host.Repaint();
    return 1;
}

ent_tp* CTolerancePart::RecordRunoutStep(double runout, int cylinderId, int planeId, double radius) {
    const MainObject* program = FeatureHost().GetProgramObject(1);
    // The step is created from feature numbers, plane first, whereas this method's own parameters
    // name the cylinder first and hold ids.
    ent_tp* step =
        m_pSteps->CreateRunoutStep(runout, FeatureNumberOf(program, planeId), FeatureNumberOf(program, cylinderId));
    if (!step) return nullptr;
    step->CreateDataArray();
    // The ids are kept as well as the numbers, because the replay finds its features by id. The
    // radius goes under kKeyRunoutValue and is read back from there; the runout itself is in
    // location[0].
    step->attributes->SetBasicInt(kKeyRunoutCylinder, cylinderId);
    step->attributes->SetBasicInt(kKeyRunoutPlane, planeId);
    step->attributes->SetBasicDouble(kKeyRunoutValue, radius);
    step->location[0] = runout;
    step->location[1] = step->location[2] = 0.0;
    return step;
}

void CTolerancePart::ReplayRunoutStep(const ent_tp& masterStep) {
    const CDataArray& a = CDataArray::OrEmpty(masterStep.attributes);
    // The dialog object serves as a calculator here and is not shown. Its program, radius and
    // features must be in place before the datum is prepared, the features loaded and the runout
    // computed.
    CRunoutCylPlane dlg;
    dlg.program = FeatureHost().GetProgramObject(1);
    dlg.SetRadius(a.GetAttribValue(kKeyRunoutValue), 1.0);
    dlg.SetFeatures(a.GetAttribInt(kKeyRunoutCylinder, 0), a.GetAttribInt(kKeyRunoutPlane, 0));
    dlg.PrepareDatum();
    dlg.LoadFeatures();
    // Twice what ComputeRunout returns is recorded: 0.01 becomes a runout of 0.02.
    const double runout = 2.0 * dlg.ComputeRunout();
    ent_tp* step = RecordRunoutStep(runout, dlg.m_nCylinderId, dlg.m_nPlaneId, dlg.m_dRadius);
    if (!step) return;
    CMeasureHost& host = m_host.GetMeasureHost();
    host.ApplyProgramStepAttributes(step);
    m_pSteps->OutputFeature(step, 0, false);
    host.SaveRecoveryFile();
}

void CTolerancePart::OnOotNotification() {
    COotNotifyDlg dlg(FeatureHost().GetProgramObject(1), m_host.GetFrame());
    // Any other way of closing the dialog leaves that object in place.
    if (dlg.DoModal() == IDOK) FeatureHost().DeleteProgramObject(kMasterSlot);
}
