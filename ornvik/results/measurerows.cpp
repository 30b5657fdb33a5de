// The rows of derived measures: distances, angles and ball-bar distances, each listing its reported
// characteristics. These blocks are built even without an origin, so that their characteristics are
// counted, and then list nothing.
#include "ornvik/model/enttp.h"
#include "resultwin.h"

void ResultWin::AddDistanceRows(const ent_tp& f) {
    ResetRowCells();
    AddFeatureHeader(f, 1);
    AddListedRows(f);
    CommitFeatureRow(f);
}

void ResultWin::AddAngleRows(const ent_tp& f) {
    ResetRowCells();
    AddFeatureHeader(f, 1);
    AddListedRows(f);
    CommitFeatureRow(f);
}

void ResultWin::AddBallBarRows(const ent_tp& f) { AddDistanceRows(f); }
