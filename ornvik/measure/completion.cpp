/*
 * Decides what the current measure command does with the hits taken so far: it updates the
 * remaining count, finds the command's row in a table and runs that row's completer. A completer
 * sets the prompt and, once there are enough hits, measures the feature. It reports back through a
 * Completion record, from which CompleteFeature decides whether to return at once, clear the hits
 * or just show the prompt. The session's command, hit count and required count are shared state
 * that completers may change, so the next call can run under a different command.
 */
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/measuresession.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/textformat.h"
#include "measureids.h"
#include "measuring.h"

// A measure command's completion: its prompt (0 when the completer builds it or there is none) and what
// it does with the hits (null: nothing here, another part of the program completes the command).
struct CMeasuring::CompletionRow {
    // Both ends are included, so a row covers every command number between them and depends on the
    // numeric order of the identifiers. A single command has the same value twice.
    int first, last;
    UINT prompt;
    Completer complete;
};

// The first row that fits wins, and null means the command is not in the table. The rows are
// static because a pointer to one is handed out.
const CMeasuring::CompletionRow* CMeasuring::CompletionOf(int command) {
    static const CompletionRow kRows[] = {
        {ID_MEASURE_POINT, ID_MEASURE_POINT, 0, &CMeasuring::CompletePoint},
        {ID_MEASURE_IR_POINT, ID_MEASURE_OR_POINT, 0, &CMeasuring::CompletePoint},
        {ID_QUICK_PCS_POINT1, ID_QUICK_PCS_POINT2, 0, &CMeasuring::CompletePoint},
        {ID_QUICK_PCS_POINT3, ID_QUICK_PCS_POINT3, 0, &CMeasuring::CompletePoint},
        {ID_MEASURE_LINE, ID_MEASURE_LINE_MULTI, 0, &CMeasuring::CompleteLine},
        {ID_MEASURE_CIRCLE, ID_MEASURE_CIRCLE_MULTI, 0, &CMeasuring::CompleteCircle},
        {ID_MEASURE_PLANE, ID_MEASURE_PLANE_MULTI, 0, &CMeasuring::CompletePlane},
        {ID_QUICK_PCS_PLANE, ID_QUICK_PCS_PLANE, 0, &CMeasuring::CompletePlane},
        {ID_MEASURE_SPHERE, ID_MEASURE_SPHERE_MULTI, 0, &CMeasuring::CompleteSphere},
        {ID_MEASURE_CYLINDER, ID_MEASURE_CYLINDER_MULTI, 0, &CMeasuring::CompleteCylinder},
        {ID_CYLINDER_GENERATOR, ID_CYLINDER_GENERATOR, 0, &CMeasuring::CompleteCylinder},
        {ID_MEASURE_CONE, ID_MEASURE_CONE_MULTI, 0, &CMeasuring::CompleteCone},
        {ID_CIRCLE_GENERATOR, ID_CIRCLE_GENERATOR, 0, &CMeasuring::CompleteGenerator},
        {ID_THREAD_LOCATION, ID_THREAD_LOCATION, 0, &CMeasuring::CompleteGenerator},
        {ID_LINE_GENERATOR, ID_LINE_GENERATOR, 0, &CMeasuring::CompleteGenerator},
        {ID_POINT_GENERATOR, ID_POINT_GENERATOR, 0, &CMeasuring::CompleteGenerator},
        {ID_LINE_SCAN, ID_LINE_SCAN, 0, &CMeasuring::CompleteLineScan},
        {ID_DIGITIZE_POINTS, ID_DIGITIZE_POINTS, kIdsDigitizedCloud, &CMeasuring::CompleteDigitizing},
        {ID_QUALIFY_BALL, ID_QUALIFY_TAPER_MULTI, 0, &CMeasuring::CompleteQualification},
        {ID_QUALIFY_VIDEO, ID_QUALIFY_VIDEO, 0, &CMeasuring::CompleteQualification},
        {ID_MEASURE_REQUALIFY, ID_MEASURE_REQUALIFY, kIdsRequalifyBall, nullptr},
        {ID_AUTO_FEATURE, ID_AUTO_FEATURE, kIdsAutoFeature, nullptr},
        {ID_PROBE_SCAN, ID_PROBE_SCAN, kIdsProbeScanning, nullptr},
        {ID_TOUCH_SCAN, ID_TOUCH_SCAN, 0, &CMeasuring::CompleteTouchScan},
        {ID_FOUR_POINT_INTERSECT, ID_FOUR_POINT_INTERSECT, 0, &CMeasuring::CompleteFourPointPrompt},
        {ID_SLOT_WEB, ID_SLOT_WEB, 0, &CMeasuring::CompleteSlotWebPrompt},
        {ID_INSPECT_CAD, ID_INSPECT_CAD, kIdsInspectCad, &CMeasuring::CompleteCadPoint},
        {ID_VECTOR_POINT_ENTERED, ID_VECTOR_POINT_ENTERED, 0, &CMeasuring::CompleteVectorPoint},
        {ID_VECTOR_POINT_TARGETED_DCC, ID_VECTOR_POINT_TARGETED_DCC, 0, &CMeasuring::CompleteVectorPoint},
        {ID_VECTOR_POINT_NOMINAL, ID_VECTOR_POINT_NOMINAL, 0, &CMeasuring::CompleteVectorPoint},
        {ID_VECTOR_POINT_SEARCH, ID_VECTOR_POINT_SEARCH, 0, &CMeasuring::CompleteVectorPoint},
        {ID_VECTOR_POINT_DCC_HIT, ID_VECTOR_POINT_DCC_HIT, 0, &CMeasuring::CompleteVectorPointThenDirection},
        {ID_VECTOR_POINT_MANUAL_HIT, ID_VECTOR_POINT_MANUAL_HIT, 0, &CMeasuring::CompleteVectorPointThenDirection},
        {ID_VECTOR_POINT_TARGETED, ID_VECTOR_POINT_TARGETED, 0, &CMeasuring::CompleteVectorPointThenDirection},
        {ID_VECTOR_IJK_SCAN, ID_VECTOR_IJK_SCAN, kIdsIjkApproximation, &CMeasuring::CompleteSurfaceNormal},
        {ID_VECTOR_DRIVE_NORMAL, ID_VECTOR_DRIVE_NORMAL, kIdsIjkApproximation, &CMeasuring::CompleteSurfaceNormal},
        {ID_RACK_PLANE, ID_RACK_PLANE, 0, &CMeasuring::CompleteRackPlane},
        {ID_RACK_LINE, ID_RACK_LINE, 0, &CMeasuring::CompleteRackLine},
        {ID_RACK_POINT, ID_RACK_POINT, 0, &CMeasuring::CompleteRackPoint},
        {ID_RACK_FRAME, ID_RACK_FRAME, 0, &CMeasuring::CompleteRackPoint},
        {ID_RACK_NEXT, ID_RACK_NEXT, 0, &CMeasuring::CompleteRackPoint},
        {ID_BALL_BAR, ID_BALL_BAR, 0, &CMeasuring::CompleteBallBar},
        {ID_ONE_STEP_PCS, ID_ONE_STEP_PCS, 0, &CMeasuring::CompleteOneStepPcs},
        {ID_RADIAL_CONTOUR_CAPTURE, ID_RADIAL_CONTOUR_CAPTURE, 0, &CMeasuring::CompleteRadialContourCircle},
        {ID_RADIAL_CONTOUR_SCAN, ID_RADIAL_CONTOUR_SCAN, 0, &CMeasuring::CompleteRadialContourCircle},
        // Their dialogs take the hits.
        {ID_SCAN_CAPTURE_POINTS, ID_SCAN_CAPTURE_POINTS, 0, nullptr},
        // The laser's scan lines gather under the command until the end-feature command.
        {ID_DIGITIZE_REF_SPHERE, ID_DIGITIZE_REF_SPHERE, 0, nullptr},
        {ID_EXCLUSION_ZONE_POINTS, ID_EXCLUSION_ZONE_POINTS, 0, nullptr},
    };
    for (const CompletionRow& row : kRows)
        if (command >= row.first && command <= row.last) return &row;
    return nullptr;
}

