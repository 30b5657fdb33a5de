// The attribute viewer's reports, driven as the operator drives it, on a model of 12 faces (a box, a
// cylinder and a cone) and 30 free curves (20 lines and 10 circles) classified by the CAD side.
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>
#include <QAction>
#include <QListWidget>
#include <functional>
#include <memory>
#include "framework/gui/menu.h"
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/commandcensus.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/cad/cadpart.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/dataattribviewer.h"
#include "ornvik/graphics/graphicwin.h"
#include "ornvik/model/dataarray.h"
#include "platform/iges/tests/igestestfiles.h"
#include "platform/kernel/iwocc.h"
#include "testgraphichost.h"

namespace {
using V = CDataAttribViewer;

// The item of the viewer's "View Tools" menu, chosen as the operator chooses it.
void Choose(V& open, const char* item) {
    QAction* a = MenuBarItem(&open, {"View Tools", item});
    // A failed ASSERT leaves just this helper: the trigger is skipped, but the calling callback
    // goes on, so later row checks can fail as a consequence of this one.
    ASSERT_NE(a, nullptr) << item;
    ASSERT_TRUE(a->isEnabled()) << item << " is disabled";
    a->trigger();
}

// Holds a graphics window showing one model whose entities carry known numbers: faces 4000 to 4011
// and curves 10000 to 10029. The tests name entities by these numbers, so changing the shapes,
// their order or the tags in SetUp changes the expected rows.
class AttribViewerTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ResetPcsTable(false);
        m_host.kinds = &CCadPart::EntityKinds();
        m_host.Attach(m_win);
        ASSERT_TRUE(m_win.Create(nullptr, "Graphic Window", 0, CRect(0, 0, 100, 100), nullptr, 8));
        BRep_Builder builder;
        TopoDS_Compound parts;
        // The box gives 6 faces, the cylinder 3 and the cone 3, since its top radius of 0.5 leaves
        // a top cap. That makes 12 faces: 6 + 2 + 2 = 10 planes, one cylinder and one cone.
        builder.MakeCompound(parts);
        builder.Add(parts, BRepPrimAPI_MakeBox(2, 3, 4).Shape());
        builder.Add(parts, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(5, 0, 0), gp_Dir(0, 0, 1)), 1, 2).Shape());
        builder.Add(parts, BRepPrimAPI_MakeCone(gp_Ax2(gp_Pnt(9, 0, 0), gp_Dir(0, 0, 1)), 1, 0.5, 2).Shape());
        m_model.reset(IwOcc::MakeBrep(m_context, parts));
        ASSERT_NE(m_model, nullptr);
        // Passes 0 to 19 make lines along X at Z 10, one per Y; passes 20 to 29 make circles at Z
        // 40 to 49. The selection report's "Z:10.0000" comes from here.
        for (int i = 0; i < 30; ++i) {
            IwCurve* curve = nullptr;
            if (i < 20) {
                IwLine* line = nullptr;
                IwLine::CreateCanonical(m_context, IwPoint3d(0, i, 10), IwVector3d(1, 0, 0), line);
                curve = line;
            } else {
                IwCircle* circle = nullptr;
                IwCircle::CreateCanonical(m_context, IwAxis2Placement(IwPoint3d(0, 0, 20 + i), IwVector3d(1, 0, 0),
                                                                      IwVector3d(0, 1, 0)),
                                          1.0, circle);
                curve = circle;
            }
            ASSERT_NE(curve, nullptr);
            IwExtent1d interval(0.0, i < 20 ? 2.0 : 6.0);
            ASSERT_EQ(m_model->CreateWireEdgeFromCurve(*curve, interval), IW_SUCCESS);
            // The test owns the curve that CreateCanonical handed out and frees it once the edge
            // is made. The tagging below works on the curves GetCurves returns, not on this
            // pointer.
            delete curve;
        }
        // The tags the CAD lists give every entity.
        IwTArray<IwFace*> faces;
        m_model->GetFaces(faces);
        ASSERT_EQ(faces.GetSize(), 12u);
        // 10001 is the key of the attribute, not an entity number, although a curve tagged 10001
        // exists as well. The face at index i gets 4000 + i.
        for (std::size_t i = 0; i < faces.GetSize(); ++i) faces[i]->SetLongAttribute(10001, long(4000 + i));
        IwTArray<IwCurve*> curves;
        m_model->GetCurves(curves);
        ASSERT_EQ(curves.GetSize(), 30u);
        for (std::size_t i = 0; i < curves.GetSize(); ++i) curves[i]->SetLongAttribute(10001, long(10000 + i));
        // The window gets a bare pointer while m_model keeps ownership, so the list has to be
        // emptied before the model goes.
        m_win.m_CadBreps = {m_model.get()};
    }
    void TearDown() override {
        m_win.m_CadBreps.clear();
        // GoogleTest runs TearDown even when an assertion in SetUp failed, so the window may not
        // have been created.
        if (m_win.IsWindow()) m_win.DestroyWindow();
        ResetPcsTable(false);
        GuiTest::TearDown();
    }

    // The rows of the viewer in the mode after act, which may use the open dialog.
    std::vector<CString> Rows(int mode, const std::function<void(V&)>& act = {}, CDataArray* attributes = nullptr,
                              const CString& iges = "") {
        // A fresh viewer for each call keeps a filter chosen in one run out of the next. The mode
        // and its data are set before DoModal, because the responder reads the rows while that
        // call is running.
        V viewer(m_win);
        viewer.m_nMode = mode;
        viewer.m_pAttributes = attributes;
        viewer.m_strIgesPath = iges;
        std::vector<CString> rows;
        CModalResponderScope answer([&](CModalRequest& request) {
            auto* open = dynamic_cast<V*>(request.window);
            if (!open) return INT_PTR(IDCANCEL);
            CString caption;
            open->GetWindowText(caption);
            EXPECT_EQ(caption, "Feature Attributes");
            if (act) act(*open);
            // The rows are copied after act, with the dialog still open, so they show the effect
            // of the menu items act chose.
            for (int i = 0; i < open->GetRowCount(); ++i) rows.push_back(open->GetRow(i));
            return INT_PTR(IDCANCEL);
        });
        viewer.DoModal();
        return rows;
    }

    // Counts rows that contain the text anywhere, not occurrences within a row. " - " therefore
    // matches the entity rows of all kinds, while "Planes" matches the summary row but not " -
    // Plane from CAD".
    static int Count(const std::vector<CString>& rows, const char* text) {
        return int(std::count_if(rows.begin(), rows.end(), [&](const CString& r) { return r.Find(text) >= 0; }));
    }

    // Members are destroyed in reverse order: the window goes before the host it is attached to,
    // and the model before the context it was made in.
    IwContext m_context;
    std::unique_ptr<IwBrep> m_model;
    TestHost m_host;
    CGraphicWin m_win;
};

