// The placing of the main window's child windows among the bars, from the rules alone and in the real
// window, and the display commands that change it.
#include "framework/gui/messages.h"
#include "ornvik/app/mainwndcommands.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"
#include "operator.h"

namespace {
// Base input for the rules tests: a 1000 by 700 client with a 20 pixel status bar and the strip,
// nothing else set. The tests copy it and change one mode or bar at a time, so a moved edge has
// one cause. The 75 pixel status window then leaves 700 - 20 - 75 = 605 rows, the bottom edge that
// recurs in the expectations.
CLayoutInput StripOnly() {
    CLayoutInput in;
    in.width = 1000;
    in.height = 700;
    in.statusBarHeight = 20;
    in.stripVisible = true;
    return in;
}

CLayoutBar Bar(UINT id, CLayoutBar::Edge edge, CRect rect) {
    CLayoutBar bar;
    bar.id = id;
    bar.visible = true;
    bar.edge = edge;
    bar.rect = rect;
    return bar;
}

// Checks position and size, not right and bottom, so numbers read as x, y, w, h. The EXPECT form
// reports all four values even when the first is wrong, and what names the pane.
void ExpectRect(const CRect& r, int x, int y, int w, int h, const char* what) {
    EXPECT_EQ(r.left, x) << what;
    EXPECT_EQ(r.top, y) << what;
    EXPECT_EQ(r.Width(), w) << what;
    EXPECT_EQ(r.Height(), h) << what;
}
}  // namespace

TEST(PaneLayout, TheStripHeadsTheResultsColumnBesideTheGraphicsAboveTheStatusWindow) {
    const CLayoutResult out = ComputePaneLayout(StripOnly());
    ExpectRect(out.status, 0, 700 - 20 - 75, 1000, 75, "status");
    // Only the results column gives up the strip's 12 rows: results start at 12 and keep 593,
    // while the graphics beside them start at 0 and keep 605.
    ExpectRect(out.strip, 0, 0, 500, 12, "strip");
    ExpectRect(out.results, 0, 12, 500, 605 - 12, "results");
    ExpectRect(out.graphics, 500, 0, 500, 605, "graphics");
    EXPECT_TRUE(out.graphicsShown);
    EXPECT_FALSE(out.resultsOnly);
}

