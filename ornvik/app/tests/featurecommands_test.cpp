// The feature commands that probe nothing, on the main window: the offset constructions from their menu items,
// the math functions over picked features, the ASCII point import, the deletion after a feature number, the
// feature profile window, and their replay by the automatic run.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <vector>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/modal.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/construct/featureselection.h"
#include "ornvik/construct/genselector.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/asciipoints.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/program/editvalue.h"
#include "ornvik/tolerance/tolcodedlg.h"
#include "ornvik/ui/dataentry.h"
#include "ornvik/ui/ornmessagedlg.h"
#include "apptest.h"
#include "operator.h"

namespace {
// Fixture that starts the main window, fills its program with features built directly from
// parameter records, picks some of them, and runs a command through its menu item or the
// construction object. Dialogs opened on the way are answered by a modal responder, which has to
// be in scope before the command is sent. Results are read from the tail of the program's step
// list with Last and Count. Several inputs to the commands are globals, such as masterStep,
// CurrentPcsSlot and systemState, so TearDown puts them back for the next test.
class FeatureCommandsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        systemState.generalFlags.SetBits(Bitflags::PcsStatus, false);
    }
    // Runs after a failed assertion too, which is why the shared state is restored here.
    // masterStep may still hold the address of a test's local record and is nulled before the base
    // class closes the window. The check on m_frame covers a SetUp that failed to start it.
    void TearDown() override {
        if (m_frame) m_frame->Document().runStatus.Clear();
        masterStep = nullptr;
        CurrentPcsSlot = 0;
        systemState.generalFlags.SetBits(Bitflags::Metric, false);
        AppTest::TearDown();
    }
    MainObject& Program() { return *m_frame->Document().GetProgramObject(1); }
    // Needs an existing step list; unlike Count it does not test steps for null. When a command
    // built nothing it returns the step that was last before, so tests compare Count or the
    // pointer as well.
    ent_tp* Last() { return static_cast<ent_tp*>(Program().steps->GetTail()); }
    int Count() { return Program().steps ? Program().steps->GetCount() : 0; }
    ent_tp* Add(ent_tp* record) { return m_frame->AddFeature(record); }
    // The plane code sets the dimension of the point: '5' makes a 3-D point and '8' a
    // one-dimensional one. The slot comes from CurrentPcsSlot at the time of the call, so a test
    // that wants its sources in another coordinate system adds them before it changes the slot.
    ent_tp* AddPoint(double x, double y, double z, char plane) {
        const double p[3] = {x, y, z}, dir[3] = {0, 0, 1};
        PointParams params;
        params.slot = CurrentPcsSlot;
        // The parameters take pointers to the local array, so the record has to be built before
        // this method returns. All three positions are the same, which leaves no tip compensation
        // in the point.
        params.raw = params.location = params.compensated = p;
        params.direction = dir;
        params.plane = plane;
        return Add(NewPointFeature(m_frame->Document(), params));
    }
    // Adds a line from a to b. The direction code is not among the parameters and is written to
    // the record after it has been added.
    ent_tp* AddLine(const double* a, const double* b, char plane, char direction) {
        LinePlaneParams params;
        params.slot = CurrentPcsSlot;
        params.first = a;
        params.second = b;
        params.location = a;
        params.plane = plane;
        ent_tp* line = Add(NewLinePlaneFeature(m_frame->Document(), kKindLine, params));
        line->axisCode = direction;
        return line;
    }
    ent_tp* AddPlane(const double* point, const double* normal) {
        LinePlaneParams params;
        params.first = point;
        // For a plane the second vector carries the normal, where AddLine passes the end point.
        // The slot keeps its default here.
        params.second = normal;
        params.location = point;
        params.plane = '2';
        return Add(NewPlaneFeature(m_frame->Document(), params));
    }
    // Makes a circle in the XY plane with size mode '6'. Tests that need a bore overwrite the mode
    // with '2' afterwards.
    ent_tp* AddCircle(double x, double y, double radius) {
        CircleParams p;
        Set3(p.location, x, y, 0);
        Set3(p.centre, x, y, 0);
        Set3(p.normal, 0, 0, 1);
        p.radius = radius;
        p.sizeMode = '6';
        p.plane = '2';
        return Add(NewCircleFeature(m_frame->Document(), p));
    }
    ent_tp* AddBallBar(double value) {
        BallBarParams p;
        p.value = value;
        return Add(NewType1000Record(m_frame->Document(), p));
    }
    // A click on a row as the operator makes it; add keeps the rows highlighted already.
    static void ClickRow(CListCtrl& list, int row, bool add) {
        // The assertion leaves this helper only, not the calling test, so the click is skipped
        // when the handle is not a tree.
        auto* tree = qobject_cast<QTreeWidget*>(list.GetSafeHwnd());
        ASSERT_TRUE(tree);
        // The click goes to the middle of the row's visible rectangle, so the row has to exist and
        // be laid out in the viewport.
        const QRect rect = tree->visualItemRect(tree->topLevelItem(row));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, add ? Qt::ControlModifier : Qt::NoModifier, rect.center());
    }
    static void ClickListRow(CListBox* list, int row) {
        auto* widget = qobject_cast<QListWidget*>(list->GetSafeHwnd());
        ASSERT_TRUE(widget);
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier,
                          widget->visualItemRect(widget->item(row)).center());
    }
    // The feature selection's first two rows highlighted and the function chosen from its math functions,
    // with the functions offered noted.
    INT_PTR MathFunctionOfFirstTwoRows(CModalRequest& r, const char* function, std::vector<CString>& offered) {
        // This branch comes first but runs second. The responder is entered for the feature
        // selection, and pressing its math functions button opens the selector, which enters the
        // responder again while the first call is still waiting.
        if (auto* selector = dynamic_cast<CGenSelector*>(r.window)) {
            auto* list = static_cast<CListBox*>(selector->GetDlgItem(CGenSelector::IDC_FUNCTIONS));
            for (int i = 0; i < list->GetCount(); ++i) {
                CString text;
                list->GetText(i, text);
                offered.push_back(text);
            }
            // The exact name has to be in the list; FindStringExact gives -1 for a missing one,
            // and no row belongs to that index.
            ClickListRow(list, list->FindStringExact(-1, function));
            // Read after the click, because the line belongs to the selected function, and before
            // OK closes the selector.
            syntax = Read(selector, CGenSelector::IDC_SYNTAX);
            PressButton(selector, IDOK);
            return IDCANCEL;
        }
        auto* selection = dynamic_cast<CFeatureSelection*>(r.window);
        if (!selection) return IDCANCEL;
        // The plain click replaces any earlier highlight, and the Control click then adds the
        // second row to it.
        ClickRow(selection->GetList(), 0, false);
        ClickRow(selection->GetList(), 1, true);
        PressButton(selection, CFeatureSelection::IDC_MATH_FUNCTIONS);
        // The chosen function runs from the main window's queue while the dialog is open.
        AfxPumpUntilIdle();
        return IDCANCEL;
    }
    // Replaces the graphic selection; an empty vector leaves nothing selected. Picks are stored as
    // the feature id plus kIdOffset, so a bare id would not name the feature.
    void Highlight(std::vector<const ent_tp*> features) {
        m_frame->m_GraphicWin.m_Selection.RemoveAll();
        for (const ent_tp* f : features) m_frame->m_GraphicWin.m_Selection.Add(f->GetUniqueId() + CGraphicSelection::kIdOffset);
    }
    void FromMenu(const char* caption) {
        // Menu states are refreshed first, because the check for a grayed item below would
        // otherwise see the state from before the latest selection.
        m_frame->UpdateCmdUI();
        // The item is looked up by its caption, so a renamed caption fails here, and with id 0 the
        // command is not sent.
        const UINT id = MenuCommandByText(m_frame->GetMenu(), caption);
        ASSERT_NE(id, 0u) << caption;
        EXPECT_EQ(m_frame->GetMenu()->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED, 0u) << caption;
        m_frame->SendMessage(WM_COMMAND, id, 0);
    }
    // The menu item with the number dialog answered with the text and every message box's text kept.
    void FromMenuEntering(const char* caption, const char* entry) {
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            // Message dialogs are recorded and accepted, the number dialog gets the entry, and any
            // other window is cancelled. The entry is typed into the control and confirmed by its
            // OK button, so the dialog's own reading of the text takes part in the test.
            if (auto* box = dynamic_cast<COrnMessageDlg*>(r.window)) {
                messages.push_back(box->GetMessage());
                return IDOK;
            }
            if (!dynamic_cast<CDataEntry*>(r.window)) return IDCANCEL;
            r.window->SetDlgItemText(CDataEntry::IDC_VALUE, entry);
            PressButton(r.window, IDOK);
            return IDOK;
        });
        FromMenu(caption);
    }
    // Texts add up over several commands in one test; loops that count them clear the vector at
    // the start of each round.
    std::vector<CString> messages;
    CString syntax;  // the math function's syntax line as the selector showed it
};

