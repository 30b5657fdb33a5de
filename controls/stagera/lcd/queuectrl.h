// The table control of the command-queue builds (InterfaceType 4): every method queues its handshake
// and command strings for the communication thread, moves with hold get an in-position record, and
// the control's window turns the thread's reports into events: Point and DROUpdate from a 200 ms
// timer, DCCError, DCCKeyPressed and InPosition from the thread's posted messages. Each build adds
// its transport.
#pragma once
#include <memory>
#include "controls/stagera/stageractrl.h"
#include "framework/gui/wnd.h"
#include "queuebuild.h"
#include "queuestate.h"

class CPmacStatusWnd;

class CQueueCtrl : public CStageraCtrl, public CWnd {
    DECLARE_DYNAMIC(CQueueCtrl)
public:
    CQueueCtrl(const OrnControlSite* site, const CQueueBuild& build);
    // A build destroys the window in its own destructor, while its link can still be closed.
    ~CQueueCtrl() override;

    // Creates the control's window, which opens the link; hidden and without a parent until the host
    // places it. False when the link cannot be opened.
    BOOL CreateControlWindow();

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
    void AbsoluteBlendMoveHold(double x, double y, double z, double rec, double hold) override;
    void AbsoluteMoveHold(double x, double y, double z, double rec, double hold) override;
    void ReleaseHold() override;
    void SetInPosZoneSize(double size) override;
    short InterfaceType() override;
    void SetFontName(const CString& face) override;

    // The line drawn on the control's face.
    CString FaceText() const;
    // The status window: opened by a double click on the control, closed by the next.
    void ToggleStatusWindow();
    CPmacStatusWnd* StatusWindow() const { return m_statusWnd.get(); }
    // The property page in a sheet of its own, as a host shows it.
    INT_PTR ShowPropertyPage();
    // "Download Code": the controller program, checked first, through the command queue.
    void DownloadCode();
    long GetPollingDelay() const { return m_pollingDelay; }

    CQueueState& State() { return m_state; }
    std::vector<CString> QueuedTexts() const { return m_state.QueuedTexts(); }
    const CQueueBuild& Build() const { return m_build; }

protected:
    // The build's link: opened when the window is created (false fails the creation), closed when
    // it is destroyed.
    virtual bool OpenLink() = 0;
    virtual void CloseLink() = 0;

    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnDestroy() override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnPaint() override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnAboutBox() override;

    LRESULT OnMissed(WPARAM, LPARAM lParam);
    LRESULT OnTrip(WPARAM, LPARAM lParam);
    LRESULT OnLimits(WPARAM, LPARAM lParam);
    LRESULT OnGeneral(WPARAM, LPARAM lParam);
    LRESULT OnMotorsOff(WPARAM, LPARAM lParam);
    LRESULT OnInPosition(WPARAM, LPARAM);
    LRESULT OnKey(WPARAM, LPARAM lParam);
    LRESULT OnStatusChanged(WPARAM, LPARAM);
    LRESULT OnLinkChanged(WPARAM lost, LPARAM);

    DECLARE_MESSAGE_MAP()

    void StartEventTimer();
    void KillEventTimer();
    // A command after its handshake line.
    void QueueCommand(const char* handshake, const CString& command);
    // Puts the soft-limit request at the head of the queue and waits for the answer; soft limit
    // number code (0 to 5), or what was stored before when no answer came.
    double AskSoftLimit(short code);
    // The stored status position (X, Y, Z, rotary).
    void StoredPosition(double (&position)[4]) const;
    void ClearLatches();
    // What GetSoftLimits answers for the hold's code: 1 while the hold is in force, else 0.
    double MotionHeldAnswer() const { return m_motionHeld ? 1.0 : 0.0; }

    CQueueState m_state;

private:
    // Empties the queue and forgets the holds and the undelivered points, then queues the command.
    void AbandonQueue(const char* handshake, const char* command);
    void MotorsOffForClosing();
    void QueueMoveHold(const char* handshake, double x, double y, double z, double rec, double hold);
    void FireLatched(int latch, short code, LPARAM lParam);
    // Holds the move under way where it stands, or lets it go on to its target.
    void HoldMotion(bool hold);

    const CQueueBuild m_build;
    std::unique_ptr<CPmacStatusWnd> m_statusWnd;
    // Display copies of flags 31, 3 and 29, refreshed by the timer.
    int m_homed = 0, m_ready = 0, m_motors = 0;
    bool m_latches[4] = {};
    long m_pollingDelay = 51;
    int m_pointsToDeliver = 0;
    int m_dccRequested = 0;
    // The thread has told the window that the controller does not answer.
    bool m_linkLost = false;
    // The hold of ConfigPort's hold code is in force: an abort, a master reset and the motors off end it.
    bool m_motionHeld = false;
    double m_position[5] = {};  // X, Y, Z, A and tag of the last timer tick
};
