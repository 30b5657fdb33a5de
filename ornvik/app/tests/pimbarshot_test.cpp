// The entry edition's bar as a person sees it under a real X display; the picture is kept in the build
// folder.
#include <QImage>
#include <QPushButton>
#include <cstdlib>
#include "framework/gui/winapp.h"
#include "ornvik/app/displaymode.h"
#include "ornvik/machine/pimdialogbar.h"
#include "ornvik/ui/buttonpicture.h"
#include "apptest.h"

class PimBarShotTest : public AppTest {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
        AppTest::SetUp();
    }
    bool ShowBar() {
        if (!Start()) return false;
        m_frame->MoveWindow(0, 0, 1100, 800);
        displayMode = DisplayMode::Pimora;
        m_frame->ShowControlBar(&m_frame->m_PimBar, TRUE, FALSE);
        return true;
    }
    void TearDown() override {
        displayMode = DisplayMode::Full;
        AppTest::TearDown();
    }
};

TEST_F(PimBarShotTest, TheBarShowsItsButtonsAndItsReadOut) {
    ASSERT_TRUE(ShowBar());
    PimDialogBar& bar = m_frame->m_PimBar;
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

TEST_F(PimBarShotTest, EachButtonShowsItsOwnPictureAndKeepsItsCaptionAsTip) {
    ASSERT_TRUE(ShowBar());
    PimDialogBar& bar = m_frame->m_PimBar;
    AfxPumpUntilIdle();
    ASSERT_TRUE(bar.IsWindowVisible());
    const QImage shot = bar.GetSafeHwnd()->grab().toImage().convertToFormat(QImage::Format_RGB888);
    ASSERT_TRUE(shot.save(QString(ORNVIK_ARTEFACT_DIR) + "/pimbar-pictures.png"));
    for (UINT id : PimDialogBar::kButtons) {
        auto* button = qobject_cast<QPushButton*>(bar.GetDlgItem(int(id))->GetSafeHwnd());
        ASSERT_NE(button, nullptr) << id;
        const QString caption = button->text();
        SCOPED_TRACE(caption.toStdString());
        EXPECT_FALSE(caption.isEmpty());
        EXPECT_EQ(button->toolTip(), caption);
        EXPECT_EQ(button->accessibleName(), caption);
        // What the screen shows at the button is the picture drawn for its caption, pixel for pixel.
        const std::vector<BYTE> file = DrawButtonPicture(
            42, 38, caption.toUtf8().constData(), button->isEnabled() ? ButtonFace::Up : ButtonFace::Disabled);
        const QImage picture = QImage::fromData(file.data(), int(file.size()), "BMP").convertToFormat(QImage::Format_RGB888);
        ASSERT_EQ(button->size(), picture.size());
        const QRect area(button->mapTo(bar.GetSafeHwnd(), QPoint(0, 0)), button->size());
        EXPECT_EQ(shot.copy(area), picture);
        // The whole caption stands on the face: no ink in the columns just inside its edges.
        for (int x : {1, picture.width() - 3})
            for (int y = 1; y < picture.height() - 2; ++y)
                EXPECT_GT(picture.pixelColor(x, y).lightness(), 170) << x << "," << y;
    }
}
