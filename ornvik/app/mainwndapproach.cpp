// Approach directions of the hits, re-qualification of the ball stylus on the reference sphere, and
// automatic direction sensing.
#include "framework/core/profile.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/measure/measureids.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/ui/dataentry.h"
#include "ornvik/ui/textformat.h"
#include "approach.h"
#include "mainwnd.h"
#include "ornvik.h"

namespace {
// Classes hits by their dominant axis in the current PCS and starts the jobs that probe the
// reference sphere. AccumulateApproach and StoreProbePoint set the class bit in
// systemState.probeDirections; AccumulateApproach also adds to approachVector, the running sum
// that GetApproachDirCode (on reset) and OnRecoverRefSphere zero. OnReQualify and
// OnRecoverRefSphere only prepare a measurement: they clear old hits, put command and hit count
// into session, and prompt. Other handlers edit the re-qualification zones and switch direction
// sensing, which vector points depend on.
constexpr int kQualBall = 0;
constexpr double kProbeBackOff = 0.002;
constexpr int kReasonReQualify = 9;
constexpr UINT kMeasureBar = 310;
constexpr UINT kNewValueLabel = 624;
constexpr double kZoneMinimum = 0.0001, kZoneMaximum = 25.0;
constexpr int kZoneDecimals = 5;
constexpr int kRecoverHits = 5;
constexpr int kPrimaryStylus = 1;
}  // namespace

// The vector is normalised before it is added, so a hit weighs the same whatever its length: (0,
// 0, -4) and (0, 0, -1) together add (0, 0, -2). Class bits are only set here, so bits of earlier
// hits stay in the returned word.
DWORD MainWnd::AccumulateApproach(double i, double j, double k) {
    const double v[3] = {i, j, k};
    double unit[3];
    VecNormalize(unit, v, 3);
    VecAdd(approachVector, approachVector, unit, 3);
    CFeatTypeFlags& classes = systemState.probeDirections;
    classes.SetBits(ApproachClassBit(DominantApproachAxis(unit, CurrentPcsSlot)), true);
    return classes.GetWord();
}

// Stores the point moved back against the given direction: x = 10 with i = 1 gives 9.998. The
// direction is not normalised, so the step is 0.002 long only for a unit vector.
void MainWnd::StoreProbePoint(double x, double y, double z, double i, double j, double k) {
    const double v[3] = {i, j, k};
    m_dProbePoint[0] = x - kProbeBackOff * i;
    m_dProbePoint[1] = y - kProbeBackOff * j;
    m_dProbePoint[2] = z - kProbeBackOff * k;
    systemState.probeDirections.SetBits(ApproachClassBit(DominantApproachAxis(v, CurrentPcsSlot)), true);
}

// The code comes from the vector passed in, not from the sum, so reset does not change the answer;
// it only makes the next AccumulateApproach start from zero.
char MainWnd::GetApproachDirCode(double i, double j, double k, bool reset) {
    const double v[3] = {i, j, k};
    double unit[3];
    VecNormalize(unit, v, 3);
    if (reset) VecZero(approachVector, 3);
    return ApproachDirCode(DominantApproachAxis(unit, CurrentPcsSlot));
}

void MainWnd::SetSizeModeFromPad() {
    // 'E', automatic direction, reports as an inside diameter.
    SetSizeReportMode(m_cKeypadChoice == 'E' ? '2' : m_cKeypadChoice);
}

BOOL MainWnd::RefuseRepeatedAction(int previous, int present) {
    if (previous != present) return FALSE;
    AfxMessageBox("You can not repeat the previous action!", MB_OK | MB_ICONEXCLAMATION);
    return TRUE;
}

// AutoStepComplete also calls this to measure the sphere again, so hits, pending record and count
// are all set anew. Without a current ball stylus it returns before changing anything.
void MainWnd::OnReQualify() {
    const Stylus_tp* stylus = GetCurrentStylus();
    if (!stylus || stylus->qualType != kQualBall) return;
    ClearHits(*this);
    if (MainObject* program = EnsureProgramObject(1)) {
        delete program->pendingAttributes;
        program->pendingAttributes = new CDataArray;
        // The array gets its own copy of the stylus, so later edits of the current stylus record
        // do not reach it.
        if (stylus->id > 0) program->pendingAttributes->AddRecord(new Stylus_tp(*stylus));
    }
    session.command = ID_MEASURE_REQUALIFY;
    if (autoRunActive && masterStep) {
        session.requiredHits = masterStep->pointCount;
        SetReqNoOfHits(session.requiredHits, kReasonReQualify);
    } else {
        session.requiredHits = AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Min. Qualify Hits", 5);
    }
    m_StatusWnd.SetCount(session.requiredHits);
    session.hitsTaken = 0;
    ShowPrompt("Re-Qualify Stylus ( Ball )");
}

