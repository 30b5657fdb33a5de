// The graphics window under the mouse, on a real display: clicks and drags at window pixels, read back
// as the selection, the status pane, the view and the frame.
#include <BRepPrimAPI_MakeBox.hxx>
#include <GL/gl.h>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include "framework/core/clock.h"
#include "framework/core/profile.h"
#include "framework/gui/tests/support/guitest.h"
#include "framework/gui/winapp.h"
#include "ornvik/graphics/graphicwin.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "platform/kernel/iwbrep.h"
#include "platform/kernel/iwocc.h"
#include "feedback.h"
#include "testgraphichost.h"

// Sends mouse events and command messages to a CGraphicWin and reads the outcome from its
// selection, its view fields, its OpenGL lists and what TestHost recorded. A typical test opens
// the window, appends steps to the host's program, compiles them with BuildFeatureLists and then
// clicks at pixels worked out from the view. With the half-size of 10 and a 200-pixel window,
// pixel (px, py) is model point ((px - 100) / 10, (100 - py) / 10), because window y runs down and
// model y up. Opening comes before building, since display lists belong to the window's OpenGL
// context. Changed step values or a changed m_RenderMode need a new build before a click can see
// them.
class GraphicPickTest : public GuiTest {
protected:
    // Runs once before the first test of the suite, so the renderer is chosen before any window
    // here makes a context.
    static void SetUpTestSuite() { UseSoftwareOpenGl(); }

    void SetUp() override {
        GuiTest::SetUp();
        // systemState is global, so the filter is put back to all sixteen bits for each test; a
        // cleared bit can keep steps of some kind from being compiled.
        systemState.reportFilter.SetWord(0xFFFF);
        // Written before Open, where ResetGraphics reads the settings. Without the triad, a
        // background pixel read by a test holds nothing but the background colour.
        AfxGetProfile().WriteProfileInt("Graphic Settings", "View Axis", 0);
        m_host.Attach(m_win);
    }

    // Runs after a skipped or failed test too, so it cannot assume that the window exists.
    void TearDown() override {
        if (m_win.IsWindow()) m_win.DestroyWindow();
        // The auto-rotate test puts the clock under manual control; undoing it here covers an
        // early exit as well, so later tests run on real time.
        CClock::SetManual(false);
        GuiTest::TearDown();
    }

    // False means either that the window could not be created or that it has no OpenGL context;
    // OPEN_OR_SKIP treats both as a reason to skip. The pending events of the creation are handled
    // before the graphics state is reset.
    bool Open(int w = 200, int h = 200) {
        if (!m_win.Create(nullptr, "Graphic Window", WS_VISIBLE, CRect(0, 0, w, h), nullptr, 8)) return false;
        AfxPumpUntilIdle();
        m_win.ResetGraphics();
        return m_win.HasContext();
    }

    // A sphere of radius 2 at (0, 0, 5) in front of a cylinder of radius 1 along X at z = 0; with the view
    // of a 200-pixel window, 10 pixels a unit, centred on the origin.
    void SphereBeforeCylinder() {
        m_sphere = Add(kKindSphere);
        // The sphere spans z 3 to 7 and the cylinder z -1 to 1, so from +Z the sphere hides the
        // cylinder's middle. On the screen the sphere covers pixels 80 to 120 both ways.
        m_sphere->block.sphere.centre[2] = 5.0;
        m_sphere->block.sphere.radius = 2.0;
        m_cylinder = Add(kKindCylinder);
        // From x -8 to 8 the cylinder reaches pixels 20 to 180 across and 90 to 110 down, so it
        // shows on both sides of the sphere.
        m_cylinder->block.cylinder.axisStart[0] = -8.0;
        m_cylinder->block.cylinder.axisEnd[0] = 8.0;
        m_cylinder->block.cylinder.radius = 1.0;
        // The lists are compiled from the values the steps hold now, so this comes after the last
        // field is set.
        m_win.BuildFeatureLists(0);
        m_win.OnRefresh();
    }

