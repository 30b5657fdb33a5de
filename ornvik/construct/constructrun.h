// What the construction handlers read of the automatic run: whether one is replaying a program, and the
// master step it replays, with the sources and options that step recorded.
#pragma once
#include "framework/core/types.h"

class CRunStatus;
class ent_tp;

class CConstructRun {
public:
    // The run as it stands: the document's run status and the program-wide master step.
    static CConstructRun Current(const CRunStatus& run);
    CConstructRun(bool active, const ent_tp* master) : m_active(active), m_master(master) {}

    bool IsActive() const { return m_active; }
    // Null outside a run, and in a run that replays no step.
    const ent_tp* Master() const { return m_active ? m_master : nullptr; }
    // The master's recorded sources (unique ids), the n-th from 1, or the default.
    int SourceEntries() const;
    double SourceAt(int n, double def) const;
    // The master's stored source count, construction kind and option, plane, axis and size-mode characters.
    int SourceCount() const;
    int ConstructKind() const;
    int ConstructOption() const;
    char Plane() const;
    char AxisCode() const;
    char SizeMode() const;

private:
    bool m_active;
    const ent_tp* m_master;
};

// The command whose handler rebuilds a stored step (ID_REPLAY_RECALL for the feature recall), 0 for a step
// that no construction made.
UINT ReplayCommandOf(const ent_tp& step);
