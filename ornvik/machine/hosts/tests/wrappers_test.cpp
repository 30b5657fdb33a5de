// The host wrappers on a stand-in control that logs each call: ids and argument types as the controls
// expect them, failed calls as status codes with a trace line, and wrappers without a control.
#include <gtest/gtest.h>
#include "framework/core/trace.h"
#include "framework/gui/controlregistry.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/machine/hosts/chart.h"
#include "ornvik/machine/hosts/orntracker.h"
#include "ornvik/machine/hosts/pivotra.h"
#include "ornvik/machine/hosts/stagera.h"
#include "recordingcontrol.h"

namespace {
// Gives each test a host window for the wrappers, the registered recording control and a list of
// the trace lines written meanwhile.
class WrappersTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        CString error;
        ASSERT_EQ(AfxRegisterControlLibrary(RECORDING_CONTROL, &error), CTL_OK) << error;
        ASSERT_TRUE(m_host.Create(nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
        // The sink is set last, so m_trace starts without anything that the setup itself traced.
        AfxSetTraceSink([this](const char*, int, const std::string& text) { m_trace.push_back(text); });
    }
    void TearDown() override {
        // The sink holds this fixture's pointer, so it goes first: a trace line written while the
        // windows close must not reach a fixture that is going away.
        AfxSetTraceSink(nullptr);
        m_host.DestroyWindow();
        GuiTest::TearDown();
    }
    static std::string Log(CWnd& wnd) { return wnd.InvokeMethod(kRecordLogDispid).ToString(); }

    CWnd m_host;
    std::vector<std::string> m_trace;
};
}  // namespace

// Each call must arrive with the dispatch id and the variant types the control expects, in the
// order of the calls.
TEST_F(WrappersTest, TableCallsCarryTheirIdsAndArgumentTypes) {
    CStagera table;
    ASSERT_TRUE(table.Create(nullptr, "", WS_CHILD, CRect(0, 0, 99, 12), &m_host, 6));
    EXPECT_EQ(table.AbsoluteMoveHold(1, 2, 3, 12.0003, -3), S_OK);
    EXPECT_EQ(table.AbsoluteBlendMoveHold(4, 5, 6, 7.0001, 2), S_OK);
    EXPECT_EQ(table.ReqPts(5), S_OK);
    EXPECT_EQ(table.SetPCSOrigin(1, 2, 3), S_OK);
    // The control answers the short 7 to every call, which the wrapper converts to what the member
    // returns: 7.0 here, and TRUE for IsHomed below.
    EXPECT_EQ(table.GetSoftLimits(11), 7.0);
    EXPECT_EQ(table.IsDCC(), kRecordAnswer);
    EXPECT_TRUE(table.IsHomed());
    EXPECT_EQ(table.SetEnabled(TRUE), S_OK);
    EXPECT_EQ(table.AboutBox(), S_OK);
    // Double parameters appear as R8 and short ones as I2. SetEnabled is a property put with a
    // real BOOL, because the wrapper compares with FALSE first; the negative ids are the stock
    // ones for Enabled and the about box.
    EXPECT_EQ(Log(table),
              "call 31(R8:1,R8:2,R8:3,R8:12.0003,R8:-3)\n"
              "call 30(R8:4,R8:5,R8:6,R8:7.0001,R8:2)\n"
              "call 17(I2:5)\n"
              "call 13(R8:1,R8:2,R8:3)\n"
              "call 29(I2:11)\n"
              "call 28()\n"
              "call 15()\n"
              "put -514(BOOL:True)\n"
              "call -552()\n");
    table.DestroyWindow();
}

