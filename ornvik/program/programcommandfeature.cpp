// The program steps that commands record, by the command's id.
#include <algorithm>
#include <cmath>
#include <span>
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/wnd.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/machinetarget.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/program/comment.h"
#include "ornvik/program/programpart.h"
#include "ornvik/program/programrun.h"
#include "ornvik/machine/hosts/stagera.h"
#include "ornvik/results/resultwin.h"

namespace {
// How a step's listing text is made.
enum class Listing {
    Fixed,       // the row's text
    Caller,      // the caller's text
    Zone,        // the row's name, "=" and the value in the program's unit
    Runout,      // the row's format with the plane and cylinder the caller names, "=" and the value
    SlotPcs,     // the row's format with the PCS number of the slot in the value
    CurrentPcs,  // the row's format with the current PCS number
    Pivot,
    ByValue,     // the row's choice by the value; none past the end
    RecallFcs,
    UsePcs,
    Loop,
};

constexpr const char* kOrientTexts[] = {"X Axis Oriented", "Y Axis Oriented", "Z Axis Oriented"};
constexpr const char* kAlignTexts[] = {"Y / Z Axes Aligned", "X / Z Axes Aligned", "X / Y Axes Aligned"};
constexpr const char* kOriginTexts[] = {"",
                                        "X Origin Set",
                                        "Y Origin Set",
                                        "X Y Origin Set",
                                        "Z Origin Set",
                                        "X Z Origin Set",
                                        "Y Z Origin Set",
                                        "X Y Z Origin Set"};
constexpr const char* kPcsEstablished = "PCS %d Established";
constexpr const char* kMcsInUse = "MCS now being used";
constexpr const char* kWobbleOn = "The Wobble Coordinate System is now active.";
constexpr int kWobbleSlot = -1;

struct CommandStep {
    UINT command;
    std::int16_t code;
    Listing listing;
    const char* text = "";
    std::span<const char* const> choices = {};
    bool valueIsStepValue = false;
    bool valueAddsToCode = false;
    char mode = 'C';
};

constexpr CommandStep kCommandSteps[] = {
    {10631, 301, Listing::Zone, "Circularity"},
    {10632, 302, Listing::Zone, "Straightness"},
    {10633, 303, Listing::Zone, "Flatness"},
    {10634, 304, Listing::Zone, "Sphericity"},
    {10635, 305, Listing::Zone, "Cylindricity"},
    {10637, 323, Listing::Zone, "Concentricity"},
    {10639, 325, Listing::Zone, "Parallelism"},
    {10640, 326, Listing::Zone, "Perpendicularity"},
    {969, 969, Listing::Runout, "Runout #%d Plane to #%d Cylinder (Datum)"},
    {1115, 100, Listing::SlotPcs, kPcsEstablished},
    {1360, 101, Listing::SlotPcs, kPcsEstablished},
    {10044, 102, Listing::SlotPcs, kPcsEstablished},
    {10046, 103, Listing::Pivot, "PCS %d Created ( Pivot to feature %d around %s axis )."},
    {40212, 104, Listing::Fixed},
    {295, 105, Listing::SlotPcs, kPcsEstablished},
    {1116, 110, Listing::ByValue, "", kOrientTexts},
    {1117, 120, Listing::ByValue, "", kAlignTexts},
    {1118, 130, Listing::ByValue, "", kOriginTexts, false, true},
    {1294, 138, Listing::Fixed, "Set ICS to PCS"},
    {1597, 139, Listing::RecallFcs, "Recalled FCS %d and established as PCS %d.", {}, true},
    {1213, 140, Listing::UsePcs, "PCS %d now being used.", {}, true},
    {189, 141, Listing::Fixed, kWobbleOn},
    {190, 142, Listing::Fixed, "The Wobble Coordinate System is now deactivated."},
    {59205, 143, Listing::Caller, "", {}, true},
    {59157, 452, Listing::Fixed, "WCS Established", {}, true},
    {2888, 2888, Listing::CurrentPcs, "Established a 6-Point PCS (#%d)."},
    {40029, 500, Listing::Fixed, "File Protection has been enabled."},
    {1646, 600, Listing::Fixed, "Return to Clear-to-Load Staging Position."},
    {1647, 600, Listing::Fixed, "Move to Robot Staging area to begin."},
    {222, 601, Listing::Fixed, "Return to Staging Area."},
    {1426, 602, Listing::Fixed, "Sends a signal out the I/O Channel when a Out-of-Tolerance condition exists."},
    {1194, 710, Listing::Fixed, "Tolerancing On"},
    {1193, 711, Listing::Fixed, "Tolerancing Off"},
    {1425, 712, Listing::Fixed, "Sends a Flash Message to the monitor warning a Out-of-Tolerance exists."},
    {1649, 713, Listing::Fixed, "Prints a special Out-of-Tolerance message to the current printer."},
    {1191, 720, Listing::Fixed, "Switched To Polar"},
    {1192, 721, Listing::Fixed, "Switched To Cartesian"},
    {1190, 730, Listing::Fixed, "Switched To MM"},
    {1189, 731, Listing::Fixed, "Switched To IN"},
    {1208, 735, Listing::Fixed, "Switched To Deg-Min-Sec"},
    {1195, 736, Listing::Fixed, "Switched To Decimal"},
    {1196, 740, Listing::Fixed, "Switched To Brief"},
    {1197, 741, Listing::Fixed, "Switched To Long"},
    {1148, 750, Listing::Caller},
    {150, 751, Listing::Fixed, "All Styli have been reset to previous values."},
    {218, 752, Listing::Caller},
    {219, 753, Listing::Caller},
    {1625, 754, Listing::Caller},
    {10208, 755, Listing::Caller},
    {188, 756, Listing::Caller},
    {1297, 760, Listing::Fixed, "Deleted"},
    {1234, 770, Listing::Fixed, "Format is Bilateral"},
    {1230, 771, Listing::Fixed, "Format is RFS"},
    {1231, 772, Listing::Fixed, "Format is MMC"},
    {1232, 773, Listing::Fixed, "Format is LMC"},
    {10120, 901, Listing::Loop, "Loop to # %d"},
    {135, 908, Listing::Fixed, "Automatically saves the file at the end of a inspection."},
    {1422, 910, Listing::Fixed, "Prompt to save file."},
    {1644, 911, Listing::Fixed, "Set Auto Cycle Mode to On."},
    {1645, 912, Listing::Fixed, "Set Auto Cycle Mode to Off."},
    {1423, 920, Listing::Fixed, "Print Out Full Report."},
    {40052, 921, Listing::Fixed, "Print out only tagged features."},
    {180, 922, Listing::Fixed, "Print out only Out of Tolerance Values."},
    {40028, 923, Listing::Fixed, "Print SPC Tagged Features."},
    {199, 924, Listing::Fixed, "Print out all features tagged under Print Exceptions and Out of Tolerance."},
    {200, 925, Listing::Fixed, "Print all features tagged under Print Exceptions and SPC."},
    {201, 926, Listing::Fixed, "Print all features tagged under Out of Tolerance and SPC."},
    {203, 927, Listing::Fixed, "Print out all Print Exceptions, SPC and Out of Tolerance."},
    {642, 928, Listing::Fixed, "Print out Concise Report."},
    {10005, 950, Listing::Caller, "", {}, false, false, 'I'},
    {2722, 1017, Listing::Fixed, "Print out the Ordered Report."},
    {2445, 1930, Listing::Fixed, "Rotate the CAD Model +90° in the XY Plane."},
    {2446, 1931, Listing::Fixed, "Rotate the CAD Model -90° in the XY Plane."},
    {2447, 1932, Listing::Fixed, "Rotate the CAD Model +90° in the ZX Plane."},
    {2448, 1933, Listing::Fixed, "Rotate the CAD Model -90° in the ZX Plane."},
    {2449, 1934, Listing::Fixed, "Rotate the CAD Model -90° in the YZ Plane."},
    {2450, 1935, Listing::Fixed, "Rotate the CAD Model +90° in the YZ Plane."},
    {2453, 2453, Listing::Fixed, "Rotate the CAD Model 180° about the X Axis."},
    {2454, 2454, Listing::Fixed, "Rotate the CAD Model 180° about the Y AXis."},
    {2455, 2455, Listing::Fixed, "Rotate the CAD Model 180° about the Z Axis."},
    {2592, 2592, Listing::Fixed, "Mirror the CAD Model about the X Axis."},
    {2593, 2593, Listing::Fixed, "Mirror the CAD Model about the Y Axis."},
    {2594, 2594, Listing::Fixed, "Mirror the CAD Model about the Z Axis."},
    {2790, 2790, Listing::Fixed, "Bolt Hole Variable Parameter"},
    {979, 979, Listing::Fixed, "CAD PCS Established"},
    {2444, 146, Listing::Fixed, "Pick Origin"},
};

const CommandStep* FindCommandStep(UINT command) {
    for (const CommandStep& c : kCommandSteps)
        if (c.command == command) return &c;
    return nullptr;
}

constexpr std::int16_t kCodePcsEstablished = 100;
constexpr UINT kIdsPcs1Complete = 59208;
constexpr double kPcs1TargetZone = 0.0001;
constexpr short kProjectFromLastTarget = 9, kLatchedX = 11;

int PcsNumber(const CPcsTable& pcs, int slot) { return IsPcsSlot(slot) ? pcs.Record(std::int16_t(slot)).number : 0; }

// A result in the program's unit, with the decimals of the first precision column of that unit.
CString FormatZone(double value) {
    const bool metric = systemState.generalFlags.TestBits(Bitflags::Metric);
    const int decimals = ClampPrecision(metric ? metricPrecision[0] : inchPrecision[0]);
    DWORD flags = systemState.generalFlags.GetWord();
    return FormatString("=%.*lf", decimals, value * GetUnitFactor(&flags));
}

CString AxisName(int value) {
    switch (value) {
    case 0: return "X";
    case 1: return "Y";
    case 2: return "Z";
    default: return "Undefined";
    }
}

// The number of the feature the last geometric feature pivots about: its step-value word holds that
// feature's unique id.
int PivotFeatureNumber(CFeatureHost& wnd) {
    const ent_tp* last = GetFeature(wnd, -1, true, false);
    const MainObject* program = wnd.GetProgramObject(1);
    return last && program ? program->GetFeatureNumberById(last->block.step.stepValue) : 0;
}

CString ListingText(CFeatureHost& wnd, const CommandStep& c, int value, double number, const CString& text,
                    const CommandFeatureNames& names) {
    switch (c.listing) {
    case Listing::Fixed: return c.text;
    case Listing::Caller: return text;
    case Listing::Zone: return CString(c.text) + FormatZone(number);
    case Listing::Runout: return FormatString(c.text, names.plane, names.cylinder) + FormatZone(number);
    case Listing::SlotPcs: return FormatString(c.text, PcsNumber(wnd.pcs, value));
    case Listing::CurrentPcs: return FormatString(c.text, PcsNumber(wnd.pcs, wnd.pcs.current));
    case Listing::Pivot:
        return FormatString(c.text, PcsNumber(wnd.pcs, wnd.pcs.current), PivotFeatureNumber(wnd), AxisName(value).c_str());
    case Listing::ByValue: return value >= 0 && size_t(value) < c.choices.size() ? c.choices[size_t(value)] : "";
    case Listing::RecallFcs: return FormatString(c.text, value, PcsNumber(wnd.pcs, wnd.pcs.current));
    case Listing::UsePcs:
        if (value == 0) return kMcsInUse;
        if (value == kWobbleSlot) return kWobbleOn;
        return FormatString(c.text, PcsNumber(wnd.pcs, value));
    case Listing::Loop: return FormatString(c.text, value);
    }
    return {};
}

// PCS 1 locates the part: the paths taught before it move into it.
void MovePathsIntoCurrentPcs(CFeatureHost& wnd) {
    if (MainObject* program = wnd.GetProgramObject(1))
        program->ForEachStep([slot = wnd.pcs.current](ent_tp& s) {
            if (s.motionPath) s.motionPath->ChangePcs(slot);
            return true;
        });
    wnd.partLocated = 1;
}

// The first point the run drives to after PCS 1: the first motion path of the master from the replayed
// step on. Null when the master has none.
const CPmacPt* FindPcs1Target(const CFeatureHost& wnd) {
    const MainObject* master = wnd.GetProgramObject(2);
    if (!master || !master->steps || !masterStep) return nullptr;
    POSITION pos = master->steps->Find(masterStep);
    while (pos) {
        const auto* step = static_cast<const ent_tp*>(master->steps->GetNext(pos));
        const CPmacPt* first = step && step->motionPath ? step->motionPath->GetFirstPt() : nullptr;
        if (first) return first;
    }
    return nullptr;
}
}  // namespace

