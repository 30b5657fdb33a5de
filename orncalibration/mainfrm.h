// OrnCalibration's main window: the machine strip and prompt strip, the hosted table control and the
// hidden chart control, the machine commands, the log file and the laser link.
#pragma once
#include <cstdint>
#include <cstdio>
#include "framework/gui/dialogbar.h"
#include "framework/gui/mdiframe.h"
#include "framework/gui/rebar.h"
#include "framework/gui/statusbar.h"
#include "framework/gui/toolbar.h"
#include "framework/core/coll.h"
#include "laserlink.h"
#include "ornvik/machine/comp/linearcomp.h"
#include "ornvik/machine/hosts/chart.h"
#include "ornvik/machine/hosts/stagera.h"
#include "serialwnd.h"

class CReadoutDlg;

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;
    BOOL DestroyWindow() override;

    void MotorsOn() { m_Stagera.MotorsOn(); }
    void MotorsOff() { m_Stagera.MotorsOff(); }
    BOOL IsMotorOn() { return m_Stagera.IsMotorOn(); }
    BOOL EnsureMotors(BOOL on);
    // FALSE when no move was made (the machine is not homed). The joystick comes back once the move ended.
    BOOL MoveTo(double x, double y, double z, BOOL joystickAfter);
    void MoveAxis(int axis, double value, BOOL absolute);
    void OnHome();
    void WriteLog(const char* message);
    BOOL IsLaserAttached() const { return m_bLaserAttached; }
    void SetLaserAttached() { m_bLaserAttached = TRUE; }
    void UpdateStatusStrip();
    void UpdatePrompt();
    // The table control's position report.
    void OnDROUpdate(double x, double y, double z, double r);

    // DRO compensation by the tables of "Lerror.DAT". A table that cannot give a map (two points of one
    // nominal) is refused with a message and the tables stay as they were.
    void LoadCompTables();
    void DeleteCompTables();
    void CompensateDro(double& x, double& y, double& z) const;
    void SetCompensationOn() { m_bCompensation = TRUE; }
    void SetCompensationOff() { m_bCompensation = FALSE; }
    const CObArray& GetCompTable(int axis) const { return m_CompTables[axis]; }
    void OnToggleReadout();
    void OnToggleMotors();
    // The controller reset: MasterReset, then AbortProgram.
    void OnReset();

    // The laser link.
    bool OpenLaserPort();
    LRESULT OnSerialEvent(WPARAM wParam, LPARAM lParam);
    void ProcessLaserRecord(const CString& record) { m_Laser.ProcessLaserRecord(record); }
    bool SendLaserText(const char* text) { return m_Laser.Send(text); }
    void SendLaserCommand(int command) { m_Laser.SendLaserCommand(command); }
    void StartATCUpdate() { m_Laser.StartATCUpdate(); }
    void ComputeEnvironment() { m_Laser.ComputeEnvironment(); }
    double LaserValueOf(BOOL addOffset, double raw) const { return m_Laser.LaserValueOf(addOffset, raw); }
    double LaserValue(BOOL addOffset) const { return m_Laser.LaserValue(addOffset); }
    static CString FormatValue(double value) { return CLaserLink::FormatValue(value); }
    void SetAveragingOn() { m_Laser.m_bAveraging = true; }
    void SetAveragingOff() { m_Laser.m_bAveraging = false; }
    void StartCollecting() { m_Laser.m_bCollect = true; }
    void StopCollecting() { m_Laser.m_bCollect = false; }
    bool IsCollecting() const { return m_Laser.m_bCollect; }
    bool IsAverageReady() const { return m_Laser.m_bAverageReady; }
    void SetAverageReady() { m_Laser.m_bAverageReady = true; }
    void ClearAverageReady() { m_Laser.m_bAverageReady = false; }
    double GetAverage() const { return m_Laser.m_dAverage; }
    void SetAverageCount(int n) { m_Laser.SetAverageCount(n); }
    void ClearAverage() { m_Laser.ClearAverage(); }

    CChart m_Chart;
    BOOL m_bLogging = FALSE;
    CSerialWnd m_LaserPort;
    CLaserLink m_Laser;
    CStagera m_Stagera;
    double m_dRawPos[3] = {0, 0, 0};
    double m_dCompPos[3] = {0, 0, 0};
    int m_nDroDecimals = 6;
    int m_nPromptState = 0;
    int m_nMaterialIndex = 0;
    int m_nDwellPrecision = 4;
    int m_nDwellValue = 20;
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
    CDialogBar m_wndMachineStrip;
    CDialogBar m_wndPromptStrip;
    // The tool bar and the machine strip are bands of the first, the prompt strip of the second.
    CReBar m_wndReBar;
    CReBar m_wndPromptReBar;
    BOOL m_bLaserAttached = FALSE;
    BOOL m_bCompensation = FALSE;
    CReadoutDlg* m_pReadout = nullptr;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    // The table control keeps to the client's top edge, below the bars, and stays hidden until the read-out opens.
    void OnMove(int x, int y) override;
    void LayoutTableControl();
    // The frame object goes with its window.
    void PostNcDestroy() override { delete this; }
    void OnSetupInterface();
    void OnSelectCommPort();
    void OnStartLogging();
    // The strips' texts are no commands: they stay enabled.
    void OnUpdateStripText(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

    DECLARE_MESSAGE_MAP()

private:
    // The hand-back to the joystick after a move, once the position reports show the move ended: at the
    // target within the in-position band, or standing still (steps within the still band) for the settle time.
    void WatchMoveEnd();
    static constexpr int kTableStripHeight = 12;
    static constexpr double kInPositionBand = 0.0005;
    static constexpr double kStillBand = 0.00001;
    static constexpr std::int64_t kMoveSettleMs = 1000;
    bool m_bJoystickAfterMove = false;
    double m_dMoveTarget[3] = {0, 0, 0};
    double m_dMoveLast[3] = {0, 0, 0};
    std::int64_t m_nMoveStillSinceMs = 0;

    std::FILE* m_pLogFile = nullptr;
    CObArray m_CompTables[3];
    // The calibration program takes no home offset.
    int m_nNoHomeOffset = 0;
    CLinearComp m_Comp{m_CompTables[0], m_CompTables[1], m_CompTables[2], m_nNoHomeOffset};
};

// Interface types of motorised machines, with speed, motor and mode controls.
inline bool IsMotorisedInterface(short type) { return type == 10 || type == 11 || type == 12 || type == 17; }

// The application's main window as the calibration program's frame, or nullptr.
CMainFrame* GetMainFrame();
