// The fast-start menu of a new inspection: its buttons, pages, modes and tools, the control checks
// before a start and on its timer, and the booking of the runs it starts.
#include <deque>
#include <functional>
#include "framework/core/clock.h"
#include "framework/core/file.h"
#include "framework/core/profile.h"
#include "framework/core/tracelog.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/modal.h"
#include "framework/gui/winapp.h"
#include "ornvik/app/headerdialog.h"
#include "ornvik/app/passworddlg.h"
#include "ornvik/app/progheader.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/faststartrun.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/program/ctrlfilehistory.h"
#include "ornvik/program/faststart.h"
#include "ornvik/program/filedescriptiondlg.h"
#include "ornvik/program/fileprefixdlg.h"
#include "ornvik/program/records/ctrlfilerecords.h"
#include "ornvik/ui/dataentry.h"
#include <QTest>
#include <QTreeWidget>
#include "framework/gui/tests/support/widgetclicks.h"
#include "ornvik/program/ctrlfiletools.h"
#include "apptest.h"
#include "operator.h"

namespace {
// Section of the profile that holds the menu's own settings: the timer, the history switch, the
// default page, the KDM switch and the option word. The slots live apart from it, in one section
// for each page.
constexpr const char* kSystem = "SYSTEM SETTINGS";
// Text of the refusal when one control is at its limit. It ends in a line break because the tests
// append the master's path straight after it. Two controls at their limits on one check give a
// different text, with a count and each path under its own heading.
constexpr const char* kLimitText = "Control Limit has been reached.\nExecution will abort\nControl File to Run :\n";

// Fixture around a running main window. A test fills the profile with Assign and the control
// database with AddControl, then hands OpenMenu a function that works on the open menu. Afterwards
// it reads the counters and messages collected by the modal responder, or the stored database
// through Stored. The menu is gone once OpenMenu returns, so whatever a test wants to know about
// it must be copied out inside the function.
class FastStartTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        // A new inspection reads the option word from the profile again.
        systemState.machineFlags.SetBits(CMMflags::FastStartMenus, true);
        // The option word goes through the profile as the text of a floating-point number. The
        // suppress test reads it back the same way, with stod and WordFromProfileValue.
        AfxGetProfile().WriteProfileString(kSystem, "cflags", FormatString("%.16f", double(systemState.machineFlags.GetWord())).c_str());
        // 0 stands for a single check one second after the menu opens. Tests that want repeated
        // checks write another value before they open the menu.
        AfxGetProfile().WriteProfileInt(kSystem, "Fast Start Control Timer", 0);
        systemState.logFlags.SetWord(LOG_GENERAL | LOG_DCC);
        // With the clock set by hand, time moves when a test calls AdvanceClock. That lets a test
        // tell 999 ms from 1000 ms and pass an hour without waiting.
        CClock::SetManual(true);
    }
    // Undoes what outlives a test: the option flag and fastStartRun are global, and the serial
    // number and run state belong to the document and program. The null checks matter because this
    // also runs when SetUp stopped at its assertion without a main window. The base class goes
    // last, since the lines above it still use the window.
    void TearDown() override {
        systemState.machineFlags.SetBits(CMMflags::FastStartMenus, false);
        fastStartRun = CFastStartRun{};
        if (m_frame) m_frame->Document().header.serialNumber.Empty();
        if (m_frame) m_frame->Program().m_ctrlRun = CCtrlRunState{};
        AppTest::TearDown();
    }

    // A program of the header steps and a comment (or of the header step alone), saved under the name.
    CString SaveProgram(const char* name, bool oneStep = false) {
        m_frame->AddFeature(NewStepRecord(m_frame->Document(), 750, "Check the part", 0, 'C', nullptr));
        // Program object 1 is the program being edited. With oneStep its list is cut from the tail
        // until just the first step is left; RemoveTail hands the removed step over, so it is
        // deleted here.
        MainObject* program = m_frame->Document().GetProgramObject(1);
        while (oneStep && program->steps->GetCount() > 1) delete program->steps->RemoveTail();
        const CString path = SystemFolder() + name;
        m_frame->Document().programFileName = path;
        EXPECT_TRUE(SaveProgramFile(m_frame->Document(), false, false, false)) << path;
        // The name was needed for the save alone. It is emptied so that a name found in the
        // document later can come just from the menu's choice, which is what the tests that
        // compare programFileName rely on.
        m_frame->Document().programFileName.Empty();
        return path;
    }
    // Fills a slot by writing the profile directly, so it has to come before the menu is opened.
    // Page and slot count from 0 here but from 1 in the profile: page 2, slot 6 becomes "File 7"
    // in "FastStart Page 3". A serial of 1 makes the slot ask for a serial number.
    static void Assign(int page, int slot, const CString& path, const char* description = "", int serial = 0) {
        const CString section = FormatString("FastStart Page %d", page + 1);
        CProfile& profile = AfxGetProfile();
        profile.WriteProfileString(section.c_str(), FormatString("File %d", slot + 1).c_str(), path.c_str());
        profile.WriteProfileString(section.c_str(), FormatString("Desc %d", slot + 1).c_str(), description);
        profile.WriteProfileInt(section.c_str(), FormatString("SN Bool %d", slot + 1).c_str(), serial);
    }

    // The loaded control database is program object 3, and its records are the attributes of that
    // object's header step. Call this between LoadCtrlFileDb and DeleteProgramObject(3); outside
    // that span there is no object to read.
    CDataArray* Records() { return m_frame->Document().GetProgramObject(3)->GetHeaderStep()->attributes; }
    // The database changed by the function, and stored.
    void ChangeDatabase(const std::function<void(CDataArray&)>& change) {
        // Load, change, save and drop, in that order: the menu and the checks load the database
        // for themselves, so a change left in memory would not reach them. A failed assertion
        // leaves this helper but not the test that called it.
        ASSERT_EQ(m_frame->Program().LoadCtrlFileDb(), 1);
        change(*Records());
        ASSERT_EQ(m_frame->Program().SaveCtrlFileDb(), 1);
        m_frame->Document().DeleteProgramObject(3);
    }
    // Reads from a fresh load, so the value is what was really stored. The records are dropped
    // before the return, so the function passed in must return a value of its own and not a
    // pointer into them. The load is checked with EXPECT because ASSERT needs a function returning
    // void.
    template <class T>
    T Stored(const std::function<T(CDataArray&)>& read) {
        EXPECT_EQ(m_frame->Program().LoadCtrlFileDb(), 1);
        T value = read(*Records());
        m_frame->Document().DeleteProgramObject(3);
        return value;
    }
    // Builds a master record in memory; nothing is stored until it goes through SetMasterRecord.
    // The tests use two kinds of limit: kind 0 compares the run count with maximum, so a maximum
    // of 0 is reached before the first run, and kind 3 goes by limitDate, which the caller must
    // fill in.
    static CCtrlFileMasterRecord Control(const CString& name, int kind, int maximum, int active = 1) {
        CCtrlFileMasterRecord master;
        master.name = name;
        master.active = active;
        master.limitKind = kind;
        master.maxRunCount = maximum;
        return master;
    }
    // Stores the master and ties the program file to it under one file number. The number has to
    // match the slot the program is assigned to, counted as page * 20 + slot + 1: page 2, slot 6
    // gives 47, and page 1, slot 3 gives 24. With another number the control does not apply to
    // that button.
    void AddControl(const CCtrlFileMasterRecord& master, const CString& file, int number, int entryActive = 1) {
        ChangeDatabase([&](CDataArray& records) {
            records.SetMasterRecord(master);
            records.StoreCtrlFileData(entryActive, COleDateTime::GetCurrentTime(), master.name, file, 0, 0, number, false);
        });
    }

    // File/New shows the menu; use works on it. Message boxes are kept and answered in turn (IDOK
    // beyond the answers), the password dialog gets m_password, the serial-number entry m_serial, and the
    // run header of a run started is given up.
    void OpenMenu(const std::function<void(CFastStart&)>& use) {
        // Cleared on each call, so that a second opening within one test is proved by itself and
        // not by the first.
        m_opened = false;
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            // Message boxes are taken first, then the dialogs known by type, and m_others gets
            // what remains. The texts pile up over all openings of a test, so a test that counts
            // them for one step clears m_messages before it.
            if (r.kind == ModalKind::MessageBox) {
                m_messages.push_back(r.text);
                if (m_answers.empty()) return IDOK;
                const int answer = m_answers.front();
                m_answers.pop_front();
                return answer;
            }
            if (auto* menu = dynamic_cast<CFastStart*>(r.window)) {
                m_opened = true;
                use(*menu);
                // By now the function has pressed whatever ends the menu. Returning IDCANCEL does
                // not take back a start chosen that way: the tests that start a program still see
                // its run header.
                return IDCANCEL;
            }
            // The password is typed and the dialog's own OK pressed, so its real handling runs.
            // The IDCANCEL returned afterwards does not undo that, as Unlock shows by finding the
            // tools open.
            if (auto* password = dynamic_cast<PasswordDlg*>(r.window)) {
                ++m_passwordAsked;
                Type(password, PasswordDlg::IDC_ENTRY, m_password);
                EXPECT_TRUE(PressCaption(password, "OK"));
                return IDCANCEL;
            }
            if (auto* serial = dynamic_cast<CSerialNumberDlg*>(r.window)) {
                ++m_serialAsked;
                // A driver set by the test takes the place of m_serial. Without one, an empty
                // m_serial gives the entry up, and any other is split after its first character:
                // "A12345678" gives prefix "A" and digits "12345678".
                if (m_serialEntry) return m_serialEntry(*serial);
                if (m_serial.IsEmpty()) return IDCANCEL;
                serial->m_strPrefix = m_serial.Left(1);
                serial->m_strDigits = m_serial.Mid(1);
                return IDOK;
            }
            // Reaching this dialog is the sign that a run was started, so the tests count it.
            // Giving it up keeps the run from going further, and StartAndBook then books it by
            // hand.
            if (dynamic_cast<CProgHeader*>(r.window)) {
                ++m_runHeaders;
                return IDCANCEL;
            }
            // The report header of a new inspection the menu was left without a choice.
            if (dynamic_cast<CHeaderDialog*>(r.window)) {
                ++m_reportHeaders;
                return IDCANCEL;
            }
            // A dialog no test expects is a failure, and it is cancelled so that the test can go
            // on to its end.
            if (m_others) return m_others(r);
            ADD_FAILURE() << r.Describe();
            return IDCANCEL;
        });
        // The menu is modal, so the function has already done its work when this call returns.
        // Pumping until idle lets queued work finish before the caller looks at the results. The
        // check on m_opened is needed because expectations inside a function that was not called
        // would otherwise count as passed.
        m_frame->SendMessage(WM_COMMAND, ID_FILE_NEW);
        AfxPumpUntilIdle();
        EXPECT_TRUE(m_opened) << "File/New showed no menu";
    }
    // Starts the slot of the page from the menu, then books its run as the run's end does.
    void StartAndBook(int page, int button) {
        // ActOn names the page and slot directly, so neither the page nor the row of the slot has
        // to be shown first. A refused start also returns quietly, so callers check m_runHeaders
        // or the stored counts.
        OpenMenu([&](CFastStart& menu) { menu.ActOn(page, button); });
        m_frame->Program().CloseCtrlFileData();
    }
    // The first unlock on a fresh profile sets the password and shows one message box about it.
    // That box uses up the first entry of m_answers and becomes m_messages[0], so a test that
    // scripts its answers begins with an IDOK for it.
    static void Unlock(CFastStart& menu) {
        PressButton(&menu, CFastStart::IDC_TOOLS);
        ASSERT_TRUE(menu.ToolsUnlocked());
    }
    static CString Text(CFastStart& menu, int id) { return Read(&menu, id); }

    std::vector<CString> m_messages;
    // Answers to message boxes in the order the boxes come up, each used once. One box more or
    // less shifts every answer after it, so a list here must follow the steps of its test exactly.
    std::deque<int> m_answers;
    // Read again each time the password is asked, so a test can change it while the menu is open.
    const char* m_password = "menu";
    CString m_serial;
    // The serial-number entry as the operator drives it, in place of m_serial.
    std::function<INT_PTR(CSerialNumberDlg&)> m_serialEntry;
    int m_serialAsked = 0;
    int m_passwordAsked = 0;
    int m_runHeaders = 0;
    int m_reportHeaders = 0;
    bool m_opened = false;
    // Takes the dialogs the common responder does not know. The functions put here capture the
    // test's locals by reference, so they may run just while the test body does.
    std::function<INT_PTR(CModalRequest&)> m_others;
};
}  // namespace

