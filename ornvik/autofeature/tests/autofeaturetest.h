// The fixture of the automatic-feature tests: a main window made of stand-ins that keeps every move and
// nominal hit, a 0.2 in ball as the current stylus, and identity coordinate systems.
#pragma once
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>
#include "framework/gui/tests/support/commandcensus.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/autofeature/autofeaturehost.h"
#include "ornvik/autofeature/autofeaturepart.h"
#include "ornvik/autofeature/autofeaturesubclass.h"
#include "ornvik/autofeature/measureforautofeature.h"
#include "ornvik/autofeature/cylinderedit.h"
#include "framework/gui/controls.h"
#include "framework/gui/modal.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/programforprobe.h"
#include "ornvik/geometry/approach.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/machine/tests/recordinghost.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurehoststandin.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"

struct NominalHit {
    int stylus;
    char direction;
    double point[3];
};

class CMotionRecorder : public CRecordingHost {
public:
    int PerformMove(int kind, double x, double y, double z, double r, double hold, double rec) override {
        CRecordingHost::PerformMove(kind, x, y, z, r, hold, rec);
        if (kind != kRotaryMove) last[0] = x, last[1] = y, last[2] = z;
        // A refusal in the middle of a run: the machine stops being ready after this many moves.
        if (readyMoves > 0 && int(moves.size()) >= readyMoves) ready = false;
        return 1;
    }
    double last[3] = {0.0, 0.0, 0.0};
    int readyMoves = 0;
};

class CFakeAutoFeatureHost : public CAutoFeatureHost {
public:
    CFeatureHost& Features() override { return features; }
    CMotionHost& Motion() override { return motion; }
    void AddHit(std::int16_t stylus, char direction, const double* p) override {
        hits.push_back({stylus, direction, {p[0], p[1], p[2]}});
        if (!hitsToSession) return;
        auto* hit = new hit_tp;
        std::copy(p, p + 3, hit->point);
        hit->direction = direction;
        features.session.AddHit(hit);
    }
    int SwitchMotors(int reason, int, int) override {
        calls.push_back(reason);
        return 1;
    }
    int ActivateModeDCC(int reason) override {
        calls.push_back(1000 + reason);
        return 1;
    }
    void ReturnToJoystick(int reason) override { calls.push_back(2000 + reason); }
    bool IsPathRunning() override { return pathRunning; }
    void SetRequiredHits(int count) override { requiredHits = count; }
    double GetSoftLimits(short code) override {
        softLimitQueries.push_back(code);
        return code >= 11 && code <= 13 ? softLimits[code - 11] : 0.0;
    }
    double* LastMoveTarget() override { return motion.last; }
    bool IsProbeEnabled() const override { return probeEnabled; }
    void EnableProbe() override { probeEnabled = true; }
    int& ActiveClearanceCs() override { return motion.activeClearance; }
    void RunClearanceCsManager() override { ++managerRuns; }
    // As the measuring part classifies the accumulated approach.
    char TakeApproachDirCode() override {
        const double* v = features.approachVector;
        if (v[0] == 0.0 && v[1] == 0.0 && v[2] == 0.0) return 0;
        const char code = ApproachDirCode(DominantApproachAxis(features.approachVector, CurrentPcsSlot));
        std::fill(features.approachVector, features.approachVector + 3, 0.0);
        return code;
    }

    CFeatureHostStandIn features;
    CMotionRecorder motion;
    std::vector<NominalHit> hits;
    std::vector<int> calls;  // motor reasons, 1000 + DCC reasons, 2000 + joystick reasons
    std::vector<short> softLimitQueries;
    double softLimits[3] = {0.0, 0.0, 0.0};
    int requiredHits = -1;
    bool probeEnabled = true;
    bool pathRunning = false;
    bool hitsToSession = false;  // the nominal hits also join the measuring session, as the main window's do
    int managerRuns = 0;
};

