// The results window's commands that recall, delete and convert steps, turn a point's probing direction,
// clip and delete data points, and switch the units, coordinates and angles given to new steps.
#include "framework/core/stringtable.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/ui/dataentry.h"
#include "ornvik/model/busyboxforparts.h"
#include "ornvik/model/constructforresults.h"
#include "ornvik/model/measureforresults.h"
#include "resulthost.h"
#include "resultwin.h"
#include "resultwincommands.h"

using namespace resultcmd;

namespace {
constexpr UINT IDS_CHANGE_POINT_DIRECTIONS = 816, IDS_NUMBER_OF_FEATURES = 1406, IDS_NEW_VALUE = 624,
               IDS_CLIP_Z_PROMPT = 2877;
constexpr const char* kMultipleRecalls = "Multiple Feature Recalls";
constexpr DWORD kPrintExceptionBit = 0x1000;
constexpr int kMeasuredPlane = 588;
constexpr double kMaxCount = 32767.0, kClipLimit = 1000.0;
// The walk's next moves, as ApplyFeatureCommand answers them.
constexpr int kNext = 0, kStopFalse = 1, kStopTrue = 2;

// The fewest source features that still define the kind; 0 for a kind that is not fitted.
int MinimumSources(int kind) {
    switch (kind) {
    case kKindLine: return 2;
    case kKindCircle:
    case kKindPlane: return 3;
    case kKindSphere: return 4;
    case kKindCylinder: return 6;
    case kKindCone: return 7;
    default: return 0;
    }
}

// "+ X", "- X", "+ Y", "- Y", "+ Z", "-Z" in command order.
constexpr char kDirections[] = {'6', '4', '9', '1', '8', '2'};

// The flag bit each switch of the new steps' modes sets or clears, and whether the bit must first be the
// other way (the switches of the menu) or not (the angle switches of the keys).
struct GlobalSwitch {
    UINT command;
    DWORD bit;
    bool set;
    bool onlyOnChange;
    UINT recorded;
};
constexpr GlobalSwitch kGlobalSwitches[] = {
    {kSwitchToInch, Bitflags::Metric, false, true, 1189},  {kSwitchToMm, Bitflags::Metric, true, true, 1190},
    {kSwitchToPolar, Bitflags::Polar, true, true, 1191},   {kSwitchToCartesian, Bitflags::Polar, false, true, 1192},
    {kSwitchToDecimal, Bitflags::DMS, false, false, 1195}, {kSwitchToDms, Bitflags::DMS, true, false, 1208},
};
}  // namespace

void ResultWin::OnRecallFeature(UINT id) {
    if (!m_pMainWnd) return;
    m_pMainWnd->CloseProfiler();
    MainObject* program = m_pDocument->GetProgramObject(1);
    const CGraphicSelection& selection = m_pMainWnd->GetGraphicSelection();
    // The recalls append steps and may pick again: the picks are taken first.
    std::vector<int> picks;
    for (int i = 0; i < selection.GetCount(); ++i) picks.push_back(selection.GetAt(i));
    if (!picks.empty() && program) {
        m_pMainWnd->GroupEditHistory(true);
        for (size_t i = 0; i < picks.size(); ++i) {
            if (i > 0 && picks[i] == picks[i - 1]) continue;
            const ent_tp* step = program->FindFeatureById(picks[i] - CGraphicSelection::kIdOffset);
            if (step) m_pConstruct->RecallFeatureNumber(step->featureNumber, int(id));
        }
        m_pMainWnd->GroupEditHistory(false);
        m_pMainWnd->AddEditHistoryEntry(kMultipleRecalls);
    }
    SetSel(-1, FALSE);
    m_pMainWnd->ClearGraphicSelection();
    FillList(false, 1, false);
}

void ResultWin::OnDeletePermanently() {
    if (!m_pMainWnd) return;
    const ent_tp* step = CurrentStep();
    if (step) m_pMainWnd->DeleteFeatNo(step->featureNumber);
}

void ResultWin::OnPointDirection(UINT id) {
    if (!m_pMainWnd) return;
    m_pMainWnd->CloseProfiler();
    ent_tp* point = CurrentStepOfKind(kKindPoint);
    if (!point || id < kDirectionPlusX || id > kDirectionMinusZ) return;
    const char direction = kDirections[id - kDirectionPlusX];
    point->plane = direction;
    if (point->HitCount() > 0)
        if (auto* last = static_cast<hit_tp*>(point->hits->GetTail())) last->direction = direction;
    double machine[3] = {point->block.point.rawPoint[0], point->block.point.rawPoint[1],
                         point->block.point.rawPoint[2]};
    TheStylusDb().CompensateByDirection(machine, point->pcsSlot, point->stylusId, direction, 0);
    for (int i = 0; i < 3; ++i) point->block.point.point[i] = machine[i];
    m_pPcs->McsToPcs(point->location, machine, std::int16_t(point->pcsSlot), 1);
    Refresh(true);
    m_pMainWnd->AddEditHistoryEntry(FormatString("%d %s", int(point->featureNumber),
                                                 AfxLoadString(IDS_CHANGE_POINT_DIRECTIONS).c_str()));
}

