// GD&T on the main window: each characteristic evaluated and recorded as a result step that holds what its
// replay needs, the replay of those steps in a run, and the tolerance format of new features.
#include <memory>
#include "mainwnd.h"
#include "ornvik/measure/planefit.h"
#include "ornvik/model/bitflags.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/tolerance/orntol.h"
#include "ornvik/tolerance/tolformatdlg.h"

namespace {
// The step factory's commands of the form results.
constexpr UINT kCmdCircularity = 10631, kCmdStraightness = 10632, kCmdFlatness = 10633, kCmdCylindricity = 10635;
// The codes that ReplayResultStep finds in a recorded step. They are a different set from the
// commands above, which create the form steps: circularity is created by 10631 and replayed under
// 301.
constexpr std::int16_t kCodeCircularity = 301, kCodeStraightness = 302, kCodeFlatness = 303, kCodeCylindricity = 305,
                       kCodeConcentricity = 323, kCodeAngularity = 324, kCodeParallelism = 325,
                       kCodePerpendicularity = 326;
// Axis angularity is entered against the plane and evaluated against its normal.
constexpr double kAxisAngleOffset = 90.0;

// Leaves the window with no command and an empty prompt. Both outcomes end here, a recorded result
// and a feature that could not be evaluated.
void EndGdtCommand(MainWnd& wnd) {
    wnd.session.command = 0;
    wnd.ShowPrompt(CString());
}

// What every recorded result goes through once its step exists.
void CompleteResultStep(MainWnd& wnd, ent_tp* step, double zone) {
    // The zone is stored first, because the sheet, the output and the recovery file below all work
    // from the step.
    step->location[0] = zone;
    wnd.ShowToleranceSheet(step);
    wnd.ApplyProgramStepAttributes(step);
    wnd.OutputFeature(step, 0, false);
    wnd.SaveRecoveryFile();
    EndGdtCommand(wnd);
}

// Shared by the four form characteristics. The value kGdtNotEvaluable is no zone: it ends the
// command and records no step.
void RecordFormResult(MainWnd& wnd, UINT command, double zone) {
    if (zone == kGdtNotEvaluable) return EndGdtCommand(wnd);
    if (ent_tp* step = wnd.CreateCommandFeature(command, zone, CString())) CompleteResultStep(wnd, step, zone);
}

// step is built by a typed builder only for a zone that was evaluated.
void RecordTypedResult(MainWnd& wnd, ent_tp* step, double zone) {
    if (ent_tp* added = step ? wnd.AddFeature(step) : nullptr) CompleteResultStep(wnd, added, zone);
}

// Zero stands for no datum, and the replay reads a stored zero as a datum to be built from a PCS
// axis.
int DatumIdOf(const ent_tp* datum) { return datum ? datum->GetUniqueId() : 0; }

using OrientationStepBuilder = ent_tp* (*)(CFeatureHost&, double, std::int16_t, int, double, const Bitflags*, int);

// A zone was evaluated only with both features present.
void RecordOrientationResult(MainWnd& wnd, OrientationStepBuilder build, double zone, ent_tp* feature,
                             const ent_tp* datum, double length) {
    // Tested before anything else, because the builder call below dereferences both feature and
    // datum.
    if (zone == kGdtNotEvaluable) return EndGdtCommand(wnd);
    RecordTypedResult(
        wnd, build(wnd, zone, feature->kind, DatumAxisCode(*datum), length, &feature->flags, DatumIdOf(datum)), zone);
}

// The format a menu command chooses; any other id is bilateral.
int FormatOfCommand(UINT id) {
    switch (id) {
    case ID_FORMAT_RFS: return CTolFormatDlg::kRFS;
    case ID_FORMAT_MMC: return CTolFormatDlg::kMMC;
    case ID_FORMAT_LMC: return CTolFormatDlg::kLMC;
    default: return CTolFormatDlg::kBilateral;
    }
}

void SetToleranceFormat(DWORD flag) {
    // The formats exclude one another, so the whole group is cleared before the chosen flag is
    // set. Setting alone would leave two formats on at once.
    systemState.generalFlags.SetBits(Bitflags::ToleranceFormats, false);
    systemState.generalFlags.SetBits(flag, true);
}
}  // namespace

void MainWnd::EvalStraightnessStep(ent_tp* feature) {
    // A missing feature is treated like one that cannot be evaluated, so the command still ends
    // properly.
    RecordFormResult(*this, kCmdStraightness, feature ? EvalStraightness(*feature) : kGdtNotEvaluable);
}

void MainWnd::EvalFlatnessStep(ent_tp* feature) {
    // The evaluation needs somewhere to put the two limits, but only the zone it returns is
    // recorded.
    double lo = 0.0, hi = 0.0;
    RecordFormResult(*this, kCmdFlatness, feature ? EvalFlatness(*feature, lo, hi, false) : kGdtNotEvaluable);
}

