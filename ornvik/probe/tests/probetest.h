// What the stylus database's tests share: a system folder of their own, the IDs a database holds, the pages a
// stylus sheet holds, and a machine that answers plainly.
#pragma once
#include <vector>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/propertysheet.h"
#include "framework/gui/tests/support/standinpage.h"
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

// A DCC machine with no run, head, rack or program: each test overrides what it looks at.
class QuietStylusHost : public CStylusHost {
public:
    DWORD OptionWord() const override { return 0; }
    bool MotorizedHeadOption() const override { return false; }
    bool ManualIndexingHead() const override { return false; }
    bool IsDccMachine() const override { return true; }
    bool HardProbeMode() const override { return false; }
    int DisplayPrecision() const override { return 4; }
    bool IsRunActive() const override { return false; }
    const ent_tp* CurrentRunStep() const override { return nullptr; }
    bool IsPcs1Established() const override { return false; }
    int CurrentCommand() const override { return 0; }
    bool IsSingleStepMotion() const override { return false; }
    void AutoStepComplete() override {}
    void StopRunWatchdog() override {}
    void SetRackConfirmed() override {}
    int LoadedBay() const override { return 0; }
    bool RackPickUp(int, bool) override { return false; }
    double HeadAngleA() override { return 0.0; }
    double HeadAngleB() override { return 0.0; }
    bool IndexHead(double, double) override { return true; }
    int TableDccMode() override { return 1; }
    void ActivateModeDcc(int) override {}
    void ActivateModeJoy(int) override {}
    void SendSingleStepSetting() override {}
    void PumpEvents() override {}
    int MessageBox(const CString&, UINT, UINT) override { return IDOK; }
    void JoystickMessage(const CString&, UINT) override {}
    void SetDigitizingPause(bool) override {}
    void Repaint() override {}
    const MainObject* CurrentProgram() const override { return nullptr; }
    bool AddStylusStep(const Stylus_tp&) override { return false; }
    void SaveRecoveryFile() override {}
};
