// The kind-4096 measurements the part drives itself: the four-point intersect, the slot or web and the
// oval slot. Hit entry hands their full hit lists to the completions here; manual measuring starts the
// command again after each feature, an automatic run ends its step.
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/fit.h"
#include "ornvik/geometry/geometryids.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/numberpad.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/ui/textformat.h"
#include "measureids.h"
#include "measurepart.h"
#include "planefit.h"
#include "slotfeature.h"

namespace {
constexpr int kReasonFeatureAid = 44;
constexpr const char* kNotCoplanar =
    "The two sets of data points used to solve the 4 point intersect \ndo not lie in the same plane. This "
    "operation will be cancelled.";

// With this flag up the slot or web asks for no direction; both approach codes become 'E', and a
// completed manual feature sets them back to 'E' before the next one.
bool AutoDirectionOn() { return systemState.machineFlags.TestBits(CMMflags::AutoDirectionAvailable); }

// The chosen direction, or 0 when the pad was cancelled.
char ChooseDirection(UINT command) {
    // The pad's result is read after the selection has returned something other than -1. Callers
    // test the character as a yes or no, so 0 has to stay free to mean no choice.
    return NumberPadSelectDirection(command, 0) == -1 ? char(0) : TheNumberPad().GetResult();
}
}  // namespace

bool CMeasurePart::FeatureAidAvailable(int command) const {
    return command == ID_FOUR_POINT_INTERSECT || command == ID_SLOT_WEB || command == ID_OVAL_SLOT ||
           command == ID_BALL_BAR || command == ID_ONE_STEP_PCS || command == ID_AUTO_FEATURE;
}

// The count shown is that of the hit about to be taken: with hitsTaken at 0 and four hits
// required, the text gets 1 and 4.
void CMeasurePart::ShowFourPointPrompt() {
    m_host.ShowPrompt(FormatString(AfxLoadString(kIdsFourPointIntersect).c_str(),
                            DirectionCodeLabel(systemState.approachDir1).c_str(), Session().hitsTaken + 1,
                            Session().requiredHits));
}

// Common exit for a cancelled direction choice and for a pair of slot directions without a
// projection. requiredHits and the stored directions stay as they are.
void CMeasurePart::EndFeatureAidCommand() {
    Session().ClearHits();
    Session().command = 0;
    m_host.ShowPrompt(CString());
}

// Asks for two directions in turn, the second after the first was given. A cancel at either
// question leaves second at 0, so one test below ends the command for both.
void CMeasurePart::OnFourPointIntersect() {
    Session().requiredHits = 4;
    ClearApproachSum();
    Session().ClearHits();
    m_host.ShowPrompt("Select Probe Direction");
    const char first = ChooseDirection(ID_FOUR_POINT_INTERSECT);
    char second = 0;
    if (first) {
        systemState.approachDir1 = first;
        // Drops the plane of an earlier feature; the completion sets a new one from the hits if
        // its plane fit succeeds.
        systemState.workingPlane = 0;
        m_host.ShowPrompt("Select Next Probe Direction");
        second = ChooseDirection(ID_FOUR_POINT_INTERSECT);
    }
    if (!second) {
        EndFeatureAidCommand();
        return;
    }
    systemState.approachDir2 = second;
    Session().command = ID_FOUR_POINT_INTERSECT;
    Machine().SetReqNoOfHits(Session().requiredHits, kReasonFeatureAid);
    ShowFourPointPrompt();
    m_host.SetRemainingHits(Session().requiredHits);
}