    // Appends a step with the next unique id, starting at 1, and returns it for the caller to fill
    // in. The program's list holds the same pointer, so the caller changes the step in place and
    // must not delete it.
    ent_tp* Add(int kind) {
        auto* step = new ent_tp;
        step->kind = std::int16_t(kind);
        step->method = 'M';
        step->pcsSlot = 0;
        step->SetUniqueId(++m_lastId);
        step->featureNumber = m_lastId;
        m_host.program->steps->AddTail(step);
        // Keeps the global counter level with the ids handed out here, so an id drawn from it does
        // not fall behind them.
        uniqueIdCounter = unsigned(m_lastId);
        return step;
    }

    // The number a pick leaves in the selection for a step: a fixed base plus its unique id.
    static unsigned Name(const ent_tp* step) { return CGraphicWin::kFeatureName + unsigned(step->GetUniqueId()); }

    // Copies the names in the order the window holds them. Tests sort the copy where the order of
    // the hits is not what they check.
    std::vector<unsigned> Selection() const {
        std::vector<unsigned> names;
        for (int i = 0; i < m_win.m_Selection.GetCount(); ++i) names.push_back(unsigned(m_win.m_Selection.GetAt(i)));
        return names;
    }

    // Mouse events on the window as the platform delivers them.
    void Mouse(QEvent::Type type, Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers mods = {}) {
        QWidget* widget = m_win.GetSafeHwnd();
        // Qt reports the buttons held after the event: a press includes its own button and a
        // release no longer does. A move has no button of its own, so it carries what the last
        // press left in m_held.
        Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        if (type == QEvent::MouseMove) held = m_held;
        QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, mods);
        // sendEvent delivers before it returns, so a test can read the result at once, and it does
        // not take ownership of the event on the stack.
        QApplication::sendEvent(widget, &event);
        if (type == QEvent::MouseButtonPress) m_held = button;
        if (type == QEvent::MouseButtonRelease) m_held = Qt::NoButton;
    }
    // Press and release at one pixel with no move between them, unlike Drag.
    void Click(QPoint at, Qt::KeyboardModifiers mods = {}) {
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, at, mods);
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, at, mods);
    }
    // A single move goes straight to the end point, so what a drag does here depends on its whole
    // displacement and not on steps along the way.
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods = {}) {
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, from, mods);
        Mouse(QEvent::MouseMove, Qt::NoButton, to, mods);
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, to, mods);
    }

    TestHost m_host;
    // Declared after m_host and therefore destroyed before it, so the host outlives the window
    // attached to it.
    CGraphicWin m_win;
    ent_tp* m_sphere = nullptr;
    ent_tp* m_cylinder = nullptr;
    int m_lastId = 0;
    Qt::MouseButtons m_held = Qt::NoButton;
};

// A macro and not a helper function, because GTEST_SKIP returns from the function it stands in,
// which has to be the test body.
#define OPEN_OR_SKIP(...) \
    if (!Open(__VA_ARGS__)) GTEST_SKIP() << "no OpenGL context on this display"

