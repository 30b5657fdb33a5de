// The fast-start file properties with the controls a file is under, the file prefixes of serial numbers
// and the serial-number entry, driven offscreen as an operator drives them.
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>
#include <fstream>
#include <functional>
#include <vector>
#include "framework/core/file.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/program/ctrlfiletools.h"
#include "ornvik/program/filedescriptiondlg.h"
#include "ornvik/program/fileprefixdlg.h"
#include "ornvik/program/records/ctrlfilerecords.h"
#include "apptest.h"
#include "operator.h"

namespace {
using Props = CFileDescriptionDlg;
constexpr const char* kProgram = "/parts/Housing.ovk";
// The file number separates buttons that hold the same program: two controls are stored under 47
// and a third under 48.
constexpr int kFileNumber = 47;

// Runs the dialog modally: use acts on it, tools on the control set-up it opens; message boxes are answered
// in turn (IDOK beyond the answers) and their texts kept.
class ModalScript {
public:
    // May stay empty; the set-up is then answered with IDCANCEL, since calling an empty
    // std::function would throw.
    std::function<INT_PTR(CCtrlFileTools&)> tools;
    // Used up from the front, one for each message box. What is left over carries on into the next
    // Run of the same script.
    std::vector<int> answers;
    std::vector<CString> messages;
    // Run adds to this and to messages but resets neither, so a test that runs the script again
    // clears them itself where it needs a fresh count.
    int toolsOpened = 0;

    template <class Dialog>
    INT_PTR Run(Dialog& dialog, const std::function<void(Dialog&)>& use) {
        // The scope stays in force until DoModal returns. Whatever use opens from inside the
        // dialog comes back into this same lambda as a nested request, which is why it first sorts
        // requests by kind and window.
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                messages.push_back(r.text);
                if (answers.empty()) return IDOK;
                const int answer = answers.front();
                answers.erase(answers.begin());
                return answer;
            }
            // This has to come before the check for a foreign window, or the set-up would be
            // reported as a failure.
            if (auto* setup = dynamic_cast<CCtrlFileTools*>(r.window)) {
                ++toolsOpened;
                return tools ? tools(*setup) : IDCANCEL;
            }
            // A window the test did not expect fails it and is cancelled, so the run goes on
            // instead of waiting for input.
            if (r.window != &dialog) {
                ADD_FAILURE() << r.Describe();
                return IDCANCEL;
            }
            use(dialog);
            // This does not override a result the script has already brought about: after an
            // accepted OK inside use, DoModal still returns IDOK.
            return IDCANCEL;
        });
        return dialog.DoModal();
    }
};

// Gives the Qt widget behind a control, for key events, tool tips and focus. The id must exist in
// the dialog, as the result of GetDlgItem is dereferenced.
QWidget* Widget(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->GetSafeHwnd(); }
// The control that has the focus within its window, active or not.
bool Focused(CWnd& dialog, int id) { return dialog.GetSafeHwnd()->focusWidget() == Widget(dialog, id); }

