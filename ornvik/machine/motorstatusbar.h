// The motor status bar: one line at the top of the main window with the state of the motors, of DCC or
// joystick mode and of homing, the machine commands' buttons and the quick choice of the joystick back-off.
#pragma once
#include <functional>
#include "framework/gui/dialogbar.h"
#include "ornvik/ui/bitmapbutton.h"

class CStagera;
class CMotionHost;

// The table controls that take the speed button and hold a move under way (the client library's types).
bool HasSpeedButton(int interfaceType);
// The speed setting by the name the bar shows: code is GetSoftLimits(50), 100 and the speed index.
const char* MotorSpeedName(int code);

class CMotorStatusBar : public CDialogBar {
    DECLARE_DYNAMIC(CMotorStatusBar)
public:
    enum : UINT {
        IDD = 840,
        IDC_MOTORS = 5765,
        IDC_MODE = 5766,
        IDC_SINGLE = 903,
        IDC_HOME = 5591,
        IDC_VARS = 186,
        IDC_SPEED = 5820,
        IDC_BACKOFF = 5743,
        IDC_MANUAL_IP = 2791,
    };
    // Pictures of the motors (up and down) and of the mode.
    enum : UINT { IDB_MOTORS_ON = 841, IDB_MOTORS_ON_DOWN = 10073, IDB_MOTORS_OFF = 10074, IDB_MOTORS_OFF_DOWN = 10075,
                  IDB_MODE_OFF = 10076, IDB_MODE_DCC = 10078, IDB_MODE_JOYSTICK = 10079 };
    // The last mode picture.
    enum Mode { kModeOff = 0, kModeJoystick = 1, kModeDcc = 2 };

    // What the bar reads and sends: the table control, the back-off as a negative traverse speed, and
    // whether the single-step motion mode is on.
    void Bind(CStagera& stagera, CMotionHost& host, std::function<bool()> singleStep);
    BOOL Create(CWnd* pParentWnd, UINT nStyle);

    void FillBackOffList();
    // v in inches; selects the entry that shows it.
    void SelectBackOff(double v);
    void UpdateStatus();
    // A new choice in the list.
    void OnBackOffChosen();

    int GetModePicture() const { return m_nMode; }
    bool ShowsMotorsOn() const { return m_bMotorsOn; }
    double GetCustomBackOff() const { return m_dCustomBackOff; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    CStagera* m_pStagera = nullptr;
    CMotionHost* m_pHost = nullptr;
    std::function<bool()> m_singleStep;
    CBitmapButton m_motors;
    CBitmapButton m_mode;
    double m_dCustomBackOff = 0.2;
    bool m_bMotorsOn = false;
    bool m_bMotorsKnown = false;
    int m_nMode = kModeOff;
    int m_nUpdates = 0;
};
