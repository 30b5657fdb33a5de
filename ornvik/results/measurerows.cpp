// The rows of derived measures: distances and angles (their reported characteristics) and ball-bar
// distances. These blocks are built even without an origin, so that their characteristics are counted,
// and then list nothing.
#include "ornvik/model/enttp.h"
#include "resultwin.h"
#include "rowblock.h"

using namespace rows;

namespace {
constexpr UINT IDS_DIST = 4708;
}  // namespace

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

void ResultWin::AddBallBarRows(const ent_tp& f) {
    Block b(f);
    ResetRowCells();
    AddFeatureHeader(f, 1);
    AddCharacteristicRow(0, IDS_DIST, 0, b.Output(0), b.Row(0), false, f.flags, false, false, false, false, f);
    CommitFeatureRow(f);
}
