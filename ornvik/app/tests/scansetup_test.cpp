// The scan set-up dialogs opened from the Measure menu of the real main window over the fake table
// control: which scan methods the chooser offers and stores, the codes the 2-D scan set-up sends, and the
// surface tracer's set-up with the space bar and the position reports that trace.
#include <algorithm>
#include <functional>
#include <vector>
#include "fakecontrols.h"
#include "framework/core/profile.h"
#include "framework/gui/winapp.h"
#include "framework/gui/wnd.h"
#include "menudialog.h"
#include "ornvik/autofeature/orntracerdlg.h"
#include "ornvik/autofeature/selectscan.h"
#include "ornvik/autofeature/sp600scan.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"

namespace {
// Each test gets its own started main window. The helpers switch the DCC setting, ask for a menu
// entry's state, and read back what reached the fake table control and the part program, so the
// tests can compare a dialog's entries with their effects.
class ScanSetupDialogsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        m_frame = Start();
        ASSERT_NE(m_frame, nullptr);
    }
    // Sets the flag in the settings and in the document together, so that the two agree whichever
    // one a menu or dialog reads.
    void SetDcc(bool on) {
        m_frame->Settings().m_bDcc = on;
        m_frame->Document().dccSetting = on;
    }
    bool Greyed(const char* caption) {
        // The menu state is refreshed first; otherwise the grey flag could still show the settings
        // from before the last SetDcc.
        m_frame->UpdateCmdUI();
        const UINT id = MenuCommandByText(m_frame->GetMenu(), caption);
        EXPECT_NE(id, 0u) << caption;
        return (m_frame->GetMenu()->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) != 0;
    }
    static CString Text(CWnd& dlg, int id) {
        CString text;
        dlg.GetDlgItemText(id, text);
        return text;
    }
    // The codes sent to the table control since the log was cleared, in order.
    std::vector<CString> Sent() {
        // The log is cut at its newlines, and only lines that begin with a "table 11(" or "table
        // 21(" call are kept, so other traffic does not disturb comparisons by position.
        std::vector<CString> out;
        const CString log = ControlLog();
        size_t from = 0;
        while (from < log.size()) {
            size_t end = log.find('\n', from);
            // A last line without a newline runs to the end of the log; from then passes the size
            // and the loop ends.
            if (end == CString::npos) end = log.size();
            const CString line = log.substr(from, end - from);
            if (line.Find("table 11(") == 0 || line.Find("table 21(") == 0) out.push_back(line);
            from = end + 1;
        }
        return out;
    }
    // Counts the line features whose method is 'S'; without a program the count is 0. Returning
    // true carries the walk on to the next step.
    int ScanFeatures() const {
        int n = 0;
        if (MainObject* program = m_frame->Document().GetProgramObject(1)) program->ForEachStep([&](ent_tp& s) {
            n += s.kind == kKindLine && s.method == 'S';
            return true;
        });
        return n;
    }
};
}  // namespace

