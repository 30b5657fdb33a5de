// The dispatch of one master record of the automatic run: what the results program receives for each
// record kind and step code, the measure command and prompt of a measured feature, its replay by mode,
// and the features re-created from their stored values.
#include <cmath>
#include <cstring>
#include "mainwnd.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/construct/constructrun.h"
#include "ornvik/geometry/commands/pcscommandids.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/wcs.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/inlinetextdlg.h"
#include "ornvik/ui/userpromptdlg.h"

namespace {
constexpr UINT kCommentHeading = 1570, kOotPart = 1650, kLoopQuestion = 1320, kProgramComplete = 1322,
               kMillimetres = 1226, kInches = 1064;
// Each value goes out as the reason argument of one call: the switch to joystick mode in
// UserPromptStep, and SetReqNoOfHits at the end of DispatchFeature.
constexpr int kReasonPromptJoystick = 8, kReasonHitsRequired = 6;
// Feed stores one of these in m_run.feedSite to tell which kind of step fed the run feature.
constexpr int kFeedSitePivot = 14, kFeedSiteOffset = 15, kFeedSiteOrigin = 16, kFeedSiteUsePcs = 18, kFeedSiteStylus = 19;
constexpr int kLinkStart = 502, kLinkEnd = 503;
constexpr int kAttribPromptPicture = 1013;
constexpr const char* kSource = "MainWnd::OnAutoStep";

// The report filters of the print steps 921 to 927: out of tolerance, print exceptions, SPC tags.
struct PrintFilter {
    // The step code that selects the row. The three bytes are copied into the report filter fields
    // of systemState, and command is the one recorded in the results program.
    int code;
    BYTE oot, tagged, spc;
    UINT command;
};
// FilteredPrintStep indexes this table with the code minus 921, so the rows must stay in code
// order without gaps. Code 925, for example, reads index 4, the row with the tagged and SPC
// filters set.
constexpr PrintFilter kPrintFilters[] = {
    {921, 0, 1, 0, 40052}, {922, 1, 0, 0, 180}, {923, 0, 0, 1, 40028}, {924, 1, 1, 0, 199},
    {925, 0, 1, 1, 200},   {926, 1, 0, 1, 201}, {927, 1, 1, 1, 203},
};

// A global flag switched by a pair of codes, and the commands the two record.
struct FlagStep {
    // The off code is not stored: it is taken to be onCode + 1, so 730 switches Metric on and 731
    // switches it off.
    int onCode;
    DWORD flag;
    UINT onCommand, offCommand;
};
constexpr FlagStep kFlagSteps[] = {
    {720, Bitflags::Polar, 1191, 1192},
    {730, Bitflags::Metric, 1190, 1189},
    {735, Bitflags::DMS, 1208, 1195},
    {740, Bitflags::Brief, 1196, 1197},
};

// The tolerance formats of codes 770 to 773 and the commands they record.
constexpr DWORD kTolFormatBits = Bitflags::Bilateral | Bitflags::MMC | Bitflags::LMC | Bitflags::RFS;
// The flags of these rows exclude each other. FormatStepHandler clears all of kTolFormatBits
// before it sets one, so a format added here must also be added to that mask.
struct FormatStep {
    int code;
    DWORD flag;
    UINT command;
};
// Indexed with the code minus 770, so the order of the rows matters: code 772 reads index 2, which
// is MMC with command 1231.
constexpr FormatStep kFormatSteps[] = {
    {770, Bitflags::Bilateral, 1234}, {771, Bitflags::RFS, 1230}, {772, Bitflags::MMC, 1231}, {773, Bitflags::LMC, 1232},
};

// Header fields a run fills from its run header texts.
CString* HeaderText(int code) {
    // The result points into systemState itself and is not a copy. Null means that the code has no
    // stored text; HeaderFieldStep deals with the units and the program name before it asks here.
    SystemState& s = systemState;
    switch (code) {
    case 1061: return &s.drawingNumber;
    case 1062: return &s.partName;
    case 1072: return &s.serialNumber;
    case 1073: return &s.operatorName;
    case 1074: return &s.inspectionDate;
    case 1075: return &s.note;
    case 2301: return &s.headerText1;
    case 2302: return &s.headerText2;
    case 2303: return &s.headerText3;
    default: return nullptr;
    }
}

// DispatchStep uses this test to choose the records that go to DispatchFeature, and
// LastGeometricFeature uses it to choose the features that count. A kind added here therefore
// needs handling in DispatchFeature as well.
bool IsGeometricKind(int kind) {
    switch (kind) {
    case kKindPoint: case kKindLine: case kKindCircle: case kKindPlane: case kKindCylinder: case kKindCone:
    case kKindSphere: case kKindAngle: case kKindDistance: case kKindThread: case kKindBallBar: case kKindSixPoint:
    case kKindSlot:
        return true;
    default:
        return false;
    }
}

// The results program's last geometric feature, deleted ones skipped.
ent_tp* LastGeometricFeature(const MainObject* program) {
    // Every later match overwrites the earlier one, so the walk ends with the last match. The
    // result is null without a program or without a match, and callers have to allow for that.
    ent_tp* last = nullptr;
    if (program)
        program->ForEachStep([&](ent_tp& s) {
            if (IsGeometricKind(s.kind) && !s.flags.TestBits(Bitflags::Deleted)) last = &s;
            return true;
        });
    return last;
}

// The direction word of a translate-to-feature step: per axis bit 0x100 << 2n adds the size, the bit above
// subtracts it; adding wins.
void SizeOffsets(int directions, double size, double offsets[3]) {
    // With directions 0x1200 and size 5, X finds its subtract bit 0x200 and gets -5, Y finds
    // neither 0x400 nor 0x800 and gets 0, and Z finds its add bit 0x1000 and gets 5.
    for (int axis = 0; axis < 3; ++axis) {
        const int plus = 0x100 << (2 * axis), minus = plus << 1;
        offsets[axis] = (directions & plus) ? size : (directions & minus) ? -size : 0.0;
    }
}

// A record without a tolerance object counts the same as one whose tolerances are empty.
bool HasTolerances(const ent_tp& record) { return record.tolerances && !record.tolerances->IsEmpty(); }

CString MeasurePrompt(const char* what, const CString& label) { return "Measure  " + label + " " + what; }
}  // namespace

