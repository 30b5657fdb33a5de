// The command-queue controller on its serial line: each line from the host is acknowledged
// (6, or 21 for a line it cannot read), followed by its checksum and, when due, a report line.
#pragma once
#include "simptyservice.h"

class CSimTableLine : public CSimPtyService {
public:
    using CSimPtyService::CSimPtyService;
    ~CSimTableLine() override { Stop(); }

    // The answer to one byte from the host: empty until a line ends.
    CString Receive(char byte);

protected:
    void ThreadFunc() override;
    void Reset() override {
        m_line.clear();
        m_bad = false;
    }

private:
    CString m_line;
    bool m_bad = false;
};
