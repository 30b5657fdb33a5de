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
#include "ornvik/coordsys/pcscommandids.h"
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
constexpr int kReasonPromptJoystick = 8, kReasonHitsRequired = 6;
constexpr int kFeedSitePivot = 14, kFeedSiteOffset = 15, kFeedSiteOrigin = 16, kFeedSiteUsePcs = 18, kFeedSiteStylus = 19;
constexpr int kLinkStart = 502, kLinkEnd = 503;
constexpr int kAttribPromptPicture = 1013;
constexpr const char* kSource = "MainWnd::OnAutoStep";

// The report filters of the print steps 921 to 927: out of tolerance, print exceptions, SPC tags.
struct PrintFilter {
    int code;
    BYTE oot, tagged, spc;
    UINT command;
};
constexpr PrintFilter kPrintFilters[] = {
    {921, 0, 1, 0, 40052}, {922, 1, 0, 0, 180}, {923, 0, 0, 1, 40028}, {924, 1, 1, 0, 199},
    {925, 0, 1, 1, 200},   {926, 1, 0, 1, 201}, {927, 1, 1, 1, 203},
};

// A global flag switched by a pair of codes, and the commands the two record.
struct FlagStep {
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
struct FormatStep {
    int code;
    DWORD flag;
    UINT command;
};
constexpr FormatStep kFormatSteps[] = {
    {770, Bitflags::Bilateral, 1234}, {771, Bitflags::RFS, 1230}, {772, Bitflags::MMC, 1231}, {773, Bitflags::LMC, 1232},
};

// Header fields a run fills from its run header texts.
CString* HeaderText(int code) {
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
    for (int axis = 0; axis < 3; ++axis) {
        const int plus = 0x100 << (2 * axis), minus = plus << 1;
        offsets[axis] = (directions & plus) ? size : (directions & minus) ? -size : 0.0;
    }
}

bool HasTolerances(const ent_tp& record) { return record.tolerances && !record.tolerances->IsEmpty(); }

CString MeasurePrompt(const char* what, const CString& label) { return "Measure  " + label + " " + what; }
}  // namespace

void MainWnd::CompleteUnlistedStep(const char* what, int code) {
    WriteTraceLog(LOG_GENERAL, FormatString("%s %d is not available: the step is completed", what, code), kSource,
                  session.command, UINT(code));
    AutoStepComplete();
}

ent_tp* MainWnd::RecordRunCommand(UINT command, double value, const CString& text, bool copyAttributes) {
    ent_tp* step = CreateCommandFeature(command, value, text);
    if (!step) return nullptr;
    OutputFeature(step);
    if (copyAttributes) ApplyProgramStepAttributes(step);
    return step;
}

void MainWnd::Feed(ent_tp* record, int site) {
    m_run.feedSite = site;
    TrackRunFeature(record, 0, 0);
}

void MainWnd::DispatchStep(ent_tp* record) {
    switch (record->kind) {
    case kKindHeader:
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
        if (IsGeometricKind(record->kind))
            DispatchFeature(record);
        else
            AutoStepComplete();
        return;
    }
}