void MainWnd::EvalCircularityStep(ent_tp* feature) {
    RecordFormResult(*this, kCmdCircularity, feature ? EvalCircularity(*feature) : kGdtNotEvaluable);
}

void MainWnd::EvalCylindricityStep(ent_tp* feature) {
    RecordFormResult(*this, kCmdCylindricity, feature ? EvalCylindricity(*feature) : kGdtNotEvaluable);
}

void MainWnd::EvalAngularityToLineStep(ent_tp* line, int datumAxis, int anglePlane, double angle, double length) {
    const double zone = line ? EvalLineAngularity(*line, datumAxis, anglePlane, angle, length) : kGdtNotEvaluable;
    if (zone == kGdtNotEvaluable) return EndGdtCommand(*this);
    // The step keeps the datum axis, the angle plane, the angle and the length next to the zone,
    // because the replay has to evaluate a newly measured line without asking again.
    RecordTypedResult(*this, NewAngularityStepLine(*this, zone, datumAxis, anglePlane, angle, length, &line->flags),
                      zone);
}

void MainWnd::EvalAngularityToPlaneStep(ent_tp* plane, int datumPlane, int angleBits, double angle1, double angle2,
                                        double length, double width) {
    const double zone = plane ? EvalPlaneAngularity(*plane, datumPlane, angleBits, angle1, angle2, length, width)
                              : kGdtNotEvaluable;
    if (zone == kGdtNotEvaluable) return EndGdtCommand(*this);
    RecordTypedResult(*this,
                      NewAngularityStepPlane(*this, zone, datumPlane, angleBits, angle1, angle2, length, width,
                                             &plane->flags),
                      zone);
}

void MainWnd::EvalAngularityToCylinderStep(ent_tp* axis, int datumPlane, int angleBits, double angle1, double angle2,
                                           double length) {
    // An entered angle of 120 is evaluated as 30, and 90 as 0. The step below keeps the entered
    // angles, so a replay comes through here with 120 again and the offset is taken off exactly
    // once.
    const double zone = axis ? EvalAxisAngularity(*axis, datumPlane, angleBits, angle1 - kAxisAngleOffset,
                                                  angle2 - kAxisAngleOffset, length)
                             : kGdtNotEvaluable;
    if (zone == kGdtNotEvaluable) return EndGdtCommand(*this);
    // The global feature flags, as the builder takes them when given none.
    RecordTypedResult(*this, NewAngularityStepCylinder(*this, zone, datumPlane, angleBits, angle1, angle2, length, nullptr),
                      zone);
}

void MainWnd::EvalPerpendicularityStep(ent_tp* feature, const ent_tp* datum, double length) {
    // The feature and datum may be null here: the evaluation then gives no zone, and the recording
    // stops before it uses them.
    RecordOrientationResult(*this, NewPerpendicularityStep, EvalPerpendicularity(feature, datum, length), feature, datum,
                            length);
}

void MainWnd::EvalParallelismStep(ent_tp* feature, const ent_tp* datum, double length) {
    RecordOrientationResult(*this, NewParallelismStep, EvalParallelism(feature, datum, length), feature, datum, length);
}

void MainWnd::EvalConcentricityStep(ent_tp* feature, const ent_tp* datum) {
    const double zone = EvalConcentricity(feature, datum);
    // Has to come before feature->kind is read, since the zone is the only proof that the feature
    // exists.
    if (zone == kGdtNotEvaluable) return EndGdtCommand(*this);
    RecordTypedResult(*this, NewConcentricityStep(*this, zone, feature->kind, &feature->flags, DatumIdOf(datum)), zone);
}