// Compares three coordinates with an absolute tolerance of 1e-9; the label tells which case
// failed.
void ExpectNear3(const double* v, double x, double y, double z, const char* what) {
    EXPECT_NEAR(v[0], x, 1e-9) << what;
    EXPECT_NEAR(v[1], y, 1e-9) << what;
    EXPECT_NEAR(v[2], z, 1e-9) << what;
}
}  // namespace

// ---- Offset constructions -----------------------------------------------------------------------------

TEST_F(FeatureCommandsTest, AnOffsetPlaneMovesTowardsThePositiveSideOfItsDominantAxisAndKeepsItsNormal) {
    // The normal points to -Z, yet an offset of 0.5 has to raise the plane from z = 3 to 3.5, and
    // -0.5 to lower it to 2.5. A shift along the normal itself would give the two results swapped.
    const double point[3] = {1, 2, 3}, down[3] = {0, 0, -1};
    ent_tp* source = AddPlane(point, down);
    const struct {
        const char* entry;
        double z;
    } cases[] = {{"0.5", 3.5}, {"-0.5", 2.5}};
    for (const auto& c : cases) {
        // The source is picked again in each round, so the second offset also starts from z = 3
        // and not from the plane built just before.
        Highlight({source});
        const int before = Count();
        FromMenuEntering("Construct an Offset Plane", c.entry);
        ASSERT_EQ(Count(), before + 1) << c.entry;
        ent_tp* plane = Last();
        EXPECT_EQ(plane->kind, kKindPlane);
        EXPECT_EQ(plane->method, 'C');
        EXPECT_EQ(plane->auxInt1, 'O');
        ExpectNear3(plane->block.plane.point, 1, 2, c.z, c.entry);
        ExpectNear3(plane->block.plane.normal, 0, 0, -1, c.entry);
        ASSERT_NE(plane->attributes, nullptr);
        EXPECT_DOUBLE_EQ(plane->attributes->GetAttribValue(kKeyOffset), std::atof(c.entry));
        // The source is recorded by its id; the automatic run finds it again through this
        // attribute.
        EXPECT_EQ(plane->attributes->GetAttribValue(kKeySourceFeature), source->GetUniqueId());
    }
    EXPECT_EQ(source->useCount, 2) << "each offset feature holds its source";
    EXPECT_TRUE(messages.empty());
}

TEST_F(FeatureCommandsTest, AnOffsetLineShiftsAlongTheScratchYWhicheverWayItRunsAndLeavesTheCadSystemAlone) {
    // A marker value in the CAD model's slot: if the construction used that slot for its scratch
    // system, the 7.0 would be gone at the end.
    PcsTable[kCadPcsSlot].origin[0] = 7.0;
    const double a[3] = {0, 0, 0}, b[3] = {4, 0, 0};
    // The same segment in both directions. Each has to move to y = 1, while the X difference stays
    // +4 for the first and -4 for the second.
    ent_tp* forward = AddLine(a, b, 'A', '6');
    ent_tp* backward = AddLine(b, a, 'A', '6');
    for (ent_tp* source : {forward, backward}) {
        Highlight({source});
        FromMenuEntering("Construct an Offset Line", "1");
        ent_tp* line = Last();
        // Last would return the backward source if nothing had been built in the first round, so
        // this catches only a command that adds no step after its own source is the tail; the
        // checks on the line's Y position cover the rest.
        ASSERT_NE(line, source);
        EXPECT_EQ(line->kind, kKindLine);
        EXPECT_NEAR(line->block.line.start[1], 1.0, 1e-9);
        EXPECT_NEAR(line->block.line.end[1], 1.0, 1e-9);
        EXPECT_NEAR(line->block.line.end[0] - line->block.line.start[0],
                    source->block.line.end[0] - source->block.line.start[0], 1e-9)
            << "the line keeps its direction and length";
        EXPECT_EQ(line->axisCode, '6');
    }
    EXPECT_EQ(PcsTable[kCadPcsSlot].origin[0], 7.0) << "the CAD model's system is kept";
    // PcsTable is global, so the marker is taken out again before the next test.
    PcsTable[kCadPcsSlot].Reset();
}