void ResultWin::OnEditFitFeature() {
    if (!m_pMainWnd) return;
    ent_tp* step = CurrentStep();
    const int minimum = step ? MinimumSources(step->kind) : 0;
    if (minimum == 0) return;
    CDataEntry entry(this);
    entry.SetValueAndRange(minimum, step->auxInt3, kMaxCount, 0, IDS_NUMBER_OF_FEATURES, IDS_NEW_VALUE);
    if (entry.DoModal() != IDOK) return;
    step->auxInt3 = entry.GetIntegerResult();
    // The recovery copy keeps the new count.
    Refresh(false);
}

void ResultWin::OnConvertToPlane() {
    if (!m_pMainWnd) return;
    ent_tp* step = CurrentStepOfKind(kKindLine);
    if (!step || step->methodId != kDigitizedPoints) return;
    const KindBlock line = step->block;
    const char axis = step->axisCode, method = step->method;
    step->methodId = kMeasuredPlane;
    step->kind = kKindPlane;
    step->axisCode = systemState.approachDir1;
    // The block still holds the line's end points: the plane is fitted to the points as a fitted plane is.
    step->method = 'F';
    const bool fitted = step->RefitBoundaryPlane();
    step->method = 'M';
    step->methodId = 0;
    if (!fitted) {
        // Fewer than three points make no plane: the line stays as it was.
        step->kind = kKindLine;
        step->methodId = kDigitizedPoints;
        step->method = method;
        step->axisCode = axis;
        step->block = line;
        return;
    }
    Refresh(true);
    m_pMainWnd->AddEditHistoryEntry(FormatString("%d %s", int(step->featureNumber),
                                                 AfxLoadString(kConvertToPlane).c_str()));
}

void ResultWin::OnConvertToCircle() {
    if (!m_pMainWnd) return;
    const ent_tp* step = CurrentStep();
    if (step && step->HitCount() > 0) m_pMeasure->MeasureCircleThroughHits(*step);
}

int ResultWin::ApplyDataPointCommand(UINT id, ent_tp& f, bool& refresh) {
    CResultHost& host = *m_pMainWnd;
    if (id == kDeleteDataPoints) {
        if (host.GetGraphicSelection().GetCount() != 1) return kStopTrue;
        if (host.IsPointDeleteMode()) {
            host.ProcessPointDelete();
            refresh = true;
            host.RedrawGraphics();
            m_pBusyBox->CloseGenMsgBox();
        } else {
            host.StartPointDeleteMode(f);
        }
        return kNext;
    }
    // A line keeps no clip height of its own: the entry starts at the height of a clip step, else 0.
    const double factor = f.GetUnitFactor();
    const double initial = f.kind == kKindStep ? f.block.step.gdtValue[2] * factor : 0.0;
    CDataEntry entry(this);
    entry.SetValueAndRange(-kClipLimit, initial, kClipLimit, displayPrecision, IDS_CLIP_Z_PROMPT, IDS_NEW_VALUE);
    if (entry.DoModal() != IDOK) return kStopFalse;
    f.RemoveHitsBelowZ(entry.GetValue() / factor);
    refresh = true;
    host.RedrawGraphics();
    m_pBusyBox->CloseGenMsgBox();
    return kNext;
}

void ResultWin::OnRemoveFeatureLabel() {
    if (!m_pMainWnd) return;
    m_pMainWnd->CloseProfiler();
    ent_tp* step = CurrentStep();
    if (!step) return;
    step->description.Empty();
    Refresh(false);
}

void ResultWin::OnTogglePrintException() {
    if (!m_pMainWnd) return;
    m_pMainWnd->CloseProfiler();
    ent_tp* step = CurrentStep();
    if (!step) return;
    step->printFlags.SetBits(kPrintExceptionBit, !step->printFlags.TestBits(kPrintExceptionBit));
    Refresh(false);
}

void ResultWin::OnFeatureSelection() {
    if (m_pMainWnd) m_pMainWnd->SendMainCommand(kFeatureSelection);
}

void ResultWin::OnFeatureAngles(UINT id) {
    if (!m_pMainWnd) return;
    OnFeatureCommand(id == kFeatureDms ? kDmsOn : kDmsOff);
    Refresh(false);
}

void ResultWin::OnSwitchGlobalFlag(UINT id) {
    if (!m_pMainWnd) return;
    for (const GlobalSwitch& s : kGlobalSwitches) {
        if (s.command != id) continue;
        if (s.onlyOnChange) m_pMainWnd->CloseProfiler();
        Bitflags& flags = systemState.generalFlags;
        if (s.onlyOnChange && flags.TestBits(s.bit) == s.set) return;
        flags.SetBits(s.bit, s.set);
        m_pMainWnd->RecordCommandStep(s.recorded);
        return;
    }
}