void MainWnd::DispatchProgramStep(ent_tp* record) {
    const int code = record->GetStepCode();
    const int value = record->block.step.stepValue;
    const CString text = record->GetStepText();
    DWORD flags = systemState.generalFlags.GetWord();

    for (const FlagStep& f : kFlagSteps)
        if (code == f.onCode || code == f.onCode + 1) {
            const bool on = code == f.onCode;
            systemState.generalFlags.SetBits(f.flag, on);
            RecordRunCommand(on ? f.onCommand : f.offCommand, 0, "");
            AutoStepComplete();
            return;
        }
    for (const FormatStep& f : kFormatSteps)
        if (code == f.code) {
            systemState.generalFlags.SetWord((flags & ~kTolFormatBits) | f.flag);
            RecordRunCommand(f.command, 0, "");
            AutoStepComplete();
            return;
        }
    for (const PrintFilter& f : kPrintFilters)
        if (code == f.code) {
            session.command = 0;
            RecordRunCommand(f.command, 0, "");
            systemState.reportOotOnly = f.oot;
            systemState.reportTaggedOnly = f.tagged;
            systemState.reportSpcOnly = f.spc;
            if (code == 922) systemState.tolerancingOn = 1;
            FillResults(1, 1, 0);
            SaveRecoveryFile();
            OnPrintReport(ID_FILE_PRINT);
            systemState.reportOotOnly = systemState.reportTaggedOnly = systemState.reportSpcOnly = 0;
            if (code == 922) systemState.tolerancingOn = 0;
            FillResults(1, 1, 0);
            AutoStepComplete();
            return;
        }
    if (HeaderText(code) || code == 1063 || code == 1648) {
        CString field;
        if (code == 1063)
            field = AfxLoadString(systemState.generalFlags.TestBits(Bitflags::Metric) ? kMillimetres : kInches);
        else if (code == 1648)
            field = PathFileName(PathWithoutExtension(displayPath));
        else
            field = *HeaderText(code);
        if (MainObject* current = GetProgramObject(1)) {
            current->InsertHeaderFieldStep(code, field);
            // The field goes behind the steps already replayed, so that the results keep the master's order.
            POSITION at = current->steps->GetHeadPosition();
            current->steps->GetNext(at);
            if (at) {
                CObject* fieldStep = current->steps->GetAt(at);
                current->steps->RemoveAt(at);
                current->steps->AddTail(fieldStep);
            }
        }
        AutoStepComplete();
        FillResults(1, 1, 0);
        return;
    }

    switch (code) {
    case 100:
        systemState.generalFlags.SetBits(0x40, false);
        AutoStepComplete();
        return;
    case 101: case 102:
        ApplyPcsRotateTranslate(record->location, code == 101 ? ID_PCS_TRANSLATE : ID_PCS_ROTATE);
        AutoStepComplete();
        return;
    case 105: {
        const ent_tp* last = LastGeometricFeature(GetProgramObject(1));
        double size = 0.0;
        if (last && last->kind == kKindPoint && last->plane == 'D' && last->method == 'M')
            size = GetCurrentStylusRadius();
        else if (last && (last->kind == kKindCircle || last->kind == kKindCylinder || last->kind == kKindCone ||
                          last->kind == kKindSphere))
            size = last->GetSize(true);
        double offsets[3];
        SizeOffsets(record->block.step.gdtInt[0], size, offsets);
        ApplyPcsRotateTranslate(offsets, ID_PCS_TRANSLATE_SIZE_STEP);
        AutoStepComplete();
        return;
    }
    case 103: case 104:
        OnPcsAlign(code == 103 ? ID_PCS_PIVOT_ALIGN : ID_PCS_OFFSET_ALIGN);
        Feed(record, code == 103 ? kFeedSitePivot : kFeedSiteOffset);
        AutoStepComplete();
        return;
    case 110:
        OnPcsOrient();
        AutoStepComplete();
        return;
    case 120:
        OnPcsAlign(ID_PCS_ALIGN);
        AutoStepComplete();
        return;
    case 131: case 132: case 133: case 134: case 135: case 136: case 137:
        OnPcsOrigin(code - 130);
        if (IsPcsSlot(CurrentPcsSlot) && PcsTable[CurrentPcsSlot].number == 1 && !partLocated && m_bDccRun)
            return;  // the target window continues the run
        if (record == m_run.fedStep) Feed(record, kFeedSiteOrigin);
        AutoStepComplete();
        return;
    case 138: {
        const bool nothingEstablished = !PcsRecord(CurrentPcsSlot).IsComplete();
        if (nothingEstablished) partLocated = 1;
        OnPcsIcsToPcs();
        if (nothingEstablished && m_bDccRun)
            OnPromptClosedContinue();
        else
            AutoStepComplete();
        return;
    }
    case 139: case 143:
        if (code == 139 ? ReplayRecallFcs(value) : ReplayUpdateFcs(*record)) AutoStepComplete();
        return;
    case 140:
        if (ent_tp* step = RecordRunCommand(1213, value, "")) ShowPrompt(text.IsEmpty() ? step->GetStepText() : text);
        if (value == -1)
            RotaryWcs.LoadFromProfile();
        else
            CurrentPcsSlot = std::int16_t(value);
        if (record == m_run.fedStep) Feed(record, kFeedSiteUsePcs);
        AutoStepComplete();
        return;
    case 200:
        OnReQualify();
        return;  // the re-qualification completes the step
    case 301: case 302: case 303: case 305: case 323: case 324: case 325: case 326:
        ReplayResultStep(*record, LastGeometricFeature(GetProgramObject(1)));
        AutoStepComplete();
        return;
    case kStepWobbleOn: case kStepWobbleOff: case kStepWcsEstablished:
        ReplayWcsStep(*record);
        return;
    case 500: case 501: case 713:
        AutoStepComplete();
        return;
    case kLinkStart: {
        systemState.libraryLock = 1;
        ent_tp* step = NewStepRecord(*this, kLinkStart, text, 0, 'C', nullptr);
        if (step) {
            step->locked = systemState.libraryLock;
            step->block.step.SetLibraryDate(record->block.step.LibraryDate());
            step->description = record->description;
            std::memcpy(step->location, record->location, sizeof step->location);
            if (ent_tp* added = AddFeature(step)) OutputFeature(added);
        }
        AutoStepComplete();
        return;
    }
    case kLinkEnd: {
        ent_tp* step = NewStepRecord(*this, kLinkEnd, "", 0, 'C', nullptr);
        if (step) {
            step->locked = systemState.libraryLock;
            if (ent_tp* added = AddFeature(step)) OutputFeature(added);
        }
        systemState.libraryLock = 0;
        AutoStepComplete();
        return;
    }
    case 600: case 601:
        RecordRunCommand(code == 600 ? 1646 : 222, 0, "");
        AutoStepComplete();
        return;
    case 710: case 711:
        systemState.tolerancingOn = code == 710 ? 1 : 0;
        RecordRunCommand(code == 710 ? 1194 : 1193, 0, "");
        AutoStepComplete();
        return;
    case 712:
        if (systemState.machineFlags.TestBits(CMMflags::OotExists))
            AfxMessageBox(AfxLoadString(kOotPart).c_str(), MB_OK, kOotPart);
        AutoStepComplete();
        return;
    case 750: case 752: case 753: case 754: {
        static const UINT kCommands[] = {1148, 0, 218, 219, 1625};
        RecordRunCommand(kCommands[code - 750], 0, text);
        AutoStepComplete();
        return;
    }
    case 755: {
        if (m_bDccRun) ActivateModeJOY(kReasonPromptJoystick);
        CString picture;
        if (record->attributes) picture = record->attributes->GetAttribString(kAttribPromptPicture, "");
        if (!m_pUserPromptDlg) {
            auto* prompt = new CUserPromptDlg(this);
            prompt->m_strMediaPath = picture;
            prompt->m_strPrompt = text;
            prompt->Create();
            prompt->ShowWindow(SW_SHOW);
            m_pUserPromptDlg = prompt;
        }
        if (ent_tp* step = CreateCommandFeature(10208, 0, text)) {
            if (!picture.IsEmpty()) {
                step->CreateDataArray();
                step->attributes->SetAttribText(kAttribPromptPicture, picture);
            }
            OutputFeature(step);
        }
        return;  // the operator's OK continues the run
    }
    case 756:
        OpenCommentWindow();
        return;  // the next step message records the comment
    case 901: {
        m_run.loopTarget = std::int16_t(ParseLoopTarget(text));
        if (systemState.machineFlags.TestBits(CMMflags::FastStartMenus)) {
            AutoStepComplete();
            return;
        }
        KillTimer(TIMER_WATCHDOG);
        if (AfxMessageBox(AfxLoadString(kLoopQuestion).c_str(), MB_YESNO | MB_ICONQUESTION, kLoopQuestion) == IDYES) {
            SaveProgramFile(*this, true, true, true);
            autoRunActive = 0;
            masterStep = nullptr;
            OnFileRun();
        } else {
            ShowPrompt(AfxLoadString(kProgramComplete));
            autoRunActive = 0;
            masterStep = nullptr;
        }
        return;
    }
    case 908: case 910:
        RecordRunCommand(code == 908 ? 135 : 1422, 0, "");
        SaveProgramFile(*this, true, true, true);
        AutoStepComplete();
        return;
    case 909: {
        // The block's name came with the program file: only its file name is used, beside the run's SPC file.
        CString name(record->block.step.spcFile, strnlen(record->block.step.spcFile, sizeof record->block.step.spcFile));
        name.Replace('\\', '/');
        name = PathFileName(name);
        if (!name.IsEmpty()) m_pRunOutputs->SaveSpcFile(name);
        AutoStepComplete();
        return;
    }
    case 911: case 912:
        AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "AutoCycle Mode", code == 911 ? 1 : 0);
        RecordRunCommand(code == 911 ? 1644 : 1645, 0, "");
        UpdateCaption(*this);
        AutoStepComplete();
        return;
    case 920: case 928: case 1017: {
        session.command = 0;
        const UINT command = code == 920 ? 1423 : code == 928 ? 642 : 2722;
        if (code != 920) ShowPrompt(AfxLoadString(command));
        RecordRunCommand(command, 0, "");
        SaveRecoveryFile();
        OnPrintReport(code == 920 ? UINT(ID_FILE_PRINT) : code == 928 ? UINT(ID_CONCISE_REPORT) : UINT(ID_ORDERED_REPORT));
        AutoStepComplete();
        return;
    }
    case 1930: case 1931: case 1932: case 1933: case 1934: case 1935:
    case 2453: case 2454: case 2455: case 2592: case 2593: case 2594:
        RotateCadModel(code);
        AutoStepComplete();
        return;
    case 2790:
        RecordRunCommand(2790, 0, "", true);
        AutoStepComplete();
        return;
    default:
        CompleteUnlistedStep("The program step of code", code);
        return;
    }
}