// Keeps the run moving past a step it cannot carry out: the trace log gets the reason and the step
// still ends. A caller must return afterwards without completing the step itself.
void MainWnd::CompleteUnlistedStep(const char* what, int code) {
    WriteTraceLog(LOG_GENERAL, FormatString("%s %d is not available: the step is completed", what, code), kSource,
                  session.command, UINT(code));
    AutoStepComplete();
}

// Creates the command feature, puts it out, and only then copies the program step attributes if
// asked. When creation fails nothing is put out and the result is null, so a caller that uses the
// step must test it.
ent_tp* MainWnd::RecordRunCommand(UINT command, double value, const CString& text, bool copyAttributes) {
    ent_tp* step = CreateCommandFeature(command, value, text);
    if (!step) return nullptr;
    OutputFeature(step);
    if (copyAttributes) ApplyProgramStepAttributes(step);
    return step;
}

// The site is stored first so that it is already in place while TrackRunFeature works on the
// record.
void MainWnd::Feed(ent_tp* record, int site) {
    m_run.feedSite = site;
    TrackRunFeature(record, 0, 0);
}

// Every branch must either complete the step or pass it to something that does so later. A branch
// that does neither leaves the run standing at this record.
void MainWnd::DispatchStep(ent_tp* record) {
    switch (record->kind) {
    case kKindHeader:
        // Any method other than 'O' clears the filter, so the setting of an earlier header does
        // not carry over.
        systemState.reportOotOnly = record->method == 'O' ? 1 : 0;
        if (MainObject* current = GetProgramObject(1))
            if (ent_tp* header = current->GetHeaderStep()) ApplyProgramStepAttributes(header);
        AutoStepComplete();
        return;
    case kKindStep:
        DispatchProgramStep(record);
        return;
    case kKindStylus:
        if (record->methodId == ID_STYLUS_CHANGE) {
            // The record is fed before the change starts, because the change may end the step and
            // with it the work on this record.
            Feed(record, kFeedSiteStylus);
            // The change ends the step, or the rack's follow-up does once the module is on the probe.
            ChangeRunStylus(record->stylusId, true, false);
            return;
        }
        if (record->methodId == 1410) OutputFeature(record);
        AutoStepComplete();
        return;
    case kKindCircleProfile:
    case kKindPlanarProfile:
        CompleteUnlistedStep("The profile print of kind", record->kind);
        return;
    case kKindCadTransform:
        RunCadAlignmentStep(*record);
        AutoStepComplete();
        return;
    default:
        // Kinds that are neither listed above nor geometric have nothing to replay, so their step
        // is completed at once and the run goes on.
        if (IsGeometricKind(record->kind))
            DispatchFeature(record);
        else
            AutoStepComplete();
        return;
    }
}

