// The range chart from the tool bar's graph button: the calls it makes of the chart control, read from
// OrnStat's recording stand-in registered under the chart's class identifier.
#include <QToolBar>
#include "framework/gui/controlregistry.h"
#include "ornrepro/rangechartdlg.h"
#include "ornstat/tests/recordingchart.h"
#include "reprodialogtest.h"

namespace ornrepro {
namespace {
using namespace ornrepro::test;

// Opens the chart dialog through the tool bar and compares the text of the chart's recorded calls
// with a list worked out from the same kind of study. The control library is registered in SetUp,
// before a test starts the program. Each test then starts the program, sets an answer for
// CRangeChartDlg and presses the button. The answer runs while the dialog is up and copies what it
// sees into locals, and those are checked after the press has returned.
class ReproRangeChartTest : public ReproDialogTest {
protected:
    void SetUp() override {
        ReproDialogTest::SetUp();
        CString error;
        ASSERT_EQ(AfxRegisterControlLibrary(ORNREPRO_CHART_LIBRARY, &error), CTL_OK) << error;
    }
    // The graph button of the tool bar, as the user presses it.
    void PressGraphButton() {
        m_frame->UpdateCmdUI();
        auto* bar = qobject_cast<QToolBar*>(m_frame->m_wndToolBar.GetSafeHwnd());
        ASSERT_NE(bar, nullptr);
        QAction* button = bar->actions().at(m_frame->m_wndToolBar.CommandToIndex(ID_GRAPH_CONTROLS));
        ASSERT_TRUE(button->isEnabled());
        button->trigger();
        AfxPumpUntilIdle();
    }
    // The expectations rest on each reading giving only the calls made since the one before: the
    // third reading must equal one single drawing, and the last must be empty.
    static std::vector<std::string> Calls(CRangeChartDlg& dlg) {
        std::vector<std::string> lines;
        std::string log = dlg.GetChart().InvokeMethod(kChartLogDispid).ToString();
        // A call counts once its line feed is there; text after the last line feed is left out.
        // "A\nB\n" gives two lines, and an empty log gives none.
        for (size_t start = 0, end; (end = log.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(log.substr(start, end - start));
        return lines;
    }
    // The calls of one drawing of the appraisers (0-based) of the fixture's feature 7 Diameter.
    static std::vector<std::string> Expected(const CDataArray& db, std::vector<int> appraisers, int axisHigh) {
        // Both bounds start beyond the far end of the expected ranges, so the first range replaces
        // both.
        double low = 1000000.0, high = -1000000.0;
        std::vector<std::string> points;
        int x = 0;
        for (int a : appraisers)
            for (int p = 1; p <= 10; ++p) {
                bool above = false;
                const double range = db.PartRange(1, 7, 118, p, kAppraiserNames[a], 0.0, above);
                low = std::min(low, range);
                high = std::max(high, range);
                // The position runs on from one appraiser to the next: for {0, 1, 2} Bert's part 1
                // stands at 11 and Cleo's part 10 at 30.
                ++x;
                points.push_back(FormatString("AddDataPoint(1,%d,%g)", x, range));
                points.push_back(FormatString("AddIndexedNote(%d,\"%s Part%d\")", x, kAppraiserNames[a], p));
            }
        // The axis calls come first in the log but need the bounds of all ranges, which is why the
        // points are gathered separately. Six calls and two per point make 26 for one appraiser
        // and 66 for three.
        std::vector<std::string> calls = {FormatString("SetYaxisLow(%g,1)", low), FormatString("SetYaxisHigh(%g,1)", high),
                                          "SetXaxisLow(0,1)", FormatString("SetXaxisHigh(%d,1)", axisHigh),
                                          "SetChartToBars(0)", "DeleteAll()"};
        calls.insert(calls.end(), points.begin(), points.end());
        return calls;
    }
};

TEST_F(ReproRangeChartTest, TheAppraisersStandSideBySideAndTheBoxesChooseThem) {
    Start({WriteFixture("study.ORS")});
    std::vector<std::string> opening, onlyFirst, allCleared, afterMeasurements;
    bool thirdShown = false;
    CString caption;
    DialogAnswers answers;
    answers.On<CRangeChartDlg>([&](CRangeChartDlg& dlg) {
        dlg.GetWindowText(caption);
        opening = Calls(dlg);
        thirdShown = dlg.GetDlgItem(CRangeChartDlg::IDC_APPRAISER3)->IsWindowVisible();
        // Both clicks fall between two readings of the log, so onlyFirst can hold more than one
        // drawing and just its tail is compared below.
        PressButton(&dlg, CRangeChartDlg::IDC_APPRAISER2);
        PressButton(&dlg, CRangeChartDlg::IDC_APPRAISER3);
        onlyFirst = Calls(dlg);
        // This clears the last ticked box. The dialog is expected to tick it again and draw
        // appraiser 1 once.
        PressButton(&dlg, CRangeChartDlg::IDC_APPRAISER1);
        allCleared = Calls(dlg);
        EXPECT_EQ(dlg.IsDlgButtonChecked(CRangeChartDlg::IDC_APPRAISER1), 1u) << "appraiser 1 is ticked again";
        PressButton(&dlg, CRangeChartDlg::IDC_MEASUREMENTS);
        PressButton(&dlg, CRangeChartDlg::IDC_APPRAISER2);
        afterMeasurements = Calls(dlg);
        return INT_PTR(IDOK);
    });
    PressGraphButton();
    EXPECT_EQ(caption, "Ornvir Gage R&R - Charts");
    EXPECT_TRUE(thirdShown);
    CDataArray db;
    BuildFixtureStudy(db);
    EXPECT_EQ(opening, Expected(db, {0, 1, 2}, 30));
    // The drawing of the first box click is replaced by the second's.
    const std::vector<std::string> firstOnly = Expected(db, {0}, 30);
    ASSERT_GE(onlyFirst.size(), firstOnly.size());
    EXPECT_EQ(std::vector<std::string>(onlyFirst.end() - long(firstOnly.size()), onlyFirst.end()), firstOnly);
    EXPECT_EQ(allCleared, firstOnly);
    EXPECT_TRUE(afterMeasurements.empty()) << "with Measurements the chart stays as it was";
}

TEST_F(ReproRangeChartTest, AStudyOfTwoOperatorsHidesTheThirdBox) {
    StartWithIndex();
    // Starts as true so that the check for false can pass only if the answer really ran.
    bool thirdShown = true;
    std::vector<std::string> calls;
    DialogAnswers answers;
    answers.On<CRangeChartDlg>([&](CRangeChartDlg& dlg) {
        thirdShown = dlg.GetDlgItem(CRangeChartDlg::IDC_APPRAISER3)->IsWindowVisible();
        calls = Calls(dlg);
        return INT_PTR(IDOK);
    });
    PressGraphButton();
    EXPECT_FALSE(thirdShown);
    ASSERT_GE(calls.size(), 6u);
    // Index 3 is the upper end of the x axis in the order that Expected lists: two appraisers of
    // ten parts need 20 positions.
    EXPECT_EQ(calls[3], "SetXaxisHigh(20,1)");
    EXPECT_EQ(calls.size(), 6u + 2 * 20) << "ten parts of two appraisers";
    EXPECT_EQ(calls.back(), "AddIndexedNote(20,\"Bert Part10\")");
}

}  // namespace
}  // namespace ornrepro