TEST(PaneLayout, TheBarsAndModesMoveTheEdgesOfTheWorkArea) {
    {
        CLayoutInput in = StripOnly();
        in.pimora = true;
        CLayoutBar pim = Bar(kLayoutPimBar, CLayoutBar::Floating, CRect(800, 0, 1000, 300));
        in.bars.push_back(pim);
        CLayoutResult out = ComputePaneLayout(in);
        EXPECT_TRUE(out.resultsOnly);
        EXPECT_FALSE(out.graphicsShown);
        EXPECT_EQ(out.results.Width(), 1000) << "the Pimora bar floating";
        EXPECT_FALSE(out.stripPlaced);
        // The same rectangle as before, so the edge alone makes the difference: floating, the bar
        // costs no width; docked right, the results end at its left edge, 800.
        in.bars[0].edge = CLayoutBar::Right;
        EXPECT_EQ(ComputePaneLayout(in).results.Width(), 800) << "docked right";
    }
    {
        CLayoutInput in = StripOnly();
        in.fullDro = true;
        // This bar is overlapped, unlike the docked one above: its left edge is 760 and the
        // results run to 762, with the strip exactly as wide.
        in.bars.push_back(Bar(kLayoutFullDro, CLayoutBar::Right, CRect(760, 0, 1000, 605)));
        const CLayoutResult out = ComputePaneLayout(in);
        EXPECT_TRUE(out.resultsOnly);
        EXPECT_FALSE(out.graphicsShown);
        EXPECT_EQ(out.results.right, 762) << "two pixels past the bar's left edge";
        EXPECT_EQ(out.strip.Width(), 762);
    }
    {
        CLayoutInput in = StripOnly();
        in.surfaceTools = true;
        // Here the graphics take the work area and stop at the bar's left edge, 900, without the
        // two pixel overlap; the results shrink to width 0.
        in.bars.push_back(Bar(kLayoutSurfaceTools, CLayoutBar::Right, CRect(900, 0, 1000, 605)));
        const CLayoutResult out = ComputePaneLayout(in);
        EXPECT_EQ(out.results.Width(), 0);
        ExpectRect(out.graphics, 0, 0, 900, 605, "graphics up to the surface tools");
        EXPECT_FALSE(out.stripPlaced) << "the strip is not moved";
    }
    {
        CLayoutInput in = StripOnly();
        // A top bar is overlapped by two pixels as well: bottom 30 gives a work area from 28. The
        // lower edge stays at 605, because it is measured up from the status bar.
        in.bars.push_back(Bar(310, CLayoutBar::Top, CRect(0, 0, 300, 30)));
        const CLayoutResult out = ComputePaneLayout(in);
        EXPECT_EQ(out.strip.top, 28);
        EXPECT_EQ(out.graphics.top, 28);
        EXPECT_EQ(out.graphics.bottom, 605);
        // 1 - 2 would be -1, so the top is clamped to 0.
        in.bars[0].rect = CRect(0, 0, 300, 1);
        EXPECT_EQ(ComputePaneLayout(in).graphics.top, 0) << "never below 0";
        in.bars[0].visible = false;
        // The height goes back to 30, otherwise the 0 could still come from the clamp and not from
        // the bar being hidden.
        in.bars[0].rect = CRect(0, 0, 300, 30);
        EXPECT_EQ(ComputePaneLayout(in).graphics.top, 0) << "a hidden bar does not count";
        // Bar makes it visible again with the height that gave 28 before, so only the id can
        // account for the 0.
        in.bars[0] = Bar(kLayoutMeasureButtons, CLayoutBar::Top, CRect(0, 0, 300, 30));
        EXPECT_EQ(ComputePaneLayout(in).graphics.top, 0) << "only tool bars count at the top";
    }
    {
        CLayoutInput in = StripOnly();
        // The column is a tenth of the client instead of half: 1000 / 10 = 100, and the graphics
        // get the other 900.
        in.quickZoom = true;
        const CLayoutResult out = ComputePaneLayout(in);
        EXPECT_EQ(out.strip.Width(), 100);
        ExpectRect(out.results, 0, 12, 100, 593, "results column of a tenth");
        ExpectRect(out.graphics, 100, 0, 900, 605, "graphics");
    }
    {
        CLayoutInput in = StripOnly();
        in.bars.push_back(Bar(kLayoutRibbon, CLayoutBar::Top, CRect(0, 0, 1000, 40)));
        EXPECT_EQ(ComputePaneLayout(in).graphics.top, 0) << "the ribbon counts only with its flag";
        // With the flag the ribbon follows the rule of the top bars: 40 - 2 = 38.
        in.ribbon = true;
        EXPECT_EQ(ComputePaneLayout(in).graphics.top, 38);
    }
}

// Runs the commands on the real main window. A fatal failure in SetUp keeps the test body from
// running, so the bodies use m_frame without checking it.
class PaneLayoutTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
    }
};

