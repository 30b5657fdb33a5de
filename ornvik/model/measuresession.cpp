/*
 * Adding a hit or clearing the list changes the taken count with it; taking hits out leaves the
 * count alone.
 */
#include "ornvik/model/measuresession.h"
#include "ornvik/model/featrecords.h"

void CMeasureSession::AddHit(hit_tp* hit) {
    m_hits.AddTail(hit);
    ++hitsTaken;
}

void CMeasureSession::ClearHits() {
    m_hits.DeleteAll();
    hitsTaken = 0;
}

void CMeasureSession::TakeHits(CObList& dest) { dest.AddTail(&m_hits); }

// An empty list has no tail to remove, hence the test.
hit_tp* CMeasureSession::TakeLastHit() {
    return m_hits.IsEmpty() ? nullptr : static_cast<hit_tp*>(m_hits.RemoveTail());
}

hit_tp* CMeasureSession::LastHit() const {
    return m_hits.IsEmpty() ? nullptr : static_cast<hit_tp*>(m_hits.GetAt(m_hits.GetTailPosition()));
}