TEST_F(WrappersTest, AFailedCallIsAStatusCodeAndATraceLine) {
    CStagera table;
    ASSERT_TRUE(table.Create(nullptr, "", WS_CHILD, CRect(0, 0, 99, 12), &m_host, 6));
    // The enumerator is cast to LONG so that a variant can be built from it; the control reads it
    // back with ToLong.
    table.InvokeMethod(kRecordFailDispid, {LONG(CStagera::dispidModeDCC)});
    table.InvokeMethod(kRecordFailDispid, {LONG(CStagera::dispidIsMotorOn)});
    // Drops the lines traced so far, so that the indexes below count from the first call under
    // test.
    m_trace.clear();
    EXPECT_EQ(table.ModeDCC(), E_FAIL);
    EXPECT_FALSE(table.IsMotorOn()) << "a failed query answers zero, not the control's value";
    // Three lines from two calls: ModeDCC writes its own line and then its failure, IsMotorOn only
    // its failure.
    ASSERT_EQ(m_trace.size(), 3u) << ::testing::PrintToString(m_trace);
    EXPECT_EQ(m_trace[0], "ModeDCC\n") << "the mode line comes before the call";
    // 6 is the window id given to Create, and 4 the dispatch id of the refused call.
    EXPECT_NE(m_trace[1].find("control 6: call 4 failed"), std::string::npos) << m_trace[1];
    EXPECT_NE(m_trace[2].find("control 6: call 14 failed"), std::string::npos) << m_trace[2];
    // The failure belongs to the armed ids alone; the control still answers the others.
    EXPECT_EQ(table.MotorsOn(), S_OK);
    table.DestroyWindow();
}

TEST_F(WrappersTest, ProbeHeadPropertiesAndMethods) {
    CPivotra head;
    ASSERT_TRUE(head.Create(nullptr, "", WS_CHILD, CRect(0, 0, 2, 2), &m_host, 98));
    EXPECT_EQ(head.SetHeadType(3), S_OK);
    EXPECT_EQ(head.GetParkA(), 7.0);
    EXPECT_TRUE(head.Goto(90.0, -180.0));
    EXPECT_EQ(head.ParkHead(), kRecordAnswer);
    // Properties show up as put and get, methods as call, each under the ids of CPivotra.
    EXPECT_EQ(Log(head), "put 3(I2:3)\nget 4()\ncall 6(R8:90,R8:-180)\ncall 10()\n");
    head.DestroyWindow();
}

// The tracker and chart controls are not installed: creation fails with one trace line, and every
// call answers at once without reaching anything.
TEST_F(WrappersTest, WrappersOfControlsThatAreNotThereAnswerNotAvailable) {
    COrnTracker tracker;
    CChart chart;
    EXPECT_FALSE(tracker.Create(nullptr, "", WS_CHILD, CRect(0, 0, 2, 2), &m_host, 99));
    EXPECT_FALSE(chart.Create(nullptr, "", WS_CHILD, CRect(0, 0, 2, 2), &m_host, 100));
    // One line for each refused Create; the calls that follow must add none.
    ASSERT_EQ(m_trace.size(), 2u);
    EXPECT_NE(m_trace[0].find("COrnTracker: control not available"), std::string::npos) << m_trace[0];
    m_trace.clear();
    EXPECT_FALSE(tracker.IsAvailable());
    EXPECT_EQ(tracker.SetTrackerOn(), kControlNotAvailable);
    EXPECT_FALSE(tracker.IsTrackerActive());
    // AddRec is a query that returns a short, so the missing control shows as 0 and not as
    // kControlNotAvailable.
    EXPECT_EQ(tracker.AddRec(1.0, 2.0, "a", "b", "c", "d", "e", 1, 2, 3, 4, 5, "f"), 0);
    EXPECT_EQ(chart.SetXLabel("mm"), kControlNotAvailable);
    EXPECT_EQ(chart.GetXLabel(), "");
    EXPECT_EQ(chart.DrawUcl(1.0, 2), kControlNotAvailable);
    EXPECT_EQ(chart.HistogramCellStart(0.5), 0.0);
    const CRect rect(0, 0, 100, 50);
    EXPECT_EQ(chart.Print(nullptr, &rect), kControlNotAvailable);
    // A call on a wrapper without a control returns before the hosting could trace a refusal.
    EXPECT_TRUE(m_trace.empty());
    CStagera table;
    // A wrapper on which Create was never called behaves like one whose Create failed.
    EXPECT_EQ(table.AbsoluteMove(1, 2, 3, 4), kControlNotAvailable) << "never created";
}
