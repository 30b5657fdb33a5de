// The Construct commands on the main window: their menu, their enabling, and what the operator sees.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <QWidget>
#include <vector>
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "ornvik/construct/bisectdlg.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/construct/extdistance.h"
#include "ornvik/construct/extendeddistances.h"
#include "ornvik/geometry/math.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/measure/intersectselector.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"

namespace {
// Runs the Construct commands through the main window and checks both the feature they make and
// what the operator sees. The Add helpers fill the program; a test then marks two features in the
// graphic selection, or leaves the command to find its own, and sends the command. Where a dialog
// opens, a CModalResponderScope set up beforehand plays the operator inside SendMessage and copies
// what it sees into locals, which are checked once the command has returned. The result is read
// from the tail of program object 1's steps, where a new feature lands.
class ConstructWindowTest : public AppTest {
protected:
    // The flag is changed after Start, because it is the new inspection opened there that has no
    // part coordinate system.
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        // A new inspection has no part coordinate system yet; these tests work as if one were complete.
        systemState.generalFlags.SetBits(Bitflags::PcsStatus, false);
    }
    // The radius is fixed at 0.5 and the normal points along Z; the crossings expected in the line
    // and circle test depend on both.
    ent_tp* AddCircle(double x, double y) {
        CircleParams p;
        p.method = 'M';
        Set3(p.location, x, y, 0);
        Set3(p.centre, x, y, 0);
        Set3(p.normal, 0, 0, 1);
        p.radius = 0.5;
        p.sizeMode = '2';
        p.plane = '2';
        return m_frame->AddFeature(NewCircleFeature(m_frame->Document(), p));
    }
    // Raw, location and compensated are one and the same position, so a distance between two such
    // points is just the difference of their x. The plane character also serves as the approach,
    // which lets a test make two points that do not match.
    ent_tp* AddPoint(double x, char plane) {
        const double p[3] = {x, 0, 0}, dir[3] = {1, 0, 0};
        PointParams params;
        params.raw = params.location = params.compensated = p;
        params.direction = dir;
        params.approach = params.plane = plane;
        return m_frame->AddFeature(NewPointFeature(m_frame->Document(), params));
    }
    // Lines and planes share one parameter type and one maker; kKindLine is what makes this a line
    // from a to b, located at a.
    ent_tp* AddLine(const double* a, const double* b) {
        LinePlaneParams params;
        params.method = 'M';
        params.first = a;
        params.second = b;
        params.location = a;
        params.plane = '2';
        return m_frame->AddFeature(NewLinePlaneFeature(m_frame->Document(), kKindLine, params));
    }
    // Asks the window's update rule directly, so the answer does not depend on the menu having
    // been refreshed.
    bool Enabled(UINT id) {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(m_frame, FALSE);
        return ui.m_bEnabled;
    }
};

// The empty-program test walks this list, so a new Construct command is covered by it only once
// its id is added here.
const UINT kConstructCommands[] = {ID_CONSTRUCT_BISECTOR, ID_CONSTRUCT_INTERSECT,
                                   ID_CONSTRUCT_DISTANCE, ID_CONSTRUCT_EXT_DISTANCE, ID_CONSTRUCT_ANGLE,
                                   ID_CONSTRUCT_LINE,     ID_CONSTRUCT_CIRCLE,       ID_CONSTRUCT_PLANE,
                                   ID_CONSTRUCT_SPHERE,   ID_CONSTRUCT_CONE,         ID_CONSTRUCT_CYLINDER,
                                   ID_ANALYSIS_CONE_OFFSET, ID_ANALYSIS_CONE_DIAMETER, ID_CONE_DROP_TEST};
}  // namespace

TEST_F(ConstructWindowTest, AnEmptyProgramShowsTheConstructCommandsDisabled) {
    // A new inspection brings steps of its own, which have to go before the program counts as
    // empty.
    m_frame->Document().GetProgramObject(1)->DeleteFeatures();
    // GetMenuState reads the state stored in the menu, so the menu is brought up to date first.
    // Enabled then asks the rule itself, and the two must agree.
    m_frame->UpdateCmdUI();
    CMenu& menu = *m_frame->GetMenu();
    for (UINT id : kConstructCommands) {
        EXPECT_EQ(menu.GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED) << id;
        EXPECT_FALSE(Enabled(id)) << id;
    }
}