void MainWnd::OpenCommentWindow() {
    if (!m_run.commentWnd) {
        auto* comment = new CInlineTextDlg(this);
        comment->m_strPrompt = AfxLoadString(kCommentHeading);
        if (!comment->Create()) {
            delete comment;
            CompleteUnlistedStep("The comment window of step", 756);
            return;
        }
        m_run.commentWnd = comment;
    }
    m_run.commentWnd->ShowWindow(SW_SHOW);
}

void MainWnd::DispatchFeature(ent_tp* record) {
    // A probed feature is measured again along its own path.
    const bool probed = record->flags.TestBits(Bitflags::TaughtPath);
    const bool waitsForHits = probed && record->method != 'R';
    if (waitsForHits)
        m_bStepComplete = 0;
    else
        AutoStepComplete();
    RedrawGraphics();
    DWORD flags = systemState.generalFlags.GetWord();
    systemState.generalFlags.SetWord((flags & ~kTolFormatBits) | (record->flags.GetWord() & kTolFormatBits));
    systemState.tolerancingOn = HasTolerances(*record) ? 1 : 0;

    const CString label = DirectionLabel(record->GetProbeDirectionCode());
    const char sizeMode = record->GetSizeMode();
    systemState.insideSize = sizeMode == '2' || sizeMode == '4';
    systemState.radiusSize = sizeMode == '4' || sizeMode == '8';
    UINT command = 0;
    CString prompt;
    switch (record->kind) {
    case kKindPoint:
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
            const bool drive = sub == 265 || sub == 287 || sub == 297 || (sub == 286 && !m_bDccRun);
            command = drive ? ID_VECTOR_POINT_MANUAL_HIT : ID_VECTOR_POINT_TARGETED_DCC;
            prompt = MeasurePrompt("Vector Point", label);
            if (drive)
                WriteTraceLog(LOG_GENERAL, "The vector-point drive window is not available", kSource, int(command), 0);
        } else {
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

    if (record->kind == kKindDistance || record->kind == kKindAngle || record->method == 'P' ||
        record->method == 'R' || record->method == 'F' || record->method == 'e' || record->method == 'C') {
        if (record->method == 'P' && record->kind == kKindPoint) {
            RecordPcsOriginPoint(*record);
            return;
        }
        session.command = int(ReplayCommandOf(*record));
        if (!ReplayConstruction(*record)) CompleteUnlistedStep("The replay of kind", record->kind);
        return;
    }

    session.command = int(command);
    if (!probed) {
        RecreateStoredFeature(record);
        return;
    }
    if (record->kind != kKindSlot) session.requiredHits = record->kind == kKindPoint ? 1 : record->pointCount;
    SetReqNoOfHits(session.requiredHits, kReasonHitsRequired);
    if (!prompt.IsEmpty()) ShowPrompt(prompt);
    OnMeasure(command);
}

// A point at the origin of the coordinate system the record names by its PCS number, in the current one.
void MainWnd::RecordPcsOriginPoint(const ent_tp& master) {
    const std::int16_t found = FindPcsSlot(master.reference, true);
    const std::int16_t slot = found < 0 ? 0 : found;
    const double zero[3] = {0.0, 0.0, 0.0}, up[3] = {0.0, 0.0, 1.0};
    double machine[3], local[3];
    PcsToMcs(machine, zero, slot, 1);
    McsToPcs(local, machine, CurrentPcsSlot, 1);
    systemState.generalFlags.SetBits(Bitflags::TaughtPath, false);
    session.ClearHits();
    session.command = ID_MEASURE_POINT;
    const Bitflags flags = systemState.generalFlags;
    PointParams p;
    p.slot = CurrentPcsSlot;
    p.method = 'P';
    p.flags = &flags;
    p.raw = p.compensated = machine;
    p.location = local;
    p.direction = up;
    p.plane = '5';
    ent_tp* record = NewPointFeature(*this, p);
    if (!record) return;
    record->CopyTolerances(&master);
    record->CopyReportOffsets(&master);
    record->description = master.description;
    if (ent_tp* added = AddFeature(record)) OutputFeature(added);
}

void MainWnd::RecreateStoredFeature(ent_tp* master) {
    ent_tp* record = nullptr;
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
        p.method = 'C';
        p.flags = &flags;
        std::memcpy(p.location, master->location, sizeof p.location);
        std::memcpy(p.centre, master->block.circle.centre, sizeof p.centre);
        std::memcpy(p.normal, master->block.circle.normal, sizeof p.normal);
        p.radius = master->block.circle.radius;
        p.startAngle = 0.0;
        p.sweepAngle = 2.0 * M_PI;
        p.sizeMode = master->block.circle.sizeMode;
        p.plane = master->plane;
        p.approach = master->approachDirection;
        record = NewCircleFeature(*this, p);
        break;
    }
    default:
        return;
    }
    if (!record) return;
    if (ent_tp* added = AddFeature(record)) OutputFeature(added);
}
