// The seven displays as the chart control receives them, the panel texts and the status line, on the
// stand-in chart.
#include <gtest/gtest.h>
#include "framework/core/profile.h"
#include "framework/gui/msgbox.h"
#include "ornstattest.h"
#include "recordingchart.h"

namespace {
// These are the calls expected ahead of each display's own, in this order. The two 1s for grid
// lines and graph bars reflect the option being on, so with the option off this text does not
// match.
constexpr const char* kReset =
    "SetChartToBars(0)\nDualPlot(0)\nDeleteAll()\nprecision=4\nHorizontalGridLines(1)\nShowGraphBars(1)\n"
    "SetYaxisHigh(1,0)\nSetYaxisLow(0,0)\nXbar(0,0)\nSetUpperTol(0,0)\nSetLowerTol(0,0)\nSetNominal(0,0)\n"
    "DrawSigmaLvl(0,-3,0)\nSetChartForHistogram(0)\n";

// The added newline ties the match to the end of a logged call; its start is not tied.
bool Has(const std::string& log, const std::string& line) { return log.find(line + "\n") != std::string::npos; }

class ChartDisplays : public OrnStatTest {
protected:
    // The reference header, opened and selected, the chart's calls so far read away.
    void OpenReference(std::vector<HeaderSpec> more = {}) {
        // The reference header goes in front of any others, and the log is emptied last so that a
        // test sees only the calls it causes itself.
        more.insert(more.begin(), ReferenceHeader());
        Open(WriteDatabase("ref.OZQ", more));
        Select(Header("Dia"));
        Calls();
    }
    // The chart's calls of one display, after the reset that every display starts with.
    std::string Show(const char* entry) {
        Choose("Chart Selection", entry);
        return AfterReset();
    }
    // Calls() empties the log as it returns it, so this works once for each redraw. The length
    // check keeps substr from throwing when the log is shorter than the reset, and the whole log
    // is then returned.
    std::string AfterReset() {
        std::string log = Calls();
        EXPECT_EQ(log.substr(0, std::string(kReset).size()), kReset) << log;
        return log.size() >= std::string(kReset).size() ? log.substr(std::string(kReset).size()) : log;
    }
    std::vector<CString> Panel() {
        std::vector<CString> texts;
        for (int i = 0; i < 20; ++i) texts.push_back(dlg->GetPanelText(i));
        return texts;
    }
};
}  // namespace

TEST_F(ChartDisplays, XBarSendsItsSequenceAndFillsThePanel) {
    OpenReference();
    // The values 1, 3, 2, 2, 4, 6 in pairs give the means 2, 2, 5 with center 3, and the ranges 2,
    // 0, 2 with mean 1.33333. The sigma is 1.33333 / (1.128 * sqrt(2)) = 0.83582, so the limits
    // are 3 +/- 2.50747. The axis extends beyond them by 1% of their distance, 0.05015.
    EXPECT_EQ(Show("X-Bar"),
              "SetChartForHistogram(0)\nSetNominal(3,1)\nSetUpperTol(6,1)\nSetLowerTol(0,1)\n"
              "AddDataPoint(0,0,2)\nAddDataPoint(1,0,2)\nAddDataPoint(2,0,5)\n"
              "DrawSigmaLvl(3.83582,1,0)\nDrawSigmaLvl(4.67165,2,0)\nDrawSigmaLvl(2.16418,-1,0)\n"
              "DrawSigmaLvl(1.32835,-2,0)\nXbar(3,1)\nDrawUcl(5.50747,1)\nDrawLowerControlLimit(0.492529,1)\n"
              "SetYaxisHigh(5.55762,1)\nSetYaxisLow(0.44238,1)\nXLabel=\"X-Bar Chart\"\n");
    const std::vector<CString> want = {
        "Data Points Used :", "Total Number of Subgroups:", "Subgroup Size:", "Nominal", "LSL / USL",
        "1 - 6", "3", "2", "3.0000", "0.0000 / 6.0000",
        "LCL / UCL :", "X-Bar Center", "Std. Dev. (RBar/(d2*sqrt(n)))", "CpK / PpK", "Cp / Cr",
        "0.4925 / 5.5075", "3.0000", "0.8358", "0.8460 / 0.5590", "0.8460 / 1.1820"};
    EXPECT_EQ(Panel(), want);
    EXPECT_EQ(dlg->GetTitleLine(), "X-Bar Chart / Dia");
    EXPECT_EQ(AfxGetProfile().GetProfileInt("OrnStat", "Current Chart", 0), 104);
    EXPECT_EQ(dlg->GetCurrentSubgroupSize(), 2);
    EXPECT_EQ(dlg->GetStatusText(), "");
}

