#include "orncalibration.h"
#include "framework/gui/pictures.h"
#include "framework/core/stringtable.h"
#include "framework/gui/doctemplate.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/soundscheme.h"
#include "mainfrm.h"
#include "platform/pmac/protocol/simlauncher.h"
#include "orncalibrationdoc.h"
#include "ornvik/app/installation.h"
#include "ornvik/machine/comp/lerrorfile.h"
#include "resource.h"
#include "systemfolder.h"

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(COrnCalibrationApp, CDocWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
END_MESSAGE_MAP()

COrnCalibrationApp::COrnCalibrationApp() : CDocWinApp(OcLoadString(IDS_APP_TITLE).c_str()) {
    AfxSetProgramStrings(OcFindString);
    AfxSetPictureSet("orncalibration");
}

BOOL COrnCalibrationApp::InitInstance() {
    SetRegistryKey("ORNVIK ALDER");
    LoadStdProfileSettings(6);
    // Started before the main program ever ran here, the frame still finds the controls it hosts.
    RegisterInstalledControls();
    // The table control finds the simulated machine running before the frame creates it.
    CString error;
    m_simulator = StartConfiguredSimulator(error);
    if (!error.IsEmpty()) AfxMessageBox(error.c_str(), MB_OK | MB_ICONEXCLAMATION);
    AddDocTemplate(new CMultiDocTemplate(
        IDR_ORNCALTYPE, "\nOrnCal\nOrnCal\nOrnCal Files (*.OCF)\n.OCF\nOrnCalibration.Document\nOrnCal Document",
        RUNTIME_CLASS(COrnCalibrationDoc), RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(COrnCalibrationView)));
    auto* frame = new CMainFrame;
    m_pMainWnd = frame;
    if (!frame->LoadFrame(IDR_MAINFRAME)) {
        m_pMainWnd = nullptr;
        return FALSE;
    }
    if (!ProcessShellCommand()) return FALSE;
    // The point sounds play the events' files of the main program's scheme, set in this program's settings.
    m_soundPlayer = AfxCreateSchemeSoundPlayer([frame](const CString& message) {
        if (frame->m_wndStatusBar.IsWindow()) frame->m_wndStatusBar.SetPaneText(0, message.c_str());
    });
    m_pSoundPlayer = m_soundPlayer.get();
    const CString folder =
        GetProfileString("SYSTEM SETTINGS", "Default System Dir", OcLoadString(IDS_DEFAULT_SYSTEM_DIR).c_str());
    CSystemFolderQuestions questions;
    questions.askDrive = [](const CString& q) { return AfxMessageBox(q.c_str(), MB_YESNO) == IDYES; };
    questions.tell = [](const CString& m) { AfxMessageBox(m.c_str(), MB_OK); };
    m_strSystemFolder = CheckSystemFolder(folder, questions);
    // On Windows the walk leaves the program in the system folder, where its file dialogs then start.
    CFileDialog::SetDefaultFolder(m_strSystemFolder);
    frame->ShowWindow(SW_SHOW);
    frame->UpdateWindow();
    m_bStarted = true;
    return TRUE;
}

COrnCalibrationApp::~COrnCalibrationApp() = default;

int COrnCalibrationApp::ExitInstance() { return m_bStarted ? CDocWinApp::ExitInstance() : 1; }

void COrnCalibrationApp::OnAppAbout() {
    CAboutDlg about;
    about.DoModal();
}

CString ErrorTablePath() {
    auto* app = dynamic_cast<COrnCalibrationApp*>(AfxGetApp());
    if (!app || app->GetSystemFolder().empty()) return CLinearErrorFile::SystemPath();
    return CLinearErrorFile::PathIn(app->GetSystemFolder());
}

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}