TEST_F(ConstructWindowTest, TheDistanceOfTwoPickedCirclesIsListed) {
    ent_tp* a = AddCircle(1, 2);
    // This circle and the point added last are decoys: a command that took the last two features
    // instead of the picked pair would miss the expected distance.
    AddCircle(50, 50);
    ent_tp* b = AddCircle(4, 6);
    AddPoint(9, '6');
    // The selection holds graphic ids, which are a feature's unique id plus kIdOffset; the bare id
    // would not name the feature here.
    m_frame->m_GraphicWin.m_Selection.Add(a->GetUniqueId() + CGraphicSelection::kIdOffset);
    m_frame->m_GraphicWin.m_Selection.Add(b->GetUniqueId() + CGraphicSelection::kIdOffset);
    ASSERT_TRUE(Enabled(ID_CONSTRUCT_DISTANCE));
    const size_t before = ListedLines().size();
    m_frame->SendMessage(WM_COMMAND, ID_CONSTRUCT_DISTANCE, 0);
    ent_tp* last = static_cast<ent_tp*>(m_frame->Document().GetProgramObject(1)->steps->GetTail());
    ASSERT_EQ(last->kind, kKindDistance);
    // The delta is the first feature minus the second: 1 - 4 = -3 and 2 - 6 = -4.
    EXPECT_DOUBLE_EQ(last->block.distance.delta[0], -3);
    EXPECT_DOUBLE_EQ(last->block.distance.delta[1], -4);
    const std::vector<CString> lines = ListedLines();
    ASSERT_GT(lines.size(), before);
    // Only lines added since the command are searched, so the circles and the point listed earlier
    // cannot satisfy the check.
    bool named = false;
    for (size_t i = before; i < lines.size(); ++i) named = named || lines[i].Find(AfxLoadString(1097).c_str()) >= 0;
    EXPECT_TRUE(named);
}

TEST_F(ConstructWindowTest, ARefusedPairShowsTheWarning) {
    // The two points differ in their plane character, which greys the plain distance. The extended
    // distance stays enabled and refuses only when it is run.
    AddPoint(0, '6');
    AddPoint(5, '9');
    EXPECT_FALSE(Enabled(ID_CONSTRUCT_DISTANCE));
    ASSERT_TRUE(Enabled(ID_CONSTRUCT_EXT_DISTANCE));
    std::vector<CString> texts;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        texts.push_back(r.text);
        return IDOK;
    });
    // Counted before the command, since a refusal must leave the program with no added step.
    const int steps = m_frame->Document().GetProgramObject(1)->steps->GetCount();
    m_frame->SendMessage(WM_COMMAND, ID_CONSTRUCT_EXT_DISTANCE, 0);
    EXPECT_EQ(texts, std::vector<CString>{"Warning! There are no features compatible with your request!"});
    EXPECT_EQ(m_frame->Document().GetProgramObject(1)->steps->GetCount(), steps);
}

TEST_F(ConstructWindowTest, TheSelectionDialogsConstructionFreesTheSelection) {
    ent_tp* a = AddPoint(0, '6');
    ent_tp* b = AddPoint(5, '6');
    AddPoint(7, '6');
    // This entry takes plain unique ids, without the graphic selection's offset. The third point
    // is a decoy: the chosen pair gives 0 - 5 = -5, the last two would give 5 - 7 = -2.
    m_frame->Construct().RunSelectedConstruction(ID_CONSTRUCT_DISTANCE, {a->GetUniqueId(), b->GetUniqueId()});
    ent_tp* last = static_cast<ent_tp*>(m_frame->Document().GetProgramObject(1)->steps->GetTail());
    ASSERT_EQ(last->kind, kKindDistance);
    EXPECT_DOUBLE_EQ(last->block.distance.delta[0], -5);
    // The list of chosen features must not outlive the construction, so both the pointer and the
    // count are back at nothing.
    EXPECT_EQ(m_frame->Construct().m_pConstructSel, nullptr);
    EXPECT_EQ(m_frame->Construct().m_nConstructSel, 0);
}

