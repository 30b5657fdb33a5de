#include "occtguard.h"
#include <OSD.hxx>

OcctSignalGuard::OcctSignalGuard() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], nullptr, &m_saved[i]);
    // No floating-point traps: the callers' arithmetic keeps its quiet NaN and infinity.
    OSD::SetSignal(OSD_SignalMode_Set, Standard_False);
}

OcctSignalGuard::~OcctSignalGuard() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &m_saved[i], nullptr);
}
