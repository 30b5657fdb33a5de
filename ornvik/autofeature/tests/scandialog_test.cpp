// The touch-scan dialogs driven as the operator drives them: their buttons, F2 and F5, the constant
// clearance box, the grid field, and what closing them does.
#include <gtest/gtest.h>
#include <functional>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/hotkey.h"
#include "framework/gui/keyboard.h"
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/autofeature/pointscans.h"
#include "ornvik/autofeature/radialcontourscan.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/systemstate.h"
#include "scantest.h"

namespace {
class ScanDialogTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ResetPcsTable(false);
        CurrentPcsSlot = 0;
        standOff = 0.2;
        AfxGetProfile().DeleteSection("Scan");
    }
    template <class D>
    void Run(D& dlg, const std::function<void(D&)>& act) {
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (r.window == &dlg) {
                act(dlg);
                if (dlg.GetSafeHwnd() && dlg.IsWindowVisible()) dlg.EndDialog(IDCANCEL);
            }
            return IDOK;
        });
        dlg.DoModal();
    }
    static void Key(CWnd& d, int id, UINT key) { d.SendMessage(WM_HOTKEY, WPARAM(id), MAKELPARAM(0, key)); }
    static CString Read(CWnd& d, int id) {
        CString text;
        d.GetDlgItemText(id, text);
        return text;
    }
    static bool Shown(CWnd& d, int id) { return d.GetDlgItem(id)->IsWindowVisible() != FALSE; }
    void Corners() {
        for (const auto& c : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}}) host.Hit(c.first, c.second, 0.5);
    }

    CFakeScanHost host;
};

TEST_F(ScanDialogTest, TheFourPointDialogTeachesBuildsAndEndsAnExclusionCaptureOnF5) {
    C4PtScan dlg(host);
    using D = C4PtScan;
    Run<D>(dlg, [&](D& d) {
        EXPECT_EQ(Read(d, CScanSubClass::IDC_WARNING), AfxLoadString(120));
        EXPECT_EQ(Read(d, D::IDC_GRID), "0.1000");
        PressButton(&d, D::IDC_BUILD_PATH);
        EXPECT_EQ(host.messages, std::vector<CString>{AfxLoadString(582)});
        EXPECT_EQ(Read(d, CScanSubClass::IDC_WARNING), FormatString(AfxLoadString(142).c_str(), -1));
        EXPECT_EQ(Read(d, CScanSubClass::IDC_CLOUD_SIZE), "") << "no point, no size";
        PressButton(&d, D::IDC_TEACH_CIRCLE_ZONE);
        EXPECT_EQ(host.Features().session.command, 0) << "no zone before the boundary";

        PressButton(&d, D::IDC_TEACH);
        EXPECT_EQ(host.Features().session.command, 526);
        EXPECT_EQ(host.Features().session.requiredHits, 4);
        Corners();
        d.OnCaptureComplete();
        EXPECT_TRUE(d.Scan().taught);
        EXPECT_FALSE(host.Features().session.HasHits());
        EXPECT_EQ(Read(d, CScanSubClass::IDC_WARNING), AfxLoadString(141));
        d.SetDlgItemText(D::IDC_GRID, "0.25");
        PressButton(&d, D::IDC_BUILD_PATH);
        const int all = int(host.points.size());
        EXPECT_EQ(Read(d, CScanSubClass::IDC_CLOUD_SIZE), FormatString("%d", all));

        PressButton(&d, D::IDC_TEACH_CIRCLE_ZONE);
        EXPECT_EQ(host.Features().session.command, 115);
        host.Hit(0.5 + 0.3, 0.5, 0.5);
        host.Hit(0.5, 0.5 + 0.3, 0.5);
        Key(d, CScanDialog::kHotKeyF5, VK_F5);
        EXPECT_EQ(host.messages.back(), "You must have at least 3 points captured");
        EXPECT_EQ(host.Features().session.HitCount(), 2) << "the hits stay for another try";
        host.Hit(0.5 - 0.3, 0.5, 0.5);
        Key(d, CScanDialog::kHotKeyF5, VK_F5);
        EXPECT_EQ(host.Features().session.command, 0);
        // The centre and its four neighbours at 0.25 lie inside 0.3.
        EXPECT_EQ(Read(d, CScanSubClass::IDC_WARNING), FormatString(AfxLoadString(151).c_str(), 5));
        PressButton(&d, D::IDC_REMOVE);
        EXPECT_EQ(int(host.points.size()), all - 5);
        EXPECT_EQ(Read(d, CScanSubClass::IDC_CLOUD_SIZE), FormatString("%d", all - 5));
    });
    EXPECT_TRUE(host.points.empty()) << "closing empties the targets";
    EXPECT_EQ(host.autoRunStops, 0) << "closing the 4-point dialog leaves an automatic run alone";
}