namespace {
// The video command is tested by itself first; the others are told apart by upper bounds, so the
// ball, cylinder and taper identifiers must rise in that order. Whatever lies above the cylinder
// range gets the taper prompt.
UINT QualifyPrompt(int c) {
    if (c == ID_QUALIFY_VIDEO) return kIdsQualifyVideo;
    if (c <= ID_QUALIFY_BALL_MULTI) return kIdsQualifyBall;
    if (c <= ID_QUALIFY_CYLINDER_MULTI) return kIdsQualifyCylinder;
    return kIdsQualifyTaper;
}

// Read from the system state at each call, so a prompt shows the direction as it stands when the
// prompt is built.
CString Direction() { return DirectionCodeLabel(systemState.approachDir1); }
CString SecondDirection() { return DirectionCodeLabel(systemState.approachDir2); }
CString Formatted(UINT id, const CString& label) { return FormatString(AfxLoadString(id).c_str(), label.c_str()); }
}  // namespace

CString CMeasuring::MeasurePrompt(const CString& label, UINT typeId) const {
    return LoadResString(kIdsMeasure) + " " + label + " " + LoadResString(typeId);
}

CString CMeasuring::SizeLabel() const {
    return AutoDirection() ? LoadResString(kIdsAutoDir) : SizeModeLabel(GetSizeReportMode());
}

