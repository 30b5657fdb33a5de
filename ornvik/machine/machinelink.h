// The machine link as the program keeps it: a machine that answers again after its link was lost may have
// been restarted, so it counts as not homed until a home is seen to complete, and no DCC move may go out
// before then.
#pragma once

class CMachineLink {
public:
    void Lost() { m_lost = true; }
    // True when the link had been lost: from now on a home is required.
    bool Back();
    bool IsLost() const { return m_lost; }
    // Every status of the controller's home flag: a home, by whichever command, starts from not homed, so
    // only a homed status after a not-homed one is a home that completed and not one left from before.
    void WatchHome(bool controllerHomed);
    bool HomeRequired() const { return m_homeRequired; }
    bool IsHomed(bool controllerHomed) const { return !m_homeRequired && controllerHomed; }

private:
    bool m_lost = false;
    bool m_homeRequired = false;
    bool m_unhomedSeen = false;
};
