// The text cell of the printed report: its column and the colour of its status.
#include <gtest/gtest.h>
#include <QImage>
#include "framework/gui/dc.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/report/inspectionreport.h"
#include "ornvik/report/printlayout.h"
#include "ornvik/report/reportfonts.h"

class PrintLayoutTest : public GuiTest {};

TEST_F(PrintLayoutTest, ReportTextStandsAtItsColumnInTheColourOfItsStatus) {
    EXPECT_EQ(reportlayout::TextColumnX(2, 750, 57607), 420);
    EXPECT_EQ(reportlayout::TextColumnX(1, 750, CInspectionReport::kConciseReport), 277);
    EXPECT_EQ(reportlayout::TextColumnX(5, 750, 1016), 697);

    QImage page(800, 100, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        CDC dc;
        ASSERT_TRUE(dc.AttachDevice(&page));
        CReportFonts fonts;
        reportlayout::DrawTextCell(&dc, fonts, "8888", 2, 40.0, false, 1, 0, 750, 57607);
    }
    // Edges are blended with the white page: every inked pixel lies between white and RGB(192, 0, 0).
    int left = -1, inked = 0;
    for (int x = 0; x < page.width(); ++x)
        for (int y = 0; y < page.height(); ++y) {
            const QRgb p = page.pixel(x, y);
            if (p == qRgb(255, 255, 255)) continue;
            if (left < 0) left = x;
            ++inked;
            const double coverage = (255 - qGreen(p)) / 255.0;
            EXPECT_EQ(qGreen(p), qBlue(p)) << x << ", " << y;
            EXPECT_NEAR(qRed(p), 255 - coverage * (255 - 192), 2.0) << x << ", " << y;
        }
    EXPECT_GT(inked, 20);
    EXPECT_GE(left, 420);
    EXPECT_LT(left, 430);
}