TEST_F(PaneLayoutTest, TheResultsLayoutCommandsAndTheHitsToggleAct) {
    m_frame->SendMessage(WM_COMMAND, MenuCommandByText(m_frame->GetMenu(), "Results Only"));
    EXPECT_TRUE(m_frame->Settings().m_bResultsOnly);
    EXPECT_FALSE(m_frame->m_GraphicWin.IsWindowVisible());
    m_frame->SendMessage(WM_COMMAND, CMainWndLayout::ID_TOGGLE_RESULTS_ONLY);
    EXPECT_FALSE(m_frame->Settings().m_bResultsOnly);
    EXPECT_TRUE(m_frame->m_GraphicWin.IsWindowVisible());
    CRect results, client;
    m_frame->m_ResultWin.GetClientRect(&results);
    m_frame->GetClientRect(&client);
    // The half is an integer division, 1001 / 2 = 500 for example, so the width is compared with a
    // tolerance of two pixels.
    EXPECT_NEAR(results.Width(), client.Width() / 2, 2);

    // The starting value is not assumed: the toggle is checked against it and the last statement
    // puts it back, since systemState does not belong to the frame.
    const BYTE hits = systemState.displayHits;
    m_frame->SendMessage(WM_COMMAND, MenuCommandByText(m_frame->GetMenu(), "Display &Hits"));
    EXPECT_EQ(systemState.displayHits, BYTE(!hits));
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Display Hits"), CString(hits ? "0" : "1"));
    // Unlike the toggle, these two set a fixed value whatever was there before, hence the plain 1
    // and 0.
    m_frame->SendMessage(WM_COMMAND, CMainWndLayout::ID_HITS_ON);
    EXPECT_EQ(systemState.displayHits, 1);
    m_frame->SendMessage(WM_COMMAND, CMainWndLayout::ID_HITS_OFF);
    EXPECT_EQ(systemState.displayHits, 0);
    systemState.displayHits = hits;
}

TEST_F(PaneLayoutTest, ATogglePutsAwayAndBringsBackTheBarOfItsId) {
    CToolBar& pcs = m_frame->m_Toolbars[MainWnd::TB_PCS];
    // Whether the bar starts visible is left open; the test needs only that one command flips it
    // and a second restores it.
    const BOOL shown = pcs.IsWindowVisible();
    m_frame->SendMessage(WM_COMMAND, 308);
    EXPECT_NE(pcs.IsWindowVisible(), shown);
    m_frame->SendMessage(WM_COMMAND, 308);
    EXPECT_EQ(pcs.IsWindowVisible(), shown);
}

TEST_F(PaneLayoutTest, TheZoomAndSelectionWindowsOnlyArmTheGraphicsWindow) {
    const struct {
        UINT command;
        int mode, subMode;
    } cases[] = {{CMainWndLayout::ID_ZOOM_WINDOW, 1, 1024}, {CMainWndLayout::ID_SELECT_WINDOW, 3, 1025}};
    for (const auto& c : cases) {
        // Both commands are expected to write the same prompt, so without clearing the pane and
        // the modes the second round could pass on what the first one left.
        m_frame->m_GraphicWin.m_MouseMode = 0;
        m_frame->m_GraphicWin.m_MouseSubMode = 0;
        m_frame->m_StatusBar.SetPaneText(2, "");
        m_frame->SendMessage(WM_COMMAND, c.command);
        EXPECT_EQ(m_frame->m_GraphicWin.m_MouseMode, c.mode) << c.command;
        EXPECT_EQ(m_frame->m_GraphicWin.m_MouseSubMode, c.subMode) << c.command;
        EXPECT_EQ(m_frame->m_StatusBar.GetPaneText(2), CString("Select first window coordinate.")) << c.command;
    }
    m_frame->m_GraphicWin.m_MouseMode = 0;
    m_frame->m_GraphicWin.m_MouseSubMode = 0;
}

TEST_F(PaneLayoutTest, QuickZoomsOverTheGraphicsGiveAResultsColumnOfATenth) {
    CRect client;
    m_frame->GetClientRect(&client);
    // Each change of the flag is followed by ArrangeViews before the width is read. A client 1000
    // wide would give a results column of 100 with the flag and 500 without.
    systemState.machineFlags.SetBits(CMMflags::OnGraphic, true);
    m_frame->ArrangeViews();
    CRect results;
    m_frame->m_ResultWin.GetClientRect(&results);
    EXPECT_NEAR(results.Width(), client.Width() / 10, 2);
    systemState.machineFlags.SetBits(CMMflags::OnGraphic, false);
    m_frame->ArrangeViews();
    m_frame->m_ResultWin.GetClientRect(&results);
    EXPECT_NEAR(results.Width(), client.Width() / 2, 2);
}