TEST_F(FeatureCommandsTest, TheSelectionAndTheSourceAreCheckedBeforeAnythingIsAsked) {
    const double a[3] = {0, 0, 0}, b[3] = {4, 0, 0};
    ent_tp* line = AddLine(a, b, 'A', '6');
    ent_tp* point = AddPoint(1, 2, 3, '5');
    // Another current coordinate system than the sources'.
    PcsTable[kFirstNewPcsSlot] = PcsTable[0];
    // A copy of the first system, raised by 1 in Z. Both sources were added before the slot
    // changes, so neither belongs to the current system any more.
    PcsTable[kFirstNewPcsSlot].origin[2] = 1.0;
    CurrentPcsSlot = kFirstNewPcsSlot;
    // The first two rows fail on the number of picks. The line for an offset line and the point
    // for an offset point have the right kind and number and are refused because of their
    // coordinate system; the point for an offset plane already has the wrong kind.
    const struct {
        std::vector<const ent_tp*> picks;
        const char* caption;
        CString message;
    } cases[] = {
        {{line, point}, "Construct an Offset Plane", "You have 2 features selected. The Offset Plane command requires exactly 1 feature(s) highlighted."},
        {{}, "Construct an Offset Point", "You have 0 features selected. The Offset Point command requires exactly 1 feature(s) highlighted."},
        {{line}, "Construct an Offset Line", "This operation requires that 1 Line(s) be selected."},
        {{point}, "Construct an Offset Point", "This operation requires that 1 Point(s) be selected."},
        {{point}, "Construct an Offset Plane", "This operation requires that 1 Plane(s) be selected."},
    };
    for (const auto& c : cases) {
        Highlight(c.picks);
        // Emptied in each round, so the count of one below means exactly one message for this
        // case.
        messages.clear();
        const int before = Count();
        FromMenuEntering(c.caption, "1");
        EXPECT_EQ(Count(), before) << c.caption;
        ASSERT_EQ(messages.size(), 1u) << c.caption;
        EXPECT_EQ(messages[0], c.message);
    }
    PcsTable[kFirstNewPcsSlot].Reset();
}

TEST_F(FeatureCommandsTest, AnOffsetPointOfAOneDimensionalPointAsksOnlyForAnOffsetAlongOnePositiveAxis) {
    // Code '8' makes the source one-dimensional, which is what brings up the question about the
    // result's dimension.
    ent_tp* source = AddPoint(1, 2, 3, '8');
    // The question is expected when at most one axis has an offset and that offset is not
    // negative: (0,0,2) and (0,0,0) ask, while -2 on one axis and an offset on two axes do not.
    const struct {
        double x, y, z;
        bool asked;
    } cases[] = {{0, 0, 2, true}, {0, 0, 0, true}, {0, 0, -2, false}, {1, 0, 1, false}};
    for (const auto& c : cases) {
        Highlight({source});
        bool asked = false;
        {
            CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
                if (auto* box = dynamic_cast<COrnMessageDlg*>(r.window)) {
                    // Compared with the expected string, so another message box in its place
                    // leaves asked false.
                    asked = box->GetMessage() == AfxLoadString(2857);
                    // Declining the one-dimensional form gives a 3-D point, so each row can expect
                    // plane '5', whether or not the question came up.
                    return IDNO;
                }
                auto* values = dynamic_cast<CEditValue*>(r.window);
                if (!values) return IDCANCEL;
                EXPECT_EQ(Read(values, CDialogDefault::IDC_NOTE), AfxLoadString(2684));
                EXPECT_FALSE(values->GetDlgItem(CEditValue::IDC_DRO_POS)->IsWindowVisible());
                // Each round must start from a zero offset; values kept from the previous round
                // would show here.
                EXPECT_EQ(Read(values, CInlineMathDlg::IDC_EDIT_X), CString("0.000"));
                values->SetDlgItemText(CInlineMathDlg::IDC_EDIT_X, FormatString("%g", c.x).c_str());
                values->SetDlgItemText(CInlineMathDlg::IDC_EDIT_Y, FormatString("%g", c.y).c_str());
                values->SetDlgItemText(CInlineMathDlg::IDC_EDIT_Z, FormatString("%g", c.z).c_str());
                PressButton(values, IDOK);
                return IDOK;
            });
            FromMenu("Construct an Offset Point");
        }
        EXPECT_EQ(asked, c.asked) << c.x << " " << c.y << " " << c.z;
        ent_tp* point = Last();
        ASSERT_EQ(point->kind, kKindPoint);
        EXPECT_EQ(point->plane, '5') << "a 3-D point";
        // The offset is added to the source at (1,2,3), so (0,0,2) gives (1,2,5).
        ExpectNear3(point->block.point.point, 1 + c.x, 2 + c.y, 3 + c.z, "position");
        ExpectNear3(point->block.point.rawPoint, 1 + c.x, 2 + c.y, 3 + c.z, "second position");
        double stored[3];
        point->attributes->GetAttribVector(kKeyOffset, stored);
        ExpectNear3(stored, c.x, c.y, c.z, "offset");
    }
}

TEST_F(FeatureCommandsTest, AMetricOffsetIsStoredInInches) {
    const double point[3] = {0, 0, 0}, up[3] = {0, 0, 1};
    ent_tp* source = AddPlane(point, up);
    // Switched on after the source is built, so it affects the entry alone: 25.4 millimetres
    // become 1.0 inch. TearDown switches it off.
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    Highlight({source});
    FromMenuEntering("Construct an Offset Plane", "25.4");
    EXPECT_DOUBLE_EQ(Last()->attributes->GetAttribValue(kKeyOffset), 1.0);
    EXPECT_NEAR(Last()->block.plane.point[2], 1.0, 1e-12);
}

TEST_F(FeatureCommandsTest, TheRunRebuildsAnOffsetFromItsRecordedSourceAndBuildsNothingWithoutIt) {
    const double point[3] = {0, 0, 1}, up[3] = {0, 0, 1};
    ent_tp* source = AddPlane(point, up);
    // A local record plays the recorded step. Kind plane, method 'C' and auxInt1 'O' are the same
    // codes that the menu command leaves on an offset plane, and they lead the dispatch to the
    // offset construction.
    ent_tp master;
    master.kind = kKindPlane;
    master.method = 'C';
    master.auxInt1 = 'O';
    // Creates the attribute array first; the next lines write through the attributes pointer.
    master.CreateDataArray();
    master.attributes->SetAttribValue(kKeyOffset, 0.25);
    master.attributes->AddAttribValue(kKeySourceFeature, source->GetUniqueId());
    m_frame->Document().runStatus.Start(5);
    // The global now points to a local record, which the dispatch also receives as its argument.
    masterStep = &master;
    const int before = Count();
    m_frame->m_ProgramRun.DispatchFeature(&master);
    ASSERT_EQ(Count(), before + 1) << "no dialog in the run";
    // The source lies at z = 1 and the recorded offset is 0.25.
    EXPECT_NEAR(Last()->block.plane.point[2], 1.25, 1e-12);

    // The old id has to be removed first, because AddAttribValue can hold several values under one
    // key, as the math functions do with their two sources.
    master.attributes->RemoveAttribs(kKeySourceFeature);
    // An id that no feature in this small program has.
    master.attributes->AddAttribValue(kKeySourceFeature, 999999);
    // Cleared by hand, so a nonzero value afterwards can only come from the second dispatch.
    m_frame->m_ProgramRun.m_bStepComplete = 0;
    m_frame->m_ProgramRun.DispatchFeature(&master);
    EXPECT_EQ(Count(), before + 1) << "a missing source builds nothing";
    EXPECT_NE(m_frame->m_ProgramRun.m_bStepComplete, 0) << "and the run goes on";
}