namespace {
// A click on the node's picture, where the operator sees it.
void ClickNode(CWnd& dialog, const PlotNode& node, Qt::MouseButton button = Qt::LeftButton, bool twice = false,
               int pictureId = CExtDistSides::IDC_PICTURE) {
    // The default id fits the two extended-distance dialogs; the intersection dialog has its plot
    // under another id and passes it. A failed ASSERT leaves only this helper, and the calling
    // test goes on.
    auto* picture = dynamic_cast<CNodePicture*>(dialog.GetDlgItem(pictureId));
    ASSERT_NE(picture, nullptr);
    // The position is worked out at the moment of the click, so it stays right after a zoom has
    // moved the node on the screen.
    const CPoint at = picture->ToDevice(node.x, node.y);
    if (twice)
        QTest::mouseDClick(picture->GetSafeHwnd(), button, Qt::NoModifier, QPoint(at.x, at.y));
    else
        QTest::mouseClick(picture->GetSafeHwnd(), button, Qt::NoModifier, QPoint(at.x, at.y));
}
}  // namespace

TEST_F(ConstructWindowTest, TheOperatorPicksTheOutsidesOfACylinderAndASphere) {
    // The cylinder's axis runs along Z through the origin and the sphere's centre lies 5 away from
    // it in x. With radii 1 and 0.5 the outsides are 5 + 1 + 0.5 = 6.5 apart.
    const double a[3] = {0, 0, 0}, b[3] = {0, 0, 10}, c[3] = {5, 0, 3};
    CylinderParams cp;
    cp.axisStart = a;
    cp.axisEnd = b;
    cp.location = a;
    cp.radius = 1.0;
    cp.sizeMode = '2';
    cp.plane = '2';
    m_frame->AddFeature(NewCylinderFeature(m_frame->Document(), cp));
    SphereParams sp;
    sp.centre = sp.location = c;
    sp.radius = 0.5;
    sp.sizeMode = '6';
    sp.plane = '5';
    m_frame->AddFeature(NewSphereFeature(m_frame->Document(), sp));

    CString label, shown;
    int opened = 0;
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        auto* dialog = dynamic_cast<CExtDistCylSphere*>(r.window);
        EXPECT_NE(dialog, nullptr) << r.Describe();
        if (!dialog) return IDCANCEL;
        ++opened;
        dialog->GetSafeHwnd()->show();
        // Nodes 0 and 5 are the outer sides of the two features, which the label checked below
        // confirms.
        ClickNode(*dialog, dialog->GetNode(0));
        ClickNode(*dialog, dialog->GetNode(5));
        dialog->GetDlgItemText(CExtDistSides::IDC_SELECTION, label);
        // Taken while the dialog is open and looked for in the listing afterwards, so the
        // operator's preview and the listed result must carry the same text.
        shown = dialog->GetDistanceText();
        // The distance is made although the responder then answers IDCANCEL, so it is the press of
        // OK that counts.
        PressButton(dialog, IDOK);
        return IDCANCEL;
    });
    const size_t before = ListedLines().size();
    m_frame->SendMessage(WM_COMMAND, ID_CONSTRUCT_EXT_DISTANCE, 0);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(label, "External / External");
    EXPECT_FALSE(shown.IsEmpty());
    ent_tp* last = static_cast<ent_tp*>(m_frame->Document().GetProgramObject(1)->steps->GetTail());
    ASSERT_EQ(last->kind, kKindDistance);
    EXPECT_DOUBLE_EQ(last->block.distance.delta[0], 6.5);
    const std::vector<CString> lines = ListedLines();
    ASSERT_GT(lines.size(), before);
    bool listed = false;
    for (size_t i = before; i < lines.size(); ++i) listed = listed || lines[i].Find(shown.c_str()) >= 0;
    EXPECT_TRUE(listed) << shown;
}

