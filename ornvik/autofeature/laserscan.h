// "Ornvik - Laser Scan Setup": the start and stop points of a straight line-laser pass, its speed and
// exposure; Start Scan drives the pass, while the main window reads the profiles on the way.
#pragma once
#include "framework/core/cstring.h"
#include "framework/gui/menu.h"
#include "ornvik/ui/cdialogdefault.h"

class CScanDialogHost;

class CLaserScan : public CDialogDefault {
    DECLARE_DYNAMIC(CLaserScan)
public:
    enum {
        IDD = 3506,
        IDC_START_POINT = 1000,
        IDC_STOP_POINT = 1001,
        IDC_START_SCAN = 1002,
        IDC_CENTER_FOCUS = 1003,
        IDC_AUTO_EXPOSURE = 1004,
        IDC_START_STATE = 2039,
        IDC_STOP_STATE = 2040,
        IDC_DISTANCE = 2041,
        IDC_SPEED = 2042,
        IDC_PASSES = 5022,
        IDC_CONSTANT_MOTION = 5048,
        IDC_SHOW_GRAPHICS = 5049,
        ID_JOYSTICK_MODE = 2516,
        ID_TARGET_HOMING = 40051,
    };
    static constexpr double kDefaultSpeed = 0.05;
    static constexpr double kPassShift = 1.0;  // inches along X from one pass to the next

    CLaserScan(CScanDialogHost& host, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnStartPoint();
    void OnStopPoint();
    void OnStartScan();
    void OnCenterFocus();
    void OnAutoExposure();
    void OnConstantMotion();
    void OnJoystickMode();
    void OnTargetHoming();
    // A speed below 0.001 becomes 0.01, then one above 1.0 becomes 0.05.
    static double LimitSpeed(double speed);

    int m_nPasses = 1;
    int m_bStopSet = 0, m_bStartSet = 0;
    int m_bConstantMotion = 1;
    CString m_strDistance;
    CString m_strSpeed;
    int m_bShowGraphicsAtEnd = 0;
    CString m_strPasses;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void UpdateEnabling();

    CScanDialogHost& m_host;
    CMenu m_menu;
};