// Runs the current command's completer on the hits so far. It is also useful with no hits, since
// most completers set their prompt before they look at the count. The answer is 1 on every path,
// so it says nothing about the measurement.
int CMeasuring::CompleteFeature() {
    // Cleared on each entry, so it is true afterwards only if this call went through
    // CompleteQualification.
    m_state.qualificationCompleted = false;
    const int taken = m_session.hitsTaken;
    const int required = m_session.requiredHits;
    // A copy, because completers may change the session's command; the row is looked up under the
    // command the hits were taken for.
    const int c = m_session.command;

    // These commands show the number of hits taken, counting up, instead of the number left.
    if (c == ID_DIGITIZE_POINTS || c == ID_AUTO_FEATURE || c == ID_TOUCH_SCAN) {
        SetRemaining(taken);
    } else {
        // In a running program with manual probing the operator has to change the stylus, so the
        // one for the next hit is selected and announced here. A negative number means no change.
        if (m_part.RunStatus().Active() && !m_part.HitSettings().IsDccMode()) {
            int stylus = m_part.StylusSetup().NextProgramStylus(taken);
            if (stylus >= 0) {
                m_part.StylusSetup().ChangeStylus(stylus);
                m_document.ShowMessage(
                    FormatString(AfxLoadString(kIdsSwitchStylus).c_str(), stylus, m_part.CurrentStylusTypeName().c_str()));
            }
        }
        // Counts down, then shows the full number again: with 4 required, 1 taken shows 3 and 4
        // taken shows 4.
        SetRemaining(taken < required ? required - taken : required);
    }
    // Comes last because it replaces either count above while the profiler is open.
    if (m_host.IsProfilerOpen()) SetRemaining(taken);

    Completion step;
    if (const CompletionRow* row = CompletionOf(c)) {
        // Set before the completer runs, which may keep it, as CompleteDigitizing does, or replace
        // it, as CompleteSurfaceNormal does when it moves on to the point.
        if (row->prompt) step.prompt = LoadResString(row->prompt);
        if (row->complete) (this->*row->complete)(step);
        // Leaves the hits, the count and the prompt on screen as they are, for a cancelled choice
        // or a command that goes on by itself.
        if (step.stop) return 1;
    } else {
        // A command without a row is dropped together with its hits.
        m_session.command = 0;
        ClearHits();
    }
    // A step that ended with another result keeps its hits here; the generators and the line scan
    // pass 1 for this.
    if (step.done && step.result == 0) {
        ClearHits();
        // requiredHits is read again and not taken from the copy above, since the completer may
        // have set the count for the next command. A qualification leaves the count alone.
        if (!step.qualified) SetRemaining(step.pointDone ? 1 : m_session.requiredHits);
        if (m_host.IsProfilerOpen()) m_document.RedrawProfiler();
    }
    m_host.ShowPrompt(step.prompt);
    return 1;
}

