// The main program's application object: start-up as the one running instance, the profile under the
// root "ORNVIK ALDER", one-time settings updates, the command line, and the typed profile helpers through
// which every subsystem of the program reads and writes its settings.
#pragma once
#include <memory>
#include "framework/core/cstring.h"
#include "framework/gui/winapp.h"

class CSingleInstance;
class CSimLauncher;
class CTerminationWatch;

class COrnvikApp : public CWinApp {
    DECLARE_DYNAMIC(COrnvikApp)
public:
    // The main program's profile name under the registry root, which the other programs use too.
    static constexpr const char* kProfileName = "Ornvik Alder";
    static constexpr const char* kInstanceName = "OrnvikAlderInstance";

    COrnvikApp();
    ~COrnvikApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

    static void ApplySettingsUpdates();
    // Deletes the saved window and tool-bar layouts for exactly "CLEAN" or "-CLEAN"; true when it did.
    static bool CleanBarLayouts(CString text);

    // Doubles are kept as text with sixteen decimals; an empty or missing text gives the default.
    static double GetProfileDouble(const char* section, const char* entry, double def);
    static void WriteProfileDouble(const char* section, const char* entry, double value);
    static float GetProfileFloat(const char* section, const char* entry, float def);
    static void WriteProfileFloat(const char* section, const char* entry, float value);
    // Booleans are integers 0 or 1; a stored -1 counts as missing. The int form returns a missing
    // value's default unchanged, so it also serves as an integer reader.
    static bool GetProfileBool(const char* section, const char* entry, bool def);
    static int GetProfileBool(const char* section, const char* entry, int def);
    static BOOL WriteProfileBool(const char* section, const char* entry, bool value);
    static BOOL WriteProfileBool(const char* section, const char* entry, int value);

private:
    void StartSimulatedMachine();

    std::unique_ptr<CSingleInstance> m_instanceLock;
    std::unique_ptr<CSimLauncher> m_simulator;
    std::unique_ptr<CTerminationWatch> m_termination;
};

// The running program's application object, or nullptr.
COrnvikApp* AfxGetOrnvikApp();
