// The simulator's local socket: the client library's controller lines, the I/O board's calls and
// the simulator's own commands arrive here as frames, any number of connections at a time.
#pragma once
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
        int fd;
        CSimFrameDecoder decoder;
    };
    // False when the client must be dropped.
    bool Serve(CClient& client);
    CString Answer(char kind, const CString& payload, char& answerKind);

    int m_listen = -1;
    CString m_path;
    std::vector<CClient> m_clients;
};
