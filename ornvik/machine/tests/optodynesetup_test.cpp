// The laser calibration set-up window driven as the technician drives it: set-up files chosen, buttons
// pressed by their captions, the list read back; the machine is a host that keeps every call.
#include <gtest/gtest.h>
#include <cmath>
#include <fstream>
#include <vector>
#include "framework/core/clock.h"
#include "framework/core/profile.h"
#include "framework/gui/controls.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/messages.h"
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/app/tests/operator.h"
#include "ornvik/machine/comp/c3dcomp.h"
#include "ornvik/machine/optodynesetupdlg.h"
#include "ornvik/model/systemstate.h"
#include "tests/support/testhome.h"

namespace {
// One HoldMove call as it arrived, with the traverse speed in force at that moment as the last
// field. CLaserHost fills it by position, so the field order must match the braces in HoldMove.
struct CHoldMove {
    double x, y, z, hold, tag, speed;
};

// Stands in for the machine. A test sets ready to false to have moves refused, and reads the lists
// and counters afterwards. They are not reset between presses, so a test that presses more than
// once clears them or compares with the earlier count.
class CLaserHost : public COptoDyneHost {
public:
    bool CheckDccReady() override { return ready; }
    void ActivateModeDCC(int reason) override { dccReasons.push_back(reason); }
    // The speed is not logged on its own. HoldMove copies it into the move, so a speed set too
    // late shows up as a wrong figure on that move.
    void SetTraverseSpeed(double speed) override { m_speed = speed; }
    void HoldMove(double x, double y, double z, double hold, double tag) override {
        moves.push_back({x, y, z, hold, tag, m_speed});
    }
    void ReleaseHold() override { ++releases; }
    // Handed out by reference, so the tables the dialog loads are in the same object a test later
    // asks for its expected positions.
    C3dComp& VolumetricComp() override { return comp; }
    void StopMotion() override { ++stops; }
    void CloseLaserSetup() override { ++closes; }