TEST_F(ChartDisplays, AHeaderWithoutATolerancePullsNoLinesIntoTheAxisAndEverySizeNamesItsSigma) {
    // Values near 10.5 under a header whose nominal and tolerances were never set, in subgroups of 12.
    HeaderSpec bare{"Bare", 12, 10, {}, 0, 0};
    // The 24 rows make two full subgroups of 12, and each row has its own day so that the moving
    // average has a span to draw. Values this close together show at once if a tolerance of 0 is
    // drawn into the axis.
    for (int i = 0; i < 24; ++i) bare.rows.push_back({10.5 + 0.0001 * (i % 3), double(i)});
    Open(WriteDatabase("bare.OZQ", {bare}));
    Select(Header("Bare"));
    Calls();
    for (const char* entry : {"X-Bar", "Raw Data", "Histogram", "Moving Average"}) {
        const std::string log = Show(entry);
        EXPECT_TRUE(Has(log, "SetNominal(0,0)")) << entry << "\n" << log;
        EXPECT_TRUE(Has(log, "SetUpperTol(0,0)")) << entry << "\n" << log;
        EXPECT_TRUE(Has(log, "SetLowerTol(0,0)")) << entry << "\n" << log;
        // The histogram's axis counts from 0; the others' follow the values.
        if (std::string(entry) != "Histogram") {
            EXPECT_FALSE(Has(log, "SetYaxisLow(0,1)")) << entry << "\n" << log;
        }
    }
    // A subgroup size of 12 still takes its sigma from the mean range, and the panel has to say
    // so.
    Show("X-Bar");
    EXPECT_EQ(dlg->GetPanelText(12), "Std. Dev. (RBar/(d2*sqrt(n)))");
}

TEST_F(ChartDisplays, RangeNumbersItsSubgroupsFromOneAndHidesAZeroLowerLimit) {
    OpenReference();
    // The upper limit is 1.33333 * 3.26862 = 4.35816 and the axis ends 5% above it. For pairs the
    // lower limit is 0, so it is sent with its flag off.
    std::string log = Show("Range");
    for (const char* line : {"AddDataPoint(1,0,2)", "AddDataPoint(2,0,0)", "AddDataPoint(3,0,2)",
                             "DrawLowerControlLimit(0,0)", "DrawUcl(4.35816,1)", "SetYaxisHigh(4.57606,1)",
                             "SetYaxisLow(0,1)", "Xbar(1.33333,1)", "XLabel=\"Range Chart\""})
        EXPECT_TRUE(Has(log, line)) << line << "\n" << log;
    // Nominal, tolerances and limit tests belong to values, not to ranges, so none of these calls
    // may appear beyond the zeroed ones of the reset.
    for (const char* call : {"SetNominal(3", "SetUpperTol(6", "SetLowerTol(0,1", "ExceedsLimits"})
        EXPECT_EQ(log.find(call), std::string::npos) << call;
    EXPECT_EQ(dlg->GetStatusText(), "");
    EXPECT_EQ(dlg->GetPanelText(0), "Maximum Range:");
    EXPECT_EQ(dlg->GetPanelText(5), "2.0000");
}

TEST_F(ChartDisplays, HistogramCountsItsCells) {
    OpenReference();
    // Its menu entry needs "Histogram Cnt" records; a redraw of the current chart draws it with fewer.
    ASSERT_TRUE(dlg->ShowChart(109));
    std::string log = AfterReset();
    std::string cells;
    // The range 6 - 1 over ten cells gives a width of 0.5, and the first cell is centered on 1.25.
    // Thus 2 falls in cell 2, 3 in cell 4 and 4 in cell 6, while the largest value, 6, is counted
    // in the last cell instead of one past it.
    const int counts[] = {1, 0, 2, 0, 1, 0, 1, 0, 0, 1};
    for (int j = 0; j < 10; ++j) cells += FormatString("AddDataPoint(%d,%d,%d)\n", j, j, counts[j]);
    EXPECT_NE(log.find(cells), std::string::npos) << log;
    // The limits here come from the spread of the single values: the squared deviations sum to 16,
    // sqrt(16 / 6) = 1.63299, and 3 +/- 3 * 1.63299 gives 7.89898 and -1.89898. The axis ends 10%
    // above the highest count, 2.
    for (const char* line : {"SetChartForHistogram(1)", "SetChartToBars(1)", "DrawScatter(0)", "Xbar(3,1)",
                             "HistogramCellStart(1.25)", "HistogramCellWidth(0.5)", "SetYaxisHigh(2.2,1)",
                             "SetYaxisLow(0,1)", "DrawUcl(7.89898,1)", "DrawLowerControlLimit(-1.89898,1)"})
        EXPECT_TRUE(Has(log, line)) << line << "\n" << log;
    EXPECT_EQ(dlg->GetPanelText(7), "0.5000");
}