void MainWnd::OnUpdateReQualify(CCmdUI* pCmdUI) {
    pCmdUI->Enable(autoRunActive <= 0 && m_measuring.IsAvailable(ID_MEASURE_REQUALIFY));
}

// The profile keeps the zone unscaled, while the dialog and its limits work on the scaled value.
// With a factor of 25.4 a stored 0.0005 is shown as 0.0127, and that entry is divided back to
// 0.0005. Cancelling leaves the profile as it was.
void MainWnd::ReQualZoneEntry(const char* key, double def, const char* prompt) {
    const DWORD units = systemState.generalFlags.GetWord();
    const double factor = GetUnitFactor(&units);
    CDataEntry dlg(this);
    dlg.SetParams(kZoneMinimum, COrnvikApp::GetProfileDouble("PROBE SYSTEM", key, def) * factor, kZoneMaximum,
                  kZoneDecimals, prompt, kNewValueLabel);
    if (dlg.DoModal() != IDOK) return;
    AfxGetProfile().WriteProfileString("PROBE SYSTEM", key, FormatString("%.*lf", 10, dlg.GetValue() / factor).c_str());
}

void MainWnd::OnReQualPosZone() {
    ReQualZoneEntry("ReQual Pos Zone", 0.0005, "Enter the 3D position tolerance zone for ReQual operations.");
}

void MainWnd::OnReQualDiaZone() {
    ReQualZoneEntry("ReQual Dia Zone", 0.0002,
                    "Enter the tolerance zone to apply to the diameter values during a ReQual operation.");
}

void MainWnd::OnRecoverRefSphere() {
    if (AfxMessageBox("You are about to update the location of the reference sphere.\nThis command will prompt you "
                      "to switch to the primary stylus\nand probe the reference sphere. Upon completing, all styli\nin "
                      "the database will be updated and you will be able to add\nnew styli without loss of accuracy.",
                      MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        return;
    // The sphere is probed with the primary stylus, whatever the machine needs to change to it.
    TheStylusDb().ChangeStylus(kPrimaryStylus, true, true, true);
    ShowStylusInStatusBar();
    // Hits of a feature begun before would join the sphere.
    m_measuring.ClearHits();
    systemState.insideSize = 0;
    systemState.radiusSize = 0;
    systemState.workingPlane = 0;
    session.requiredHits = kRecoverHits;
    session.command = ID_RECOVER_REF_SPHERE;
    m_StatusWnd.SetCount(kRecoverHits);
    ShowPrompt("Qualify Stylus (Ball)");
    // AccumulateApproach never clears the sum itself, so without this the directions of earlier
    // hits would count towards the sphere.
    VecZero(approachVector, 3);
}

// Bit 29 (AutoDirectionActive) offers direction sensing; bit 17 (AutoDirectionAvailable) switches it on.
DWORD MainWnd::OnAutoDirection() {
    CMMflags& flags = systemState.machineFlags;
    if (flags.TestBits(CMMflags::AutoDirectionActive)) {
        flags.SetBits(CMMflags::AutoDirectionAvailable, !flags.TestBits(CMMflags::AutoDirectionAvailable));
        ReloadToolBar(kMeasureBar);
    }
    // Returns the bit that offers sensing, not the one just toggled, so a non-zero result does not
    // mean sensing is on.
    return flags.GetWord() & CMMflags::AutoDirectionActive;
}

void MainWnd::OnUpdateAutoDirection(CCmdUI* pCmdUI) {
    const CMMflags& flags = systemState.machineFlags;
    pCmdUI->Enable(flags.TestBits(CMMflags::AutoDirectionActive) && SupportsAutoDirection());
    pCmdUI->SetCheck(flags.TestBits(CMMflags::AutoDirectionAvailable) ? 1 : 0);
}

void MainWnd::OnVectorPoint() {
    if (!VectorPointsAvailable()) {
        ShowMessage(kIdsVectorPointsNotAvailable);
        return;
    }
    // OnAutoDirection is a toggle: called while sensing is on, it would switch it off.
    if (!systemState.machineFlags.TestBits(CMMflags::AutoDirectionAvailable) && SupportsAutoDirection())
        OnAutoDirection();
    ClearHits(*this);
}

void MainWnd::OnUpdateVectorPoint(CCmdUI* pCmdUI) {
    const CMMflags& flags = systemState.machineFlags;
    const Stylus_tp* stylus = GetCurrentStylus();
    pCmdUI->Enable(VectorPointsAvailable() && flags.TestBits(CMMflags::AutoDirectionAvailable) &&
                   !flags.TestBits(CMMflags::FileLock) && stylus && stylus->qualType == kQualBall);
}
