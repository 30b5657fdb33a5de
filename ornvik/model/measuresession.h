// The feature being measured: its measure command, how many hits it needs and how many are taken, and the
// hits themselves (hit_tp, machine coordinates, ball centres). The main window keeps one; hit entry fills
// it, feature completion reads it and the feature builders take its hits over.
#pragma once
#include <climits>
#include "framework/core/coll.h"

class hit_tp;

class CMeasureSession {
public:
    // The required hits of open-ended digitizing, which ends on the end-feature command.
    static constexpr int kAllHits = INT_MAX;

    CMeasureSession() = default;
    CMeasureSession(const CMeasureSession&) = delete;
    CMeasureSession& operator=(const CMeasureSession&) = delete;

    // Appends a hit the session then owns, and counts it taken.
    void AddHit(hit_tp* hit);
    // Deletes the hits; none taken. The command and the required hits stay.
    void ClearHits();
    // Moves the hits to the end of dest; the session keeps none.
    void TakeHits(CObList& dest);

    const CObList& Hits() const { return m_hits; }
    int HitCount() const { return m_hits.GetCount(); }
    bool HasHits() const { return !m_hits.IsEmpty(); }
    // The last hit, null without hits.
    hit_tp* LastHit() const;
    // The last hit out of the list, the caller's to delete; null without hits. Hits taken stay.
    hit_tp* TakeLastHit();
    bool IsComplete() const { return hitsTaken >= requiredHits; }

    int command = 0;       // 0 when none
    int requiredHits = 0;  // kAllHits for digitizing
    // Usually the listed hits; a point sets it back to 0 after its feature and the end-feature command
    // raises it to the required hits.
    int hitsTaken = 0;
    // The step of the ball-bar and one-step PCS macros, which set it to 0 when they start; the simulated
    // hits of the test command follow it.
    int macroStep = 0;

private:
    CObList m_hits;
};