    bool ready = true;
    std::vector<int> dccReasons;
    std::vector<CHoldMove> moves;
    int releases = 0, stops = 0, closes = 0;
    C3dComp comp;

private:
    double m_speed = 0.0;
};

CString Title(const CWnd& wnd) {
    CString text;
    wnd.GetWindowText(text);
    return text;
}

std::string WriteFile(const std::string& name, const std::string& text) {
    const std::string path = TestHome() + "/" + name;
    // Binary mode keeps each "\r\n" as written instead of turning it into "\r\r\n" on Windows. The
    // temporary stream closes at the end of the statement, so the file is complete before anyone
    // opens the path.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// Builds a set-up file of numPoints from start to end. A null motion leaves the motion key out
// altogether, which is a different case from "N".
std::string SetupFile(int numPoints, const char* motion, const char* start = "STARTX= 0 STARTY= 0 STARTZ= 0",
                      const char* end = "ENDX=10 ENDY=10 ENDZ=10") {
    std::string text = "  OptoDyne set-up  \r\nUNIT=INCH\r\nNUMPOINTS=" + std::to_string(numPoints) + "\r\n" + start +
                       "\r\n" + end + "\r\n";
    if (motion) text += std::string("DOINGLINEARSEQUENTIAL(Y OR N(DEFAULT))=") + motion + "\r\n";
    return text;
}

// A volumetric table of one axis with the same errors all along it.
std::string AxisTable(double linear, double first, double second) {
    std::string text =
        "OptoDyne MCV-500\r\nNUMPOINTS=4\r\nPPP/NNN\r\nSTARTX= 0 STARTY= 0 STARTZ= 0\r\nMEANVALUEFORWARDPPN\r\n";
    // Rows at 0 and 20 enclose the default run from 0 to 10, so each target lies between two rows
    // with equal errors.
    for (double at : {0.0, 20.0}) text += FormatString("%-14.4f%-14.6f%-14.6f%.6f\r\n", at, linear, first, second);
    return text;
}

// Gives each test a new dialog on a new host, and puts back the two global settings that the tests
// overwrite.
class LaserSetupTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        m_savedPrecision = displayPrecision;
        m_savedSpeed = traverseSpeed;
        // The expected list lines and read-outs depend on four decimals, as in "X Step Value:
        // 1.0000".
        displayPrecision = 4;
        traverseSpeed = 12.5;
        m_dlg = std::make_unique<COptoDyneSetupDlg>(m_host, nullptr);
    }
    void TearDown() override {
        // The dialog goes first, while the host, the two settings and the window support of
        // GuiTest are still there.
        m_dlg.reset();
        displayPrecision = m_savedPrecision;
        traverseSpeed = m_savedSpeed;
        GuiTest::TearDown();
    }
    // "&Open Files" with the file chosen in the file dialog.
    void Choose(const std::string& path) {
        // Answers windows only while this scope lasts, that is during the press below. Anything
        // other than a file dialog fails the test and is cancelled.
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* dialog = dynamic_cast<CFileDialog*>(r.window);
            if (!dialog) {
                ADD_FAILURE() << r.Describe();
                return IDCANCEL;
            }
            dialog->SetSelectedPaths({path.c_str()});
            return IDOK;
        });
        // A failed ASSERT leaves only this helper, not the calling test, so callers check the step
        // count or the list themselves.
        ASSERT_TRUE(PressCaption(m_dlg.get(), "&Open Files"));
    }
    std::vector<CString> ListLines() const {
        std::vector<CString> lines;
        auto* list = static_cast<CListBox*>(m_dlg->GetDlgItem(COptoDyneSetupDlg::IDC_LIST));
        // A missing list control gives no lines instead of a crash. A test that expects an empty
        // list should therefore first see it filled.
        for (int i = 0; list && i < list->GetCount(); ++i) {
            CString text;
            list->GetText(i, text);
            lines.push_back(text);
        }
        return lines;
    }
    // Compares whole lines exactly, so blanks and the number of decimals count.
    bool Shows(const char* line) const {
        for (const CString& l : ListLines())
            if (l == line) return true;
        return false;
    }
    void StandAt(double x, double y, double z) {
        m_dlg->SetNominal(x, y, z);
        m_dlg->SetActual(x, y, z);
    }

    // Declared before m_dlg so that it outlives the dialog, which calls it.
    CLaserHost m_host;
    std::unique_ptr<COptoDyneSetupDlg> m_dlg;
    int m_savedPrecision = 0;
    double m_savedSpeed = 0.0;
};
}  // namespace

TEST_F(LaserSetupTest, TheSetupFileGivesTheStepsOfEitherMotion) {
    // 31 points leave 30 intervals, so a straight run from 0 to 10 moves each axis by 10 / 30 =
    // 0.3333 per step.
    const double third = 10.0 / 30.0;
    // Step motion moves one axis at a time. The 30 intervals give 10 moves per axis of 1.0 each,
    // so step 3 is (1, 1, 1), step 4 moves X alone to (2, 1, 1) and step 30 is the end. Without a
    // motion key the points are those of a straight run, but the list says that the type failed.
    struct Case {
        const char* motion;
        const char* motionLine;
        int step;
        COptoDyneSetupDlg::Point at;
    } cases[] = {
        {"Y", "Step Motion", 3, {1.0, 1.0, 1.0}},
        {"Y", "Step Motion", 4, {2.0, 1.0, 1.0}},
        {"Y", "Step Motion", 30, {10.0, 10.0, 10.0}},
        {"N", "Linear Motion", 1, {third, third, third}},
        {"N", "Linear Motion", 29, {29 * third, 29 * third, 29 * third}},
        {nullptr, "Failed Motion Type", 2, {2 * third, 2 * third, 2 * third}},
    };
    for (const Case& c : cases) {
        // The same dialog reads one file after another, so a count of 31 each time also shows that
        // new steps replace the old ones.
        Choose(WriteFile("run.1cf", SetupFile(31, c.motion)));
        SCOPED_TRACE(c.motion ? c.motion : "no motion key");
        ASSERT_EQ(m_dlg->GetStepCount(), 31);
        ASSERT_EQ(m_dlg->GetSteps().size(), 31u);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(m_dlg->GetSteps()[size_t(c.step)][size_t(k)], c.at[size_t(k)], 1e-12);
        EXPECT_TRUE(Shows(c.motionLine));
        EXPECT_TRUE(Shows("UOM: Inches"));
        EXPECT_TRUE(Shows("Number of Points: 31"));
        // Expected for each case, straight runs included: it is the step motion figure, 10 / (30 /
        // 3) = 1, not the 0.3333 of a straight step.
        EXPECT_TRUE(Shows("X Step Value: 1.0000"));
        EXPECT_TRUE(Shows("#30: 10.0000, 10.0000, 10.0000"));
        // The whole vector is sqrt(300) = 17.3205 long, and a thirtieth of it is 0.5774. This is
        // expected for step motion too, although a single step there is 1.0 long.
        EXPECT_NEAR(m_dlg->GetMoveLength(), std::sqrt(300.0) / 30.0, 1e-12);
    }
    EXPECT_TRUE(Shows("Vector Length: 17.320508"));
    EXPECT_EQ(Title(*m_dlg), "OptoDyne Setup Parameters - run.1cf");
}

