// The trace logs, the log viewer and the Set Log dialog.
#include "framework/core/file.h"
#include "ornvik/model/commandids.h"
#include "framework/core/paths.h"
#include "framework/gui/controls.h"
#include "framework/gui/filedialog.h"
#include "ornvik/app/ornlogviewerdlg.h"
#include "ornvik/app/setlogdlg.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"

namespace {
// The order matters: the position is the index in the viewer's list, where 1 is dccerror.txt and 3
// is ornlog.txt, and it also picks the letter in Reached.
const char* const kLogs[] = {"OrnTrace.txt", "dccerror.txt", "mpdata.txt", "ornlog.txt"};

// An existing file is emptied first. The length leaves out the closing zero, so the file holds
// exactly the text.
void WriteFile(const CString& path, const char* text) {
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    file.Write(text, UINT(strlen(text)));
}
}  // namespace

class LogTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        // Done after Start, so that anything written while starting is gone as well. A log that
        // does not exist is no problem, as the result of remove is not looked at.
        for (const char* log : kLogs) std::remove((SystemFolder() + log).c_str());
    }
    // Which logs hold the message: one letter per log file, '-' for none.
    CString Reached(const char* message) {
        CString reached;
        // The letter comes from the same position as the file name: a message found only in the
        // first and third logs gives "G-M-".
        for (int i = 0; i < 4; ++i) reached += ReadLog(kLogs[i]).Find(message) >= 0 ? "GDMS"[i] : '-';
        return reached;
    }
};

TEST_F(LogTest, TheMaskAndTheLogChoiceSelectTheFiles) {
    // Bits 1, 2 and 4 each need both the mask and the switched-on logs: 7 with mask 5 reaches G
    // and M. Mask 8 alone goes to the system log even with everything off, but combined with
    // others, as in 9 or 15, it does not.
    const struct {
        DWORD enabled;
        int mask;
        const char* reached;
    } cases[] = {
        {0, 8, "---S"},    {7, 8, "---S"},    {0, 1, "----"},    {1, 1, "G---"},    {1, 9, "G---"},
        {0, 9, "----"},    {2, 3, "-D--"},    {7, 5, "G-M-"},    {7, 7, "GDM-"},    {4, 15, "--M-"},
    };
    int n = 0;
    for (const auto& c : cases) {
        systemState.logFlags.SetWord(c.enabled);
        // The logs are not emptied between cases, so each message needs a number of its own;
        // otherwise an earlier line would count as a hit.
        CString message = FormatString("entry%d", n++);
        m_frame->WriteTraceLog(c.mask, message, "Test::Source", 0, 0);
        EXPECT_EQ(Reached((message + ",").c_str()), c.reached) << "mask " << c.mask << " logs " << c.enabled;
    }
}

TEST_F(LogTest, LinesHaveTheShortAndTheLongForm) {
    systemState.logFlags.SetWord(CLogFlags::General);
    m_frame->Document().session.command = ID_MEASURE_CIRCLE;
    m_frame->WriteTraceLog(1, "short", "A::B", m_frame->Document().session.command, 0);
    // A last argument other than 0 gives the long form with that number in front. It is written
    // signed, so UINT(-1) appears as -1.
    m_frame->WriteTraceLog(1, "long", "A::B", 77, UINT(-1));
    m_frame->WriteTraceLog(1, "spaced", "A::B", 0, 5, true, true);
    CString log = ReadLog("OrnTrace.txt");
    EXPECT_NE(log.Find("\t short, 10054, A::B \n"), -1) << log;
    EXPECT_NE(log.Find("\t -1, long, 77, A::B \n"), -1) << log;
    EXPECT_NE(log.Find(" \n\n"), -1) << "an empty line before the spaced entry: " << log;
    // The spaced entry was written last, so it must end the file, with an empty line after it as
    // well as before.
    EXPECT_EQ(log.Right(std::strlen(" 5, spaced, 0, A::B \n\n")), " 5, spaced, 0, A::B \n\n") << log;
    // The time stamp: year/month/day, two blanks, h:m:s:ms and a tab.
    int tab = log.Find('\t');
    ASSERT_GT(tab, 0);
    EXPECT_NE(log.Left(tab).Find("  "), -1);
}