TEST_F(GraphicPickTest, AClickTakesTheFrontObjectInSolidModeAndEveryObjectOtherwise) {
    OPEN_OR_SKIP();
    SphereBeforeCylinder();
    // In model units these are (0, 0), (6, 0) and (0, -7): on the sphere with the cylinder behind
    // it, on the cylinder beyond the sphere's radius of 2, and below both.
    const QPoint onSphere(100, 100), onCylinderAlone(160, 100), background(100, 170);
    struct Case {
        int mode;
        std::vector<unsigned> names;
        const char* pane;
    };
    // Mode 1 takes the object in front alone; modes 0 and 2 take everything under the pixel. The
    // names are listed in ascending order to match the sorted pick, as the sphere was added first
    // and has the lower id.
    const Case cases[] = {
        {1, {Name(m_sphere)}, nullptr},
        {0, {Name(m_sphere), Name(m_cylinder)}, "2 Entities Selected."},
        {2, {Name(m_sphere), Name(m_cylinder)}, "2 Entities Selected."},
    };
    for (const Case& c : cases) {
        m_win.m_RenderMode = c.mode;
        m_win.BuildFeatureLists(0);
        // A click without Shift replaces the selection, so no pass sees the names of the one
        // before.
        Click(onSphere);
        std::vector<unsigned> picked = Selection();
        std::sort(picked.begin(), picked.end());
        EXPECT_EQ(picked, c.names) << c.mode;
        // A null pane stands for the message about one entity, which has to be formatted here
        // because it contains the name.
        const CString pane = c.pane ? CString(c.pane) : FormatString("1 Entity Selected, ID:%u", Name(m_sphere));
        EXPECT_EQ(m_host.pane, pane) << c.mode;
    }

    m_win.m_RenderMode = 1;
    m_win.BuildFeatureLists(0);
    Click(onSphere);
    // Shift adds to the selection. The comparison below is not sorted, so it also checks that
    // names stay in the order they were clicked.
    Click(onCylinderAlone, Qt::ShiftModifier);
    EXPECT_EQ(Selection(), (std::vector<unsigned>{Name(m_sphere), Name(m_cylinder)}));
    // A Shift click on an object already selected neither repeats nor removes it, and one on the
    // background does not clear the selection.
    Click(onSphere, Qt::ShiftModifier);
    Click(background, Qt::ShiftModifier);
    EXPECT_EQ(Selection(), (std::vector<unsigned>{Name(m_sphere), Name(m_cylinder)}));
    EXPECT_EQ(m_win.m_PickFlags & 0x4, 0u) << "the add flag ends with the button";
    // Without Shift, a click that hits nothing empties the selection.
    Click(background);
    EXPECT_TRUE(Selection().empty());
    EXPECT_EQ(m_host.pane, "0 Entities Selected.");
    EXPECT_GT(m_host.syncs, 0);
}

// The render commands build filled quadrics into the lists, as an operator's switch does; setting the
// mode alone leaves line quadrics behind.
TEST_F(GraphicPickTest, AClickOnFilledQuadricsPicksByTheModeTheCommandsSet) {
    OPEN_OR_SKIP();
    // Set before the steps are compiled, so that their lists are built from filled quadrics.
    m_win.OnRenderSolid();
    SphereBeforeCylinder();
    const QPoint onSphere(100, 100), onCylinderAlone(160, 100);
    Click(onSphere);
    EXPECT_EQ(Selection(), (std::vector<unsigned>{Name(m_sphere)}));

    // No BuildFeatureLists follows: the command itself has to leave lists that pick by the new
    // mode.
    m_win.OnRenderTransparent();
    AfxPumpUntilIdle();
    Click(onSphere);
    std::vector<unsigned> picked = Selection();
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(picked, (std::vector<unsigned>{Name(m_sphere), Name(m_cylinder)}));

    m_win.OnRenderSolid();
    Click(onSphere);
    Click(onCylinderAlone, Qt::ShiftModifier);
    EXPECT_EQ(Selection(), (std::vector<unsigned>{Name(m_sphere), Name(m_cylinder)}));
}

// A pick box under 4 pixels picks a square of 4: with a box of 2 the lines 1.5 pixels beside the click, across
// and along the window, are taken and those 2.5 pixels beside it are not; a box of 8 takes all four.
TEST_F(GraphicPickTest, APickBoxUnderFourPixelsPicksAFourPixelSquare) {
    OPEN_OR_SKIP();
    // Adds a line at z = 0 from (x0, y0) to (x1, y1) and returns the name a pick of it gives.
    auto line = [&](double x0, double y0, double x1, double y1) {
        ent_tp* l = Add(kKindLine);
        l->block.line.start[0] = x0, l->block.line.start[1] = y0;
        l->block.line.end[0] = x1, l->block.line.end[1] = y1;
        return Name(l);
    };
    // 10 pixels a unit about the window's middle.
    const unsigned right = line(0.15, -5.0, 0.15, 5.0), left = line(-0.25, -5.0, -0.25, 5.0);
    const unsigned below = line(-5.0, -0.15, 5.0, -0.15), above = line(-5.0, 0.25, 5.0, 0.25);
    // In mode 0 a click takes everything in the box; solid mode would keep only the front object
    // and hide the other lines.
    m_win.m_RenderMode = 0;
    m_win.BuildFeatureLists(0);
    m_win.OnRefresh();
    // The square of 4 reaches 2 pixels each way from the click: 0.15 units are 1.5 pixels and fall
    // inside, 0.25 units are 2.5 and fall outside. A box of 8 reaches 4 pixels and takes both.
    const std::pair<int, std::vector<unsigned>> cases[] = {{2, {right, below}}, {8, {right, left, below, above}}};
    for (const auto& [box, names] : cases) {
        m_win.m_PickBox = box;
        Click(QPoint(100, 100));
        std::vector<unsigned> picked = Selection();
        std::sort(picked.begin(), picked.end());
        std::vector<unsigned> want = names;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(picked, want) << "pick box " << box;
    }
}

