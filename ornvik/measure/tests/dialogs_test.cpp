/*
 * Checks the dialogs of the measuring code: the out-of-form question, the probe compensation
 * choice, the axis choice and the intersection selector. A test sets the global state that the
 * dialog reads, then calls its methods directly or runs DoModal under a CModalResponderScope. The
 * responder's lambda reads the controls and presses buttons while the dialog is open; what it
 * finds goes out through captured references and is compared after DoModal returns.
 */
#include "framework/core/profile.h"
#include "measuretest.h"
#include "framework/core/stringtable.h"
#include "ornvik/coordsys/dialogs/selectaxisdlg.h"
#include "ornvik/geometry/math.h"
#include "ornvik/measure/intersectselector.h"
#include "ornvik/measure/outoftoldlg.h"
#include "ornvik/measure/probecompsel.h"

namespace {
using OutOfFormDialog = MeasureTest;

TEST_F(OutOfFormDialog, MetricTextsAndHitsSuppressedWhileOpen) {
    systemState.generalFlags = Bitflags::Metric;
    // The limit text 0.0254 mm is 0.001 inch. The error of 0.0015 exceeds it by 0.0005 inch, which
    // is 0.0127 mm at the four decimals asked for.
    COutOfTolDlg dlg(0.0015, 4);
    CModalResponderScope answer([](CModalRequest& r) -> INT_PTR {
        CString limit, excess;
        r.window->GetDlgItemText(COutOfTolDlg::IDC_LIMIT, limit);
        r.window->GetDlgItemText(COutOfTolDlg::IDC_EXCESS, excess);
        EXPECT_EQ(limit, "0.0254");
        EXPECT_EQ(excess, "0.0127");
        EXPECT_TRUE(hitsSuppressed);
        PressButton(r.window, IDOK);
        return 0;
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(hitsSuppressed);
}

TEST_F(OutOfFormDialog, ReMeasureEndsWithCancel) {
    // With one decimal an excess of 0.002 - 0.001 = 0.001 is shown as 0.0.
    COutOfTolDlg dlg(0.002, 99);
    CModalResponderScope answer([](CModalRequest& r) -> INT_PTR {
        PressButton(r.window, COutOfTolDlg::IDC_REMEASURE);
        return 0;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.GetExcessText(), "0.0");  // precision outside 1..20 is 1
    EXPECT_FALSE(hitsSuppressed);
}

using ProbeCompSelTest = MeasureTest;

// Runs the selector once and returns the index of the radio button that was checked when it
// opened, or -2 if none was. A check of 0 leaves the choice as it opened; otherwise that button is
// checked before the press.
int ShowSelector(int press, int check = 0) {
    CProbeCompSel dlg;
    int shown = -2;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        // The position in this array is the choice number the callers compare with, so the order
        // matters: the last entry, index 4, is the choice without compensation.
        const int ids[] = {5021, 5035, 5036, 5037, 5352};
        for (int i = 0; i < 5; ++i)
            if (r.window->IsDlgButtonChecked(ids[i])) shown = i;
        // Done after the loop, so that the result is the opening state and not the choice made
        // here.
        if (check) r.window->CheckDlgButton(check, 1);
        PressButton(r.window, press);
        return 0;
    });
    dlg.DoModal();
    return shown;
}

// The two calls depend on each other. The first opens on the outside diameter, because both flags
// are 0, and stores choice 4 without touching the flags. The second must open on that stored
// choice although the flags are unchanged; choosing the inside radius then sets both.
TEST_F(ProbeCompSelTest, OpensOnTheFlagsThenOnTheRememberedChoice) {
    systemState.insideSize = 0;
    systemState.radiusSize = 0;
    EXPECT_EQ(ShowSelector(IDOK, CProbeCompSel::IDC_NO_COMP), CProbeCompSel::kOutsideDiameter);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("PrSel", "Choice", -1), 4);
    EXPECT_EQ(systemState.insideSize, 0);
    EXPECT_EQ(systemState.radiusSize, 0);
    EXPECT_EQ(ShowSelector(IDOK, CProbeCompSel::IDC_INSIDE_RADIUS), CProbeCompSel::kNoComp);
    EXPECT_EQ(systemState.insideSize, 1);
    EXPECT_EQ(systemState.radiusSize, 1);
}

TEST_F(ProbeCompSelTest, CancelChangesNothing) {
    EXPECT_EQ(ShowSelector(IDCANCEL, CProbeCompSel::IDC_INSIDE_RADIUS), CProbeCompSel::kOutsideDiameter);
    // The default of -1 comes back, which shows that nothing was written to the profile even
    // though another button was checked before Cancel.
    EXPECT_EQ(AfxGetProfile().GetProfileInt("PrSel", "Choice", -1), -1);
    EXPECT_EQ(systemState.insideSize, 0);
}
}  // namespace