TEST_F(FeatureCommandsTest, TheRunGivesAReplayedOffsetPointTheMastersDimension) {
    ent_tp* source = AddPoint(1, 2, 3, '8');
    // The result takes the master's dimension: '8' stays one-dimensional and '5' stays 3-D, while
    // a code that is neither, here 'A', gives a 3-D point. The interactive command would ask for
    // this same offset of (0,0,2).
    const struct {
        char masterPlane, made;
    } cases[] = {{'8', '8'}, {'5', '5'}, {'A', '5'}};
    for (const auto& c : cases) {
        ent_tp master;
        master.kind = kKindPoint;
        master.method = 'C';
        master.auxInt1 = 'O';
        master.plane = c.masterPlane;
        master.CreateDataArray();
        master.attributes->SetAttribXYZ(kKeyOffset, 0, 0, 2);
        master.attributes->AddAttribValue(kKeySourceFeature, source->GetUniqueId());
        m_frame->Document().runStatus.Start(5);
        masterStep = &master;
        m_frame->m_ProgramRun.DispatchFeature(&master);
        ent_tp* point = Last();
        ASSERT_NE(point, source) << c.masterPlane;
        EXPECT_EQ(point->plane, c.made) << c.masterPlane;
        ExpectNear3(point->block.point.point, 1, 2, 5, "no question in the run");
        // The master goes out of scope at the end of the round, so the global must not keep its
        // address.
        masterStep = nullptr;
    }
}

// ---- Math functions -----------------------------------------------------------------------------------

TEST_F(FeatureCommandsTest, TheMathFunctionsCombineThePickedFeaturesOnTheCoordinatesTheyShare) {
    const double origin[3] = {0, 0, 0}, alongX[3] = {3, 0, 0};
    struct Case {
        const char* name;
        UINT command;
        // A function and not a list of features, so the inputs are added in the case's own round.
        // Built with the table, they would all be in the program before the first function runs.
        std::function<std::vector<ent_tp*>()> inputs;
        int kind;
        char plane;
        double x, y, z;
    };
    // The averages work per coordinate: a line at (0,0) and a circle at (2,4) give (1,2). Minimum
    // and maximum also go by coordinate, so (-1,-5,-3) and (-4,-2,-6) give (-4,-5,-6), which is
    // neither input; a maximum that started from zero would wrongly give 0. Radii of 0.5 and 1.0
    // are diameters of 1 and 2, stored as average 1.5, smallest 1 and largest 2 in the three
    // coordinates of the location.
    const Case cases[] = {
        {"average of 3-D points", ID_MATH_AVERAGE,
         [&] { return std::vector<ent_tp*>{AddPoint(1, 2, 3, '5'), AddPoint(3, 2, 1, '5')}; }, kKindPoint, '5', 2, 2, 2},
        {"average of a line along X and a circle in XY", ID_MATH_AVERAGE,
         [&] { return std::vector<ent_tp*>{AddLine(origin, alongX, 'A', '6'), AddCircle(2, 4, 0.5)}; }, kKindPoint,
         '6', 1, 2, 0},
        {"spread of two circles in XY", ID_MATH_SPREAD,
         [&] { return std::vector<ent_tp*>{AddCircle(1, 0, 0.5), AddCircle(4, 0, 0.5)}; }, kKindDistance, 'A', 3, 0, 0},
        {"minimum of negative points", ID_MATH_MINIMUM,
         [&] { return std::vector<ent_tp*>{AddPoint(-1, -5, -3, '5'), AddPoint(-4, -2, -6, '5')}; }, kKindPoint, '5',
         -4, -5, -6},
        {"maximum of negative points", ID_MATH_MAXIMUM,
         [&] { return std::vector<ent_tp*>{AddPoint(-1, -5, -3, '5'), AddPoint(-4, -2, -6, '5')}; }, kKindPoint, '5',
         -1, -2, -3},
        {"diameters of two circles", ID_MATH_DIAMETER_AVERAGING,
         [&] { return std::vector<ent_tp*>{AddCircle(0, 0, 0.5), AddCircle(5, 0, 1.0)}; }, kKindDistance, 'A', 1.5, 1,
         2},
    };
    for (const Case& c : cases) {
        std::vector<int> ids;
        std::vector<ent_tp*> inputs = c.inputs();
        for (ent_tp* f : inputs) ids.push_back(f->GetUniqueId());
        // Hands the ids to the construction object directly, without the selection dialog.
        m_frame->Construct().SetConstructSel(ids);
        m_frame->SendMessage(WM_COMMAND, c.command, 0);
        ent_tp* result = Last();
        ASSERT_EQ(result->kind, c.kind) << c.name;
        EXPECT_EQ(result->plane, c.plane) << c.name;
        ExpectNear3(result->location, c.x, c.y, c.z, c.name);
        EXPECT_EQ(result->auxInt3, 2) << c.name;
        ASSERT_NE(result->attributes, nullptr);
        EXPECT_EQ(result->attributes->CountAttribs(kKeySourceFeature), 2) << c.name;
        // Each case has fresh inputs, so one use is the complete count.
        for (ent_tp* f : inputs) EXPECT_EQ(f->useCount, 1) << c.name;
    }
    // Refers to the last row of the table, the diameter average, so the order of the cases
    // matters.
    EXPECT_EQ(Last()->description, AfxLoadString(2459));
}

TEST_F(FeatureCommandsTest, MixedOrUnsharedInputsMakeNothing) {
    const double origin[3] = {0, 0, 0}, alongX[3] = {3, 0, 0}, alongY[3] = {0, 3, 0};
    const struct {
        const char* name;
        UINT command;
        // Here the features are added while the table is built. That does no harm, because Count
        // is taken again right before each call.
        std::vector<ent_tp*> inputs;
    } cases[] = {
        {"a ball-bar distance and a circle", ID_MATH_AVERAGE, {AddBallBar(10), AddCircle(0, 0, 1)}},
        {"lines along X and along Y", ID_MATH_AVERAGE, {AddLine(origin, alongX, 'A', '6'), AddLine(origin, alongY, 'A', '9')}},
        {"diameters of points", ID_MATH_DIAMETER_AVERAGING, {AddPoint(1, 2, 3, '5'), AddPoint(3, 2, 1, '5')}},
    };
    for (const auto& c : cases) {
        std::vector<int> ids;
        for (ent_tp* f : c.inputs) ids.push_back(f->GetUniqueId());
        m_frame->Construct().SetConstructSel(ids);
        const int before = Count();
        // The function reports 0 when it refuses the inputs and 1 when it has built a result.
        EXPECT_EQ(m_frame->Construct().OnMathFunction(c.command), 0) << c.name;
        EXPECT_EQ(Count(), before) << c.name;
    }
}

