// The graphics window on the offscreen platform, where there is no OpenGL: it stays blank and its list
// and frame operations do nothing, so the rest of the program runs on.
#include <QImage>
#include "framework/gui/tests/support/guitest.h"
#include "framework/core/profile.h"
#include "framework/gui/winapp.h"
#include "ornvik/graphics/graphicwin.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "testgraphichost.h"

class HeadlessGraphicWinTest : public GuiTest {};

TEST_F(HeadlessGraphicWinTest, WithoutOpenGLTheWindowStaysBlankAndEveryOperationDoesNothing) {
    TestHost host;
    // A real feature with id 1 goes into the program so that BuildFeatureLists(0) and
    // DrawFeature(1) below have something to work on; with an empty program they would do nothing
    // even with OpenGL.
    auto* sphere = new ent_tp;
    sphere->kind = kKindSphere;
    sphere->method = 'M';
    sphere->SetUniqueId(1);
    sphere->block.sphere.radius = 1.0;
    host.program->steps->AddTail(sphere);
    CGraphicWin win;
    host.Attach(win);
    ASSERT_TRUE(win.Create(nullptr, "Graphic Window", WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 8));
    EXPECT_FALSE(win.HasContext());
    win.ResetGraphics();
    win.BuildFeatureLists(0);
    win.DrawFeature(1);
    win.OnRedraw();
    win.OnRenderSolid();
    win.OnRenderTransparent();
    win.OnRefresh();
    win.ClearSelection();
    // The mode and the model are set so that the host would answer the marker: the probe at z = 1
    // has its nearest model point at (0, 0, 0). A count of 0 hits is therefore not owed to a host
    // without a model.
    host.mode = CGraphicWin::kHardGageMode;
    host.hasModel = true;
    const double probe[3] = {0.0, 0.0, 1.0};
    win.DrawProbeMarker(probe, true);
    EXPECT_EQ(host.hits, 0);
    EXPECT_TRUE(win.PickNamesAt(50, 50, 8, 8).empty());
    EXPECT_TRUE(win.GrabFrame().isNull());
    // Picked names are kept without OpenGL. A name is kFeatureName plus the feature's id, so this
    // one selects id 1 and leaves id 2 alone.
    win.AddPickedName(CGraphicWin::kFeatureName + 1);
    EXPECT_TRUE(win.IsFeatureSelected(1));
    EXPECT_FALSE(win.IsFeatureSelected(2));
    AfxPumpUntilIdle();
    win.DestroyWindow();
}

TEST_F(HeadlessGraphicWinTest, TheCursorSettingChoosesThePickBox) {
    const struct {
        int setting, box;
    } cases[] = {{1, 8}, {2, 16}, {0, 8}, {7, 8}};
    for (const auto& c : cases) {
        AfxGetProfile().WriteProfileInt("Graphic Settings", "Cursor", c.setting);
        CGraphicWin win;
        // No case expects -1, so a box left unset by LoadCursorSetting fails the comparison.
        win.m_PickBox = -1;
        win.LoadCursorSetting();
        EXPECT_EQ(win.m_PickBox, c.box) << c.setting;
    }
}
