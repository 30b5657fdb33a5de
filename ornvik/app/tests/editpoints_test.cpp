// The motion-point editor on the main window: opened from Modify with the feature asked for, its list in
// the feature's units, its edits of the copy written back on OK and on "Next >>", the re-teach from the
// probe's points, and the moves "&Run Feature" sends to the table control.
#include <cstdio>
#include <QAction>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/listctrl.h"
#include "framework/gui/modal.h"
#include "ornvik/machine/dcctargetdlg.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/cmmflags.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/program/editpointdialog.h"
#include "ornvik/ui/dataentry.h"
#include "apptest.h"
#include "operator.h"

namespace {
using E = CEditPointDialog;
// The method numbers that Moves picks out of the "table" lines in the control log.
constexpr int kMeasure = 6, kAbsolute = 3, kRotary = 21;

// Opens the motion-point editor from the menu and works it through its own controls, then looks at
// the feature's path, the editor's copy or the log of the fake table control. AddFeature builds
// the features and Open answers the number dialog. Edits go into the copy and reach the feature on
// OK or Next, so tests compare GetCopy before that point and motionPath after it.
class EditPointsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        // The re-teach test counts on this distance: a hit at 1.0 gets its stand-off at 0.9.
        AfxGetProfile().WriteProfileDouble("DCC Settings", "StandOff", 0.1);
    }
    void TearDown() override {
        // An editor that a test left open is cancelled while the frame still exists. The object
        // can outlast its window, so the pointer alone does not show that it is open.
        if (E* e = Editor(); e && e->IsWindow()) e->SendMessage(WM_COMMAND, IDCANCEL, 0);
        systemState.machineFlags.SetBits(CMMflags::RotaryAxis, false);
        AppTest::TearDown();
    }
    // A feature with a path of IP, SO, MP, SO along X at 1, 2, 3, 4 inches.
    ent_tp* AddFeature(bool metric, bool withPath = true) {
        auto* f = new ent_tp;
        f->kind = kKindPoint;
        f->method = 'M';
        f->pcsSlot = 0;
        // The flag changes the units shown, not the stored path: the positions below stay in
        // inches either way.
        f->flags.SetBits(Bitflags::Metric, metric);
        f->featureNumber = ++m_frame->Document().lastFeatureNumber;
        f->AssignUniqueId(m_frame->Document().runStatus.Active());
        if (withPath) {
            f->motionPath = new CPmacArray;
            f->motionPath->AddIP(1, 0, 0, 0, 0, 1);
            f->motionPath->AddSO(2, 0, 0, 0, 0, 1);
            f->motionPath->AddMP(3, 0, 0, 0, 0, 1);
            f->motionPath->AddSO(4, 0, 0, 0, 0, 1);
        }
        return m_frame->AddFeature(f);
    }
    E* Editor() { return m_frame ? m_frame->Program().EditPointDialog() : nullptr; }
    // Modify/Edit Motion Points... with the feature number typed into the entry dialog.
    E* Open(int number) {
        // The responder has to be in place before the item is triggered, because the number dialog
        // comes up inside that call.
        CModalResponderScope answer(EnterNumber(number));
        QAction* item = MenuBarItem(m_frame, {"&Modify", "Edit Motion &Points..."});
        EXPECT_NE(item, nullptr);
        if (item) item->trigger();
        AfxPumpUntilIdle();
        return Editor();
    }
    CListCtrl* List(E* e) { return dynamic_cast<CListCtrl*>(e->GetDlgItem(E::IDC_LIST)); }
    // -99.0 stands for a missing point, a value that no path in these tests holds.
    double X(const CPmacArray& path, int i) { return path.PointAt(i) ? path.PointAt(i)->position[0] : -99.0; }
    std::vector<int> Kinds(const CPmacArray& path) {
        std::vector<int> kinds;
        for (int i = 0; i < path.GetSize(); ++i) kinds.push_back(path.PointAt(i) ? path.PointAt(i)->GetKind() : -1);
        return kinds;
    }
    // Reads the log line by line and keeps the method and first argument of each move: "table
    // 6(3.0" gives the pair 6 and 3.0. Lines of another form and other table methods are skipped.
    std::vector<std::pair<int, double>> Moves() {
        std::vector<std::pair<int, double>> moves;
        const CString log = ControlLog();
        for (int start = 0; start < log.GetLength();) {
            int end = log.Find("\n", start);
            // The last line may lack its newline; it then runs to the end of the log.
            if (end < 0) end = log.GetLength();
            const CString line = log.Mid(start, end - start);
            // Moved on before the line is parsed, because the continue below would otherwise read
            // the same line forever.
            start = end + 1;
            int method = 0;
            double first = 0.0;
            if (std::sscanf(line.c_str(), "table %d(%lf", &method, &first) != 2) continue;
            if (method == kMeasure || method == kAbsolute || method == kRotary) moves.push_back({method, first});
        }
        return moves;
    }
};
}  // namespace