TEST_F(FeatureCommandsTest, BallBarDistancesGiveTheKeyedValueForm) {
    // Switched on to prove that the result does not take over the polar flag, since a keyed length
    // has no polar form.
    systemState.generalFlags.SetBits(Bitflags::Polar, true);
    // From 10.0 and 10.2 come the average 10.1, the minimum 10.0, the maximum 10.2 and the spread
    // 0.2.
    const struct {
        UINT command;
        char method;
        int key;
        double value;
    } cases[] = {{ID_MATH_AVERAGE, 'A', kKeyMathSwitch4, 10.1}, {ID_MATH_MINIMUM, 'L', kKeyMathSwitch2, 10.0},
                 {ID_MATH_MAXIMUM, 'H', kKeyMathSwitch1, 10.2}, {ID_MATH_SPREAD, 's', kKeyMathSwitch3, 0.2}};
    const std::vector<int> ids = {AddBallBar(10.0)->GetUniqueId(), AddBallBar(10.2)->GetUniqueId()};
    for (const auto& c : cases) {
        m_frame->Construct().SetConstructSel(ids);
        ASSERT_EQ(m_frame->Construct().OnMathFunction(c.command), 1) << c.method;
        ent_tp* result = Last();
        EXPECT_EQ(result->kind, kKindDistance);
        EXPECT_EQ(result->method, c.method);
        EXPECT_EQ(result->plane, '6');
        EXPECT_NEAR(result->block.distance.delta[0], c.value, 1e-9) << c.method;
        EXPECT_FALSE(result->flags.TestBits(Bitflags::Polar));
        // The attribute holds its own key number as its value; the default of -1 tells a missing
        // attribute from a stored one.
        EXPECT_EQ(result->attributes->GetAttribInt(c.key, -1), c.key) << c.method;
    }
    // TearDown of this fixture restores the metric flag but not this one, so the test clears it
    // itself.
    systemState.generalFlags.SetBits(Bitflags::Polar, false);
}

TEST_F(FeatureCommandsTest, TheRunReplaysAMathFunctionOnTheRecordedInputs) {
    const int a = AddPoint(1, 2, 3, '5')->GetUniqueId(), b = AddPoint(3, 2, 1, '5')->GetUniqueId();
    // With (1,2,3) and (3,2,1) the average is (2,2,2), the spread (2,0,2) and the maximum (3,2,3).
    // The method letter together with the kind selects the function, as no command id is recorded.
    const struct {
        int kind;
        char method;
        double x, y, z;
    } cases[] = {{kKindPoint, 'A', 2, 2, 2}, {kKindDistance, 's', 2, 0, 2}, {kKindPoint, 'H', 3, 2, 3}};
    for (const auto& c : cases) {
        ent_tp master;
        master.kind = std::int16_t(c.kind);
        master.method = c.method;
        master.CreateDataArray();
        // Both sources go under the same key, one value each, as the interactive function leaves
        // them.
        master.attributes->AddAttribValue(kKeySourceFeature, a);
        master.attributes->AddAttribValue(kKeySourceFeature, b);
        m_frame->Document().runStatus.Start(5);
        masterStep = &master;
        // Cleared in each round, so the check at the end speaks for this dispatch and not for the
        // one before.
        m_frame->m_ProgramRun.m_bStepComplete = 0;
        const int before = Count();
        m_frame->m_ProgramRun.DispatchFeature(&master);
        ASSERT_EQ(Count(), before + 1) << c.method;
        EXPECT_EQ(Last()->kind, c.kind);
        ExpectNear3(Last()->location, c.x, c.y, c.z, "replayed");
        EXPECT_NE(m_frame->m_ProgramRun.m_bStepComplete, 0);
        masterStep = nullptr;
    }
}

TEST_F(FeatureCommandsTest, TheFeatureSelectionRunsTheChosenMathFunctionOnItsPicks) {
    AddPoint(1, 2, 3, '5');
    AddPoint(3, 2, 1, '5');
    std::vector<CString> offered;
    // One responder serves both the feature selection and the function selector opened from it.
    CModalResponderScope answer([&](CModalRequest& r) { return MathFunctionOfFirstTwoRows(r, "Max", offered); });
    FromMenu("Feature Selection");
    // Lets work still posted to the main window finish before the result is read.
    AfxPumpUntilIdle();
    EXPECT_EQ(Last()->method, 'H');
    ExpectNear3(Last()->location, 3, 2, 3, "maximum");
}

TEST_F(FeatureCommandsTest, TheFeatureSelectionListsTheFeaturesAndRunsTheConstructionOnThePickedOnes) {
    AddCircle(1, 2, 0.5);
    AddPoint(9, 9, 9, '5');
    AddCircle(4, 6, 0.5);
    int filters = 0;
    CString note;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        auto* selection = dynamic_cast<CFeatureSelection*>(r.window);
        if (!selection) return IDCANCEL;
        filters = static_cast<CComboBox*>(selection->GetDlgItem(CFeatureSelection::IDC_PCS))->GetCount();
        EXPECT_EQ(selection->GetList().GetItemCount(), 3);
        // One row is highlighted on purpose: the Distance button then has to refuse with a note
        // and leave the dialog open for the second attempt.
        ClickRow(selection->GetList(), 0, false);
        PressButton(selection, CFeatureSelection::IDC_DISTANCE);
        note = Read(selection, CDialogDefault::IDC_NOTE);
        // Row 2 is the second circle. The Control click keeps row 0 highlighted and passes over
        // the point in row 1.
        ClickRow(selection->GetList(), 2, true);
        PressButton(selection, CFeatureSelection::IDC_DISTANCE);
        return IDCANCEL;
    });
    FromMenu("Feature Selection");
    EXPECT_EQ(note, "You have 1 features selected. The Distance command requires exactly 2 feature(s) highlighted.");
    EXPECT_EQ(filters, PcsNumberCounter + 2) << "MCS, every PCS number, ALL";
    ent_tp* distance = Last();
    ASSERT_EQ(distance->kind, kKindDistance);
    // The centres (1,2) and (4,6) lie 3 and 4 apart. The absolute value leaves open which circle
    // is subtracted from which.
    EXPECT_DOUBLE_EQ(std::fabs(distance->block.distance.delta[0]), 3);
    EXPECT_DOUBLE_EQ(std::fabs(distance->block.distance.delta[1]), 4);
    bool listed = false;
    // Searches the rows for the number text, so neither the row's position nor the rest of its
    // wording matters.
    for (int row = 0; row < m_frame->m_ResultWin.GetCount(); ++row) {
        CString text;
        m_frame->m_ResultWin.GetText(row, text);
        listed = listed || text.Find(distance->GetNumberText().c_str()) >= 0;
    }
    EXPECT_TRUE(listed) << "the results window lists the distance";
}

