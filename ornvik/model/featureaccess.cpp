/*
 * Finds steps of program object 1 by counting, renumbers them and resets the current hits.
 * GetFeature counts only steps that pass its filters, whereas ObListGetAt counts raw list entries,
 * so the same n can name different records. The walks share the host's counters: GetFeature and
 * RenumberFeatures both overwrite stepCount, and RenumberFeatures also rebuilds the feature
 * counters.
 */
#include "ornvik/model/featureaccess.h"
#include <cstdlib>
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/recoveryjournal.h"
#include "ornvik/model/systemstate.h"

ent_tp* GetFeature(CFeatureHost& host, std::int16_t n, bool skipDeleted, bool withMotionPath) {
    MainObject* program = host.GetProgramObject(1);
    if (!program || !program->steps || n == 0) return nullptr;
    CObList& steps = *program->steps;
    host.stepCount = steps.GetCount();
    int wanted = std::abs(int(n));
    if (host.stepCount < wanted) return nullptr;

    POSITION pos;
    int span;
    if (host.IsInsertPositionActive() || host.insertContinue) {
        pos = program->FindFeaturePosition(host.insertAfter);
        // With 10 steps and insertAfter 4, a negative n examines at most 4 steps and a positive n
        // at most 6.
        span = n < 0 ? host.insertAfter : host.stepCount - host.insertAfter;
    } else {
        pos = n > 0 ? steps.GetHeadPosition() : steps.GetTailPosition();
        span = host.stepCount;
    }
    host.stepCount = span;

    int counted = 0;
    for (int examined = 0; pos && examined < span; ++examined) {
        auto* step = static_cast<ent_tp*>(n > 0 ? steps.GetNext(pos) : steps.GetPrev(pos));
        if (!step) continue;
        if (withMotionPath && !(step->motionPath && step->motionPath->GetFirstPt())) continue;
        if (skipDeleted && step->flags.TestBits(Bitflags::Deleted)) continue;
        if (!step->IsCountedKind()) continue;
        if (++counted == wanted) return step;
    }
    return nullptr;
}

CObject* ObListGetAt(const CObList* list, int n) {
    if (!list || n == 0 || std::abs(n) > list->GetCount()) return nullptr;
    // In a list of five, -1 gives index 4 and -5 index 0.
    POSITION pos = n > 0 ? list->FindIndex(n - 1) : list->FindIndex(list->GetCount() + n);
    return pos ? list->GetAt(pos) : nullptr;
}

void RenumberFeatures(CFeatureHost& host) {
    MainObject* program = host.GetProgramObject(1);
    if (!program || !program->steps) return;
    host.stepCount = program->steps->GetCount();
    host.featureCount = 0;
    host.lastFeatureNumber = 0;
    program->ForEachStep([&](ent_tp& s) {
        if (s.featureNumber > 0) {
            // Compared before the number is replaced, so only steps that change are noted: 1, 3, 4
            // becomes 1, 2, 3 and notes the last two.
            if (s.featureNumber != host.lastFeatureNumber + 1) NoteStepChanged(&s);
            s.featureNumber = ++host.lastFeatureNumber;
            ++host.featureCount;
        }
        return true;
    });
}

void ClearHits(CFeatureHost& host) {
    systemState.probeDirections.SetWord(0);
    host.session.ClearHits();
    host.RedrawProfiler();
    host.ShowPrompt(CString());
}