TEST_F(LaserSetupTest, AFileWithTooFewPointsIsRefusedAndChangesNothing) {
    // A good file comes first, so that there are steps, list lines and a remembered path for a
    // refused file to leave alone.
    Choose(WriteFile("good.1cf", SetupFile(7, "N")));
    ASSERT_EQ(m_dlg->GetStepCount(), 7);
    const std::vector<CString> before = ListLines();
    const CString keptData = AfxGetProfile().GetProfileString("File Locations", "OptoDyne Data", "");
    // No points or one point leave no interval to divide the run by. Step motion needs more: 3
    // points make only 2 moves, too few for three axes.
    struct Case {
        int numPoints;
        const char* motion;
    } cases[] = {{0, "N"}, {1, "N"}, {0, "Y"}, {3, "Y"}, {1, nullptr}, {100001, "N"}};  // the last: a damaged count
    for (const Case& c : cases) {
        const std::string path = WriteFile("bad.1cf", SetupFile(c.numPoints, c.motion));
        CString said;
        // One press opens two windows: the file dialog, then the message box, whose text is kept.
        // If no box comes, said stays empty and the comparison below fails.
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (auto* dialog = dynamic_cast<CFileDialog*>(r.window)) {
                dialog->SetSelectedPaths({path.c_str()});
                return IDOK;
            }
            said = r.text;
            return IDOK;
        });
        ASSERT_TRUE(PressCaption(m_dlg.get(), "&Open Files"));
        EXPECT_EQ(said, "This is not a valid file") << c.numPoints << (c.motion ? c.motion : "-");
        EXPECT_EQ(m_dlg->GetStepCount(), 7);
        EXPECT_EQ(ListLines(), before);
        EXPECT_EQ(AfxGetProfile().GetProfileString("File Locations", "OptoDyne Data", ""), keptData);
    }
    // Two points are enough for a straight run.
    Choose(WriteFile("two.1cf", SetupFile(2, "N")));
    EXPECT_EQ(m_dlg->GetStepCount(), 2);
}

TEST_F(LaserSetupTest, OnlyUpperCaseAxisFilesAreRemembered) {
    CProfile& profile = AfxGetProfile();
    const std::string lower = WriteFile("axis.sdx", SetupFile(4, "N"));
    Choose(lower);
    // The default "none" coming back shows that the entry was not written. The file is still
    // opened and remembered under the general entry.
    EXPECT_EQ(profile.GetProfileString("File Locations", "OptoDyne sdx", "none"), "none");
    EXPECT_EQ(profile.GetProfileString("File Locations", "OptoDyne Data", ""), lower.c_str());
    const std::string upper = WriteFile("axis.SDY", SetupFile(4, "N"));
    Choose(upper);
    EXPECT_EQ(profile.GetProfileString("File Locations", "OptoDyne sdy", ""), upper.c_str());
    EXPECT_EQ(m_dlg->GetStepCount(), 4) << "read as a set-up file";
}

