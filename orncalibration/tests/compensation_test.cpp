// The read-out window, the DRO compensation by the tables of "Lerror.DAT", and saving and importing the
// error table, on the frame over the fake table control.
#include <fstream>
#include <sstream>
#include "calframetest.h"
#include "framework/gui/placement.h"
#include "orncalibration/readoutdlg.h"
#include "ornvik/machine/comp/lerrorfile.h"
#include "ornvik/machine/comp/linearcomp.h"
#include "ornvik/machine/comp/privateprofile.h"

namespace {
// The number under which the fake table control answers the speed query. The read-out test sets it
// to 100, 101, 102 and 7 and reads the resulting text.
constexpr DISPID kTableSoftLimits = 29;

// Written in binary so that the line ends reach the disk exactly as given. A failed ASSERT leaves
// this helper and not the calling test, which then runs on with a recorded failure.
void WriteText(const CString& path, const std::string& text) {
    AfxEnsureFolder(PathFolder(path));
    std::ofstream out(path.c_str(), std::ios::binary);
    ASSERT_TRUE(out) << "cannot write " << path;
    out << text;
}

// A file that does not exist reads as an empty string, without a failure of its own.
std::string ReadText(const CString& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Axis 0 has two nodes, axis 1 has one and axis 2 has none. The slopes that follow are 10.001 / 10
// = 1.0001 up to the first X node, (20.003 - 10.001) / 10 = 1.0002 beyond it, and 100.05 / 100 =
// 1.0005 for Y.
const char* const kTwoNodeTable =
    "[Number of Entries]\r\nNumber of Entries 0=2\r\nNumber of Entries 1=1\r\n"
    "[Nominal Data 0]\r\nvalue 0=10.000000\r\nvalue 1=20.000000\r\n"
    "[Actual Data 0]\r\nvalue 0=10.001000\r\nvalue 1=20.003000\r\n"
    "[Nominal Data 1]\r\nvalue 0=100.000000\r\n"
    "[Actual Data 1]\r\nvalue 0=100.050000\r\n";

class CalCompTest : public CalFakeTest {
protected:
    CString TablePath() const { return m_systemFolder + "Lerror.DAT"; }
    CString Get(const char* section, const char* key) {
        CPrivateProfileFile file(TablePath());
        CString message;
        EXPECT_TRUE(file.Load(message)) << message;
        return file.GetString(section, key, "<none>", 255);
    }
    CDocData& Chart() {
        CDocData* chart = Project() ? Project()->GetCurrentChart() : nullptr;
        EXPECT_NE(chart, nullptr);
        static CDocData none;
        return chart ? *chart : none;
    }
    // Every message box answered OK, its text kept.
    std::vector<CString> m_messages;
    // Declared after m_messages, which its lambda fills, so it is destroyed first. It answers for
    // the fixture's whole life; a test that needs another answer opens its own scope inside.
    CModalResponderScope m_answer{[this](CModalRequest& r) -> INT_PTR {
        m_messages.push_back(r.text);
        return IDOK;
    }};
};

TEST_F(CalCompTest, TheTablesCorrectTheReadOutThroughEveryNode) {
    // The file has to be there before Start, because the frame reads its tables while starting.
    WriteText(TablePath(), kTwoNodeTable);
    Start();
    const CObArray& x = m_frame->GetCompTable(0);
    ASSERT_EQ(x.GetSize(), 2);
    EXPECT_NEAR(static_cast<const CLinearCompEntry*>(x.GetAt(0))->slope, 1.0001, 1e-12);
    EXPECT_NEAR(static_cast<const CLinearCompEntry*>(x.GetAt(1))->slope, 1.0002, 1e-12);
    m_frame->SetCompensationOn();
    struct Case {
        double dro, compensated;
    };
    // 15 gives 10.001 + 5 * 1.0002 = 15.002. 25 lies beyond the last node and goes on with the
    // last slope to 25.004. 5 lies before the first node and gives 5 * 1.0001 = 5.0005. The last
    // case sits just under the node at 20 and shows that the two sides meet without a jump.
    for (const Case& c : {Case{15, 15.002}, Case{25, 25.004}, Case{5, 5.0005}, Case{20, 20.003}, Case{10, 10.001},
                          Case{20 - 1e-8, 20.003 - 1.0002e-8}}) {
        // CompensateDro changes its arguments in place, so fresh values are needed in each round.
        // Y gives 200 * 1.0005 = 200.1.
        double v = c.dro, y = 200, z = 7;
        m_frame->CompensateDro(v, y, z);
        EXPECT_NEAR(v, c.compensated, 1e-12 * c.compensated) << "DRO x " << c.dro;
        EXPECT_NEAR(y, 200.1, 1e-12 * 200) << "one entry scales by 1.0005";
        EXPECT_EQ(z, 7.0) << "no Z table";
    }
    m_frame->OnDROUpdate(15, 100, 3, 0);
    EXPECT_NEAR(m_frame->m_dCompPos[0], 15.002, 1e-12 * 15);
    // The raw position is kept beside the compensated one and is not altered by the correction.
    EXPECT_EQ(m_frame->m_dRawPos[0], 15.0);
    m_frame->SetCompensationOff();
    // Switching the compensation off is followed by a new report before the position is checked,
    // as the report is what fills m_dCompPos.
    m_frame->OnDROUpdate(15, 100, 3, 0);
    EXPECT_EQ(m_frame->m_dCompPos[0], 15.0);
    EXPECT_TRUE(m_messages.empty());
}

// The slope between two nodes divides by the difference of their nominals, which is 10 - 10 = 0
// here.
TEST_F(CalCompTest, ATableWithTwoEqualNominalsIsRefusedWithAMessage) {
    WriteText(TablePath(), "[Number of Entries]\r\nNumber of Entries 0=2\r\n"
                           "[Nominal Data 0]\r\nvalue 0=10.000000\r\nvalue 1=10.000000\r\n"
                           "[Actual Data 0]\r\nvalue 0=10.001000\r\nvalue 1=10.003000\r\n");
    Start();
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_NE(m_messages[0].Find("same nominal"), -1) << m_messages[0];
    // The axis is left without entries, not with the part that came before the bad pair.
    EXPECT_EQ(m_frame->GetCompTable(0).GetSize(), 0);
}

TEST_F(CalCompTest, AClosingWhoseSaveQuestionIsCancelledKeepsTheTables) {
    WriteText(TablePath(), kTwoNodeTable);
    Start();
    m_frame->SetCompensationOn();
    // Without unsaved changes the closing would ask nothing, and there would be no question to
    // cancel.
    ASSERT_TRUE(Project()->IsModified());
    {
        // This scope takes the place of the fixture's OK answer for the length of the block.
        CModalResponderScope cancel([](CModalRequest&) { return INT_PTR(IDCANCEL); });
        m_frame->SendMessage(WM_CLOSE);
        AfxPumpUntilIdle();
    }
    ASSERT_NE(m_app->m_pMainWnd, nullptr) << "the close was cancelled";
    EXPECT_EQ(m_frame->GetCompTable(0).GetSize(), 2);
    // The correction must still work after the cancelled close, so the size of the table alone is
    // not enough.
    double v = 15, y = 0, z = 0;
    m_frame->CompensateDro(v, y, z);
    EXPECT_NEAR(v, 15.002, 1e-9);
}

TEST_F(CalCompTest, TheReadOutShowsRawOrCompensatedPositionsAndTheMachineControls) {
    WriteText(TablePath(), kTwoNodeTable);
    Start();
    // No laser line is open in this test, so the reading is set directly.
    m_frame->m_Laser.m_dRawLaser = 1.25;
    // The strip's button opens the read-out, and the second press near the end of the test closes
    // it again.
    PressCaption(&m_frame->m_wndMachineStrip, "DRO");
    CReadoutDlg* readout = m_frame->m_pReadout;
    ASSERT_NE(readout, nullptr);
    m_frame->OnDROUpdate(15, 2.5, -3, 0);
    CString caption;
    readout->GetWindowText(caption);
    EXPECT_EQ(caption, "OrnCal DRO - Compensation OFF");
    EXPECT_EQ(ItemText(readout, IDC_RO_X), "15.000000");
    EXPECT_EQ(ItemText(readout, IDC_RO_Y), "2.500000");
    EXPECT_EQ(ItemText(readout, IDC_RO_Z), "-3.000000");
    EXPECT_EQ(ItemText(readout, IDC_RO_LASER), "1.250000");
    EXPECT_EQ(ItemText(readout, IDC_RO_MOTORS), "Off");
    EXPECT_EQ(ItemText(readout, IDC_RO_MODE), "MAN");
    // The button switches the compensation, but caption and positions are read after the next
    // report, which brings them up to date.
    PressCaption(readout, "On / Off");
    m_frame->OnDROUpdate(15, 2.5, -3, 0);
    readout->GetWindowText(caption);
    EXPECT_EQ(caption, "OrnCal DRO - Compensation ON");
    EXPECT_EQ(ItemText(readout, IDC_RO_X), "15.002000");
    // Three codes have texts of their own; 7 stands for a code outside them, which falls back to
    // "Speed".
    for (auto [code, text] : {std::pair{100, "Normal"}, {101, "Slow"}, {102, "X-Slow"}, {7, "Speed"}}) {
        SetTable(kTableSoftLimits, code);
        m_frame->OnDROUpdate(15, 2.5, -3, 0);
        EXPECT_EQ(ItemText(readout, IDC_RO_SPEED), text) << code;
    }
    // The motor button carries its state as its caption, so it is found as "Off" and reads "On"
    // after the press. The mode changes from MAN to JOY along with it.
    PressCaption(readout, "Off");
    m_frame->OnDROUpdate(15, 2.5, -3, 0);
    EXPECT_EQ(ItemText(readout, IDC_RO_MOTORS), "On");
    EXPECT_EQ(ItemText(readout, IDC_RO_MODE), "JOY");
    PressCaption(&m_frame->m_wndMachineStrip, "DRO");
    EXPECT_EQ(m_frame->m_pReadout, nullptr);
    // The placement is looked up after the read-out has closed, since closing is what has to store
    // it.
    WINDOWPLACEMENT wp{};
    EXPECT_TRUE(AfxReadWindowPlacement("SETTINGS", "DroPos", wp)) << "the placement is kept";
}

TEST_F(CalCompTest, OnAManualMachineTheReadOutHidesItsMachineControls) {
    Start();
    // Interface type 4 makes the machine a manual one. It is set before the read-out opens.
    SetTable(kTableInterfaceType, 4);
    // 101 would show as "Slow" if the item were updated, so the text "Speed" checked below proves
    // that it was left alone.
    SetTable(kTableSoftLimits, 101);
    PressCaption(&m_frame->m_wndMachineStrip, "DRO");
    ASSERT_NE(m_frame->m_pReadout, nullptr);
    m_frame->OnDROUpdate(1, 2, 3, 0);
    for (UINT id : {IDC_RO_MOTORS, IDC_RO_MODE, IDC_RO_SPEED}) {
        EXPECT_FALSE(m_frame->m_pReadout->GetDlgItem(int(id))->IsWindowVisible()) << id;
    }
    EXPECT_EQ(ItemText(m_frame->m_pReadout, IDC_RO_SPEED), "Speed") << "never updated";
    EXPECT_EQ(ItemText(m_frame->m_pReadout, IDC_RO_X), "1.000000");
}

TEST_F(CalCompTest, SavingAYChartWritesItsPairsAndKeepsEverythingElse) {
    // Axis 1 starts with three entries, more than the two saved below, and the file also holds
    // another axis and a foreign section. This shows what the saving replaces and what it leaves.
    WriteText(TablePath(), "[Number of Entries]\r\nNumber of Entries 0=1\r\nNumber of Entries 1=3\r\n"
                           "[Nominal Data 0]\r\nvalue 0=5.000000\r\n[Actual Data 0]\r\nvalue 0=5.002000\r\n"
                           "[Nominal Data 1]\r\nvalue 0=9\r\nvalue 1=9.5\r\nvalue 2=7.5\r\n"
                           "[Actual Data 1]\r\nvalue 0=9\r\nvalue 1=9.5\r\nvalue 2=7.6\r\n"
                           "[Ballbar Test]\r\nRadius=6.000000\r\n");
    Start();
    Chart().m_nAxis = 1;
    // The arguments are laser, read-out and difference. The read-out becomes the nominal value in
    // the file and the laser the actual one.
    Project()->AddCalibrationPoint(1.0001, 1.0, 0.0001);
    Project()->AddCalibrationPoint(2.0003, 2.0, 0.0003);
    Command(ID_SAVE_LERROR);
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(Get("Number of Entries", "Number of Entries 1"), "2");
    EXPECT_EQ(Get("Nominal Data 1", "value 0"), "1.000000");
    EXPECT_EQ(Get("Nominal Data 1", "value 1"), "2.000000");
    EXPECT_EQ(Get("Actual Data 1", "value 0"), "1.000100");
    EXPECT_EQ(Get("Actual Data 1", "value 1"), "2.000300");
    EXPECT_EQ(Get("Nominal Data 1", "value 2"), "7.5") << "keys beyond the count stay";
    EXPECT_EQ(Get("Number of Entries", "Number of Entries 0"), "1");
    EXPECT_EQ(Get("Actual Data 0", "value 0"), "5.002000");
    EXPECT_EQ(Get("Ballbar Test", "Radius"), "6.000000");
    // The frame has to work with the new table at once, without a restart.
    ASSERT_EQ(m_frame->GetCompTable(1).GetSize(), 2) << "the frame reloads its tables";
    // The main program's reader applies the same file.
    CObArray tables[3];
    int homeTaken = 0;
    CLinearComp mainComp(tables[0], tables[1], tables[2], homeTaken);
    CString message;
    ASSERT_TRUE(mainComp.LoadTables(CLinearErrorFile(TablePath()), message)) << message;
    // The saved pairs give the slope 2.0003 - 1.0001 = 1.0002, so 1.5 maps to 1.0001 + 0.5 *
    // 1.0002 = 1.5002. The untouched X entry gives 2.5 * 5.002 / 5 = 2.501.
    EXPECT_NEAR(CLinearComp::MapForward(tables[1], 1.5), 1.5002, 1e-12);
    EXPECT_NEAR(CLinearComp::MapForward(tables[0], 2.5), 2.501, 1e-12);
}

TEST_F(CalCompTest, AChartWithoutPointsLeavesTheFileUntouched) {
    // Bare line feeds and a remark written by hand would hardly survive a load and save, so the
    // comparison of the whole text also reveals a rewrite that kept the values.
    WriteText(TablePath(), "[Number of Entries]\nNumber of Entries 0=1 ; by hand\n");
    Start();
    Command(ID_SAVE_LERROR);
    EXPECT_EQ(ReadText(TablePath()), "[Number of Entries]\nNumber of Entries 0=1 ; by hand\n");
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(CalCompTest, ImportingTheZTableMakesAZChartEvenWhenItIsEmptyAndReloadsTheTables) {
    Start();
    ASSERT_EQ(m_frame->GetCompTable(0).GetSize(), 0);
    // Written after the start, so the frame's tables are still empty when the import begins.
    WriteText(TablePath(), kTwoNodeTable);
    m_frame->UpdateCmdUI();
    Command(ID_IMPORT_LERROR_Z);
    // The axis is set although the table has no entries for it; the message then tells the
    // operator that nothing came in.
    EXPECT_EQ(Chart().m_nAxis, 2);
    EXPECT_TRUE(Chart().m_CalList.empty());
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "No calibration data exists!\nLError.DAT not found or does not contain entries for this axis.");
    EXPECT_EQ(m_frame->GetCompTable(0).GetSize(), 2) << "the tables were still reloaded";
    // One point in the list is enough to block the next import, which would otherwise switch the
    // chart to X.
    Project()->AddCalibrationPoint(1, 1, 0);
    m_frame->UpdateCmdUI();
    Command(ID_IMPORT_LERROR_X);
    EXPECT_EQ(Chart().m_nAxis, 2) << "no import into a list with points";
    EXPECT_EQ(Chart().m_CalList.size(), 1u);
}

TEST_F(CalCompTest, ASavedTableImportsBackToSixDecimals) {
    Start();
    // The file holds six decimals: 1.23456789 comes back as 1.234568 and -3.5000004 as -3.5.
    Project()->AddCalibrationPoint(1.23456789, 1.2345, 0.00006789);
    Project()->AddCalibrationPoint(-3.5000004, -3.5001, 0.0000996);
    Command(ID_SAVE_LERROR);
    // An import needs an empty list, so the points just saved are cleared first.
    Project()->ClearCalibrationList();
    // The axis is moved away from X so that the import has to set it back to 0.
    Chart().m_nAxis = 1;
    Command(ID_IMPORT_LERROR_X);
    EXPECT_EQ(Chart().m_nAxis, 0);
    ASSERT_EQ(Chart().m_CalList.size(), 2u);
    EXPECT_DOUBLE_EQ(Chart().m_CalList[0].m_dLaser, 1.234568);
    EXPECT_DOUBLE_EQ(Chart().m_CalList[0].m_dDRO, 1.2345);
    // The difference is computed from the two values read back and is not the 0.00006789 that was
    // entered.
    EXPECT_DOUBLE_EQ(Chart().m_CalList[0].m_dDifference, 1.234568 - 1.2345);
    EXPECT_DOUBLE_EQ(Chart().m_CalList[1].m_dLaser, -3.5);
    EXPECT_DOUBLE_EQ(Chart().m_CalList[1].m_dDRO, -3.5001);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(CalCompTest, AFileThatCannotBeReadIsNeitherOverwrittenNorReportedWritten) {
    Start();
    AfxEnsureFolder(TablePath());  // a folder where the file should be
    Project()->AddCalibrationPoint(1.0001, 1.0, 0.0001);
    Command(ID_SAVE_LERROR);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_NE(m_messages[0].Find("Lerror.DAT"), -1) << m_messages[0];
    // The folder still stands, so the failed save did not remove it to make room for a file.
    EXPECT_TRUE(FolderExists(TablePath()));
}
}  // namespace
