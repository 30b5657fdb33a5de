// The graph results dialog on a real X display: its picture is kept in the build folder, and the plotted
// error line shows at the table entries.
#include <gtest/gtest.h>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include "comptoolstest.h"
#include "framework/gui/controlregistry.h"
#include "framework/gui/winapp.h"
#include "ornvik/machine/comp/graphresultsdlg.h"

namespace {
class GraphResultsShotTest : public CompToolsTest {
protected:
    // On the X display when there is one; the fixture's default is the offscreen platform.
    void SetUp() override {
        if (std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
        CompToolsTest::SetUp();
        CString error;
        ASSERT_EQ(AfxRegisterControlLibrary(CHART_LIBRARY, &error), CTL_OK) << error;
    }
};

const QColor kMarkerGreen(0, 192, 0);
const QColor kLineBlack(0, 0, 0);

// The centres of the runs of marker pixels, left to right, in the rectangle of the picture.
std::vector<QPointF> MarkerCentres(const QImage& picture, const QRect& area) {
    std::vector<std::vector<QPoint>> runs;
    int lastX = -100;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (picture.pixelColor(x, y) != kMarkerGreen) continue;
            if (x - lastX > 3) runs.emplace_back();
            runs.back().push_back({x, y});
            lastX = x;
        }
    std::vector<QPointF> centres;
    for (const auto& run : runs) {
        QPointF sum;
        for (const QPoint& p : run) sum += p;
        centres.push_back(sum / double(run.size()));
    }
    return centres;
}

bool LineNear(const QImage& picture, QPointF at) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (picture.pixelColor(at.toPoint() + QPoint(dx, dy)) == kLineBlack) return true;
    return false;
}
}  // namespace

TEST_F(GraphResultsShotTest, TheDialogShowsTheErrorLineThroughTheTableEntries) {
    WriteText(TablePath(), "[Number of Entries]\r\nNumber of Entries 0=3\r\n"
                           "[Nominal Data 0]\r\nvalue 0=0\r\nvalue 1=5\r\nvalue 2=10\r\n"
                           "[Actual Data 0]\r\nvalue 0=0.0001\r\nvalue 1=4.9997\r\nvalue 2=10.0005\r\n");
    QImage picture;
    QRect chartArea;
    CDialogScripts scripts;
    scripts.On<CGraphResultsDlg>([&](CGraphResultsDlg& dlg) -> INT_PTR {
        QWidget* window = dlg.GetSafeHwnd();
        window->show();
        AfxPumpUntilIdle();
        picture = window->grab().toImage();
        QWidget* chart = dlg.GetChart().GetSafeHwnd();
        chartArea = QRect(chart->mapTo(window, QPoint(0, 0)), chart->size());
        return IDCANCEL;
    });
    {
        CModalResponderScope scope(scripts.Responder());
        CGraphResultsDlg dlg;
        dlg.DoModal();
    }
    ASSERT_FALSE(picture.isNull());
    const QString path = QString(ORNVIK_ARTEFACT_DIR) + "/graphresults.png";
    ASSERT_TRUE(picture.save(path)) << path.toStdString();
    const QImage saved(path);
    ASSERT_EQ(saved.size(), picture.size());

    const std::vector<QPointF> markers = MarkerCentres(saved, chartArea);
    ASSERT_EQ(markers.size(), 3u) << "one marker for each entry";
    EXPECT_NEAR(markers[1].x(), (markers[0].x() + markers[2].x()) / 2, 2.0) << "placed by their nominal 0, 5 and 10";
    EXPECT_GT(markers[1].y(), markers[0].y()) << "-0.0003 below 0.0001";
    EXPECT_LT(markers[2].y(), markers[0].y()) << "0.0005 above 0.0001";
    // Just outside the first two markers, on the way to the next one, the line in the chart's line colour.
    for (int n = 0; n < 2; ++n) {
        const QPointF towards = markers[size_t(n) + 1] - markers[size_t(n)];
        const double length = std::hypot(towards.x(), towards.y());
        EXPECT_TRUE(LineNear(saved, markers[size_t(n)] + towards * (8.0 / length))) << "after entry " << n;
        EXPECT_TRUE(LineNear(saved, markers[size_t(n) + 1] - towards * (8.0 / length))) << "before entry " << n + 1;
    }
}