TEST_F(LaserSetupTest, APositionListGivesOneStepALine) {
    // The three lines use different separators: comma with blank, semicolon, and blanks alone with
    // more at both ends.
    const std::string path = WriteFile("points.TXT", "1.5, 2.5, -3\r\n4;5;6\r\n  7 8 9  \r\n");
    Choose(path);
    ASSERT_EQ(m_dlg->GetStepCount(), 3);
    const std::vector<COptoDyneSetupDlg::Point> expected = {{1.5, 2.5, -3.0}, {4, 5, 6}, {7, 8, 9}};
    EXPECT_EQ(m_dlg->GetSteps(), expected);
    EXPECT_TRUE(Shows("Start Point : 1.5000, 2.5000, -3.0000"));
    EXPECT_EQ(AfxGetProfile().GetProfileString("File Locations", "OptoDyne txt", ""), path.c_str());
}

TEST_F(LaserSetupTest, StartMovesNeedsTheMachineAtTheStart) {
    Choose(WriteFile("run.1cf", SetupFile(4, "N", "STARTX= 1 STARTY= 2 STARTZ= 3", "ENDX=4 ENDY=5 ENDZ=6")));
    // The start tolerance lies between 0.004 and 0.006. Beyond it a plain run is refused with a
    // message, while a continuous run drives to the start by itself.
    struct Case {
        double offset;
        bool continuous;
        size_t moves;        // sent by the press
        const char* message;  // the box shown, or none
    } cases[] = {
        {0.004, false, 4, nullptr},
        {0.006, false, 0, "We are not at the Starting Position.\nPlease use the <Move to Start> button before we can "
                          "perform steps."},
        {0.006, true, 6, nullptr},  // to the start, the steps, then the end at the traverse speed
    };
    for (const Case& c : cases) {
        m_host.moves.clear();
        StandAt(1.0 + c.offset, 2.0, 3.0);
        // CheckDlgButton changes the box without notifying the dialog, so the handler has to be
        // called by hand.
        m_dlg->CheckDlgButton(COptoDyneSetupDlg::IDC_CONTINUOUS, c.continuous ? 1 : 0);
        m_dlg->OnContinuous();
        CString said;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            said = r.text;
            return IDOK;
        });
        ASSERT_TRUE(PressCaption(m_dlg.get(), "Start &Moves"));
        EXPECT_EQ(said, c.message ? c.message : "") << c.offset;
        ASSERT_EQ(m_host.moves.size(), c.moves) << c.offset;
        if (c.moves == 0) continue;
        // In a continuous run the move to the start has index 0, so the steps begin at index 1.
        const size_t first = c.continuous ? 1 : 0;
        for (size_t i = 0; i < 4; ++i) {
            // The hold code tells the moves apart: -20 to the start, -21 for a step, -22 for the
            // closing move to the end. The tag of a step is its index.
            EXPECT_EQ(m_host.moves[first + i].hold, -21.0);
            EXPECT_EQ(m_host.moves[first + i].tag, double(i));
            EXPECT_EQ(m_host.moves[first + i].speed, 1.0);
            EXPECT_NEAR(m_host.moves[first + i].x, 1.0 + i, 1e-12);
        }
        if (c.continuous) {
            EXPECT_EQ(m_host.moves.front().hold, -20.0);
            EXPECT_EQ(m_host.moves.back().hold, -22.0);
            EXPECT_EQ(m_host.moves.back().speed, 12.5);
        }
        // Sending the run does not advance the current step. OnStepReached does that when the
        // machine arrives.
        EXPECT_EQ(m_dlg->GetCurrentStep(), 0);
    }
}