TEST_F(FeatureCommandsTest, MathFunctionsOfTwoBoresOfferAndRunTheStylusSizeUpdate) {
    for (int i = 0; i < 2; ++i) {
        ent_tp* bore = AddCircle(3.0 * i, 0, 0.5);
        // Turns the circle into a bore; AddCircle builds it with the other size mode.
        bore->block.circle.sizeMode = '2';
        // The record gets a hit list of its own, with six points at 0 to 5 radians on the 0.5
        // circle around (0,0) or (3,0). The test does not delete the list or the hits.
        bore->hits = new CObList;
        for (int k = 0; k < 6; ++k) {
            auto* hit = new hit_tp;
            Set3(hit->point, 3.0 * i + 0.5 * std::cos(k), 0.5 * std::sin(k), 0);
            bore->hits->AddTail(hit);
        }
    }
    std::vector<CString> offered;
    int gaugeQuestions = 0;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        // The number dialog here is the question for the ring gauge. It is counted and then
        // cancelled, so the test ends at the question and no gauge size is entered.
        if (dynamic_cast<CDataEntry*>(r.window)) {
            ++gaugeQuestions;
            return IDCANCEL;
        }
        return MathFunctionOfFirstTwoRows(r, "Stylus Size Update", offered);
    });
    FromMenu("Feature Selection");
    // The list is checked as it was offered, which tells a missing function apart from one that
    // was offered but did not run.
    EXPECT_NE(std::find(offered.begin(), offered.end(), CString("Stylus Size Update")), offered.end());
    EXPECT_EQ(syntax, "Stylus ReCalc(Feat1, Feat2.....)");
    EXPECT_EQ(gaugeQuestions, 1) << "the posted stylus size update asks for the ring gauge";
}

// ---- ASCII import -------------------------------------------------------------------------------------

TEST(AsciiPointLines, EachLineIsACommentAPointTheEndOrBad) {
    // Numbers may be separated by commas, blanks or semicolons with other text between them, such
    // as "y=", and a trailing carriage return is accepted. An empty line counts as the end. Bad
    // covers a line with too few numbers, 3e400, which is beyond the range of a double, and the
    // malformed 1..2.
    const struct {
        const char* line;
        AsciiLine kind;
        double x, y, z;
    } cases[] = {
        {"1,2,3", AsciiLine::Point, 1, 2, 3},
        {"   # a comment", AsciiLine::Comment, 0, 0, 0},
        {"4, 5, 6", AsciiLine::Point, 4, 5, 6},
        {"POLYLINE_END", AsciiLine::End, 0, 0, 0},
        {"", AsciiLine::End, 0, 0, 0},
        {"1e-3,2E2,-.5\r", AsciiLine::Point, 0.001, 200, -0.5},
        {"-1 -2 -3", AsciiLine::Point, -1, -2, -3},
        {"1.5; y=2.5; z=3.5", AsciiLine::Point, 1.5, 2.5, 3.5},
        {"1,2", AsciiLine::Bad, 0, 0, 0},
        {"1,2,3e400", AsciiLine::Bad, 0, 0, 0},
        {"1..2,3,4", AsciiLine::Bad, 0, 0, 0},
    };
    for (const auto& c : cases) {
        double xyz[3] = {0, 0, 0};
        ASSERT_EQ(ParseAsciiLine(c.line, xyz), c.kind) << c.line;
        // The coordinates are checked for points alone; the other kinds make no promise about the
        // array.
        if (c.kind == AsciiLine::Point) ExpectNear3(xyz, c.x, c.y, c.z, c.line);
    }
}

namespace {
// Adds the ASCII import to the feature fixture: Import writes the text to a file, answers the file
// dialog with its path and runs the menu item, after which the tests read the appended cloud or
// the collected messages.
class AsciiImportTest : public FeatureCommandsTest {
protected:
    // File/Import/Ascii on a file of these lines; every message box's text is kept.
    void Import(const char* text) {
        const CString path = SystemFolder() + "/points.txt";
        // The stream is a temporary that ends with this statement, so the text is written out and
        // the file closed before the command opens it.
        std::ofstream(path.c_str()) << text;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (auto* dialog = dynamic_cast<CFileDialog*>(r.window)) {
                dialog->SetSelectedPaths({path});
                return IDOK;
            }
            // Import failures arrive as plain message boxes, not as the COrnMessageDlg that
            // FromMenuEntering records, so they are recognised by the kind of the request.
            if (r.kind == ModalKind::MessageBox) messages.push_back(r.text);
            return IDOK;
        });
        FromMenu("&Ascii");
    }
};
}  // namespace

TEST_F(AsciiImportTest, APolylineBecomesOnePointCloudWithItsExtents) {
    const int before = Count();
    // The comment line is skipped and POLYLINE_END stops the reading, so 7,8,9 is left out and two
    // points remain.
    Import("1,2,3\n# comment\n4, 5, 6\nPOLYLINE_END\n7,8,9\n");
    ASSERT_EQ(Count(), before + 1);
    ent_tp* cloud = Last();
    EXPECT_EQ(cloud->kind, kKindCloud);
    EXPECT_EQ(cloud->featureNumber, m_frame->Document().lastFeatureNumber);
    ASSERT_EQ(cloud->HitCount(), 2);
    // The two vectors hold the smallest and the largest coordinates over the cloud's points.
    double lowest[3], highest[3];
    cloud->attributes->GetAttribVector(kKeyDigitizeVector1, lowest);
    cloud->attributes->GetAttribVector(kKeyDigitizeVector2, highest);
    ExpectNear3(lowest, 1, 2, 3, "smallest");
    ExpectNear3(highest, 4, 5, 6, "largest");
    EXPECT_EQ(static_cast<hit_tp*>(cloud->hits->GetTail())->direction, '5');
    EXPECT_TRUE(messages.empty());
}

TEST_F(AsciiImportTest, TheLargestOfNegativePointsIsNegative) {
    // Each coordinate has its own largest value, so -1, -2 and -3 come from two different points.
    // Limits that started from zero would leave 0 here. The file has no end marker; the end of the
    // text closes the cloud.
    Import("-1,-5,-3\n-4,-2,-6\n");
    double highest[3];
    Last()->attributes->GetAttribVector(kKeyDigitizeVector2, highest);
    ExpectNear3(highest, -1, -2, -3, "largest");
}

