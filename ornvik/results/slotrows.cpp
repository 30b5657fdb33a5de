// The rows of the features that share the slot record: slots and webs, oval slots and four-point
// intersects, each listing its reported characteristics.
#include "ornvik/model/enttp.h"
#include "resultwin.h"

void ResultWin::AddSlotRows(const ent_tp& f) {
    if (!StartShapeBlock(f, false, 0, 0.0)) return;
    AddListedRows(f);
    CommitFeatureRow(f);
}

void ResultWin::AddOvalSlotRows(const ent_tp& f) { AddSlotRows(f); }

void ResultWin::AddIntersectRows(const ent_tp& f) { AddSlotRows(f); }