// The tests play the caller that owns the loaded database. Program object 3 stays loaded after
// LoadTwoControls until a test deletes it, and Header() hands its header to the dialog for
// Properties mode.
class FilePropertiesTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
    }
    CString DatabasePath() const { return SystemFolder() + "FileCtrl.OCF"; }
    CDataArray* Records() {
        MainObject* db = m_frame->Document().GetProgramObject(3);
        ent_tp* header = db ? db->GetHeaderStep() : nullptr;
        return header ? header->attributes : nullptr;
    }
    // Unlike Records(), this has no null check, so call it only while the database is loaded.
    ent_tp* Header() { return m_frame->Document().GetProgramObject(3)->GetHeaderStep(); }
    // The kind decides which limit the dialog shows: 0 shows maxRuns and 2 shows the date. Callers
    // pass a neutral value for the other one.
    void AddControl(const char* name, bool active, int kind, int runCount, int maxRuns, const COleDateTime& limit) {
        CCtrlFileMasterRecord master;
        master.name = name;
        master.active = active ? 1 : 0;
        master.limitKind = kind;
        master.runCount = runCount;
        master.maxRunCount = maxRuns;
        master.limitDate = limit;
        Records()->SetMasterRecord(master);
    }
    // A database with two controls over the program at file number 47, the second not active, and one
    // over the same program on another button.
    void LoadTwoControls() {
        // The controls are added in memory only. A test that needs them in the file must call
        // SaveCtrlFileDb itself.
        ASSERT_EQ(m_frame->Program().LoadCtrlFileDb(), 1);
        AddControl("/masters/Gauge.ovk", true, 0, 2, 5, COleDateTime());
        AddControl("/masters/Weekly.ovk", false, 2, 1, 0, COleDateTime(2027, 1, 5, 10, 30, 0));
        AddControl("/masters/Other.ovk", true, 0, 0, 3, COleDateTime());
        // The 7 and the 2 appear in the dialog as the total and the run count of this program
        // under this control.
        Records()->StoreCtrlFileData(1, COleDateTime(2026, 12, 27, 8, 15, 30), "/masters/Gauge.ovk", kProgram, 7, 2,
                                     kFileNumber, false);
        Records()->StoreCtrlFileData(1, COleDateTime(2026, 12, 20, 16, 0, 5), "/masters/Weekly.ovk", kProgram, 3, 1,
                                     kFileNumber, false);
        // File number 48 keeps this record out of the list for button 47, although the program
        // path is the same.
        Records()->StoreCtrlFileData(1, COleDateTime(2026, 12, 1, 9, 0, 0), "/masters/Other.ovk", kProgram, 9, 9, 48,
                                     false);
    }
    // Collapsed: the window ends above the line, and the controls below it are disabled.
    static bool Collapsed(Props& dialog) {
        CRect window, line;
        dialog.GetWindowRect(&window);
        dialog.GetDlgItem(Props::IDC_BOTTOM_LINE)->GetWindowRect(&line);
        const bool listUsable = dialog.GetDlgItem(Props::IDC_CONTROLS)->IsWindowEnabled();
        // Besides giving the state, the helper fails the test when the two signs disagree, such as
        // a collapsed window whose list can still be used.
        EXPECT_EQ(window.bottom <= line.top, !listUsable) << "the size and the enabled controls agree";
        return window.bottom <= line.top;
    }
    void WriteDamagedDatabase() {
        std::ofstream(DatabasePath().c_str(), std::ios::binary | std::ios::trunc) << "not a control-file database";
    }
    ModalScript m_script;
};
}  // namespace

TEST_F(FilePropertiesTest, AProgramUnderNoControlOpensCollapsedAlsoInPropertiesMode) {
    // No record names Bracket.ovk, so both modes must end up with an empty list. The database is
    // built anew in each pass and deleted at its end.
    for (bool properties : {false, true}) {
        SCOPED_TRACE(properties ? "properties" : "assign");
        LoadTwoControls();
        Props dialog(m_frame->Document(), m_frame);
        dialog.m_strPath = "/parts/Bracket.ovk";
        dialog.m_strDescription = "Bracket";
        if (properties) {
            // The file number and the header together put the dialog in Properties mode; the other
            // pass leaves both unset.
            dialog.m_nFileNumber = kFileNumber;
            dialog.m_pHeader = Header();
        }
        m_script.Run<Props>(dialog, [&](Props& d) {
            EXPECT_TRUE(Collapsed(d));
            EXPECT_EQ(d.GetControlList().GetCount(), 0);
            EXPECT_FALSE(d.GetDlgItem(Props::IDC_SETUP)->IsWindowVisible()) << "Setup is the Control Files page's";
            EXPECT_EQ(Read(&d, Props::IDC_DESCRIPTION), "Bracket");
            EXPECT_TRUE(d.GetDlgItem(IDOK)->IsWindowEnabled());
            EXPECT_TRUE(d.GetDlgItem(Props::IDC_SERIAL_NUMBER)->IsWindowEnabled());
        });
        m_frame->Document().DeleteProgramObject(3);
    }
    // The program on its own button is under controls, but only in Properties mode are they shown.
    LoadTwoControls();
    Props assign(m_frame->Document(), m_frame);
    assign.m_strPath = kProgram;
    assign.m_strDescription = "Housing";
    // The page index alone brings up the Setup button, even in the collapsed window; the dialogs
    // in the loop above leave it at its default and show none.
    assign.m_nPageIndex = Props::kControlFilePage;
    m_script.Run<Props>(assign, [&](Props& d) {
        EXPECT_TRUE(Collapsed(d));
        EXPECT_TRUE(d.GetDlgItem(Props::IDC_SETUP)->IsWindowVisible());
        EXPECT_TRUE(d.GetDlgItem(Props::IDC_SETUP)->IsWindowEnabled());
    });
}

