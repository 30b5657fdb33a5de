// The fast-start menu end to end on the simulated machine: a program recorded on the default scene is set up
// on a button with the menu's own tools and dialogs, started with a serial number, measured by DCC to its end,
// saved under the start's name and booked to its control, whose limit then refuses the next start.
#include <QTest>
#include <QTreeWidget>
#include "framework/core/profile.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/tests/support/widgetclicks.h"
#include "ornvik/app/headerdialog.h"
#include "ornvik/app/passworddlg.h"
#include "ornvik/coordsys/pcscommandids.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/bitflags.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/faststartrun.h"
#include "ornvik/program/ctrlfiletools.h"
#include "ornvik/program/faststart.h"
#include "ornvik/program/filedescriptiondlg.h"
#include "ornvik/program/fileprefixdlg.h"
#include "ornvik/program/programpart.h"
#include "ornvik/program/records/ctrlfilerecords.h"
#include "operator.h"
#include "simmeasuretest.h"

namespace {
constexpr const char* kSystem = "SYSTEM SETTINGS";
constexpr int kHousingsPage = 2;    // page 3
constexpr int kHousingSlot = 6;     // the second button while slots 6 to 10 show
constexpr int kHousingNumber = 47;  // 2 x 20 + 6 + 1

QWidget* Widget(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->GetSafeHwnd(); }

// The tree's item with the text under the parent (the top level for none).
HTREEITEM Item(CTreeCtrl& tree, const CString& text, HTREEITEM parent = nullptr) {
    for (HTREEITEM i = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); i; i = tree.GetNextSiblingItem(i))
        if (tree.GetItemText(i) == text) return i;
    return nullptr;
}

CString HeaderSerial(const MainObject* program) {
    CString serial;
    if (program) program->ForEachStep([&](ent_tp& step) {
        if (step.kind == kKindStep && step.GetStepCode() == 1072) serial = step.description;
        return true;
    });
    return serial;
}
}  // namespace

class SimFastStartTest : public SimMeasureTest {
protected:
    void SetUp() override {
        SimMeasureTest::SetUp();
        if (HasFatalFailure()) return;
        AfxGetProfile().WriteProfileInt("DCC Settings", "DCC", 1);
        m_frame->Settings().LoadDccSettings();
        systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);
    }
    void TearDown() override {
        fastStartRun = CFastStartRun{};
        if (m_frame) m_frame->Document().header.serialNumber.Empty();
        SimMeasureTest::TearDown();
    }
    // Over the safe height to the touch's start, each corner an intermediate point, then the measuring move.
    bool TeachHit(const Touch& t) {
        const Vec at = SimPosition();
        for (const Vec& p : {Vec{at.x, at.y, std::max(at.z, kSafeZ)}, Vec{t.from.x, t.from.y, kSafeZ}, t.from}) {
            if (!MoveTo(p)) return false;
            const double machine[3] = {p.x, p.y, p.z};
            double pcs[3];
            McsToPcs(pcs, machine, CurrentPcsSlot, 1);
            m_frame->Machine().RecordDriveIp(pcs);
        }
        RunUntil([] { return false; }, kSettleMs);
        const int hits = m_frame->Document().session.hitsTaken, steps = StepCount();
        m_frame->Machine().PerformMove(1, t.to.x, t.to.y, t.to.z, 0.0, 0.0, 1.000101);
        return RunUntil([&] { return m_frame->Document().session.hitsTaken != hits || StepCount() != steps; }, 30000) &&
               WaitInPosition();
    }
    // The face of the block taught by DCC after ICS to PCS, and the automatic-save step.
    void RecordProgram() {
        CModalResponderScope answer([](CModalRequest& r) { return (r.type & 0xF) == MB_YESNO ? IDYES : IDOK; });
        Command(ID_PCS_ICS_TO_PCS);
        Command(ID_MEASURE_PLANE);
        for (const Touch& t : FaceTouches()) ASSERT_TRUE(TeachHit(t)) << "a hit on the face at " << t.from.y;
        const ent_tp* face = LastFeature();
        ASSERT_NE(face, nullptr);
        ASSERT_TRUE(face->motionPath && face->motionPath->CountMP() == 4) << "the face keeps the path it was taught by";
        ent_tp* save = m_frame->Program().CreateCommandFeature(135, 0, "");
        ASSERT_NE(save, nullptr);
        m_frame->Program().OutputFeature(save, 0, false);
        // The run starts from above the block, as the operator leaves the machine.
        const Vec at = SimPosition();
        ASSERT_TRUE(MoveTo({at.x, at.y, kSafeZ}));
    }
    static void Press(CWnd& wnd, int id) { PressButton(&wnd, id); }

};