TEST_F(GraphicPickTest, AWindowSelectionTakesEveryNameInsideWhicheverWayItIsDragged) {
    OPEN_OR_SKIP();
    SphereBeforeCylinder();
    m_win.m_RenderMode = 1;
    m_win.BuildFeatureLists(0);
    // The corners are (-6, 4) and (9, -4) in model units. The cylinder starts at x -8, outside the
    // rectangle, so an object partly inside is taken. The second pass drags from the opposite
    // corner.
    for (const auto& [from, to] : {std::pair{QPoint(40, 60), QPoint(190, 140)}, std::pair{QPoint(190, 140), QPoint(40, 60)}}) {
        m_win.SendMessage(WM_COMMAND, 732);
        EXPECT_EQ(m_host.pane, "Select first window coordinate.");
        Click(from);
        EXPECT_EQ(m_host.pane, "Select second window coordinate.");
        // Sent after the first click was released, so no button is held; the band has to follow
        // the bare move.
        Mouse(QEvent::MouseMove, Qt::NoButton, to);
        // The band inverts the frame inside the dragged rectangle.
        const QImage band = m_win.GrabFrame();
        // Pixel (120, 70) is model point (2, 3), inside the rectangle but clear of both objects,
        // so it shows the inverted background. Pixel (20, 20) lies outside the rectangle and keeps
        // its colour.
        EXPECT_EQ(band.pixelColor(120, 70).red(), 255 - int(255 * m_win.m_BackColor[0]));
        EXPECT_EQ(band.pixelColor(20, 20).red(), int(255 * m_win.m_BackColor[0]));
        Click(to);
        std::vector<unsigned> picked = Selection();
        std::sort(picked.begin(), picked.end());
        EXPECT_EQ(picked, (std::vector<unsigned>{Name(m_sphere), Name(m_cylinder)}));
        // The second click ends the command, so the next pass has to arm it again.
        EXPECT_EQ(m_win.m_MouseMode, 0);
        EXPECT_EQ(m_win.m_MouseSubMode, 0);
        const QImage after = m_win.GrabFrame();
        EXPECT_EQ(after.pixelColor(120, 70).red(), int(255 * m_win.m_BackColor[0])) << "the band is gone";
    }
}

TEST_F(GraphicPickTest, WithoutCurveSelectionsOnlyTheCadCurvesAreLeftOut) {
    // With curves off, 10005 and 64008 are dropped while 64009 and 1000001 pass, so the range ends
    // at 64008. With surfaces off, 9999 is still dropped and 10000 passes. Nothing here draws, so
    // the test needs no open window.
    struct Case {
        bool curves, surfaces;
        unsigned name;
        bool taken;
    } cases[] = {
        {false, true, 10005, false},   {false, true, 64008, false}, {false, true, 1000001, true},
        {false, true, 64009, true},    {false, true, 4002, true},   {true, false, 4002, false},
        {true, false, 9999, false},    {true, false, 10000, true},  {true, true, 1000001, true},
    };
    for (const Case& c : cases) {
        m_win.m_Selection.RemoveAll();
        m_win.m_bCurveSelect = c.curves;
        m_win.m_bSurfaceSelect = c.surfaces;
        m_win.AddPickedName(c.name);
        // The same name a second time must not be stored twice, hence a count of 1 for an accepted
        // name.
        m_win.AddPickedName(c.name);
        EXPECT_EQ(m_win.m_Selection.GetCount(), c.taken ? 1 : 0) << c.name;
    }
    // The view commands toggle the two options.
    m_win.m_bCurveSelect = m_win.m_bSurfaceSelect = true;
    // True means that the command was taken here; 2612 below is not, and gives false.
    EXPECT_TRUE(m_win.OnViewCommand(2610));
    EXPECT_TRUE(m_win.OnViewCommand(2609));
    EXPECT_FALSE(m_win.m_bCurveSelect);
    EXPECT_FALSE(m_win.m_bSurfaceSelect);
    EXPECT_FALSE(m_win.OnViewCommand(2612));
}

