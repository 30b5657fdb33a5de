// The maintenance program: its application, the confirmation box its tools share and its about box.
#pragma once
#include <memory>
#include "framework/gui/dialog.h"
#include "framework/gui/docapp.h"
#include "framework/gui/mediasoundplayer.h"
#include "resultlog.h"

class CSimLauncher;

namespace ornclean {

class COrnCleanApp : public CDocWinApp {
public:
    COrnCleanApp();
    ~COrnCleanApp() override;
    BOOL InitInstance() override;
    // A start-up that failed ends the program with status 1.
    int ExitInstance() override;
    void OnAppAbout();

    CResultLog m_log;
    // The system sounds of the motor test: the program's own player from start-up on; null is silent.
    CSoundPlayer* m_pSoundPlayer = nullptr;

protected:
    DECLARE_MESSAGE_MAP()

private:
    bool m_bStarted = false;
    // The simulated machine the tests of the controller and the joystick talk to, as the main program starts it.
    std::unique_ptr<CSimLauncher> m_simulator;
    std::unique_ptr<CMediaSoundPlayer> m_soundPlayer;
};

// The running program's application, or none.
COrnCleanApp* GetCleanApp();

// "Reset Registry": the message when there is one, else the string of the number (0: string 101). OK and
// Cancel empty the message, so that a tool shows the one box as its question and then as its notice.
class CConfirmDlg : public CDialog {
public:
    CConfirmDlg();
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    CString m_strMessage;
    UINT m_nStringId = 0;
};

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    BOOL OnInitDialog() override;
};

}  // namespace ornclean
