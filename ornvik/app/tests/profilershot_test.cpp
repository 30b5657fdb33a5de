// The feature profile of a plane as a person sees it, opened with Ctrl+Shift+B under a real X display: each
// point in the colour of its class. The picture is kept in the build folder.
#include <QImage>
#include "framework/gui/tests/support/widgetclicks.h"
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <vector>
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/tolerance/profiler.h"
#include "profiledplane.h"

namespace {
// Runs on a real display where there is one, so that the colours checked are those actually
// painted.
class ProfilerShotTest : public MeasureWindowTest {
protected:
    void SetUp() override {
        // Must come before the base SetUp, because Qt reads the platform name when the application
        // object is created. A platform already chosen in the environment is kept.
        if (std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
        MeasureWindowTest::SetUp();
    }
    void TearDown() override {
        m_frame->Tolerance().CloseProfiler();
        MeasureWindowTest::TearDown();
    }
};

// The pixels of that colour within r of the point's place in the plot.
int CountNear(const QImage& image, QColor colour, const ProfilePoint& point, double dpi, int r = 14) {
    // Turns hundredths of an inch into pixels, with a margin of 4 and Y counted from the bottom.
    // At 96 dpi, plotX 100 gives column 100.
    const int cx = 4 + int(point.plotX * dpi / 100.0), cy = image.height() - 4 - int(point.plotY * dpi / 100.0);
    int n = 0;
    for (int y = std::max(0, cy - r); y < std::min(image.height(), cy + r); ++y)
        for (int x = std::max(0, cx - r); x < std::min(image.width(), cx + r); ++x) n += image.pixelColor(x, y) == colour;
    return n;
}
}  // namespace

TEST_F(ProfilerShotTest, EachPointShowsInTheColourOfItsClass) {
    ent_tp* plane = AddProfiledPlane(*m_frame);
    m_frame->m_GraphicWin.m_Selection.RemoveAll();
    m_frame->m_GraphicWin.m_Selection.Add(plane->GetUniqueId() + CGraphicSelection::kIdOffset);
    TypeKey(m_frame->GetSafeHwnd(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    AfxPumpUntilIdle();
    CProfiler* p = m_frame->Tolerance().m_pProfiler.get();
    ASSERT_NE(p, nullptr);
    p->SetDlgItemText(CProfiler::IDC_UPPER, "0.001");
    p->SendMessage(WM_COMMAND, IDOK, 0);
    // CountNear wants the exact colour, so blended edge pixels do not count; the larger symbol
    // leaves enough solid ones.
    p->m_nSymbolSize = 8;
    p->Redraw(true);
    AfxPumpUntilIdle();
    // Only the plot widget is grabbed for counting, since the point coordinates are relative to
    // it. The picture saved below shows the whole window.
    const QImage picture = p->GetDlgItem(CProfiler::IDC_PLOT)->GetSafeHwnd()->grab().toImage();
    EXPECT_TRUE(p->GetSafeHwnd()->grab().toImage().save(QString(ORNVIK_ARTEFACT_DIR) + "/featureprofile.png"));
    const double dpi = p->GetDlgItem(CProfiler::IDC_PLOT)->GetSafeHwnd()->logicalDpiX();
    const std::vector<ProfilePoint>& points = p->m_profile.points;
    ASSERT_EQ(points.size(), 5u);
    EXPECT_GT(CountNear(picture, QColor(0, 159, 0), points[0], dpi), 5) << "a point in the zone";
    EXPECT_GT(CountNear(picture, QColor(192, 0, 0), points[1], dpi), 5) << "the highest point";
    EXPECT_GT(CountNear(picture, QColor(0, 0, 192), points[3], dpi), 5) << "the lowest point";
    EXPECT_GT(CountNear(picture, QColor(255, 74, 74), points[4], dpi), 5) << "the point above the zone";
    // Point 0 lies inside the zone at 0.0005, so the colour for points above it must be absent
    // there.
    EXPECT_EQ(CountNear(picture, QColor(255, 74, 74), points[0], dpi), 0);
}
