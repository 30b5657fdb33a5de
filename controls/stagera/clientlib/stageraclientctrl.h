// The table control built on the controller's client library (InterfaceType 10): every method becomes
// a queued or immediate controller command, a communication thread reads the controller's status, and
// the control's window fires the events from a 200 ms timer and from the thread's posted messages.
#pragma once
#include <memory>
#include "controls/stagera/commandqueue.h"
#include "controls/stagera/stageractrl.h"
#include "framework/gui/wnd.h"
#include "approachdirection.h"
#include "commlog.h"
#include "commwatch.h"
#include "joystickstate.h"
#include "pmacdevice.h"
#include "pmacqueue.h"
#include "stageraresources.h"
#include "stagerasettings.h"
#include "tablestate.h"

struct CStageraClientOptions {
    // The controller connection; empty: the client library itself.
    std::unique_ptr<CPmacDevice> device;
    // False leaves the communication thread unstarted, so that a test turns it by hand.
    bool runThread = true;
};

// The control is its own window, as an ActiveX control is: the window fires every event.
class CStageraStatusWnd;
class QObject;

class CStageraClientCtrl : public CStageraCtrl, public CWnd {
    DECLARE_DYNAMIC(CStageraClientCtrl)
public:
    // The context menu and the commands a host may send to the control's window.
    static constexpr UINT kContextMenuId = kStageraResourceBase + 201;
    enum : UINT {
        ID_SCALE_FACTORS = 101, ID_JOYSTICK_DEFAULTS = 102, ID_MASTER_RESET = 103, ID_GO_HOME = 107,
        ID_MOTORS_ON = 108, ID_MOTORS_OFF = 111, ID_PMAC_COMMAND = 117, ID_DEBUG_LOGGING = 32770,
    };

    explicit CStageraClientCtrl(const OrnControlSite* site, CStageraClientOptions options = {});
    ~CStageraClientCtrl() override;

    // Creates the control's window, which opens the controller and starts the thread and the timer;
    // hidden and without a parent until the host places it.
    BOOL CreateControlWindow();

    void Start() override;
    void Stop() override;
    void AbsoluteMove(double x, double y, double z, double rec) override;
    void ModeDCC() override;
    void ModeJOY() override;
    void MeasurementMove(double x, double y, double z, double rec) override;
    void BufferInsertModeOn() override;
    void BufferInsertModeOff() override;
    void AbsoluteBlendMove(double x, double y, double z, double rec) override;
    void Test3() override;
    void SetDelay(short delay) override;
    void SetPCSAxis(double a1, double a2, double a3, double a4, double a5, double a6, double a7, double a8,
                    double a9) override;
    void SetPCSOrigin(double x, double y, double z) override;
    bool IsMotorOn() override;
    bool IsHomed() override;
    void ConfigPort(short code) override;
    void ReqPts(short count) override;
    double GetTraverseSpeed() override;
    double GetProbingSpeed() override;
    void SetProbingSpeed(double speed) override;
    void AbsoluteRotaryMove(double r) override;
    void SetTraverseSpeed(double speed) override;
    void AbortProgram() override;
    void MasterReset() override;
    void MotorsOn() override;
    void MotorsOff() override;
    void GoHome() override;
    short IsDCC() override;
    double GetSoftLimits(short code) override;
    void AbsoluteBlendMoveHold(double x, double y, double z, double rec, double hold) override;
    void AbsoluteMoveHold(double x, double y, double z, double rec, double hold) override;
    void ReleaseHold() override;
    void SetInPosZoneSize(double size) override;
    short InterfaceType() override;
    void SetFontName(const CString& face) override;

    // The joystick calibration and the log-file selection (dialogs 203 and 215).
    void ShowJoystickDialog();
    void ShowLogDialog();
    // The context menu at a screen point, the command window, the status window (opened or closed),
    // the about box and the property page.
    void ShowContextMenu(CPoint at);
    void ShowCommandWindow();
    void ToggleStatusWindow();
    CStageraStatusWnd* GetStatusWindow() const { return m_statusWnd.get(); }
    void OnAboutBox() override;
    INT_PTR ShowPropertyPage();

    // The line drawn on the control's face.
    CString FaceText() const;
    // The communication thread of the window, or nullptr before it exists.
    CCommWatch* Comm() { return m_comm.get(); }
    CCommLog& Log() { return m_log; }
    CStageraSettings& Settings() { return m_settings; }
    CJoystickState& Joystick() { return m_joystick; }
    // The records still queued, head first.
    std::vector<CString> QueuedTexts() const { return m_queue.Texts(); }
    int ReadCounter() const;
    int BadLengthCount() const;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnDestroy() override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnPaint() override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;

    LRESULT OnTrip(WPARAM, LPARAM);
    LRESULT OnOutOfLimits(WPARAM, LPARAM);
    LRESULT OnGeneralError(WPARAM, LPARAM);
    LRESULT OnKey1(WPARAM, LPARAM);
    LRESULT OnKey3(WPARAM, LPARAM);
    LRESULT OnOperatorMessage(WPARAM, LPARAM);
    LRESULT OnLinkChanged(WPARAM lost, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    void QueueMove(int code, double x, double y, double z, double rec, double hold);
    // The machine moves otherwise or the queue is dropped: the queued measuring moves' directions go.
    void ForgetMeasureDirections();
    void SendConfig(const char* line, const char* logLine);
    void FireLatestError(short code, const char* logLine);
    double LatestTag() const;
    CString m_shownFace;  // the line the face was last drawn with

    CStageraSettings m_settings;
    CCommLog m_log;
    std::unique_ptr<CPmacDevice> m_device;
    CCommandQueue m_queue;
    CTableState m_state;
    CPmacQueue m_pmac;
    CJoystickState m_joystick;
    CApproachDirection m_approach;
    std::unique_ptr<CCommWatch> m_comm;
    const bool m_runThread;
    // The joystick calibration was read at window creation, so closing may store it back.
    bool m_calibrationRead = false;
    std::unique_ptr<CStageraStatusWnd> m_statusWnd;
    std::unique_ptr<QObject> m_rightDoubleClick;
};