TEST_F(AsciiImportTest, AFileThatStopsAtABadNumberOrHoldsNoPointAppendsNothingAndGivesTheNumberBack) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {{"1,2,3\n4,5\n7,8,9\n", "line 2"}, {"POLYLINE\n", "not a properly formatted"}};
    for (const auto& c : cases) {
        messages.clear();
        // The feature number has to be the same afterwards, or a failed import would leave a gap
        // in the numbering.
        const int before = Count(), number = m_frame->Document().lastFeatureNumber;
        Import(c.text);
        EXPECT_EQ(Count(), before) << c.text;
        EXPECT_EQ(m_frame->Document().lastFeatureNumber, number) << c.text;
        ASSERT_EQ(messages.size(), 1u) << c.text;
        EXPECT_NE(messages[0].Find(c.message), -1) << messages[0];
    }
}

// ---- Deleting, profiler --------------------------------------------------------------------------------

TEST_F(FeatureCommandsTest, DeletingAfterAFeatureNumberRemovesEveryLaterStep) {
    AddPoint(1, 0, 0, '5');
    AddPoint(2, 0, 0, '5');
    AddPoint(3, 0, 0, '5');
    // The three points have the numbers last - 2, last - 1 and last. Entering last removes
    // nothing; entering last - 2 keeps the first point and removes the other two.
    const int last = m_frame->Document().lastFeatureNumber;
    const int before = Count();
    FromMenuEntering("Delete all records after...", FormatString("%d", last).c_str());
    EXPECT_EQ(Count(), before) << "the last feature's own number removes nothing";
    FromMenuEntering("Delete all records after...", FormatString("%d", last - 2).c_str());
    EXPECT_EQ(Count(), before - 2);
    // The counter goes back with the steps, so the next feature continues from the remaining ones.
    EXPECT_EQ(m_frame->Document().lastFeatureNumber, last - 2);
}

TEST_F(FeatureCommandsTest, TheToleranceOfAChosenFeatureIsEditedWithTolerancingOnForTheTimeBeing) {
    AddPoint(1, 2, 3, '5');
    ent_tp* last = AddPoint(4, 5, 6, '5');
    // Off at the start, so the value of 1 seen inside the sheet must come from the command itself.
    systemState.tolerancingOn = 0;
    CString prompt;
    int sheets = 0;
    BYTE tolerancingInSheet = 0;
    {
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (auto* entry = dynamic_cast<CDataEntry*>(r.window)) {
                prompt = Read(entry, CDataEntry::IDC_PROMPT);
                // The dialog offers the number of the last feature, which is why pressing OK
                // without typing is enough.
                EXPECT_EQ(Read(entry, CDataEntry::IDC_VALUE), FormatString("%d", last->featureNumber));
                PressButton(entry, IDOK);
                return IDOK;
            }
            // Whatever opens after the number entry is counted as the sheet. It is cancelled, so
            // the restored value is also proved for an edit that is given up.
            ++sheets;
            tolerancingInSheet = systemState.tolerancingOn;
            return IDCANCEL;
        });
        FromMenu("Edit Tolerance");
    }
    EXPECT_EQ(prompt, CString("Enter the feature number you wish to apply or change the tolerance values."));
    EXPECT_EQ(sheets, 1);
    EXPECT_EQ(tolerancingInSheet, 1);
    EXPECT_EQ(systemState.tolerancingOn, 0) << "restored";
}

// The Edit Tolerance command on the last feature: the entry is taken as offered, act works on the sheet's
// page, and OK closes it.
class EditToleranceTest : public FeatureCommandsTest {
protected:
    void EditLast(const std::function<void(CPropertyPage&)>& act) {
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (auto* entry = dynamic_cast<CDataEntry*>(r.window)) {
                PressButton(entry, IDOK);
                return IDOK;
            }
            auto* sheet = dynamic_cast<CPropertySheet*>(r.window);
            // Names an unexpected window in the failure and cancels it, because the lines below
            // dereference the sheet.
            EXPECT_NE(sheet, nullptr) << r.Describe();
            if (!sheet) return IDCANCEL;
            // The callback has to read and type here, while the page's controls exist; values it
            // wants to check later are copied into the caller's variables.
            act(*sheet->GetActivePage());
            PressButton(sheet, IDOK);
            return IDOK;
        });
        FromMenu("Edit Tolerance");
    }
};

TEST_F(EditToleranceTest, TheCylinderPageStoresWhatIsTyped) {
    const double start[3] = {0, 0, 0}, end[3] = {0, 0, 1};
    CylinderParams p;
    // The parameters keep pointers to the local arrays, so these have to live until the feature is
    // built.
    p.axisStart = p.location = start;
    p.axisEnd = end;
    p.radius = 0.5;
    p.sizeMode = '6';
    p.plane = '2';
    ent_tp* last = Add(NewCylinderFeature(m_frame->Document(), p));
    ASSERT_NE(last, nullptr);
    // Selects the bilateral form, which the page's title then has to name.
    last->flags.SetBits(Bitflags::Bilateral, true);
    CString title, label;
    EditLast([&](CPropertyPage& page) {
        title = page.GetCaption();
        page.GetDlgItemText(5442, label);
        page.SetDlgItemText(5465, "1");
    });
    EXPECT_EQ(title, CString("BiLateral Tolerance ~ Cylinder"));
    EXPECT_EQ(label, CString("OD"));
    // Row 'R' takes the typed nominal once OK has closed the sheet.
    EXPECT_NEAR(last->GetTolNominal(ent_tp::ToleranceRow('R')), 1.0, 1e-12);
}

TEST_F(EditToleranceTest, ThePlanePageRelabelsThePierceRowForAnotherAxis) {
    const double point[3] = {0, 0, 0}, up[3] = {0, 0, 1};
    ent_tp* plane = AddPlane(point, up);
    ASSERT_NE(plane, nullptr);
    // Axis code '8' stands for Z, so the pierce row starts with that label. The click has to
    // change the label to Y at once, while the page is still open, and OK then stores '9' in the
    // plane.
    plane->axisCode = '8';
    CString title, before, after;
    EditLast([&](CPropertyPage& page) {
        title = page.GetCaption();
        page.GetDlgItemText(5303, before);
        QTest::mouseClick(page.GetDlgItem(5141)->GetSafeHwnd(), Qt::LeftButton);
        page.GetDlgItemText(5303, after);
    });
    EXPECT_EQ(title, CString("BiLateral Tolerance ~ Plane"));
    EXPECT_EQ(before, CString("Z"));
    EXPECT_EQ(after, CString("Y"));
    EXPECT_EQ(plane->axisCode, '9');
}

TEST_F(EditToleranceTest, APolarPointInSpaceGetsThePolar3DPageThatStoresOnOk) {
    // The polar radius of (3,4) is 5, the same value that is typed as the nominal below.
    ent_tp* point = AddPoint(3.0, 4.0, 0.0, '5');
    ASSERT_NE(point, nullptr);
    // This flag on a point with plane code '5' is what leads to the Polar 3D page.
    point->flags.SetBits(Bitflags::Polar, true);
    CString title, label;
    bool hidden = false;
    EditLast([&](CPropertyPage& page) {
        title = page.GetCaption();
        page.GetDlgItemText(5303, label);
        hidden = page.GetDlgItem(1001)->GetSafeHwnd()->isHidden();
        page.SetDlgItemText(5457, "5");
    });
    EXPECT_EQ(title, CString("BiLateral Tolerance ~ Polar 3D"));
    EXPECT_EQ(label, CString("Pol-R"));
    EXPECT_TRUE(hidden);
    EXPECT_NEAR(point->GetTolNominal(ent_tp::ToleranceRow('E')), 5.0, 1e-12);
}

