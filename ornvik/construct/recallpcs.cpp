/*
 * Makes a step from a part coordinate system already in the table: one of its three planes, or its
 * origin. The slot and the key come from the recorded step when a run has one, otherwise from the
 * operator, and a single switch then picks the builder for both. The builders take machine
 * coordinates from the slot's record but file the new feature under the current system. Control
 * returns to the question only when the operator's key matches no case.
 */
#include "ornvik/construct/recallpcs.h"
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/construct/constructhost.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/construct/constructrun.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/measure/measuring.h"
#include "ornvik/measure/measurehost.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/dataentry.h"

namespace {
constexpr UINT kIdsPcsNumber = 1144, kIdsAskPcs = 1630, kIdsNoSuchPcs = 1574;
const double kUp[3] = {0.0, 0.0, 1.0};

// The slot of the PCS number the operator gives; -1 when cancelled or refused.
int AskSlot(const CPcsTable& pcs) {
    // A table whose counter is 1 is not worth a question, so number 1 is taken; with a counter of
    // 3 the entry accepts 1 to 3.
    int number = 1;
    if (pcs.counter != 1) {
        CDataEntry entry;
        entry.SetValueAndRange(1, 1, pcs.counter, 0, kIdsAskPcs, kIdsPcsNumber);
        if (entry.DoModal() != IDOK) return -1;
        number = int(entry.GetValue());
    }
    // A PCS number is not its place in the table, so it has to be looked up before Record can be
    // used.
    const std::int16_t slot = pcs.Find(number);
    // Slot 0 in place of a number no slot carries would give the machine's planes under another name.
    if (slot < 0) AfxMessageBox(kIdsNoSuchPcs, MB_OK | MB_ICONEXCLAMATION);
    return slot;
}

void RecallPlane(CConstructHost& host, CFeatureHost& features, std::int16_t slot, char letter) {
    CMeasureHost& out = host.GetMeasureHost();
    const view_tp& pcs = host.GetMeasuring().Pcs().Record(slot);
    // The letter names the plane by its normal in the recalled system: A is normal to Z, C to Y,
    // and B falls through to X.
    const double* normal = letter == 'A' ? pcs.AxisZ() : letter == 'C' ? pcs.AxisY() : pcs.AxisX();
    const double origin[3] = {0.0, 0.0, 0.0};
    LinePlaneParams lp;
    lp.slot = host.GetMeasuring().Pcs().current;
    lp.method = 'C';
    lp.flags = &systemState.generalFlags;
    lp.first = pcs.origin;
    lp.second = normal;
    lp.location = origin;
    lp.plane = letter;
    ent_tp* record = NewLinePlaneFeature(features, kKindPlane, lp);
    if (record && AddFeature(features, record)) {
        record->auxInt1 = 'R';
        // The run reads this field back as the slot to recall, so it holds the source system,
        // while lp.slot holds the current one. Both marks are set before the feature is announced.
        record->reference = slot;
        features.AnnounceCompleted(record, FeatureCompletion::kListed);
    }
    // Reached even when no feature was made, so that a run still moves past this step.
    out.ShowPrompt(CString());
    out.SaveRecoveryFile();
    out.AutoStepComplete();
    out.Repaint();
}

void RecallOrigin(CConstructHost& host, CFeatureHost& features, std::int16_t slot) {
    CMeasureHost& out = host.GetMeasureHost();
    const view_tp& pcs = host.GetMeasuring().Pcs().Record(slot);
    double p[3];
    // Only pp.location takes this converted point; the hit and the raw and compensated points keep
    // the machine coordinates.
    host.GetMeasuring().Pcs().McsToPcs(p, pcs.origin, host.GetMeasuring().Pcs().current, 1);
    systemState.generalFlags.SetBits(Bitflags::TaughtPath, false);
    // Hits left from an earlier measurement would otherwise stand beside the single one made here.
    features.session.ClearHits();
    auto* hit = new hit_tp;
    VecCopy(hit->point, pcs.origin, 3);
    hit->stylusId = 0;
    hit->direction = systemState.approachDir1;
    features.session.AddHit(hit);
    PointParams pp;
    pp.slot = host.GetMeasuring().Pcs().current;
    pp.method = 'P';
    pp.ref = pcs.number;
    pp.flags = &systemState.generalFlags;
    pp.session = &features.session;
    pp.raw = pcs.origin;
    pp.compensated = pcs.origin;
    pp.location = p;
    pp.direction = kUp;
    pp.approach = 1;
    pp.plane = '5';
    ent_tp* record = NewPointFeature(features, pp);
    if (!record) return;
    out.ShowToleranceSheet(record);
    if (AddFeature(features, record)) features.AnnounceCompleted(record, FeatureCompletion::kListed);
}
}  // namespace

void RecallPcsBaseComponents(CConstructHost& host, CFeatureHost& document) {
    CMeasureHost& out = host.GetMeasureHost();
    const CRunStatus& run = document.runStatus;
    for (;;) {
        document.session.command = ID_RECALL_PCS_COMPONENTS;
        out.ReloadToolBar(kFeatureMeasurementBar);
        char key = 0;
        int slot = -1;
        if (const ent_tp* master = CConstructRun::Current(run).Master()) {
            key = master->plane;
            // Without a valid slot there is nothing to recall, and the step is completed empty so
            // that the run can continue.
            slot = IsPcsSlot(master->reference) ? master->reference : -1;
            if (slot < 0) {
                out.AutoStepComplete();
                return;
            }
        } else {
            slot = AskSlot(host.GetMeasuring().Pcs());
            // The pad opens only after a slot was accepted; cancelling either question leaves
            // without a feature.
            if (slot < 0 || out.SelectFromNumberPad(CMeasureDialogue::NumberPad::PointPlane, key) == -1) return;
        }
        switch (key) {
        // The digit is the operator's pad key, the letter is the plane stored in a recorded step.
        case '2': case 'A': RecallPlane(host, document, std::int16_t(slot), 'A'); return;
        case '4': case 'C': RecallPlane(host, document, std::int16_t(slot), 'C'); return;
        case '6': case 'B': RecallPlane(host, document, std::int16_t(slot), 'B'); return;
        case '9': RecallOrigin(host, document, std::int16_t(slot)); return;
        default:
            // A recorded step with another plane would ask again for ever.
            if (CConstructRun::Current(run).IsActive()) {
                out.AutoStepComplete();
                return;
            }
        }
    }
}