bool CMeasuring::HitsComplete() const { return m_session.IsComplete(); }

// Ends a step of the run: the host is told whatever the result, while the result decides whether
// CompleteFeature clears the hits.
void CMeasuring::Step(Completion& step, int result) {
    step.done = true;
    step.result = result;
    m_host.AutoStepComplete();
}

// Hints appear outside a running program only, and the old box is closed first on each call. With
// 8 hits required the first hint shows at 0 to 2 taken, none at 3 and 4, and the second from 5 on.
void CMeasuring::CylinderHints(UINT caption) {
    const bool running = m_part.RunStatus().Active();
    if (!running) m_host.CloseGenMsgBox();
    if (HitsComplete() || running) return;
    const int taken = m_session.hitsTaken;
    if (taken < 3) m_host.ShowGenMsgBox(kIdsCylinderHintFirst, caption);
    else if (taken > m_session.requiredHits - 4) m_host.ShowGenMsgBox(kIdsCylinderHintSecond, caption);
}

bool CMeasuring::ChoosePlane() {
    char key = 0;
    // A cancelled pad leaves the working plane as it was; the callers then stop their step.
    if (m_host.SelectFromNumberPad(CMeasureHost::NumberPad::Plane, key) == -1) return false;
    systemState.workingPlane = key;
    return true;
}

void CMeasuring::CompletePoint(Completion& step) {
    const int c = m_session.command;
    step.prompt = MeasurePrompt(Direction(), c == ID_MEASURE_IR_POINT   ? kIdsIrPointWord
                                             : c == ID_MEASURE_OR_POINT ? kIdsOrPointWord
                                                                        : kIdsPointWord);
    // With no hit yet the call has only set the prompt.
    if (m_session.hitsTaken == 0) return;
    MeasurePoint('M');
    // MeasurePoint's answer is not passed on: the step always ends with 0, so the hits are
    // cleared, and pointDone puts the count back to 1.
    Step(step, 0);
    m_session.hitsTaken = 0;
    step.pointDone = true;
}

void CMeasuring::CompleteLine(Completion& step) {
    step.prompt = Formatted(kIdsMeasureLine, Direction());
    if (!HitsComplete()) return;
    // The pad opens only when all the tests before it hold: no program running, no plane chosen
    // yet and at least two hits. Cancelling it stops the step with the hits kept.
    if (!m_part.RunStatus().Active() && systemState.workingPlane == 0 && m_session.HitCount() >= 2 && !ChoosePlane()) {
        step.stop = true;
        return;
    }
    // The count is changed and painted before the fit, which runs within this same call.
    SetRemaining(-1);
    m_host.Repaint();
    Step(step, MeasureLine('M'));
}

void CMeasuring::CompleteCircle(Completion& step) {
    step.prompt = Formatted(kIdsMeasureCircle, SizeLabel());
    if (!HitsComplete()) return;
    m_state.recognitionReset = false;
    Step(step, MeasureCircle('M'));
}