TEST_F(EditPointsTest, AMetricFeatureIsListedInMillimetres) {
    // The inch feature comes first, so the metric one is number 2 and last: Previous is enabled
    // and Next is not.
    AddFeature(false);
    AddFeature(true);
    E* e = Open(2);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->IsWindow());
    CListCtrl* list = List(e);
    ASSERT_EQ(list->GetItemCount(), 4);
    EXPECT_EQ(list->GetItemText(2, 0), "3");
    EXPECT_EQ(list->GetItemText(2, 1), "MP");
    // Row 2 is the third point, at 3 inches: 3 * 25.4 = 76.2000 mm with four decimals.
    EXPECT_EQ(list->GetItemText(2, 2), FormatString("%.*lf", 4, 3 * 25.4));
    EXPECT_EQ(list->GetItemText(2, 7), "mm");
    EXPECT_EQ(Read(e, E::IDC_STATUS), "You are currently in metric units.");
    EXPECT_EQ(Read(e, E::IDC_MP), "&MP (1)");
    EXPECT_TRUE(e->GetDlgItem(E::IDC_PREV)->IsWindowEnabled());
    EXPECT_FALSE(e->GetDlgItem(E::IDC_NEXT)->IsWindowEnabled());
}

TEST_F(EditPointsTest, AppendOnAnEmptyCopyTakesTheFeaturesSlotAndOkWritesItBack) {
    ent_tp* f = AddFeature(false, false);
    // A slot other than the default, so that the appended point shows where its slot came from.
    f->pcsSlot = 3;
    E* e = Open(1);
    ASSERT_NE(e, nullptr);
    Type(e, E::IDC_X, "1.5");
    PressButton(e, E::IDC_APPEND);
    ASSERT_EQ(e->GetCopy().GetSize(), 1);
    EXPECT_EQ(e->GetCopy().PointAt(0)->pcsSlot, 3);
    PressButton(e, IDOK);
    EXPECT_FALSE(e->IsWindow());
    // The feature started without a path, so OK had to create one.
    ASSERT_NE(f->motionPath, nullptr);
    EXPECT_DOUBLE_EQ(X(*f->motionPath, 0), 1.5);
}

TEST_F(EditPointsTest, ReCalcSoOnAMetricFeatureTakesMillimetres) {
    ent_tp* f = AddFeature(true);
    E* e = Open(1);
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        auto* entry = dynamic_cast<CDataEntry*>(r.window);
        if (!entry) return r.defaultResult;
        Type(entry, CDataEntry::IDC_VALUE, "0.3");
        PressButton(entry, IDOK);
        return IDOK;
    });
    PressButton(e, E::IDC_RECALC_SO);
    PressButton(e, IDOK);
    // 0.3 mm is 0.3 / 25.4, about 0.0118 inches. The points on both sides of the measured point, 1
    // and 3, move from one inch away to that distance.
    EXPECT_NEAR(X(*f->motionPath, 2) - X(*f->motionPath, 1), 0.3 / 25.4, 1e-12);
    EXPECT_NEAR(X(*f->motionPath, 3) - X(*f->motionPath, 2), 0.3 / 25.4, 1e-12);
}

TEST_F(EditPointsTest, RelativeAdjustmentLeavesAutoIpPointsInPlace) {
    ent_tp* f = AddFeature(false);
    // Becomes element 4. It is added to the feature before the editor opens, because the editor
    // works on a copy.
    f->motionPath->AddGP(0, 1, 1, 0);
    E* e = Open(1);
    // No row is selected, and the 0.5 is added along the path: 1 becomes 1.5 and 4 becomes 4.5.
    Type(e, E::IDC_X, "0.5");
    PressButton(e, E::IDC_RELATIVE);
    PressButton(e, IDOK);
    EXPECT_DOUBLE_EQ(X(*f->motionPath, 0), 1.5);
    EXPECT_DOUBLE_EQ(X(*f->motionPath, 3), 4.5);
    EXPECT_DOUBLE_EQ(X(*f->motionPath, 4), 0.0) << "the auto-IP point";
}

TEST_F(EditPointsTest, CancelAfterNextKeepsTheFirstFeaturesEditsAndDropsTheSeconds) {
    ent_tp* first = AddFeature(false);
    ent_tp* second = AddFeature(false);
    E* e = Open(1);
    PressButton(e, E::IDC_DELETE);  // nothing selected: nothing deleted
    Type(e, E::IDC_X, "9");
    PressButton(e, E::IDC_APPEND);
    // Next writes the first copy back, now with five points, before it loads the second feature.
    // The later Cancel drops the second copy alone.
    PressButton(e, E::IDC_NEXT);
    EXPECT_EQ(e->GetFeatureId(), int(second->GetUniqueId()));
    Type(e, E::IDC_X, "8");
    PressButton(e, E::IDC_APPEND);
    PressButton(e, IDCANCEL);
    EXPECT_EQ(first->motionPath->GetSize(), 5);
    EXPECT_DOUBLE_EQ(X(*first->motionPath, 4), 9.0);
    EXPECT_EQ(second->motionPath->GetSize(), 4);
}