TEST_F(ScanSetupDialogsTest, TheChooserOffersWhatTheMachineCanRunAndStoresTheChosenScan) {
    struct Case {
        const char* what;
        bool dcc;
        int interfaceType;
        bool laser;
        std::vector<int> enabled;  // method indexes
        int stored;                // after OK with "Last Scan Method" at 590
    } cases[] = {
        {"without DCC", false, 10, false, {7}, 590},
        {"DCC", true, 10, false, {0, 1, 5, 6}, 576},
        {"DCC on an SP600 controller", true, 35, false, {0, 1, 5, 6, 8, 9}, 576},
        {"DCC with the line laser", true, 10, true, {0, 1, 5, 6, 10}, 576},
    };
    for (const Case& c : cases) {
        SetDcc(c.dcc);
        SetTableValue(kTableInterfaceType, c.interfaceType);
        systemState.machineFlags.SetBits(CMMflags::LdiLaserActive, c.laser);
        // Every case starts from 590 again, as the OK of the case before may have replaced it.
        // Without DCC 590 survives; in the DCC cases method 7 is disabled and OK stores 576
        // instead.
        AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Last Scan Method", 590);
        ASSERT_TRUE(OpenFromMenu<CSelectScan>(*m_frame, "Select Scanning Method", [&](CSelectScan& dlg) {
            for (int i = 0; i < CSelectScan::kMethods; ++i) {
                const bool expected = std::find(c.enabled.begin(), c.enabled.end(), i) != c.enabled.end();
                EXPECT_EQ(dlg.GetDlgItem(CSelectScan::kControls[i])->IsWindowEnabled() != FALSE, expected)
                    << c.what << ", method " << i;
            }
            dlg.OnOK();
        })) << c.what;
        // The default of 0 matches no expected value, so a missing entry fails too.
        EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Last Scan Method", 0), c.stored) << c.what;
    }
    // A stored laser scan on a machine without the laser is not offered again.
    systemState.machineFlags.SetBits(CMMflags::LdiLaserActive, false);
    // DCC is still on and the interface type still 10 from the last case, so method 0 is on offer
    // as the one to fall back to.
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Last Scan Method", 556);
    OpenFromMenu<CSelectScan>(*m_frame, "Select Scanning Method", [&](CSelectScan& dlg) {
        EXPECT_EQ(dlg.m_nMethod, 0);
        EXPECT_EQ(Text(dlg, CSelectScan::IDC_DESCRIPTION), CString("Single Line Scan."));
    });
}

TEST_F(ScanSetupDialogsTest, TheTwoDimensionalScanSendsItsCodesInMillimetresAndBeginsTheScan) {
    SetTableValue(kTableInterfaceType, 35);
    // Start-up may already have written to the log; clearing it lets the codes be compared from
    // the first one on.
    ClearControlLog();
    ASSERT_TRUE(OpenFromMenu<CSp600Scan>(*m_frame, "Setup 2D Scan", [&](CSp600Scan& dlg) {
        EXPECT_EQ(Text(dlg, CSp600Scan::IDC_APPROACH_TEXT), CString("Approach Dir: [+Y]"));
        // The inch mark is part of the entry: 0.125 inch times 25.4 gives the 3.175 sent in the
        // first code.
        dlg.SetDlgItemText(CSp600Scan::IDC_PROBE_DIA, "0.125\"");
        dlg.SetDlgItemText(CSp600Scan::IDC_SPEED, "1.0");
        dlg.SetDlgItemText(CSp600Scan::IDC_STEP, "0.04");
        dlg.SetDlgItemText(CSp600Scan::IDC_COUNT, "0");
        dlg.m_nPitch = 2;
        // FALSE carries the members to the controls, so the pitch set in the member is also what
        // the dialog shows when OK is handled.
        dlg.UpdateData(FALSE);
        dlg.OnApproachMinusX();
        EXPECT_EQ(Text(dlg, CSp600Scan::IDC_APPROACH_TEXT), CString("Approach Dir: [-X]"));
        dlg.OnOK();
    }));
    // 25.4 mm/s rounds to 25, 1.016 mm to 1, a count of 0 is taken as 1; the diameter in millimetres.
    const std::vector<CString> expected = {"table 21(3.175)", "table 11(1025)", "table 11(202)", "table 11(301)",
                                           "table 11(401)"};
    std::vector<CString> sent = Sent();
    // Checked before the comparison, because begin() + 5 would run past the end of a shorter list.
    ASSERT_GE(sent.size(), expected.size());
    EXPECT_EQ(std::vector<CString>(sent.begin(), sent.begin() + 5), expected);
    CProfile& profile = AfxGetProfile();
    EXPECT_DOUBLE_EQ(profile.GetProfileDouble("SP600", "Scan Speed", 0.0), 1.0);
    // The profile keeps inches and the unrounded step: 0.04 inch is 1.016 mm, and only the code
    // carries the rounded 1. The count, in contrast, is stored as corrected, 1 and not 0.
    EXPECT_DOUBLE_EQ(profile.GetProfileDouble("SP600", "Scan Step Value", 0.0), 1.016 / 25.4);
    EXPECT_EQ(profile.GetProfileInt("SP600", "Scan Step Count", 0), 1);
    EXPECT_EQ(profile.GetProfileInt("SP600", "Pitch", 0), 2);
    EXPECT_EQ(profile.GetProfileInt("SP600", "Scan Approach", 0), 2);
    // No command was under way: the 2-D scan begins, and the controller is given its approach.
    EXPECT_EQ(m_frame->Document().session.command, ID_SURFACE_TRACING_2D);
    EXPECT_EQ(m_frame->Measure().Scan().pointsPerLine, 10000);
    // Exactly one code follows the five of the set-up, so the approach goes out last, once the
    // scan has begun.
    ASSERT_EQ(sent.size(), expected.size() + 1);
    EXPECT_EQ(sent.back(), CString("table 11(12)"));
}

