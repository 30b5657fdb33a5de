// The graphics window on the offscreen platform, where there is no OpenGL: it stays blank and its list
// and frame operations do nothing, so the rest of the program runs on.
#include <QImage>
#include "framework/gui/tests/support/guitest.h"
#include "framework/gui/winapp.h"
#include "ornvik/graphics/graphichost.h"
#include "ornvik/graphics/graphicwin.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"

namespace {
struct Host : CGraphicHost {
    MainObject program;
    MainObject* GetProgram(int) const override { return const_cast<MainObject*>(&program); }
    bool IsDccMode() const override { return false; }
    bool IsResultsOnly() const override { return false; }
    bool AreGraphicsSuppressed() const override { return false; }
    void ReloadGraphicsToolBar() override {}
};
}  // namespace

class HeadlessGraphicWinTest : public GuiTest {};

TEST_F(HeadlessGraphicWinTest, WithoutOpenGLTheWindowStaysBlankAndEveryOperationDoesNothing) {
    Host host;
    auto* sphere = new ent_tp;
    sphere->kind = kKindSphere;
    sphere->method = 'M';
    sphere->SetUniqueId(1);
    sphere->block.sphere.radius = 1.0;
    host.program.steps->AddTail(sphere);
    CGraphicWin win;
    win.SetHost(&host);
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
    EXPECT_TRUE(win.PickNamesAt(50, 50, 8, 8).empty());
    EXPECT_TRUE(win.GrabFrame().isNull());
    win.AddPickedName(CGraphicWin::kFeatureName + 1);
    EXPECT_TRUE(win.IsFeatureSelected(1));
    EXPECT_FALSE(win.IsFeatureSelected(2));
    AfxPumpUntilIdle();
    win.DestroyWindow();
}
