// The main window as a person sees it, under a real X display: menu bar, tool bars and status window.
// The picture is kept in the build folder.
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QToolBar>
#include <cstdlib>
#include "apptest.h"

class ScreenshotTest : public AppTest {
protected:
    // On the X display when there is one; the fixture's default is the offscreen platform.
    void SetUp() override {
        if (std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
        AppTest::SetUp();
    }
};

TEST_F(ScreenshotTest, TheMainWindowShowsItsMenuBarToolBarsAndStatusWindow) {
    ASSERT_NE(Start(), nullptr);
    m_frame->MoveWindow(0, 0, 1100, 700);
    AfxPumpUntilIdle();
    QWidget* window = m_frame->GetSafeHwnd();

    QMenuBar* menu = window->findChild<QMenuBar*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_GT(menu->height(), 0);
    int shownBars = 0;
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        if (bar->isVisible() && bar->width() > 0 && !bar->actions().isEmpty()) ++shownBars;
    EXPECT_EQ(shownBars, 4) << "Graphic Controls, CAD Edit Tools, PCS Controls and Features";
    QWidget* status = m_frame->m_StatusWnd.GetSafeHwnd();
    EXPECT_TRUE(status->isVisible());
    EXPECT_GE(status->width(), 500);
    EXPECT_GT(status->height(), 10);

    QImage picture = window->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    const QString path = QString(ORNVIK_ARTEFACT_DIR) + "/mainwindow.png";
    ASSERT_TRUE(picture.save(path)) << path.toStdString();
    // The status window fills its area in the button-face colour; the status line lies at its top, so
    // a point near the bottom left shows the fill.
    QPoint inStatus = status->mapTo(window, QPoint(3, status->height() - 3));
    EXPECT_EQ(picture.pixelColor(inStatus), QColor(240, 240, 240));
}
