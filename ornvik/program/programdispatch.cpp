// The dispatch of one master record of the automatic run: what the results program receives for each
// record kind and step code, the measure command and prompt of a measured feature, its replay by mode,
// and the features re-created from their stored values.
#include <cmath>
#include <cstring>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/core/tracelog.h"
#include "framework/gui/msgbox.h"
#include "ornvik/construct/constructforrun.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/construct/constructrun.h"
#include "ornvik/coordsys/coordsysforrun.h"
#include "ornvik/coordsys/pcscommandids.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/wcs.h"
#include "ornvik/machine/machineforrun.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/motionhost.h"
#include "ornvik/model/cadforrun.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/faststartrun.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/fileask.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/measureforrun.h"
#include "ornvik/model/stepcodes.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/model/toleranceforrun.h"
#include "ornvik/probe/probeforrun.h"
#include "ornvik/program/programforrun.h"
#include "ornvik/ui/inlinetextdlg.h"
#include "ornvik/ui/userpromptdlg.h"
#include "programrun.h"
#include "runhost.h"

namespace {
constexpr UINT kCommentHeading = 1570, kOotPart = 1650, kLoopQuestion = 1320, kProgramComplete = 1322,
               kMillimetres = 1226, kInches = 1064;
constexpr int kReasonPromptJoystick = 8, kReasonHitsRequired = 6;
// Feed stores one of these in m_run.feedSite, so the tracking can tell which kind of step handed
// it the record.
constexpr int kFeedSitePivot = 14, kFeedSiteOffset = 15, kFeedSiteOrigin = 16, kFeedSiteUsePcs = 18, kFeedSiteStylus = 19;
constexpr int kAttribPromptPicture = 1013;
constexpr std::int16_t kKindCadTransform = 2568;  // the CAD alignment step
constexpr const char* kSource = "MainWnd::OnAutoStep";

// The report filters of the print steps 921 to 927: out of tolerance, print exceptions, SPC tags.
struct PrintFilter {
    int code;
    BYTE oot, tagged, spc;
    UINT command;
};
// FilteredPrintStep indexes this table by the distance from the first code, so the rows must stay
// in code order without a gap. Code 924 is the fourth row: out of tolerance and tagged, recorded
// as command 199.
constexpr PrintFilter kPrintFilters[] = {
    {921, 0, 1, 0, 40052}, {922, 1, 0, 0, 180}, {923, 0, 0, 1, 40028}, {924, 1, 1, 0, 199},
    {925, 0, 1, 1, 200},   {926, 1, 0, 1, 201}, {927, 1, 1, 1, 203},
};

// A global flag switched by a pair of codes, and the commands the two record.
struct FlagStep {
    // The code that switches the flag off is this one plus 1 and is not listed.
    int onCode;
    DWORD flag;
    UINT onCommand, offCommand;
};
// Code 730 sets Metric and records 1190. Code 731 matches the same row, clears the flag and
// records 1189.
constexpr FlagStep kFlagSteps[] = {
    {720, Bitflags::Polar, 1191, 1192},
    {730, Bitflags::Metric, 1190, 1189},
    {735, Bitflags::DMS, 1208, 1195},
    {740, Bitflags::Brief, 1196, 1197},
};

// The tolerance formats of codes 770 to 773 and the commands they record.
constexpr DWORD kTolFormatBits = Bitflags::Bilateral | Bitflags::MMC | Bitflags::LMC | Bitflags::RFS;
struct FormatStep {
    int code;
    DWORD flag;
    UINT command;
};
// Indexed by the distance from the first code, so the order of the rows matters here too.
constexpr FormatStep kFormatSteps[] = {
    {770, Bitflags::Bilateral, 1234}, {771, Bitflags::RFS, 1230}, {772, Bitflags::MMC, 1231}, {773, Bitflags::LMC, 1232},
};

// Header fields a run fills from its run header texts.
CString* HeaderText(CProgramHeader& s, int code) {
    // The pointer leads into the header passed in. A null result makes HeaderFieldStep record an
    // empty text.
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

// This list decides both which records go to DispatchFeature and which results count as the last
// feature for size and tolerance steps. A kind added here takes part in both.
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
    // Every match overwrites the one before, so the last in step order remains. Without a program
    // or a match the result is null, which callers must expect.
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
    // The pairs are 0x100/0x200, 0x400/0x800 and 0x1000/0x2000. With directions 0x900 and size 5
    // the offsets are 5, -5 and 0. With 0x300 both bits of the first axis are set and it gets +5.
    for (int axis = 0; axis < 3; ++axis) {
        const int plus = 0x100 << (2 * axis), minus = plus << 1;
        offsets[axis] = (directions & plus) ? size : (directions & minus) ? -size : 0.0;
    }
}

// A tolerance list that exists but is empty counts as none.
bool HasTolerances(const ent_tp& record) { return record.tolerances && !record.tolerances->IsEmpty(); }

CString MeasurePrompt(const char* what, const CString& label) { return "Measure  " + label + " " + what; }
}  // namespace

