/*
 * Evaluates features against geometric tolerances, records the zones as program steps, and manages
 * the tolerance format and the profile window. An evaluation method gets a zone from a free
 * function and hands it to a Record helper; kGdtNotEvaluable stops it there, while a real zone
 * becomes a step that CompleteResultStep fills in and outputs. ReplayResultStep reads such a step
 * in a run and goes back through the same evaluation methods, so recording and replay share one
 * path. The profile methods share m_pProfiler, whose object can outlive its window.
 * SetProgramSteps has to come before recording, and SetPcs as well before a profile opens.
 */
#include "ornvik/tolerance/tolerancepart.h"
#include "ornvik/model/programstepsforparts.h"
#include <memory>
#include "framework/core/oneof.h"
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/wnd.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/measure/measurehost.h"
#include "ornvik/measure/planefit.h"
#include "ornvik/model/bitflags.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/tolerance/orntol.h"
#include "ornvik/tolerance/orntolwizard.h"
#include "ornvik/tolerance/tolformatdlg.h"

namespace {
// The step factory's commands of the form results.
constexpr UINT kCmdCircularity = 10631, kCmdStraightness = 10632, kCmdFlatness = 10633, kCmdCylindricity = 10635;
// Replay switches on these step codes, while form results are created with the command ids above,
// so the two sets must stay paired: flatness is created with 10633 and replayed under 303.
constexpr std::int16_t kCodeCircularity = 301, kCodeStraightness = 302, kCodeFlatness = 303, kCodeCylindricity = 305,
                       kCodeConcentricity = 323, kCodeAngularity = 324, kCodeParallelism = 325,
                       kCodePerpendicularity = 326, kCodeRunout = 969;
// Axis angularity is entered against the plane and evaluated against its normal.
constexpr double kAxisAngleOffset = 90.0;

// Zero stands for no datum feature. ReplayResultStep reads a zero datumId as the sign to build a
// datum from a coordinate axis instead of looking one up.
int DatumIdOf(const ent_tp* datum) { return datum ? datum->GetUniqueId() : 0; }

// The format a menu command chooses; any other id is bilateral.
int FormatOfCommand(UINT id) {
    switch (id) {
    case ID_FORMAT_RFS: return CTolFormatDlg::kRFS;
    case ID_FORMAT_MMC: return CTolFormatDlg::kMMC;
    case ID_FORMAT_LMC: return CTolFormatDlg::kLMC;
    default: return CTolFormatDlg::kBilateral;
    }
}

// The formats exclude one another, so the whole group is cleared before one flag is set. In the
// reverse order the clear would also wipe the new flag.
void SetToleranceFormat(DWORD flag) {
    systemState.generalFlags.SetBits(Bitflags::ToleranceFormats, false);
    systemState.generalFlags.SetBits(flag, true);
}
}  // namespace

BEGIN_MESSAGE_MAP(CTolerancePart, CCmdTarget)
    ON_COMMAND(ID_FEATURE_PROFILER, OnFeatureProfiler)
    ON_COMMAND_EX_RANGE(ID_FORMAT_BILATERAL, ID_FORMAT_LMC, OnToleranceFormat)
    ON_COMMAND(ID_TOLERANCE_FORMAT, OnToleranceFormatDialog)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOLERANCE_FORMAT, ID_FORMAT_LMC, OnUpdateToleranceFormat)
    ON_COMMAND(ID_RUNOUT_CYL_PLANE, OnRunoutCommand)
    ON_COMMAND(ID_OOT_NOTIFICATION, OnOotNotification)
    ON_COMMAND(ID_ORNTOL_FORM, OnOrnTolForm)
END_MESSAGE_MAP()

CFeatureHost& CTolerancePart::FeatureHost() { return m_document; }

// Both ways out of an evaluation meet here: CompleteResultStep calls it last, and the branches for
// a zone that is not evaluable call it directly.
void CTolerancePart::EndGdtCommand() {
    FeatureHost().session.command = 0;
    m_host.GetMeasureHost().ShowPrompt(CString());
}

// What every recorded result goes through once its step exists.
void CTolerancePart::CompleteResultStep(ent_tp* step, double zone) {
    // The zone must be in location[0] before the sheet, the attributes and the output use the
    // step. The command is ended last, after the recovery file has been written.
    CMeasureHost& host = m_host.GetMeasureHost();
    step->location[0] = zone;
    ShowToleranceSheet(step);
    host.ApplyProgramStepAttributes(step);
    m_pSteps->OutputFeature(step, 0, false);
    host.SaveRecoveryFile();
    EndGdtCommand();
}

