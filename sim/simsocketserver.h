// The simulator's local socket: the client library's controller lines, the I/O board's calls and
// the simulator's own commands arrive here as frames, any number of connections at a time.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>
#include "platform/pmac/protocol/simframe.h"
#include "simservice.h"

class CSimSocketServer : public CSimService {
public:
    explicit CSimSocketServer(CSimCore& core) : CSimService(core) {}
    ~CSimSocketServer() override { Stop(); }
    bool Start(CString& error) override;
    const CString& Path() const { return m_path; }

protected:
    void ThreadFunc() override;
    void Close() override;

private:
    struct CClient {
        int fd = -1;
        CSimFrameDecoder decoder;
        // A controller line that waits for the next update, and what the client sent after it.
        bool waiting = false;
        std::int64_t dueMs = 0;
        CString line;
        CString rest;
    };
    // False when the client must be dropped.
    bool Serve(CClient& client);
    // Answers the frames of the bytes until one has to wait; false when the client must be dropped.
    bool Take(CClient& client, std::string_view data);
    bool Send(CClient& client, char kind, const CString& answer);
    // Answers the waiting line once its time has come.
    bool AnswerWaiting(CClient& client, std::int64_t nowMs);
    CString Answer(char kind, const CString& payload, char& answerKind);

    int m_listen = -1;
    CString m_path;
    std::vector<CClient> m_clients;
};
