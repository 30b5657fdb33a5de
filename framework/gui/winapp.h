// The application object: the Qt application, the main window, the profile calls and the event loop.
#pragma once
#include <vector>
#include "framework/core/cstring.h"
#include "cmdtarget.h"

class CWnd;

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    // One application object per program; AfxGetApp returns it.
    explicit CWinApp(const char* lpszAppName = nullptr);
    ~CWinApp() override;

    // TRUE runs the event loop, FALSE ends the program at once.
    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // Creates the Qt application, then InitInstance, the event loop and ExitInstance; the exit code.
    int Run(int argc, char** argv);

    // The program's profile under the registry root (AfxSetProfile with the profile name).
    void SetRegistryKey(const char* lpszRegistryKey);
    int GetProfileInt(const char* section, const char* entry, int nDefault);
    CString GetProfileString(const char* section, const char* entry, const char* lpszDefault = "");
    BOOL WriteProfileInt(const char* section, const char* entry, int nValue);
    BOOL WriteProfileString(const char* section, const char* entry, const char* lpszValue);

    CWnd* m_pMainWnd = nullptr;
    CString m_pszAppName;
    CString m_pszProfileName;
    // The command line without the program name.
    std::vector<CString> m_arguments;
};

CWinApp* AfxGetApp();
const char* AfxGetAppName();
// Creates the Qt application when there is none (QT_QPA_PLATFORM chooses the platform) and forces
// the C locale again, which creating it resets.
void AfxEnsureGuiApplication();
// False without an application or on the offscreen and minimal platforms.
bool AfxHasDisplay();
// Runs posted messages, timers and deferred work until a round of the event loop handles none.
void AfxPumpUntilIdle();
void PostQuitMessage(int nExitCode);