TEST_F(FilePropertiesTest, TwoControlsOneInactiveAreListedAndEachSelectionShowsItsCounts) {
    LoadTwoControls();
    Props dialog(m_frame->Document(), m_frame);
    dialog.m_strPath = kProgram;
    dialog.m_strDescription = "Housing";
    dialog.m_nFileNumber = kFileNumber;
    dialog.m_pHeader = Header();
    m_script.Run<Props>(dialog, [&](Props& d) {
        EXPECT_FALSE(Collapsed(d));
        CListBox& list = d.GetControlList();
        // The assertion leaves the script before rows that may not exist are read.
        ASSERT_EQ(list.GetCount(), 2) << "the control over the program's other button is not this file's";
        CString text;
        list.GetText(0, text);
        EXPECT_EQ(text, "/masters/Gauge.ovk (Active)");
        list.GetText(1, text);
        EXPECT_EQ(text, "/masters/Weekly.ovk (Not Active)");
        // The first row is selected on opening, so the fields below are filled without a click.
        EXPECT_EQ(list.GetCurSel(), 0);
        EXPECT_EQ(Read(&d, Props::IDC_LAST_RUN_LABEL), "Last Run Date:");
        EXPECT_EQ(Read(&d, Props::IDC_LAST_RUN), "12/27/2026 08:15:30");
        EXPECT_EQ(Read(&d, Props::IDC_RUN_COUNT), "2");
        EXPECT_EQ(Read(&d, Props::IDC_TOTAL), "7");
        EXPECT_EQ(Read(&d, Props::IDC_MASTER_LABEL), "Run Count / Expire Count:");
        // Taken from the control itself, not from the program's record: 2 runs of at most 5.
        EXPECT_EQ(Read(&d, Props::IDC_MASTER), "2 / 5");

        // Changing the row on the Qt widget emits its selection signals, so the dialog reacts as
        // it does to the operator.
        auto* rows = qobject_cast<QListWidget*>(list.GetSafeHwnd());
        ASSERT_NE(rows, nullptr);
        rows->setCurrentRow(1);
        EXPECT_EQ(Read(&d, Props::IDC_LAST_RUN), "12/20/2026 16:00:05");
        EXPECT_EQ(Read(&d, Props::IDC_RUN_COUNT), "1");
        EXPECT_EQ(Read(&d, Props::IDC_TOTAL), "3");
        EXPECT_EQ(Read(&d, Props::IDC_MASTER_LABEL), "Run Count / Expire Date:");
        EXPECT_EQ(Read(&d, Props::IDC_MASTER), "1 / (01.05.2027 10:30)");
        // The limit date has the month first, as the last run date does, but with dots and without
        // seconds: 5 January 2027, 10:30.
        rows->setCurrentRow(0);
        EXPECT_EQ(Read(&d, Props::IDC_MASTER), "2 / 5");
    });
    EXPECT_NE(m_frame->Document().GetProgramObject(3), nullptr) << "the caller's database stays the caller's";
}