TEST_F(ChartDisplays, RawDataPlotsEveryValueByItsIndex) {
    OpenReference();
    std::string log = Show("Raw Data");
    EXPECT_NE(log.find("SetUpperTol(6,1)\nSetLowerTol(0,1)\nSetNominal(3,1)\nAddDataPoint(0,0,1)\nAddDataPoint(1,0,3)\n"
                       "AddDataPoint(2,0,2)\nAddDataPoint(3,0,2)\nAddDataPoint(4,0,4)\nAddDataPoint(5,0,6)\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(dlg->GetPanelText(5), "1 - 6");
    EXPECT_EQ(dlg->GetPanelText(6), "0");
    // The range of the single values, 6 - 1, followed by their mean.
    EXPECT_EQ(dlg->GetPanelText(7), "5.0000");
    EXPECT_EQ(dlg->GetPanelText(8), "3.0000");
    // Raw data counts as subgroups of one, whatever size the header itself has.
    EXPECT_EQ(dlg->GetCurrentSubgroupSize(), 1);
}

TEST_F(ChartDisplays, MovingAverageDrawsTheDaysAndMissesAShortSpan) {
    HeaderSpec days{"Days", 1, 10, {{1, 0}, {3, 0}, {5, 2}, {4, 3}, {8, 3}}, 5, 5};
    HeaderSpec brief{"Brief", 1, 10, {{1, 0}, {1, 2}}, 5, 5};
    Open(WriteDatabase("days.OZQ", {days, brief}));
    Select(Header("Days"));
    Calls();
    std::string log = Show("Moving Average");
    // The daily means are 2, none, 5 and 6. Each average takes a day with both its neighbors and
    // counts the empty day as 0: (2 + 0 + 5) / 3 = 2.33333 and (0 + 5 + 6) / 3 = 3.66667. The
    // first day has no day before it, so its average is 0. The center line, 3, is the mean of the
    // two averages.
    EXPECT_NE(log.find("AddDataPt(-1,0,2,0)\nAddDataPt(-2,0,0,2.33333)\nAddDataPt(1,0,5,3.66667)\n"), std::string::npos)
        << log;
    for (const char* line : {"DualPlot(1)", "Xbar(3,1)", "SetUpperTol(10,1)", "SetYaxisHigh(11,1)"})
        EXPECT_TRUE(Has(log, line)) << line << "\n" << log;
    EXPECT_EQ(dlg->GetPanelText(5), "3/1 to 3/4/06");

    // Brief reaches only from day 0 to day 2, so selecting it gives the message in the status line
    // in place of a chart.
    Select(Header("Brief"));
    EXPECT_EQ(dlg->GetStatusText(), "There are insufficient data points to create a chart !");
}

TEST_F(ChartDisplays, SigmaIsDrawnFromTheStoredChartThoughItsEntryIsDisabled) {
    // The stored chart must be in the profile before the window opens, since the disabled menu
    // entry offers no other way to it here.
    AfxGetProfile().WriteProfileInt("OrnStat", "Current Chart", 117);
    Open(WriteDatabase("ref.OZQ", {ReferenceHeader()}));
    Select(Header("Dia"));
    std::string log = Calls();
    // The subgroup deviations, dividing by n, are 1, 0 and 1, and their mean is 0.666667.
    EXPECT_TRUE(Has(log, "Xbar(0.666667,1)")) << log;
    EXPECT_TRUE(Has(log, "XLabel=\"Sigma Chart\"")) << log;
    EXPECT_FALSE(Item("Chart Selection", "Sigma").enabled);
}

TEST_F(ChartDisplays, FailedTestsFillTheStatusLine) {
    // The subgroup means are 0.5, 0.5 and 2.5 around 1.16667, with a sigma of about 0.243. The
    // last lies beyond three sigma, which fails test 1, and the first two lie beyond two sigma on
    // the same side, which fails test 2.
    Open(WriteDatabase("tests.OZQ", {{"Four", 4, 10, {{0}, {1}, {0}, {1}, {0}, {1}, {0}, {1}, {2}, {3}, {2}, {3}}}}));
    Select(Header("Four"));
    EXPECT_EQ(dlg->GetStatusText(), "Failed Test 1 (Out-of-Control) Failed Test 2 ( 2 of 3 in 'C') ");
    CString shown;
    dlg->GetDlgItemText(1002, shown);
    EXPECT_EQ(shown, dlg->GetStatusText());
}

TEST_F(ChartDisplays, LimitTestsWarnWhenTheChartSaysAPointIsBeyond) {
    OpenReference();
    dlg->GetChart().InvokeMethod(kChartExceedsDispid, {LONG(1)});
    std::vector<CString> boxes;
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        boxes.push_back(r.text);
        EXPECT_EQ(r.type & MB_ICONMASK, MB_ICONEXCLAMATION);
        return IDOK;
    });
    Choose("Control Attributes", "Use Limits Tests");
    Choose("Chart Selection", "X-Bar");
    // The X-Bar chart asks about its control limits with 1, the raw data about the specification
    // limits with 0, and the two warnings differ to match.
    EXPECT_TRUE(Has(Calls(), "ExceedsLimits(1)"));
    Choose("Chart Selection", "Raw Data");
    EXPECT_TRUE(Has(Calls(), "ExceedsLimits(0)"));
    ASSERT_EQ(boxes.size(), 3u) << "the option's own redraw warns too";
    EXPECT_EQ(boxes[1], "The Process has exceeded the Calculated Upper/Lower Control Limit. Corrective action is "
                        "required.");
    EXPECT_EQ(boxes[2], "The Process has exceeded the Upper/Lower Specification Limit. Corrective action is required.");
}

