// The floating digital read-out: the machine position, raw or compensated, the laser value and, on a
// motorised machine, the motors, mode and joystick speed. Its placement is kept in the profile.
#pragma once
#include "framework/gui/dialog.h"

class CReadoutDlg : public CDialog {
    DECLARE_DYNAMIC(CReadoutDlg)
public:
    explicit CReadoutDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    void OnCancel() override;
    void Refresh();
    void UpdateCaption();
    // "Normal", "Slow", "X-Slow" for the speed codes 100, 101, 102; "Speed" otherwise.
    static const char* SpeedText(double softLimit);

    CString m_strX;
    CString m_strY;
    CString m_strZ;
    CString m_strLaser;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnSpeed();
    void OnMotors();
    void OnCompensation();

    DECLARE_MESSAGE_MAP()
};