// Slot 6 of page 2 carries file number 2 * 20 + 6 + 1 = 47. A page shows five of its twenty slots
// at a time, so after one step forward the shown slots begin at 5 and slot 6 sits on button 1.
TEST_F(FastStartTest, FileNumbersFollowTheShownSlotsAndTheTimerCheckFindsThemWhateverIsShown) {
    const CString part = SaveProgram("HOUSING.OVK");
    Assign(2, 6, part);
    AddControl(Control("/masters/M1.OVK", 0, 0), part, 47);
    // The timer is counted in minutes. With 1, the first check comes one second after opening and
    // the next a minute later.
    AfxGetProfile().WriteProfileInt(kSystem, "Fast Start Control Timer", 1);
    OpenMenu([&](CFastStart& menu) {
        menu.GetSheet()->SetActivePage(2);
        CFastStartPage& page = *menu.GetPage(2);
        PressButton(&menu, CFastStart::IDC_PREVIOUS_PAGE);
        EXPECT_EQ(page.GetFirstShown(), 0) << "the first five stay";
        PressButton(&menu, CFastStart::IDC_NEXT_PAGE);
        EXPECT_EQ(page.GetFirstShown(), 5);
        EXPECT_EQ(menu.FileNumberOf(1), 47);
        EXPECT_EQ(page.GetFile(1), part);
        // Four more steps from 5 would lead to 25; the page stops at 15, where its last five slots
        // begin. Slot 6 is then out of sight, which the check below needs.
        for (int i = 0; i < 4; ++i) PressButton(&menu, CFastStart::IDC_NEXT_PAGE);
        EXPECT_EQ(page.GetFirstShown(), 15) << "the last five stay";

        AdvanceClock(1000, 100);
        ASSERT_EQ(m_messages.size(), 1u) << "the slot is found while other slots are shown";
        EXPECT_EQ(m_messages[0], kLimitText + CString("/masters/M1.OVK"));
        EXPECT_EQ(menu.GetCurrentPage(), CFastStart::kControlFilePage);
        // The refusal has moved the menu to the control files page. Here page 2 is set back to the
        // rows from 5 on, so that slot 6 is among its shown rows when the second check comes.
        page.ShowRows(5);
        AdvanceClock(60000, 1000);
        EXPECT_EQ(m_messages.size(), 2u) << "and while its own row is shown";
        EXPECT_EQ(menu.ChecksPerformed(), 2);
    });
}