namespace {
// The step codes of program steps, as ent_tp::GetStepCode gives them.
enum StepCode : int {
    kStepPcsStatusOff = 100,
    kStepTranslate = 101, kStepRotate = 102, kStepPivotAlign = 103, kStepOffsetAlign = 104, kStepTranslateSize = 105,
    kStepOrient = 110, kStepAlign = 120,
    kStepOriginFirst = 131, kStepOriginLast = 137, kStepIcsToPcs = 138, kStepRecallFcs = 139, kStepUsePcs = 140,
    kStepUpdateFcs = 143,
    kStepReQualify = 200,
    // Code 304 lies between the third and the fifth result and has no row in StepRowOf, so it
    // takes the logged path of CompleteUnlistedStep.
    kStepResultFirst = 301, kStepResultThird = 303, kStepResultFifth = 305, kStepGdtFirst = 323, kStepGdtLast = 326,
    kStepLibraryTab = 500, kStepLibraryEntry = 501, kStepLibraryStart = kLinkStart, kStepLibraryEnd = kLinkEnd,
    kStepStageRobot = 600, kStepStageRobotBack = 601,
    kStepTolerancingOn = 710, kStepTolerancingOff = 711, kStepOotMessage = 712, kStepOotPrint = 713,
    kStepPolarOn = 720, kStepPolarOff = 721, kStepMetricOn = 730, kStepMetricOff = 731, kStepDmsOn = 735,
    kStepDmsOff = 736, kStepBriefOn = 740, kStepBriefOff = 741,
    // Code 751 is left out on purpose of the ranges: StepRowOf has one row for 750 and another for
    // 752 to 754.
    kStepText = 750, kStepTextFirstCommand = 752, kStepTextLast = 754, kStepUserPrompt = 755, kStepComment = 756,
    kStepBilateral = 770, kStepLmc = 773,
    kStepLoop = 901, kStepSaveProgram = 908, kStepSpcFile = 909, kStepSaveResults = 910,
    kStepAutoCycleOn = 911, kStepAutoCycleOff = 912,
    kStepPrintReport = 920, kStepPrintFilteredFirst = 921, kStepPrintFilteredLast = 927, kStepPrintConcise = 928,
    kStepPrintOrdered = 1017,
    kStepDrawingNumber = 1061, kStepPartName = 1062, kStepUnits = 1063, kStepSerialNumber = 1072,
    kStepNoteLast = 1075, kStepProgramName = 1648, kStepFixture1 = 2301, kStepFixture3 = 2303,
    kStepCadQuarterFirst = 1930, kStepCadQuarterLast = 1935, kStepCadHalfFirst = 2453, kStepCadHalfLast = 2455,
    kStepCadMirrorFirst = 2592, kStepCadMirrorLast = 2594,
    kStepBoltHoleParameter = 2790,
};

// Built once per dispatch by DispatchProgramStep and passed by reference to a single handler. It
// holds its own text, but record still points at the master's record, so a handler must not keep
// the context after it returns.
struct StepContext {
    MainWnd& wnd;
    ent_tp* record;
    int code;
    int value;
    CString text;
};

// What the results program receives for a program step and how the step ends: each handler completes the
// step or leaves it to the window, prompt or dialog that continues the run.
using StepHandler = void (*)(StepContext&);

// Also serves directly as the table entry of codes that need no action, such as 500, 501 and 713.
void CompleteStep(StepContext& c) { c.wnd.AutoStepComplete(); }

// The result of RecordRunCommand is ignored on purpose of the flow: the step ends even when no
// command feature could be created.
void RecordAndComplete(StepContext& c, UINT command, const CString& text = "") {
    c.wnd.RecordRunCommand(command, 0, text);
    c.wnd.AutoStepComplete();
}

// Code 721 matches the row of 720 as its off code, so Polar is cleared and command 1192 is
// recorded. A code that matches no row would leave the step open, so the ranges in StepRowOf and
// the rows of kFlagSteps must agree.
void FlagStepHandler(StepContext& c) {
    for (const FlagStep& f : kFlagSteps)
        if (c.code == f.onCode || c.code == f.onCode + 1) {
            const bool on = c.code == f.onCode;
            systemState.generalFlags.SetBits(f.flag, on);
            RecordAndComplete(c, on ? f.onCommand : f.offCommand);
            return;
        }
}

void FormatStepHandler(StepContext& c) {
    const FormatStep& f = kFormatSteps[c.code - kStepBilateral];
    // The old format bits are masked out and the new one is set in a single write, so exactly one
    // format is active afterwards and all other general flags keep their values.
    systemState.generalFlags.SetWord((systemState.generalFlags.GetWord() & ~kTolFormatBits) | f.flag);
    RecordAndComplete(c, f.command);
}

// Prints the report under a temporary filter. The order matters: the filter fields are set before
// the first FillResults, the print follows, and the second FillResults runs only after the fields
// are cleared, so that the results are filled without the filter again.
void FilteredPrintStep(StepContext& c) {
    const PrintFilter& f = kPrintFilters[c.code - kStepPrintFilteredFirst];
    // Only code 922 switches tolerancing on for its print, and only that code switches it off
    // afterwards. The other filters leave tolerancing as they found it.
    const bool tolerancing = c.code == 922;
    MainWnd& w = c.wnd;
    w.session.command = 0;
    w.RecordRunCommand(f.command, 0, "");
    systemState.reportOotOnly = f.oot;
    systemState.reportTaggedOnly = f.tagged;
    systemState.reportSpcOnly = f.spc;
    if (tolerancing) systemState.tolerancingOn = 1;
    w.FillResults(1, 1, 0);
    w.SaveRecoveryFile();
    w.OnPrintReport(ID_FILE_PRINT);
    // The three fields are set to 0, not put back to the values they had before the print.
    systemState.reportOotOnly = systemState.reportTaggedOnly = systemState.reportSpcOnly = 0;
    if (tolerancing) systemState.tolerancingOn = 0;
    w.FillResults(1, 1, 0);
    w.AutoStepComplete();
}

void HeaderFieldStep(StepContext& c) {
    MainWnd& w = c.wnd;
    CString field;
    // The units text follows the Metric flag as it stands when this step is replayed, so a units
    // step (730 or 731) earlier in the program decides which text is stored.
    if (c.code == kStepUnits)
        field = AfxLoadString(systemState.generalFlags.TestBits(Bitflags::Metric) ? kMillimetres : kInches);
    else if (c.code == kStepProgramName)
        field = PathFileName(PathWithoutExtension(w.displayPath));
    else if (const CString* text = HeaderText(c.code))
        field = *text;
    // Without a results program the field is dropped, but the step is still completed below.
    if (MainObject* current = w.GetProgramObject(1)) {
        current->InsertHeaderFieldStep(c.code, field);
        // The field goes behind the steps already replayed, so that the results keep the master's order.
        POSITION at = current->steps->GetHeadPosition();
        // GetNext moves the position past the head, so at now names the second entry, where the
        // code expects the field just inserted. It is null when the list holds only one entry, and
        // then nothing is moved.
        current->steps->GetNext(at);
        if (at) {
            // The pointer has to be fetched before RemoveAt, which makes the position invalid. A
            // list of header, field, A, B becomes header, A, B, field.
            CObject* fieldStep = current->steps->GetAt(at);
            current->steps->RemoveAt(at);
            current->steps->AddTail(fieldStep);
        }
    }
    w.AutoStepComplete();
    w.FillResults(1, 1, 0);
}

void PcsStatusOffStep(StepContext& c) {
    systemState.generalFlags.SetBits(Bitflags::PcsStatus, false);
    CompleteStep(c);
}

// Both codes read the same location array: 101 passes it on as a translation, 102 as a rotation.
void RotateTranslateStep(StepContext& c) {
    c.wnd.ApplyPcsRotateTranslate(c.record->location, c.code == kStepTranslate ? ID_PCS_TRANSLATE : ID_PCS_ROTATE);
    CompleteStep(c);
}

// The distance comes from the last geometric feature of the results, not from the master record. A
// point with plane 'D' and method 'M' gives the current stylus radius, and a circle, cylinder,
// cone or sphere gives its own size. Anything else, or no feature at all, leaves the size at 0, so
// all three offsets are zero.
void TranslateSizeStep(StepContext& c) {
    const ent_tp* last = LastGeometricFeature(c.wnd.GetProgramObject(1));
    double size = 0.0;
    if (last && last->kind == kKindPoint && last->plane == 'D' && last->method == 'M')
        size = c.wnd.GetCurrentStylusRadius();
    else if (last && (last->kind == kKindCircle || last->kind == kKindCylinder || last->kind == kKindCone ||
                      last->kind == kKindSphere))
        size = last->GetSize(true);
    double offsets[3];
    // The first gdtInt entry holds the direction word that SizeOffsets splits into one signed
    // offset per axis.
    SizeOffsets(c.record->block.step.gdtInt[0], size, offsets);
    c.wnd.ApplyPcsRotateTranslate(offsets, ID_PCS_TRANSLATE_SIZE_STEP);
    CompleteStep(c);
}

// The alignment runs before the record is fed, and the feed comes before completion, while this
// record is still the current step.
void PivotOffsetAlignStep(StepContext& c) {
    const bool pivot = c.code == kStepPivotAlign;
    c.wnd.OnPcsAlign(pivot ? ID_PCS_PIVOT_ALIGN : ID_PCS_OFFSET_ALIGN);
    c.wnd.Feed(c.record, pivot ? kFeedSitePivot : kFeedSiteOffset);
    CompleteStep(c);
}

void OrientStep(StepContext& c) {
    c.wnd.OnPcsOrient();
    CompleteStep(c);
}

void AlignStep(StepContext& c) {
    c.wnd.OnPcsAlign(ID_PCS_ALIGN);
    CompleteStep(c);
}

void OriginStep(StepContext& c) {
    MainWnd& w = c.wnd;
    // The origin commands are numbered from 1: code 131 passes 1 and code 137 passes 7.
    w.OnPcsOrigin(c.code - kStepOriginFirst + 1);
    // IsPcsSlot is tested first because the slot is then used as an index into PcsTable. The early
    // return applies only to a DCC run whose part is not yet located and whose current system has
    // number 1; the step stays open.
    if (IsPcsSlot(CurrentPcsSlot) && PcsTable[CurrentPcsSlot].number == 1 && !w.partLocated && w.m_bDccRun)
        return;  // the target window continues the run
    // Only the record that the run has marked as its fed step is fed again; other origin steps
    // just complete.
    if (c.record == w.m_run.fedStep) w.Feed(c.record, kFeedSiteOrigin);
    CompleteStep(c);
}

void IcsToPcsStep(StepContext& c) {
    MainWnd& w = c.wnd;
    // Read before OnPcsIcsToPcs runs, since the code below needs to know how the current system
    // stood before the command. For the same reason partLocated is set ahead of the call.
    const bool nothingEstablished = !PcsRecord(CurrentPcsSlot).IsComplete();
    if (nothingEstablished) w.partLocated = 1;
    w.OnPcsIcsToPcs();
    // In this one case OnPromptClosedContinue takes the place of the completion, so CompleteStep
    // must not be called as well.
    if (nothingEstablished && w.m_bDccRun)
        w.OnPromptClosedContinue();
    else
        CompleteStep(c);
}

void FixtureStep(StepContext& c) {
    // Recall works from the step value, update from the whole record. When the replay returns
    // false the step is not completed here.
    if (c.code == kStepRecallFcs ? c.wnd.ReplayRecallFcs(c.value) : c.wnd.ReplayUpdateFcs(*c.record)) CompleteStep(c);
}

void UsePcsStep(StepContext& c) {
    MainWnd& w = c.wnd;
    // The prompt shows the text stored in the master, or the text of the newly recorded step when
    // the master has none. If no step could be recorded there is no prompt, but the system is
    // still selected below.
    if (ent_tp* step = w.RecordRunCommand(1213, c.value, ""))
        w.ShowPrompt(c.text.IsEmpty() ? step->GetStepText() : c.text);
    // The value -1 stands for the rotary system: it is loaded from the profile and CurrentPcsSlot
    // stays as it is. Any other value becomes the current slot directly.
    if (c.value == -1)
        RotaryWcs.LoadFromProfile();
    else
        CurrentPcsSlot = std::int16_t(c.value);
    if (c.record == w.m_run.fedStep) w.Feed(c.record, kFeedSiteUsePcs);
    CompleteStep(c);
}

// The re-qualification completes the step.
void ReQualifyStep(StepContext& c) { c.wnd.OnReQualify(); }

// The feature passed on is null when the results hold no geometric feature yet.
void ResultStep(StepContext& c) {
    c.wnd.ReplayResultStep(*c.record, LastGeometricFeature(c.wnd.GetProgramObject(1)));
    CompleteStep(c);
}

// Unlike ResultStep, this handler does not call CompleteStep after the replay; ending the step is
// left to ReplayWcsStep.
void WcsStep(StepContext& c) { c.wnd.ReplayWcsStep(*c.record); }

void LibraryStartStep(StepContext& c) {
    MainWnd& w = c.wnd;
    // The lock is set before the start step is built, so that the start step itself is recorded as
    // locked.
    systemState.libraryLock = 1;
    if (ent_tp* step = NewStepRecord(w, kLinkStart, c.text, 0, 'C', nullptr)) {
        step->locked = systemState.libraryLock;
        step->block.step.SetLibraryDate(c.record->block.step.LibraryDate());
        step->description = c.record->description;
        // The size is taken from the destination, so location must remain an array member; with a
        // pointer only the pointer's bytes would be copied.
        std::memcpy(step->location, c.record->location, sizeof step->location);
        // The record put out is the one AddFeature returns, and nothing is put out when it returns
        // null.
        if (ent_tp* added = w.AddFeature(step)) w.OutputFeature(added);
    }
    CompleteStep(c);
}

void LibraryEndStep(StepContext& c) {
    MainWnd& w = c.wnd;
    if (ent_tp* step = NewStepRecord(w, kLinkEnd, "", 0, 'C', nullptr)) {
        // The lock is still on here, so the end step is recorded as locked like the start step. It
        // is released only after this record has been added.
        step->locked = systemState.libraryLock;
        if (ent_tp* added = w.AddFeature(step)) w.OutputFeature(added);
    }
    systemState.libraryLock = 0;
    CompleteStep(c);
}

void StageRobotStep(StepContext& c) { RecordAndComplete(c, c.code == kStepStageRobot ? 1646 : 222); }

void TolerancingStep(StepContext& c) {
    const bool on = c.code == kStepTolerancingOn;
    systemState.tolerancingOn = on ? 1 : 0;
    RecordAndComplete(c, on ? 1194 : 1193);
}

void OotMessageStep(StepContext& c) {
    // The message box is modal, so the step completes only after the operator has closed it.
    // Without the out-of-tolerance flag the step completes without a message.
    if (systemState.machineFlags.TestBits(CMMflags::OotExists))
        AfxMessageBox(AfxLoadString(kOotPart).c_str(), MB_OK, kOotPart);
    CompleteStep(c);
}

void TextStep(StepContext& c) {
    // Indexed with the code minus 750, so 754 reads index 4 and records 1625. The 0 at index 1
    // only fills the place of code 751, which StepRowOf does not send here.
    static const UINT kCommands[] = {1148, 0, 218, 219, 1625};
    RecordAndComplete(c, kCommands[c.code - kStepText], c.text);
}

// The operator's OK continues the run.
void UserPromptStep(StepContext& c) {
    MainWnd& w = c.wnd;
    // An automatic run hands the machine to the joystick while the prompt is open; a run that is
    // not under DCC needs no switch.
    if (w.m_bDccRun) w.ActivateModeJOY(kReasonPromptJoystick);
    CString picture;
    if (c.record->attributes) picture = c.record->attributes->GetAttribString(kAttribPromptPicture, "");
    // Only one prompt dialog is kept at a time. The path and the text are set before Create so
    // that they are there when the window is built.
    if (!w.m_pUserPromptDlg) {
        auto* prompt = new CUserPromptDlg(&w);
        prompt->m_strMediaPath = picture;
        prompt->m_strPrompt = c.text;
        prompt->Create();
        prompt->ShowWindow(SW_SHOW);
        w.m_pUserPromptDlg = prompt;
    }
    // The step is created and put out in two separate calls instead of through RecordRunCommand,
    // because the picture has to be attached before OutputFeature sees the step.
    if (ent_tp* step = w.CreateCommandFeature(10208, 0, c.text)) {
        if (!picture.IsEmpty()) {
            // A new step may have no attribute object yet, so one is created before the picture
            // text is written through the pointer.
            step->CreateDataArray();
            step->attributes->SetAttribText(kAttribPromptPicture, picture);
        }
        w.OutputFeature(step);
    }
}

// The next step message records the comment.
void CommentStep(StepContext& c) { c.wnd.OpenCommentWindow(); }

// Ends the step in one of three ways: fast start completes it at once, Yes starts the program
// again, and No ends the run. In the last two cases CompleteStep is not called, because the run
// state is cleared and there is no step left to complete.
void LoopStep(StepContext& c) {
    MainWnd& w = c.wnd;
    // Stored before the branch, so the loop target is known on every path, including the fast one
    // that asks no question.
    w.m_run.loopTarget = std::int16_t(ParseLoopTarget(c.text));
    if (systemState.machineFlags.TestBits(CMMflags::FastStartMenus)) {
        CompleteStep(c);
        return;
    }
    // The message box keeps dispatching window messages while it is open, so the watchdog would
    // otherwise go off while the operator is still deciding.
    w.KillTimer(MainWnd::TIMER_WATCHDOG);
    if (AfxMessageBox(AfxLoadString(kLoopQuestion).c_str(), MB_YESNO | MB_ICONQUESTION, kLoopQuestion) == IDYES) {
        // The results are saved before the run state is cleared and before OnFileRun starts the
        // next pass. The flag and the master step are reset first so that the new run does not
        // begin with the old one still marked active.
        SaveProgramFile(w, true, true, true);
        autoRunActive = 0;
        masterStep = nullptr;
        w.OnFileRun();
    } else {
        w.ShowPrompt(AfxLoadString(kProgramComplete));
        autoRunActive = 0;
        masterStep = nullptr;
    }
}

// The command is recorded before the file is written, so the save takes place with this step
// already in the results.
void SaveStep(StepContext& c) {
    c.wnd.RecordRunCommand(c.code == kStepSaveProgram ? 135 : 1422, 0, "");
    SaveProgramFile(c.wnd, true, true, true);
    CompleteStep(c);
}

void SpcFileStep(StepContext& c) {
    // The block's name came with the program file: only its file name is used, beside the run's SPC file.
    const auto& step = c.record->block.step;
    // strnlen limits the read to the size of the field, because a name that fills the whole field
    // has no terminating zero.
    CString name(step.spcFile, strnlen(step.spcFile, sizeof step.spcFile));
    // Backslashes become slashes first, so that the folder is cut off whichever separator was
    // stored: data\part1.spc gives part1.spc.
    name.Replace('\\', '/');
    name = PathFileName(name);
    // An empty name, or one that has nothing left after the folder is cut off, saves no file; the
    // step completes all the same.
    if (!name.IsEmpty()) c.wnd.m_pRunOutputs->SaveSpcFile(name);
    CompleteStep(c);
}

void AutoCycleStep(StepContext& c) {
    const bool on = c.code == kStepAutoCycleOn;
    // The mode goes into the profile, so it outlasts this run. The caption is updated after the
    // write, not before.
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "AutoCycle Mode", on ? 1 : 0);
    c.wnd.RecordRunCommand(on ? 1644 : 1645, 0, "");
    UpdateCaption(c.wnd);
    CompleteStep(c);
}