TEST_F(LaserSetupTest, NoMoveGoesOutWhenTheMachineIsNotReady) {
    Choose(WriteFile("run.1cf", SetupFile(4, "N")));
    StandAt(0.0, 0.0, 0.0);
    m_host.ready = false;
    // The presses themselves succeed; it is their handlers that must send nothing and not even ask
    // for DCC mode.
    for (const char* button : {"Start &Moves", "Move to &Start", "Move to &End"}) ASSERT_TRUE(PressCaption(m_dlg.get(), button));
    EXPECT_TRUE(m_host.moves.empty());
    EXPECT_TRUE(m_host.dccReasons.empty());
    m_host.ready = true;
    ASSERT_TRUE(PressCaption(m_dlg.get(), "Move to &End"));
    ASSERT_EQ(m_host.moves.size(), 1u);
    // The end is the last of 4 points, index 3, and the current step is set to it at once.
    EXPECT_EQ(m_host.moves[0].tag, 3.0);
    EXPECT_EQ(m_host.dccReasons, std::vector<int>{5});
    EXPECT_EQ(m_dlg->GetCurrentStep(), 3);
    EXPECT_EQ(Read(m_dlg.get(), COptoDyneSetupDlg::IDC_STEP_X), "10.0000");
}

TEST_F(LaserSetupTest, ApplyCompSubtractsTheVolumetricErrorsAtTheTarget) {
    CProfile& profile = AfxGetProfile();
    // "Load Table" takes its three paths from these entries, so they have to be written before the
    // press.
    profile.WriteProfileString("File Locations", "OptoDyne sdx", WriteFile("t.sdx", AxisTable(0.001, 0.002, 0.003)).c_str());
    profile.WriteProfileString("File Locations", "OptoDyne sdy", WriteFile("t.sdy", AxisTable(-0.004, 0.0, 0.0)).c_str());
    profile.WriteProfileString("File Locations", "OptoDyne sdz", WriteFile("t.sdz", AxisTable(0.0, 0.0, 0.005)).c_str());
    ASSERT_TRUE(PressCaption(m_dlg.get(), "Load Table"));
    Choose(WriteFile("run.1cf", SetupFile(4, "N")));
    StandAt(0.0, 0.0, 0.0);
    m_dlg->CheckDlgButton(COptoDyneSetupDlg::IDC_APPLY_COMP, 1);
    m_dlg->OnApplyComp();
    ASSERT_TRUE(PressCaption(m_dlg.get(), "Start &Moves"));
    ASSERT_EQ(m_host.moves.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const COptoDyneSetupDlg::Point& step = m_dlg->GetSteps()[i];
        const auto corrected = m_host.comp.Compensate(step[0], step[1], step[2], TRUE);
        // Guards the comparisons below: with no errors loaded, the corrected and plain positions
        // would be equal and prove nothing.
        EXPECT_NE(corrected[0], step[0]);
        EXPECT_DOUBLE_EQ(m_host.moves[i].x, corrected[0]);
        EXPECT_DOUBLE_EQ(m_host.moves[i].y, corrected[1]);
        EXPECT_DOUBLE_EQ(m_host.moves[i].z, corrected[2]);
    }
    // The compensated read-out follows the box too.
    m_dlg->SetNominal(1.0, 1.0, 1.0);
    // Nominal and actual differ on purpose. The compensated read-out shows the actual 1.5 with the
    // box on and the nominal 1.0 with it off.
    m_dlg->SetActual(1.5, 1.5, 1.5);
    EXPECT_EQ(Read(m_dlg.get(), COptoDyneSetupDlg::IDC_COMP_X), "1.5000");
    m_dlg->CheckDlgButton(COptoDyneSetupDlg::IDC_APPLY_COMP, 0);
    m_dlg->OnApplyComp();
    m_dlg->SetActual(1.5, 1.5, 1.5);
    EXPECT_EQ(Read(m_dlg.get(), COptoDyneSetupDlg::IDC_COMP_X), "1.0000");
    EXPECT_EQ(Read(m_dlg.get(), COptoDyneSetupDlg::IDC_UNCOMP_X), "1.0000");

    ASSERT_TRUE(PressCaption(m_dlg.get(), "View Tables"));
    EXPECT_TRUE(m_dlg->IsTableView());
    EXPECT_TRUE(Shows("Z Axis Data Table (*.sdz)"));
    m_host.moves.clear();
    EXPECT_FALSE(PressCaption(m_dlg.get(), "Start &Moves")) << "moves are refused while the tables show";
}