void CTolerancePart::RecordFormResult(UINT command, double zone) {
    // The sentinel has to be tested before a step is created, or it would be recorded as if it
    // were a measured zone. A zone of 0.02 for flatness gives a 10633 step with 0.02 in
    // location[0].
    if (zone == kGdtNotEvaluable) return EndGdtCommand();
    if (ent_tp* step = m_pSteps->CreateCommandStep(command, zone, CString())) CompleteResultStep(step, zone);
}

// step is built by a typed builder only for a zone that was evaluated.
void CTolerancePart::RecordTypedResult(ent_tp* step, double zone) {
    // From here on the pointer that AddFeature returns is used, not step itself. A null from
    // either the builder or the host leaves nothing to complete.
    if (ent_tp* added = step ? m_host.AddFeature(step) : nullptr) CompleteResultStep(added, zone);
}

// A zone was evaluated only with both features present.
void CTolerancePart::RecordOrientationResult(OrientationStepBuilder build, double zone, ent_tp* feature,
                                             const ent_tp* datum, double length) {
    // This test must stay ahead of the builder call, whose arguments dereference both feature and
    // datum. The datum goes into the step twice, as an axis code and as an id.
    if (zone == kGdtNotEvaluable) return EndGdtCommand();
    RecordTypedResult(
        build(FeatureHost(), zone, feature->kind, DatumAxisCode(*datum), length, &feature->flags, DatumIdOf(datum)),
        zone);
}

void CTolerancePart::EvalStraightnessStep(ent_tp* feature) {
    // An active run asks for a quiet evaluation. A null feature is turned into the sentinel, so it
    // takes the same exit as a feature that cannot be evaluated.
    const bool quiet = FeatureHost().runStatus.Active();
    RecordFormResult(kCmdStraightness, feature ? EvalStraightness(*feature, quiet) : kGdtNotEvaluable);
}

void CTolerancePart::EvalFlatnessStep(ent_tp* feature) {
    // EvalFlatness takes these two by reference; the step records just the zone it returns.
    double lo = 0.0, hi = 0.0;
    const bool quiet = FeatureHost().runStatus.Active();
    RecordFormResult(kCmdFlatness, feature ? EvalFlatness(*feature, lo, hi, quiet) : kGdtNotEvaluable);
}

void CTolerancePart::EvalCircularityStep(ent_tp* feature) {
    RecordFormResult(kCmdCircularity, feature ? EvalCircularity(*feature) : kGdtNotEvaluable);
}

void CTolerancePart::EvalCylindricityStep(ent_tp* feature) {
    const bool quiet = FeatureHost().runStatus.Active();
    RecordFormResult(kCmdCylindricity, feature ? EvalCylindricity(*feature, quiet) : kGdtNotEvaluable);
}

void CTolerancePart::EvalAngularityToLineStep(ent_tp* line, int datumAxis, int anglePlane, double angle,
                                              double length) {
    const double zone = line ? EvalLineAngularity(*line, datumAxis, anglePlane, angle, length) : kGdtNotEvaluable;
    // A null line also yields the sentinel, so line->flags below is reached only with a real
    // feature.
    if (zone == kGdtNotEvaluable) return EndGdtCommand();
    RecordTypedResult(NewAngularityStepLine(FeatureHost(), zone, datumAxis, anglePlane, angle, length, &line->flags),
                      zone);
}

void CTolerancePart::EvalAngularityToPlaneStep(ent_tp* plane, int datumPlane, int angleBits, double angle1,
                                               double angle2, double length, double width) {
    const double zone = plane ? EvalPlaneAngularity(*plane, datumPlane, angleBits, angle1, angle2, length, width)
                              : kGdtNotEvaluable;
    if (zone == kGdtNotEvaluable) return EndGdtCommand();
    RecordTypedResult(NewAngularityStepPlane(FeatureHost(), zone, datumPlane, angleBits, angle1, angle2, length, width,
                                             &plane->flags),
                      zone);
}