void PrintStep(StepContext& c) {
    MainWnd& w = c.wnd;
    w.session.command = 0;
    // Code 920 records 1423, 928 records 642 and 1017 records 2722. The last two numbers also name
    // the string shown as the prompt.
    const UINT command = c.code == kStepPrintReport ? 1423 : c.code == kStepPrintConcise ? 642 : 2722;
    if (c.code != kStepPrintReport) w.ShowPrompt(AfxLoadString(command));
    w.RecordRunCommand(command, 0, "");
    // The print step is recorded and the recovery file is written before printing starts, so a
    // print that goes wrong does not cost the results gathered so far.
    w.SaveRecoveryFile();
    w.OnPrintReport(c.code == kStepPrintReport    ? UINT(ID_FILE_PRINT)
                    : c.code == kStepPrintConcise ? UINT(ID_CONCISE_REPORT)
                                                  : UINT(ID_ORDERED_REPORT));
    CompleteStep(c);
}

void CadRotateStep(StepContext& c) {
    c.wnd.RotateCadModel(c.code);
    CompleteStep(c);
}

void BoltHoleParameterStep(StepContext& c) {
    // The step code is itself the command number here. The last argument asks RecordRunCommand to
    // copy the program step attributes to the new step.
    c.wnd.RecordRunCommand(kStepBoltHoleParameter, 0, "", true);
    CompleteStep(c);
}

