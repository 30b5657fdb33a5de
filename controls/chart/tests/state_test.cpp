// The chart control's own lists, which no host sees: where a point goes, the picking records between
// drawings, and the property page.
#include <gtest/gtest.h>
#include <QImage>
#include "controls/chart/cdatapt.h"
#include "controls/chart/chartctl.h"
#include "controls/chart/dataindex.h"
#include "framework/gui/dc.h"
#include "framework/gui/propertysheet.h"
#include "framework/gui/tests/support/guitest.h"

namespace {
// Works on the control object directly, without the CChart wrapper, to reach lists that the
// wrapper's callers do not see.
class ChartStateTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The events are of no interest here, but the control gets a callback that it can call.
        m_site.FireEvent = [](void*, int32_t, const OrnVariant*, int32_t) {};
        ASSERT_TRUE(chart.CreateControlWindow());
    }
    // Draws into an image in memory. The tests call it for its side effect, the picking records
    // that OnDraw leaves behind.
    void Draw() {
        QImage image(400, 300, QImage::Format_RGB32);
        CDC dc;
        ASSERT_TRUE(dc.AttachDevice(&image));
        chart.OnDraw(&dc, CRect(0, 0, 400, 300), CRect(0, 0, 400, 300));
    }
    // The list must not be empty and must hold CDataPoint objects, as the cast is not checked.
    static const CDataPoint& Tail(const CObList& list) {
        return *static_cast<const CDataPoint*>(list.GetAt(list.GetTailPosition()));
    }

    // Declared before the chart, which is given its address: it exists before the chart is built
    // and is destroyed after it.
    OrnControlSite m_site{};
    CChartCtrl chart{&m_site};
};
}  // namespace

// A negative index given to AddDataPoint goes to the second series with its sign removed: -1
// becomes 1, and -32768 becomes 32768, which no longer fits a short. AddDataPt keeps -3 as it is,
// in the main series.
TEST_F(ChartStateTest, BitFifteenSendsAPointToTheSecondSeries) {
    chart.AddDataPt(0, 0.0, 1.0, 0.0);
    chart.AddDataPt(1, 0.0, 2.0, 0.0);
    Draw();
    ASSERT_EQ(chart.GetPointIndex().GetCount(), 2);
    EXPECT_TRUE(chart.AddDataPoint(-1, 4.0, 5.0));
    ASSERT_EQ(chart.GetSecondSeries().GetCount(), 1);
    EXPECT_EQ(Tail(chart.GetSecondSeries()).m_index, 1);
    EXPECT_EQ(chart.GetDataPoints().GetCount(), 2);
    EXPECT_EQ(chart.GetPointIndex().GetCount(), 2) << "the records stay";
    // The next drawing records its points once, not on top of the last drawing's.
    Draw();
    EXPECT_EQ(chart.GetPointIndex().GetCount(), 2);

    EXPECT_TRUE(chart.AddDataPt(-3, 1.0, 2.0, 3.0));
    EXPECT_EQ(Tail(chart.GetDataPoints()).m_index, -3);
    EXPECT_EQ(Tail(chart.GetDataPoints()).m_y2, 3.0);
    // A new main point empties the records, unlike the second-series point above.
    EXPECT_TRUE(chart.GetPointIndex().IsEmpty());
    EXPECT_TRUE(chart.AddDataPoint(-32768, 0.0, 1.0));
    EXPECT_EQ(Tail(chart.GetSecondSeries()).m_index, 32768);
}

// Setprecision(-1) is a special case: it moves the dual plot mode from 1 to 2, and the precision
// then reads 4. DeleteAll is checked after each thing it has to reset has been given another
// value.
TEST_F(ChartStateTest, PrecisionAndDeleteAllResetWhatTheyReset) {
    chart.DualPlot(1);
    chart.Setprecision(-1);
    EXPECT_EQ(chart.GetDualPlotMode(), 2);
    EXPECT_EQ(chart.Getprecision(), 4);
    chart.AddDataPt(0, 0.0, 1.0, 0.0);
    chart.AddDataPt(1, 0.0, 2.0, 0.0);
    chart.AddIndexedNote(0, "note");
    chart.SelectedRecord(1, 3);
    Draw();
    chart.ShowNotes(TRUE);
    chart.DeleteAll();
    EXPECT_TRUE(chart.GetDataPoints().IsEmpty());
    EXPECT_TRUE(chart.GetNotes().IsEmpty());
    EXPECT_TRUE(chart.GetPointIndex().IsEmpty());
    EXPECT_EQ(chart.GetSelectedRecord(), -1);
    EXPECT_EQ(chart.GetSelectionStyle(), 0);
    EXPECT_FALSE(chart.AreNotesShown());
    EXPECT_EQ(chart.GetDualPlotMode(), 0);
}

TEST_F(ChartStateTest, DualPlotRecordsTheSecondValuesAfterThePoints) {
    chart.DualPlot(1);
    for (short i = 0; i < 3; ++i) chart.AddDataPt(i, 0.0, 1.0 + i, 5.0 + i);
    Draw();
    // Three points with two values each make six records. The last one belongs to point 2, whose
    // second value is 5.0 + 2 = 7.0.
    ASSERT_EQ(chart.GetPointIndex().GetCount(), 6);
    const CObList& index = chart.GetPointIndex();
    const auto* last = static_cast<const CDataIndex*>(index.GetAt(index.GetTailPosition()));
    EXPECT_EQ(last->m_kind, CDataIndex::kSecondValue);
    EXPECT_EQ(last->m_value, 7.0);
}

TEST_F(ChartStateTest, ThePropertyPageIsGeneral) {
    CString caption;
    AfxSetModalResponder([&](CModalRequest& request) -> INT_PTR {
        auto* sheet = dynamic_cast<CPropertySheet*>(request.window);
        // The caption is copied while the sheet is still open. If the request is not for a
        // property sheet it stays empty, and the comparison below fails.
        if (sheet && sheet->GetActivePage()) caption = sheet->GetActivePage()->GetCaption();
        return IDOK;
    });
    EXPECT_EQ(chart.ShowPropertyPage(), IDOK);
    EXPECT_EQ(caption, "General");
}