void CTolerancePart::EvalAngularityToCylinderStep(ent_tp* axis, int datumPlane, int angleBits, double angle1,
                                                  double angle2, double length) {
    // The offset applies to the evaluation alone: an entered 60 is evaluated as -30, and an
    // entered 90 as 0. The builder below gets the angles as entered, so a replay can pass them in
    // here again and have the offset subtracted once, not twice.
    const double zone = axis ? EvalAxisAngularity(*axis, datumPlane, angleBits, angle1 - kAxisAngleOffset,
                                                  angle2 - kAxisAngleOffset, length)
                             : kGdtNotEvaluable;
    if (zone == kGdtNotEvaluable) return EndGdtCommand();
    // The global feature flags, as the builder takes them when given none.
    RecordTypedResult(
        NewAngularityStepCylinder(FeatureHost(), zone, datumPlane, angleBits, angle1, angle2, length, nullptr), zone);
}

void CTolerancePart::EvalPerpendicularityStep(ent_tp* feature, const ent_tp* datum, double length) {
    RecordOrientationResult(NewPerpendicularityStep, EvalPerpendicularity(feature, datum, length), feature, datum,
                            length);
}

void CTolerancePart::EvalParallelismStep(ent_tp* feature, const ent_tp* datum, double length) {
    RecordOrientationResult(NewParallelismStep, EvalParallelism(feature, datum, length), feature, datum, length);
}

void CTolerancePart::EvalConcentricityStep(ent_tp* feature, const ent_tp* datum) {
    // Concentricity has neither a length nor an axis code to record, so it does not go through
    // RecordOrientationResult. The sentinel test still guards feature->kind below.
    const double zone = EvalConcentricity(feature, datum);
    if (zone == kGdtNotEvaluable) return EndGdtCommand();
    RecordTypedResult(NewConcentricityStep(FeatureHost(), zone, feature->kind, &feature->flags, DatumIdOf(datum)),
                      zone);
}

// True means the step was recognised as a result step, not that a result was recorded: a missing
// feature or one of the wrong kind also returns true. False is kept for codes outside this switch.
bool CTolerancePart::ReplayResultStep(const ent_tp& masterStep, ent_tp* lastFeature) {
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
        // The recorded kind must match the run's feature. A step recorded on a plane, say, is not
        // evaluated when the last feature is a line.
        if (!lastFeature || lastFeature->kind != s.subKind) return true;
        // Owns a datum built just for this replay. It is declared outside the branches because
        // datum, which owns nothing, may point into it until the evaluation below has finished.
        std::unique_ptr<ent_tp> temporary;
        const ent_tp* datum = nullptr;
        if (s.datumId != 0) {
            const MainObject* program = FeatureHost().GetProgramObject(1);
            datum = program ? program->FindFeatureById(s.datumId) : nullptr;
            // The datum the step was recorded against is gone: nothing to compare with.
            if (!datum) {
                EndGdtCommand();
                return true;
            }
        } else {
            // Concentricity is compared with the origin; the other two use the axis recorded in
            // gdtInt[0]. The axis is taken in the coordinate system slot of the feature being
            // evaluated.
            temporary.reset(MakeDatumFromPcsAxis(code == kCodeConcentricity ? kDatumOrigin : s.gdtInt[0],
                                                 std::int16_t(lastFeature->pcsSlot)));
            datum = temporary.get();
        }
        // gdtValue[2] is the length here and in all the angularity cases below, whereas slots 0
        // and 1 hold angles and slot 3 the width of a plane.
        const double length = s.gdtValue[2];
        if (code == kCodeConcentricity) EvalConcentricityStep(lastFeature, datum);
        else if (code == kCodeParallelism) EvalParallelismStep(lastFeature, datum, length);
        else EvalPerpendicularityStep(lastFeature, datum, length);
        return true;
    }
    case kCodeAngularity: {
        if (!lastFeature) return true;
        // Both the recorded kind and the actual kind are checked, and a pair that does not match
        // evaluates nothing. The integer slots differ by kind: a line reads its angle plane from
        // gdtInt[1], a plane or an axis its angle bits from gdtInt[2].
        const int kind = lastFeature->kind;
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
    // Runout is given the master step instead of the last feature, because it finds its cylinder
    // and plane through ids kept in the step's attributes.
    case kCodeRunout: ReplayRunoutStep(masterStep); return true;
    default: return false;
    }
}

double CTolerancePart::LineFormFromHits(const double* first, const double* second, std::int16_t slot, char plane,
                                        bool warn) {
    const CMeasureSession& session = FeatureHost().session;
    // The warning is held back during a run, and also when there are no hits at all.
    if (warn && session.HasHits() && !FeatureHost().runStatus.Active()) WarnFewPoints(session.HitCount());
    // A named object, so that it is still alive while the call below works on its view.
    const HitCoordinates hits(&session.Hits());
    // The leading :: picks the free function; without it the name would resolve to this member,
    // which takes other arguments.
    return ::LineFormFromHits(hits.View(), first, second, slot, plane);
}