namespace {
using SelectAxisTest = MeasureTest;

// The rows pair a working plane with the captions and enabled states expected of the three axes.
// The axis normal to the plane reads n/a and is disabled, while a line parallel to an axis changes
// the caption but leaves the button enabled. In the metric row 1.25 inches is shown as 31.750 and
// 3 inches as 76.200.
TEST_F(SelectAxisTest, EachAxisShowsItsPierceCoordinateAndTheNormalAxisHasNone) {
    const double p[3] = {1.25, -2.5, 3.0}, none[3] = {0.0, 0.0, 0.0}, alongX[3] = {1.0, 0.0, 0.0};
    // The precision is global, so it is put back at the end. The loop uses EXPECT and not ASSERT,
    // so a failing row cannot return before that.
    const int savedPrecision = displayPrecision;
    displayPrecision = 3;
    struct Case {
        char plane;
        const double* d;
        bool metric;
        const char* captions[3];
        bool enabled[3];
    } cases[] = {
        {'2', none, false, {"&X = 1.250", "&Y = -2.500", "&Z = n/a"}, {true, true, false}},
        {'B', none, false, {"&X = n/a", "&Y = -2.500", "&Z = 3.000"}, {false, true, true}},
        {'5', alongX, false, {"&X = ( Parallel )", "&Y = -2.500", "&Z = 3.000"}, {true, true, true}},
        {'4', none, true, {"&X = 31.750", "&Y = n/a", "&Z = 76.200"}, {true, false, true}},
    };
    for (const Case& c : cases) {
        // The flags are replaced as a whole, so the metric row does not carry over to another.
        systemState.generalFlags = c.metric ? DWORD(Bitflags::Metric) : DWORD(0);
        CSelectAxisDlg dlg;
        systemState.workingPlane = c.plane;
        dlg.SetupForFeature(p, c.d, true);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_EQ(dlg.GetCaption(axis), c.captions[axis]) << c.plane << axis;
            EXPECT_EQ(dlg.IsAxisEnabled(axis), c.enabled[axis]) << c.plane << axis;
        }
    }
    displayPrecision = savedPrecision;
}

TEST_F(SelectAxisTest, AnAxisButtonAnswersItsCodeAndCancelNone) {
    const double p[3] = {1.0, 2.0, 3.0}, none[3] = {0.0, 0.0, 0.0};
    struct Case {
        int button;
        char axis;
        bool zEnabled;
    } cases[] = {
        {CSelectAxisDlg::IDC_AXIS_X, '6', false},
        {CSelectAxisDlg::IDC_AXIS_Y, '9', false},
        {IDCANCEL, 0, false},
    };
    for (const Case& c : cases) {
        CSelectAxisDlg dlg;
        systemState.workingPlane = '2';
        dlg.SetupForFeature(p, none, true);
        // Starts as true, so the expected false can only come from the responder having looked at
        // the Z button, which working plane '2' disables.
        bool zEnabled = true;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            zEnabled = r.window->GetDlgItem(CSelectAxisDlg::IDC_AXIS_Z)->IsWindowEnabled() != FALSE;
            PressButton(r.window, c.button);
            return 0;
        });
        dlg.DoModal();
        EXPECT_EQ(dlg.GetAxis(), c.axis);
        EXPECT_EQ(zEnabled, c.zEnabled);
    }
}
}  // namespace

