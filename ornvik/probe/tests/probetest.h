// What the stylus database's tests share: a system folder of their own, the IDs a database holds, the pages a
// stylus sheet holds, and a machine that answers plainly.
#pragma once
#include <vector>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/propertysheet.h"
#include "framework/gui/tests/support/standinpage.h"
#include "ornvik/model/programforprobe.h"
#include "ornvik/probe/machineforprobe.h"
#include "ornvik/probe/measureforprobe.h"
#include "ornvik/probe/probeforstyluschange.h"
#include "ornvik/probe/runforprobe.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/probe/stylushost.h"

// The system folder in the test's home, made the profile's; ends with a separator. Empty when it cannot be made.
inline CString UseTestSystemFolder() {
    const CString folder = AfxGetDataRoot() + "/system/";
    if (!AfxEnsureFolder(folder)) return {};
    AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Default System Dir", folder.c_str());
    return folder;
}

inline std::vector<int> Ids(const StylusDb& db) {
    std::vector<int> ids;
    for (Stylus_tp* s : db.GetStyli()) ids.push_back(s->id);
    return ids;
}

inline std::vector<UINT> PageTemplates(const CPropertySheet& sheet) {
    std::vector<UINT> ids;
    for (int i = 0; i < sheet.GetPageCount(); ++i) ids.push_back(sheet.GetPage(i)->GetTemplateID());
    return ids;
}

// The parts a stylus change and the rack ask of the program, answering plainly: each test overrides what it
// looks at.
class QuietParts : public CMachineForProbe,
                   public CRunForProbe,
                   public CMeasureForProbe,
                   public CProgramForProbe,
                   public CProbeForStylusChange {
public:
    int ActivateModeDCC(int) override { return 1; }
    int ActivateModeJOY(int) override { return 1; }
    int PerformMove(int, double, double, double, double, double, double) override { return 1; }
    int SwitchMotors(int, int, int) override { return 1; }
    int TakePointAtDRO() override { return 1; }
    void CloseGenMsgBox() override {}
    bool IsSingleStepMotion() const override { return false; }
    bool IsPcs1Established() const override { return false; }
    BOOL OnMeasure(UINT) override { return TRUE; }
    ent_tp* RecordCommandStep(UINT, double) override { return nullptr; }
    void OutputStep(ent_tp*) override {}
    int PromptWithStage(const CString&) override { return IDCANCEL; }
    int LoadedBay() const override { return 0; }
    bool RackPickUp(int, bool) override { return false; }
    void SetRackConfirmed() override {}
    void AutoStepComplete() override {}
    int AbortProgramRun() override { return 0; }
    void ReMeasureStep() override {}
};

// The quiet parts with a log of what a test reads the order of, the mode switches first.
class LoggingParts : public QuietParts {
public:
    int ActivateModeDCC(int reason) override {
        log.push_back(FormatString("dcc %d", reason));
        return 1;
    }
    int ActivateModeJOY(int reason) override {
        log.push_back(FormatString("joystick %d", reason));
        return 1;
    }

    std::vector<CString> log;
};

// A DCC machine with no run, head, rack or program: each test overrides what it looks at.
class QuietStylusHost : public CStylusHost, public QuietParts {
public:
    DWORD OptionWord() const override { return 0; }
    bool MotorizedHeadOption() const override { return false; }
    bool ManualIndexingHead() const override { return false; }
    bool IsDccMachine() const override { return true; }
    bool HardProbeMode() const override { return false; }
    int DisplayPrecision() const override { return 4; }
    bool IsRunActive() const override { return false; }
    const ent_tp* CurrentRunStep() const override { return nullptr; }
    int CurrentCommand() const override { return 0; }
    void StopRunWatchdog() override {}
    double HeadAngleA() override { return 0.0; }
    double HeadAngleB() override { return 0.0; }
    bool IndexHead(double, double) override { return true; }
    int TableDccMode() override { return 1; }
    void SendSingleStepSetting() override {}
    void PumpEvents() override {}
    int MessageBox(const CString&, UINT, UINT) override { return IDOK; }
    void JoystickMessage(const CString&, UINT) override {}
    void SetDigitizingPause(bool) override {}
    void Repaint() override {}
    const MainObject* CurrentProgram() const override { return nullptr; }
    ent_tp* AppendStylusStep(const Stylus_tp&) override { return nullptr; }
    void RestorePrompt() override {}
    void SaveRecoveryFile() override {}
};

// The host and the parts of a change, all answered by the one host.
inline void InstallHost(StylusDb& db, QuietStylusHost& host) {
    db.stylusHost = &host;
    db.machine = &host;
    db.measure = &host;
    db.program = &host;
    db.probe = &host;
}