// Evaluates the characteristic of a recorded step again, on the feature just measured, and records
// a new result. True means that the code is a result step and has been dealt with, even if nothing
// could be evaluated; false leaves any other step to the caller.
bool MainWnd::ReplayResultStep(const ent_tp& masterStep, ent_tp* lastFeature) {
    const StepBlock& s = masterStep.block.step;
    const int code = masterStep.GetStepCode();
    switch (code) {
    case kCodeCircularity: EvalCircularityStep(lastFeature); return true;
    case kCodeStraightness: EvalStraightnessStep(lastFeature); return true;
    case kCodeFlatness: EvalFlatnessStep(lastFeature); return true;
    case kCodeCylindricity: EvalCylindricityStep(lastFeature); return true;
    case kCodeConcentricity:
    case kCodeParallelism:
    case kCodePerpendicularity: {
        // A feature of another kind than the recorded one is passed over without a result.
        if (!lastFeature || lastFeature->kind != s.subKind) return true;
        // Owns a datum built for this replay and deletes it on leaving the block. A datum found in
        // the program stays the program's, so datum itself only points and never owns.
        std::unique_ptr<ent_tp> temporary;
        const ent_tp* datum = nullptr;
        if (s.datumId != 0) {
            const MainObject* program = GetProgramObject(1);
            datum = program ? program->FindFeatureById(s.datumId) : nullptr;
            // The datum the step was recorded against is gone: nothing to compare with.
            if (!datum) {
                EndGdtCommand(*this);
                return true;
            }
        } else {
            // Concentricity is taken against the origin, the other two against the recorded axis.
            // The slot is that of the feature just measured, so the datum lies in the same part
            // system.
            temporary.reset(MakeDatumFromPcsAxis(code == kCodeConcentricity ? kDatumOrigin : s.gdtInt[0],
                                                 std::int16_t(lastFeature->pcsSlot)));
            datum = temporary.get();
        }
        // Concentricity has no use for the length and ignores it.
        const double length = s.gdtValue[2];
        if (code == kCodeConcentricity) EvalConcentricityStep(lastFeature, datum);
        else if (code == kCodeParallelism) EvalParallelismStep(lastFeature, datum, length);
        else EvalPerpendicularityStep(lastFeature, datum, length);
        return true;
    }
    case kCodeAngularity: {
        if (!lastFeature) return true;
        const int kind = lastFeature->kind;
        // Both kinds have to agree, because the same fields mean different things by kind:
        // gdtInt[1] is the angle plane of a line, while planes and axes keep their angle bits in
        // gdtInt[2]. A pair that does not match records nothing.
        if (s.subKind == kKindLine && kind == kKindLine) {
            EvalAngularityToLineStep(lastFeature, s.gdtInt[0], s.gdtInt[1], s.gdtValue[0], s.gdtValue[2]);
        } else if (s.subKind == kKindPlane && kind == kKindPlane) {
            EvalAngularityToPlaneStep(lastFeature, s.gdtInt[0], s.gdtInt[2], s.gdtValue[0], s.gdtValue[1],
                                      s.gdtValue[2], s.gdtValue[3]);
        } else if (s.subKind == kKindCylinder && (kind == kKindCylinder || kind == kKindCone)) {
            // A cone's axis is recorded under the cylinder's kind.
            EvalAngularityToCylinderStep(lastFeature, s.gdtInt[0], s.gdtInt[2], s.gdtValue[0], s.gdtValue[1],
                                         s.gdtValue[2]);
        }
        return true;
    }
    default: return false;
    }
}

double MainWnd::LineFormFromHits(const double* first, const double* second, std::int16_t slot, char plane,
                                 bool warn) {
    // The warning does not stop the calculation; the form is worked out from whatever hits there
    // are.
    if (warn && session.HasHits()) WarnFewPoints(session.HitCount());
    // Kept in a named variable so that the coordinates outlive the view passed on in the next
    // line.
    const HitCoordinates hits(&session.Hits());
    // The leading :: picks the free function; without it the name would find this method.
    return ::LineFormFromHits(hits.View(), first, second, slot, plane);
}

BOOL MainWnd::OnToleranceFormat(UINT nID) {
    const int format = FormatOfCommand(nID);
    SetToleranceFormat(CTolFormatDlg::FlagOfFormat(format));
    // The step's value tells whether brief output was on when the format was chosen: 1 for on, 0
    // for off.
    const double value = systemState.generalFlags.TestBits(Bitflags::Brief) ? 1.0 : 0.0;
    OutputFeature(CreateCommandFeature(CTolFormatDlg::MessageOfFormat(format), value, CString()), 1, false);
    Invalidate();
    return TRUE;
}

void MainWnd::OnToleranceFormatDialog() {
    CTolFormatDlg dlg(this);
    // Cancel leaves the flags and the program as they were.
    if (dlg.DoModal() != IDOK) return;
    SetToleranceFormat(CTolFormatDlg::FlagOfFormat(dlg.m_nFormat));
    const UINT message = CTolFormatDlg::MessageOfFormat(dlg.m_nFormat);
    session.command = int(message);
    OutputFeature(CreateCommandFeature(message, 0.0, CString()), 0, false);
    Invalidate();
}

void MainWnd::OnUpdateToleranceFormat(CCmdUI* pCmdUI) {
    // The format is part of the program, so it cannot be changed during an automatic run or while
    // the file is locked.
    pCmdUI->Enable(autoRunActive <= 0 && !systemState.machineFlags.TestBits(CMMflags::FileLock));
    // The dialog's own command gets no check mark. FormatOfCommand would take its id for bilateral
    // and tick it whenever that format is on.
    if (pCmdUI->m_nID != ID_TOLERANCE_FORMAT)
        pCmdUI->SetCheck(systemState.generalFlags.TestBits(CTolFormatDlg::FlagOfFormat(FormatOfCommand(pCmdUI->m_nID))) ? 1 : 0);
}