TEST_F(ConstructWindowTest, TheOperatorAnchorsAndEndsACircleDistanceWithTheTwoButtons) {
    AddCircle(1, 2);
    AddCircle(4, 6);
    CString x, y;
    int startAfterDoubleClick = 0;
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        auto* dialog = dynamic_cast<CExtendedDistances*>(r.window);
        EXPECT_NE(dialog, nullptr) << r.Describe();
        if (!dialog) return IDCANCEL;
        dialog->GetSafeHwnd()->show();
        // A left click anchors the start at node 3, and the double click on the same node takes
        // the anchor away again, leaving -1.
        ClickNode(*dialog, dialog->GetNode(3));
        ClickNode(*dialog, dialog->GetNode(3), Qt::LeftButton, true);
        startAfterDoubleClick = dialog->m_nStart;
        // Left sets the start and right the end. The two node numbers come back in the finished
        // feature as auxInt1 = 1 and subMethodId = 7.
        ClickNode(*dialog, dialog->GetNode(1));
        ClickNode(*dialog, dialog->GetNode(7), Qt::RightButton);
        dialog->GetDlgItemText(CExtendedDistances::IDC_VALUE1, x);
        dialog->GetDlgItemText(CExtendedDistances::IDC_VALUE2, y);
        PressButton(dialog, IDOK);
        return IDCANCEL;
    });
    m_frame->SendMessage(WM_COMMAND, ID_CONSTRUCT_EXT_DISTANCE, 0);
    EXPECT_EQ(startAfterDoubleClick, -1);
    // Two characters hold the sign and the first digit, which keeps the check free of the number
    // of decimals shown.
    EXPECT_EQ(x.Left(2), "-3");
    EXPECT_EQ(y.Left(2), "-4");
    ent_tp* last = static_cast<ent_tp*>(m_frame->Document().GetProgramObject(1)->steps->GetTail());
    ASSERT_EQ(last->kind, kKindDistance);
    EXPECT_EQ(last->method, 'E');
    EXPECT_EQ(last->auxInt1, 1);
    EXPECT_EQ(last->subMethodId, 7);
    EXPECT_DOUBLE_EQ(last->block.distance.delta[0], -3);
    EXPECT_DOUBLE_EQ(last->block.distance.delta[1], -4);
}

TEST_F(ConstructWindowTest, TheOperatorPicksTheSecondBisectorOfTwoCrossingLines) {
    // The lines y = 1 and x = 2 cross at right angles in (2, 1), so the bisectors run at 45
    // degrees: y = x - 1 and y = 3 - x.
    const double a0[3] = {0, 1, 0}, a1[3] = {10, 1, 0}, b0[3] = {2, -5, 0}, b1[3] = {2, 5, 0};
    AddLine(a0, a1);
    AddLine(b0, b1);
    ASSERT_TRUE(Enabled(ID_CONSTRUCT_BISECTOR));
    std::vector<CString> values;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        auto* dialog = dynamic_cast<CBisectDlg*>(r.window);
        if (!dialog) return IDCANCEL;
        // Four value groups of two rows each make the eight texts counted below; the second row's
        // id is the first one's plus 1.
        for (int first : {CBisectDlg::IDC_PIERCE_VALUE_1, CBisectDlg::IDC_ATTITUDE_VALUE_1,
                          CBisectDlg::IDC_PIERCE_VALUE_2, CBisectDlg::IDC_ATTITUDE_VALUE_2})
            for (int row = 0; row < 2; ++row) {
                CString text;
                dialog->GetDlgItemText(first + row, text);
                values.push_back(text);
            }
        // The second solution is chosen before OK, and subMethodId 2 then shows that the choice
        // reached the feature.
        PressButton(dialog, CBisectDlg::IDC_ITEM_2);
        PressButton(dialog, IDOK);
        return IDOK;
    });
    m_frame->SendMessage(WM_COMMAND, ID_CONSTRUCT_BISECTOR, 0);
    ASSERT_EQ(values.size(), 8u);
    for (const CString& v : values) EXPECT_FALSE(v.IsEmpty());
    ent_tp* last = static_cast<ent_tp*>(m_frame->Document().GetProgramObject(1)->steps->GetTail());
    ASSERT_EQ(last->kind, kKindLine);
    EXPECT_EQ(last->auxInt1, 'B');
    EXPECT_EQ(last->subMethodId, 2);
    // The second bisector falls as the first line rises: y = 3 - x.
    EXPECT_NEAR(last->block.line.end[0] - last->block.line.start[0],
                last->block.line.start[1] - last->block.line.end[1], 1e-9);
}