TEST_F(AttribViewerTest, TheModelReportCountsEveryKindAndTheFiltersListOnlyTheirRows) {
    const std::vector<CString> all = Rows(V::kModelReport);
    // 12 faces and 30 curves make the 42.
    EXPECT_EQ(Count(all, "Total Entities 42"), 1);
    EXPECT_EQ(Count(all, " - Line from CAD"), 20);
    EXPECT_EQ(Count(all, " - Arc/Circle from CAD"), 10);
    EXPECT_EQ(Count(all, " - Plane from CAD"), 10);
    EXPECT_EQ(Count(all, " - Cylinder from CAD"), 1);
    EXPECT_EQ(Count(all, "Lines 20"), 1);
    EXPECT_EQ(Count(all, "Circles/Arcs 10"), 1);
    EXPECT_EQ(Count(all, "Planes 10"), 1);
    // A cone's kind has no text: its row ends at the dash.
    const auto cone = std::find_if(all.begin(), all.end(), [](const CString& r) { return r.Right(3) == " - "; });
    ASSERT_NE(cone, all.end());
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const CString& r) { return r.Right(3) == " - "; }), 1);
    // Face numbers run from 4000 to 4011 and so begin with "40", whereas curve numbers begin with
    // "10": the row without a kind text is a face.
    EXPECT_EQ(cone->Left(2), "40");

    const std::vector<CString> lines = Rows(V::kModelReport, [](V& open) {
        Choose(open, "Show Lines");
        // With the faces filtered out, the first row belongs to the first line, number 10000,
        // instead of face 4000.
        EXPECT_EQ(open.GetRowValue(0), 10000);
    });
    // The two counts of 20 belong together: as many entity rows as line rows means that no other
    // kind is left. The total stays at 42, so the filter narrows the list without changing what
    // was counted.
    EXPECT_EQ(Count(lines, " - "), 20);
    EXPECT_EQ(Count(lines, " - Line from CAD"), 20);
    EXPECT_EQ(Count(lines, "Total Entities 42"), 1);
    EXPECT_EQ(Count(lines, "Lines 20"), 1);
    EXPECT_EQ(Count(lines, "Planes"), 0);

    const std::vector<CString> reset = Rows(V::kModelReport, [](V& open) {
        Choose(open, "Show Planes");
        Choose(open, "Reset Filters");
    });
    // Compares whole lists, so the reset has to bring back the summary rows and the order as well
    // as the hidden planes.
    EXPECT_EQ(reset, all);
}

