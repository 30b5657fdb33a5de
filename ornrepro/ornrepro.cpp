/*
 * Starts the program: it sets up the profile, the string and picture sources and the document
 * template, then creates the main window and acts on the command line. A flag set at the very end
 * of the start-up decides the exit status.
 */
#include "ornrepro.h"
#include "framework/gui/pictures.h"
#include <cstdlib>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/doctemplate.h"
#include "framework/gui/filedialog.h"
#include "mainfrm.h"
#include "ornreprodoc.h"
#include "ornreproview.h"
#include "resource.h"
#include "strings.h"

namespace ornrepro {

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(COrnReproApp, CDocWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_UPDATE_COMMAND_UI(ID_FILE_OPEN, OnUpdateNeedsDocument)
END_MESSAGE_MAP()

COrnReproApp::COrnReproApp() : CDocWinApp(kProfileName) {
    AfxSetProgramStrings(FindString);
    AfxSetPictureSet("ornrepro");
}

COrnReproApp* GetReproApp() { return dynamic_cast<COrnReproApp*>(AfxGetApp()); }

BOOL COrnReproApp::InitInstance() {
    SetRegistryKey(kRegistryRoot);
    LoadStdProfileSettings(6);
    // Until a file was chosen, the file dialogs start in the suite's data folder, as the other programs' do.
    AfxEnsureFolder(AfxGetDataRoot());
    CFileDialog::SetDefaultFolder(AfxGetDataRoot());
    // Seven fields parted by newlines, the first, fourth and fifth empty; a newline left out would
    // shift the fields after it.
    AddDocTemplate(new CMultiDocTemplate(IDR_ORNREPTYPE, "\nOrnRepro\nOrnRepro\n\n\nOrnRepro.Document\nOrnRepro Document",
                                         RUNTIME_CLASS(COrnReproDoc), RUNTIME_CLASS(CChildFrame),
                                         RUNTIME_CLASS(COrnReproView)));
    auto* frame = new CMainFrame;
    m_pMainFrame = frame;
    m_pMainWnd = frame;
    // CMainFrame deletes itself in PostNcDestroy, so after a failed load the pointers are cleared
    // and the frame is not deleted here.
    if (!frame->LoadFrame(IDR_MAINFRAME)) {
        m_pMainFrame = nullptr;
        m_pMainWnd = nullptr;
        return FALSE;
    }
    // Runs before the window is shown, so a command line that fails ends the start without showing
    // it here.
    if (!ProcessShellCommand()) return FALSE;
    frame->ShowWindow(SW_SHOW);
    frame->UpdateWindow();
    m_bStarted = true;
    return TRUE;
}

int COrnReproApp::ExitInstance() { return m_bStarted ? CDocWinApp::ExitInstance() : 1; }

void COrnReproApp::OnAppAbout() {
    CAboutDlg about;
    about.DoModal();
}

double COrnReproApp::GetProfileDouble(const char* section, const char* entry, double defaultValue) {
    const CString text = AfxGetProfile().GetProfileString(section, entry);
    if (text.empty()) return defaultValue;
    return std::strtod(text.c_str(), nullptr);
}

BOOL COrnReproApp::WriteProfileDouble(const char* section, const char* entry, double value, int decimals) {
    // The value is rounded to the given decimals: 0.126 with 2 is kept as "0.13" and reads back as
    // 0.13.
    return AfxGetProfile().WriteProfileString(section, entry, FormatString("%.*lf", decimals, value).c_str());
}

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

}  // namespace ornrepro