TEST_F(GraphicPickTest, AZoomWindowAndACtrlDragMoveTheViewByTheirShareOfTheWindow) {
    OPEN_OR_SKIP(400, 300);
    m_win.SendMessage(WM_COMMAND, 40271);
    Click(QPoint(0, 0));
    Click(QPoint(200, 150));
    // The rectangle's middle, pixel (100, 75), lies a quarter of the window left of and above the
    // centre. A quarter of the 20 units of twice the half-size is 5 on both axes, although the
    // window is wider than tall.
    EXPECT_DOUBLE_EQ(m_win.m_Pan[0], -5.0);
    EXPECT_DOUBLE_EQ(m_win.m_Pan[1], 5.0);
    // The rectangle spans half of each side, so each half-size goes from 10 to 5.
    EXPECT_DOUBLE_EQ(m_win.m_HalfSize[0], 5.0);
    EXPECT_DOUBLE_EQ(m_win.m_HalfSize[1], 5.0);
    EXPECT_EQ(m_win.m_MouseMode, 0);

    m_win.m_Pan[0] = m_win.m_Pan[1] = 0.0;
    m_win.m_HalfSize[0] = m_win.m_HalfSize[1] = 10.0;
    // 40 of 400 pixels are a tenth of the width, a tenth of 20 units is 2, and the pan goes down
    // as the picture moves right with the mouse.
    Drag(QPoint(100, 100), QPoint(140, 100), Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(m_win.m_Pan[0], -2.0);
    EXPECT_DOUBLE_EQ(m_win.m_Pan[1], 0.0);
    EXPECT_TRUE(Selection().empty()) << "a pan picks nothing";

    // Ctrl + Shift zooms in dragging right, out dragging left, about the window centre.
    Drag(QPoint(100, 100), QPoint(300, 100), Qt::ControlModifier | Qt::ShiftModifier);
    // Dragging right by half the window's width divides the half-size by 1.1, from 10 to about
    // 9.09.
    EXPECT_NEAR(m_win.m_HalfSize[0], 10.0 / 1.1, 1e-12);
    Mouse(QEvent::MouseButtonPress, Qt::MiddleButton, QPoint(10, 10));
    // The fit is only finished once the pending messages are handled. The Ctrl drag had set the
    // pan to -2, so a 0 shows that the fit ran.
    AfxPumpUntilIdle();
    EXPECT_EQ(m_win.m_Pan[0], 0.0) << "the middle button fits the view";
}

TEST_F(GraphicPickTest, TheCustomViewTurnsByTheDragAndSnapsWithShift) {
    OPEN_OR_SKIP(400, 300);
    // A drag of 100 pixels down turns by 125 degrees. From 300 this gives 425, which wraps to 65;
    // with Shift the 125 snaps to 120.
    struct Case {
        double startX;
        Qt::KeyboardModifiers mods;
        double rotX;
        const char* pane;
    } cases[] = {
        {0.0, {}, 125.0, "125.0\u00b0 / 0.0\u00b0"},
        {0.0, Qt::ShiftModifier, 120.0, "120.0\u00b0 / 0.0\u00b0"},
        {300.0, {}, 65.0, "65.0\u00b0 / 0.0\u00b0"},
    };
    for (const Case& c : cases) {
        m_win.m_RotX = c.startX;
        m_win.m_RotZ = 0.0;
        m_win.SendMessage(WM_COMMAND, 202);
        EXPECT_EQ(m_host.pane, "Left-Click and Drag for Custom View.");
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, QPoint(200, 100));
        // The modifiers go with the move alone, so snapping is decided while dragging. The angle
        // and the pane already change here, before the button is released.
        Mouse(QEvent::MouseMove, Qt::NoButton, QPoint(200, 200), c.mods);
        EXPECT_DOUBLE_EQ(m_win.m_RotX, c.rotX);
        EXPECT_EQ(m_host.pane, c.pane);
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(200, 200));
        EXPECT_EQ(m_win.m_MouseMode, 0);
        EXPECT_EQ(m_host.pane, "0 Entities Selected.");
    }
    // 202 twice gives the selection status back and no rotation.
    m_win.SendMessage(WM_COMMAND, 202);
    m_win.SendMessage(WM_COMMAND, 202);
    EXPECT_EQ(m_host.pane, "0 Entities Selected.");
    EXPECT_EQ(m_win.m_MouseMode, 0);
}

