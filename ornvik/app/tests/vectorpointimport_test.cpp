// The vector-point dialog's file import on the main window, driven as an operator drives it: the file
// browsed, set up, viewed, and its records taken one per OK.
#include <QComboBox>
#include <cstdlib>
#include <vector>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/listctrl.h"
#include "framework/gui/modal.h"
#include "ornvik/measure/vectordccpoint.h"
#include "ornvik/measure/vectorptdrive.h"
#include "ornvik/measure/vpfileviewer.h"
#include "ornvik/tolerance/uomconfirmation.h"
#include "measurewindowtest.h"

namespace {
// Only joins the path to the data directory given by the build; the file need not exist, which the
// test of a missing file relies on.
std::string Fixture(const char* name) { return std::string(VPFILE_DATA_DIR) + "/" + name; }

// Import tests follow one course: OpenImport switches the dialog to its file mode, Browse picks a
// file, the first OK opens it and later ones take its records. What was taken is read from the
// fields, the drive and the steps of the program. Responders are locals of each test or helper, so
// there is none to drop in TearDown.
class VectorPointImportTest : public MeasureWindowTest {
protected:
    void TearDown() override {
        systemState.generalFlags.SetBits(Bitflags::Metric, false);
        m_frame->Document().dccSetting = 0;
        m_frame->Settings().m_bDcc = 0;
        MeasureWindowTest::TearDown();
    }
    CVectorDccPoint* OpenImport() {
        FromMenu("&Vector Point");
        CVectorDccPoint* dlg = m_frame->Measure().VectorPointDialog();
        if (dlg) {
            EXPECT_TRUE(PressCaption(dlg, "Import File"));
        }
        return dlg;
    }
    // Browses to the file and presses OK, which sets it up.
    void Browse(CVectorDccPoint* dlg, const std::string& path) {
        // Lives only for this call, so the caller can put its own responder in place for the OK
        // that follows. Any question other than the file dialog is a failure here.
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (auto* files = dynamic_cast<CFileDialog*>(r.window)) {
                files->SetSelectedPaths({CString(path)});
                return IDOK;
            }
            ADD_FAILURE() << r.Describe();
            return IDCANCEL;
        });
        // This only picks the path. Callers press the dialog's own OK afterwards, and that is when
        // m_bFileOpen turns true.
        EXPECT_TRUE(PressCaption(dlg, "..."));
    }
    // Gives each plain step as its code and text, such as "750 CHECK BORE", in program order.
    // Without a program the list is empty. The callback returns true to go on to the next step.
    std::vector<CString> StepTexts() const {
        std::vector<CString> texts;
        if (MainObject* program = m_frame->Document().GetProgramObject(1)) program->ForEachStep([&](ent_tp& s) {
            if (s.kind == kKindStep) texts.push_back(FormatString("%d %s", s.GetStepCode(), s.GetStepText().c_str()));
            return true;
        });
        return texts;
    }
    // Takes inches, whatever unit the file is in; a test with a metric file divides by 25.4
    // itself.
    void TopHit(double x, double y) {
        const double p[3] = {x, y, 1.0 + kBallRadius}, down[3] = {0.0, 0.0, -1.0};
        FirePoint(p, down);
    }
    int VectorPoints() const {
        int n = 0;
        if (MainObject* program = m_frame->Document().GetProgramObject(1)) program->ForEachStep([&](ent_tp& s) {
            n += s.kind == kKindPoint && s.method == 'E';
            return true;
        });
        return n;
    }
    int Progress(CVectorDccPoint* dlg) const { return static_cast<CProgressCtrl*>(dlg->GetDlgItem(5397))->GetPos(); }
};