TEST_F(FilePropertiesTest, OkWithAnEmptyDescriptionDoesNothing) {
    Props dialog(m_frame->Document(), m_frame);
    dialog.m_strPath = kProgram;
    const INT_PTR result = m_script.Run<Props>(dialog, [&](Props& d) {
        EXPECT_TRUE(PressCaption(&d, "OK"));
        // A modal result of -1 means that the dialog has not been ended. The refusal is also
        // silent, as the check for no messages at the end shows.
        EXPECT_EQ(d.GetModalResult(), -1) << "still open";
        Type(&d, Props::IDC_DESCRIPTION, "Housing, second op");
        EXPECT_TRUE(PressCaption(&d, "Requires S/&N"));
        EXPECT_TRUE(PressCaption(&d, "OK"));
    });
    // The script itself returns IDCANCEL, so IDOK here can only come from the second press of OK.
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_strDescription, "Housing, second op");
    EXPECT_TRUE(dialog.m_bSerialNumber);
    EXPECT_TRUE(m_script.messages.empty());
}

TEST_F(FilePropertiesTest, SetupInPropertiesModeWorksOnTheCallersLoadedDatabaseAndLoadsNothing) {
    LoadTwoControls();
    // Kept to compare identity: the dialog must neither replace nor delete the object its caller
    // loaded.
    MainObject* loaded = m_frame->Document().GetProgramObject(3);
    // A read of the file now would fail: the dialog must not read it.
    WriteDamagedDatabase();
    Props dialog(m_frame->Document(), m_frame);
    dialog.m_nPageIndex = Props::kControlFilePage;
    dialog.m_strPath = "/masters/Gauge.ovk";
    dialog.m_strDescription = "Gauge";
    dialog.m_nFileNumber = 201;
    dialog.m_pHeader = Header();
    m_script.tools = [&](CCtrlFileTools& tools) {
        EXPECT_EQ(tools.m_strControlName, "/masters/Gauge.ovk");
        EXPECT_EQ(m_frame->Document().GetProgramObject(3), loaded);
        // Changed in the loaded records only; the IDOK returned next is what leads to the save.
        Records()->FindMasterRecord("/masters/Gauge.ovk")->maxRunCount = 9;
        return IDOK;
    };
    m_script.Run<Props>(dialog, [&](Props& d) { EXPECT_TRUE(PressCaption(&d, "&Setup")); });
    EXPECT_EQ(m_script.toolsOpened, 1);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(m_script.messages.empty()) << m_script.messages.front();
    EXPECT_EQ(m_frame->Document().GetProgramObject(3), loaded) << "the caller deletes its database";
    // Deleting first forces a read from the file. That file held the damaged text, so a load that
    // returns 1 with the limit of 9 proves it was written anew.
    m_frame->Document().DeleteProgramObject(3);
    ASSERT_EQ(m_frame->Program().LoadCtrlFileDb(), 1) << "OK of the set-up saved the database";
    ASSERT_NE(Records()->FindMasterRecord("/masters/Gauge.ovk"), nullptr);
    EXPECT_EQ(Records()->FindMasterRecord("/masters/Gauge.ovk")->maxRunCount, 9);
    m_frame->Document().DeleteProgramObject(3);
}