// The trace is written while the session still holds the command. The run is aborted before the
// message box opens, so it is no longer active while the box waits for the operator.
void CProgramRun::StopAtStep(const ent_tp& record, const char* why) {
    const CString text = FormatString("%s: the run stops at feature %d.", why, int(record.featureNumber));
    Features().WriteTraceLog(LOG_GENERAL, text, kSource, Features().session.command, UINT(record.featureNumber));
    AbortProgramRun();
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

// Completing the step after the trace keeps a program with an unknown code or a failed replay from
// standing still at that record.
void CProgramRun::CompleteUnlistedStep(const char* what, int code) {
    Features().WriteTraceLog(LOG_GENERAL, FormatString("%s %d is not available: the step is completed", what, code),
                             kSource, Features().session.command, UINT(code));
    AutoStepComplete();
}

// The site is stored before the call, so it is already in place when TrackRunFeature runs.
void CProgramRun::Feed(ent_tp* record, int site) {
    m_run.feedSite = site;
    TrackRunFeature(record, 0, 0);
}

// Sends one master record to its handler by kind. Each path has to complete the step or leave
// something behind that will, such as a stylus change or awaited hits, because the next record
// comes only after that.
void CProgramRun::DispatchStep(ent_tp* record) {
    switch (record->kind) {
    case kKindHeader:
        // Set from each header, so a header with another method also switches off a filter left
        // over from an earlier run.
        systemState.reportOotOnly = record->method == 'O' ? 1 : 0;
        // The attributes come from the header of the results program in slot 1, not from the
        // master record being dispatched.
        if (MainObject* current = Features().GetProgramObject(1))
            if (ent_tp* header = current->GetHeaderStep()) ApplyProgramStepAttributes(header);
        AutoStepComplete();
        return;
    case kKindStep:
        DispatchProgramStep(record);
        return;
    case kKindStylus:
        if (record->methodId == ID_STYLUS_CHANGE) {
            // Fed before the change is started, since the change may end the step itself.
            Feed(record, kFeedSiteStylus);
            // The change ends the step, or the rack's follow-up does once the module is on the probe.
            m_pProbe->ChangeRunStylus(record->stylusId, true, false, true);
            return;
        }
        if (record->methodId == 1410) m_pProgram->OutputFeature(record, 0, false);
        AutoStepComplete();
        return;
    case kKindCircleProfile:
        m_host.PrintCircularProfile(*record);
        AutoStepComplete();
        return;
    case kKindPlanarProfile:
        m_pTolerance->PrintProfileStep(*record);
        AutoStepComplete();
        return;
    case kKindCadTransform:
        m_pCad->RunCadAlignmentStep(*record);
        AutoStepComplete();
        return;
    // A kind that is neither listed nor geometric is passed over without a trace.
    default:
        if (IsGeometricKind(record->kind))
            DispatchFeature(record);
        else
            AutoStepComplete();
        return;
    }
}

// What each step handler is given: the master record with its code, value and text. A handler completes
// the step, or leaves it to the window, prompt or dialog that continues the run.
struct CProgramRun::StepContext {
    ent_tp* record;
    int code;
    int value;
    CString text;
};

struct CProgramRun::StepRow {
    // Both ends belong to the range. A single code is written with the same value twice.
    int first, last;
    StepHandler handle;
};

// The first row that holds the code wins, so ranges must not overlap unless their order is meant
// to decide. A code outside all rows gives null, which DispatchProgramStep turns into a traced,
// completed step.
const CProgramRun::StepRow* CProgramRun::StepRowOf(int code) {
    static const StepRow kRows[] = {
        {kStepPcsStatusOff, kStepPcsStatusOff, &CProgramRun::PcsStatusOffStep},
        {kStepTranslate, kStepRotate, &CProgramRun::RotateTranslateStep},
        {kStepPivotAlign, kStepOffsetAlign, &CProgramRun::PivotOffsetAlignStep},
        {kStepTranslateSize, kStepTranslateSize, &CProgramRun::TranslateSizeStep},
        {kStepOrient, kStepOrient, &CProgramRun::OrientStep},
        {kStepAlign, kStepAlign, &CProgramRun::AlignStep},
        {kStepOriginFirst, kStepOriginLast, &CProgramRun::OriginStep},
        {kStepIcsToPcs, kStepIcsToPcs, &CProgramRun::IcsToPcsStep},
        {kStepRecallFcs, kStepRecallFcs, &CProgramRun::FixtureStep},
        {kStepUsePcs, kStepUsePcs, &CProgramRun::UsePcsStep},
        {kStepWobbleOn, kStepWobbleOff, &CProgramRun::WcsStep},
        {kStepUpdateFcs, kStepUpdateFcs, &CProgramRun::FixtureStep},
        {kStepReQualify, kStepReQualify, &CProgramRun::ReQualifyStep},
        {kStepResultFirst, kStepResultThird, &CProgramRun::ResultStep},
        {kStepResultFifth, kStepResultFifth, &CProgramRun::ResultStep},
        {kStepGdtFirst, kStepGdtLast, &CProgramRun::ResultStep},
        {kStepRunout, kStepRunout, &CProgramRun::ResultStep},
        {kStepWcsEstablished, kStepWcsEstablished, &CProgramRun::WcsStep},
        {kStepLibraryTab, kStepLibraryEntry, &CProgramRun::CompleteStep},
        {kStepLibraryStart, kStepLibraryStart, &CProgramRun::LibraryStartStep},
        {kStepLibraryEnd, kStepLibraryEnd, &CProgramRun::LibraryEndStep},
        {kStepStageRobot, kStepStageRobotBack, &CProgramRun::StageRobotStep},
        {kStepTolerancingOn, kStepTolerancingOff, &CProgramRun::TolerancingStep},
        {kStepOotMessage, kStepOotMessage, &CProgramRun::OotMessageStep},
        {kStepOotPrint, kStepOotPrint, &CProgramRun::CompleteStep},
        {kStepPolarOn, kStepPolarOff, &CProgramRun::SwitchFlagStep},
        {kStepMetricOn, kStepMetricOff, &CProgramRun::SwitchFlagStep},
        {kStepDmsOn, kStepDmsOff, &CProgramRun::SwitchFlagStep},
        {kStepBriefOn, kStepBriefOff, &CProgramRun::SwitchFlagStep},
        {kStepText, kStepText, &CProgramRun::TextStep},
        {kStepTextFirstCommand, kStepTextLast, &CProgramRun::TextStep},
        {kStepUserPrompt, kStepUserPrompt, &CProgramRun::UserPromptStep},
        {kStepComment, kStepComment, &CProgramRun::CommentStep},
        {kStepBilateral, kStepLmc, &CProgramRun::ToleranceFormatStep},
        {kStepLoop, kStepLoop, &CProgramRun::LoopStep},
        {kStepSaveProgram, kStepSaveProgram, &CProgramRun::SaveStep},
        {kStepSpcFile, kStepSpcFile, &CProgramRun::SpcFileStep},
        {kStepSaveResults, kStepSaveResults, &CProgramRun::SaveStep},
        {kStepAutoCycleOn, kStepAutoCycleOff, &CProgramRun::AutoCycleStep},
        {kStepPrintReport, kStepPrintReport, &CProgramRun::PrintStep},
        {kStepPrintFilteredFirst, kStepPrintFilteredLast, &CProgramRun::FilteredPrintStep},
        {kStepPrintConcise, kStepPrintConcise, &CProgramRun::PrintStep},
        {kStepPrintOrdered, kStepPrintOrdered, &CProgramRun::PrintStep},
        {kStepDrawingNumber, kStepPartName, &CProgramRun::HeaderFieldStep},
        {kStepUnits, kStepUnits, &CProgramRun::HeaderFieldStep},
        {kStepSerialNumber, kStepNote, &CProgramRun::HeaderFieldStep},
        {kStepProgramName, kStepProgramName, &CProgramRun::HeaderFieldStep},
        {kStepFixture1, kStepFixture3, &CProgramRun::HeaderFieldStep},
        {kStepCadQuarterFirst, kStepCadQuarterLast, &CProgramRun::CadRotateStep},
        {kStepCadHalfFirst, kStepCadHalfLast, &CProgramRun::CadRotateStep},
        {kStepCadMirrorFirst, kStepCadMirrorLast, &CProgramRun::CadRotateStep},
        {kStepBoltHoleParameter, kStepBoltHoleParameter, &CProgramRun::BoltHoleParameterStep},
    };
    for (const StepRow& row : kRows)
        if (code >= row.first && code <= row.last) return &row;
    return nullptr;
}

// Serves as the handler of codes that need no action, and as the last call of handlers that finish
// at once.
void CProgramRun::CompleteStep(StepContext&) { AutoStepComplete(); }

// The command is recorded before the step completes, so it stands in the results before anything
// the next step adds.
void CProgramRun::RecordAndComplete(StepContext&, UINT command, const CString& text) {
    m_pProgram->RecordRunCommand(command, 0, text, false);
    AutoStepComplete();
}

// Without a matching row the step would not complete, so each pair of codes that StepRowOf sends
// here needs its row in kFlagSteps.
void CProgramRun::SwitchFlagStep(StepContext& c) {
    for (const FlagStep& f : kFlagSteps)
        if (c.code == f.onCode || c.code == f.onCode + 1) {
            const bool on = c.code == f.onCode;
            systemState.generalFlags.SetBits(f.flag, on);
            RecordAndComplete(c, on ? f.onCommand : f.offCommand);
            return;
        }
}

void CProgramRun::ToleranceFormatStep(StepContext& c) {
    const FormatStep& f = kFormatSteps[c.code - kStepBilateral];
    // The four formats exclude each other, so all their bits are cleared before the one is set.
    // The other global flags pass through unchanged.
    systemState.generalFlags.SetWord((systemState.generalFlags.GetWord() & ~kTolFormatBits) | f.flag);
    RecordAndComplete(c, f.command);
}

// Prints one report through a filter chosen by the code. The filter flags are read when the
// results are filled, so they are set first, the results filled and printed, then the flags
// cleared and the results filled again to show everything.
void CProgramRun::FilteredPrintStep(StepContext& c) {
    const PrintFilter& f = kPrintFilters[c.code - kStepPrintFilteredFirst];
    const bool tolerancing = c.code == 922;
    Features().session.command = 0;
    m_pProgram->RecordRunCommand(f.command, 0, "", false);
    systemState.reportOotOnly = f.oot;
    systemState.reportTaggedOnly = f.tagged;
    systemState.reportSpcOnly = f.spc;
    if (tolerancing) systemState.tolerancingOn = 1;
    Features().FillResults(1, 1, 0);
    m_host.SaveRecoveryFile();
    m_pProgram->OnPrintReport(ID_FILE_PRINT);
    systemState.reportOotOnly = systemState.reportTaggedOnly = systemState.reportSpcOnly = 0;
    if (tolerancing) systemState.tolerancingOn = 0;
    Features().FillResults(1, 1, 0);
    AutoStepComplete();
}

// Records a header field in the results with the value it has during this run, not the one in the
// master record. Units and program name are worked out here, the others are read from the run's
// header.
void CProgramRun::HeaderFieldStep(StepContext& c) {
    CString field;
    if (c.code == kStepUnits)
        field = AfxLoadString(systemState.generalFlags.TestBits(Bitflags::Metric) ? kMillimetres : kInches);
    else if (c.code == kStepProgramName)
        field = PathFileName(PathWithoutExtension(Features().displayPath));
    else if (const CString* text = HeaderText(Features().header, c.code))
        field = *text;
    if (MainObject* current = Features().GetProgramObject(1)) {
        // The code below relies on the new step being inserted directly behind the header step.
        current->InsertHeaderFieldStep(Features(), c.code, field);
        // The field goes behind the steps already replayed, so that the results keep the master's order.
        POSITION at = current->steps->GetHeadPosition();
        // Moves from the header to the second entry. With header, field, A, B in the list, the
        // field is taken out and appended, giving header, A, B, field. The position is null if the
        // header stands alone, and nothing is moved.
        current->steps->GetNext(at);
        if (at) {
            // The pointer must be fetched before RemoveAt, which makes the position invalid.
            CObject* fieldStep = current->steps->GetAt(at);
            current->steps->RemoveAt(at);
            current->steps->AddTail(fieldStep);
        }
    }
    AutoStepComplete();
    Features().FillResults(1, 1, 0);
}

void CProgramRun::PcsStatusOffStep(StepContext& c) {
    systemState.generalFlags.SetBits(Bitflags::PcsStatus, false);
    CompleteStep(c);
}

// The three values in location are shifts or rotations depending on the command passed with them.
void CProgramRun::RotateTranslateStep(StepContext& c) {
    m_pCoordSys->ApplyPcsRotateTranslate(c.record->location,
                                         c.code == kStepTranslate ? ID_PCS_TRANSLATE : ID_PCS_ROTATE);
    CompleteStep(c);
}

// Shifts the coordinate system by the size of the feature just measured, so the amount follows the
// real part and not the stored program.
void CProgramRun::TranslateSizeStep(StepContext& c) {
    const ent_tp* last = LastGeometricFeature(Features().GetProgramObject(1));
    // Stays 0 when there is no last feature or it is of another kind. The step then shifts by
    // nothing but still completes.
    double size = 0.0;
    if (last && last->kind == kKindPoint && last->plane == 'D' && last->method == 'M')
        size = Motion().GetCurrentStylusRadius();
    else if (last && (last->kind == kKindCircle || last->kind == kKindCylinder || last->kind == kKindCone ||
                      last->kind == kKindSphere))
        size = last->GetSize(true);
    double offsets[3];
    // The first integer of the step block holds the direction word.
    SizeOffsets(c.record->block.step.gdtInt[0], size, offsets);
    m_pCoordSys->ApplyPcsRotateTranslate(offsets, ID_PCS_TRANSLATE_SIZE_STEP);
    CompleteStep(c);
}

void CProgramRun::PivotOffsetAlignStep(StepContext& c) {
    const bool pivot = c.code == kStepPivotAlign;
    m_pCoordSys->OnPcsAlign(pivot ? ID_PCS_PIVOT_ALIGN : ID_PCS_OFFSET_ALIGN);
    // Fed after the alignment has been applied, so the tracking meets the new coordinate system.
    Feed(c.record, pivot ? kFeedSitePivot : kFeedSiteOffset);
    CompleteStep(c);
}

void CProgramRun::OrientStep(StepContext& c) {
    m_pCoordSys->OnPcsOrient();
    CompleteStep(c);
}

void CProgramRun::AlignStep(StepContext& c) {
    m_pCoordSys->OnPcsAlign(ID_PCS_ALIGN);
    CompleteStep(c);
}

void CProgramRun::OriginStep(StepContext& c) {
    // The origin steps are numbered from 1: the first code passes 1, the third passes 3.
    m_pCoordSys->OnPcsOrigin(c.code - kStepOriginFirst + 1);
    // Read after the origin was set. IsPcsSlot has to come first, because current is used as an
    // index right behind it. Only a DCC run whose coordinate system has number 1 and whose part is
    // not located yet waits here; all others go on.
    const CPcsTable& pcs = Features().pcs;
    if (IsPcsSlot(pcs.current) && pcs.records[pcs.current].number == 1 && !Features().partLocated && m_bDccRun)
        return;  // the target window continues the run
    // The record is fed only if it is the one the run has marked as its fed step. UsePcsStep
    // follows the same rule.
    if (c.record == m_run.fedStep) Feed(c.record, kFeedSiteOrigin);
    CompleteStep(c);
}

void CProgramRun::IcsToPcsStep(StepContext& c) {
    // Must be read before OnPcsIcsToPcs, which can complete the current record. The old answer is
    // needed again below to choose how the run continues.
    const bool nothingEstablished = !Features().pcs.Record(Features().pcs.current).IsComplete();
    if (nothingEstablished) Features().partLocated = 1;
    m_pCoordSys->OnPcsIcsToPcs();
    // A DCC run that had no coordinate system before goes on the way it does after a closed
    // prompt, instead of by plain completion.
    if (nothingEstablished && m_bDccRun)
        OnPromptClosedContinue();
    else
        CompleteStep(c);
}

void CProgramRun::FixtureStep(StepContext& c) {
    // A false result leaves the step open, so the replay itself must then see to the continuation.
    // A recall needs just the number in the step value, an update the whole record.
    if (c.code == kStepRecallFcs ? m_pCoordSys->ReplayRecallFcs(c.value) : m_pCoordSys->ReplayUpdateFcs(*c.record))
        CompleteStep(c);
}

void CProgramRun::UsePcsStep(StepContext& c) {
    // The text stored in the step is preferred as prompt, and the recorded step's own text fills
    // in when it is empty. If nothing could be recorded, no prompt is shown.
    if (ent_tp* step = m_pProgram->RecordRunCommand(1213, c.value, "", false))
        Features().ShowPrompt(c.text.IsEmpty() ? step->GetStepText() : c.text);
    // A value of -1 loads the rotary system from the profile and leaves the current slot as it is.
    // Any other value becomes the current slot.
    if (c.value == -1)
        RotaryWcs.LoadFromProfile();
    else
        Features().pcs.current = std::int16_t(c.value);
    if (c.record == m_run.fedStep) Feed(c.record, kFeedSiteUsePcs);
    CompleteStep(c);
}

// The re-qualification completes the step.
void CProgramRun::ReQualifyStep(StepContext&) { m_pMeasure->OnReQualify(); }

void CProgramRun::ResultStep(StepContext& c) {
    // The feature judged is the last one in the results, which may be null when nothing has been
    // measured yet.
    m_pTolerance->ReplayResultStep(*c.record, LastGeometricFeature(Features().GetProgramObject(1)));
    CompleteStep(c);
}

// There is no completion here, so ReplayWcsStep has to continue the run.
void CProgramRun::WcsStep(StepContext& c) { m_pCoordSys->ReplayWcsStep(*c.record); }

void CProgramRun::LibraryStartStep(StepContext& c) {
    // Set before the step is made, so the start step itself is already marked as locked.
    // LibraryEndStep clears it.
    Features().libraryLock = 1;
    if (ent_tp* step = NewStepRecord(Features(), kStepLibraryStart, c.text, 0, 'C', nullptr)) {
        step->locked = Features().libraryLock;
        step->block.step.SetLibraryDate(c.record->block.step.LibraryDate());
        step->description = c.record->description;
        std::memcpy(step->location, c.record->location, sizeof step->location);
        // Only the pointer AddFeature returns is passed on for output. A null means the step was
        // not added, and the run still completes it.
        if (ent_tp* added = m_host.AddFeature(step)) m_pProgram->OutputFeature(added, 0, false);
    }
    CompleteStep(c);
}

void CProgramRun::LibraryEndStep(StepContext& c) {
    if (ent_tp* step = NewStepRecord(Features(), kStepLibraryEnd, "", 0, 'C', nullptr)) {
        // Copied while the lock is still set, so the closing step is marked like the start step.
        // The lock is released only afterwards.
        step->locked = Features().libraryLock;
        if (ent_tp* added = m_host.AddFeature(step)) m_pProgram->OutputFeature(added, 0, false);
    }
    Features().libraryLock = 0;
    CompleteStep(c);
}

void CProgramRun::StageRobotStep(StepContext& c) { RecordAndComplete(c, c.code == kStepStageRobot ? 1646 : 222); }

void CProgramRun::TolerancingStep(StepContext& c) {
    const bool on = c.code == kStepTolerancingOn;
    systemState.tolerancingOn = on ? 1 : 0;
    RecordAndComplete(c, on ? 1194 : 1193);
}

void CProgramRun::OotMessageStep(StepContext& c) {
    // The box holds the run until the operator closes it. Without an out-of-tolerance flag the
    // step passes silently.
    if (systemState.machineFlags.TestBits(CMMflags::OotExists))
        AfxMessageBox(AfxLoadString(kOotPart).c_str(), MB_OK, kOotPart);
    CompleteStep(c);
}

void CProgramRun::TextStep(StepContext& c) {
    static const UINT kCommands[] = {1148, 0, 218, 219, 1625};
    // The command is found by the distance of the code from kStepText, so the table needs an entry
    // for each code in between, the 0 included.
    RecordAndComplete(c, kCommands[c.code - kStepText], c.text);
}

// The operator's OK continues the run.
void CProgramRun::UserPromptStep(StepContext& c) {
    // In a DCC run the machine is given over to the joystick before the prompt appears.
    if (m_bDccRun) m_pMachine->ActivateModeJOY(kReasonPromptJoystick);
    CString picture;
    if (c.record->attributes) picture = c.record->attributes->GetAttribString(kAttribPromptPicture, "");
    // An open prompt window is not replaced. Picture and text are set before Create so that the
    // window is built with them.
    if (!m_pUserPromptDlg) {
        auto* prompt = new CUserPromptDlg(Features().runStatus, m_host.Window());
        prompt->m_strMediaPath = picture;
        prompt->m_strPrompt = c.text;
        prompt->Create();
        prompt->ShowWindow(SW_SHOW);
        m_pUserPromptDlg = prompt;
    }
    // The prompt is recorded while its window is still open, and even when no new window was made.
    // The attribute array is created only if there is a picture to store.
    if (ent_tp* step = m_pProgram->CreateCommandFeature(10208, 0, c.text, {})) {
        if (!picture.IsEmpty()) {
            step->CreateDataArray();
            step->attributes->SetAttribText(kAttribPromptPicture, picture);
        }
        m_pProgram->OutputFeature(step, 0, false);
    }
}

// The next step message records the comment.
void CProgramRun::CommentStep(StepContext&) { OpenCommentWindow(); }

// Handles the end of one pass. A fast-start run asks for the next save name and completes the
// step; any other run asks whether to repeat and leaves the current run in both cases.
void CProgramRun::LoopStep(StepContext& c) {
    m_run.loopTarget = std::int16_t(ParseLoopTarget(c.text));
    if (systemState.machineFlags.TestBits(CMMflags::FastStartMenus)) {
        // The next pass of a fast-start run is saved under the name the operator gives it now.
        CString path;
        // The old name stays if there was none to begin with, if the operator cancels or if the
        // answer is empty. Only the file name is kept, since FastStartSavePath supplies the
        // folder.
        if (!fastStartRun.autoSaveFileName.IsEmpty() &&
            FileAsk().AskProgramFileName(false, PathFolder(FastStartSavePath()), fastStartRun.autoSaveFileName, path) &&
            !path.IsEmpty())
            fastStartRun.autoSaveFileName = PathFileName(path);
        CompleteStep(c);
        return;
    }
    // Stopped before the question, because the answer may take the operator any length of time.
    m_host.StopRunWatchdog();
    if (AfxMessageBox(AfxLoadString(kLoopQuestion).c_str(), MB_YESNO | MB_ICONQUESTION, kLoopQuestion) == IDYES) {
        // The results are saved before LeaveRun ends this run and OnFileRun begins the next. The
        // step is not completed, since the run it belongs to is over.
        SaveProgramFile(Features(), true, true, true);
        LeaveRun();
        OnFileRun();
    } else {
        Features().ShowPrompt(AfxLoadString(kProgramComplete));
        LeaveRun();
    }
}

void CProgramRun::SaveStep(StepContext& c) {
    const bool automatic = c.code == kStepSaveProgram;
    m_pProgram->RecordRunCommand(automatic ? 135 : 1422, 0, "", false);
    // A run the fast-start menu started saves under the name it handed over, without asking.
    if (automatic && !fastStartRun.autoSaveFileName.IsEmpty()) {
        // From here on the program carries the save name. CloseCtrlFileData accepts exactly this
        // path beside the started program's own, so the run can still be booked to its control.
        Features().programFileName = FastStartSavePath();
        SaveProgramFile(Features(), false, true, true);
    } else {
        SaveProgramFile(Features(), true, true, true);
    }
    CompleteStep(c);
}

void CProgramRun::SpcFileStep(StepContext& c) {
    // The block's name came with the program file: only its file name is used, beside the run's SPC file.
    const auto& step = c.record->block.step;
    // The field has a fixed size and may be filled to the last byte without a terminator, so the
    // length is bounded by the field.
    CString name(step.spcFile, strnlen(step.spcFile, sizeof step.spcFile));
    // Separators are made uniform before the folder is cut off: a stored old\data\run.spc leaves
    // run.spc. An empty result saves nothing.
    name.Replace('\\', '/');
    name = PathFileName(name);
    if (!name.IsEmpty()) m_pRunOutputs->SaveSpcFile(name);
    CompleteStep(c);
}

void CProgramRun::AutoCycleStep(StepContext& c) {
    const bool on = c.code == kStepAutoCycleOn;
    // Written to the profile, so the mode outlasts this run. The caption is refreshed after the
    // setting has changed.
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "AutoCycle Mode", on ? 1 : 0);
    m_pProgram->RecordRunCommand(on ? 1644 : 1645, 0, "", false);
    UpdateCaption(Features());
    CompleteStep(c);
}

