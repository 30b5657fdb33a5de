/*
 * Supplies the direction, projection and radius rules for slots and webs, and builds their feature
 * record in two stages. NewSlotRecord fills it from the session and the current modes, and
 * NumberSlotRecord adds id, number and motion path after the geometry is solved. A record dropped
 * in between uses up no feature number.
 */
#include "slotfeature.h"
#include <cmath>
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"

char OppositeSlotDirection(char first) {
    switch (first) {
    case '1': return '9';
    case '9': return '1';
    case '2': return '8';
    case '8': return '2';
    case '4': return '6';
    case '6': return '4';
    default: return 0;
    }
}

char SlotWebProjection(char first, char second) {
    // The test for 0 is needed because an unknown first direction also yields 0: '5' with 0 would
    // otherwise pass as a pair.
    if (second == 0 || OppositeSlotDirection(first) != second) return 0;
    return first == '2' || first == '8' ? '4' : '2';
}

char ProjectionOfNormal(const double* normal) {
    int axis = 0;
    // On a tie the earlier axis stays, so (0.5, 0.5, 0) gives '6'.
    for (int k = 1; k < 3; ++k)
        if (std::fabs(normal[k]) > std::fabs(normal[axis])) axis = k;
    return "642"[axis];
}

double CompensatedSlotRadius(double fitted, double tipRadius, bool inside) {
    return inside ? fitted + tipRadius : fitted - tipRadius;
}

ent_tp* NewSlotRecord(CFeatureHost& host, char method) {
    systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);
    auto* r = new ent_tp;
    r->kind = kKindSlot;
    r->method = method;
    r->flags = systemState.generalFlags.GetWord();
    r->locked = host.libraryLock;
    r->tolFormat = systemState.tolFormatDefault;
    r->stylusId = std::int16_t(GetCurrentStylusId(host));
    r->pcsSlot = host.pcs.current;
    r->plane = systemState.workingPlane;
    r->approachDirection = systemState.approachDir1;
    r->TakeHits(host.session);
    r->pointCount = r->HitCount();
    return r;
}

void NumberSlotRecord(CFeatureHost& host, ent_tp* record) {
    record->AssignUniqueId(host.runStatus.Active());
    ++host.featureCount;
    ++host.lastFeatureNumber;
    record->featureNumber = host.lastFeatureNumber;
    TakeMotionPath(host, record);
}
