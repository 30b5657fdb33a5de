/*
 * Reads the step an automatic run is replaying and names the command that rebuilds a stored step.
 * Each accessor goes through Master(), so outside a run it answers zero or the caller's default
 * and needs no null check by the caller. ReplayCommandOf is independent of that state and looks
 * only at the step it is given.
 */
#include "constructrun.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/runstatus.h"
#include "ornvik/model/systemstate.h"
#include "constructids.h"

CConstructRun CConstructRun::Current(const CRunStatus& run) { return CConstructRun(run.Active(), masterStep); }

int CConstructRun::SourceEntries() const {
    // OrEmpty lets a step without an attribute array count as having no sources.
    return Master() ? CDataArray::OrEmpty(m_master->attributes).CountAttribs(kKeySourceFeature) : 0;
}

double CConstructRun::SourceAt(int n, double def) const {
    return Master() ? CDataArray::OrEmpty(m_master->attributes).GetNthAttribValue(kKeySourceFeature, n, def) : def;
}

int CConstructRun::SourceCount() const { return Master() ? m_master->auxInt3 : 0; }
int CConstructRun::ConstructKind() const { return Master() ? m_master->auxInt1 : 0; }
int CConstructRun::ConstructOption() const { return Master() ? m_master->subMethodId : 0; }
char CConstructRun::Plane() const { return Master() ? m_master->plane : 0; }
char CConstructRun::AxisCode() const { return Master() ? m_master->axisCode : 0; }
char CConstructRun::SizeMode() const { return Master() ? m_master->GetSizeMode() : 0; }

// The order of the tests matters, because the same method character means different things for
// different kinds. A step of method 'C' with auxInt1 'T' is an intersection whatever its kind,
// while one whose auxInt1 matches no case falls through and, being a distance, becomes
// ID_CONSTRUCT_DISTANCE. Method 'F' never falls through.
UINT ReplayCommandOf(const ent_tp& step) {
    if (step.method == 'R') return ID_REPLAY_RECALL;
    if (step.method == 'F') {
        switch (step.kind) {
        case kKindLine: return ID_CONSTRUCT_LINE;
        case kKindCircle: return ID_CONSTRUCT_CIRCLE;
        case kKindPlane: return ID_CONSTRUCT_PLANE;
        case kKindCylinder: return ID_CONSTRUCT_CYLINDER;
        case kKindCone: return ID_CONSTRUCT_CONE;
        case kKindSphere: return ID_CONSTRUCT_SPHERE;
        default: return 0;
        }
    }
    if (step.method == 'e' && step.kind == kKindCylinder) return ID_FIT_CYLINDER_FROM_ARCS;
    if (step.method == 'C') {
        switch (step.auxInt1) {
        case 'B': return ID_CONSTRUCT_BISECTOR;
        case 'T': return ID_CONSTRUCT_INTERSECT;
        case 'R': return ID_RECALL_PCS_COMPONENTS;
        case 'O':
            // An offset of another kind ends here with 0.
            return step.kind == kKindPoint ? UINT(ID_OFFSET_POINT)
                   : step.kind == kKindLine ? UINT(ID_OFFSET_LINE)
                   : step.kind == kKindPlane ? UINT(ID_OFFSET_PLANE)
                                             : 0u;
        default: break;
        }
    }
    if (step.kind == kKindAngle) return ID_CONSTRUCT_ANGLE;
    if (step.kind != kKindDistance) return 0;
    switch (step.method) {
    case 'C': return ID_CONSTRUCT_DISTANCE;
    case 'A': return ID_MATH_AVERAGE;
    case 'L': return ID_MATH_MINIMUM;
    case 'H': return ID_MATH_MAXIMUM;
    case 's': return ID_MATH_SPREAD;
    case 'd': return ID_MATH_DIAMETER_AVERAGING;
    default: return ID_CONSTRUCT_EXT_DISTANCE;
    }
}