TEST_F(EditToleranceTest, AnInsideCircleGetsTheMaterialConditionPageWithItsBonusAndLimits) {
    ent_tp* bore = AddCircle(1.0, 2.0, 0.5);
    ASSERT_NE(bore, nullptr);
    bore->block.circle.sizeMode = '2';
    // The other tolerance formats, metric and polar are cleared first, so MMC alone decides which
    // page comes up, and the numbers are in inches and Cartesian.
    bore->flags.SetBits(Bitflags::ToleranceFormats | Bitflags::Metric | Bitflags::Polar, false);
    bore->flags.SetBits(Bitflags::MMC, true);
    // Diameter 1.0 between the limits 0.97 and 1.01.
    bore->SetTolerance('R', 0.99, 0.02, -0.02, 1, false);
    std::vector<CString> titles;
    CString mmcBonus, lmcBonus, method, limitsCaption;
    // Takes copies of the values, because the limits dialog belongs to the command and they are
    // compared after it has closed.
    CTolCodeDlg shownLimits;
    {
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (auto* entry = dynamic_cast<CDataEntry*>(r.window)) {
                PressButton(entry, IDOK);
                return IDOK;
            }
            // Opened by a click inside the sheet branch below, so the responder is entered a
            // second time while the sheet is still open. Cancelling returns to that click.
            if (auto* limits = dynamic_cast<CTolCodeDlg*>(r.window)) {
                limitsCaption = CString(limits->GetSafeHwnd()->windowTitle().toStdString());
                shownLimits.m_nCharacteristic = limits->m_nCharacteristic;
                shownLimits.m_strActual = limits->m_strActual;
                shownLimits.m_strNominal = limits->m_strNominal;
                shownLimits.m_strPlus = limits->m_strPlus;
                return IDCANCEL;
            }
            auto* sheet = dynamic_cast<CPropertySheet*>(r.window);
            EXPECT_NE(sheet, nullptr) << r.Describe();
            if (!sheet) return IDCANCEL;
            for (int i = 0; i < sheet->GetPageCount(); ++i) titles.push_back(sheet->GetPage(i)->GetCaption());
            CPropertyPage& page = *sheet->GetActivePage();
            // Sets a nominal X of 1.5 against the actual 1.0, a nominal Y of 2 that matches, and
            // the feature tolerance of 0.005.
            page.SetDlgItemText(5457, "1.5");
            page.SetDlgItemText(5464, "2");
            page.SetDlgItemText(5448, "0.005");
            // Read before the switch to LMC, because the same field shows the bonus of whichever
            // condition is active.
            page.GetDlgItemText(5451, mmcBonus);
            QTest::mouseClick(page.GetDlgItem(5536)->GetSafeHwnd(), Qt::LeftButton);
            page.GetDlgItemText(5451, lmcBonus);
            page.GetDlgItemText(5454, method);
            QTest::mouseClick(page.GetDlgItem(1000)->GetSafeHwnd(), Qt::LeftButton);
            PressButton(sheet, IDOK);
            return IDOK;
        });
        FromMenu("Edit Tolerance");
    }
    EXPECT_EQ(titles, (std::vector<CString>{"Tolerance - MMC / LMC / RFS", "BiLateral Tolerance"}));
    // At MMC the bonus is the distance from the smallest bore, 1.0 - 0.97 = 0.03; at LMC it is the
    // distance to the largest, 1.01 - 1.0 = 0.01.
    EXPECT_NEAR(std::atof(mmcBonus.c_str()), 0.03, 1e-9);
    EXPECT_NEAR(std::atof(lmcBonus.c_str()), 0.01, 1e-9);
    EXPECT_EQ(method, CString("LMC "));
    EXPECT_EQ(limitsCaption, CString("Process Control Tolerance Limits"));
    EXPECT_EQ(shownLimits.m_nCharacteristic, 615u);
    // 0.5 off in X: the diametral position 1.0; the total is the feature tolerance and the LMC bonus.
    EXPECT_NEAR(std::atof(shownLimits.m_strActual.c_str()), 1.0, 1e-9);
    // Doubling the 0.5 deviation gives the actual 1.0 above; the limit below is 0.005 + 0.01 =
    // 0.015.
    EXPECT_NEAR(std::atof(shownLimits.m_strNominal.c_str()), 0.005, 1e-9);
    EXPECT_NEAR(std::atof(shownLimits.m_strPlus.c_str()), 0.015, 1e-9);
    // The click on the page reaches the feature's flags when OK is pressed, although the bore came
    // in with MMC.
    EXPECT_TRUE(bore->flags.TestBits(Bitflags::LMC));
    EXPECT_NEAR(bore->GetTolNominal(ent_tp::ToleranceRow('F')), 0.005, 1e-12);
    EXPECT_NEAR(bore->GetTolNominal(ent_tp::ToleranceRow('A')), 1.0, 1e-9);
}

TEST_F(FeatureCommandsTest, TheConeDropTestWithoutAGeometricFeatureDoesNothing) {
    // Empties the program, so the command finds no feature to work on and must return without
    // adding a step.
    Program().DeleteFeatures();
    const int before = Count();
    m_frame->SendMessage(WM_COMMAND, ID_CONE_DROP_TEST, 0);
    EXPECT_EQ(Count(), before);
}

TEST_F(FeatureCommandsTest, TheFeatureProfilerOpensForAPickedPlaneAndClosesAgain) {
    const double point[3] = {0, 0, 0}, up[3] = {0, 0, 1};
    ent_tp* plane = AddPlane(point, up);
    Highlight({plane});
    FromMenu("Feature Profiler");
    // Stops here if the window did not open, since the next line goes through the pointer.
    ASSERT_NE(m_frame->Tolerance().m_pProfiler, nullptr);
    EXPECT_EQ(m_frame->Tolerance().m_pProfiler->GetFeatureId(), plane->GetUniqueId());
    // The same menu item closes an open profiler and clears the pointer. The plane stays
    // highlighted throughout, so the third call opens the window on it again.
    FromMenu("Feature Profiler");
    EXPECT_EQ(m_frame->Tolerance().m_pProfiler, nullptr);
    FromMenu("Feature Profiler");
    EXPECT_EQ(m_frame->Tolerance().m_pProfiler->GetFeatureId(), plane->GetUniqueId()) << "left open for the window's close";
}