TEST_F(LogTest, TheViewerShowsTheSystemLogWhenNoOtherIsOnAndEditsTheSelectedLog) {
    // Puts a START line into the system log, by which the text in the viewer is recognised later.
    m_frame->LogStart();
    systemState.logFlags.SetWord(0);
    CString shown, afterDcc;
    CModalResponderScope scope([&](CModalRequest& request) -> INT_PTR {
        auto* dlg = dynamic_cast<COrnLogViewerDlg*>(request.window);
        if (!dlg) return IDCANCEL;
        auto* list = static_cast<CComboBox*>(dlg->GetDlgItem(COrnLogViewerDlg::IDC_LOG_LIST));
        EXPECT_EQ(list->GetCount(), 4);
        EXPECT_EQ(list->GetCurSel(), 3);
        dlg->GetDlgItemText(COrnLogViewerDlg::IDC_LOG_TEXT, shown);
        // A log that does not exist yet is created empty.
        PressButton(dlg, COrnLogViewerDlg::IDC_DCC_LOG);
        EXPECT_EQ(list->GetCurSel(), 1);
        EXPECT_TRUE(FileExists(SystemFolder() + "dccerror.txt"));
        dlg->SetDlgItemText(COrnLogViewerDlg::IDC_LOG_TEXT, "edited text");
        PressButton(dlg, COrnLogViewerDlg::IDC_SAVE);
        // Read while the viewer is still open, because the File Reset that follows empties the
        // same file.
        afterDcc = ReadLog("dccerror.txt");
        PressButton(dlg, COrnLogViewerDlg::IDC_FILE_RESET);
        return IDCANCEL;
    });
    m_frame->SendMessage(WM_COMMAND, ID_VIEW_LOG_FILE);
    EXPECT_NE(shown.Find("START"), -1) << shown;
    EXPECT_EQ(afterDcc, "edited text");
    EXPECT_TRUE(FileExists(SystemFolder() + "dccerror.txt"));
    EXPECT_TRUE(ReadLog("dccerror.txt").IsEmpty()) << "File Reset leaves zero bytes";
}

TEST_F(LogTest, TheViewerOpensTheFirstLogSwitchedOnAndAnyFileButSavesOverTheLog) {
    // The logs at index 1 and 2 are on, so the viewer has to open with index 1.
    systemState.logFlags.SetWord(CLogFlags::DccCommands | CLogFlags::PointCapture);
    CString rtf = SystemFolder() + "notes.rtf";
    WriteFile(rtf, "{\\rtf1\\ansi {\\b Bold} plain}");
    CString opened;
    CModalResponderScope scope([&](CModalRequest& request) -> INT_PTR {
        // File Open brings up its dialog from within the viewer, so this responder is entered a
        // second time while the first call is still waiting in PressButton.
        if (auto* files = dynamic_cast<CFileDialog*>(request.window)) {
            files->SetSelectedPaths({rtf});
            return IDOK;
        }
        auto* dlg = dynamic_cast<COrnLogViewerDlg*>(request.window);
        if (!dlg) return IDCANCEL;
        EXPECT_EQ(static_cast<CComboBox*>(dlg->GetDlgItem(COrnLogViewerDlg::IDC_LOG_LIST))->GetCurSel(), 1);
        PressButton(dlg, COrnLogViewerDlg::IDC_FILE_OPEN);
        dlg->GetDlgItemText(COrnLogViewerDlg::IDC_LOG_TEXT, opened);
        PressButton(dlg, COrnLogViewerDlg::IDC_SAVE);
        return IDCANCEL;
    });
    m_frame->OnViewLogFile();
    EXPECT_EQ(opened.Find("\\rtf"), -1) << opened;
    EXPECT_NE(opened.Find("Bold"), -1) << opened;
    // The text came from notes.rtf, but Save writes to the log selected in the list, and writes it
    // as plain text.
    EXPECT_EQ(ReadLog("dccerror.txt"), opened);
    EXPECT_NE(ReadLog("notes.rtf").Find("\\rtf1"), -1) << "the opened file stays as it was";
}

TEST_F(LogTest, SetLogTakesTheThreeChoicesOnOkOnly) {
    systemState.logFlags.SetWord(CLogFlags::General);
    int answer = IDOK;
    CModalResponderScope scope([&](CModalRequest& request) -> INT_PTR {
        CWnd* dlg = request.window;
        // Checked at both openings. At the second it also proves that the choices made before
        // Cancel were not kept.
        EXPECT_EQ(dlg->IsDlgButtonChecked(CSetLogDlg::IDC_GENERAL), 1u);
        EXPECT_EQ(dlg->IsDlgButtonChecked(CSetLogDlg::IDC_DCC), 0u);
        dlg->CheckDlgButton(CSetLogDlg::IDC_GENERAL, 0);
        dlg->CheckDlgButton(CSetLogDlg::IDC_DCC, 1);
        dlg->CheckDlgButton(CSetLogDlg::IDC_MPDATA, 1);
        // OnOK is called only for the accepted round; in the other, the boxes are changed just the
        // same but never taken over.
        if (answer == IDOK) static_cast<CDialog*>(dlg)->OnOK();
        return answer;
    });
    answer = IDCANCEL;
    m_frame->OnSelectLoggingMethod();
    EXPECT_EQ(systemState.logFlags.GetWord(), DWORD(CLogFlags::General));
    answer = IDOK;
    m_frame->OnSelectLoggingMethod();
    EXPECT_EQ(systemState.logFlags.GetWord(), DWORD(CLogFlags::DccCommands | CLogFlags::PointCapture));
}
