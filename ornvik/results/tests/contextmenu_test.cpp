// The results window's context menu and its keys: which steps offer the automatic-feature editors, and
// what the editor's answer does to the list.
#include <algorithm>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include "framework/gui/menu.h"
#include "framework/gui/modal.h"
#include "framework/gui/winapp.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/profilehistogram.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/model/tolsheet.h"
#include "resulttest.h"
#include "framework/gui/tests/support/widgetclicks.h"

namespace {
// The menu as it was offered: each item's id and text.
struct Offered {
    // Kept in menu order, so a test can check that items[0] is the top entry. Submenus are not
    // entered.
    std::vector<std::pair<UINT, CString>> items;
    // Counts popup menus, not items: 0 means the click opened no menu, and 2 would show that one
    // click opened a second.
    int shown = 0;
    // Id and text must match in the same item, so the right wording on a wrong command id does not
    // pass.
    bool Has(UINT id, const CString& text) const {
        return std::find(items.begin(), items.end(), std::pair<UINT, CString>{id, text}) != items.end();
    }
};

// Puts a header step, then a circle, a cylinder and a cone numbered 1 to 3, into the program, so a
// test has just to pick a step and then click, press a key or send a command.
class ContextMenuTest : public ResultWinTest {
protected:
    void SetUp() override {
        ResultWinTest::SetUp();
        Program().steps->AddTail(NewHeaderStep());
        m_circle = Add(MakeCircle(1, 1.0, 2.0, 0.0, 0.5));
        m_cylinder = Add(MakeFeature(2, kKindCylinder, '2'));
        m_cone = Add(MakeCone(3, '2', 0, 0.0));
        // RightClick does not fill the list in this fixture, so a test that adds steps and wants
        // their rows calls FillList again before it clicks.
        m_win.FillList(false, 1, false);
    }
    void TearDown() override {
        // A test may end with a run still started, as the last case of the first test does; it is
        // cleared before the base fixture is torn down.
        m_host.program.runStatus.Clear();
        ResultWinTest::TearDown();
    }
    QListWidget* List() { return qobject_cast<QListWidget*>(m_win.GetSafeHwnd()); }
    // A right click on the list as the operator makes it; the menu, if any, answered with the command.
    Offered RightClick(UINT choose) {
        Offered offered;
        // The scope lasts until RightClick returns, so a modal request raised by the click is
        // answered here and does not wait for a user. The lambda writes into the local result
        // through its reference captures.
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (r.kind != ModalKind::PopupMenu) return 0;
            ++offered.shown;
            for (int i = 0; i < r.menu->GetMenuItemCount(); ++i) {
                CString text;
                r.menu->GetMenuString(UINT(i), text, MF_BYPOSITION);
                offered.items.push_back({r.menu->GetMenuItemID(i), text});
            }
            // The answer is the id of the chosen command. 0 closes the menu without a choice,
            // which is how tests just look at what is offered.
            return INT_PTR(choose);
        });
        QWidget* viewport = List()->viewport();
        // The same point serves for whichever step is picked: the selection, not the row under the
        // pointer, decides which menu opens.
        const QPoint at(20, 5);
        ClickAt(viewport, at, Qt::RightButton);
        return offered;
    }
    void PressCtrlN() {
        // The text is the control character that Ctrl+N produces: N is the 14th letter, hence
        // 0x0e.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_N, Qt::ControlModifier, "\x0e");
        QApplication::sendEvent(List(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_N, Qt::ControlModifier);
        QApplication::sendEvent(List(), &release);
        // Lets work queued by the key run before the test reads editorCalls.
        AfxPumpUntilIdle();
    }
    // These point at steps held in the program's list. A test that deletes a step has to take it
    // out of that list and set its pointer to null.
    ent_tp* m_circle = nullptr;
    ent_tp* m_cylinder = nullptr;
    ent_tp* m_cone = nullptr;
};
}  // namespace

