// The entry edition's bar as a person sees it under a real X display; the picture is kept in the build
// folder.
#include <QImage>
#include <cstdlib>
#include "framework/gui/winapp.h"
#include "ornvik/app/displaymode.h"
#include "ornvik/machine/pimdialogbar.h"
#include "apptest.h"

class PimBarShotTest : public AppTest {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
        AppTest::SetUp();
    }
    void TearDown() override {
        displayMode = DisplayMode::Full;
        AppTest::TearDown();
    }
};

TEST_F(PimBarShotTest, TheBarShowsItsButtonsAndItsReadOut) {
    ASSERT_NE(Start(), nullptr);
    m_frame->MoveWindow(0, 0, 1100, 800);
    displayMode = DisplayMode::Pimora;
    PimDialogBar& bar = m_frame->m_PimBar;
    m_frame->ShowControlBar(&bar, TRUE, FALSE);
    m_frame->UpdateMachinePosition(0.0, 0.0, 0.0, 0.0);
    m_frame->UpdateMachinePosition(1.25, -2.5, 3.0, 0.0);
    AfxPumpUntilIdle();
    ASSERT_TRUE(bar.IsWindowVisible());

    QWidget* value = bar.GetDlgItem(PimDialogBar::IDC_VALUE_X)->GetSafeHwnd();
    QImage picture = bar.GetSafeHwnd()->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    const QString path = QString(ORNVIK_ARTEFACT_DIR) + "/pimbar.png";
    ASSERT_TRUE(picture.save(path)) << path.toStdString();
    // The digits are dark on the bar's face: the read-out's area holds ink.
    const QRect area(value->mapTo(bar.GetSafeHwnd(), QPoint(0, 0)), value->size());
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (picture.rect().contains(x, y) && qGray(picture.pixel(x, y)) < 100) ++ink;
    EXPECT_GT(ink, 50) << "the X value 1.250";
}