BOOL CTolerancePart::OnToleranceFormat(UINT nID) {
    const int format = FormatOfCommand(nID);
    SetToleranceFormat(CTolFormatDlg::FlagOfFormat(format));
    // The step's value carries the Brief setting: 1.0 when the bit is set, otherwise 0.0. The
    // dialog's handler passes 0.0 instead.
    const double value = systemState.generalFlags.TestBits(Bitflags::Brief) ? 1.0 : 0.0;
    m_pSteps->OutputFeature(m_pSteps->CreateCommandStep(CTolFormatDlg::MessageOfFormat(format), value, CString()), 1,
                         false);
    m_host.GetMeasureHost().Repaint();
    // TRUE tells the message map that the command was handled; FALSE would let it be routed
    // further.
    return TRUE;
}

void CTolerancePart::OnToleranceFormatDialog() {
    CTolFormatDlg dlg(m_host.GetFrame());
    if (dlg.DoModal() != IDOK) return;
    SetToleranceFormat(CTolFormatDlg::FlagOfFormat(dlg.m_nFormat));
    const UINT message = CTolFormatDlg::MessageOfFormat(dlg.m_nFormat);
    FeatureHost().session.command = int(message);
    m_pSteps->OutputFeature(m_pSteps->CreateCommandStep(message, 0.0, CString()), 0, false);
    m_host.GetMeasureHost().Repaint();
}

void CTolerancePart::OnUpdateToleranceFormat(CCmdUI* pCmdUI) {
    // The format stays fixed while a run is active or the FileLock bit is set.
    pCmdUI->Enable(!FeatureHost().runStatus.Active() && !systemState.machineFlags.TestBits(CMMflags::FileLock));
    // The dialog's own item gets no check mark. FormatOfCommand maps any id it does not list to
    // bilateral, so without this test the item would be ticked along with that format.
    if (pCmdUI->m_nID != ID_TOLERANCE_FORMAT)
        pCmdUI->SetCheck(
            systemState.generalFlags.TestBits(CTolFormatDlg::FlagOfFormat(FormatOfCommand(pCmdUI->m_nID))) ? 1 : 0);
}

void CTolerancePart::ShowToleranceSheet(ent_tp* record) {
    if (record) record->ShowFeatureToleranceSheet(false, FeatureHost().runStatus.Active());
}

void CTolerancePart::OnOrnTolForm() {
    constexpr UINT IDS_NO_COMPATIBLE_FEATURES = 1242;
    CFeatureHost& host = FeatureHost();
    const ent_tp* last = GetFeature(host, -1, true, false);
    // The null test comes first because the mask is computed from the feature. An empty mask means
    // no characteristic applies to it, and the wizard is not opened.
    if (!last || GetTolCharacteristicMask(kRefPcs, last, nullptr).GetWord() == 0) {
        AfxMessageBox(AfxLoadString(IDS_NO_COMPATIBLE_FEATURES).c_str(), MB_ICONEXCLAMATION);
        return;
    }
    COrnTolWizard wizard(*this, host, m_host.GetFrame());
    wizard.DoModal();
}

void CTolerancePart::OnFeatureProfiler() {
    // The same command toggles the window: an open profiler is closed and nothing else happens.
    if (IsProfilerOpen()) return CloseProfiler();
    // An object whose window is already gone can still be held here; it is dropped before a new
    // one is made.
    m_pProfiler.reset();
    const CGraphicSelection& picks = m_host.GetPicks();
    ent_tp* plane = nullptr;
    MainObject* program = FeatureHost().GetProgramObject(1);
    if (picks.GetCount() == 1 && program) {
        // Picks carry feature ids shifted by kIdOffset. A result of zero or less is no feature,
        // and a picked feature that is not a plane leaves the profiler without one.
        const int id = picks.GetAt(0) - CGraphicSelection::kIdOffset;
        if (ent_tp* picked = id > 0 ? program->FindFeatureById(id) : nullptr)
            if (picked->kind == kKindPlane) plane = picked;
    }
    OpenProfiler(plane);
    if (plane) m_pProfiler->m_dUnitFactor = plane->GetUnitFactor();
    m_pProfiler->m_bAttachAllowed = plane != nullptr;
    m_pProfiler->UpdateButtons();
    m_pProfiler->Redraw(false);
}