TEST_F(LaserSetupTest, CloseFileTwiceLeavesTheDialogEmptyWithoutAMessage) {
    Choose(WriteFile("run.1cf", SetupFile(4, "Y")));
    ASSERT_FALSE(ListLines().empty());
    // Any message box would be unanswered and fail the test.
    ASSERT_TRUE(PressCaption(m_dlg.get(), "&Close File"));
    ASSERT_TRUE(PressCaption(m_dlg.get(), "&Close File"));
    EXPECT_TRUE(ListLines().empty());
    // -1 stands for no file loaded.
    EXPECT_EQ(m_dlg->GetStepCount(), -1);
    EXPECT_TRUE(m_dlg->GetSteps().empty());
    EXPECT_EQ(Title(*m_dlg), "OptoDyne Setup Parameters - ");
    EXPECT_FALSE(PressCaption(m_dlg.get(), "Start &Moves"));
}

TEST_F(LaserSetupTest, EachStepIsReleasedAfterTheDwellAndStopEndsTheWait) {
    // From here time passes only through AdvanceClock, so the dwell can be checked without real
    // waiting.
    CClock::SetManual(true);
    Choose(WriteFile("run.1cf", SetupFile(4, "N")));
    auto* dwell = static_cast<CComboBox*>(m_dlg->GetDlgItem(COptoDyneSetupDlg::IDC_DWELL));
    ASSERT_EQ(dwell->GetCount(), 20);
    // Index 3 stands for 4 s and index 1, chosen below, for 2 s: the index plus one.
    EXPECT_EQ(dwell->GetCurSel(), 3) << "4 s until one is chosen";
    dwell->SetCurSel(1);
    m_dlg->OnSelectDwell();
    ASSERT_EQ(m_dlg->GetDwell(), 2);

    m_dlg->OnStepReached(2.0);
    EXPECT_EQ(m_dlg->GetCurrentStep(), 2);
    EXPECT_EQ(Read(m_dlg.get(), COptoDyneSetupDlg::IDC_STEP_X), "6.6667");
    // 1900 ms is still short of the 2 s dwell; the next 200 ms bring it to 2100 and release the
    // hold once.
    AdvanceClock(1900, 100);
    EXPECT_EQ(m_host.releases, 0);
    AdvanceClock(200, 100);
    EXPECT_EQ(m_host.releases, 1);
    AdvanceClock(5000, 500);
    EXPECT_EQ(m_host.releases, 1) << "once per step";

    // Stop is pressed before any time has passed, so the dwell of step 3 is still running when it
    // is cancelled.
    m_dlg->OnStepReached(3.0);
    ASSERT_TRUE(PressCaption(m_dlg.get(), "Sto&p"));
    EXPECT_EQ(m_host.stops, 1);
    AdvanceClock(5000, 500);
    EXPECT_EQ(m_host.releases, 1) << "no release after the stop";

    // Leaving by Cancel still saves the dwell and the dialog's settings entry, and tells the host
    // to close the window.
    ASSERT_TRUE(PressCaption(m_dlg.get(), "Cancel"));
    EXPECT_EQ(m_host.closes, 1);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("Laser Calib", "Dwell Time", 0), 2);
    EXPECT_FALSE(AfxGetProfile().GetProfileString("Settings", "Laser Calib", "").IsEmpty());
}

TEST_F(LaserSetupTest, ADoubleClickShrinksTheWindowToItsTopPartAndBack) {
    CRect full;
    // Taken before the first double click, as the measure for both the shrunken and the restored
    // window.
    m_dlg->GetWindowRect(&full);
    m_dlg->SendMessage(WM_LBUTTONDBLCLK, 0, 0);
    EXPECT_TRUE(m_dlg->IsCompact());
    CRect compact;
    m_dlg->GetWindowRect(&compact);
    EXPECT_LT(compact.Height(), full.Height());
    EXPECT_GT(compact.Height(), 0);
    EXPECT_EQ(compact.Width(), full.Width());
    m_dlg->SendMessage(WM_LBUTTONDBLCLK, 0, 0);
    EXPECT_FALSE(m_dlg->IsCompact());
    CRect again;
    m_dlg->GetWindowRect(&again);
    EXPECT_EQ(again.Height(), full.Height());
}
