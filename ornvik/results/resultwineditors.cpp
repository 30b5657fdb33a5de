// The results window's editors of the picked step: the automatic line and plane, the vector-point band,
// targeting, splines and the motion adjust; its tolerance commands, the cone analyses and the profiler.
#include "framework/core/stringtable.h"
#include "framework/gui/messages.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/model/tolsheet.h"
#include "ornvik/model/autofeatureforresults.h"
#include "ornvik/model/constructforresults.h"
#include "ornvik/model/toleranceforresults.h"
#include "resulthost.h"
#include "resultwin.h"
#include "resultwincommands.h"

using namespace resultcmd;

namespace {
// Editors that reach their steps in different ways. OnEditVPProfile and OnCardinalSpline go
// through the selection themselves, while targeting, motion adjust and the cone drop test come one
// step at a time from the feature walk through ApplyEditorCommand. The cone offset, cone diameter
// and tolerance format commands are passed on to the main window by SendAfterProfiler, which
// closes the profiler first. The profiler handlers look the current step up again in the program
// before opening it.
constexpr UINT IDS_VARIOUS = 751, IDS_FITTING_SPLINES = 2422;
constexpr int kKindProfilePrint = 494;
// The tolerance row whose plus and minus values fill the band fields of the dialog.
constexpr int kBandRow = 9;

bool IsVectorPoint(const ent_tp& step) { return step.kind == kKindPoint && step.method == 'E'; }

// The main window's own command, after the profiler is closed.
void SendAfterProfiler(CResultHost* host, UINT id) {
    if (!host) return;
    host->CloseProfiler();
    host->SendMainCommand(id);
}
}  // namespace

void ResultWin::OnLineGenerator() { RunAutoFeatureEditor(ID_AUTO_LINE_EDIT, kKindLine); }

void ResultWin::OnPlaneGenerator() { RunAutoFeatureEditor(ID_AUTO_PLANE_EDIT, kKindPlane); }

void ResultWin::OnEditVPProfile() {
    if (!m_pMainWnd) return;
    m_pMainWnd->CloseProfiler();
    // The dialog starts from the current step's tolerances and unit even when several steps are
    // picked.
    const ent_tp* current = FindStep(m_nCurrentStepId);
    if (!current) return;
    const CGraphicSelection& selection = m_pMainWnd->GetGraphicSelection();
    const int n = selection.GetCount();
    ProfileBandValues v;
    v.unitFactor = current->GetUnitFactor();
    v.bandPlus = current->GetTolPlus(kBandRow);
    v.bandMinus = current->GetTolMinus(kBandRow);
    v.sizePlus = current->GetSizeTolPlus();
    v.sizeMinus = current->GetSizeTolMinus();
    v.featureCount = n;
    // Number, actual and nominal values make sense for one step only; with several picks the
    // number gives way to a general text.
    if (n == 1) {
        v.number = FormatString("%d", int(current->featureNumber));
        for (int axis = 0; axis < 3; ++axis) {
            v.actual[axis] = current->FormatOutputValue(axis, displayPrecision, false, true, false);
            v.nominal[axis] = current->GetTolNominal(axis);
        }
    } else {
        v.number = AfxLoadString(IDS_VARIOUS);
    }
    if (m_pMainWnd->RunProfileBand(v)) {
        SetRedraw(FALSE);
        int changed = 0, lastNumber = 0, previous = 0;
        for (int i = 0; i < n; ++i) {
            const int id = selection.GetAt(i) - CGraphicSelection::kIdOffset;
            // An id equal to the one just before it is skipped, so a step picked twice in a row is
            // counted once: picks 7, 7, 9 make two steps.
            ent_tp* f = id == previous ? nullptr : FindStep(id);
            previous = id;
            // The band is a vector point's: other picked kinds keep their tolerances.
            if (!f || !IsVectorPoint(*f)) continue;
            // Typed in the current step's unit: each step takes them in its own.
            ProfileBandValues own = v;
            // With a factor of 25.4 for the current step and 1 for this one, a typed 2.54 becomes
            // 0.1.
            const double scale = f->GetUnitFactor() / v.unitFactor;
            for (double* value : {&own.bandPlus, &own.bandMinus, &own.sizePlus, &own.sizeMinus}) *value *= scale;
            ApplyProfileBand(*f, own, n == 1);
            lastNumber = f->featureNumber;
            ++changed;
        }
        // Counts the steps really changed, not the picks: one is named by its number, several by
        // their count, and none leaves no history entry.
        if (changed == 1)
            m_pMainWnd->AddEditHistoryEntry(FormatString("Edit VP Profile Band Limits on %d", lastNumber));
        else if (changed > 1)
            m_pMainWnd->AddEditHistoryEntry(FormatString("Edit VP Profile Band Limits on %d Features", changed));
        SetRedraw(TRUE);
    }
    // Index -1 with FALSE clears the whole selection of the list box; this happens after a cancel
    // too.
    SetSel(-1, FALSE);
    m_pDocument->RefreshGraphics();
    FillList(false, 1, false);
}