TEST_F(VectorPointImportTest, TheFileIsSetUpViewedAndItsRecordsTakenOnePerOkUntilStopStartsTheBlockAgain) {
    CVectorDccPoint* dlg = OpenImport();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->GetDlgItem(1001)->IsWindowVisible()) << "View File";
    Browse(dlg, Fixture("blocks.txt"));
    EXPECT_EQ(Read(dlg, 5650), Fixture("blocks.txt").c_str());
    EXPECT_EQ(Read(dlg, CDialogDefault::IDC_NOTE), AfxLoadString(238));
    EXPECT_EQ(AfxGetProfile().GetProfileString("File Locations", "Vector Point", ""), Fixture("blocks.txt").c_str());

    // The file says millimetres: the system unit follows it and the switch is a step of the program.
    const size_t stepsBefore = StepTexts().size();
    EXPECT_TRUE(PressCaption(dlg, "OK"));
    EXPECT_TRUE(dlg->m_bFileOpen);
    EXPECT_TRUE(systemState.generalFlags.TestBits(Bitflags::Metric));
    EXPECT_EQ(StepTexts().size(), stepsBefore + 1);
    // File units to the inch: coordinates and speeds read from the file are divided by it.
    EXPECT_DOUBLE_EQ(dlg->m_dFileUnit, 25.4);
    EXPECT_EQ(AfxGetProfile().GetProfileString("SYSTEM SETTINGS", "Last Vector File", ""), Fixture("blocks.txt").c_str());
    EXPECT_EQ(std::atof(Read(dlg, 268).c_str()), -0.01) << "not the 0.5 of the remark";
    EXPECT_EQ(std::atof(Read(dlg, 267).c_str()), 0.01);
    EXPECT_DOUBLE_EQ(dlg->m_dProbeDeviation, 0.0003);
    // Counts the points of the first block, not its records: the viewer below lists seven rows,
    // two of them MP.
    EXPECT_EQ(Read(dlg, 5655), "2");
    auto* blocks = static_cast<CComboBox*>(dlg->GetDlgItem(5684));
    ASSERT_EQ(blocks->GetCount(), 2);
    CString name;
    blocks->GetLBText(1, name);
    EXPECT_EQ(name, "2") << "a block without a name goes by its number";

    // Filled inside the responder, since the viewer is there only while the button press is being
    // handled. The block around it ends that responder before the next one is set.
    std::vector<std::vector<CString>> rows;
    {
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* viewer = dynamic_cast<CVectorPointFileEditTools*>(r.window);
            if (!viewer) return ADD_FAILURE() << r.Describe(), IDCANCEL;
            CListCtrl& list = viewer->Records();
            for (int i = 0; i < list.GetItemCount(); ++i) {
                rows.emplace_back();
                for (int c = 0; c < 8; ++c) rows.back().push_back(list.GetItemText(i, c));
            }
            EXPECT_EQ(Read(viewer, CVectorPointFileEditTools::IDC_POINTS), "2");
            return IDOK;
        });
        EXPECT_TRUE(PressCaption(dlg, "View File"));
    }
    // Numbers appear as written in the file, "10.0" beside "3", and are not converted to inches.
    // The IP row stands before the MP row it leads to.
    const std::vector<std::vector<CString>> expected = {
        {"Name", "TOP FACE", "", "", "", "", "", ""},
        {"Text", "CHECK BORE", "", "", "", "", "", ""},
        {"Pr Sp", "", "0.2", "", "", "", "", ""},
        {"Trav Sp", "", "508", "", "", "", "", ""},
        {"MP", "", "10.0", "-5.0", "3", "0", "0", "1"},
        {"IP", "", "1", "2", "5", "", "", ""},
        {"MP", "", "1", "2", "3", "0", "0", "1"},
    };
    EXPECT_EQ(rows, expected);

    // Each OK takes the next record: the message becomes a comment step, a speed below 0.01 in is left,
    // the point is a targeted vector point along its direction, positioned by hand on the drive.
    std::vector<CString> said;
    CModalResponderScope answer([&](CModalRequest& r) {
        said.push_back(r.text);
        return INT_PTR(IDOK);
    });
    // Known starting values that show which speed was taken: 0.2 / 25.4 is about 0.008 and leaves
    // 0.05 alone, while 508 / 25.4 = 20 replaces 1.0.
    probingSpeed = 0.05, traverseSpeed = 1.0;
    // One OK works through the text and both speeds up to the first MP, and stops there to wait
    // for the hit.
    EXPECT_TRUE(PressCaption(dlg, "OK"));
    EXPECT_EQ(probingSpeed, 0.05) << "0.2 mm is below 0.01 in";
    EXPECT_DOUBLE_EQ(traverseSpeed, 20.0);
    const std::vector<CString> texts = StepTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "750 CHECK BORE");
    EXPECT_EQ(Read(dlg, 252), "10.0");
    EXPECT_EQ(Read(dlg, 253), "-5.0");
    // The command without DCC, as DCC is off in this test.
    EXPECT_EQ(m_frame->Document().session.command, ID_VECTOR_POINT_TARGETED);
    CVectorPtDrive* drive = m_frame->Measure().VectorDrive();
    ASSERT_NE(drive, nullptr);
    EXPECT_NEAR(drive->m_nominal[0], 10.0 / 25.4, 1e-12) << "the record's point, in inches";
    EXPECT_TRUE(said.empty()) << "an imported direction is not questioned";
    TopHit(10.0 / 25.4, -5.0 / 25.4);
    ASSERT_NE(LastOfKind(kKindPoint), nullptr);

    // The intermediate point of the line before the keyed record is driven to, after the motor question;
    // "I:" of the keyed record is its direction, not a move to (0, 0, 1).
    EXPECT_TRUE(PressCaption(dlg, "OK"));
    EXPECT_EQ(Read(dlg, 252), "1");
    // The dialog keeps the file's text in millimetres, while the drive gets 5 / 25.4 inches.
    EXPECT_EQ(dlg->m_strIpZ, "5");
    drive = m_frame->Measure().VectorDrive();
    ASSERT_NE(drive, nullptr);
    EXPECT_NEAR(drive->m_intermediatePoint[2], 5.0 / 25.4, 1e-12);
    // The first record had no intermediate point and asked nothing. This one has to be driven to,
    // so the motors are needed here for the first time.
    EXPECT_EQ(said, std::vector<CString>{AfxLoadString(1554)});
    EXPECT_TRUE(m_frame->m_Stagera.IsMotorOn());
    EXPECT_EQ(m_frame->Document().session.command, ID_VECTOR_POINT_TARGETED);

    // No hit was fired for the second point: OK goes on to the next record all the same. That is
    // STOP, which shows message 235 and frees the block list.
    EXPECT_TRUE(PressCaption(dlg, "OK"));
    EXPECT_EQ(Read(dlg, CDialogDefault::IDC_NOTE), AfxLoadString(235));
    EXPECT_TRUE(dlg->GetDlgItem(5684)->IsWindowEnabled());
    // After STOP the same block starts again from its first record.
    EXPECT_TRUE(PressCaption(dlg, "OK"));
    EXPECT_EQ(Read(dlg, 252), "10.0");

    // The second block chosen from the list.
    auto* combo = qobject_cast<QComboBox*>(dlg->GetDlgItem(5684)->GetSafeHwnd());
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(1);
    // Qt sends activated only when a user picks an entry, so setting the index is not enough and
    // the signal is sent by hand. List index 1 is block number 2, because blocks count from 1.
    emit combo->activated(1);
    EXPECT_EQ(dlg->m_nCurrentBlock, 2);
    EXPECT_TRUE(PressCaption(dlg, "OK"));
    EXPECT_EQ(Read(dlg, 252), "1.5E-3");
}