TEST_F(ContextMenuTest, OnlyAPickedCylinderOrCircleOffersItsEditor) {
    struct Case {
        const char* name;
        std::vector<const ent_tp*> picked;
        bool running;
        int menus;
    };
    const Case cases[] = {
        {"a cylinder", {m_cylinder}, false, 1},
        {"a circle", {m_circle}, false, 1},
        {"a cone", {m_cone}, false, 1},
        {"nothing picked", {}, false, 0},
        {"several steps: the multi-selection menu", {m_circle, m_cylinder}, false, 1},
        {"a cylinder during a run", {m_cylinder}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_host.selection.RemoveAll();
        // The selection holds unique ids shifted by kIdOffset, so an id added by hand needs the
        // same shift.
        for (const ent_tp* s : c.picked) m_host.selection.Add(int(s->GetUniqueId()) + CGraphicSelection::kIdOffset);
        // Start is called in the cases without a run too, with 0, so that a run from one case
        // cannot carry over into the next.
        m_host.program.runStatus.Start(c.running ? 1 : 0);
        m_host.editorCalls.clear();
        const Offered offered = RightClick(0);
        EXPECT_EQ(offered.shown, c.menus);
        if (c.menus && c.picked.size() == 1 && c.picked[0] == m_cylinder) {
            EXPECT_TRUE(offered.Has(940, "Edit the Auto Cylinder Parameters."));
            // Opening the menu is enough to make the picked step the current one; nothing was
            // chosen from it here.
            EXPECT_EQ(m_win.GetCurrentStepId(), int(m_cylinder->GetUniqueId()));
        }
        if (c.menus && c.picked.size() == 1 && c.picked[0] == m_circle) {
            EXPECT_TRUE(offered.Has(443, "Edit Circle Measurement Points"));
            EXPECT_EQ(m_win.GetCurrentStepId(), int(m_circle->GetUniqueId()));
        }
        EXPECT_TRUE(m_host.editorCalls.empty()) << "nothing chosen, nothing opened";
    }
}

TEST_F(ContextMenuTest, TheChosenEditorOpensOnTheStepAndItsOkRefreshesTheList) {
    for (const INT_PTR result : {INT_PTR(IDOK), INT_PTR(IDCANCEL)}) {
        SCOPED_TRACE(result);
        m_host.editorCalls.clear();
        m_host.editorResult = result;
        // The counter runs on through both passes, so it is compared with its value before the
        // click: one more after OK, the same after Cancel.
        const int saves = m_host.recoverySaves;
        Pick({m_cylinder});
        RightClick(940);
        EXPECT_EQ(m_host.editorCalls, (std::vector<std::pair<UINT, int>>{{940, int(m_cylinder->GetUniqueId())}}));
        EXPECT_EQ(m_host.recoverySaves, saves + (result == IDOK ? 1 : 0)) << "OK refreshes the list";
    }
}

TEST_F(ContextMenuTest, CtrlNEditsThePickedConeOnly) {
    Pick({m_cone});
    PressCtrlN();
    EXPECT_EQ(m_host.editorCalls, (std::vector<std::pair<UINT, int>>{{969, int(m_cone->GetUniqueId())}}));
    // Emptied once before the loop, so the check after it covers both the cylinder and the circle.
    m_host.editorCalls.clear();
    for (const ent_tp* other : {static_cast<const ent_tp*>(m_cylinder), static_cast<const ent_tp*>(m_circle)}) {
        Pick({other});
        PressCtrlN();
    }
    EXPECT_TRUE(m_host.editorCalls.empty());
    // The command acts on the step picked last; once that step is gone from the program, on nothing.
    Pick({m_cone});
    PressCtrlN();
    m_host.editorCalls.clear();
    // The step leaves the list before it is deleted, so the list never holds a pointer to freed
    // memory. The selection still names its id, which now matches no step.
    Program().steps->RemoveAt(Program().steps->Find(m_cone));
    delete m_cone;
    m_cone = nullptr;
    m_win.SendMessage(WM_COMMAND, ResultWin::ID_EDIT_AUTO_CONE, 0);
    EXPECT_TRUE(m_host.editorCalls.empty());
}

namespace {
// Gives the x coordinates in list order. A step without a hit list and one with an empty list both
// give an empty vector, so {} matches either.
std::vector<double> HitXs(const ent_tp& step) {
    std::vector<double> xs;
    if (!step.hits) return xs;
    // GetNext returns the hit at pos and moves pos on; pos becomes null after the last one and
    // ends the loop.
    for (POSITION pos = step.hits->GetHeadPosition(); pos;)
        xs.push_back(static_cast<hit_tp*>(step.hits->GetNext(pos))->point[0]);
    return xs;
}
}  // namespace

TEST_F(ContextMenuTest, DeletePickedHitsKeepsTheUnpickedHitsInOrderAndRecordsTheEdit) {
    ent_tp* cloud = Add(MakeFeature(4, kKindCloud, '2'));
    cloud->hits = new CObList;
    for (double x : {1.0, 2.0, 3.0}) {
        auto* hit = new hit_tp;
        hit->point[0] = x;
        cloud->hits->AddTail(hit);
    }
    // The cases share one cloud, so each starts from what the one before left. Entry n of picks
    // stands for the n-th hit counted from 1, and entry 0 for none: {0, 1, 0, 0} on 1, 2, 3 leaves
    // 2, 3; then {0, 0, 1} removes the second of those, 3, and leaves 2.
    const struct {
        std::vector<int> picks;
        std::vector<double> kept;
    } cases[] = {
        {{0, 0, 0, 0}, {1.0, 2.0, 3.0}},
        {{0, 1, 0, 0}, {2.0, 3.0}},
        {{0, 0, 1}, {2.0}},
        {{0, 1}, {}},
    };
    int saves = m_host.recoverySaves;
    for (const auto& c : cases) {
        m_win.DeletePickedHits(cloud->GetUniqueId(), c.picks);
        EXPECT_EQ(HitXs(*cloud), c.kept);
        // One save is expected per call, even for the first case, where no hit is picked and the
        // list stays as it was.
        EXPECT_EQ(m_host.recoverySaves, ++saves);
    }
    EXPECT_EQ(m_host.historyEntries.size(), std::size(cases));
    EXPECT_EQ(m_host.historyEntries.back(), "Delete Data Points");

    // An id that belongs to no step is ignored: no save follows.
    m_win.DeletePickedHits(9999, {0, 1});
    EXPECT_EQ(m_host.recoverySaves, saves);
}

// A point cloud and a scanned line offer their vectors to a sewn CAD model only; the band edited on OK is
// kept in the step's unit and its drawing built again, a cancel changes nothing.
TEST_F(ContextMenuTest, BuildVectorsEditsTheBandOfACloudOrScannedLineAgainstASewnModel) {
    constexpr UINT kBuildVectors = 2452;
    const CString text = "Build Vectors from the data cloud to the model.";
    ent_tp* cloud = Add(MakeFeature(4, kKindCloud, '2'));
    ent_tp* line = Add(MakeFeature(5, kKindLine, '2'));
    line->methodId = 521;
    // The line is metric and the cloud is not, so the loop below covers both units.
    line->flags.SetBits(Bitflags::Metric, true);
    m_win.FillList(false, 1, false);
    std::vector<std::vector<double>> shown;
    bool ok = false;
    ToleranceSheetHooks hooks;
    // Records the band as offered, then changes it whatever the answer will be. The cancelled pass
    // thus proves that changed values are dropped, not just that nothing was typed. ok is captured
    // by reference and flipped between the clicks.
    hooks.runBandDialog = [&](ProfileBandEdit& edit) {
        shown.push_back({edit.band[0], edit.band[1], edit.band[2]});
        edit.band[0] = 0.254, edit.band[1] = -0.127, edit.band[2] = 300.0;
        edit.analysis = true;
        return ok;
    };
    // The hook refers to locals of this test, so the previous hooks are put back before those
    // locals go out of scope.
    const ToleranceSheetHooks previous = SetToleranceSheetHooks(hooks);
    CProfileModel model{};
    for (ent_tp* step : {cloud, line}) {
        SCOPED_TRACE(step->featureNumber);
        Pick({step});
        m_host.profileModel = nullptr;
        EXPECT_FALSE(RightClick(0).Has(kBuildVectors, text)) << "no CAD model";
        m_host.profileModel = &model;
        ok = false;
        EXPECT_TRUE(RightClick(kBuildVectors).Has(kBuildVectors, text));
        // OrEmpty lets the lookup run on a step that may have no attribute array yet. After the
        // OK, the ASSERT has found the band, so the array exists and is read directly.
        EXPECT_FALSE(CDataArray::OrEmpty(step->attributes).HasAttrib(kKeyProfileBand)) << "cancelled";
        EXPECT_TRUE(m_host.bandDrawings.empty());
        ok = true;
        RightClick(kBuildVectors);
        double band[3] = {};
        ASSERT_TRUE(CDataArray::OrEmpty(step->attributes).FindAttribVector(kKeyProfileBand, kKeyProfileBand, band));
        // The first two values are divided by the step's factor: 0.254 is stored as 0.01 for the
        // metric line and as 0.254 for the cloud. The third stays 300 for both.
        const double factor = step == line ? 25.4 : 1.0;
        EXPECT_NEAR(band[0], 0.254 / factor, 1e-12);
        EXPECT_NEAR(band[1], -0.127 / factor, 1e-12);
        EXPECT_EQ(band[2], 300.0);
        EXPECT_TRUE(step->attributes->HasAttrib(kKeyBandDisplayAnalysis));
        EXPECT_EQ(m_host.bandDrawings, std::vector<int>{step->featureNumber});
        m_host.bandDrawings.clear();
    }
    // Two openings per step, Cancel then OK: entries 0 and 1 belong to the cloud, 2 and 3 to the
    // line. Entry 2 is the default 0.001 times 25.4, that is 0.0254.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], (std::vector<double>{0.001, -0.001, 200.0})) << "the band offered without one";
    EXPECT_NEAR(shown[2][0], 0.0254, 1e-12) << "a metric line's band in millimetres";
    m_host.profileModel = nullptr;
    SetToleranceSheetHooks(previous);
}

TEST_F(ContextMenuTest, TheFeaturePropertiesOfThePickedFeatureAreWrittenBackAfterOk) {
    Pick({m_circle});
    const Offered offered = RightClick(0);
    ASSERT_FALSE(offered.items.empty());
    EXPECT_EQ(offered.items[0], (std::pair<UINT, CString>{10178, "Feature Properties"}));
    std::vector<CFeatureProperties> shown;
    // Keeps a copy of the properties as offered before changing them. The same changes are made
    // both times; the first answer is Cancel and the second OK, so the Cancel pass shows that they
    // are discarded.
    m_host.properties = [&](CFeatureProperties& p) {
        shown.push_back(p);
        p.name = "Bore";
        p.units = p.coordinates = p.angles = 1;
        p.deleted = true;
        p.display = false;
        p.precision = 6;
        return shown.size() == 1 ? INT_PTR(IDCANCEL) : INT_PTR(IDOK);
    };
    // This command opens the dialog with expanded false, while the menu item chosen further down
    // opens it with expanded true.
    m_win.SendMessage(WM_COMMAND, ResultWin::ID_FEATURE_NAME, 0);
    EXPECT_EQ(m_circle->description, "") << "Cancel changes nothing";
    EXPECT_TRUE(m_host.historyEntries.empty());
    const int saves = m_host.recoverySaves;
    RightClick(ResultWin::ID_FEATURE_PROPERTIES);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FALSE(shown[0].expanded);
    EXPECT_TRUE(shown[1].expanded);
    EXPECT_EQ(shown[1].uniqueId, int(m_circle->GetUniqueId()));
    EXPECT_TRUE(shown[1].display);
    EXPECT_EQ(m_circle->description, "Bore");
    for (DWORD bit : {Bitflags::Metric, Bitflags::Polar, Bitflags::DMS, Bitflags::Deleted})
        EXPECT_TRUE(m_circle->flags.TestBits(bit)) << bit;
    EXPECT_EQ(m_host.deleteToggles, 1);
    // The default of 1 would also be returned for a missing key, so reading 0 proves that the
    // hidden state was written.
    EXPECT_EQ(m_circle->attributes->GetAttribInt(kKeyShown, 1), 0);
    EXPECT_EQ(m_host.graphicsShown, std::vector<bool>{false});
    // The precision offered must differ from 6, or finding 6 afterwards would not show that the
    // edit was stored.
    EXPECT_NE(shown[1].precision, 6);
    EXPECT_EQ(m_circle->attributes->GetPrecision(0), 6);
    EXPECT_EQ(m_host.recoverySaves, saves + 1) << "the list is refreshed";
    EXPECT_EQ(m_host.historyEntries, std::vector<CString>{"Edit Feature Characteristics"});
}

TEST_F(ContextMenuTest, EditTextWritesTheCommentBackAndEditMotionPointsOpensTheEditor) {
    ent_tp* comment = Add(MakeStep(4, 755, ""));
    comment->SetStepText("Load the part");
    comment->CreateDataArray();
    comment->attributes->SetBasicString(kKeyComment, "/pics/part.bmp");
    m_win.FillList(false, 1, false);
    Pick({comment});
    const Offered offered = RightClick(0);
    ASSERT_FALSE(offered.items.empty());
    EXPECT_EQ(offered.items[0], (std::pair<UINT, CString>{10108, "Edit Text"}));
    std::vector<CCommentEdit> shown;
    m_host.comment = [&](CCommentEdit& e) {
        shown.push_back(e);
        e.text = "Load the bracket";
        // An emptied picture must remove the attribute, as checked below, not leave an empty text
        // under the key.
        e.picture.Empty();
        e.tagged = true;
        e.tagChanged = true;
        return INT_PTR(IDOK);
    };
    RightClick(ResultWin::ID_EDIT_TEXT);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].stepCode, 755);
    EXPECT_EQ(shown[0].text, "Load the part");
    EXPECT_EQ(shown[0].picture, "/pics/part.bmp");
    EXPECT_FALSE(shown[0].tagged);
    EXPECT_EQ(comment->GetStepText(), "Load the bracket");
    EXPECT_FALSE(comment->attributes->HasAttrib(kKeyComment));
    EXPECT_TRUE(comment->printFlags.TestBits(0x1000));

    // An empty motion path is enough here; the click below both reads the menu and chooses the
    // item.
    m_circle->motionPath = new CPmacArray;
    Pick({m_circle});
    const Offered circle = RightClick(ResultWin::ID_EDIT_MOTION_POINTS);
    EXPECT_TRUE(circle.Has(40019, "Edit Motions Points"));
    EXPECT_EQ(m_host.motionEditors, std::vector<int>{1});
}