// Every refusal must give one message, send no code at all and begin no scan. Only the wrong
// controller type closes the dialog; a bad entry leaves it open to be corrected.
TEST_F(ScanSetupDialogsTest, TheTwoDimensionalScanSendsNothingToAnotherControllerOrOutsideTheCodesRanges) {
    struct Case {
        const char* what;
        int interfaceType;
        const char* step;
        const char* count;
        const char* said;
        bool stays;
    } cases[] = {
        {"a controller of another type", 10, "0.04", "1", CSp600Scan::kNotSp600, false},
        {"a step of 100 mm", 35, "3.937", "1", "The +Z step must be below 100 mm.", true},
        {"600 steps", 35, "0.04", "600", "The number of steps must be below 600.", true},
        {"a step that is no number", 35, "x", "1", "\"x\" is not a length the scan can take.", true},
    };
    for (const Case& c : cases) {
        SetTableValue(kTableInterfaceType, c.interfaceType);
        ClearControlLog();
        std::vector<CString> said;
        bool stayed = false;
        ASSERT_TRUE(OpenFromMenu<CSp600Scan>(*m_frame, "Setup 2D Scan", [&](CSp600Scan& dlg) {
            dlg.SetDlgItemText(CSp600Scan::IDC_PROBE_DIA, "0.125\"");
            // 3.937 inch is 99.9998 mm, just under the limit, yet it is refused: the limit applies
            // to the rounded 100. The count of 600 shows that the bound itself is already too
            // much.
            dlg.SetDlgItemText(CSp600Scan::IDC_STEP, c.step);
            dlg.SetDlgItemText(CSp600Scan::IDC_COUNT, c.count);
            dlg.OnOK();
            // The window handle is tested first, as the dialog may have no window left after OK.
            stayed = dlg.GetSafeHwnd() && dlg.IsWindowVisible();
        }, {}, &said)) << c.what;
        ASSERT_EQ(said.size(), 1u) << c.what;
        EXPECT_EQ(said[0], CString(c.said)) << c.what;
        EXPECT_EQ(stayed, c.stays) << c.what;
        EXPECT_TRUE(Sent().empty()) << c.what << ": " << ControlLog();
        EXPECT_EQ(m_frame->Document().session.command, 0) << c.what;
    }
}

TEST_F(ScanSetupDialogsTest, TheTracerKeepsItsLeastValuesAndIsGreyedUnderDcc) {
    SetDcc(true);
    EXPECT_TRUE(Greyed("OrnTracer"));
    SetDcc(false);
    // Distances are typed in the display unit and stored in inches, at least 0.01; counts are at
    // least 3. So 0.1 mm, about 0.0039 inch, becomes 0.01, 25.4 mm becomes 1.0, and "abc" counts
    // as 3.
    struct Case {
        bool metric;
        const char* distance;
        const char* count;
        double stored;
        int storedCount;
    } cases[] = {
        {false, "0", "50", 0.01, 50},    {false, "0.005", "2", 0.01, 3}, {false, "0.5", "abc", 0.5, 3},
        {true, "0.1", "7", 0.01, 7},     {true, "25.4", "3", 1.0, 3},
    };
    for (const Case& c : cases) {
        systemState.generalFlags.SetBits(Bitflags::Metric, c.metric);
        ASSERT_TRUE(OpenFromMenu<COrnTracerDlg>(*m_frame, "OrnTracer", [&](COrnTracerDlg& dlg) {
            dlg.SetDlgItemText(COrnTracerDlg::IDC_DISTANCE, c.distance);
            dlg.SetDlgItemText(COrnTracerDlg::IDC_COUNT, c.count);
            dlg.OnOK();
        }));
        EXPECT_DOUBLE_EQ(AfxGetProfile().GetProfileDouble("OrnTracer", "Radial", 0.0), c.stored) << c.distance;
        EXPECT_EQ(AfxGetProfile().GetProfileInt("OrnTracer", "Count", 0), c.storedCount) << c.count;
        // OK also hands the corrected values to the live scan state, not just to the profile.
        EXPECT_DOUBLE_EQ(m_frame->Measure().Scan().digitizingDistance, c.stored);
        EXPECT_EQ(m_frame->Measure().Scan().pointsPerLine, c.storedCount);
    }
    // The last case left the metric flag on. With it off, the stored 1.0 shows as inches, and a
    // display precision of 4 gives "1.0000".
    systemState.generalFlags.SetBits(Bitflags::Metric, false);
    displayPrecision = 4;
    OpenFromMenu<COrnTracerDlg>(*m_frame, "OrnTracer", [&](COrnTracerDlg& dlg) {
        EXPECT_EQ(Text(dlg, COrnTracerDlg::IDC_DISTANCE), CString("1.0000"));
        EXPECT_EQ(Text(dlg, COrnTracerDlg::IDC_COUNT), CString("3"));
    });
}

