// The simulated machine with its transports: the socket of the client library, the I/O board and the
// command interface, the serial command line, the probe head's line, the laser
// unit's line and the dual-ported memory.
// Tests run it in-process; "cmmsim" runs it as a program.
#pragma once
#include <memory>
#include "framework/core/singleinstance.h"
#include "simcore.h"
#include "simheadline.h"
#include "simlaserline.h"
#include "simmailboxserver.h"
#include "simsocketserver.h"
#include "simtableline.h"

struct CSimulatorOptions {
    CSimSettings settings;   // settings.scene empty: the default scene
    bool socket = true;
    bool tableLine = true;
    bool headLine = true;
    bool mailbox = true;
    bool laserLine = true;
    CString tablePort = "COM1";
    CString headPort = "COM2";
    CString laserPort = "COM3";
};

class CSimulator {
public:
    CSimulator() = default;
    ~CSimulator() { Stop(); }
    CSimulator(const CSimulator&) = delete;
    CSimulator& operator=(const CSimulator&) = delete;

    // False, with the reason (a scene error names its line), when the simulator cannot start.
    bool Start(const CSimulatorOptions& options, CString& error);
    void Stop();
    bool IsRunning() const { return m_core != nullptr; }

    CSimCore& Core() { return *m_core; }
    CString Command(const CString& line);
    // The pseudo-terminals' own paths (the port names link to them in the runtime folder).
    CString TableTerminal() const;
    CString HeadTerminal() const;
    CString LaserTerminal() const;

private:
    std::unique_ptr<CSingleInstance> m_instance;
    std::unique_ptr<CSimCore> m_core;
    std::unique_ptr<CSimSocketServer> m_socket;
    std::unique_ptr<CSimTableLine> m_table;
    std::unique_ptr<CSimHeadLine> m_head;
    std::unique_ptr<CSimLaserLine> m_laser;
    std::unique_ptr<CSimMailboxServer> m_mailbox;
};

// The scene that ships with the simulator.
CString DefaultScenePath();
