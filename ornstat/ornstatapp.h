// The application object of OrnStat: its start-up runs the main window modally and ends with it.
#pragma once
#include "framework/gui/winapp.h"

class COrnStatApp : public CWinApp {
public:
    COrnStatApp();
    BOOL InitInstance() override;
};

// The folder of the running program, ending with a separator; empty when its path cannot be read.
CString OrnStatProgramFolder();
// The chart control's library beside the program, when its class has no registration yet.
void RegisterInstalledChart();