struct StepRow {
    // Both ends are included, so a row for a single code repeats it.
    int first, last;
    StepHandler handle;
};

// To add a step code, give it a value in StepCode and a row here. A handler that indexes a table
// with the code, such as FormatStepHandler or TextStep, relies on its row admitting no code
// outside that table.
const StepRow* StepRowOf(int code) {
    static const StepRow kRows[] = {
        {kStepPcsStatusOff, kStepPcsStatusOff, &PcsStatusOffStep},
        {kStepTranslate, kStepRotate, &RotateTranslateStep},
        {kStepPivotAlign, kStepOffsetAlign, &PivotOffsetAlignStep},
        {kStepTranslateSize, kStepTranslateSize, &TranslateSizeStep},
        {kStepOrient, kStepOrient, &OrientStep},
        {kStepAlign, kStepAlign, &AlignStep},
        {kStepOriginFirst, kStepOriginLast, &OriginStep},
        {kStepIcsToPcs, kStepIcsToPcs, &IcsToPcsStep},
        {kStepRecallFcs, kStepRecallFcs, &FixtureStep},
        {kStepUsePcs, kStepUsePcs, &UsePcsStep},
        {kStepWobbleOn, kStepWobbleOff, &WcsStep},
        {kStepUpdateFcs, kStepUpdateFcs, &FixtureStep},
        {kStepReQualify, kStepReQualify, &ReQualifyStep},
        {kStepResultFirst, kStepResultThird, &ResultStep},
        {kStepResultFifth, kStepResultFifth, &ResultStep},
        {kStepGdtFirst, kStepGdtLast, &ResultStep},
        {kStepWcsEstablished, kStepWcsEstablished, &WcsStep},
        {kStepLibraryTab, kStepLibraryEntry, &CompleteStep},
        {kStepLibraryStart, kStepLibraryStart, &LibraryStartStep},
        {kStepLibraryEnd, kStepLibraryEnd, &LibraryEndStep},
        {kStepStageRobot, kStepStageRobotBack, &StageRobotStep},
        {kStepTolerancingOn, kStepTolerancingOff, &TolerancingStep},
        {kStepOotMessage, kStepOotMessage, &OotMessageStep},
        {kStepOotPrint, kStepOotPrint, &CompleteStep},
        {kStepPolarOn, kStepPolarOff, &FlagStepHandler},
        {kStepMetricOn, kStepMetricOff, &FlagStepHandler},
        {kStepDmsOn, kStepDmsOff, &FlagStepHandler},
        {kStepBriefOn, kStepBriefOff, &FlagStepHandler},
        {kStepText, kStepText, &TextStep},
        {kStepTextFirstCommand, kStepTextLast, &TextStep},
        {kStepUserPrompt, kStepUserPrompt, &UserPromptStep},
        {kStepComment, kStepComment, &CommentStep},
        {kStepBilateral, kStepLmc, &FormatStepHandler},
        {kStepLoop, kStepLoop, &LoopStep},
        {kStepSaveProgram, kStepSaveProgram, &SaveStep},
        {kStepSpcFile, kStepSpcFile, &SpcFileStep},
        {kStepSaveResults, kStepSaveResults, &SaveStep},
        {kStepAutoCycleOn, kStepAutoCycleOff, &AutoCycleStep},
        {kStepPrintReport, kStepPrintReport, &PrintStep},
        {kStepPrintFilteredFirst, kStepPrintFilteredLast, &FilteredPrintStep},
        {kStepPrintConcise, kStepPrintConcise, &PrintStep},
        {kStepPrintOrdered, kStepPrintOrdered, &PrintStep},
        {kStepDrawingNumber, kStepPartName, &HeaderFieldStep},
        {kStepUnits, kStepUnits, &HeaderFieldStep},
        {kStepSerialNumber, kStepNoteLast, &HeaderFieldStep},
        {kStepProgramName, kStepProgramName, &HeaderFieldStep},
        {kStepFixture1, kStepFixture3, &HeaderFieldStep},
        {kStepCadQuarterFirst, kStepCadQuarterLast, &CadRotateStep},
        {kStepCadHalfFirst, kStepCadHalfLast, &CadRotateStep},
        {kStepCadMirrorFirst, kStepCadMirrorLast, &CadRotateStep},
        {kStepBoltHoleParameter, kStepBoltHoleParameter, &BoltHoleParameterStep},
    };
    // The first row that contains the code wins, so ranges must not overlap. A code in a gap, such
    // as 304 or 751, gives null.
    for (const StepRow& row : kRows)
        if (code >= row.first && code <= row.last) return &row;
    return nullptr;
}
}  // namespace

