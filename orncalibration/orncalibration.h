// The calibration program's application, its child frame, its view and its about box.
#pragma once
#include <memory>
#include "calview.h"
#include "framework/gui/dialog.h"
#include "framework/gui/docapp.h"
#include "framework/gui/docview.h"
#include "framework/gui/mdiframe.h"
#include "framework/gui/mediasoundplayer.h"

class CSimLauncher;

class COrnCalibrationApp : public CDocWinApp {
public:
    COrnCalibrationApp();
    ~COrnCalibrationApp() override;
    BOOL InitInstance() override;
    // A start-up that failed ends the program with status 1.
    int ExitInstance() override;
    void OnAppAbout();
    // The system folder as start-up made it, with a trailing separator; empty when none was made.
    const CString& GetSystemFolder() const { return m_strSystemFolder; }
    // Where "Play Sounds" goes: the program's own player from start-up on; null is silent.
    CSoundPlayer* m_pSoundPlayer = nullptr;

protected:
    DECLARE_MESSAGE_MAP()

private:
    CString m_strSystemFolder;
    bool m_bStarted = false;
    std::unique_ptr<CSimLauncher> m_simulator;
    std::unique_ptr<CMediaSoundPlayer> m_soundPlayer;
};

// "Lerror.DAT" in OrnCalibration's own "Default System Dir", the system folder where the main program
// reads it.
CString ErrorTablePath();

class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame)
};

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
};
