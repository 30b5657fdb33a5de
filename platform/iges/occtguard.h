// Open CASCADE's signal handlers for the length of one call into it, so that a fault deep in a read
// surfaces as a Standard_Failure at the nearest OCC_CATCH_SIGNALS; the handlers in place before come back
// afterwards. Build with OCC_CONVERT_SIGNALS, as the library itself is.
#pragma once
#include <csignal>
#include <iterator>

class OcctSignalGuard {
public:
    OcctSignalGuard();
    ~OcctSignalGuard();
    OcctSignalGuard(const OcctSignalGuard&) = delete;
    OcctSignalGuard& operator=(const OcctSignalGuard&) = delete;

private:
    static constexpr int kSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGILL, SIGFPE, SIGBUS, SIGSEGV, SIGSYS};
    struct sigaction m_saved[std::size(kSignals)];
};