TEST_F(VectorPointImportTest, AFileWithoutAUnitIsConfirmedAndAnUnreadableFileKeepsThePreviousOne) {
    CVectorDccPoint* dlg = OpenImport();
    ASSERT_NE(dlg, nullptr);
    // The system is in inches at the start of both cases. Keeping that adds no step, while
    // choosing metric switches the system unit and records one step for it.
    const struct {
        int choice;  // -1 leaves the preselected radio
        bool metric;
        size_t steps;
    } cases[] = {{-1, false, 0}, {CUomConfirmation::IDC_METRIC, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        systemState.generalFlags.SetBits(Bitflags::Metric, false);
        Browse(dlg, Fixture("nounit.txt"));
        const size_t before = StepTexts().size();
        // A value the test never expects, so if the unit question does not come up the check for 0
        // fails.
        int preselected = -2;
        std::vector<CString> said;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (auto* uom = dynamic_cast<CUomConfirmation*>(r.window)) {
                preselected = uom->m_nUnit;
                if (c.choice > 0) {
                    EXPECT_TRUE(PressCaption(uom, "Metric"));
                }
                EXPECT_TRUE(PressCaption(uom, "OK"));
                return IDOK;
            }
            said.push_back(r.text);
            return IDCANCEL;  // the header values asked for take their defaults
        });
        EXPECT_TRUE(PressCaption(dlg, "OK"));
        EXPECT_EQ(preselected, 0) << "the system's unit";
        EXPECT_EQ(systemState.generalFlags.TestBits(Bitflags::Metric), c.metric);
        EXPECT_EQ(StepTexts().size(), before + c.steps);
        EXPECT_TRUE(dlg->m_bFileOpen);
    }

    // Browsing to a missing file is accepted at first. The failure comes with OK, which names the
    // file and puts the path of the last good one back in the field.
    Browse(dlg, Fixture("no such file.txt"));
    std::vector<CString> said;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        said.push_back(r.text);
        return IDOK;
    });
    EXPECT_TRUE(PressCaption(dlg, "OK"));
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].Find("no such file.txt"), -1) << said[0];
    EXPECT_EQ(Read(dlg, 5650), Fixture("nounit.txt").c_str());

    // Unequal START and STOP lines: the message, and no block.
    said.clear();
    // Typed straight into the field, so OK works on a path that was not browsed to.
    Type(dlg, 5650, Fixture("unmatched.txt").c_str());
    EXPECT_TRUE(PressCaption(dlg, "OK"));
    EXPECT_EQ(said, std::vector<CString>{"This file does not contain a matching Start or Stop label"});
    // Unlike the missing file, which left the previous path in place, this one ends with no file
    // open.
    EXPECT_FALSE(dlg->m_bFileOpen);
}