void CProgramRun::PrintStep(StepContext& c) {
    Features().session.command = 0;
    // For the concise and the ordered report the same number is both the recorded command and the
    // string id of the prompt.
    const UINT command = c.code == kStepPrintReport ? 1423 : c.code == kStepPrintConcise ? 642 : 2722;
    if (c.code != kStepPrintReport) Features().ShowPrompt(AfxLoadString(command));
    m_pProgram->RecordRunCommand(command, 0, "", false);
    // The recovery file is written before printing starts, so the results are on disk if the
    // printing does not come back.
    m_host.SaveRecoveryFile();
    if (c.code == kStepPrintOrdered)
        m_pProgram->PrintOrderedReport();
    else
        m_pProgram->OnPrintReport(c.code == kStepPrintReport ? UINT(ID_FILE_PRINT) : UINT(ID_CONCISE_REPORT));
    CompleteStep(c);
}

void CProgramRun::CadRotateStep(StepContext& c) {
    m_pCad->RotateCadModel(c.code);
    CompleteStep(c);
}

void CProgramRun::BoltHoleParameterStep(StepContext& c) {
    m_pProgram->RecordRunCommand(kStepBoltHoleParameter, 0, "", true);
    CompleteStep(c);
}

// Code, value and text are read once here, so the handlers work from the context and reach into
// the record only for further data.
void CProgramRun::DispatchProgramStep(ent_tp* record) {
    StepContext context{record, record->GetStepCode(), record->block.step.stepValue, record->GetStepText()};
    if (const StepRow* row = StepRowOf(context.code))
        (this->*row->handle)(context);
    else
        CompleteUnlistedStep("The program step of code", context.code);
}