TEST_F(ChartDisplays, TooFewRecordsForTwoSubgroupsDrawOnlyTheLines) {
    HeaderSpec nine{"Nine", 5, 10, {}};
    // Nine values in subgroups of five make only one full subgroup, so no point is drawn. The
    // tenth value completes a second one: 4 / 5 = 0.8 and 6 / 5 = 1.2.
    for (int i = 0; i < 9; ++i) nine.rows.push_back({double(i % 3)});
    HeaderSpec ten = nine;
    ten.name = "Ten";
    ten.rows.push_back({1});
    Open(WriteDatabase("few.OZQ", {nine, ten}));
    Select(Header("Nine"));
    std::string log = Calls();
    EXPECT_NE(log.find("SetNominal(3,1)\nSetUpperTol(6,1)\nSetLowerTol(0,1)\nXLabel"), std::string::npos) << log;
    EXPECT_EQ(log.find("AddDataPoint"), std::string::npos);
    Select(Header("Ten"));
    log = Calls();
    EXPECT_TRUE(Has(log, "AddDataPoint(0,0,0.8)")) << log;
    EXPECT_TRUE(Has(log, "AddDataPoint(1,0,1.2)")) << log;
    EXPECT_EQ(log.find("AddDataPoint(2,"), std::string::npos);
}

TEST_F(ChartDisplays, AnotherIdLeavesTheChartReset) {
    OpenReference();
    // An id that has no display is still accepted, but after the reset only the idle label is
    // sent.
    ASSERT_TRUE(dlg->ShowChart(105));
    EXPECT_EQ(AfterReset(), "XLabel=\"OrnStat Ready....\"\n");
    EXPECT_EQ(dlg->GetTitleLine(), "OrnStat Ready.... / Dia");
}

TEST_F(ChartDisplays, WithoutGraphBarsEveryChartGoesWithoutThem) {
    OpenReference();
    Choose("Control Attributes", "Show Graph Bars");
    std::string log = Calls();
    // The first 40 characters are exactly these two calls: the option reaches the chart at once,
    // and the redraw's reset then sends it a second time.
    EXPECT_EQ(log.substr(0, 40), "HorizontalGridLines(0)\nShowGraphBars(0)\n") << log;
    EXPECT_NE(log.find("precision=4\nHorizontalGridLines(0)\nShowGraphBars(0)\n"), std::string::npos) << log;
    Choose("Chart Selection", "Range");
    EXPECT_NE(Calls().find("HorizontalGridLines(0)\nShowGraphBars(0)\n"), std::string::npos);
}