// Every item of the menu is routed and enabled in the model's report; the kinds filters are greyed in the
// other reports, which list no kinds.
TEST_F(AttribViewerTest, EveryMenuItemReachesAHandlerThatTakesIt) {
    // One census takes in the walks of both reports, so the count and the gaps below cover the two
    // together.
    CCommandCensus census;
    for (int mode : {V::kPcsReport, V::kModelReport})
        Rows(mode, [&](V& open) {
            census.Walk(&open, MenuCensusItems(open.GetMenu()));
            // Leaves this callback alone; the loop goes on. The greyed filter is a matter of the
            // other report, so the checks below run for kPcsReport.
            if (mode == V::kModelReport) return;
            QAction* arcs = MenuBarItem(&open, {"View Tools", "Show Arc/Circles"});
            ASSERT_NE(arcs, nullptr);
            EXPECT_FALSE(arcs->isEnabled());
            EXPECT_TRUE(MenuBarItem(&open, {"View Tools", "Reset Filters"})->isEnabled());
        });
    // Adding or removing a menu item changes this number. The empty list given to Gaps excuses no
    // item.
    EXPECT_EQ(census.Count(), 12u);
    EXPECT_EQ(census.Gaps({}), std::vector<std::string>{});
}

TEST_F(AttribViewerTest, TheModelReportEndsWithTheUnitsOfTheIgesFile) {
    const std::string mm = IgesTestFile("box.igs");
    const std::string inch = IgesTestFile("plate.igs");
    ASSERT_FALSE(mm.empty() || inch.empty());
    // The label differs with the unit, "Unit:" for metric and "Units:" for inch, and the
    // comparisons are exact, tabs included.
    EXPECT_EQ(Rows(V::kModelReport, {}, nullptr, mm.c_str()).back(), "\tUnit:\t\tMetric");
    const std::vector<CString> rows = Rows(V::kModelReport, {}, nullptr, inch.c_str());
    EXPECT_EQ(rows.back(), "\tUnits:\t\tInch");
    EXPECT_EQ(rows[rows.size() - 2], "Header Information from Iges File");
}

TEST_F(AttribViewerTest, TheSelectionReportListsFacesFirstThenTheLineWithItsEnds) {
    EXPECT_TRUE(Rows(V::kSelectionReport).empty());
    // The line is selected before the face, yet the face is expected first: the report's order
    // does not follow the order of selection.
    m_win.m_Selection.Add(10000);
    m_win.m_Selection.Add(4000);
    const std::vector<CString> rows = Rows(V::kSelectionReport);
    // Three rows for the plane (title, definition, blank) and four for the line (title, origin,
    // end, blank).
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0], "4000 - Plane from CAD");
    EXPECT_EQ(rows[1], "\tDefines as a Plane");
    EXPECT_EQ(rows[2], "");
    EXPECT_EQ(rows[3], "10000 - Line from CAD");
    // Ten characters are the eight of "Origin :" and the tab on either side; "End Pt :" has the
    // same length.
    EXPECT_EQ(rows[4].Left(10), "\tOrigin :\t");
    EXPECT_NE(rows[4].Find("Z:10.0000"), -1) << rows[4].GetString();
    EXPECT_EQ(rows[5].Left(10), "\tEnd Pt :\t");
    EXPECT_EQ(rows[6], "");
}

