// The communication thread: it asks the controller for a status snapshot (the controller answers with
// its next update, which paces the thread), waits until it is ready, reads and decodes it, turns
// latched points, errors and key presses into work for the control's window, tests the arrival of a
// move with hold, dispatches the queue, and sends the joystick's deflection. While a cycle finds
// nothing new and nothing is asked of the controller, the next one waits for the idle pace (or the
// next line sent or record queued), so an idle machine costs a few exchanges a second. It never
// fires an event: it appends points and posts messages to the window, the loss and return of the
// link among them.
// A controller that does not answer is tried again after a growing delay.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include "controls/stagera/idlepace.h"
#include "controls/stagera/linkstate.h"
#include "framework/core/cstring.h"
#include "framework/core/workerthread.h"
#include "framework/gui/messages.h"
#include "platform/pmac/protocol/simjoystick.h"

class CCommandQueue;
class CCommLog;
class CJoystickState;
class CPmacDevice;
class CPmacQueue;
struct CPmacStatus;
struct CTableState;

// Messages posted to the control's window.
inline constexpr UINT WM_STAGERA_TRIP = 1046;         // DCCError 2
inline constexpr UINT WM_STAGERA_LIMITS = 1047;       // DCCError 3
inline constexpr UINT WM_STAGERA_GENERAL = 1048;      // DCCError 4
inline constexpr UINT WM_STAGERA_KEY1 = 1051;         // DCCKeyPressed 1051
inline constexpr UINT WM_STAGERA_KEY3 = 1052;         // DCCKeyPressed 1052
inline constexpr UINT WM_STAGERA_OPERATOR = WM_APP + 0x110;  // a fault message for the operator

class CCommWatch : public CWorkerThread {
public:
    CCommWatch(CPmacDevice& device, CCommLog& log, CCommandQueue& queue, CTableState& state, CPmacQueue& dispatch,
               CJoystickState& joystick, CWnd& window);
    ~CCommWatch() override;

    // One turn of the handshake: 0 asks for a snapshot, 1 waits until it is ready, 2 reads it. False
    // when the controller did not answer; the handshake then starts again.
    bool Turn();
    // A turn and what it tells of the link: lost when the controller does not answer, back once a snapshot
    // of the machine is in again. False when the controller did not answer.
    bool TurnAndWatch();
    int HandshakeState() const { return m_handshake; }
    const CLinkState& Link() const { return m_link; }

    // The window's side of a fault message: its text, and the operator's OK.
    CString OperatorMessage() const;
    void OperatorAnswered();
    // Ends every wait for the operator and every rest between cycles, now and later: the window is
    // going away.
    void CancelOperatorWaits();
    // Ends the rest between cycles: something was sent or queued for the controller.
    void Stir();
    // True while the thread rests between the cycles of an idle machine.
    bool Resting() const { return m_pace.Resting(); }

protected:
    void ThreadFunc() override;

private:
    bool ReadStatus();
    void HandleReply(const CString& reply);
    void ShowFaults(const CPmacStatus& status);
    // The axes of a fault, as " X " ... from the controller's axis bits.
    CString FaultAxes();
    // Shows the text and waits for OK: on the user-interface thread at once, else through the window.
    void AskOperator(const CString& text);
    void ClearLatch();
    void PollJoystick();
    // After a whole cycle: on at once when it found or did something, else a rest until the next
    // event tick.
    void Pace();

    CPmacDevice& m_device;
    CCommLog& m_log;
    CCommandQueue& m_queue;
    CTableState& m_state;
    CPmacQueue& m_dispatch;
    CJoystickState& m_joystick;
    CWnd& m_window;
    const std::thread::id m_uiThread;
    int m_handshake = 0;
    // The speed changes sent when the snapshot being read was asked for.
    int m_speedChangesAtRequest = 0;
    CLinkState m_link;
    // A snapshot was taken in since the controller last failed to answer.
    bool m_snapshotTaken = false;
    // The point latched in an earlier cycle.
    bool m_latched = false;
    double m_latchedTag = 0;

    mutable std::mutex m_operatorMutex;
    std::condition_variable m_operatorCv;
    CString m_operatorText;
    bool m_operatorAnswered = false;
    bool m_operatorCancelled = false;

    // What the last cycle read, to tell a cycle that found something new.
    bool m_cycleNew = true;
    CString m_lastReply;
    CJoystickPosition m_lastJoystick;
    CIdlePace m_pace;
};
