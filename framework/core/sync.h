// Critical sections and events in place of the Win32 synchronisation objects.
#pragma once
#include <condition_variable>
#include <mutex>
#include "types.h"

constexpr DWORD INFINITE = 0xFFFFFFFFu;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;

class CCriticalSection {
public:
    void Lock() { m_mutex.lock(); }
    void Unlock() { m_mutex.unlock(); }
    bool TryLock() { return m_mutex.try_lock(); }
    // The lower-case names let std::lock_guard and std::unique_lock take a CCriticalSection.
    void lock() { Lock(); }
    void unlock() { Unlock(); }

private:
    // Recursive, so a thread may lock again what it already holds, with one Unlock for each Lock.
    std::recursive_mutex m_mutex;
};

// Unlocks only what it locked itself: a second Lock or Unlock on the same object does nothing. The
// critical section must outlive it.
class CSingleLock {
public:
    explicit CSingleLock(CCriticalSection* cs, bool initialLock = false) : m_cs(cs) {
        if (initialLock) Lock();
    }
    ~CSingleLock() { Unlock(); }
    void Lock() {
        if (!m_locked) { m_cs->Lock(); m_locked = true; }
    }
    void Unlock() {
        if (m_locked) { m_cs->Unlock(); m_locked = false; }
    }
    bool IsLocked() const { return m_locked; }

private:
    CCriticalSection* m_cs;
    bool m_locked = false;
};

// Auto-reset by default, where a successful Wait clears the signal. Signals do not add up: two
// SetEvent calls before a Wait let one Wait through.
class CEvent {
public:
    explicit CEvent(bool initiallyOwn = false, bool manualReset = false)
        : m_signalled(initiallyOwn), m_manual(manualReset) {}
    void SetEvent();
    void ResetEvent();
    // WAIT_OBJECT_0 when signalled, WAIT_TIMEOUT when the time ran out.
    DWORD Wait(DWORD milliseconds = INFINITE);
    bool IsSet() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_signalled;
    bool m_manual;
};