// The program around the automatic-feature commands, answering with nothing but what the tests read.
class CFakePartHost : public CAutoFeaturePartHost, public CMeasureForAutoFeature, public CProgramForProbe {
public:
    explicit CFakePartHost(CAutoFeatureHost& dialogHost) : m_dialogHost(dialogHost) {}
    CWnd* Frame() override { return nullptr; }
    CAutoFeatureHost& DialogHost() override { return m_dialogHost; }
    void OutputStep(ent_tp*) override {}
    void DrawFeature(int) override {}
    void RedrawGraphics() override {}
    void RedrawMenuBar() override {}
    void RefreshResults() override {}
    void FillResults() override {}
    void SaveRecoveryFile() override {}
    ent_tp* RecordCommandStep(UINT, double) override { return nullptr; }
    int PromptWithStage(const CString&) override { return IDCANCEL; }
    void ApplyTipOffset(const double* in, double* out) override {
        for (int i = 0; i < 3; ++i) out[i] = in[i] + 0.01;
    }
    bool ReferenceStylusDelta(double* delta) override {
        delta[0] = delta[1] = delta[2] = 0.001;
        return true;
    }
    BOOL OnMeasure(UINT command) override {
        measured = command;
        return TRUE;
    }
    void CreateScanFeature(int code) override { scanCodes.push_back(code); }
    void SetStatusCount(int count) override { statusCount = count; }
    void GetLineEnds(double* first, double* second) const override {
        for (int i = 0; i < 3; ++i) first[i] = lineEnds[0][i], second[i] = lineEnds[1][i];
    }
    std::vector<int> GraphicsSelection() override { return selection; }
    void ShowPlanePoints(const std::vector<CPlaneGeometry::Record>&, double) override {}
    UINT measured = 0;
    std::vector<int> selection;
    std::vector<int> scanCodes;
    int statusCount = -1;
    double lineEnds[2][3] = {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};

private:
    CAutoFeatureHost& m_dialogHost;
};

// The rows of a dialog's slice list, and a row chosen as the operator clicks it.
inline std::vector<CString> SliceRows(CWnd* dlg, int listId = CCylinderEdit::IDC_SLICE_LIST) {
    std::vector<CString> rows;
    auto* list = static_cast<CListBox*>(dlg->GetDlgItem(listId));
    for (int i = 0; i < list->GetCount(); ++i) {
        CString row;
        list->GetText(i, row);
        rows.push_back(row);
    }
    return rows;
}

inline void SelectSlice(CWnd* dlg, int row, int listId = CCylinderEdit::IDC_SLICE_LIST) {
    static_cast<CListBox*>(dlg->GetDlgItem(listId))->SetCurSel(row);
    dlg->SendMessage(WM_COMMAND, MAKEWPARAM(listId, LBN_SELCHANGE), 0);
}

// A click on an arrow of a dialog's spin button, as the operator makes it.
inline void PressSpin(CWnd* dlg, int spinId, bool up) {
    CWnd* spin = dlg->GetDlgItem(spinId);
    ASSERT_NE(spin, nullptr) << spinId;
    auto* arrow = spin->GetSafeHwnd()->findChild<QToolButton*>(up ? "up" : "down");
    ASSERT_NE(arrow, nullptr) << spinId;
    arrow->click();
}

// Shows the dialog modally through the modal seam: act runs once it is up, nested answers the dialogs it
// opens; a dialog still open afterwards ends with -5.
template <class D>
INT_PTR RunDialog(D& dlg, const std::function<void(D&)>& act,
                  const std::function<INT_PTR(CModalRequest&)>& nested = nullptr) {
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (r.window == &dlg) {
            act(dlg);
            if (dlg.IsWindow() && dlg.IsWindowVisible()) dlg.EndDialog(-5);
            return 0;
        }
        return nested ? nested(r) : 0;
    });
    return dlg.DoModal();
}

// Nominal, plus, minus and active flag of a step's tolerance letter.
inline std::tuple<double, double, double, double> StepTolerance(ent_tp* step, char letter) {
    double table[kTolTableSize];
    step->GetToleranceTable(table);
    const int row = ent_tp::ToleranceRow(letter) * kTolTableColumns;
    return {table[row], table[row + 1], table[row + 2], table[row + 3]};
}

class AutoFeatureTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ResetPcsTable(false);
        stylus.id = 1;
        stylus.diameter = 0.2;
        host.features.currentStylus = &stylus;
        host.features.styli = {&stylus};
        SetFeatureHost(&host.features);
        standOff = 0.2;
        overTravel = 0.1;
        systemState.approachDir1 = 0;
    }
    void TearDown() override {
        SetFeatureHost(nullptr);
        ResetPcsTable(false);
        GuiTest::TearDown();
    }
    CPmacArray& Path() { return *host.features.pendingPath; }
    // The current program, with its step list.
    MainObject& Program() {
        MainObject* program = host.features.EnsureProgramObject(1);
        if (!program->steps) program->steps = new CObList;
        return *program;
    }
    // The kinds of the pending path, one letter a point: I, M, S, G.
    CString Kinds() {
        CString out;
        if (!host.features.pendingPath) return out;
        for (int i = 0; i < Path().GetSize(); ++i)
            if (const CPmacPt* p = Path().PointAt(i)) out += "IMSG"[p->GetKind()];
        return out;
    }

    Stylus_tp stylus;
    CFakeAutoFeatureHost host;
};