void MainWnd::DispatchProgramStep(ent_tp* record) {
    // Code, value and text are read from the record once, before any handler can change the run
    // state.
    StepContext context{*this, record, record->GetStepCode(), record->block.step.stepValue, record->GetStepText()};
    if (const StepRow* row = StepRowOf(context.code))
        row->handle(context);
    else
        CompleteUnlistedStep("The program step of code", context.code);
}

void MainWnd::OpenCommentWindow() {
    // The window is created at the first comment step and kept in m_run, so later comment steps
    // only show it again.
    if (!m_run.commentWnd) {
        auto* comment = new CInlineTextDlg(this);
        comment->m_strPrompt = AfxLoadString(kCommentHeading);
        if (!comment->Create()) {
            // The pointer was not stored yet, so the failed window is deleted here and the next
            // comment step tries again. The step is completed because no window is there to
            // continue the run.
            delete comment;
            CompleteUnlistedStep("The comment window of step", 756);
            return;
        }
        m_run.commentWnd = comment;
    }
    m_run.commentWnd->ShowWindow(SW_SHOW);
}

// Sets up the state the feature needs, chooses command and prompt by kind, and then takes one of
// three ways: constructed features are replayed, features without a taught path are re-created
// from stored values, and the rest are measured through OnMeasure.
void MainWnd::DispatchFeature(ent_tp* record) {
    // A probed feature is measured again along its own path.
    const bool probed = record->flags.TestBits(Bitflags::TaughtPath);
    // Method 'R' never waits for hits, even with a taught path, because it is replayed as a
    // construction further down.
    const bool waitsForHits = probed && record->method != 'R';
    // A feature that waits for hits is marked open, and the hits end its step later. For all
    // others no hit will come, so the step is completed here, before the feature itself is
    // replayed or re-created below.
    if (waitsForHits)
        m_bStepComplete = 0;
    else
        AutoStepComplete();
    RedrawGraphics();
    DWORD flags = systemState.generalFlags.GetWord();
    // Only the four format bits are taken from the master record; units, angle format and the
    // other general flags keep the values set by the run so far.
    systemState.generalFlags.SetWord((flags & ~kTolFormatBits) | (record->flags.GetWord() & kTolFormatBits));
    systemState.tolerancingOn = HasTolerances(*record) ? 1 : 0;

    const CString label = DirectionLabel(record->GetProbeDirectionCode());
    // Mode '2' means inside, '4' inside and given as a radius, '8' a radius that is not inside.
    // Any other mode clears both settings.
    const char sizeMode = record->GetSizeMode();
    systemState.insideSize = sizeMode == '2' || sizeMode == '4';
    systemState.radiusSize = sizeMode == '4' || sizeMode == '8';
    UINT command = 0;
    CString prompt;
    switch (record->kind) {
    case kKindPoint:
        // These three methods compute the point through a math function, so they leave before the
        // hit count and the measure command are set.
        if (record->method == 'A' || record->method == 'H' || record->method == 'L') {
            session.command = record->method == 'A' ? ID_MATH_AVERAGE : record->method == 'H' ? ID_MATH_MAXIMUM : ID_MATH_MINIMUM;
            OnMathFunction(UINT(session.command));
            return;
        }
        if (record->methodId == ID_MEASURE_IR_POINT || record->methodId == ID_MEASURE_OR_POINT) {
            command = UINT(record->methodId);
            prompt = MeasurePrompt(command == ID_MEASURE_IR_POINT ? "IR Point" : "OR Point", label);
        } else if (record->method == 'E') {
            const int sub = record->methodId;
            // Sub-commands 265, 287 and 297 use the manual hit in every run. 286 does so only
            // outside a DCC run; within one it becomes a targeted point.
            const bool drive = sub == 265 || sub == 287 || sub == 297 || (sub == 286 && !m_bDccRun);
            command = drive ? ID_VECTOR_POINT_MANUAL_HIT : ID_VECTOR_POINT_TARGETED_DCC;
            prompt = MeasurePrompt("Vector Point", label);
            if (drive)
                WriteTraceLog(LOG_GENERAL, "The vector-point drive window is not available", kSource, int(command), 0);
        } else {
            // The prompt stays empty for an ordinary point, so ShowPrompt is skipped at the end.
            command = ID_MEASURE_POINT;
            systemState.workingPlane = record->plane;
        }
        break;
    case kKindLine:
        if (record->methodId == ID_PROBE_SCAN) {
            command = ID_PROBE_SCAN;
            session.requiredHits = record->pointCount;
            prompt = "Perform Scan ...";
        } else {
            command = ID_MEASURE_LINE_MULTI;
            prompt = FormatString("Measure an %s Line", label.c_str());
            systemState.workingPlane = record->GetPlaneLetter();
            systemState.secondPlane = record->axisCode;
        }
        break;
    case kKindCircle:
    // A thread is measured with the command and prompt of a circle.
    case kKindThread:
        command = ID_MEASURE_CIRCLE_MULTI;
        prompt = FormatString("Measure an %s Circle", label.c_str());
        systemState.workingPlane = record->plane;
        break;
    case kKindPlane:
        command = ID_MEASURE_PLANE_MULTI;
        prompt = MeasurePrompt("Plane", label);
        break;
    case kKindCylinder:
        command = ID_MEASURE_CYLINDER_MULTI;
        prompt = FormatString("Measure an %s Cylinder", label.c_str());
        break;
    case kKindCone:
        command = ID_MEASURE_CONE_MULTI;
        prompt = MeasurePrompt("Cone", label);
        break;
    case kKindSphere:
        command = ID_MEASURE_SPHERE_MULTI;
        prompt = MeasurePrompt("Sphere", label);
        break;
    case kKindBallBar:
        command = ID_BALL_BAR;
        break;
    case kKindSixPoint:
        ReplayOneStepPcs(*record);
        return;
    case kKindSlot:
        // This method sets its own hit count, resets the hits taken and returns, so it passes
        // neither the construction test nor OnMeasure below. Plane '3' marks the slot as an inside
        // feature.
        if (record->method == 'O') {
            session.command = ID_OVAL_SLOT;
            session.requiredHits = 6;
            session.hitsTaken = 0;
            systemState.insideSize = record->plane == '3';
            ShowPrompt(FormatString("Measure Oval/Slot [ %s ]", "Rad 1 (1/3)"));
            return;  // the hits complete the step
        }
        if (record->method == 'I') {
            systemState.approachDir1 = record->block.slot.approach1;
            systemState.approachDir2 = record->block.slot.approach2;
            command = ID_FOUR_POINT_INTERSECT;
            session.requiredHits = 4;
            // With no hit taken so far the prompt ends in [ 1 of 4 ].
            prompt = FormatString("4 Point Intersect, Probe %s [ %d of %d ]", label.c_str(), session.hitsTaken + 1, 4);
        } else {
            command = ID_SLOT_WEB;
            session.requiredHits = 2;
            prompt = FormatString("Slot / Web [ %s ]", label.c_str());
        }
        break;
    default:
        break;
    }

    // Distances and angles are constructed whatever their method; other kinds are when they carry
    // one of the listed methods. The test comes before the one for a taught path, so such a
    // feature is never probed again.
    if (record->kind == kKindDistance || record->kind == kKindAngle || record->method == 'P' ||
        record->method == 'R' || record->method == 'F' || record->method == 'e' || record->method == 'C') {
        if (record->method == 'P' && record->kind == kKindPoint) {
            RecordPcsOriginPoint(*record);
            return;
        }
        session.command = int(ReplayCommandOf(*record));
        // When the replay returns false, the step is logged and completed so that the run does not
        // stop at this record.
        if (!ReplayConstruction(*record)) CompleteUnlistedStep("The replay of kind", record->kind);
        return;
    }

    session.command = int(command);
    if (!probed) {
        RecreateStoredFeature(record);
        return;
    }
    // A slot keeps the count of 4 or 2 set in its case above. A point needs one hit, and every
    // other kind takes the number of points stored in the master.
    if (record->kind != kKindSlot) session.requiredHits = record->kind == kKindPoint ? 1 : record->pointCount;
    SetReqNoOfHits(session.requiredHits, kReasonHitsRequired);
    if (!prompt.IsEmpty()) ShowPrompt(prompt);
    OnMeasure(command);
}

