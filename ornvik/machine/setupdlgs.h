// The machine set-up dialogs: the choice of the controller interface, the motors and homing, the manual
// home of a machine without DCC and the lock of the administration settings.
#pragma once
#include <functional>
#include "ornvik/ui/cdialogdefault.h"

class CStagera;

// "CMM Interface": the number of the chosen interface in "SYSTEM SETTINGS"/"Interface".
class CCmmInterfaceDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CCmmInterfaceDlg)
public:
    enum { IDD = 2405, IDC_FIRST = 1000, kButtons = 19, kNone = 99 };
    explicit CCmmInterfaceDlg(CWnd* parent = nullptr);
    // The chosen number; -1 while none is chosen.
    int m_nInterface = -1;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};

// "Motor Controls": motors on and off, the home sequence, the pause of the motion, the controller's own
// set-up and abort.
class CMotorControlsDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CMotorControlsDlg)
public:
    enum {
        IDD = 260,
        IDC_CONFIGURE = 1001,
        IDC_AUTO_CLOSE = 5048,
        IDC_START_HOME = 5246,
        IDC_MOTORS_ON = 5247,
        IDC_MOTORS_OFF = 5248,
        IDC_ABORT = 5277,
        IDC_PAUSE = 5278,
    };
    static constexpr UINT_PTR kStatusTimer = 1;
    // switchMotors(reason, on, wait): the main window's motor switch; 0 when the operator gave up.
    // pauseContinue holds the move under way or lets it go on; without it the pause is not available.
    CMotorControlsDlg(CStagera& table, std::function<int(int, int, int)> switchMotors,
                      std::function<void()> pauseContinue, CWnd* parent = nullptr);

    void OnMotorsOn();
    void OnPauseContinue();
    void OnMotorsOff();
    void OnStartHome();
    void OnConfigure();
    void OnAbort();
    void OnAutoClose();
    CString GetStatusText() const;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnTimer(UINT_PTR nIDEvent) override;
    DECLARE_MESSAGE_MAP()

private:
    void ShowStatus();

    CStagera& m_table;
    std::function<int(int, int, int)> m_switchMotors;
    std::function<void()> m_pauseContinue;
    bool m_bHomingStarted = false;
    bool m_bHomed = false;
    bool m_bMotorsOn = false;
    BOOL m_bAutoClose = FALSE;
};

// "Manual CMM Home": OK (Set Home) takes the current position as the home.
class CManualHomeDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CManualHomeDlg)
public:
    enum { IDD = 3569 };
    explicit CManualHomeDlg(CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
};

// "System Admin Mode Settings": the edit-tools and password locks, behind the password, and the switch of
// the motor speed.
class CSysAdminDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CSysAdminDlg)
public:
    enum { IDD = 240, IDC_LOCK_EDIT = 5048, IDC_LOCK_PASSWORDS = 5049, IDC_SLOW_MODE = 5053, IDC_SPEED = 5054,
           IDC_PASSWORD = 5216 };
    enum Unlock { kNotAsked = -1, kRefused = 0, kGranted = 1 };
    // unlock asks for the password, or does not (an empty part program, a run under way). nextSpeed
    // switches the motor speed and answers the speed code then in force; without it the switch is not
    // available.
    CSysAdminDlg(std::function<Unlock()> unlock, std::function<int()> nextSpeed, CWnd* parent = nullptr);

    void OnPassword();
    void OnSlowMode();
    bool IsUnlocked() const { return m_bUnlocked; }

    BOOL m_bLockEdit = FALSE;
    BOOL m_bLockPasswords = FALSE;
    // The speed in force as GetSoftLimits(50) gives it: 100 normal, 101 slow, 102 extra slow.
    int m_nSpeedCode = 100;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    void EnableLocks(bool enable);
    void ShowSpeed();

    std::function<Unlock()> m_unlock;
    std::function<int()> m_nextSpeed;
    bool m_bUnlocked = false;
};