TEST_F(ScanDialogTest, TheConstantClearanceBoxHidesTheRunToolsOfEachDialog) {
    C4PtScan four(host);
    Run<C4PtScan>(four, [&](C4PtScan& d) {
        for (int id : {int(C4PtScan::IDC_PAUSE), int(C4PtScan::IDC_RESTART), int(C4PtScan::IDC_COMPLETE)})
            EXPECT_TRUE(Shown(d, id));
        PressButton(&d, CScanDialog::IDC_CONSTANT_Z);
        EXPECT_TRUE(d.Scan().constantClearance);
        for (int id : {int(C4PtScan::IDC_PAUSE), int(C4PtScan::IDC_RESTART), int(C4PtScan::IDC_COMPLETE)})
            EXPECT_FALSE(Shown(d, id)) << id;
        EXPECT_TRUE(Shown(d, C4PtScan::IDC_EXECUTE));
    });
    CRadialContourScan radial(host);
    Run<CRadialContourScan>(radial, [&](CRadialContourScan& d) {
        PressButton(&d, CScanDialog::IDC_CONSTANT_Z);
        using R = CRadialContourScan;
        for (int id : {int(R::IDC_PAUSE), int(R::IDC_RESTART), int(R::IDC_COMPLETE)}) EXPECT_FALSE(Shown(d, id)) << id;
        PressButton(&d, CScanDialog::IDC_CONSTANT_Z);
        for (int id : {int(R::IDC_PAUSE), int(R::IDC_RESTART), int(R::IDC_COMPLETE)}) EXPECT_TRUE(Shown(d, id)) << id;
    });
}

TEST_F(ScanDialogTest, ClosingTheTwoPointDialogStopsAnAutomaticRunAndF2DrivesTheTaughtPath) {
    C2PtScan dlg(host);
    Run<C2PtScan>(dlg, [&](C2PtScan& d) {
        EXPECT_EQ(Read(d, CScanSubClass::IDC_WARNING), AfxLoadString(59218));
        Key(d, CScanDialog::kHotKeyF2, VK_F2);
        EXPECT_EQ(host.pathDrives, 1);
        PressButton(&d, C2PtScan::IDC_TEACH);
        EXPECT_EQ(host.Features().session.command, 526);
        EXPECT_EQ(host.Features().session.requiredHits, 2);
        host.Hit(1.0, 2.0, 0.5);
        host.Hit(1.0, 3.0, 0.5);
        d.OnCaptureComplete();
        EXPECT_TRUE(d.Scan().taught);
        EXPECT_EQ(Read(d, CScanDialog::IDC_CENTRE_Y), "2.0000");
        d.SetDlgItemText(C2PtScan::IDC_GRID, "0.3");
        PressButton(&d, C2PtScan::IDC_BUILD_PATH);
        EXPECT_EQ(host.points.size(), 4u);
        EXPECT_EQ(d.Scan().approachDirection, CScanSubClass::kDirPlusX);
    });
    EXPECT_EQ(host.autoRunStops, 1);
}

TEST_F(ScanDialogTest, AGridDistanceThatIsNoLengthIsRefusedAndTheLastOneStays) {
    CRadialContourScan dlg(host);
    Run<CRadialContourScan>(dlg, [&](CRadialContourScan& d) {
        for (const char* text : {"abc", "-0.5", "0", "0.2x"}) {
            host.messages.clear();
            d.SetDlgItemText(CRadialContourScan::IDC_GRID, text);
            PressButton(&d, CRadialContourScan::IDC_TEACH);
            ASSERT_EQ(host.messages.size(), 1u) << text;
            EXPECT_NE(host.messages[0].Find(text), -1) << host.messages[0];
            EXPECT_EQ(d.Scan().gridDistance, 0.1);
            EXPECT_EQ(Read(d, CRadialContourScan::IDC_GRID), "0.1000");
            EXPECT_EQ(host.Features().session.command, 0) << "no teach on a refused grid";
        }
        d.SetDlgItemText(CRadialContourScan::IDC_GRID, "0.05");
        PressButton(&d, CRadialContourScan::IDC_TEACH);
        EXPECT_EQ(d.Scan().gridDistance, 0.05);
        EXPECT_EQ(host.Features().session.command, 59215);
    });
    EXPECT_EQ(AfxGetProfile().GetProfileDouble("Scan", "Grid Dist", 0.0), 0.05) << "kept for the next time";
}
}  // namespace
