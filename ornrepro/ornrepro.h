// The gauge R&R program: its application, its child frame and its About box.
#pragma once
#include "framework/gui/dialog.h"
#include "framework/gui/docapp.h"
#include "framework/gui/mdiframe.h"

namespace ornrepro {

class CMainFrame;

class COrnReproApp : public CDocWinApp {
public:
    COrnReproApp();
    BOOL InitInstance() override;
    // A start-up that failed ends the program with status 1.
    int ExitInstance() override;
    void OnAppAbout();

    // A real number kept as text: empty or absent gives the default, text that starts with no number 0.
    static double GetProfileDouble(const char* section, const char* entry, double defaultValue);
    static BOOL WriteProfileDouble(const char* section, const char* entry, double value, int decimals);

    CMainFrame* m_pMainFrame = nullptr;

protected:
    // Open needs a document: the document answers it.
    void OnUpdateNeedsDocument(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }

    DECLARE_MESSAGE_MAP()

private:
    bool m_bStarted = false;
};

// The running program's application, or none.
COrnReproApp* GetReproApp();

class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame)
};

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
};

}  // namespace ornrepro