TEST_F(FilePropertiesTest, SetupAfterAnAssignmentReadsTheDatabaseForTheSetUpAndDropsItAgain) {
    LoadTwoControls();
    // Saved and then unloaded, the database exists only as a file, and the dialog gets no header.
    // Setup therefore has to load it by itself.
    ASSERT_EQ(m_frame->Program().SaveCtrlFileDb(), 1);
    m_frame->Document().DeleteProgramObject(3);
    Props dialog(m_frame->Document(), m_frame);
    dialog.m_nPageIndex = Props::kControlFilePage;
    dialog.m_strPath = "/masters/Gauge.ovk";
    dialog.m_strDescription = "Gauge";
    m_script.tools = [&](CCtrlFileTools&) {
        EXPECT_NE(Records() ? Records()->FindMasterRecord("/masters/Gauge.ovk") : nullptr, nullptr);
        // This change is made in memory and must be gone after the reload below, because the
        // set-up is cancelled.
        if (Records()) Records()->FindMasterRecord("/masters/Gauge.ovk")->message = "Run the gauge first";
        return IDCANCEL;
    };
    m_script.Run<Props>(dialog, [&](Props& d) { EXPECT_TRUE(PressCaption(&d, "&Setup")); });
    EXPECT_EQ(m_script.toolsOpened, 1);
    EXPECT_EQ(m_frame->Document().GetProgramObject(3), nullptr) << "the database is not kept loaded";
    ASSERT_EQ(m_frame->Program().LoadCtrlFileDb(), 1);
    EXPECT_EQ(Records()->FindMasterRecord("/masters/Gauge.ovk")->message, "") << "Cancel of the set-up saves nothing";
    m_frame->Document().DeleteProgramObject(3);

    WriteDamagedDatabase();
    // Run does not reset the counter, and the first part left it at 1.
    m_script.toolsOpened = 0;
    m_script.Run<Props>(dialog, [&](Props& d) { EXPECT_TRUE(PressCaption(&d, "&Setup")); });
    EXPECT_EQ(m_script.toolsOpened, 0) << "no set-up on a database that cannot be read";
    ASSERT_FALSE(m_script.messages.empty());
    EXPECT_EQ(m_script.messages.back(), AfxLoadString(Props::IDS_READ_FAILED));
    EXPECT_EQ(m_frame->Document().GetProgramObject(3), nullptr);
    const std::vector<BYTE> bytes = ReadWholeFile(DatabasePath().c_str());
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "not a control-file database");

    // A database that cannot be written says so instead of dropping the set-up without a word.
    AfxGetProfile().WriteProfileString("File Locations", "FileCtrl", "no such folder/FileCtrl.OCF");
    m_script.messages.clear();
    // IDOK makes the dialog try to save, which fails in the missing folder. The set-up still
    // opens, so a file that does not exist counts as an empty database and not as a read error.
    m_script.tools = [](CCtrlFileTools&) { return IDOK; };
    m_script.Run<Props>(dialog, [&](Props& d) { EXPECT_TRUE(PressCaption(&d, "&Setup")); });
    EXPECT_EQ(m_script.toolsOpened, 1);
    // The one message comes from the failed save, since opening the set-up raised none.
    EXPECT_EQ(m_script.messages.size(), 1u);
    EXPECT_EQ(m_frame->Document().GetProgramObject(3), nullptr);
}

namespace {
// The prefix list lives in the profile: a count under "Number of Entries", and keys numbered from
// 0 in the sections "File Prefix" and "File Desc". StoreList writes it through the dialog's own
// function, while Stored reads single keys past the reader.
class FilePrefixTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
    }
    static void StoreList(const std::vector<CFilePrefix>& list) { CFilePrefixDlg::WritePrefixList(list); }
    static CString Stored(const char* section, int n) {
        // The default text tells a key that is absent from one stored empty.
        return AfxGetProfile().GetProfileString(section, FormatString("FP %d", n).c_str(), "<missing>");
    }
    // A click on a row as the operator makes it.
    static void Click(CFilePrefixDlg& dialog, int row) {
        auto* tree = qobject_cast<QTreeWidget*>(dialog.GetList().GetSafeHwnd());
        ASSERT_TRUE(tree);
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the tree itself.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree->visualItemRect(tree->topLevelItem(row)).center());
    }
    static std::vector<CString> Rows(CFilePrefixDlg& dialog) {
        std::vector<CString> rows;
        for (int row = 0; row < dialog.GetList().GetItemCount(); ++row)
            rows.push_back(dialog.GetList().GetItemText(row, 0) + " " + dialog.GetList().GetItemText(row, 1));
        return rows;
    }
    static bool Shown(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowVisible(); }
    ModalScript m_script;
};
}  // namespace

