// A control chart as a person sees it on a real X display: limits, tolerances, sigma levels, notes
// and a selected point. The picture is kept in the build folder.
#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <cstdlib>
#include "chartfixture.h"

namespace {
class ChartScreenshotTest : public ChartTest {
protected:
    // On the X display when there is one; the fixture's default is the offscreen platform.
    void SetUp() override {
        if (std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
        ChartTest::SetUp();
    }
};

bool IsDark(QColor c) { return c.red() < 110 && c.green() < 110 && c.blue() < 110; }
}  // namespace

TEST_F(ChartScreenshotTest, AControlChartWithLimitsNotesAndASelectedPoint) {
    const double values[] = {5.02, 5.05, 4.98, 5.01, 5.09, 5.12, 5.03, 4.97, 4.93, 5.00, 5.04, 5.16, 5.06, 5.01};
    for (short i = 0; i < short(std::size(values)); ++i) chart.AddDataPt(i, 0.0, values[i], 0.0);
    chart.Setprecision(3);
    chart.DrawUcl(5.13, TRUE);
    chart.DrawLowerControlLimit(4.91, TRUE);
    chart.SetUpperTol(5.15, TRUE);
    chart.SetLowerTol(4.95, TRUE);
    chart.SetNominal(5.03, TRUE);
    chart.DrawSigmaLvl(5.09, 1, TRUE);
    chart.DrawSigmaLvl(4.97, -1, TRUE);
    chart.Xbar(5.03, TRUE);
    chart.HorizontalGridLines(TRUE);
    chart.AddIndexedNote(4, "New stylus");
    chart.AddIndexedNote(8, "Fixture re-clamped");
    chart.SelectedRecord(5, 2);
    chart.ShowNotes(TRUE);

    const CDrawn drawn = Record();
    const QRectF plot = drawn.Plot();
    const CPaintRecord note = drawn.TextRecord("Fixture re-clamped");
    ASSERT_TRUE(plot.contains(note.rect.topLeft()));

    const QImage picture = Screen();
    ASSERT_FALSE(picture.isNull());
    const QString path = QString(ORNVIK_ARTEFACT_DIR) + "/chart.png";
    ASSERT_TRUE(picture.save(path)) << path.toStdString();
    ASSERT_TRUE(QFile::exists(path));
    const QImage saved(path);
    ASSERT_EQ(saved.size(), QSize(kWidth, kHeight));

    int red = 0;
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x) red += saved.pixelColor(x, y) == kRed;
    EXPECT_GT(red, 0) << "the marker of the point above the upper tolerance";
    // The note's letters stand on its baseline, right of where it starts.
    const QPoint baseline = note.rect.topLeft().toPoint();
    int dark = 0;
    for (int y = baseline.y() - 8; y <= baseline.y(); ++y)
        for (int x = baseline.x(); x < baseline.x() + 60; ++x) dark += IsDark(saved.pixelColor(x, y));
    EXPECT_GT(dark, 20) << "the note's text";
}
