// The controller's side of the dual-ported memory: takes each command from the mailbox and answers
// with the report line (an empty response for a line without one, or one the controller refuses).
#pragma once
#include "platform/pmac/protocol/mailbox.h"
#include "simservice.h"

class CSimMailboxServer : public CSimService {
public:
    explicit CSimMailboxServer(CSimCore& core) : CSimService(core) {}
    ~CSimMailboxServer() override { Stop(); }
    bool Start(CString& error) override;

protected:
    void ThreadFunc() override;
    void Close() override { m_mailbox.Close(); }

private:
    // Answers one waiting command; false when there is none (or the last answer was not read yet).
    bool ServeOne();
    CDpramMailbox m_mailbox;
};
