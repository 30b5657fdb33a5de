// The rows of points: the header line, then the point's reported characteristics (vector points with
// their deviations, points probed along one axis, points in a plane and 3-D points, and the miss distance
// of an intersection point).
#include "ornvik/model/enttp.h"
#include "resultwin.h"
#include "rowblock.h"

using namespace rows;

void ResultWin::AddPointRows(const ent_tp& feature) {
    ResetRowCells();
    if (ProbedAxis(feature.plane) >= 0) {
        // A point on one axis has no position to speak of: it is reported by its coordinate from now on,
        // and the record keeps that format.
        ent_tp& record = const_cast<ent_tp&>(feature);
        record.flags.SetBits(Bitflags::MMC | Bitflags::LMC | Bitflags::RFS, false);
        record.tolFormat = 0;
        record.flags.SetBits(Bitflags::Bilateral, true);
    }
    const ent_tp& f = feature;
    AddFeatureHeader(f, IsOneOf(f.method, "ACHL") ? 1 : 0);
    if (NoOrigin(f)) {
        CommitRow(false, 0, f.flags);
        return;
    }
    AddListedRows(f);
    CommitFeatureRow(f);
}
