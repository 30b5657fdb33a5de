// What a command-queue control and its communication thread share: the command queue with its lock,
// and under the status lock the last status report, the hold flag, the points waiting for delivery,
// the in-position records and the controller's replies. When both locks are taken, the queue lock
// comes first.
#pragma once
#include <atomic>
#include "controls/stagera/commandqueue.h"
#include "controls/stagera/idlepace.h"
#include "controls/stagera/recordarray.h"
#include "inposlist.h"
#include "replywait.h"

inline constexpr int kSoftLimitCount = 6;
inline constexpr int kSettingsCount = 7;
inline constexpr int kSettingTraverseSpeed = 0;
inline constexpr int kSettingProbingSpeed = 1;

class CQueueState {
public:
    CQueueState() = default;
    CQueueState(const CQueueState&) = delete;
    CQueueState& operator=(const CQueueState&) = delete;

    // Command strings with their prefix: at the tail (in insert mode in front of the insert
    // position), at the head, or at the tail whatever the mode. Each ends the thread's rest.
    void Queue(const CString& text);
    void QueueAtHead(const CString& text);
    void QueueAtTail(const CString& text);
    std::vector<CString> QueuedTexts() const { return queue.Texts(); }

    // Under the status lock.
    bool Flag(int k) const { return (flags >> k) & 1u; }
    // Deletes the points not delivered yet.
    void DeletePoints() { points.DeleteAll(); }

    CCommandQueue queue;
    mutable CCriticalSection statusLock;

    // Under the status lock: X, Y, Z, rotary and tag of the last status report and its flags.
    double values[5] = {};
    DWORD flags = 0;
    // A move with hold has been sent; ordinary commands wait until ReleaseHold.
    bool hold = false;
    // CTablePoint records in the order they were taken.
    CRecordArray points;
    CInPosList inPos;
    double approach[3] = {};
    double softLimits[kSoftLimitCount] = {};
    double settings[kSettingsCount] = {};

    // While a download is being queued the thread sends no idle poll.
    std::atomic<bool> download{false};
    // A clear of a latched point or error is on its way; "0102" ends it.
    std::atomic<bool> clearSent{false};
    // The status window is open: each status report repaints it.
    std::atomic<bool> statusShown{false};
    CReplyWait softLimitReply;
    // Each status report that has been stored.
    CReplyWait statusReply;
    // The thread's rest between the polls of an idle machine.
    CIdlePace pace;
};