namespace {
using IntersectSelectorDialog = MeasureTest;

// Five distinct points along X.
void Nodes(double (*points)[3]) {
    // Node n lies at X = n + 1, so a coordinate tells which node it came from: 1.0 is node 0 and
    // 5.0 is node 4.
    for (int n = 0; n < CIntersectSelector::kNodes; ++n) Set3(points[n], n + 1.0, 0.0, 0.0);
}

// In line mode code 3 offers nodes 2 to 4; the end is exclusive, hence 5. Previous from node 2
// wraps to 4 and next from 4 wraps to 2, without entering nodes 0 and 1.
TEST_F(IntersectSelectorDialog, TheCodeOffersTheNodesAndTheKeysWrapWithinThem) {
    double points[5][3];
    Nodes(points);
    CIntersectSelector line;
    line.SetLineCircleMode();
    line.SetNodes(points, 3, 0.0, 'A', CurrentPcsSlot);
    EXPECT_EQ(line.GetNodeStart(), 2);
    EXPECT_EQ(line.GetNodeEnd(), 5);
    line.SelectNode(0);
    EXPECT_EQ(line.GetSelectedNode(), 2);
    line.SelectPrevious();
    EXPECT_EQ(line.GetSelectedNode(), 4);
    line.SelectNext();
    EXPECT_EQ(line.GetSelectedNode(), 2);
    // With nothing selected the next key lands on node 4 here, whereas the circles below start at
    // node 0.
    line.ClearSelection();
    line.SelectNext();
    EXPECT_EQ(line.GetSelectedNode(), 4);
    EXPECT_EQ(line.GetDescription(), AfxLoadString(1098));

    // In circle mode code 2 offers nodes 0 to 2. Choosing node 7 ends on the last one offered,
    // node 2, and a code that belongs to the line offers no nodes.
    CIntersectSelector circles;
    circles.SetCircleCircleMode();
    circles.SetNodes(points, 2, 1.5, 'A', CurrentPcsSlot);
    EXPECT_EQ(circles.GetNodeEnd(), 3);
    circles.SelectNext();
    EXPECT_EQ(circles.GetSelectedNode(), 0);
    circles.SelectNode(7);
    EXPECT_EQ(circles.GetSelectedNode(), 2);
    circles.SetNodes(points, 4, 0.0, 'A', CurrentPcsSlot);
    EXPECT_EQ(circles.GetNodeEnd(), 0) << "code 4 is the line's";
}

// Both dialogs must answer without opening. The responder only counts its calls, and the final
// count of 0 proves that neither window was shown.
TEST_F(IntersectSelectorDialog, OneNodeIsChosenAtOnceAndNoneCloses) {
    double points[5][3];
    Nodes(points);
    int asked = 0;
    CModalResponderScope answer([&asked](CModalRequest&) -> INT_PTR {
        ++asked;
        return IDCANCEL;
    });
    CIntersectSelector touching;
    touching.SetLineCircleMode();
    touching.SetNodes(points, 1, 0.0, 'A', CurrentPcsSlot);
    EXPECT_EQ(touching.DoModal(), IDOK);
    EXPECT_EQ(touching.GetSelectedNode(), 0);
    double result[3];
    touching.GetResult(result);
    // X 1.0 is node 0, the single node that code 1 offers.
    EXPECT_EQ(result[0], 1.0);
    CIntersectSelector refused;
    refused.SetCircleCircleMode();
    refused.SetNodes(points, -1, 0.0, 'A', CurrentPcsSlot);
    EXPECT_EQ(refused.DoModal(), IDCANCEL);
    EXPECT_EQ(asked, 0);
}

TEST_F(IntersectSelectorDialog, SelectWithoutAPickCancelsAndTheRadiosShowThePick) {
    systemState.generalFlags = Bitflags::Metric;
    double points[5][3];
    Nodes(points);
    CIntersectSelector selector;
    selector.SetLineCircleMode();
    selector.SetNodes(points, 4, -0.5, 'A', CurrentPcsSlot);
    CString x, description;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        // The points panel has to be opened first, because its buttons are disabled while it is
        // collapsed. The button after the first is node 1 at X 2.0, shown in millimetres as
        // 50.800000.
        PressButton(r.window, CIntersectSelector::IDC_SHOW_POINTS);
        PressButton(r.window, CIntersectSelector::IDC_POINT_1 + 1);
        r.window->GetDlgItemText(CIntersectSelector::IDC_X, x);
        r.window->GetDlgItemText(CDialogDefault::IDC_NOTE2, description);
        PressButton(r.window, IDOK);
        return IDOK;
    });
    EXPECT_EQ(selector.DoModal(), IDOK);
    EXPECT_EQ(selector.GetSelectedNode(), 1);
    EXPECT_EQ(x, "50.800000");
    EXPECT_EQ(description, AfxLoadString(2473));
    // The distance keeps its sign.
    EXPECT_EQ(selector.GetDistance(), -0.5);

    CIntersectSelector nothing;
    nothing.SetLineCircleMode();
    nothing.SetNodes(points, 4, 0.0, 'A', CurrentPcsSlot);
    // Takes over from the responder above, which is still in scope. If the earlier one answered,
    // it would pick a node and the result would be IDOK.
    CModalResponderScope ok([](CModalRequest& r) -> INT_PTR {
        PressButton(r.window, IDOK);
        return IDOK;
    });
    EXPECT_EQ(nothing.DoModal(), IDCANCEL);
}

