// The stylus change rack on the simulated machine: a pick-up that first parks the loaded module runs
// its queued moves, and each hold comes back through the in-position follow-up, which records it and
// lets the machine go on.
#include "framework/core/profile.h"
#include "ornvik/app/cmdintercept.h"
#include "ornvik/probe/scr200rack.h"
#include "simmeasuretest.h"

namespace {
// The rack stands clear of the scene's parts, its X along the machine's, at (4, 20, 8).
constexpr Vec kRackOrigin{4.0, 20.0, 8.0};
constexpr Vec kStaging{8.0, 18.0, 10.0};

class SimRackTest : public SimMeasureTest {
protected:
    void SetUp() override {
        SimMeasureTest::SetUp();
        if (HasFatalFailure()) return;
        CProfile& p = AfxGetProfile();
        p.WriteProfileInt("SCR200", "Is Available", 1);
        const double origin[3] = {kRackOrigin.x, kRackOrigin.y, kRackOrigin.z};
        for (int i = 0; i < 3; ++i) p.WriteProfileDouble("SCR200", FormatString("Rack 0 Orient%d", i).c_str(), origin[i]);
        p.WriteProfileDouble("SCR200", "Rack 0 X Staging", kStaging.x);
        p.WriteProfileDouble("SCR200", "Rack 0 Y Staging", kStaging.y);
        p.WriteProfileDouble("SCR200", "Rack 0 Z Staging", kStaging.z);
        p.WriteProfileInt("PROBE SYSTEM", "SCR200 Speed", 20);
        systemState.machineFlags.SetBits(CMMflags::Scr200, true);
        systemState.logFlags.SetWord(CLogFlags::General | CLogFlags::DccCommands);
        m_frame->OnCmdIntercept();
        ASSERT_NE(cmdIntercept, nullptr);
    }
    void TearDown() override {
        if (cmdIntercept) m_frame->OnCmdIntercept();
        SimMeasureTest::TearDown();
    }
    // The follow-up's lines, in the order the holds came back.
    std::vector<CString> HoldLines() const {
        std::vector<CString> lines;
        for (int i = 0; cmdIntercept && i < cmdIntercept->GetLineCount(); ++i)
            if (cmdIntercept->GetLine(i).Find("In Position") == 0) lines.push_back(cmdIntercept->GetLine(i));
        return lines;
    }
};

TEST_F(SimRackTest, APickUpParksTheLoadedModuleAndFetchesTheNewOne) {
    CScr200Rack& rack = m_frame->Probe().Rack();
    rack.SetOccupancy(0x3F);
    rack.SetLoadedModule(5, true);
    cmdIntercept->Clear();
    ASSERT_TRUE(rack.PickUp(3, false));
    // Holds -3, -4 and -2; the staging move on the way in holds only with a motorised head.
    const std::vector<CString> expected = {"In Position Case -3, Drop off Module", "In Position Release Hold",
                                           "In Position Case -4, Pick Up Module", "In Position Release Hold",
                                           "In Position Release Hold"};
    ASSERT_TRUE(RunUntil([&] { return HoldLines().size() >= expected.size(); }, 60000))
        << "loaded bay " << rack.GetLoadedBay() << ", " << HoldLines().size() << " lines";
    EXPECT_EQ(HoldLines(), expected);
    // The last hold released, the machine ends at the staging point.
    ASSERT_TRUE(RunUntil([&] {
        const Vec at = SimPosition();
        return std::fabs(at.x - kStaging.x) + std::fabs(at.y - kStaging.y) + std::fabs(at.z - kStaging.z) < 1e-4 &&
               InPosition();
    }, 30000));
    EXPECT_EQ(rack.GetRequestedBay(), 0);
    EXPECT_TRUE(CScr200Rack::IsTipLoaded());
    const CProfile& p = AfxGetProfile();
    EXPECT_EQ(p.GetProfileInt("PROBE SYSTEM", "SCR200 Bay Loaded", -1), 3);
    EXPECT_EQ(p.GetProfileInt("PROBE SYSTEM", "SCR200 Bay Requested", -1), 0);
    EXPECT_EQ(p.GetProfileInt("PROBE SYSTEM", "SCR200 Tip Loaded", -1), 1);
}
}  // namespace