// Returns true when the id belongs to this method, even if its dialog was cancelled; a cancel is
// reported through stop, which the caller turns into a refusal.
bool ResultWin::ApplyEditorCommand(UINT id, ent_tp& f, bool& refresh, bool& stop) {
    CResultHost& host = *m_pMainWnd;
    const auto historyId = [&](UINT stringId) {
        host.AddEditHistoryEntry(FormatString("%d %s", int(f.featureNumber), AfxLoadString(stringId).c_str()));
    };
    switch (id) {
    case kTargeting: {
        // OrEmpty lets a step without attributes be read through the defaults: the retries are
        // then 0 and targeting shows as off.
        const CDataArray& a = CDataArray::OrEmpty(f.attributes);
        double values[3] = {0.0, 0.0, 0.0};
        // One vector holds three settings in the order target, band, axis, and the write below
        // must keep that order.
        a.GetAttribVector(kKeyExitIp, values);
        CTargetSettings t;
        t.retries = a.GetAttribInt(kKeyAutoExitIp, 0);
        t.on = t.retries > 0;
        t.axis = int(values[2]);
        t.target = values[0];
        t.band = values[1];
        t.unitFactor = f.GetUnitFactor();
        // A cancel returns before the attribute array is created, so the step stays exactly as it
        // was.
        if (host.RunTargetPoint(t) != IDOK) {
            stop = true;
            return true;
        }
        f.CreateDataArray();
        // Off is stored as 0 retries. The vector is then left alone, so the next opening still
        // shows the former target and band.
        f.attributes->SetBasicInt(kKeyAutoExitIp, t.on ? t.retries : 0);
        if (t.on) f.attributes->SetAttribXYZ(kKeyExitIp, t.target, t.band, t.axis);
        return true;
    }
    case kMotionAdjust:
        if (host.RunMotionAdjust(f) != IDOK) {
            stop = true;
            return true;
        }
        // Saved after each adjusted step, so a cancel on a later one does not lose the save for
        // those before it.
        host.SaveRecoveryFile();
        historyId(kMotionAdjust);
        return true;
    case kConeDropTest:
        m_pConstruct->ConeDropTest(int(f.GetUniqueId()));
        refresh = true;
        historyId(kConeDropTest);
        return true;
    default: return false;
    }
}

// The dialog works on the whole selection, so the walk ends with the first step it finds.
void ResultWin::OnCardinalSpline() {
    if (!m_pMainWnd) return;
    const CGraphicSelection& selection = m_pMainWnd->GetGraphicSelection();
    bool found = false;
    for (int i = 0; i < selection.GetCount() && !found; ++i)
        if (const ent_tp* f = FindStep(selection.GetAt(i) - CGraphicSelection::kIdOffset)) {
            found = true;
            // RunSplineParameters is given no step, so the current one is set before the call.
            m_nCurrentStepId = int(f->GetUniqueId());
        }
    if (!found) return;
    SetRedraw(FALSE);
    bool changed = false;
    if (m_pAutoFeature->RunSplineParameters(changed) == IDOK) {
        // The list is refilled only when the dialog reports a change, while confirming it adds a
        // history entry in either case.
        if (changed) Refresh(true);
        m_pMainWnd->AddEditHistoryEntry(AfxLoadString(IDS_FITTING_SPLINES));
    }
    m_pMainWnd->SyncResultSelection();
    m_pDocument->RefreshGraphics();
    SetRedraw(TRUE);
    Invalidate();
}

void ResultWin::OnConeOffset() { SendAfterProfiler(m_pMainWnd, ID_CONE_OFFSET); }

void ResultWin::OnConeDiameter() {
    SendAfterProfiler(m_pMainWnd, ID_CONE_DIAMETER);
    SetSel(-1, FALSE);
}

void ResultWin::OnEditTolerance() {
    if (!m_pMainWnd) return;
    m_pMainWnd->CloseProfiler();
    ent_tp* step = FindStep(m_nCurrentStepId);
    if (!step) return;
    // The sheet opens whether or not tolerancing is on for new features.
    const BYTE tolerancing = systemState.tolerancingOn;
    systemState.tolerancingOn = 1;
    step->ShowFeatureToleranceSheet(false, m_pRunStatus->Active());
    Refresh(false);
    m_pMainWnd->ShowPrompt(CString());
    // The flag is shared system state. Without this line, opening one tolerance sheet would leave
    // tolerancing switched on.
    systemState.tolerancingOn = tolerancing;
    SetSel(-1, FALSE);
}

// The id is passed on unchanged, so one handler serves the whole range of format commands.
void ResultWin::OnToleranceFormat(UINT id) { SendAfterProfiler(m_pMainWnd, id); }

void ResultWin::OnTolerance() { SendAfterProfiler(m_pMainWnd, ID_TOLERANCING); }

namespace {
// The step as the open program stores it, which the profiler may change.
ent_tp* StoredStep(const CInspectionDocument& document, const ent_tp& step) {
    // The step passed in is const, so it is looked up again by its unique id to get one that may
    // be changed. Null means no program or no such step, and the callers then open nothing.
    const MainObject* program = document.GetProgramObject(1);
    return program ? program->FindFeatureById(int(step.GetUniqueId())) : nullptr;
}
}  // namespace

void ResultWin::OnFeatureProfiler() {
    if (const ent_tp* plane = CurrentStepOfKind(kKindPlane))
        if (ent_tp* stored = StoredStep(*m_pDocument, *plane)) m_pTolerance->OpenPlaneProfiler(*stored);
}

void ResultWin::OnActivateProfiler() {
    if (const ent_tp* step = CurrentStepOfKind(kKindProfilePrint))
        if (const ent_tp* stored = StoredStep(*m_pDocument, *step)) m_pTolerance->OpenProfileStep(*stored);
}