TEST_F(FastStartTest, ATimerOfZeroChecksOnceOneSecondAfterOpeningAndTheStatusCountsTheChecks) {
    OpenMenu([&](CFastStart& menu) {
        // 999 ms is one short of the first check, and the single millisecond after it makes the
        // 1000. The hour that follows would show any repeated timer.
        AdvanceClock(999, 111);
        EXPECT_EQ(menu.ChecksPerformed(), 0);
        AdvanceClock(1, 1);
        EXPECT_EQ(menu.ChecksPerformed(), 1);
        EXPECT_EQ(Text(menu, CFastStart::IDC_CHECK_STATUS), "Idle: 1 check performed");
        AdvanceClock(3600000, 60000);
        EXPECT_EQ(menu.ChecksPerformed(), 1) << "no later check";
        // The button runs a check at once and adds to the same count, so the status goes from 1 to
        // 2 and its wording to the plural.
        PressButton(&menu, CFastStart::IDC_TEST_CONTROL);
        EXPECT_EQ(Text(menu, CFastStart::IDC_CHECK_STATUS), "Idle: 2 checks performed");
        EXPECT_TRUE(menu.GetDlgItem(CFastStart::IDC_NEXT_PAGE)->IsWindowEnabled()) << "the buttons come back";
    });
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(FastStartTest, TwoControlsAtTheirLimitsOnOneCheckGiveOneMessageNamingBoth) {
    const CString a = SaveProgram("A.OVK"), b = SaveProgram("B.OVK");
    Assign(0, 0, a);
    Assign(1, 3, b);
    AddControl(Control("/masters/M1.OVK", 0, 0), a, 1);
    CCtrlFileMasterRecord due = Control("/masters/M2.OVK", 3, 0);
    // One day back makes the kind 3 limit already passed. The other control is at its limit
    // through a maximum of 0, so the message has to gather two different kinds of limit.
    due.limitDate = COleDateTime::GetCurrentTime() - COleDateTimeSpan(1, 0, 0, 0);
    AddControl(due, b, 24);
    OpenMenu([&](CFastStart&) { AdvanceClock(1000, 500); });
    ASSERT_EQ(m_messages.size(), 1u);
    // With two controls the count comes first and each master follows its own heading. The whole
    // text is compared, so a changed line break or order shows up here.
    EXPECT_EQ(m_messages[0], "The Control Limit has been reached for 2 files.\nExecution will abort\n"
                             "Control File to Run :\n/masters/M1.OVK\nControl File to Run :\n/masters/M2.OVK");
}

TEST_F(FastStartTest, EscEndsTheModeThenLocksTheToolsThenClosesTheMenuAskingThePasswordUnderKdm) {
    // The result is carried out of the function in a local, as the menu may not be used once
    // OpenMenu has returned.
    bool closed = false;
    OpenMenu([&](CFastStart& menu) {
        EXPECT_FALSE(menu.GetDlgItem(CFastStart::IDC_ASSIGN)->IsWindowVisible()) << "the tools open locked";
        Unlock(menu);
        ASSERT_EQ(m_messages.size(), 1u) << "the first entry sets the password";
        EXPECT_NE(m_messages[0].Find("You are setting the Password"), -1);
        EXPECT_TRUE(menu.GetDlgItem(CFastStart::IDC_ASSIGN)->IsWindowVisible());
        PressButton(&menu, CFastStart::IDC_CLEAR_ENTRY);
        EXPECT_EQ(Text(menu, CFastStart::IDC_STATUS), "Press corresponding button to clear out file.");
        PressButton(&menu, CFastStart::IDC_ESC);
        EXPECT_EQ(menu.IsDlgButtonChecked(CFastStart::IDC_CLEAR_ENTRY), 0u);
        EXPECT_TRUE(menu.ToolsUnlocked()) << "the first Esc only ends the mode";
        EXPECT_EQ(Text(menu, CFastStart::IDC_STATUS), "Press corresponding button to start file.");
        PressButton(&menu, CFastStart::IDC_ESC);
        EXPECT_FALSE(menu.ToolsUnlocked()) << "the second locks the tools";
        EXPECT_FALSE(menu.GetDlgItem(CFastStart::IDC_ASSIGN)->IsWindowVisible());
        // Switched on while the menu is open and the tools are locked again, so the next Esc is
        // the one that would close the menu, and it now has to ask for the password.
        AfxGetProfile().WriteProfileInt(kSystem, "KDM", 1);
        m_password = "wrong";
        PressButton(&menu, CFastStart::IDC_ESC);
        EXPECT_TRUE(menu.IsWindowVisible()) << "under KDM a wrong password keeps the menu";
        m_password = "menu";
        PressButton(&menu, CFastStart::IDC_ESC);
        closed = !menu.IsWindowVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(m_reportHeaders, 1) << "left without a choice, the inspection goes on with its report header";
    // The three are the unlock, the wrong entry and the right one. The opening further down asks
    // again but comes after this check.
    EXPECT_EQ(m_passwordAsked, 3);
    EXPECT_EQ(m_runHeaders, 0);
    const CString stored = AfxGetProfile().GetProfileString("Version Release", "FS Edit", "");
    EXPECT_TRUE(IsPasswordSet(stored));
    EXPECT_NE(stored, "menu") << "never kept in the clear";

    OpenMenu([&](CFastStart& menu) {
        EXPECT_FALSE(menu.GetDlgItem(CFastStart::IDC_TOOLS)->IsWindowVisible()) << "KDM hides the lock";
        EXPECT_FALSE(menu.GetDlgItem(CFastStart::IDC_SUPPRESS)->IsWindowVisible());
        PressButton(&menu, CFastStart::IDC_ESC);
    });
    AfxGetProfile().WriteProfileInt(kSystem, "KDM", 0);
}

TEST_F(FastStartTest, ClearEntryWithCancelOnTheControlFilesPageChangesNothing) {
    const CString part = SaveProgram("PART.OVK");
    Assign(CFastStart::kControlFilePage, 0, "/masters/M1.OVK", "Master");
    Assign(0, 0, part, "Part");
    AddControl(Control("/masters/M1.OVK", 0, 3), part, 1);
    // The IDOK answers the box about setting the password, the IDCANCEL the question about
    // removing the master.
    m_answers = {IDOK, IDCANCEL};
    OpenMenu([&](CFastStart& menu) {
        Unlock(menu);
        menu.GetSheet()->SetActivePage(CFastStart::kControlFilePage);
        PressButton(&menu, CFastStart::IDC_CLEAR_ENTRY);
        PressButton(&menu, CFastStart::IDC_BUTTON1);
        EXPECT_EQ(menu.GetPage(CFastStart::kControlFilePage)->GetFile(0), "/masters/M1.OVK");
        EXPECT_EQ(menu.IsDlgButtonChecked(CFastStart::IDC_CLEAR_ENTRY), 0u) << "the mode ends";
        // On a program page the entry goes at once.
        menu.GetSheet()->SetActivePage(0);
        PressButton(&menu, CFastStart::IDC_CLEAR_ENTRY);
        PressButton(&menu, CFastStart::IDC_BUTTON1);
        EXPECT_EQ(menu.GetPage(0)->GetFile(0), "");
    });
    ASSERT_GE(m_messages.size(), 2u);
    EXPECT_NE(m_messages[1].Find("You have selected a Master Control File for removal."), -1) << m_messages[1];
    // Both the master and its one entry must survive: cancelling kept the master, and clearing the
    // slot on page 0 emptied the button without touching the control stored for the same program.
    EXPECT_TRUE(Stored<bool>([](CDataArray& r) { return r.HasMasterRecord("/masters/M1.OVK") && r.CountControlEntries() == 1; }));
}

TEST_F(FastStartTest, AProgramOfOneStepIsRefusedWith1242AndTheMenuStaysOpen) {
    // The program is cut to its header step, so there is nothing to run. The file itself is
    // readable, and the refusal concerns its content.
    Assign(0, 0, SaveProgram("EMPTY.OVK", true));
    bool open = false;
    OpenMenu([&](CFastStart& menu) {
        PressButton(&menu, CFastStart::IDC_BUTTON1);
        open = menu.IsWindowVisible() && !menu.HasPendingStart();
    });
    EXPECT_TRUE(open);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "Warning! There are no features compatible with your request!");
    EXPECT_EQ(m_runHeaders, 0);
}

TEST_F(FastStartTest, AButtonStartsItsProgramWithTheSerialNumberInItsHeaderAndSaveName) {
    const CString part = SaveProgram("HOUSING.OVK");
    Assign(2, 6, part, "Housing", 1);
    m_serial = "A12345678";
    OpenMenu([&](CFastStart& menu) {
        menu.GetSheet()->SetActivePage(2);
        PressButton(&menu, CFastStart::IDC_NEXT_PAGE);
        // One step forward shows the slots from 5 on, so button 1 is slot 6, the one assigned
        // above with the serial-number flag.
        PressButton(&menu, CFastStart::IDC_BUTTON1 + 1);
    });
    EXPECT_EQ(m_frame->Document().programFileName, part);
    // The save name is the program's name without its extension, a space, the serial number and
    // the extension again.
    EXPECT_EQ(fastStartRun.autoSaveFileName, "HOUSING A12345678.OVK");
    EXPECT_EQ(m_frame->Document().header.serialNumber, "A12345678");
    // The serial-number header step (1072) of the program the run took as its master.
    CString headerSerial;
    for (int slot : {1, 2})
        if (const MainObject* program = m_frame->Document().GetProgramObject(slot))
            program->ForEachStep([&](ent_tp& step) {
                if (step.kind == kKindStep && step.GetStepCode() == 1072) headerSerial = step.description;
                return true;
            });
    EXPECT_EQ(headerSerial, "A12345678");
    EXPECT_TRUE(fastStartRun.serialNumberRequired);
    EXPECT_EQ(m_runHeaders, 1) << "the run starts with its header";
    EXPECT_EQ(m_reportHeaders, 0);
    // The page is stored counted from 0, unlike the page sections of the profile.
    EXPECT_EQ(AfxGetProfile().GetProfileInt(kSystem, "default fs page", -1), 2);

    m_serial.Empty();
    m_runHeaders = 0;
    // This opening sets no page and counts on the stored page 2 to put the same slot under the
    // button. The rows start at the first five again, so the step forward is repeated.
    OpenMenu([&](CFastStart& menu) {
        PressButton(&menu, CFastStart::IDC_NEXT_PAGE);
        PressButton(&menu, CFastStart::IDC_BUTTON1 + 1);
        EXPECT_TRUE(menu.IsWindowVisible()) << "a serial number given up starts nothing";
        PressButton(&menu, CFastStart::IDC_ESC);
    });
    EXPECT_EQ(m_runHeaders, 0);
}

// The limits a start meets, and what the end of each run books.
TEST_F(FastStartTest, LimitChecksAndRunRecords) {
    const CString part = SaveProgram("PART.OVK");
    const CString master = SaveProgram("MASTER.OVK");
    // The same program sits on two buttons, file numbers 1 and 2, so the checks below can tell
    // whether a control follows the file name alone or the button as well.
    Assign(0, 0, part);
    Assign(0, 1, part);
    Assign(CFastStart::kControlFilePage, 0, master);
    AfxGetProfile().WriteProfileInt(kSystem, "Fast Start Control History", 1);

    // A maximum of 0 is reached at once.
    AddControl(Control("/masters/ZERO.OVK", 0, 0), part, 2);
    CString name;
    // The checks are built here on their own, with the program's load and save passed in, so their
    // result can be tested without opening a menu.
    CCtrlFileChecks checks(m_frame->Document(), [this] { return m_frame->Program().LoadCtrlFileDb(); },
                           [this] { return m_frame->Program().SaveCtrlFileDb(); });
    // The result is a set of bits. In the cases here 4 means the limit is reached, 8 that the
    // entry or its master is inactive, and 32 comes with an active entry; 2 is present in all of
    // them. The name of the control at its limit comes back through the last argument.
    EXPECT_EQ(checks.CheckControls(2, part, name), 2 | 4 | 32);
    EXPECT_EQ(name, "/masters/ZERO.OVK");
    // Only the file numbers the set-up selected: the other button of the program is free.
    name.Empty();
    EXPECT_EQ(checks.CheckControls(1, part, name), 2);
    EXPECT_TRUE(name.IsEmpty());
    // An inactive entry, an inactive master: 8 and no limit check.
    ChangeDatabase([&](CDataArray& r) { r.FindCtrlFileDataBy("/masters/ZERO.OVK", part, 2)->active = 0; });
    EXPECT_EQ(checks.CheckControls(2, part, name), 2 | 8);
    // The entry is made active again before its master is switched off, so that each of the two is
    // tested alone. The result differs from the one before by the 32 of the active entry.
    ChangeDatabase([&](CDataArray& r) {
        r.FindCtrlFileDataBy("/masters/ZERO.OVK", part, 2)->active = 1;
        r.FindMasterRecord("/masters/ZERO.OVK")->active = 0;
    });
    EXPECT_EQ(checks.CheckControls(2, part, name), 2 | 8 | 32);

    // Kind 0 with maximum 3: three runs pass, the fourth start is refused.
    AddControl(Control(master, 0, 3), part, 1);
    // The count goes 0, 1, 2 before the three starts, each below the maximum of 3. After the third
    // booking it stands at 3, and the next start is refused.
    for (int run = 0; run < 3; ++run) StartAndBook(0, 0);
    EXPECT_EQ(m_runHeaders, 3);
    for (const CString& message : m_messages) EXPECT_EQ(message.Find("Control Limit"), -1) << message;
    // The trace must name the program and file number 1 at each stage of the booking, which shows
    // that the run was booked for the button pressed and not for the other button of the same
    // file.
    const CString trace = ReadLog("OrnTrace.txt");
    for (const char* line : {"CompleteAfterRunData 1 (%s, 1)", "UpdateAfterRunTheMasterFiles 1 (%s, 1)", "UpdateCtrlFileAfterRun 1 (%s, 1)"})
        EXPECT_NE(trace.Find(FormatString(line, part.c_str()).c_str()), -1) << line << "\n" << trace;
    EXPECT_EQ(Stored<int>([&](CDataArray& r) { return r.FindMasterRecord(master)->runCount; }), 3);
    const auto runs = Stored<std::vector<int>>([&](CDataArray& r) {
        std::vector<int> completed;
        // Run records are numbered from 1 and the search gives null past the last one, which ends
        // the loop. Three entries in the result therefore mean exactly three records.
        for (int n = 1; const CCtrlFileRanData* run = r.FindRanData(master, part, 1, n); ++n) completed.push_back(run->completed);
        return completed;
    });
    EXPECT_EQ(runs, std::vector<int>({1, 1, 1})) << "each start record completed by its start date";
    bool refused = false;
    m_messages.clear();
    OpenMenu([&](CFastStart& menu) {
        PressButton(&menu, CFastStart::IDC_BUTTON1);
        // A refused start leaves the menu open and turns to the control files page, where the
        // master that renews the control can be started.
        refused = menu.IsWindowVisible() && menu.GetCurrentPage() == CFastStart::kControlFilePage;
        PressButton(&menu, CFastStart::IDC_ESC);
    });
    EXPECT_TRUE(refused);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], kLimitText + master);
    EXPECT_EQ(m_runHeaders, 3);

    // The master's run renews the control.
    m_messages.clear();
    // Slot 0 of the control files page holds the master program itself. Its run takes the count
    // from 3 back to 0, so the program could be started again.
    StartAndBook(CFastStart::kControlFilePage, 0);
    EXPECT_EQ(Stored<int>([&](CDataArray& r) { return r.FindMasterRecord(master)->runCount; }), 0);

    // Kind 3 due yesterday is refused at once, and a master run leaves the due date.
    CCtrlFileMasterRecord due = Control(master, 3, 0);
    due.limitDate = COleDateTime::GetCurrentTime() - COleDateTimeSpan(1, 0, 0, 0);
    ChangeDatabase([&](CDataArray& r) { r.SetMasterRecord(due); });
    // Just the limit bit matters here, so the others are masked out.
    EXPECT_EQ(checks.CheckControls(1, part, name) & 4, 4);
    StartAndBook(CFastStart::kControlFilePage, 0);
    // The dates are compared as their raw numbers, so even a small shift by the master's run or by
    // storing would be seen.
    EXPECT_EQ(Stored<double>([&](CDataArray& r) { return r.FindMasterRecord(master)->limitDate.m_dt; }),
              due.limitDate.m_dt);
}

