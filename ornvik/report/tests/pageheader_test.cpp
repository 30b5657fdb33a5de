// The page header and footer on the drawing calls.
#include <cmath>
#include "framework/core/profile.h"
#include "ornvik/model/systemstate.h"
#include "reporttest.h"

namespace {
constexpr const char* kSystem = "SYSTEM SETTINGS";
}

class PageHeaderTest : public ReportTest {
protected:
    void TearDown() override {
        m_host.program.header.note.Empty();
        ReportTest::TearDown();
    }
    // Picks the texts of one column by the left edge of their rectangles, which must lie less than
    // one unit from x.
    std::vector<QString> TextsNear(double x) {
        std::vector<QString> found;
        for (const CPaintRecord* r : Texts())
            if (std::abs(r->rect.left() - x) < 1.0) found.push_back(r->text);
        return found;
    }
    // Counts exact matches only, so a text cut at another length is not counted.
    int Watermarks(const QString& text) {
        int n = 0;
        for (const CPaintRecord* r : Texts()) n += r->text == text;
        return n;
    }
};

TEST_F(PageHeaderTest, HeaderBlockIsFiveLabelRowsTallWhateverTheValues) {
    // With DT_CALCRECT the header is only measured: the call returns its bottom edge, which the
    // long note below must not move.
    const int bottom = m_report->PrintReportHeader(&m_dc, kW, kH, DT_CALCRECT);
    m_host.program.header.note = "a very long note that runs on and on well past the edge of its box at the right";
    EXPECT_EQ(m_report->PrintReportHeader(&m_dc, kW, kH, DT_CALCRECT), bottom);
    const int row = m_dc.GetTextExtent("Part Name").cy;
    // Positions down the page are negative here. With a row 12 units high, the bottom is expected
    // near -2 - 5 * 12 = -62, give or take 5.
    EXPECT_NEAR(bottom, -2 - 5 * row, 5);
    EXPECT_TRUE(Texts().empty()) << "measuring draws nothing";
}

TEST_F(PageHeaderTest, AProgramNeverSavedPrintsAnEmptyFileName) {
    m_host.program.programFileName.Empty();
    m_report->PrintReportHeader(&m_dc, kW, kH, 0);
    for (const QString& t : TextsNear(int(0.65 * kW))) EXPECT_FALSE(t.contains(".prg")) << t.toStdString();
    Begin();
    m_host.program.programFileName = "/parts/bracket.prg";
    m_report->PrintReportHeader(&m_dc, kW, kH, 0);
    const auto values = TextsNear(int(0.65 * kW));
    EXPECT_NE(std::find(values.begin(), values.end(), QString("bracket.prg")), values.end());
}

TEST_F(PageHeaderTest, WatermarkIsCutToTwentyFiveCharactersInBoxesThirtySixApart) {
    CProfile& profile = AfxGetProfile();
    profile.WriteProfileString(kSystem, "OOT Msg Text", "PART REJECTED - DO NOT SHIP THIS");
    // The watermark needs both the flag and a count above zero. Each of the first two prints lacks
    // one of them, and the third has both.
    m_host.program.characteristicCounts.outOfTolerance = 2;
    m_report->PrintOotMessage(&m_dc, kW, kH, -100);
    EXPECT_TRUE(Texts().empty()) << "\"OOT Msg Flag\" is off by default";
    profile.WriteProfileInt(kSystem, "OOT Msg Flag", 1);
    m_host.program.characteristicCounts.outOfTolerance = 0;
    m_report->PrintOotMessage(&m_dc, kW, kH, -100);
    EXPECT_TRUE(Texts().empty()) << "no out-of-tolerance value, no watermark";
    m_host.program.characteristicCounts.outOfTolerance = 2;
    m_report->PrintOotMessage(&m_dc, kW, kH, -100);
    // The first 25 of the 32 characters of the text set above, which ends the cut inside the word
    // SHIP.
    const QString cut = "PART REJECTED - DO NOT SH";
    // The division is between integers: a page 1000 units high gives 27 + 1 = 28 boxes.
    EXPECT_EQ(Watermarks(cut), kH / 36 + 1);
    std::vector<double> ys;
    for (const CPaintRecord* r : Texts()) ys.push_back(r->rect.top());
    ASSERT_GE(ys.size(), 2u);
    // The difference is signed, so the second box must also have the larger top.
    EXPECT_NEAR(ys[1] - ys[0], 36.0, 0.5);
    Begin();
    profile.WriteProfileString(kSystem, "OOT Msg Text", "");
    m_report->PrintOotMessage(&m_dc, kW, kH, -100);
    // This text is exactly 25 characters long (16 + 1 + 8), so the limit leaves it whole.
    EXPECT_EQ(Watermarks("Out-of-Tolerance Reported"), kH / 36 + 1);
}

TEST_F(PageHeaderTest, WithoutBarsThereIsNoTitleBandNorConciseBars) {
    // Counts rectangles filled with the light grey of the bars. It goes over all the device's
    // records, so the zero expected at the end depends on Begin() having dropped those of the
    // first print.
    auto greyFills = [&] {
        int n = 0;
        for (const CPaintRecord& r : m_device->records)
            n += r.kind == CPaintRecord::Rect && r.brush == QColor(240, 240, 240);
        return n;
    };
    m_report->PrintPageHeader(&m_dc, kW, kH, CInspectionReport::kConciseReport);
    EXPECT_GT(greyFills(), 2);
    AfxGetProfile().WriteProfileInt(kSystem, "Rprt bars", 0);
    Begin();
    m_report->PrintPageHeader(&m_dc, kW, kH, CInspectionReport::kConciseReport);
    EXPECT_EQ(greyFills(), 0);
}

TEST_F(PageHeaderTest, PageNumberEndsFourUnitsInsideTheRightEdge) {
    m_report->PrintPageFooter(&m_dc, kW, kH, 12);
    const CPaintRecord* page = FindText("Page - 12");
    ASSERT_NE(page, nullptr);
    // The right end is worked out as the left edge plus the measured width of the text.
    EXPECT_NEAR(page->rect.left() + m_dc.GetTextExtent("Page - 12").cx, kW - 4, 1.5);
}

TEST_F(PageHeaderTest, WithoutReportLinesThereIsNoFrameNorRulings) {
    // Only the two lines across the page below the header block and below the column titles are left.
    auto upright = [&] {
        int n = 0;
        for (const CPaintRecord& r : m_device->records) {
            const bool line = r.kind == CPaintRecord::Line && std::abs(r.line.dx()) < 0.5 && r.line.length() > 1.0;
            const bool frame = r.kind == CPaintRecord::Path && r.rect.height() > kH / 2.0;
            n += line || frame;
        }
        return n;
    };
    for (int kind : {CInspectionReport::kFullReport, CInspectionReport::kConciseReport}) {
        // Each kind is first printed with lines on, which shows that the counter does find them;
        // without that, the zero below would prove little.
        m_report->m_reportLines = true;
        Begin();
        m_report->PrintPageHeader(&m_dc, kW, kH, kind);
        EXPECT_GT(upright(), 0) << kind;
        m_report->m_reportLines = false;
        Begin();
        m_report->PrintPageHeader(&m_dc, kW, kH, kind);
        EXPECT_EQ(upright(), 0) << kind;
    }
}