// The points panel opens collapsed, its controls disabled; shown, it lists the offered nodes only. Nodes
// closer than 0.01 inch say they are grouped.
TEST_F(IntersectSelectorDialog, ThePointsPanelListsTheOfferedNodesAndGroupedNodesAreNoted) {
    double points[5][3];
    // The nodes run from 1.000 to 1.004, so the whole group lies within the 0.01 inch that brings
    // up the note.
    for (int n = 0; n < CIntersectSelector::kNodes; ++n) Set3(points[n], 1.0 + 0.001 * n, 0.0, 0.0);
    CIntersectSelector selector;
    selector.SetLineCircleMode();
    selector.SetNodes(points, 3, 0.0, 'A', CurrentPcsSlot);
    // Each flag starts as the opposite of what is expected, so the checks fail if the responder
    // never runs.
    bool collapsedEnabled = true, shownEnabled = false, shown = false, hiddenAgain = true;
    CString row1, row2, note;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        auto* s = dynamic_cast<CIntersectSelector*>(r.window);
        // Any other window is cancelled, which leaves the flags at their failing values.
        if (!s) return IDCANCEL;
        collapsedEnabled = s->GetDlgItem(CIntersectSelector::IDC_POINT_1)->IsWindowEnabled();
        PressButton(s, CIntersectSelector::IDC_SHOW_POINTS);
        shown = s->ArePointsShown();
        shownEnabled = s->GetDlgItem(CIntersectSelector::IDC_POINT_1)->IsWindowEnabled();
        // Each row takes three ids, one per coordinate: offset 3 is the X of node 1 and offset 6
        // the X of node 2. Code 3 offers nodes 2 to 4, so the first stays empty and the second
        // reads 1.0 + 2 * 0.001.
        s->GetDlgItemText(CIntersectSelector::IDC_FIRST_ROW + 3, row1);
        s->GetDlgItemText(CIntersectSelector::IDC_FIRST_ROW + 6, row2);
        s->GetDlgItemText(CDialogDefault::IDC_NOTE, note);
        PressButton(s, CIntersectSelector::IDC_SHOW_POINTS);
        hiddenAgain = s->ArePointsShown();
        return IDCANCEL;
    });
    EXPECT_EQ(selector.DoModal(), IDCANCEL);
    EXPECT_FALSE(collapsedEnabled);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(shownEnabled);
    EXPECT_FALSE(hiddenAgain);
    EXPECT_EQ(row1, "") << "node 1 is not offered through the centre";
    EXPECT_EQ(row2, "1.002000");
    // The note counts all five nodes, although code 3 offers only three of them.
    EXPECT_EQ(note, FormatString("NOTE: The %d data points are grouped together and are not displayed as seperate "
                                 "nodes!\nUse <Zoom In> to expand.",
                                 5));
}
}  // namespace