TEST_F(ScanSetupDialogsTest, TheSpaceBarStartsTracingAndClosesTheLineAndEveryFullLineIsAScanLine) {
    ASSERT_TRUE(OpenFromMenu<COrnTracerDlg>(*m_frame, "OrnTracer", [&](COrnTracerDlg& dlg) {
        dlg.SetDlgItemText(COrnTracerDlg::IDC_DISTANCE, "0.25");
        dlg.SetDlgItemText(COrnTracerDlg::IDC_COUNT, "3");
        dlg.OnOK();
    }));
    AfxPumpUntilIdle();
    ASSERT_EQ(m_frame->Document().session.command, ID_SURFACE_TRACER) << "OK starts tracing";
    // A reference to the live state, so the checks further down see each change the commands make.
    CScanState& s = m_frame->Measure().Scan();
    EXPECT_TRUE(s.digitizingPaused) << "with the probe inactive";
    auto report = [&](double x) { m_frame->UpdateMachinePosition(x, 0.0, 0.0, 0.0); };
    report(0.0);
    report(0.5);
    EXPECT_EQ(m_frame->Document().session.HitCount(), 0) << "nothing is traced while the probe is inactive";
    // Counted before tracing starts, so the later checks depend only on the lines this trace adds.
    const int before = ScanFeatures();
    m_frame->SendMessage(WM_COMMAND, ID_RECORD_POINT);
    EXPECT_FALSE(s.digitizingPaused);
    // Reports made while paused leave no hit but still move the known position, so the start is
    // the last report, 0.5, and not 0.
    EXPECT_DOUBLE_EQ(s.start[0], 0.5) << "tracing goes on from where the probe is";
    // Reports every 0.05 along X: a hit every 0.25, and every third hit closes a scan line.
    for (int i = 1; i <= 20; ++i) {
        // X runs from 0.55 to 1.5, giving hits at 0.75, 1.0, 1.25 and 1.5. The third closes the
        // first line, and the fourth is the single hit in the second.
        report(0.5 + 0.05 * i);
        // Pending messages are handled after each report, so a full line is stored and the next
        // one begun before the probe moves on.
        AfxPumpUntilIdle();
    }
    EXPECT_EQ(ScanFeatures(), before + 1);
    EXPECT_EQ(m_frame->Document().session.command, ID_SURFACE_TRACER) << "the next line starts at once";
    EXPECT_EQ(m_frame->Document().session.hitsTaken, 1) << "the fourth hit begins the second line";
    // The space bar turns the probe off and closes the line with the hit it has.
    m_frame->SendMessage(WM_COMMAND, ID_RECORD_POINT);
    AfxPumpUntilIdle();
    EXPECT_TRUE(s.digitizingPaused);
    // The full line and the short one of a single hit both count: a line closed by hand need not
    // reach the count of 3.
    EXPECT_EQ(ScanFeatures(), before + 2);
}