TEST_F(GraphicPickTest, AutoRotateTurnsTwoDegreesATickWithinATurn) {
    OPEN_OR_SKIP();
    // With a manual clock, time passes only through Advance, so the number of ticks is exact.
    CClock::SetManual(true);
    m_win.m_RotZ = 357.0;
    m_win.SendMessage(WM_COMMAND, 659);
    CClock::Advance(50);
    AfxPumpUntilIdle();
    EXPECT_DOUBLE_EQ(m_win.m_RotZ, 359.0);
    // The second tick takes 359 to 361, which wraps to 1.
    CClock::Advance(50);
    AfxPumpUntilIdle();
    EXPECT_DOUBLE_EQ(m_win.m_RotZ, 1.0);
    // The same command stops the rotation. The 500 units that follow would be ten more ticks, so
    // an unchanged angle shows that none came.
    m_win.SendMessage(WM_COMMAND, 659);
    CClock::Advance(500);
    AfxPumpUntilIdle();
    EXPECT_DOUBLE_EQ(m_win.m_RotZ, 1.0);
}

TEST_F(GraphicPickTest, HidingTheAxesAndTheModelAndClearingTheSelection) {
    OPEN_OR_SKIP();
    SphereBeforeCylinder();
    // The settings of the fixture turn the axes off; they go on here so that the command has
    // something to hide.
    m_win.m_bShowAxis = true;
    m_win.SendMessage(WM_COMMAND, 1084);
    EXPECT_FALSE(m_win.m_bShowAxis);
    m_win.SendMessage(WM_COMMAND, 2611);
    EXPECT_EQ(m_win.m_PickFlags & 0x8, 0x8u);
    // The sphere can still be picked while the model is hidden, as the flag is about the CAD model
    // and not about features.
    m_win.m_RenderMode = 1;
    m_win.BuildFeatureLists(0);
    Click(QPoint(100, 100));
    ASSERT_EQ(Selection().size(), 1u);
    // Set by hand to stand for a half-finished CAD pick, which clearing the selection has to drop
    // as well.
    m_win.m_PendingCadPick = 289;
    m_win.ClearSelection();
    EXPECT_TRUE(Selection().empty());
    EXPECT_EQ(m_win.m_PendingCadPick, 0);
    EXPECT_EQ(m_win.m_PickFlags & 0x8, 0x8u) << "the hidden model stays hidden";
}