// The end-to-end row: set up with the tools, started with a serial number, run on the machine, booked, and
// refused by its control on the next start.
TEST_F(SimFastStartTest, AButtonSetUpWithTheToolsRunsWithItsSerialNumberAndItsControlRefusesTheNextStart) {
    RecordProgram();
    ASSERT_FALSE(HasFatalFailure());
    const CString folder = systemState.inspectionDir.IsEmpty() ? AfxGetDefaultInspectionFolder() : systemState.inspectionDir;
    const CString housing = PathJoin(folder, "HOUSING.OVK");
    const CString gauge = PathJoin(folder, "GAUGE.OVK");
    ASSERT_TRUE(SaveAs(gauge));
    ASSERT_TRUE(SaveAs(housing));
    const CString saved = PathJoin(folder, "HOUSING A12345678.OVK");
    ASSERT_FALSE(FileExists(saved));

    CProfile& profile = AfxGetProfile();
    profile.WriteProfileInt(kSystem, "Fast Start Control Timer", 0);
    systemState.machineFlags.SetBits(CMMflags::FastStartMenus, true);
    profile.WriteProfileString(kSystem, "cflags", FormatString("%.16f", double(systemState.machineFlags.GetWord())).c_str());

    int menus = 0, passwords = 0, setups = 0, runHeaders = 0;
    CString chosen;                         // what the file dialog of Assign picks
    std::vector<CString> messages;          // every message box, answered Yes or OK
    CString startedName, startedSerial, startedHeader;
    bool refused = false, locked = false;

    auto firstMenu = [&](CFastStart& menu) {
        Press(menu, CFastStart::IDC_TOOLS);
        ASSERT_TRUE(menu.ToolsUnlocked()) << "the first entry sets the password";
        // Page 3 is titled and gets the program on its second button of slots 6 to 10, a serial number required.
        menu.GetSheet()->SetActivePage(kHousingsPage);
        Press(menu, CFastStart::IDC_TAB_LABELS);
        Type(&menu, CFastStart::IDC_LABEL_EDIT, "Housings");
        menu.SendMessage(WM_COMMAND, IDOK);
        chosen = housing;
        Press(menu, CFastStart::IDC_ASSIGN);
        Press(menu, CFastStart::IDC_NEXT_PAGE);
        EXPECT_EQ(menu.FileNumberOf(1), kHousingNumber);
        Press(menu, CFastStart::IDC_BUTTON1 + 1);
        CFastStartPage& page = *menu.GetPage(kHousingsPage);
        EXPECT_EQ(page.GetFile(1), housing);
        EXPECT_EQ(page.GetSerialFlag(1), 1);
        // The prefix of the serial numbers.
        Press(menu, CFastStart::IDC_MANAGE_FP);
        // The master control file on the "Control Files" page, its control set up at once.
        chosen = gauge;
        Press(menu, CFastStart::IDC_ASSIGN);
        menu.GetSheet()->SetActivePage(CFastStart::kControlFilePage);
        Press(menu, CFastStart::IDC_BUTTON1);
        EXPECT_EQ(menu.GetPage(CFastStart::kControlFilePage)->GetFile(0), gauge);
        // Esc locks the tools again.
        Press(menu, CFastStart::IDC_ESC);
        locked = !menu.ToolsUnlocked() && !menu.GetDlgItem(CFastStart::IDC_ASSIGN)->IsWindowVisible();
        // The operator has located the part; the button asks the serial number and starts the run.
        m_frame->Document().partLocated = 1;
        menu.GetSheet()->SetActivePage(kHousingsPage);
        Press(menu, CFastStart::IDC_BUTTON1 + 1);
        EXPECT_TRUE(menu.HasPendingStart());
    };
    auto secondMenu = [&](CFastStart& menu) {
        messages.clear();
        menu.GetSheet()->SetActivePage(kHousingsPage);
        Press(menu, CFastStart::IDC_NEXT_PAGE);
        Press(menu, CFastStart::IDC_BUTTON1 + 1);
        refused = menu.IsWindowVisible() && !menu.HasPendingStart() &&
                  menu.GetCurrentPage() == CFastStart::kControlFilePage;
        Press(menu, CFastStart::IDC_ESC);
    };

    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (r.kind == ModalKind::MessageBox) {
            messages.push_back(r.text);
            return (r.type & 0xF) == MB_YESNO ? IDYES : IDOK;
        }
        if (auto* menu = dynamic_cast<CFastStart*>(r.window)) {
            ++menus;
            if (menus == 1) firstMenu(*menu);
            if (menus == 2) secondMenu(*menu);
            return IDCANCEL;
        }
        if (auto* password = dynamic_cast<PasswordDlg*>(r.window)) {
            ++passwords;
            Type(password, PasswordDlg::IDC_ENTRY, "cell 4");
            EXPECT_TRUE(PressCaption(password, "OK"));
            return IDCANCEL;
        }
        if (auto* files = dynamic_cast<CFileDialog*>(r.window)) {
            files->SetSelectedPaths({chosen});
            return IDOK;
        }
        if (auto* properties = dynamic_cast<CFileDescriptionDlg*>(r.window)) {
            using P = CFileDescriptionDlg;
            if (properties->m_nPageIndex == CFastStart::kControlFilePage) {
                // After 2704: the master's properties lead on to its set-up.
                EXPECT_TRUE(properties->GetDlgItem(P::IDC_SETUP)->IsWindowVisible());
                EXPECT_TRUE(PressCaption(properties, "&Setup"));
            } else {
                EXPECT_FALSE(properties->GetDlgItem(P::IDC_SETUP)->IsWindowVisible());
                Type(properties, P::IDC_DESCRIPTION, chosen == housing ? "Housing" : "Gauge check");
                if (chosen == housing) { EXPECT_TRUE(PressCaption(properties, "Requires S/&N")); }
            }
            EXPECT_TRUE(PressCaption(properties, "OK"));
            return IDCANCEL;
        }
        if (auto* prefixes = dynamic_cast<CFilePrefixDlg*>(r.window)) {
            QTest::keyClicks(Widget(*prefixes, CFilePrefixDlg::IDC_PREFIX), "a");
            Type(prefixes, CFilePrefixDlg::IDC_DESCRIPTION, "Housings of line A");
            EXPECT_TRUE(PressCaption(prefixes, "&Append"));
            EXPECT_TRUE(PressCaption(prefixes, "OK"));
            return IDCANCEL;
        }
        if (auto* tools = dynamic_cast<CCtrlFileTools*>(r.window)) {
            ++setups;
            EXPECT_EQ(tools->m_strControlName, gauge);
            CTreeCtrl& tree = tools->GetTree();
            HTREEITEM housings = Item(tree, "Page 3 (Housings)");
            HTREEITEM file = housings ? Item(tree, housing, housings) : nullptr;
            EXPECT_NE(file, nullptr) << "the program under its page";
            if (!file) return IDCANCEL;
            EXPECT_EQ(tree.GetItemData(file), DWORD_PTR(kHousingNumber));
            ClickTreeItem(dynamic_cast<QTreeWidget*>(tree.GetSafeHwnd()), reinterpret_cast<QTreeWidgetItem*>(file));
            EXPECT_TRUE(PressCaption(tools, "Run Count"));
            Type(tools, CCtrlFileTools::IDC_VALUE, "1");
            EXPECT_TRUE(PressCaption(tools, "Activate"));
            EXPECT_TRUE(PressCaption(tools, "OK"));
            return IDCANCEL;
        }
        if (auto* serial = dynamic_cast<CSerialNumberDlg*>(r.window)) {
            QWidget* digits = Widget(*serial, CSerialNumberDlg::IDC_DIGITS);
            QTest::keyClicks(Widget(*serial, CSerialNumberDlg::IDC_PREFIX), "a");
            EXPECT_EQ(Read(serial, CSerialNumberDlg::IDC_INFO), "Housings of line A");
            QTest::keyClicks(digits, "12345678");
            EXPECT_EQ(Read(serial, CSerialNumberDlg::IDC_REMAINING), "Done");
            QTest::keyClick(digits, Qt::Key_Return);
            return IDCANCEL;
        }
        if (dynamic_cast<CProgHeader*>(r.window)) {
            ++runHeaders;
            startedName = fastStartRun.autoSaveFileName;
            startedSerial = m_frame->Document().header.serialNumber;
            startedHeader = HeaderSerial(m_frame->Document().GetProgramObject(2));
            if (startedHeader.IsEmpty()) startedHeader = HeaderSerial(m_frame->Document().GetProgramObject(1));
            return IDOK;
        }
        // The report header of the inspection the second menu was left without a start.
        if (dynamic_cast<CHeaderDialog*>(r.window)) return IDCANCEL;
        ADD_FAILURE() << r.Describe();
        return IDCANCEL;
    });
    Command(ID_FILE_NEW);
    ASSERT_EQ(menus, 1);
    EXPECT_EQ(passwords, 1);
    EXPECT_TRUE(IsPasswordSet(profile.GetProfileString("Version Release", "FS Edit", "")));
    EXPECT_EQ(profile.GetProfileString("FastStart Page 3", "PageTitle", ""), "Housings");
    EXPECT_EQ(CFilePrefixDlg::ReadPrefixList().size(), 1u);
    EXPECT_EQ(setups, 1);
    EXPECT_TRUE(locked) << "Esc locked the tools";
    ASSERT_TRUE(RunUntil([&] { return m_frame->Document().runStatus.Active(); }, 10000)) << "the run started";
    EXPECT_EQ(runHeaders, 1);
    EXPECT_EQ(startedSerial, "A12345678");
    EXPECT_EQ(startedHeader, "A12345678") << "the serial-number header step";
    EXPECT_EQ(startedName, "HOUSING A12345678.OVK");
    const size_t runStart = MoveLogSize();
    // The run ends, is booked, and its end shows the menu again, where the next start meets the limit.
    const bool ended = RunUntil([&] { return menus == 2; }, 60000);
    int measuring = 0;
    for (const CSimMachine::CLoggedMove& m : MoveLogFrom(runStart)) measuring += m.kind == CSimMachine::EMove::Measure;
    if (measuring != 4)
        for (const CSimMachine::CLoggedMove& m : MoveLogFrom(runStart))
            ADD_FAILURE() << int(m.kind) << " to " << m.target[0] << " " << m.target[1] << " " << m.target[2] << " tag " << m.tag;
    ASSERT_TRUE(ended)
        << "the run ended and the menu came back; run " << m_frame->Document().runStatus.Value() << ", hits " << m_frame->Document().session.hitsTaken
        << " of " << m_frame->Document().session.requiredHits << " for command " << m_frame->Document().session.command << ", moves "
        << MoveLogSize() - runStart << ", last message " << (messages.empty() ? CString() : messages.back())
        << ", machine errors " << [&] {
               std::lock_guard lock(m_sim.Core().mutex);
               return m_sim.Core().machine.Errors().Any();
           }();
    EXPECT_EQ(measuring, 4) << "the face measured again by DCC";
    EXPECT_TRUE(FileExists(saved)) << "the save step used the start's name: " << saved;
    ASSERT_EQ(m_frame->Program().LoadCtrlFileDb(), 1);
    const CDataArray* records = m_frame->Document().GetProgramObject(3)->GetHeaderStep()->attributes;
    ASSERT_NE(records, nullptr);
    const CCtrlFileMasterRecord* master = records->FindMasterRecord(gauge);
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->limitKind, 0);
    EXPECT_EQ(master->maxRunCount, 1);
    EXPECT_EQ(master->runCount, 1) << "the run was booked";
    EXPECT_EQ(records->CountControlEntries(), 1);
    if (const CCtrlFileData* entry = records->FindCtrlFileDataBy(gauge, housing, kHousingNumber))
        EXPECT_EQ(entry->runCount, 1);
    else
        ADD_FAILURE() << "no entry for the housing at 47";
    m_frame->Document().DeleteProgramObject(3);
    EXPECT_TRUE(refused) << "the limit refused the second start and showed the control files";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Control Limit has been reached.\nExecution will abort\nControl File to Run :\n" + gauge);
    EXPECT_EQ(runHeaders, 1);
}
