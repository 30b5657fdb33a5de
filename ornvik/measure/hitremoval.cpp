// Taking back the last hit of the feature being measured.
#include "framework/core/coll.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/measuresession.h"
#include "ornvik/probe/stylusdb.h"
#include "hitentry.h"
#include "measureids.h"
#include "measuring.h"

namespace {
// A hit teaches its MP, or an SO, its MP and an SO, at the end of the path. Those go, with the motion
// attributes among them, and nothing before them: a point there is a clearance point the operator taught,
// without which the next path could run into the part. The first element of the path always stays.
void RemoveTaughtHit(CPmacArray& path) {
    bool trailingSo = false, mpGone = false;
    for (int i = path.GetSize() - 1; i >= 1; --i) {
        CObject* element = path.GetAt(i);
        if (const CPmacPt* pt = CPmacArray::AsPoint(element)) {
            const int kind = pt->GetKind();
            const bool trailing = kind == CPmacPt::kSO && !mpGone && !trailingSo;
            const bool leading = kind == CPmacPt::kSO && mpGone && trailingSo;
            if (!trailing && !leading && !(kind == CPmacPt::kMP && !mpGone)) return;
            path.RemoveAt(i);
            delete element;
            if (leading || (kind == CPmacPt::kMP && !trailingSo)) return;
            (kind == CPmacPt::kMP ? mpGone : trailingSo) = true;
        } else {
            path.RemoveAt(i);
            delete element;
        }
    }
}
}  // namespace

void CHitEntry::RemoveLastHit() {
    CMeasureSession& s = m_session;
    if (s.command == 0 || s.hitsTaken <= 0) return;
    --s.hitsTaken;
    if (hit_tp* last = s.TakeLastHit()) {
        const int stylus = last->stylusId;
        delete last;
        if (const hit_tp* before = s.LastHit(); before && before->stylusId != stylus)
            TheStylusDb().ChangeStylus(before->stylusId, false, true, true);
    }
    switch (s.command) {
    case ID_RADIAL_CONTOUR_SCAN:
    case ID_RADIAL_CONTOUR_CAPTURE:
        SetRemaining(s.hitsTaken);
        m_host.RestoreStatusText();
        break;
    case ID_MEASURE_REQUALIFY:
        SetRemaining(s.requiredHits - s.hitsTaken);
        m_host.RestoreStatusText();
        break;
    case ID_OVAL_SLOT: ShowRadiusHitPrompt(); break;
    default: m_measuring.CompleteFeature(); break;
    }
    if (CPmacArray* path = m_measuring.Document().pendingPath) RemoveTaughtHit(*path);
    if (m_host.IsProfilerOpen()) m_host.RedrawProfileWindow();
}
