/*
 * Turns the return of a lost link into a home requirement, which a not-homed and then a homed
 * status end.
 */
#include "machinelink.h"

bool CMachineLink::Back() {
    if (!m_lost) return false;
    m_lost = false;
    m_homeRequired = true;
    m_unhomedSeen = false;
    return true;
}

void CMachineLink::WatchHome(bool controllerHomed) {
    if (!m_homeRequired) return;
    if (!controllerHomed)
        m_unhomedSeen = true;
    else if (m_unhomedSeen)
        m_homeRequired = m_unhomedSeen = false;
}
