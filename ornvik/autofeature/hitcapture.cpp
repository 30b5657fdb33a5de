/*
 * Starts and ends a point capture by setting the host's shared session, required hit count and
 * prompt. Both ends first drop the pending path and the old hits, so that no capture inherits
 * points from the one before.
 */
#include "hitcapture.h"
#include "autofeaturehost.h"
#include "framework/core/stringtable.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/file.h"

void CAutoFeatureHitCapture::BeginCapture(int count, UINT promptId, int command) {
    CFeatureHost& features = m_host.Features();
    DiscardPendingPath(features);
    features.session.ClearHits();
    m_host.SetRequiredHits(count);
    features.ShowPrompt(AfxLoadString(promptId));
    features.session.command = command;
}

void CAutoFeatureHitCapture::EndCapture() {
    CFeatureHost& features = m_host.Features();
    DiscardPendingPath(features);
    features.session.ClearHits();
    m_host.SetRequiredHits(0);
    features.ShowPrompt("");
    features.session.command = 0;
}

// Flattens the hits into x, y, z triples in list order, so two hits give six values; entries of
// another type are skipped.
std::vector<double> CAutoFeatureHitCapture::CurrentHits() const {
    std::vector<double> xyz;
    const CObList& hits = m_host.Features().session.Hits();
    for (POSITION pos = hits.GetHeadPosition(); pos;)
        if (const auto* hit = dynamic_cast<const hit_tp*>(hits.GetNext(pos)))
            xyz.insert(xyz.end(), hit->point, hit->point + 3);
    return xyz;
}