TEST_F(FilePrefixTest, AListOfThreeSavedOverOneOfFiveLeavesTheOldKeysAndReadsThree) {
    StoreList({{"A", "Housing"}, {"B", "Cover"}, {"C", "Shaft"}, {"D", "Flange"}, {"E", "Bracket"}});
    CFilePrefixDlg dialog(m_frame);
    const INT_PTR result = m_script.Run<CFilePrefixDlg>(dialog, [&](CFilePrefixDlg& d) {
        ASSERT_EQ(d.GetList().GetItemCount(), 5);
        Click(d, 4);
        EXPECT_EQ(Read(&d, CFilePrefixDlg::IDC_PREFIX), "E");
        EXPECT_EQ(Read(&d, CFilePrefixDlg::IDC_DESCRIPTION), "Bracket");
        EXPECT_FALSE(Shown(d, IDOK)) << "a row is being edited";
        EXPECT_TRUE(PressCaption(&d, "&Delete"));
        // Removing E, the last row, has not shifted the others, so row 1 is still B. What remains
        // is A, C and D.
        Click(d, 1);
        EXPECT_TRUE(PressCaption(&d, "&Delete"));
        // With no row being edited, OK is shown again and can be pressed.
        EXPECT_EQ(d.GetCurrentRow(), -1);
        EXPECT_TRUE(PressCaption(&d, "OK"));
    });
    EXPECT_EQ(result, IDOK);
    // The count is what ends the list for the reader. Keys 0 to 2 now hold A, C and D, while keys
    // 3 and 4 still hold D and E from the longer list and are ignored.
    EXPECT_EQ(AfxGetProfile().GetProfileInt("Number of Entries", "Number of Entries", 0), 3);
    EXPECT_EQ(Stored("File Prefix", 1), "C");
    EXPECT_EQ(Stored("File Prefix", 3), "D") << "the keys of the longer list stay";
    EXPECT_EQ(Stored("File Desc", 4), "Bracket");
    const std::vector<CFilePrefix> read = CFilePrefixDlg::ReadPrefixList();
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[2].prefix + read[2].description, "DFlange");

    CFilePrefixDlg again(m_frame);
    m_script.Run<CFilePrefixDlg>(again, [&](CFilePrefixDlg& d) {
        EXPECT_EQ(Rows(d), (std::vector<CString>{"A Housing", "C Shaft", "D Flange"}));
    });
}