TEST_F(EditPointsTest, TheCommandWhileOpenSwitchesTheOneEditor) {
    AddFeature(false);
    ent_tp* second = AddFeature(false);
    E* e = Open(1);
    // The same pointer comes back: the open editor is turned to the other feature, no second one
    // is made.
    EXPECT_EQ(Open(2), e);
    EXPECT_EQ(e->GetFeatureId(), int(second->GetUniqueId()));
}

TEST_F(EditPointsTest, ReTeachFromTheFirstRowTakesTheWholePathAgainFromTheProbe) {
    ent_tp* f = AddFeature(false);
    E* e = Open(1);
    PressButton(e, E::IDC_RETEACH);
    EXPECT_TRUE(e->IsReTeaching());
    // The copy is emptied at once, but the feature keeps its old path until OK.
    EXPECT_EQ(e->GetCopy().GetSize(), 0);
    ASSERT_NE(CDccTargetDlg::s_pActive, nullptr);
    EXPECT_EQ(CDccTargetDlg::s_pActive->GetArrivalMessage(), UINT(E::WM_RETEACH_ENTRY));
    EXPECT_DOUBLE_EQ(CDccTargetDlg::s_pActive->GetTarget()[0], 1.0) << "entered at element 0";
    // The test sends the arrival message itself, in place of the machine reaching the target.
    e->SendMessage(E::WM_RETEACH_ENTRY, 0, 0);
    ASSERT_NE(CDccTargetDlg::s_pActive, nullptr);
    EXPECT_DOUBLE_EQ(CDccTargetDlg::s_pActive->GetTarget()[0], 4.0) << "left at the old last point";

    // The probe's points go to the editor: a hit with nothing taught yet adds nothing.
    EXPECT_TRUE(m_frame->Program().CaptureEditPoint(5, 0, 0, 0, 1));
    EXPECT_EQ(e->GetCopy().GetSize(), 0);
    // The last argument is 0 for a plain point and 1 for a hit. The plain point gives the IP; the
    // hit adds an SO, the MP and another SO.
    m_frame->Program().CaptureEditPoint(5, 0, 0, 0, 0);
    m_frame->Program().CaptureEditPoint(5, 1, 0, 0, 1);
    EXPECT_EQ(Kinds(e->GetCopy()), (std::vector<int>{CPmacPt::kIP, CPmacPt::kSO, CPmacPt::kMP, CPmacPt::kSO}));
    const CPmacPt* so = e->GetCopy().PointAt(1);
    // The hit at Y 1 is approached from the point at Y 0, so the stand-off lies 0.1 back along Y,
    // at 0.9. The point after the hit returns to the same place.
    EXPECT_NEAR(so->position[1], 1.0 - 0.1, 1e-12) << "the stand-off before the hit";
    EXPECT_NEAR(e->GetCopy().PointAt(3)->position[1], so->position[1], 1e-12);
    e->SendMessage(E::WM_RETEACH_EXIT, 0, 0);
    EXPECT_FALSE(e->IsReTeaching());
    EXPECT_EQ(CDccTargetDlg::s_pActive, nullptr);
    PressButton(e, IDOK);
    EXPECT_EQ(f->motionPath->GetSize(), 4);
    EXPECT_FALSE(m_frame->Program().CaptureEditPoint(5, 0, 0, 0, 1)) << "closed: points go to measuring again";
}

TEST_F(EditPointsTest, RunFeatureSendsThePathThroughTheTargetWindow) {
    ent_tp* f = AddFeature(false);
    // 0.004 and 0.005 lie on either side of the smallest rotary value that causes a move.
    f->motionPath->PointAt(3)->rotary = 0.004;
    f->motionPath->PointAt(0)->rotary = 0.005;
    systemState.machineFlags.SetBits(CMMflags::RotaryAxis, true);
    m_frame->Settings().m_bDcc = 1;
    E* e = Open(1);
    PressButton(e, E::IDC_RUN);
    ASSERT_NE(CDccTargetDlg::s_pActive, nullptr);
    EXPECT_EQ(CDccTargetDlg::s_pActive->GetArrivalMessage(), UINT(E::WM_RUN_ARRIVED));
    // Cleared after the target window is up, so the log holds just what the run itself sends.
    ClearControlLog();
    e->SendMessage(E::WM_RUN_ARRIVED, 0, 0);
    EXPECT_EQ(CDccTargetDlg::s_pActive, nullptr);
    const auto moves = Moves();
    // Four path points give five moves: the rotary turn of the first point comes as a move of its
    // own, right after that point.
    ASSERT_EQ(moves.size(), 5u) << ControlLog();
    EXPECT_EQ(moves[0].first, kAbsolute);
    EXPECT_EQ(moves[1].first, kRotary) << "0.005 turns the rotary axis";
    EXPECT_EQ(moves[2].first, kAbsolute);
    EXPECT_EQ(moves[3].first, kMeasure);
    EXPECT_EQ(moves[4].first, kAbsolute) << "0.004 does not";
}