TEST_F(AttribViewerTest, TheAttributeReportNamesTheOriginChoicesAndTheReversedFaces) {
    auto* a = new CDataArray;
    // Each entry shows up in the expected rows: 942 supplies the feature number, 131 and 132 under
    // 939 give the X and Y origin rows, and index 0 under 100 becomes "Entity #4000", the number
    // of the first face.
    a->SetAttribValue(942, 4003);
    a->AddAttribIndexOnce(939, 131);
    a->AddAttribIndexOnce(939, 132);
    a->AddAttribIndexOnce(100, 0);
    const std::vector<CString> rows = Rows(0, {}, a);
    ASSERT_GE(rows.size(), 6u);
    EXPECT_EQ(rows[0], "Feature ID # 4003");
    EXPECT_EQ(rows[1], "\tSet Origin to X");
    EXPECT_EQ(rows[2], "\tSet Origin to Y");
    EXPECT_EQ(rows[4], "Reverse Normals");
    EXPECT_EQ(rows.back(), "\tEntity #4000");
}

TEST_F(AttribViewerTest, TheCoordinateSystemReportShowsThePcsTheCadSystemAndTheirDifference) {
    // The slot is 3 but the number is 1, and the title must end in 1: it shows the system's
    // number, not its place in the table.
    PcsTable[3].number = 1;
    PcsTable[3].origin[0] = 1.5;
    PcsTable[kCadPcsSlot].origin[0] = 0.25;
    // Built by hand because Rows has no parameter for the slot.
    V viewer(m_win);
    viewer.m_nMode = V::kPcsReport;
    viewer.m_nPcsSlot = 3;
    std::vector<CString> listed;
    CModalResponderScope answer([&](CModalRequest& request) {
        if (auto* open = dynamic_cast<V*>(request.window))
            for (int i = 0; i < open->GetRowCount(); ++i) listed.push_back(open->GetRow(i));
        return INT_PTR(IDCANCEL);
    });
    viewer.DoModal();
    for (const char* title : {"Feature Part Coordinate System 1", "Current CAD Coordinate System", "PCS - CAD CS"})
        EXPECT_EQ(Count(listed, title), 1) << title;
    EXPECT_EQ(Count(listed, "\t1.50000000\t\t0.00000000\t\t0.00000000"), 1);
    // The difference of the origins in X: 1.5 - 0.25 = 1.25.
    EXPECT_EQ(Count(listed, "\t1.25000000\t\t0.00000000\t\t0.00000000"), 1);
}

TEST_F(AttribViewerTest, ADoubleClickOnARowMakesItsEntityTheOnlySelection) {
    // An earlier selection shows that the double click replaces what was selected instead of
    // adding to it.
    m_win.m_Selection.Add(4005);
    Rows(V::kModelReport, [](V& open) {
        auto* list = qobject_cast<QListWidget*>(open.GetDlgItem(V::IDC_LIST)->GetSafeHwnd());
        ASSERT_NE(list, nullptr);
        // The report starts with the faces in tag order, so row 2 is entity 4002. The row is made
        // current first, as a real click would do, because the signal is emitted directly without
        // a mouse event.
        list->setCurrentRow(2);
        emit list->itemDoubleClicked(list->item(2));
    });
    ASSERT_EQ(m_win.m_Selection.GetCount(), 1);
    EXPECT_EQ(m_win.m_Selection.GetAt(0), 4002);
    EXPECT_EQ(m_host.statusShown, 1);
}
}  // namespace
