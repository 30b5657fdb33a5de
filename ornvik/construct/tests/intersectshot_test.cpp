// The intersect selector of two crossing circles as the operator sees it, kept as a picture in the build
// folder: the two circles and the five node marks.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include "constructtest.h"
#include "ornvik/construct/intersectdialogs.h"
#include "ornvik/measure/intersectselector.h"
#include "ornvik/ui/bitmapresource.h"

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

// The choice of two lines that do not meet, with its sketch drawn pixel for pixel from the corner of the
// picture control.
TEST_F(IntersectShotTest, TheChoiceOfTwoSkewLinesShowsItsSketchInThePictureControl) {
    if (std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
    const double a0[3] = {0, 0, 0}, a1[3] = {10, 0, 0}, b0[3] = {5, -5, 2}, b1[3] = {5, 5, 2};
    AddLine(a0, a1, '5');
    AddLine(b0, b1, '5');
    const QString path = QString(ORNVIK_ARTEFACT_DIR) + "/intersectdialog-skewlines.png";
    QFile::remove(path);
    QPoint corner;
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        auto* dialog = dynamic_cast<CIntersectDialog*>(r.window);
        if (!dialog) return IDCANCEL;
        dialog->GetSafeHwnd()->show();
        corner = dialog->GetDlgItem(CIntersectDialog::IDC_PICTURE)->GetSafeHwnd()->geometry().topLeft();
        EXPECT_TRUE(dialog->GetSafeHwnd()->grab().toImage().save(path)) << path.toStdString();
        return IDCANCEL;
    });
    constructing.OnConstructIntersect();
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull()) << path.toStdString();
    QImage sketch;
    const std::vector<BYTE>* file = AfxFindBitmapResource(144);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(sketch.loadFromData(file->data(), int(file->size()), "BMP"));
    int same = 0, dark = 0;
    for (int y = 0; y < sketch.height(); ++y)
        for (int x = 0; x < sketch.width(); ++x) {
            const QRgb want = sketch.pixel(x, y), got = saved.pixel(corner + QPoint(x, y));
            if (std::abs(qGray(want) - qGray(got)) < 16) ++same;
            if (qGray(want) < 100) ++dark;
        }
    // The sketch's lines and marks are there, apart from the control's frame under its edge.
    EXPECT_GT(dark, 200);
    EXPECT_GE(same, sketch.width() * sketch.height() * 97 / 100);
}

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