// Under DCC, AutoRun measures the chosen block to its STOP, each point taken starting the next record's
// moves; Cancel stops a block after the point it has taken.
TEST_F(VectorPointImportTest, AutoRunMeasuresTheWholeBlockAndCancelStopsItAfterAPoint) {
    // Set before the dialog opens; the AutoRun button is expected once a file is open under DCC.
    m_frame->Document().dccSetting = 1;
    m_frame->Settings().m_bDcc = 1;
    CVectorDccPoint* dlg = OpenImport();
    ASSERT_NE(dlg, nullptr);
    Browse(dlg, Fixture("topface.txt"));
    std::vector<CString> said;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (auto* viewer = dynamic_cast<CVectorPointFileEditTools*>(r.window)) {
            EXPECT_EQ(Read(viewer, CVectorPointFileEditTools::IDC_POINTS), "3");
            return IDOK;
        }
        said.push_back(r.text);
        return IDOK;
    });
    EXPECT_TRUE(PressCaption(dlg, "OK"));
    ASSERT_TRUE(dlg->m_bFileOpen);
    EXPECT_TRUE(said.empty()) << "every header value is in the file";
    EXPECT_EQ(Read(dlg, 5655), "3");
    EXPECT_TRUE(dlg->GetDlgItem(28)->IsWindowVisible()) << "AutoRun, the file open under DCC";
    EXPECT_TRUE(PressCaption(dlg, "View File"));

    // Points are compared with this count, so any already in the program do not matter.
    const int before = VectorPoints();
    PressButton(dlg, 28);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        // Each hit moves the drive to the next record without another OK, so the target is read
        // again in every pass: x = 1, 2, 3.
        CVectorPtDrive* drive = m_frame->Measure().VectorDrive();
        ASSERT_NE(drive, nullptr);
        EXPECT_EQ(m_frame->Document().session.command, ID_VECTOR_POINT_TARGETED_DCC);
        EXPECT_NEAR(drive->m_target[0], double(n), 1e-12);
        // The stand-off lies 0.2 above the ball centre at contact, along the point's direction +Z.
        EXPECT_NEAR(drive->m_standOffPoint[2], 1.0 + kBallRadius + 0.2, 1e-12);
        EXPECT_FALSE(dlg->GetDlgItem(5684)->IsWindowEnabled()) << "the block is fixed while it runs";
        TopHit(double(n), 1.0);
        EXPECT_EQ(VectorPoints(), before + n);
        // Not checked after the third point, since reaching STOP sets the bar back to 0 at once,
        // as checked below.
        if (n < 3) { EXPECT_EQ(Progress(dlg), n); }
    }
    EXPECT_EQ(Read(dlg, CDialogDefault::IDC_NOTE), AfxLoadString(235));
    EXPECT_EQ(Progress(dlg), 0) << "the block starts again";
    EXPECT_TRUE(dlg->GetDlgItem(5684)->IsWindowEnabled());
    EXPECT_FALSE(dlg->m_bAutoRepeat);
    // Three points were driven to but one question was asked: the motors stay on between records.
    EXPECT_EQ(said, std::vector<CString>{AfxLoadString(1554)}) << "the motors, once";

    // Again, and Cancel once the first point is in: a hit that still comes makes no point.
    m_frame->OnDCCKeyPressed(8);
    // Makes four points in all, three from the first pass and this one. The drive is already on
    // the second record, x = 2, when Cancel comes.
    TopHit(1.0, 1.0);
    EXPECT_EQ(VectorPoints(), before + 4);
    EXPECT_NEAR(m_frame->Measure().VectorDrive()->m_target[0], 2.0, 1e-12);
    EXPECT_TRUE(PressCaption(dlg, "Cancel"));
    EXPECT_FALSE(dlg->m_bFileOpen);
    EXPECT_FALSE(dlg->m_bAutoRepeat);
    EXPECT_EQ(m_frame->Document().session.command, 0);
    // This hit falls exactly on the target that was pending. With the command at 0 it must not be
    // recorded, so the count stays at four.
    TopHit(2.0, 1.0);
    EXPECT_EQ(VectorPoints(), before + 4);
}
}  // namespace