// The circle probed round the radial contour scan's area, or round one of its exclusion zones, ended by
// the operator; without that dialog the command has nothing to hand its hits to.
void CMeasuring::CompleteRadialContourCircle(Completion& step) {
    if (m_part.OpenScanDialog() != CMeasureScans::ScanDialog::RadialContour) {
        // done stays unset, so CompleteFeature only shows the prompt after this.
        m_session.command = 0;
        ClearHits();
        return;
    }
    // Too few hits stay for more, under the same command.
    if (MeasureCircle('S') == 1) {
        step.stop = true;
        return;
    }
    ClearHits();
}

void CMeasuring::CompletePlane(Completion& step) {
    step.prompt = MeasurePrompt(Direction(), kIdsPlaneWord);
    if (HitsComplete()) Step(step, MeasurePlane('M'));
}

void CMeasuring::CompleteSphere(Completion& step) {
    step.prompt = MeasurePrompt(SizeLabel(), kIdsSphereWord);
    if (HitsComplete()) Step(step, MeasureSphere('M'));
}

void CMeasuring::CompleteCylinder(Completion& step) {
    step.prompt = Formatted(kIdsMeasureCylinder, SizeLabel());
    // The generator shares this completer but takes its hits without the operator hints.
    if (m_session.command != ID_CYLINDER_GENERATOR) CylinderHints(kIdsCylinderCaption);
    if (!HitsComplete()) return;
    SetRemaining(-1);
    m_host.Repaint();
    Step(step, MeasureCylinder('M'));
}

void CMeasuring::CompleteCone(Completion& step) {
    step.prompt = MeasurePrompt(SizeLabel(), kIdsConeWord);
    CylinderHints(kIdsConeCaption);
    if (HitsComplete()) Step(step, MeasureCone('M'));
}

// The automatic-feature generators end their step whatever their routine answered.
void CMeasuring::CompleteGenerator(Completion& step) {
    switch (m_session.command) {
    case ID_CIRCLE_GENERATOR:
        step.prompt = Formatted(kIdsMeasureCircle, SizeLabel());
        if (!HitsComplete()) return;
        m_state.recognitionReset = false;
        MeasureCircle('M');
        break;
    case ID_THREAD_LOCATION:
        step.prompt = MeasurePrompt(SizeLabel(), kIdsThreadWord);
        if (!HitsComplete()) return;
        m_state.recognitionReset = false;
        MeasureCircle('A');
        break;
    case ID_LINE_GENERATOR:
        step.prompt = Formatted(kIdsMeasureLine, Direction());
        if (!HitsComplete()) return;
        MeasureLine('M');
        break;
    default:  // the point generator needs no count
        m_state.recognitionReset = false;
        MeasurePoint('M');
        break;
    }
    // Passing 1 tells the host that the step is over but makes CompleteFeature skip its clearing
    // of the hits.
    Step(step, 1);
}

void CMeasuring::CompleteLineScan(Completion& step) {
    if (HitsComplete()) {
        MeasureLine('S');
        Step(step, 1);
    } else {
        // The first hit marks the start of the scan, so the prompt asks for the end as soon as one
        // has been taken.
        step.prompt = LoadResString(m_session.hitsTaken == 0 ? kIdsCaptureStart : kIdsCaptureEnd);
    }
}

void CMeasuring::CompleteDigitizing(Completion& step) {
    if (!HitsComplete()) return;
    CreateDigitizedPointsFeature();
    Step(step, 0);
}

void CMeasuring::CompleteQualification(Completion& step) {
    step.prompt = LoadResString(QualifyPrompt(m_session.command));
    if (!HitsComplete()) return;
    // May set the session's command to 0, which is why the command is read again below.
    m_part.StylusSetup().QualifyFromHits();
    // A stored tip ends the command and leaves the status window ready; a refused fit keeps asking.
    if (m_session.command == 0) step.prompt.clear();
    m_state.qualificationCompleted = true;
    // Keeps CompleteFeature from writing a new remaining count over the status.
    step.qualified = true;
    Step(step, 0);
}