// A gauge point is projected onto its feature from the position the controller latched, or from the last
// DCC target when the controller says so.
void CProgramPart::ProjectPcs1Target(CPmacPt& point) {
    CStagera& table = m_host.Table();
    double from[3];
    if (table.GetSoftLimits(kProjectFromLastTarget) == 1.0)
        std::copy(m_host.LastMoveTarget(), m_host.LastMoveTarget() + 3, from);
    else
        for (short axis = 0; axis < 3; ++axis) from[axis] = table.GetSoftLimits(short(kLatchedX + axis));
    ProjectToFeature(m_host.Motion(), point, from[0], from[1], from[2]);
}

ent_tp* CProgramPart::CreateCommandFeature(UINT command, double value, const CString& text,
                                           const CommandFeatureNames& names) {
    CFeatureHost& features = m_host.Features();
    m_host.ResultWindow().ResetRowCells();
    m_host.SetLastCommand(int(command));
    const CommandStep* c = FindCommandStep(command);
    if (!c) return nullptr;
    const int whole = int(std::lround(value));
    const std::int16_t code = std::int16_t(c->valueAddsToCode ? c->code + whole : c->code);
    const std::int16_t stepValue = std::int16_t(c->valueIsStepValue ? whole : 0);
    const CString listing = ListingText(features, *c, whole, value, text, names);

    if (code == kCodePcsEstablished && PcsNumber(features.pcs, whole) == 1) {
        if (!features.runStatus.Active()) {
            MovePathsIntoCurrentPcs(features);
        } else if (!features.partLocated && m_host.Run().m_bDccRun) {
            if (const CPmacPt* found = FindPcs1Target(features)) {
                // The master's own point stays as taught: the projection is this run's.
                CPmacPt first(*found);
                if (first.IsKind(CPmacPt::kGP)) ProjectPcs1Target(first);
                features.pcs.PcsToMcs(m_host.LastMoveTarget(), first.position, std::int16_t(first.pcsSlot), 1);
                m_host.Run().ShowRunTarget(first, kPcs1TargetZone, kIdsPcs1Complete);
            } else {
                // Nothing to drive to: the run goes on once the operator has read it.
                AfxMessageBox(AfxLoadString(kIdsPcs1Complete).c_str(), MB_OK | MB_ICONEXCLAMATION, kIdsPcs1Complete);
                m_host.Window()->PostMessage(CProgramRun::WM_PROMPT_CLOSED_CONTINUE);
            }
        }
    }

    ent_tp* step = NewStepRecord(features, code, listing, stepValue, c->mode, nullptr);
    return step ? ::AddFeature(features, step) : nullptr;
}

