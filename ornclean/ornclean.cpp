/*
 * Starts the maintenance program and supplies its confirmation and about boxes. InitInstance sets
 * up the settings, the simulator, the document template and the main window in that order, and
 * creates the sound player only once the window and the command line have succeeded. m_bStarted
 * records that the whole sequence was completed, and ExitInstance derives the exit status from it.
 */
#include "ornclean.h"
#include "framework/gui/pictures.h"
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/sdiframe.h"
#include "framework/gui/soundscheme.h"
#include "platform/pmac/protocol/simlauncher.h"
#include "mainfrm.h"
#include "orncleandoc.h"
#include "orncleanview.h"
#include "resource.h"
#include "strings.h"

namespace ornclean {

BEGIN_MESSAGE_MAP(COrnCleanApp, CDocWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
END_MESSAGE_MAP()

COrnCleanApp::COrnCleanApp() : CDocWinApp(kProfileName) {
    AfxSetProgramStrings(FindString);
    AfxSetPictureSet("ornclean");
}

// Defaulted here because the header only forward-declares CSimLauncher, and unique_ptr needs the
// complete type to delete it.
COrnCleanApp::~COrnCleanApp() = default;

// Null when the running application is of another class, so callers have to test the result.
COrnCleanApp* GetCleanApp() { return dynamic_cast<COrnCleanApp*>(AfxGetApp()); }

BOOL COrnCleanApp::InitInstance() {
    SetRegistryKey(kRegistryRoot);
    LoadStdProfileSettings(4);
    CString error;
    // The member keeps the launcher for the application's lifetime. An error is shown, but
    // start-up goes on.
    m_simulator = StartConfiguredSimulator(error);
    if (!error.IsEmpty()) AfxMessageBox(error.c_str(), MB_OK | MB_ICONEXCLAMATION);
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, "\nOrnClean\nOrnClean\n\n\nOrnClean.Document\nOrnClean Document",
                                          RUNTIME_CLASS(COrnCleanDoc), RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(COrnCleanView)));
    auto* frame = new CMainFrame;
    m_pMainWnd = frame;
    if (!frame->LoadFrame(IDR_MAINFRAME)) {
        m_pMainWnd = nullptr;
        return FALSE;
    }
    UpdateRecentFileMenu();
    if (!ProcessShellCommand()) return FALSE;
    // The test sounds play the events' files of the main program's scheme, set in this program's settings.
    m_soundPlayer = AfxCreateSchemeSoundPlayer([](const CString& message) { AppendLogLine(message); });
    // A plain pointer for the test dialogs; m_soundPlayer remains the owner.
    m_pSoundPlayer = m_soundPlayer.get();
    frame->ShowWindow(SW_SHOW);
    frame->UpdateWindow();
    m_bStarted = true;
    return TRUE;
}

// The base class's exit work is skipped unless start-up was completed.
int COrnCleanApp::ExitInstance() { return m_bStarted ? CDocWinApp::ExitInstance() : 1; }

void COrnCleanApp::OnAppAbout() {
    CAboutDlg about;
    about.DoModal();
}

CConfirmDlg::CConfirmDlg() : CDialog(IDD_CONFIRM) {}

BOOL CConfirmDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // A message wins over the string number. Since closing the box empties the message, a tool
    // must set it again before each showing that needs its own text.
    const CString text = !m_strMessage.empty() ? m_strMessage : LoadString(m_nStringId ? m_nStringId : IDS_CONFIRM_DEFAULT);
    SetDlgItemText(IDC_CONFIRM_TEXT, text.c_str());
    return TRUE;
}

void CConfirmDlg::OnOK() {
    m_strMessage.Empty();
    CDialog::OnOK();
}

void CConfirmDlg::OnCancel() {
    m_strMessage.Empty();
    CDialog::OnCancel();
}

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const CString versions = LoadString(IDS_SUPPORTED_VERSIONS);
    // Shows the string's first line only; without a line break find returns npos and the whole
    // string is used.
    SetDlgItemText(IDC_SUPPORTED_VERSIONS, versions.substr(0, versions.find('\n')).c_str());
    return TRUE;
}

}  // namespace ornclean