void CMeasuring::CompleteTouchScan(Completion& step) {
    m_part.PerformScan();
    // The scan looks after its own hits and prompt, so CompleteFeature must not touch them.
    step.stop = true;
}

void CMeasuring::CompleteFourPointPrompt(Completion& step) {
    // Once the hits are complete nothing is measured or cleared here; this completer only prompts.
    if (HitsComplete()) return;
    const int taken = m_session.hitsTaken;
    // The first two hits use the first direction and later ones the second. With 2 taken the
    // prompt names the second direction and hit 3.
    step.prompt = FormatString(AfxLoadString(kIdsFourPointIntersect).c_str(),
                               (taken < 2 ? Direction() : SecondDirection()).c_str(), taken + 1,
                               m_session.requiredHits);
}

void CMeasuring::CompleteSlotWebPrompt(Completion& step) {
    if (!HitsComplete())
        step.prompt = Formatted(kIdsSlotWeb, m_session.hitsTaken == 0 ? Direction() : SecondDirection());
}

void CMeasuring::CompleteCadPoint(Completion& step) {
    if (m_session.hitsTaken == 0) return;
    MeasurePoint('E');
    Step(step, 0);
    // Changed only after MeasurePoint has run with the old direction and plane. A working plane of
    // 0 means none chosen, so CompleteLine may ask for one again.
    systemState.approachDir1 = '5';
    systemState.workingPlane = 0;
}

void CMeasuring::CompleteVectorPoint(Completion& step) {
    const int c = m_session.command;
    // The other commands that share this completer get no prompt from it.
    if (c == ID_VECTOR_POINT_TARGETED_DCC || c == ID_VECTOR_POINT_ENTERED)
        step.prompt = LoadResString(kIdsMeasure) + " " + LoadResString(kIdsVectorPoint);
    if (m_session.hitsTaken == 0) return;
    MeasurePoint('E');
    Step(step, 0);
}

// After the point the direction of the next one is measured again, unless the vector-point dialog goes on.
void CMeasuring::CompleteVectorPointThenDirection(Completion& step) {
    step.prompt = LoadResString(kIdsMeasure) + " " + LoadResString(kIdsVectorPoint);
    if (m_session.hitsTaken == 0) return;
    MeasurePoint('E');
    Step(step, 0);
    // Starts the other half of a cycle: the next hits, 3 unless the profile says otherwise, give
    // the direction, and CompleteSurfaceNormal then switches back to a point command. A DCC hit
    // always goes on this way; the manual and targeted commands do so only without the dialog.
    if (m_session.command == ID_VECTOR_POINT_DCC_HIT || !m_part.HasVectorPointDialog()) {
        m_session.command = ID_VECTOR_IJK_SCAN;
        // Set before CompleteFeature restores the count, so the display already shows the number
        // for the direction hits.
        m_session.requiredHits = AfxGetProfile().GetProfileInt("DCC Settings", "Vpt Scan Ct", 3);
        step.prompt = LoadResString(kIdsIjkApproximation);
    } else {
        m_session.command = 0;
        step.prompt.clear();
    }
    systemState.approachDir1 = '5';
    systemState.workingPlane = 0;
}

void CMeasuring::CompleteSurfaceNormal(Completion& step) {
    if (!HitsComplete()) return;
    MeasurePlane('E');
    if (m_session.command == ID_VECTOR_IJK_SCAN) {
        // The way back from direction to point: the probing mode at this moment picks the DCC or
        // the manual hit, and one hit is enough for it.
        m_session.command = m_part.HitSettings().IsDccMode() ? ID_VECTOR_POINT_DCC_HIT : ID_VECTOR_POINT_MANUAL_HIT;
        m_session.requiredHits = 1;
        Step(step, 0);
        // Replaces the row's approximation prompt, as the next hit is already the point. The
        // drive-normal command in the other branch keeps both its command and its prompt.
        step.prompt = LoadResString(kIdsMeasure) + " " + LoadResString(kIdsVectorPoint);
    } else {
        Step(step, 0);
    }
}