void CProgramRun::OpenCommentWindow() {
    // The window is made on first use and kept in m_run.commentWnd, so later comment steps just
    // show it again.
    if (!m_run.commentWnd) {
        auto* comment = new CInlineTextDlg(m_host.Window());
        comment->m_strPrompt = AfxLoadString(kCommentHeading);
        // If the window cannot be created it is deleted and the step completed, or the run would
        // wait for a comment nobody can enter.
        if (!comment->Create()) {
            delete comment;
            CompleteUnlistedStep("The comment window of step", 756);
            return;
        }
        m_run.commentWnd = comment;
    }
    m_run.commentWnd->ShowWindow(SW_SHOW);
}

namespace {
// The tip of a replayed point or plane comes off the side its own hits were probed from, not the side the
// step before it left; a step probed in no axis direction keeps what there is. A point of a plane or of
// no direction keeps its own code too, or its hit would take the axis of its move and be compensated
// along it.
void TakeOwnProbeSide(const ent_tp& record, bool point) {
    // Only the first hit is looked at. A record without hits keeps the side that is already set.
    const auto* first = record.hits && !record.hits->IsEmpty() ? static_cast<const hit_tp*>(record.hits->GetHead()) : nullptr;
    if (!first) return;
    const char side = first->direction;
    const bool axis = side == '1' || side == '2' || side == '4' || side == '6' || side == '8' || side == '9';
    const bool unmoved = side == '5' || (side >= 'A' && side <= 'D');
    // With a first hit of '5' a point sets '5' while a plane changes nothing. With '2' both take
    // over '2'.
    if (axis || (point && unmoved)) systemState.approachDir1 = side;
}
}  // namespace