ent_tp* CProgramPart::CreateCommandStep(UINT command, double value, const CString& text) {
    return CreateCommandFeature(command, value, text);
}

ent_tp* CProgramPart::CreateRunoutStep(double runout, int planeNumber, int cylinderNumber) {
    constexpr UINT kRunoutStep = 969;
    return CreateCommandFeature(kRunoutStep, runout, CString(), {planeNumber, cylinderNumber});
}

ent_tp* CProgramPart::RecordRunCommand(UINT command, double value, const CString& text, bool copyAttributes) {
    ent_tp* step = CreateCommandFeature(command, value, text);
    if (!step) return nullptr;
    OutputFeature(step, 0, false);
    if (copyAttributes) m_host.Run().ApplyProgramStepAttributes(step);
    return step;
}

namespace {
constexpr int kTextCommand = 1148;
constexpr UINT IDS_COMMENT_PROMPT = 1570;
constexpr UINT IDS_USER_PROMPT = 1571;

// The comment dialog's view of the program part.
class CPartCommentHost : public CCommentHost {
public:
    explicit CPartCommentHost(CProgramPart& part) : m_part(part) {}
    int GetCurrentCommand() const override { return m_part.Host().Features().session.command; }
    void SetProbeDisabled(bool disabled) override { m_part.Host().SetProbeDisabled(disabled); }
    ent_tp* CreateCommandFeature(int command, const CString& text) override {
        return m_part.CreateCommandFeature(UINT(command), 0.0, text);
    }
    void OutputFeature(ent_tp* step) override { m_part.OutputFeature(step, 0, false); }
    MainObject* GetProgram() override { return m_part.Host().Features().GetProgramObject(1); }

private:
    CProgramPart& m_part;
};
}  // namespace

