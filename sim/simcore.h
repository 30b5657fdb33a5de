// Everything the simulated machine is, behind one lock: the machine, its controller, the probe head,
// the I/O board, the laser unit and the line-laser scanner. Every transport and test takes the lock for each exchange.
#pragma once
#include <mutex>
#include "simcontroller.h"
#include "simdio.h"
#include "simhead.h"
#include "simlaser.h"
#include "simmachine.h"
#include "simscanner.h"

struct CSimCore {
    explicit CSimCore(const CSimSettings& settings)
        : machine(settings), controller(machine), laser(settings.laser, settings.seed), scanner(settings.seed) {}
    CSimCore(const CSimCore&) = delete;
    CSimCore& operator=(const CSimCore&) = delete;

    std::recursive_mutex mutex;
    CSimMachine machine;
    CSimController controller;
    CSimHead head;
    CSimDio dio;
    CSimLaser laser;
    CSimScanner scanner;
};
