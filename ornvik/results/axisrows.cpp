// The rows of cylinders and cones: the title line, then the feature's reported characteristics (size,
// pierce point and attitude, and the cone-analysis forms of a cone: diameter at an offset, depth at a
// diameter, apex, test-ball points).
#include "ornvik/model/constructgeom.h"
#include "ornvik/model/enttp.h"
#include "resultwin.h"
#include "rowblock.h"

using namespace rows;

void ResultWin::AddCylinderRows(const ent_tp& f) {
    if (!IsListedKind(f, ReportFlags::Cylinders)) return;
    const CylinderBlock& cylinder = f.block.cylinder;
    if (!StartShapeBlock(f, true, cylinder.sizeMode, cylinder.radius)) return;
    AddListedRows(f);
    CommitFeatureRow(f);
}

void ResultWin::AddConeRows(const ent_tp& f) {
    if (!IsListedKind(f, ReportFlags::Cones)) return;
    const ConeBlock& cone = f.block.cone;
    if (!StartShapeBlock(f, true, cone.sizeMode, ConeRadiusAtOffset(cone, 0.0))) return;
    AddListedRows(f);
    CommitFeatureRow(f);
}
