// The client library's command queue: records of controller assignments followed by a command code
// written to M759, queued by the control's methods and dispatched one at a time by the communication
// thread whenever the controller is clear to send. Moves wait for DCC mode, and a move with hold stops
// all sending until the host releases it.
#pragma once
#include "framework/core/cstring.h"

class CCommandQueue;
class CCommLog;
class CPmacDevice;
struct CTableState;

class CPmacQueue {
public:
    CPmacQueue(CCommandQueue& queue, CTableState& state, CPmacDevice& device, CCommLog& log)
        : m_queue(queue), m_state(state), m_device(device), m_log(log) {}

    // "M759=" and code + 256 with six decimals; a move with hold goes as an absolute move.
    static CString CodeText(int code);
    // The move tag travels to the controller with six decimals and comes back as a 48-bit float: tags
    // on that grid are 0.000001 apart, so a reported tag within half of that is the same tag.
    static bool TagsMatch(double reported, double expected);

    void AppendRecord(int code, double value, const CString& assignments, double hold);
    void AppendCmdRecord(int code, double value);
    void AddHeadCmdRecord(int code, double value);
    // Sends the code at once, bypassing the queue.
    void SendCode(int code);
    // Empties the command queue and the undelivered points.
    void Empty();

    // Run by the communication thread after a status read that left clear to send set.
    void SendNextRecord();
    // Ends the hold once the controller reports the held move's tag; false when nothing changed.
    bool ReleaseHold();

private:
    CCommandQueue& m_queue;
    CTableState& m_state;
    CPmacDevice& m_device;
    CCommLog& m_log;
};

// Command codes of the controller program (sent as code + 256).
enum EStageraCode : int {
    CODE_MEASURE_MOVE = 16,
    CODE_ABSOLUTE_MOVE = 18,
    CODE_BLEND_MOVE = 19,
    CODE_ROTARY_MOVE = 20,
    CODE_HOLD_MOVE = 28,
    CODE_JOYSTICK_MODE = 33,
    CODE_DCC_MODE = 34,
    CODE_PCS_AXES = 35,
    CODE_MASTER_RESET = 45,
    CODE_ABORT = 46,
    CODE_MOTORS_ON = 47,
    CODE_MOTORS_OFF = 48,
    CODE_HOME = 49,
    CODE_PROBING_SPEED = 52,
    CODE_TRAVERSE_SPEED = 53,
    CODE_PROBE_OFF = 57,
    CODE_PROBE_ON = 58,
    CODE_SCANNING_OFF = 59,
    CODE_SCANNING_ON = 60,
};