// Builds the record from the session's hits, then either ends the run step or arms the same
// command again with the same number of hits. An empty hit list returns at once and changes
// nothing.
void CMeasurePart::CompleteFourPointIntersect() {
    if (!Session().HasHits()) return;
    double normal[3], point[3], form = 0.0;
    // A result other than 1 is no refusal: the working plane keeps its value, and
    // ComputeFourPointIntersect decides whether the hits are usable.
    if (FitPlane(HitCoordinates(&Session().Hits()).View(), normal, point, form, 'M', 0, false) == 1)
        systemState.workingPlane = ProjectionOfNormal(normal);
    ent_tp* record = NewSlotRecord(Document(), 'I');
    // At this point the record has been neither numbered nor appended, so it can simply be
    // deleted. The four hits are then asked for again with the directions already chosen.
    if (!record->ComputeFourPointIntersect()) {
        delete record;
        AfxMessageBox(kNotCoplanar, MB_OK | MB_ICONEXCLAMATION);
        Session().ClearHits();
        ClearApproachSum();
        ShowFourPointPrompt();
        m_host.SetRemainingHits(Session().requiredHits);
        return;
    }
    NumberSlotRecord(Document(), record);
    FinishFeatureAid(record);
    Document().AnnounceCompleted(record, FeatureCompletion::kDrawn);
    if (Document().runStatus.Active()) {
        m_host.AutoStepComplete();
        return;
    }
    if (AutoDirectionOn()) systemState.approachDir1 = systemState.approachDir2 = 'E';
    Session().ClearHits();
    ClearApproachSum();
    ShowFourPointPrompt();
    m_host.SetRemainingHits(Session().requiredHits);
}

// The tolerance sheet, then the record appended before its output: the output ends Modify/Insert, which
// would put the record at the program's end.
void CMeasurePart::FinishFeatureAid(ent_tp* record) {
    // The sheet comes first, so it works on the record before AddFeature takes it. If AddFeature
    // refuses, the step attributes and the listing are skipped, but the repaint and the recovery
    // file still follow.
    m_host.ShowToleranceSheet(record);
    if (m_host.AddFeature(record)) {
        if (Document().runStatus.Active()) m_host.ApplyProgramStepAttributes(record);
        Document().AnnounceCompleted(record, FeatureCompletion::kListed);
    }
    m_host.Repaint();
    m_host.SaveRecoveryFile();
}

// Arms the two-hit measurement for the first start and for each repeat. The prompt reads
// approachDir1, so the caller must have settled the directions beforehand.
void CMeasurePart::StartSlotWeb() {
    Session().ClearHits();
    Session().requiredHits = 2;
    Session().command = ID_SLOT_WEB;
    Machine().SetReqNoOfHits(Session().requiredHits, kReasonFeatureAid);
    m_host.SetRemainingHits(2);
    m_host.ShowPrompt(
        FormatString(AfxLoadString(kIdsSlotWeb).c_str(), DirectionCodeLabel(systemState.approachDir1).c_str()));
    ClearApproachSum();
}

void CMeasurePart::OnSlotWeb() {
    if (AutoDirectionOn()) {
        systemState.approachDir1 = systemState.approachDir2 = 'E';
    } else {
        m_host.ShowPrompt("Select Probe Direction");
        const char first = ChooseDirection(ID_SLOT_WEB);
        // The second direction is derived, not asked for. Nothing is stored until it proves
        // non-zero, so a cancel leaves the earlier directions and working plane untouched.
        const char second = OppositeSlotDirection(first);
        if (!second) {
            EndFeatureAidCommand();
            return;
        }
        systemState.approachDir1 = first;
        systemState.approachDir2 = second;
        systemState.workingPlane = 0;
    }
    StartSlotWeb();
}

void CMeasurePart::CompleteSlotWeb() {
    // The plane follows from the two approach codes alone, not from the hits; 0 means the pair
    // gives no plane, and the command ends before a record exists.
    const char projection = SlotWebProjection(systemState.approachDir1, systemState.approachDir2);
    if (!projection) {
        EndFeatureAidCommand();
        return;
    }
    systemState.workingPlane = projection;
    ent_tp* record = NewSlotRecord(Document(), 'W');
    // Both codes go into the record before ClassifySlotWeb works on it. A failed classification
    // deletes the record unnumbered and clears the hits.
    record->block.slot.approach1 = systemState.approachDir1;
    record->block.slot.approach2 = systemState.approachDir2;
    if (!record->ClassifySlotWeb(Pcs())) {
        delete record;
        Session().ClearHits();
        return;
    }
    NumberSlotRecord(Document(), record);
    FinishFeatureAid(record);
    if (Document().runStatus.Active()) {
        m_host.AutoStepComplete();
        return;
    }
    if (AutoDirectionOn()) systemState.approachDir1 = systemState.approachDir2 = 'E';
    StartSlotWeb();
}