// A point at the origin of the coordinate system the record names by its PCS number, in the current one.
void MainWnd::RecordPcsOriginPoint(const ent_tp& master) {
    // When no system carries the number, the search gives a negative result and slot 0 is used
    // instead.
    const std::int16_t found = FindPcsSlot(master.reference, true);
    const std::int16_t slot = found < 0 ? 0 : found;
    const double zero[3] = {0.0, 0.0, 0.0}, up[3] = {0.0, 0.0, 1.0};
    double machine[3], local[3];
    // The origin goes through machine coordinates to reach the current system. With parallel axes,
    // a named origin at machine (10, 20, 0) and a current origin at (4, 0, 0), the recorded
    // location is (6, 20, 0).
    PcsToMcs(machine, zero, slot, 1);
    McsToPcs(local, machine, CurrentPcsSlot, 1);
    // Cleared before the flags are copied for the new record. A record that kept this flag would
    // count as probed in DispatchFeature.
    systemState.generalFlags.SetBits(Bitflags::TaughtPath, false);
    session.ClearHits();
    session.command = ID_MEASURE_POINT;
    const Bitflags flags = systemState.generalFlags;
    PointParams p;
    p.slot = CurrentPcsSlot;
    p.method = 'P';
    p.flags = &flags;
    // Raw and compensated share one array because the point is computed, so there is no stylus
    // radius to take off. The arrays are locals and have to last until NewPointFeature returns.
    p.raw = p.compensated = machine;
    p.location = local;
    p.direction = up;
    p.plane = '5';
    ent_tp* record = NewPointFeature(*this, p);
    if (!record) return;
    // Tolerances, report offsets and description are carried over before the record is added and
    // put out, so the output already has them.
    record->CopyTolerances(&master);
    record->CopyReportOffsets(&master);
    record->description = master.description;
    if (ent_tp* added = AddFeature(record)) OutputFeature(added);
}