TEST_F(FilePrefixTest, OnlyOneLetterIsAPrefixAndTypingAListedLetterEditsItsRow) {
    // Set before the dialog runs, because the script looks at the tool tips first.
    systemState.machineFlags.SetBits(CMMflags::ToolTips, true);
    StoreList({{"A", "Housing"}});
    CFilePrefixDlg dialog(m_frame);
    const INT_PTR result = m_script.Run<CFilePrefixDlg>(dialog, [&](CFilePrefixDlg& d) {
        EXPECT_EQ(Widget(d, CFilePrefixDlg::IDC_LIST)->toolTip(), "The list of assigned File Prefix with descriptions.");
        EXPECT_EQ(Widget(d, CFilePrefixDlg::IDC_PREFIX)->toolTip(),
                  "Enter a unique letter to be used as the serial number prefix.");
        // Real key events are sent, so the change to a capital and the jump of the focus happen as
        // they do for an operator.
        QTest::keyClicks(Widget(d, CFilePrefixDlg::IDC_PREFIX), "b");
        EXPECT_EQ(Read(&d, CFilePrefixDlg::IDC_PREFIX), "B") << "typed as a capital";
        EXPECT_TRUE(Focused(d, CFilePrefixDlg::IDC_DESCRIPTION)) << "one letter, then its description";
        // B is not in the list yet, so there is no row to update and only Append is offered.
        EXPECT_FALSE(Shown(d, CFilePrefixDlg::IDC_UPDATE));
        Type(&d, CFilePrefixDlg::IDC_DESCRIPTION, "Cover");
        EXPECT_TRUE(PressCaption(&d, "&Append"));
        EXPECT_EQ(Read(&d, CFilePrefixDlg::IDC_PREFIX), "");
        EXPECT_TRUE(Shown(d, CFilePrefixDlg::IDC_UPDATE));

        // What would put an empty, long or odd prefix into serial numbers and file names is refused.
        for (const char* bad : {"", "7", "-"}) {
            Type(&d, CFilePrefixDlg::IDC_PREFIX, bad);
            Type(&d, CFilePrefixDlg::IDC_DESCRIPTION, "Shaft");
            EXPECT_TRUE(PressCaption(&d, "&Append")) << bad;
        }
        // One message for each refusal: the empty text, the digit and the hyphen. They are
        // answered IDOK, as no answers are set yet.
        EXPECT_EQ(m_script.messages, std::vector<CString>(3, CFilePrefixDlg::kPrefixRule));
        EXPECT_EQ(Rows(d), (std::vector<CString>{"A Housing", "B Cover"}));

        // A listed letter opens its row for editing. Append and OK are hidden until the row is
        // updated, deleted or left, so the same letter cannot be added twice this way.
        Type(&d, CFilePrefixDlg::IDC_PREFIX, "A");
        EXPECT_EQ(Read(&d, CFilePrefixDlg::IDC_DESCRIPTION), "Housing");
        EXPECT_EQ(d.GetCurrentRow(), 0);
        EXPECT_FALSE(Shown(d, CFilePrefixDlg::IDC_APPEND));
        EXPECT_FALSE(Shown(d, IDOK));
        Type(&d, CFilePrefixDlg::IDC_DESCRIPTION, "Housing, first op");
        EXPECT_TRUE(PressCaption(&d, "&Update"));
        EXPECT_EQ(Rows(d), (std::vector<CString>{"A Housing, first op", "B Cover"}));

        Click(d, 1);
        // Set only now, as the three refusals above would have used these answers up. The first
        // Cancel asks nothing; the second takes IDCANCEL and the third IDNO.
        m_script.answers = {IDCANCEL, IDNO};
        EXPECT_TRUE(PressCaption(&d, "Cancel"));
        EXPECT_EQ(d.GetModalResult(), -1) << "Cancel first leaves the editing of the row";
        EXPECT_TRUE(Shown(d, IDOK));
        EXPECT_EQ(Read(&d, CFilePrefixDlg::IDC_DESCRIPTION), "");
        EXPECT_TRUE(PressCaption(&d, "Cancel"));
        EXPECT_EQ(d.GetModalResult(), -1) << "Cancel to the question keeps the dialog";
        EXPECT_TRUE(PressCaption(&d, "Cancel"));
    });
    EXPECT_EQ(result, IDCANCEL);
    // Three refusals and two questions about unsaved changes, which puts the first question at
    // position 3.
    ASSERT_EQ(m_script.messages.size(), 5u);
    EXPECT_EQ(m_script.messages[3], AfxLoadString(CFilePrefixDlg::IDS_UNSAVED_CHANGES));
    EXPECT_EQ(CFilePrefixDlg::ReadPrefixList().size(), 1u) << "No discards the changes";
}