INT_PTR CProgramPart::RunCommentDialog(int currentCommand, UINT promptId) {
    m_host.Features().session.command = currentCommand;
    CPartCommentHost host(*this);
    CComment dialog(&host, m_host.Window());
    dialog.SetPrompt(promptId);
    return dialog.DoModal();
}

void CProgramPart::OnMeasureText() { RunCommentDialog(kTextCommand, IDS_COMMENT_PROMPT); }

void CProgramPart::OnMeasureUserPrompt() { RunCommentDialog(int(ID_MEASURE_USER_PROMPT), IDS_USER_PROMPT); }

void CProgramPart::OnMeasureReportComment() { RunCommentDialog(int(ID_MEASURE_REPORT_COMMENT), IDS_COMMENT_PROMPT); }

INT_PTR CProgramPart::PromptWithStage(const CString& text, bool& stage) {
    CPartCommentHost host(*this);
    CComment dialog(&host, m_host.Window());
    dialog.SetStagingMode();
    dialog.SetText(text);
    const INT_PTR answer = dialog.DoModal();
    stage = answer == IDOK && dialog.GetStageChosen();
    return answer;
}

int CProgramPart::PromptWithStage(const CString& text) {
    bool stage = false;
    const INT_PTR answer = PromptWithStage(text, stage);
    return stage ? kStage : answer == IDOK ? IDOK : IDCANCEL;
}

INT_PTR CProgramPart::EditComment(int stepCode, CString& text, CString& picture, bool& tagged, bool& tagChanged) {
    CPartCommentHost host(*this);
    CComment dialog(&host, m_host.Window());
    dialog.SetPrompt(IDS_COMMENT_PROMPT);
    dialog.SetEditMode(stepCode, picture);
    dialog.SetText(text);
    dialog.SetMode(tagged);
    const INT_PTR answer = dialog.DoModal();
    if (answer != IDOK) return answer;
    text = dialog.GetText();
    picture = dialog.HasPicture() ? dialog.GetPicturePath() : CString();
    tagged = dialog.GetTagState();
    tagChanged = dialog.GetTagChanged();
    return answer;
}