// Replays one feature in one of three ways: constructed from other results, re-created from its
// stored values, or measured again. It first carries the record's formats, size mode and planes
// into the system state, which the chosen way then uses. Each early return belongs to a branch
// that has already started its replay or stopped the run.
void CProgramRun::DispatchFeature(ent_tp* record) {
    CMeasureSession& session = Features().session;
    // A probed feature is measured again along its own path; a vector point is measured however it was
    // made, an imported one too.
    const bool vectorPoint = record->kind == kKindPoint && record->method == 'E';
    const bool probed = record->flags.TestBits(Bitflags::TaughtPath) || vectorPoint;
    // A feature that needs no hits has its step completed at once, before it is replayed below.
    // Otherwise the step stays open until the hits are in.
    const bool waitsForHits = probed && record->method != 'R';
    if (waitsForHits)
        m_bStepComplete = 0;
    else
        AutoStepComplete();
    m_host.RedrawGraphics();
    DWORD flags = systemState.generalFlags.GetWord();
    // Only the four format bits are taken from the record. This must happen before a feature is
    // re-created, because RecreateStoredFeature copies the global flags into the new one.
    systemState.generalFlags.SetWord((flags & ~kTolFormatBits) | (record->flags.GetWord() & kTolFormatBits));
    systemState.tolerancingOn = HasTolerances(*record) ? 1 : 0;

    const CString label = DirectionLabel(record->GetProbeDirectionCode(Features()));
    const char sizeMode = record->GetSizeMode();
    // Mode '2' gives inside without radius, '4' inside with radius, '8' radius without inside, and
    // any other mode neither.
    systemState.insideSize = sizeMode == '2' || sizeMode == '4';
    systemState.radiusSize = sizeMode == '4' || sizeMode == '8';
    UINT command = 0;
    CString prompt;
    switch (record->kind) {
    case kKindPoint:
        // These points are calculated from other results, so they leave before a measure command
        // or hit count is set.
        if (record->method == 'A' || record->method == 'H' || record->method == 'L') {
            session.command = record->method == 'A' ? ID_MATH_AVERAGE : record->method == 'H' ? ID_MATH_MAXIMUM : ID_MATH_MINIMUM;
            m_pConstruct->OnMathFunction(UINT(session.command));
            return;
        }
        if (record->methodId == ID_MEASURE_IR_POINT || record->methodId == ID_MEASURE_OR_POINT) {
            command = UINT(record->methodId);
            prompt = MeasurePrompt(command == ID_MEASURE_IR_POINT ? "IR Point" : "OR Point", label);
            TakeOwnProbeSide(*record, true);
        } else if (record->method == 'E') {
            const int sub = record->methodId;
            // Without a path of its own the point is driven to by hand, in the drive window.
            const bool pathless = !record->motionPath || record->motionPath->GetSize() == 0;
            // Sub-code 286 opens the window only outside a DCC run. A missing or empty path forces
            // it whatever the sub-code.
            const bool drive = sub == 265 || sub == 287 || sub == 297 || (sub == 286 && !m_bDccRun) || pathless;
            command = drive ? ID_VECTOR_POINT_MANUAL_HIT : ID_VECTOR_POINT_TARGETED_DCC;
            prompt = MeasurePrompt("Vector Point", label);
            if (drive) {
                // The window must be open before OnMeasure starts the manual hit. If it cannot be
                // opened the run stops, since the point could not be taken.
                m_run.vectorDriveWnd = m_pMeasure->OpenRunVectorDrive(*record);
                if (!m_run.vectorDriveWnd) {
                    StopAtStep(*record, "The vector-point drive window is not available");
                    return;
                }
            }
        } else {
            command = ID_MEASURE_POINT;
            systemState.workingPlane = record->plane;
            TakeOwnProbeSide(*record, true);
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
            // The tip is taken off towards the side the line was probed from, not the last step's.
            systemState.approachDir1 = record->GetProbeDirectionCode(Features());
        }
        break;
    case kKindCircle:
    case kKindThread:
        command = ID_MEASURE_CIRCLE_MULTI;
        prompt = FormatString("Measure an %s Circle", label.c_str());
        systemState.workingPlane = record->plane;
        break;
    case kKindPlane:
        command = ID_MEASURE_PLANE_MULTI;
        prompt = MeasurePrompt("Plane", label);
        TakeOwnProbeSide(*record, false);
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
        m_pCoordSys->ReplayOneStepPcs(*record);
        return;
    case kKindSlot:
        // This slot makes all its settings here and returns, so the shared hit count and OnMeasure
        // at the end are not reached.
        if (record->method == 'O') {
            session.command = ID_OVAL_SLOT;
            session.requiredHits = 6;
            session.hitsTaken = 0;
            systemState.insideSize = record->plane == '3';
            Features().ShowPrompt(FormatString("Measure Oval/Slot [ %s ]", "Rad 1 (1/3)"));
            return;  // the hits complete the step
        }
        if (record->method == 'I') {
            // The intersection is probed from two sides, so both approach directions are restored
            // from the block.
            systemState.approachDir1 = record->block.slot.approach1;
            systemState.approachDir2 = record->block.slot.approach2;
            command = ID_FOUR_POINT_INTERSECT;
            session.requiredHits = 4;
            // The prompt names the hit to come: with none taken it reads 1 of 4.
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

    // Distances and angles always go this way, other kinds by their method. The test stands after
    // the switch, so planes and directions set there are already in force when the construction is
    // replayed.
    if (record->kind == kKindDistance || record->kind == kKindAngle || record->method == 'P' ||
        record->method == 'R' || record->method == 'F' || record->method == 'e' || record->method == 'C') {
        // A point with method 'P' has nothing to construct from: its place follows from a
        // coordinate system alone.
        if (record->method == 'P' && record->kind == kKindPoint) {
            RecordPcsOriginPoint(*record);
            return;
        }
        session.command = int(ReplayCommandOf(*record));
        if (!m_pConstruct->ReplayConstruction(*record)) CompleteUnlistedStep("The replay of kind", record->kind);
        return;
    }

    session.command = int(command);
    if (!probed) {
        // The step was already completed above, so nothing here may complete it again.
        RecreateStoredFeature(record);
        return;
    }
    // A slot has set its own count of 4 or 2 above, which must not be overwritten. A point takes
    // one hit, every other kind as many as were stored.
    if (record->kind != kKindSlot) session.requiredHits = record->kind == kKindPoint ? 1 : record->pointCount;
    m_pMachine->SetReqNoOfHits(session.requiredHits, kReasonHitsRequired);
    if (!prompt.IsEmpty()) Features().ShowPrompt(prompt);
    m_pMeasure->OnMeasure(command);
}

// A point at the origin of the coordinate system the record names by its PCS number, in the current one.
void CProgramRun::RecordPcsOriginPoint(const ent_tp& master) {
    CMeasureSession& session = Features().session;
    // A number that is not found falls back to slot 0.
    const std::int16_t found = Features().pcs.Find(master.reference, true);
    const std::int16_t slot = found < 0 ? 0 : found;
    const double zero[3] = {0.0, 0.0, 0.0}, up[3] = {0.0, 0.0, 1.0};
    double machine[3], local[3];
    // The origin goes through machine coordinates. If the named origin lies at machine (10, 0, 0)
    // and the current system starts at (4, 0, 0) with parallel axes, local becomes (6, 0, 0).
    Features().pcs.PcsToMcs(machine, zero, slot, 1);
    Features().pcs.McsToPcs(local, machine, Features().pcs.current, 1);
    // Cleared before the flags are copied below, so the new point is not marked as having a path
    // of its own.
    systemState.generalFlags.SetBits(Bitflags::TaughtPath, false);
    session.ClearHits();
    session.command = ID_MEASURE_POINT;
    const Bitflags flags = systemState.generalFlags;
    PointParams p;
    p.slot = Features().pcs.current;
    p.method = 'P';
    p.flags = &flags;
    // Nothing was probed, so there is no tip to compensate and both positions are the same.
    p.raw = p.compensated = machine;
    p.location = local;
    p.direction = up;
    p.plane = '5';
    ent_tp* record = NewPointFeature(Features(), p);
    if (!record) return;
    // Tolerances, report offsets and description come from the program, the position from this
    // run.
    record->CopyTolerances(&master);
    record->CopyReportOffsets(&master);
    record->description = master.description;
    if (ent_tp* added = m_host.AddFeature(record)) m_pProgram->OutputFeature(added, 0, false);
}

// Rebuilds points, lines and circles from the master's stored values with the flags now in force.
// Other kinds return without adding anything to the results.
void CProgramRun::RecreateStoredFeature(ent_tp* master) {
    ent_tp* record = nullptr;
    const Bitflags flags = systemState.generalFlags;
    switch (master->kind) {
    case kKindPoint: {
        double machine[3];
        // The stored location is read in the current coordinate system, so the machine position
        // follows a part that lies elsewhere in this run.
        Features().pcs.PcsToMcs(machine, master->location, Features().pcs.current, 1);
        PointParams p;
        p.slot = Features().pcs.current;
        p.method = master->method;
        p.flags = &flags;
        p.raw = p.compensated = machine;
        p.location = master->location;
        p.direction = master->block.point.direction;
        p.approach = master->GetProbeDirectionCode(Features());
        p.plane = master->plane;
        record = NewPointFeature(Features(), p);
        break;
    }
    case kKindLine: {
        double start[3], end[3];
        Features().pcs.PcsToMcs(start, master->location, Features().pcs.current, 1);
        // The end keeps the stored distance from the start. With a stored line from (0, 0, 0) to
        // (10, 0, 0) and a new start at (5, 5, 0), it becomes (15, 5, 0).
        for (int i = 0; i < 3; ++i) end[i] = start[i] + master->block.line.end[i] - master->block.line.start[i];
        LinePlaneParams p;
        p.slot = Features().pcs.current;
        p.method = master->method;
        p.flags = &flags;
        p.first = start;
        p.second = end;
        p.location = master->location;
        record = NewLinePlaneFeature(Features(), kKindLine, p);
        break;
    }
    case kKindCircle: {
        CircleParams p;
        // Unlike the point and the line, the circle keeps the master's own slot together with its
        // stored centre and normal.
        p.slot = std::int16_t(master->pcsSlot);
        p.method = 'C';
        p.flags = &flags;
        std::memcpy(p.location, master->location, sizeof p.location);
        std::memcpy(p.centre, master->block.circle.centre, sizeof p.centre);
        std::memcpy(p.normal, master->block.circle.normal, sizeof p.normal);
        p.radius = master->block.circle.radius;
        p.startAngle = 0.0;
        // The circle is always rebuilt as a full turn from angle 0.
        p.sweepAngle = 2.0 * M_PI;
        p.sizeMode = master->block.circle.sizeMode;
        p.plane = master->plane;
        p.approach = master->approachDirection;
        record = NewCircleFeature(Features(), p);
        break;
    }
    default:
        return;
    }
    // If no feature could be made the results go without it, and the run continues because its
    // step is already complete.
    if (!record) return;
    // The run's feature is judged as the program's was.
    record->CopyTolerances(master);
    if (ent_tp* added = m_host.AddFeature(record)) m_pProgram->OutputFeature(added, 0, false);
}