// A box 4 x 3 x 1 with its corner at the origin as the CAD model: from above its top face covers the pixels
// (100 .. 140, 70 .. 100).
TEST_F(GraphicPickTest, PickOriginTakesTheFaceThenItsBlueCrossAndHandsThePointOver) {
    OPEN_OR_SKIP();
    IwContext context;
    // The test owns the brep; m_CadBreps only holds its raw pointer.
    std::unique_ptr<IwBrep> box(IwOcc::MakeBrep(context, BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), gp_Pnt(4, 3, 1)).Shape()));
    ent_tp* import = Add(kKindStep);
    import->block.step.stepCode = 950;
    m_win.m_CadBreps.push_back(box.get());
    m_win.m_RenderMode = 1;
    m_win.BuildFeatureLists(CGraphicWin::kBuildWithCad);
    m_win.OnRefresh();

    m_win.SendMessage(WM_COMMAND, 2444);
    EXPECT_EQ(m_host.prompt, "Translate the current origin to a CAD feature.");
    // The pixel is model point (2, 1.5), the middle of the top face.
    Click(QPoint(120, 85));
    ASSERT_EQ(Selection().size(), 1u);
    const unsigned top = Selection()[0];
    EXPECT_TRUE(top >= CGraphicWin::kCadFaceName && top < CGraphicWin::kCadCurveName) << top;
    EXPECT_TRUE(m_win.IsCadFaceInSelection(top));
    // The command takes two clicks: the first picks the face and draws its crosses, the second has
    // to hit a cross.
    EXPECT_EQ(m_win.m_PendingCadPick, 2444) << "the face alone stores nothing";
    EXPECT_TRUE(m_host.originCommands.empty());
    // glIsList asks the current context, so the window's own has to be made current first.
    m_win.GetView()->makeCurrent();
    EXPECT_TRUE(glIsList(CGraphicWin::kCadHighlightFirst));
    // Points into the window's array and is not a copy, so it shows what the later picks write
    // there.
    const double* p0 = m_win.m_CadPickPoints[0];
    EXPECT_NEAR(p0[2], 1.0, 1e-9);

    // The blue cross and its arrow: ten marker sizes along +Z from pick point 0.
    m_win.GetView()->makeCurrent();
    const std::vector<GLfloat> buffer = Feedback([] {
        glRotated(-90, 1, 0, 0);  // z onto the feedback's y
        glCallList(CGraphicWin::kCadHighlightFirst);
    });
    const auto size = GLint(buffer.size());
    float highest = -1e9f;
    for (GLint i = 0; i < size; ++i)
        if (GLint(buffer[size_t(i)]) == GL_LINE_TOKEN || GLint(buffer[size_t(i)]) == GL_LINE_RESET_TOKEN) {
            // A line record is its token, then x, y and z of both ends, so the two y values are at
            // offsets 2 and 5. The 1000 is the offset of the feedback coordinates.
            highest = std::max({highest, buffer[size_t(i) + 2] - 1000.0f, buffer[size_t(i) + 5] - 1000.0f});
            // Six values are skipped here and the loop adds one more, which lands on the next
            // token.
            i += 6;
        }
    EXPECT_NEAR(highest, 1.0 + 10.0 * m_win.m_MarkerSize, 1e-3);
    m_win.OnRefresh();

    // A click that hits no cross leaves the command armed; the cross stores point 0 in slot 1.
    Click(QPoint(10, 190));
    EXPECT_EQ(m_win.m_PendingCadPick, 2444);
    // The face is picked afresh, because the click that missed has ended the earlier selection.
    Click(QPoint(120, 85));
    // Turns pick point 0 into the pixel it is drawn at: 10 pixels a unit from (100, 100), with y
    // reversed.
    Click(QPoint(100 + int(std::lround(10 * p0[0])), 100 - int(std::lround(10 * p0[1]))));
    // The cross is selected under the number of its own highlight list, no longer under the name
    // of the face.
    ASSERT_EQ(Selection(), (std::vector<unsigned>{CGraphicWin::kCadHighlightFirst}));
    EXPECT_EQ(m_host.originCommands, (std::vector<int>{2444}));
    EXPECT_EQ(m_win.m_PendingCadPick, 0);
    EXPECT_EQ(m_win.m_CadPicks[0].nodeKind, 1);
    EXPECT_EQ(m_win.m_CadPicks[0].name, int(top));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(m_win.m_CadPicks[0].point[i], p0[i], 1e-9);

    // With the selection preview on, a pick marks nothing.
    m_win.SendMessage(WM_COMMAND, 2436);
    m_win.DrawCadSelection(0.0, 0.0, 0);
    m_win.GetView()->makeCurrent();
    EXPECT_FALSE(glIsList(CGraphicWin::kCadHighlightFirst));
    // The box is freed when the test ends, before TearDown destroys the window, so its pointer has
    // to leave the window here.
    m_win.m_CadBreps.clear();
}