// Builds a new record from the values in the master, without any hit. Points and lines are placed
// through the current system, while a circle keeps the slot number of its master.
void MainWnd::RecreateStoredFeature(ent_tp* master) {
    ent_tp* record = nullptr;
    // A copy of the general flags, which by now include the tolerance format DispatchFeature took
    // from the master.
    const Bitflags flags = systemState.generalFlags;
    switch (master->kind) {
    case kKindPoint: {
        double machine[3];
        PcsToMcs(machine, master->location, CurrentPcsSlot, 1);
        PointParams p;
        p.slot = CurrentPcsSlot;
        p.method = master->method;
        p.flags = &flags;
        p.raw = p.compensated = machine;
        p.location = master->location;
        p.direction = master->block.point.direction;
        p.approach = master->GetProbeDirectionCode();
        p.plane = master->plane;
        record = NewPointFeature(*this, p);
        break;
    }
    case kKindLine: {
        double start[3], end[3];
        PcsToMcs(start, master->location, CurrentPcsSlot, 1);
        // The end is the converted start plus the stored difference of end and start. A machine
        // start of X 10 with a stored line from X 2 to X 7 gives an end at X 15.
        for (int i = 0; i < 3; ++i) end[i] = start[i] + master->block.line.end[i] - master->block.line.start[i];
        LinePlaneParams p;
        p.slot = CurrentPcsSlot;
        p.method = master->method;
        p.flags = &flags;
        p.first = start;
        p.second = end;
        p.location = master->location;
        record = NewLinePlaneFeature(*this, kKindLine, p);
        break;
    }
    case kKindCircle: {
        CircleParams p;
        p.slot = std::int16_t(master->pcsSlot);
        // The method is set to 'C' whatever the master holds, whereas points and lines take over
        // the method of their master.
        p.method = 'C';
        p.flags = &flags;
        std::memcpy(p.location, master->location, sizeof p.location);
        std::memcpy(p.centre, master->block.circle.centre, sizeof p.centre);
        std::memcpy(p.normal, master->block.circle.normal, sizeof p.normal);
        p.radius = master->block.circle.radius;
        p.startAngle = 0.0;
        // Start angle 0 and a sweep of two pi make a full circle; no arc is taken from the master.
        p.sweepAngle = 2.0 * M_PI;
        p.sizeMode = master->block.circle.sizeMode;
        p.plane = master->plane;
        p.approach = master->approachDirection;
        record = NewCircleFeature(*this, p);
        break;
    }
    default:
        // Other kinds leave no record in the results. Their step was already completed in
        // DispatchFeature, so the run still goes on.
        return;
    }
    if (!record) return;
    if (ent_tp* added = AddFeature(record)) OutputFeature(added);
}