// Without the history the runs are still counted; a database that cannot be read stops the start.
TEST_F(FastStartTest, RunsAreCountedWithoutTheirHistoryAndAnUnreadableDatabaseStopsTheStart) {
    const CString part = SaveProgram("PART.OVK");
    Assign(0, 0, part);
    // The maximum of 2 lets both starts through. The history setting is left out of the profile,
    // which is what separates this test from the one above.
    AddControl(Control("/masters/M1.OVK", 0, 2), part, 1);
    StartAndBook(0, 0);
    StartAndBook(0, 0);
    EXPECT_EQ(Stored<int>([](CDataArray& r) { return r.FindMasterRecord("/masters/M1.OVK")->runCount; }), 2);
    EXPECT_EQ(Stored<int>([](CDataArray& r) { return r.CountRunRecords(); }), 0) << "no run is kept";
    EXPECT_EQ(ReadLog("OrnTrace.txt").Find("CompleteAfterRunData"), -1);

    const std::string damaged = "not a control-file database";
    // Overwrites the whole database, so this has to come after the reads through Stored above,
    // which need a database that loads.
    WriteFileAtomically((SystemFolder() + "FileCtrl.OCF").c_str(), damaged.data(), damaged.size());
    m_runHeaders = 0;
    m_messages.clear();
    bool open = false;
    OpenMenu([&](CFastStart& menu) {
        // Drops any message shown while the menu was opening, so that the one checked at the end
        // comes from the button or what follows it.
        m_messages.clear();
        PressButton(&menu, CFastStart::IDC_BUTTON1);
        open = menu.IsWindowVisible() && !menu.HasPendingStart();
        PressButton(&menu, CFastStart::IDC_ESC);
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(m_runHeaders, 0);
    ASSERT_FALSE(m_messages.empty());
    EXPECT_NE(m_messages.back().Find("An error occurred while attempting to read the database file."), -1) << m_messages.back();
}

// The editing tools behind the lock: Assign, Details, the tab titles with Enter, Set Timer, Ctrl History on
// a damaged database, the suppress box, and the start of a button through WM_USER+2.
TEST_F(FastStartTest, TheToolsSetTheMenuUpAndTheSuppressBoxTurnsTheMenuOff) {
    const CString part = SaveProgram("BRACKET.OVK");
    ChangeDatabase([](CDataArray& r) {
        r.SetMasterRecord(Control("/masters/M1.OVK", 0, 5));
        // An empty slot among the records is what the history tool reports as damage. It is saved
        // with the database, so the tool meets it after a load.
        r.Add(nullptr);
    });
    int histories = 0, descriptions = 0, entries = 0;
    m_others = [&](CModalRequest& r) -> INT_PTR {
        if (auto* files = dynamic_cast<CFileDialog*>(r.window)) {
            files->SetSelectedPaths({part});
            return IDOK;
        }
        if (auto* description = dynamic_cast<CFileDescriptionDlg*>(r.window)) {
            ++descriptions;
            EXPECT_EQ(description->m_strPath, part);
            description->m_strDescription = "Bracket";
            description->m_bSerialNumber = TRUE;
            return IDOK;
        }
        if (auto* history = dynamic_cast<CCtrlFileHistory*>(r.window)) {
            ++histories;
            EXPECT_FALSE(history->m_bCaptureHistory);
            // Here the member is set and IDOK returned, so the menu takes the flag from the dialog
            // object. The number entry below is driven through its own field and OK button
            // instead.
            history->m_bCaptureHistory = TRUE;
            return IDOK;
        }
        if (auto* entry = dynamic_cast<CDataEntry*>(r.window)) {
            ++entries;
            Type(entry, CDataEntry::IDC_VALUE, "7");
            EXPECT_TRUE(PressCaption(entry, "OK"));
            return IDCANCEL;
        }
        ADD_FAILURE() << r.Describe();
        return IDCANCEL;
    };
    // In order: the password set, the note that the control page's title is protected, and Yes to
    // repairing the damaged records. The checks on m_messages[1] and m_messages[2] follow the same
    // order.
    m_answers = {IDOK, IDOK, IDYES};
    OpenMenu([&](CFastStart& menu) {
        Unlock(menu);
        PressButton(&menu, CFastStart::IDC_ASSIGN);
        EXPECT_EQ(Text(menu, CFastStart::IDC_STATUS), "Press the corresponding button to assign File Name.");
        menu.GetSheet()->SetActivePage(1);
        PressButton(&menu, CFastStart::IDC_BUTTON1 + 2);
        EXPECT_EQ(menu.GetPage(1)->GetFile(2), part);
        EXPECT_EQ(menu.GetPage(1)->GetDescription(2), "Bracket");
        EXPECT_EQ(menu.GetPage(1)->GetSerialFlag(2), 1);
        // The caption names what the next press will show. After an assignment the descriptions
        // are on view, so the button offers the files.
        EXPECT_EQ(Text(menu, CFastStart::IDC_DETAILS), "&Show Files");
        PressButton(&menu, CFastStart::IDC_DETAILS);
        EXPECT_EQ(Text(menu, CFastStart::IDC_DETAILS), "&Show Desc.");

        PressButton(&menu, CFastStart::IDC_TAB_LABELS);
        EXPECT_TRUE(menu.GetDlgItem(CFastStart::IDC_LABEL_EDIT)->IsWindowVisible());
        Type(&menu, CFastStart::IDC_LABEL_EDIT, "Housings");
        // Enter reaches the dialog as the IDOK command. While a title is being edited it must
        // store the title and end that mode, leaving the menu open for the steps below.
        menu.SendMessage(WM_COMMAND, IDOK);
        EXPECT_EQ(menu.GetPage(1)->GetTitle(), "Housings");
        EXPECT_FALSE(menu.GetDlgItem(CFastStart::IDC_LABEL_EDIT)->IsWindowVisible());
        EXPECT_EQ(menu.IsDlgButtonChecked(CFastStart::IDC_TAB_LABELS), 0u) << "Enter ends the mode";
        menu.GetSheet()->SetActivePage(CFastStart::kControlFilePage);
        PressButton(&menu, CFastStart::IDC_TAB_LABELS);
        EXPECT_EQ(menu.IsDlgButtonChecked(CFastStart::IDC_TAB_LABELS), 0u) << "the control page keeps its title";

        PressButton(&menu, CFastStart::IDC_SET_TIMER);
        // The 7 typed into the entry is minutes; the interval is in milliseconds, 420000.
        EXPECT_EQ(menu.TimerInterval(), 7u * 60000u);
        PressButton(&menu, CFastStart::IDC_CTRL_HISTORY);
        PressButton(&menu, CFastStart::IDC_SUPPRESS);
        // No mode is active, so this Esc locks the tools and the menu stays open for the message
        // sent next.
        PressButton(&menu, CFastStart::IDC_ESC);
        // The control page's first button through the message the cell's inputs send: an empty slot starts
        // nothing and the menu stays.
        menu.SendMessage(CFastStart::WM_FAST_START_BUTTON, CFastStart::kControlFilePage, 0);
        EXPECT_TRUE(menu.IsWindowVisible());
        EXPECT_FALSE(menu.HasPendingStart());
    });
    EXPECT_EQ(descriptions, 1);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(histories, 1);
    ASSERT_GE(m_messages.size(), 3u);
    EXPECT_NE(m_messages[1].Find("The label attached to this page is protected"), -1) << m_messages[1];
    EXPECT_NE(m_messages[2].Find("There are damaged records"), -1) << m_messages[2];
    const CProfile& profile = AfxGetProfile();
    EXPECT_EQ(profile.GetProfileString("FastStart Page 2", "PageTitle", ""), "Housings");
    EXPECT_EQ(profile.GetProfileInt(kSystem, "Fast Start Control Timer", 0), 7);
    EXPECT_EQ(profile.GetProfileInt(kSystem, "Fast Start Control History", 0), 1);
    EXPECT_EQ(Stored<int>([](CDataArray& r) { return r.CountNullSlots(); }), 0) << "Yes repaired and saved the database";
    EXPECT_FALSE(systemState.machineFlags.TestBits(CMMflags::FastStartMenus));
    // The flag is checked twice, in memory and in the profile, because a new inspection takes the
    // option word from the profile: cleared in memory alone, it would come back.
    const DWORD stored = CMMflags::WordFromProfileValue(std::stod(profile.GetProfileString(kSystem, "cflags", "0")));
    EXPECT_EQ(stored & CMMflags::FastStartMenus, 0u) << "the next new inspection offers no menu";
}

// Properties shows the slot with its file number on the loaded database; Edit File opens the program for
// editing and the new inspection asks nothing more.
TEST_F(FastStartTest, PropertiesShowTheSlotOnTheDatabaseAndEditFileOpensTheProgram) {
    const CString part = SaveProgram("COVER.OVK");
    Assign(3, 7, part, "Cover");
    int shown = 0;
    m_others = [&](CModalRequest& r) -> INT_PTR {
        auto* properties = dynamic_cast<CFileDescriptionDlg*>(r.window);
        if (!properties) {
            ADD_FAILURE() << r.Describe();
            return IDCANCEL;
        }
        ++shown;
        // Page 3, slot 7 gives 3 * 20 + 7 + 1 = 68. After one step forward that slot is button 2,
        // since the shown slots begin at 5.
        EXPECT_EQ(properties->m_nFileNumber, FastStartFileNumber(3, 7));
        EXPECT_EQ(properties->m_nPageIndex, 3);
        EXPECT_EQ(properties->m_strDescription, "Cover");
        EXPECT_NE(properties->m_pHeader, nullptr) << "the database is loaded for it";
        // Checked while the dialog is open; once the button press has returned, the same object
        // must be null again.
        EXPECT_NE(m_frame->Document().GetProgramObject(3), nullptr);
        properties->m_strDescription = "Cover plate";
        properties->m_bSerialNumber = TRUE;
        return IDOK;
    };
    OpenMenu([&](CFastStart& menu) {
        Unlock(menu);
        menu.GetSheet()->SetActivePage(3);
        PressButton(&menu, CFastStart::IDC_NEXT_PAGE);
        PressButton(&menu, CFastStart::IDC_PROPERTIES);
        EXPECT_EQ(Text(menu, CFastStart::IDC_STATUS), "View the properties of the selected file.");
        PressButton(&menu, CFastStart::IDC_BUTTON1 + 2);
        EXPECT_EQ(menu.IsDlgButtonChecked(CFastStart::IDC_PROPERTIES), 0u) << "the mode ends";
        EXPECT_EQ(m_frame->Document().GetProgramObject(3), nullptr) << "and the database is dropped";
        EXPECT_EQ(menu.GetPage(3)->GetDescription(2), "Cover plate");
        EXPECT_EQ(menu.GetPage(3)->GetSerialFlag(2), 1);
        // Edit File is a mode like Properties: the button sets it and the slot pressed next is the
        // one opened. It works on the same slot, now with its serial-number flag set.
        PressButton(&menu, CFastStart::IDC_EDIT_FILE);
        PressButton(&menu, CFastStart::IDC_BUTTON1 + 2);
    });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(m_frame->Document().programFileName, part);
    EXPECT_EQ(m_reportHeaders, 0);
    EXPECT_EQ(m_runHeaders, 0) << "nothing runs";
}

// With no prefixes a slot that needs a serial number cannot be started: only Esc leaves the entry.
TEST_F(FastStartTest, WithoutPrefixesOnlyEscLeavesTheSerialNumberEntryAndTheProgramDoesNotStart) {
    Assign(0, 0, SaveProgram("HOUSING.OVK"), "Housing", 1);
    // With an empty prefix list no letter can be accepted, which is the state the entry has to
    // cope with.
    CFilePrefixDlg::WritePrefixList({});
    m_serialEntry = [](CSerialNumberDlg& d) -> INT_PTR {
        using S = CSerialNumberDlg;
        QWidget* digits = d.GetDlgItem(S::IDC_DIGITS)->GetSafeHwnd();
        for (const char* letter : {"a", "z"}) {
            Type(&d, S::IDC_PREFIX, "");
            // The letter is sent as a key press and not set as text, so the field's own handling
            // of typed input answers it. The field is emptied before each letter so that the
            // second does not follow the first.
            QTest::keyClicks(d.GetDlgItem(S::IDC_PREFIX)->GetSafeHwnd(), letter);
            EXPECT_EQ(Read(&d, S::IDC_INFO), "Invalid Entry. Please Re-Enter.");
            // Eight digits are filled in so that the prefix is all that keeps Enter from working.
            Type(&d, S::IDC_DIGITS, "12345678");
            QTest::keyClick(digits, Qt::Key_Return);
            // A result of -1 means the dialog has not been ended.
            EXPECT_EQ(d.GetModalResult(), -1) << "Enter does not leave";
        }
        QTest::keyClick(digits, Qt::Key_Escape);
        EXPECT_EQ(d.GetModalResult(), IDCANCEL);
        return IDCANCEL;
    };
    bool open = false;
    OpenMenu([&](CFastStart& menu) {
        PressButton(&menu, CFastStart::IDC_BUTTON1);
        open = menu.IsWindowVisible() && !menu.HasPendingStart();
        PressButton(&menu, CFastStart::IDC_ESC);
    });
    EXPECT_EQ(m_serialAsked, 1);
    EXPECT_TRUE(open) << "the menu stays";
    EXPECT_EQ(m_runHeaders, 0) << "nothing runs";
    // SaveProgram emptied the name, so anything here would have come from the refused start.
    EXPECT_TRUE(m_frame->Document().programFileName.IsEmpty());
    EXPECT_TRUE(m_messages.empty());
}

// The tools are reached through their buttons only while unlocked, each opening its real dialog: Properties
// shows the slot's controls and stores what is changed, Properties on a master leads on through Setup to
// the control's set-up on the loaded database, and Ctrl History hands over and takes back its capture flag.
TEST_F(FastStartTest, EveryToolIsReachedThroughItsButtonWithItsDialogWhileTheToolsAreUnlocked) {
    const CString part = SaveProgram("COVER.OVK");
    // The master is a saved program too, placed on the control files page. The entry below ties it
    // to the other program under file number 4, page 0 and slot 3.
    const CString master = SaveProgram("GAUGE.OVK");
    Assign(0, 3, part, "Cover");
    Assign(CFastStart::kControlFilePage, 0, master, "Gauge");
    AddControl(Control(master, 0, 3), part, FastStartFileNumber(0, 3));
    int properties = 0, setups = 0, histories = 0;
    m_others = [&](CModalRequest& r) -> INT_PTR {
        using P = CFileDescriptionDlg;
        if (auto* d = dynamic_cast<P*>(r.window)) {
            ++properties;
            if (d->m_nPageIndex == CFastStart::kControlFilePage) {
                EXPECT_TRUE(d->GetDlgItem(P::IDC_SETUP)->IsWindowVisible());
                // Setup opens its dialog from inside this one, so the responder is entered again
                // and handles CCtrlFileTools before the press returns. Cancel then closes
                // Properties alone; what Setup saved stays, as the last check of the test shows.
                EXPECT_TRUE(PressCaption(d, "&Setup"));
                EXPECT_TRUE(PressCaption(d, "Cancel"));
                return IDCANCEL;
            }
            EXPECT_EQ(d->GetControlList().GetCount(), 1);
            CString item;
            d->GetControlList().GetText(0, item);
            EXPECT_EQ(item, master + " (Active)");
            // Runs made so far against the maximum; no run has been booked in this test.
            EXPECT_EQ(Read(d, P::IDC_MASTER), "0 / 3");
            EXPECT_EQ(Read(d, P::IDC_DESCRIPTION), "Cover");
            Type(d, P::IDC_DESCRIPTION, "Cover plate");
            // Captions are matched with their ampersand. This one switches on the serial-number
            // flag, which the menu must show for slot 3 after OK.
            EXPECT_TRUE(PressCaption(d, "Requires S/&N"));
            EXPECT_TRUE(PressCaption(d, "OK"));
            return IDCANCEL;
        }
        if (auto* tools = dynamic_cast<CCtrlFileTools*>(r.window)) {
            ++setups;
            EXPECT_EQ(tools->m_strControlName, master);
            EXPECT_NE(m_frame->Document().GetProgramObject(3), nullptr) << "on the database Properties loaded";
            EXPECT_EQ(Read(tools, CCtrlFileTools::IDC_VALUE), "3") << "the control's stored limit";
            // The control exists already, so saving asks whether to replace it, and the IDYES in
            // m_answers is for that question.
            EXPECT_TRUE(PressCaption(tools, "OK"));
            return IDCANCEL;
        }
        if (auto* history = dynamic_cast<CCtrlFileHistory*>(r.window)) {
            ++histories;
            EXPECT_EQ(history->IsDlgButtonChecked(CCtrlFileHistory::IDC_CAPTURE), 0u);
            EXPECT_EQ(history->GetTree().GetItemText(history->GetTree().GetRootItem()), master);
            EXPECT_TRUE(PressCaption(history, "Capture History"));
            EXPECT_TRUE(PressCaption(history, "OK"));
            return IDCANCEL;
        }
        ADD_FAILURE() << r.Describe();
        return IDCANCEL;
    };
    m_answers = {IDOK, IDYES};  // the password set, 2708 Yes over the stored control
    OpenMenu([&](CFastStart& menu) {
        for (int id : {CFastStart::IDC_ASSIGN, CFastStart::IDC_PROPERTIES, CFastStart::IDC_CTRL_HISTORY,
                       CFastStart::IDC_SET_TIMER, CFastStart::IDC_TAB_LABELS, CFastStart::IDC_CLEAR_ENTRY,
                       CFastStart::IDC_EDIT_FILE, CFastStart::IDC_MANAGE_FP})
            EXPECT_FALSE(menu.GetDlgItem(id)->IsWindowVisible()) << id << " hidden while locked";
        // The button is pressed although it is hidden, which shows that the lock holds in the
        // handler and not just in what is visible.
        PressButton(&menu, CFastStart::IDC_PROPERTIES);
        EXPECT_EQ(menu.IsDlgButtonChecked(CFastStart::IDC_PROPERTIES), 0u) << "no mode behind the lock";
        Unlock(menu);
        for (int id : {CFastStart::IDC_ASSIGN, CFastStart::IDC_PROPERTIES, CFastStart::IDC_CTRL_HISTORY,
                       CFastStart::IDC_SET_TIMER, CFastStart::IDC_TAB_LABELS, CFastStart::IDC_CLEAR_ENTRY,
                       CFastStart::IDC_EDIT_FILE, CFastStart::IDC_MANAGE_FP})
            EXPECT_TRUE(menu.GetDlgItem(id)->IsWindowVisible()) << id << " shown unlocked";
        // Unlocking does not bring this button up with the others.
        EXPECT_FALSE(menu.GetDlgItem(CFastStart::IDC_TEST_CONTROL)->IsWindowVisible());

        PressButton(&menu, CFastStart::IDC_PROPERTIES);
        EXPECT_TRUE(menu.IsDlgButtonChecked(CFastStart::IDC_PROPERTIES) == BST_CHECKED);
        PressButton(&menu, CFastStart::IDC_BUTTON1 + 3);
        EXPECT_EQ(menu.GetPage(0)->GetDescription(3), "Cover plate");
        EXPECT_EQ(menu.GetPage(0)->GetSerialFlag(3), 1);
        EXPECT_EQ(menu.IsDlgButtonChecked(CFastStart::IDC_PROPERTIES), 0u) << "the mode ends";

        menu.GetSheet()->SetActivePage(CFastStart::kControlFilePage);
        PressButton(&menu, CFastStart::IDC_PROPERTIES);
        PressButton(&menu, CFastStart::IDC_BUTTON1);
        EXPECT_EQ(m_frame->Document().GetProgramObject(3), nullptr) << "the database is dropped after";

        PressButton(&menu, CFastStart::IDC_CTRL_HISTORY);
        // No mode is active after the history dialog, so this Esc locks the tools. The next press
        // of the history button must do nothing, and histories stays at 1; the last Esc closes the
        // menu.
        PressButton(&menu, CFastStart::IDC_ESC);
        EXPECT_FALSE(menu.ToolsUnlocked());
        PressButton(&menu, CFastStart::IDC_CTRL_HISTORY);
        PressButton(&menu, CFastStart::IDC_ESC);
    });
    EXPECT_EQ(properties, 2);
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(histories, 1) << "the history only while unlocked";
    EXPECT_EQ(AfxGetProfile().GetProfileInt(kSystem, "Fast Start Control History", 0), 1);
    // The search gives null when the master is not found, so that is tested before its limit is
    // read. The limit of 3 is the one Setup showed and saved unchanged.
    EXPECT_TRUE(Stored<bool>([&](CDataArray& r) {
        const CCtrlFileMasterRecord* control = r.FindMasterRecord(master);
        return control && control->maxRunCount == 3 && control->IsActive();
    })) << "Setup saved the control";
}