// The rack set-up's steps go to its page, not to the run.
void CMeasuring::CompleteRackPlane(Completion& step) {
    if (!HitsComplete()) {
        step.prompt = MeasurePrompt(Direction(), kIdsPlaneWord);
        return;
    }
    // The plane is complete, so the prompt already asks for the line that follows.
    step.prompt = Formatted(kIdsMeasureLine, Direction());
    MeasurePlane('M');
    m_part.StylusSetup().RackSetupStep(CMeasureStylusSetup::RackStep::Align);
    // Set directly and not through Step, so the host gets no AutoStepComplete for a rack step.
    step.done = true;
}

void CMeasuring::CompleteRackLine(Completion& step) {
    if (!HitsComplete()) {
        step.prompt = Formatted(kIdsMeasureLine, Direction());
        return;
    }
    step.prompt = MeasurePrompt(Direction(), kIdsPointWord);
    // An axis of 0, 1 or 2 gives the working plane B, C or A, so 1 gives C. For any other answer a
    // plane already chosen is kept, and the operator is asked only if there is none.
    const int axis = m_part.StylusSetup().RackSetupAxis(systemState.approachDir1);
    if (axis >= 0 && axis <= 2) {
        systemState.workingPlane = "BCA"[axis];
    } else if (systemState.workingPlane == 0 && !ChoosePlane()) {
        // A cancelled choice keeps the hits and does not move the set-up page on.
        step.stop = true;
        return;
    }
    SetRemaining(-1);
    m_host.Repaint();
    MeasureLine('Y');
    m_part.StylusSetup().RackSetupStep(CMeasureStylusSetup::RackStep::Point);
    step.done = true;
}

void CMeasuring::CompleteRackPoint(Completion& step) {
    step.prompt = MeasurePrompt(Direction(), kIdsPointWord);
    if (m_session.hitsTaken == 0) return;
    MeasurePoint('M');
    const int c = m_session.command;
    // The page's step follows from the command; ID_RACK_FRAME is the one left for the last case.
    m_part.StylusSetup().RackSetupStep(c == ID_RACK_POINT  ? CMeasureStylusSetup::RackStep::Bay
                         : c == ID_RACK_NEXT ? CMeasureStylusSetup::RackStep::Next
                                             : CMeasureStylusSetup::RackStep::Frame);
    step.done = true;
    m_session.hitsTaken = 0;
}

void CMeasuring::CompleteBallBar(Completion& step) {
    // Runs on every call and before the count is read, so the prompt uses the count as this step
    // leaves it.
    const CString note = m_part.BallBarStep();
    const int taken = m_session.hitsTaken;
    const CString format = AfxLoadString(kIdsBallBarPoint);
    // Five points go to each number: 0 to 4 taken asks for points 1 to 5 of 1, and 5 taken asks
    // for point 1 of 2.
    step.prompt = taken <= 4 ? FormatString(format.c_str(), taken + 1, 1) : FormatString(format.c_str(), taken - 4, 2);
    if (!note.IsEmpty()) step.prompt = note + "  " + step.prompt;
}

void CMeasuring::CompleteOneStepPcs(Completion& step) {
    if (HitsComplete()) {
        // done is not set, so CompleteFeature neither clears the hits nor resets the count after
        // this.
        m_part.CoordSys().CompleteOneStepPcs();
        return;
    }
    const int taken = m_session.hitsTaken;
    const CString text = m_part.CoordSys().ApproachDirText(taken);
    if (taken <= 2) step.prompt = FormatString(AfxLoadString(kIdsOrient).c_str(), text.c_str(), taken);
    else if (taken <= 4) step.prompt = FormatString(AfxLoadString(kIdsAlign).c_str(), text.c_str(), taken - 3);
    else step.prompt = FormatString(AfxLoadString(kIdsOrigin).c_str(), text.c_str(), taken - 4);
}
