// The rotary-axis check of the recall dialog against a window that can switch the rotary-axis system.
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/coordsys/pcscommandids.h"
#include "ornvik/coordsys/pcshost.h"
#include "ornvik/coordsys/pcsrecalldlg.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/inspectiondocument.h"

namespace {
// Takes the application's place for the dialog. The Ask calls answer false, the axis choice
// answers -1, and calls the tests do not look at do nothing. Steps, outputs, recovery copies and
// the rotary state are kept in public members for the tests to compare.
class CRecordingHost : public CPcsHost {
public:
    ent_tp* GetPcsFeature(int) override { return nullptr; }
    bool IsPcsProgramEmpty() override { return true; }
    // Logs the commands in the order they arrive and hands out a new step for each. The steps are
    // held through unique_ptr, so a pointer returned earlier stays valid when the vector grows.
    ent_tp* RecordPcsStep(UINT command, double, const CString&) override {
        commands.push_back(command);
        steps.push_back(std::make_unique<ent_tp>());
        return steps.back().get();
    }
    void OutputPcsStep(ent_tp*) override {}
    // Returned by reference, so the code under test can write the number through it; the tests
    // read 189 or 190 from the member afterwards.
    int& CommandUnderWay() override { return command; }
    int GetLastStepCommand() const override { return 0; }
    bool RefusePcsRepeat(int, int) override { return false; }
    void CompensateOriginPoint(double*, const ent_tp&) override {}
    void ShowPcsMessage(UINT) override {}
    bool AskPcsYesNo(UINT) override { return false; }
    void RedrawPcsViews() override {}
    void SavePcsRecoveryCopy() override { ++recoveryCopies; }
    void PostPcsCommand(UINT) override {}
    int SelectPcsAxis(UINT, const char* const[3]) override { return -1; }
    bool AskPcsValue(UINT, UINT, double*) override { return false; }
    void ClearPcsHits() override {}
    bool AskPcsRotation(int*, double*) override { return false; }
    bool AskPcsTranslation(double*, int*, int*) override { return false; }
    void ShowPcsNote(UINT) override {}
    void ReloadPcsToolBar() override {}
    void StartPcsMeasuring(UINT) override {}
    void OutputFcsStep(ent_tp*) override { ++outputs; }
    void FitPcsView() override {}
    void RestorePcsPrompt() override {}
    bool IsRotaryWcsActive() override { return active; }
    // Reports success every time, so the tests follow only the path on which the switch works.
    bool SwitchRotaryWcs(bool on) override {
        active = on;
        return true;
    }
    void ShowPcsTableList() override {}

    bool active = false;
    int command = 0;
    int outputs = 0;
    int recoveryCopies = 0;
    std::vector<UINT> commands;
    std::vector<std::unique_ptr<ent_tp>> steps;
};

class PcsRecallTest : public GuiTest {
protected:
    // A failed ASSERT here ends SetUp, and gtest then skips the test body, so no test runs without
    // the folder.
    void SetUp() override {
        GuiTest::SetUp();
        const CString folder = AfxGetDataRoot() + "/system/";
        ASSERT_TRUE(AfxEnsureFolder(folder));
        AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Default System Dir", folder.c_str());
        document.pcs.Reset(false);
    }
    // PCS 1 to count, the last one current.
    void AddSystems(int count) {
        for (int n = 1; n <= count; ++n) {
            // The slot follows highest while the number counts from 1, so the two need not be
            // equal. Call this once per test: a second call would give out the same numbers again.
            const std::int16_t slot = ++document.pcs.highest;
            document.pcs.records[slot].SetComplete();
            document.pcs.records[slot].number = std::int16_t(n);
            document.pcs.current = slot;
        }
        document.pcs.counter = std::int16_t(count);
    }
    // Static, so that the first test's responder, a lambda that captures nothing, can call it.
    static CString Read(CWnd* dlg, int id) {
        CString text;
        dlg->GetDlgItemText(id, text);
        return text;
    }

    CRecordingHost host;
    CInspectionDocument document;
};
}  // namespace

// AddSystems is not called, so the table holds no system of the test's own. The responder runs
// inside DoModal, presses the check once and never presses OK.
TEST_F(PcsRecallTest, WithoutAnyPcsTheCheckSwitchesTheRotarySystemAtOnce) {
    CModalResponderScope scope([](CModalRequest& r) -> INT_PTR {
        EXPECT_EQ(Read(r.window, CPcsRecallDlg::IDC_INFO),
                  "The Wobble Coordinate System is now deactivated.\nPress the < WCS > button to change the state "
                  "between on and deactivated.");
        EXPECT_EQ(r.window->IsDlgButtonChecked(CPcsRecallDlg::IDC_MCS), 1u);
        PressButton(r.window, CPcsRecallDlg::IDC_WCS);
        // The expected result is IDOK, so it has to come from pressing the check, not from this
        // value.
        return IDCANCEL;
    });
    CPcsRecallDlg dlg(host, document);
    dlg.Preset(true, true);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(host.active);
    // Comparing the whole vector also fails on a second or an extra step, not just on a wrong one.
    EXPECT_EQ(host.commands, std::vector<UINT>{ID_WCS_ON_STEP});
    EXPECT_EQ(host.command, 189);
    EXPECT_EQ(host.outputs, 1);
    EXPECT_EQ(host.recoveryCopies, 1);
}

TEST_F(PcsRecallTest, WithAPcsTheChangedCheckWaitsForOk) {
    AddSystems(2);
    // Set before the dialog is built, because the responder expects the box to be checked from the
    // start.
    host.active = true;
    CModalResponderScope scope([this](CModalRequest& r) -> INT_PTR {
        EXPECT_EQ(r.window->IsDlgButtonChecked(CPcsRecallDlg::IDC_WCS), 1u);
        EXPECT_EQ(Read(r.window, CPcsRecallDlg::IDC_INFO), "The Wobble Coordinate System is now active.");
        PressButton(r.window, CPcsRecallDlg::IDC_WCS);
        EXPECT_EQ(Read(r.window, CPcsRecallDlg::IDC_INFO), "The Wobble Coordinate System is now deactivated.");
        // The text has already changed, but the host must still be in its old state: pressing the
        // check only notes the wish, and OK carries it out.
        EXPECT_TRUE(host.active);
        PressButton(r.window, IDOK);
        return IDCANCEL;
    });
    CPcsRecallDlg dlg(host, document);
    dlg.Preset(true, true);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(host.active);
    // PCS 2, the current one, is not recalled again: the one step is the switch.
    EXPECT_EQ(host.commands, std::vector<UINT>{ID_WCS_OFF_STEP});
    EXPECT_EQ(host.command, 190);
}
