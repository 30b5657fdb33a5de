// The probe head's controller on its serial line: commands and replies end in a carriage return,
// and XOFF from the host holds the replies until XON.
#pragma once
#include <deque>
#include "simptyservice.h"

class CSimHeadLine : public CSimPtyService {
public:
    using CSimPtyService::CSimPtyService;
    ~CSimHeadLine() override { Stop(); }

protected:
    void ThreadFunc() override;
    void Reset() override;

private:
    void Receive(char byte);
    void Flush();

    CString m_command;
    bool m_bad = false;
    bool m_held = false;
    std::deque<CString> m_out;
};