TEST_F(GraphicPickTest, TheMarkerOfALineFeatureNamesItsTwoEndCrossesAndAPointHasNone) {
    OPEN_OR_SKIP();
    ent_tp* line = Add(kKindLine);
    line->block.line.start[0] = -3.0;
    line->block.line.end[0] = 3.0;
    ent_tp* point = Add(kKindPoint);
    m_win.DrawSelectedFeatureMarker(Name(line));
    m_win.GetView()->makeCurrent();
    ASSERT_TRUE(glIsList(CGraphicWin::kMarkerList));
    std::vector<GLuint> buffer(256);
    // OpenGL needs the select buffer in place before it enters select mode.
    glSelectBuffer(GLsizei(buffer.size()), buffer.data());
    glRenderMode(GL_SELECT);
    // A fixed volume of 10 units each way holds both ends, at x -3 and 3, whatever view the window
    // had set.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-10, 10, -10, 10, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glInitNames();
    // glLoadName is an error on an empty name stack, so one entry is pushed for the list to
    // replace.
    glPushName(0);
    glCallList(CGraphicWin::kMarkerList);
    // Leaving select mode returns the number of hit records, or a negative number when the buffer
    // overflowed, in which case the loop below reads nothing.
    const GLint records = glRenderMode(GL_RENDER);
    std::vector<unsigned> names;
    const GLuint* p = buffer.data();
    // A record is the count of names, the least and greatest depth, and then the names. The last
    // name is taken, and the step to the next record is 3 plus the count.
    for (GLint r = 0; r < records; ++r, p += 3 + p[0]) names.push_back(p[3 + p[0] - 1]);
    EXPECT_EQ(names, (std::vector<unsigned>{CGraphicWin::kCadHighlightFirst, CGraphicWin::kCadHighlightFirst + 1}));
    // A point has no end crosses, so asking for its marker has to remove the line's list as well.
    m_win.DrawSelectedFeatureMarker(Name(point));
    m_win.GetView()->makeCurrent();
    EXPECT_FALSE(glIsList(CGraphicWin::kMarkerList));
}


// Lists that hold a filled surface and lines, or lines of several kinds, under one name: a click in solid mode
// on each picks it in the select pass.
TEST_F(GraphicPickTest, AClickPicksTheListsThatMixSurfacesAndLines) {
    OPEN_OR_SKIP();
    m_win.OnRenderSolid();
    struct Case {
        const char* name;
        // The lambdas capture nothing and so convert to plain function pointers. Each one receives
        // a new step and overwrites the kind that Add gave it.
        void (*make)(ent_tp&);
    };
    const Case cases[] = {
        {"cone by its test ball: a filled ball, a cross and its section", [](ent_tp& f) {
             f.kind = kKindCone;
             f.block.cone.coneMode = 4;
             f.block.cone.axisEnd[2] = 1.0;
             f.block.cone.radius1 = 1.0;
             // The attributes have to exist before the calls below can set values in them.
             f.CreateDataArray();
             f.attributes->SetAttribXYZ(930, 0.0, 0.0, 0.0);
             f.attributes->SetAttribXYZ(931, 0.0, 0.0, 0.0);
             f.attributes->SetAttribValue(933, 2.0);
         }},
        {"cone section: its circle and the cross at its centre", [](ent_tp& f) {
             f.kind = kKindCone;
             f.block.cone.coneMode = 1;
             f.block.cone.axisEnd[2] = 1.0;
             f.block.cone.radius1 = 1.0;
             f.block.cone.radius2 = 0.5;
             f.block.cone.coneOffset = 0.2;
         }},
        {"plane: its outline, normal and diagonals", [](ent_tp& f) {
             f.kind = kKindPlane;
             f.block.plane.normal[2] = 1.0;
         }},
        {"vector point: its cross and direction", [](ent_tp& f) {
             f.kind = kKindPoint;
             f.method = 'E';
             f.block.point.direction[0] = 1.0;
         }},
    };
    for (const Case& c : cases) {
        // Leaves one step at a time, so nothing from an earlier case can lie under the click.
        m_host.program->steps->DeleteAll();
        ent_tp* f = Add(kKindPoint);
        c.make(*f);
        m_win.BuildFeatureLists(0);
        m_win.OnRefresh();
        Click(QPoint(100, 100));
        EXPECT_EQ(Selection(), (std::vector<unsigned>{Name(f)})) << c.name;
    }
}
