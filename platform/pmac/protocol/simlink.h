// The device stand-ins' link to the simulated machine: one local socket connection, one request at a time.
// A dropped or garbled connection is closed and made again on the next request.
#pragma once
#include <mutex>
#include "framework/core/cstring.h"
#include "framework/core/sync.h"

// The simulator's socket in the runtime folder.
CString SimSocketPath();

class CSimLink {
public:
    CSimLink() = default;
    ~CSimLink();
    CSimLink(const CSimLink&) = delete;
    CSimLink& operator=(const CSimLink&) = delete;

    // Connects to SimSocketPath() as it reads now; false when no simulator listens.
    bool Connect();
    void Disconnect();
    // Sends one frame and waits for its answer; false (and disconnected) when the link fails,
    // the answer is garbled or timeoutMs passes on the suite's clock.
    bool Exchange(char kind, const CString& payload, CString& answer, DWORD timeoutMs = 5000);
    // Exchange with one fresh connection when the old one turns out to be dead before the frame went
    // out; a frame that went out is never sent again.
    bool Request(char kind, const CString& payload, CString& answer, DWORD timeoutMs = 5000);

private:
    // delivered: the whole frame went out, so the simulator may have run it whatever came back.
    bool ExchangeLocked(char kind, const CString& payload, CString& answer, DWORD timeoutMs,
                        bool* delivered = nullptr);
    bool ConnectLocked();
    void DisconnectLocked();

    std::mutex m_mutex;
    int m_fd = -1;
};