// A line cutting a circle: the operator hovers a node and sees its call-out, zooms with the wheel, clicks
// the second crossing and selects it; the point made lies there.
TEST_F(ConstructWindowTest, TheOperatorPicksACrossingOfALineAndACircleWithTheMouse) {
    // The line passes 0.3 above the circle's centre, so with radius 0.5 it cuts at sqrt(0.25 -
    // 0.09) = 0.4 either side of x = 1, that is at 0.6 and 1.4.
    const double a[3] = {-2, 2.3, 0}, b[3] = {4, 2.3, 0};
    ent_tp* line = AddLine(a, b);
    ent_tp* circle = AddCircle(1, 2);
    m_frame->m_GraphicWin.m_Selection.Add(line->GetUniqueId() + CGraphicSelection::kIdOffset);
    m_frame->m_GraphicWin.m_Selection.Add(circle->GetUniqueId() + CGraphicSelection::kIdOffset);
    ASSERT_TRUE(Enabled(ID_CONSTRUCT_INTERSECT));
    int hovered = -1, offered = 0;
    double unzoomed = 0.0, zoomed = 0.0;
    std::vector<CString> asked;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        auto* s = dynamic_cast<CIntersectSelector*>(r.window);
        if (!s) {
            // Any other modal call is noted and cancelled, and the list must be empty at the end,
            // so an unexpected warning shows up by its text.
            asked.push_back(r.Describe());
            return IDCANCEL;
        }
        // GetNodeEnd is one past the last node, so the difference is the number of nodes offered.
        offered = s->GetNodeEnd() - s->GetNodeStart();
        auto* picture = dynamic_cast<CNodePicture*>(s->GetDlgItem(CIntersectSelector::IDC_PLOT));
        if (!picture) {
            // ASSERT cannot be used here, as it returns nothing and the lambda has to return a
            // value.
            ADD_FAILURE() << "no plot";
            return IDCANCEL;
        }
        const CPoint at = picture->ToDevice(s->GetPlotNode(4).x, s->GetPlotNode(4).y);
        QMouseEvent move(QEvent::MouseMove, QPointF(at.x, at.y), picture->GetSafeHwnd()->mapToGlobal(QPointF(at.x, at.y)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(picture->GetSafeHwnd(), &move);
        hovered = s->GetHoveredNode();
        unzoomed = s->GetScale();
        // An angle delta of 120 is one notch of an ordinary wheel, turned away from the user.
        QWheelEvent wheel(QPointF(at.x, at.y), picture->GetSafeHwnd()->mapToGlobal(QPointF(at.x, at.y)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(picture->GetSafeHwnd(), &wheel);
        zoomed = s->GetScale();
        // Zooming with the wheel also ticks the dialog's zoom box, so the two stay in step.
        EXPECT_EQ(s->IsDlgButtonChecked(CIntersectSelector::IDC_ZOOM), 1u);
        // The zoom has changed the scale, so the position used for hovering may no longer be the
        // node's; ClickNode maps it afresh.
        ClickNode(*s, s->GetPlotNode(4), Qt::LeftButton, false, CIntersectSelector::IDC_PLOT);
        EXPECT_EQ(s->GetSelectedNode(), 4);
        PressButton(s, IDOK);
        return s->GetModalResult();
    });
    m_frame->SendMessage(WM_COMMAND, ID_CONSTRUCT_INTERSECT, 0);
    EXPECT_EQ(asked, std::vector<CString>{});
    EXPECT_EQ(offered, 5);
    EXPECT_EQ(hovered, 4);
    // The crossings lie 0.8 apart and the circle is 1.0 across, so fitting the crossings takes a
    // larger scale.
    EXPECT_GT(zoomed, unzoomed) << "the crossings span less than the circle";
    ent_tp* last = static_cast<ent_tp*>(m_frame->Document().GetProgramObject(1)->steps->GetTail());
    ASSERT_EQ(last->kind, kKindPoint);
    // Either crossing passes, 0.6 or 1.4, as the test does not fix which of them node 4 is.
    EXPECT_NEAR(std::fabs(last->block.point.point[0] - 1.0), 0.4, 1e-9);
    EXPECT_NEAR(last->block.point.point[1], 2.3, 1e-9);
}
