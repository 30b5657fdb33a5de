// A host whose chart cannot be had: no registration, or the registered library gone. Creation fails
// with the hosting's error and every call answers "not available".
#include <gtest/gtest.h>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/controlregistry.h"
#include "framework/gui/dc.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/machine/hosts/chart.h"
#include "testhome.h"

namespace {
// The host window only serves as the parent that Create needs; the charts are local to each test
// and so are gone before TearDown destroys it.
class ChartUnavailableTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(host.Create(nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    }
    void TearDown() override {
        host.DestroyWindow();
        GuiTest::TearDown();
    }
    // The same calls are checked for both causes of failure. The answer depends on the return
    // type: FALSE from AddDataPt, 0 from Getprecision, and the error code from the others.
    void ExpectNotAvailable(CChart& chart) {
        EXPECT_FALSE(chart.IsAvailable());
        EXPECT_FALSE(chart.AddDataPt(0, 0.0, 1.0, 0.0));
        EXPECT_EQ(chart.DeleteAll(), kControlNotAvailable);
        EXPECT_EQ(chart.Setprecision(2), kControlNotAvailable);
        EXPECT_EQ(chart.Getprecision(), 0);
        // No device is attached, as Print is expected to answer without drawing.
        CDC dc;
        const CRect rect(0, 0, 10, 10);
        EXPECT_EQ(chart.Print(&dc, &rect), kControlNotAvailable);
    }
    CWnd host;
};
}  // namespace

TEST_F(ChartUnavailableTest, WithoutARegistrationTheChartIsNotAvailable) {
    CChart chart;
    EXPECT_FALSE(chart.Create(nullptr, "", WS_CHILD, CRect(0, 0, 2, 2), &host, 96));
    EXPECT_EQ(chart.GetControlError(), CTL_E_NOTREGISTERED);
    // Find returns -1 when nothing matches, so this asks for the class id somewhere in the
    // message.
    EXPECT_NE(chart.GetControlErrorText().Find(kChartClassId), -1) << chart.GetControlErrorText();
    ExpectNotAvailable(chart);
}

TEST_F(ChartUnavailableTest, WithItsLibraryGoneTheChartIsNotAvailable) {
    const CString missing = TestHome() + "/gone/libchart.so";
    // Registers the chart under a path in a folder this test never creates, so the lookup succeeds
    // and loading fails. That gives another error code than a missing registration, and a message
    // naming the path.
    CProfile(AfxGetControlRegistrationFile()).WriteProfileString(kControlsSection, kChartClassId, missing.c_str());
    CChart chart;
    EXPECT_FALSE(chart.Create(nullptr, "", WS_CHILD, CRect(0, 0, 2, 2), &host, 96));
    EXPECT_EQ(chart.GetControlError(), CTL_E_LOADFAILED);
    EXPECT_NE(chart.GetControlErrorText().Find(missing.c_str()), -1) << chart.GetControlErrorText();
    ExpectNotAvailable(chart);
}
