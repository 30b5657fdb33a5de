// The laser measuring unit on a serial line of its own (9600 baud, 8N1, XON/XOFF). The master side of a
// pseudo-terminal has no line discipline, so the unit honours XON and XOFF itself.
#pragma once
#include "simptyservice.h"

class CSimLaserLine : public CSimPtyService {
public:
    using CSimPtyService::CSimPtyService;
    ~CSimLaserLine() override { Stop(); }

protected:
    void ThreadFunc() override;
};