void CTolerancePart::OpenProfiler(ent_tp* feature) {
    // Assigning here destroys any previous profiler without calling DestroyWindow, so callers
    // close or drop the old one first. Both m_pSteps and m_pPcs must have been set, as they are
    // dereferenced.
    m_pProfiler = std::make_unique<CProfiler>(m_host, m_document, *m_pSteps, *m_pPcs, feature);
    m_pProfiler->Create(CProfiler::IDD, m_host.GetFrame());
    // During a run the window is created but not shown. Otherwise it appears without taking the
    // activation from the current window.
    if (!FeatureHost().runStatus.Active()) m_pProfiler->ShowWindow(SW_SHOWNOACTIVATE);
    m_host.RecalcLayout();
}

void CTolerancePart::PrintProfileStep(const ent_tp& step) {
    CFeatureHost& host = FeatureHost();
    MainObject* program = host.GetProgramObject(1);
    ent_tp* plane = program ? program->FindFeatureById(step.reference) : nullptr;
    if (!plane || IsProfilerOpen()) return;
    OpenProfiler(plane);
    // The step's settings must be loaded before printing, and the window has to last until the
    // profile step has been added.
    m_pProfiler->TakeStep(step);
    m_pProfiler->OnFilePrint();
    m_pProfiler->AddProfileStep();
    CloseProfiler();
}

void CTolerancePart::OpenPlaneProfiler(ent_tp& plane) {
    // An existing window is reused only if it is visible and already shows this very plane object;
    // the comparison is by address.
    if (m_pProfiler && (!m_pProfiler->IsWindow() || !m_pProfiler->IsWindowVisible() ||
                        m_pProfiler->GetFeature() != &plane))
        CloseProfiler();
    if (!m_pProfiler) OpenProfiler(&plane);
    CProfiler& p = *m_pProfiler;
    p.m_dUnitFactor = plane.GetUnitFactor();
    // The tolerance row of the axis the plane faces.
    const int row = IsOneOf(plane.plane, "19") ? 1 : IsOneOf(plane.plane, "46") ? 0 : 2;
    // Plane codes 1 and 9 use row 1, codes 4 and 6 row 0, and all others row 2. With that row
    // inactive, the profiler keeps the limits it already has. The two strings are made from the
    // numbers, so they come after them.
    if (plane.IsTolActive(row)) {
        p.m_dNominal = plane.GetTolNominal(row);
        p.m_dUpper = plane.GetTolPlus(row);
        p.m_dLower = plane.GetTolMinus(row);
        p.m_strUpper = p.Length(p.m_dUpper);
        p.m_strLower = p.Length(p.m_dLower);
    }
    p.m_bShowOrder = plane.reportOffsetIJK[2] > 0.0;
    p.m_bAttachAllowed = true;
    p.UpdateButtons();
    p.Redraw(false);
    if (CWnd* frame = m_host.GetFrame()) frame->SetFocus();
}

void CTolerancePart::OpenProfileStep(const ent_tp& step) {
    MainObject* program = FeatureHost().GetProgramObject(1);
    ent_tp* plane = program ? program->FindFeatureById(step.reference) : nullptr;
    if (!plane) return;
    // A hidden window is kept here, unlike in OpenPlaneProfiler; only a lost window or another
    // plane forces a new one.
    if (m_pProfiler && (!m_pProfiler->IsWindow() || m_pProfiler->GetFeature() != plane)) CloseProfiler();
    if (!m_pProfiler) OpenProfiler(plane);
    m_pProfiler->m_bAttachAllowed = true;
    m_pProfiler->TakeStep(step);
    if (CWnd* frame = m_host.GetFrame()) frame->SetFocus();
}

void CTolerancePart::CloseProfiler() {
    // With no profiler this does nothing, so callers need not check first. The window is destroyed
    // while its object still exists, since messages sent during destruction are handled by that
    // object.
    if (!m_pProfiler) return;
    m_pProfiler->DestroyWindow();
    m_pProfiler.reset();
}

// The pointer alone proves nothing, because the object may remain after its window is gone.
bool CTolerancePart::IsProfilerOpen() const { return m_pProfiler && m_pProfiler->IsWindow(); }

void CTolerancePart::RedrawProfiler() {
    if (IsProfilerOpen()) m_pProfiler->Redraw(false);
}