TEST_F(FilePrefixTest, ASerialNumberIsAListedLetterAndExactlyEightDigits) {
    // WritePrefixList stores entries that the dialog would refuse, which gives the test an empty
    // and a two-letter prefix to read back.
    StoreList({{"A", "Housing"}, {"", "stored before the rule"}, {"BC", "stored before the rule"}});
    CSerialNumberDlg dialog(m_frame);
    const INT_PTR result = m_script.Run<CSerialNumberDlg>(dialog, [&](CSerialNumberDlg& d) {
        using S = CSerialNumberDlg;
        QWidget* prefix = Widget(d, S::IDC_PREFIX);
        QWidget* digits = Widget(d, S::IDC_DIGITS);
        EXPECT_EQ(Read(&d, S::IDC_REMAINING), "8");
        QTest::keyClicks(prefix, "z");
        EXPECT_EQ(Read(&d, S::IDC_INFO), "Invalid Entry. Please Re-Enter.");
        EXPECT_TRUE(Focused(d, S::IDC_PREFIX)) << "selected for retyping";
        // The stored "BC" begins with this letter but must not match it.
        Type(&d, S::IDC_PREFIX, "B");
        EXPECT_FALSE(d.IsPrefixValid()) << "an old entry longer than one letter is no prefix";
        Type(&d, S::IDC_DIGITS, "12345678");
        // Eight digits are not enough by themselves: Enter also checks the prefix.
        QTest::keyClick(digits, Qt::Key_Return);
        EXPECT_EQ(d.GetModalResult(), -1) << "no serial number with an unlisted prefix";

        Type(&d, S::IDC_DIGITS, "");
        // The refused B is still selected, so the typed letter replaces it and becomes A.
        QTest::keyClicks(prefix, "a");
        EXPECT_EQ(Read(&d, S::IDC_PREFIX), "A");
        EXPECT_EQ(Read(&d, S::IDC_INFO), "Housing");
        EXPECT_TRUE(Focused(d, S::IDC_DIGITS));
        QTest::keyClicks(digits, "123");
        // The field counts down from eight: three digits leave 5, seven leave 1.
        EXPECT_EQ(Read(&d, S::IDC_REMAINING), "5");
        QTest::keyClicks(digits, "4567");
        EXPECT_EQ(Read(&d, S::IDC_REMAINING), "1");
        QTest::keyClick(digits, Qt::Key_Return);
        EXPECT_EQ(d.GetModalResult(), -1) << "seven digits and Enter do nothing";
        EXPECT_EQ(Read(&d, S::IDC_INFO), "Housing");
        // The letter is taken as the eighth character and brings the countdown to "Done". Only
        // Enter tests for digits, so it is refused there.
        QTest::keyClicks(digits, "X");
        EXPECT_EQ(Read(&d, S::IDC_REMAINING), "Done");
        QTest::keyClick(digits, Qt::Key_Return);
        EXPECT_EQ(d.GetModalResult(), -1);
        EXPECT_EQ(Read(&d, S::IDC_INFO), "Invalid Entry. Please Re-Enter.");
        // The refusal leaves the whole entry selected, so typing replaces "1234567X" instead of
        // adding to it.
        QTest::keyClicks(digits, "12345678");
        EXPECT_EQ(Read(&d, S::IDC_DIGITS), "12345678") << "the selected digits are typed over";
        QTest::keyClick(digits, Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.GetSerialNumber(), "A12345678");
    EXPECT_TRUE(m_script.messages.empty());
}

TEST_F(FilePrefixTest, WithoutPrefixesOnlyEscLeavesTheSerialNumberEntry) {
    StoreList({});
    CSerialNumberDlg dialog(m_frame);
    const INT_PTR result = m_script.Run<CSerialNumberDlg>(dialog, [&](CSerialNumberDlg& d) {
        using S = CSerialNumberDlg;
        // With an empty list no letter can be valid, so eight digits and Enter leave the dialog
        // open for either one.
        for (const char* letter : {"A", "Z"}) {
            Type(&d, S::IDC_PREFIX, letter);
            EXPECT_EQ(Read(&d, S::IDC_INFO), "Invalid Entry. Please Re-Enter.");
            Type(&d, S::IDC_DIGITS, "12345678");
            QTest::keyClick(Widget(d, S::IDC_DIGITS), Qt::Key_Return);
            EXPECT_EQ(d.GetModalResult(), -1);
        }
        QTest::keyClick(Widget(d, S::IDC_DIGITS), Qt::Key_Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
    // Leaving with Esc hands out no number, although eight digits were still in the field.
    EXPECT_EQ(dialog.GetSerialNumber(), "");
}
