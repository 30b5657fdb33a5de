// The intersect selector of two crossing circles as the operator sees it, kept as a picture in the build
// folder: the two circles and the five node marks.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include "constructtest.h"
#include "ornvik/measure/intersectselector.h"

namespace {
using IntersectShotTest = ConstructTest;

// A node's mark is the outline of a square two units either side of it: most of that ring is dark.
int DarkRing(const QImage& image, QPoint centre) {
    int dark = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            if (std::abs(dx) != 2 && std::abs(dy) != 2) continue;
            const QPoint p = centre + QPoint(dx, dy);
            if (image.valid(p) && qGray(image.pixel(p)) < 100) ++dark;
        }
    return dark;
}
}  // namespace

TEST_F(IntersectShotTest, TheSelectorShowsTheFiveNodesOfCrossingCircles) {
    if (std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
    AddCircle(0, 0, 0, 5);
    AddCircle(6, 0, 0, 5);
    const QString path = QString(ORNVIK_ARTEFACT_DIR) + "/intersectselector-circles.png";
    QFile::remove(path);
    std::vector<QPoint> marks;
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        auto* selector = dynamic_cast<CIntersectSelector*>(r.window);
        if (!selector) return IDCANCEL;
        selector->GetSafeHwnd()->show();
        auto* picture = dynamic_cast<CNodePicture*>(selector->GetDlgItem(CIntersectSelector::IDC_PLOT));
        if (!picture) return IDCANCEL;
        const QPoint origin = picture->GetSafeHwnd()->geometry().topLeft();
        for (int node = selector->GetNodeStart(); node < selector->GetNodeEnd(); ++node) {
            const CPoint at = picture->ToDevice(selector->GetPlotNode(node).x, selector->GetPlotNode(node).y);
            marks.push_back(origin + QPoint(at.x, at.y));
        }
        EXPECT_TRUE(selector->GetSafeHwnd()->grab().toImage().save(path)) << path.toStdString();
        return IDCANCEL;
    });
    constructing.OnConstructIntersect();
    ASSERT_EQ(marks.size(), 5u);
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull()) << path.toStdString();
    for (std::size_t node = 0; node < marks.size(); ++node)
        EXPECT_GE(DarkRing(saved, marks[node]), 10) << "node " << node;
}