// Arms six hits, taken as two groups of three, one group for each end radius. The prompt therefore
// opens with the first radius, hit 1 of 3.
void CMeasurePart::StartOvalSlot() {
    Session().ClearHits();
    systemState.probeDirections.SetWord(0);
    Session().requiredHits = 6;
    Session().command = ID_OVAL_SLOT;
    Machine().SetReqNoOfHits(Session().requiredHits, kReasonFeatureAid);
    m_host.SetRemainingHits(6);
    m_host.ShowPrompt(FormatString("Measure Oval/Slot [ %s ]", "Rad 1 (1/3)"));
    ClearApproachSum();
}

void CMeasurePart::OnOvalSlot() {
    m_host.ShowPrompt("Select Rad/Dia Method");
    // Cancelling the pad does not cancel the measurement: the size mode and working plane used
    // last stay in force and the hits are still requested.
    if (NumberPadSelectAxis(0) != -1) {
        m_cKeypadChoice = TheNumberPad().GetResult();
        SetSizeModeFromPad();
        systemState.workingPlane = 0;
    }
    StartOvalSlot();
}

// Fits one circle to each group of three hits, corrects both radii for the tip and places the slot
// midway between the two centres. With fewer than six hits it leaves everything as it is.
void CMeasurePart::CompleteOvalSlot() {
    if (Session().HitCount() < 6) return;
    const HitCoordinates all(&Session().Hits());
    double r[2] = {0.0, 0.0}, c[2][3] = {};
    for (int n = 0; n < 2; ++n) {
        char plane = systemState.workingPlane;
        // Pass 0 takes hits 0 to 2 and pass 1 hits 3 to 5. The plane is copied afresh each time,
        // so both fits start from the same one. If either fails, all six hits are dropped and the
        // measurement starts over.
        if (FitCircle(HitView(all.At(3 * n), 3), r[n], c[n], Pcs().current, plane) != 1) {
            m_host.ShowMessage(IDS_FIT_NOT_CONVERGED);
            Session().ClearHits();
            StartOvalSlot();
            return;
        }
    }
    const bool inside = systemState.insideSize != 0;
    const double tip = TheStylusDb().GetCurrentRadius();
    double m[3], pcs[2][3];
    for (int n = 0; n < 2; ++n) {
        r[n] = CompensatedSlotRadius(r[n], tip, inside);
        Pcs().McsToPcs(pcs[n], c[n], Pcs().current, 1);
    }
    // The midpoint is formed in the current part system: centres at X 10 and X 30 give a slot
    // location of X 20.
    for (int k = 0; k < 3; ++k) m[k] = 0.5 * (pcs[0][k] + pcs[1][k]);

    ent_tp* record = NewSlotRecord(Document(), 'O');
    for (int k = 0; k < 3; ++k) record->location[k] = m[k];
    // The record holds the midpoint twice: location in the part system, the slot's centre in
    // machine coordinates.
    Pcs().PcsToMcs(record->block.slot.centre, m, Pcs().current, 1);
    // The size character takes the projection's place; the replay reads it there.
    record->plane = inside ? '3' : '7';
    NumberSlotRecord(Document(), record);
    // The data array must exist before the radii and centres are written through attributes. The
    // centres stored are those of the fits, in machine coordinates, while the radii are already
    // tip-corrected.
    record->CreateDataArray();
    record->attributes->SetAttribValue(kKeySlotRadius1, r[0]);
    record->attributes->SetAttribValue(kKeySlotRadius2, r[1]);
    record->attributes->SetAttribVector(kKeySlotCentre1, kKeySlotCentre1, c[0]);
    record->attributes->SetAttribVector(kKeySlotCentre2, kKeySlotCentre2, c[1]);
    FinishFeatureAid(record);
    if (Document().runStatus.Active())
        m_host.AutoStepComplete();
    else
        StartOvalSlot();
    m_host.RedrawGraphics();
}
