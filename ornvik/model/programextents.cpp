// The extents of a program: what the graphics window fits its view to.
#include <algorithm>
#include <cmath>
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "platform/kernel/iwbrep.h"

namespace {
// The box starts inside out, so the first merged point sets both corners. This holds for
// coordinates within a million either way.
constexpr double kStartValue = 1000000.0;

struct Box {
    double lo[3] = {kStartValue, kStartValue, kStartValue};
    double hi[3] = {-kStartValue, -kStartValue, -kStartValue};
    // Counts the contributing steps or models, not points. The merge methods leave it alone and
    // their callers raise it.
    int count = 0;

    void Merge(const double p[3]) {
        for (int i = 0; i < 3; ++i) {
            lo[i] = std::min(lo[i], p[i]);
            hi[i] = std::max(hi[i], p[i]);
        }
    }
    void Merge(const IwPoint3d& p) {
        const double q[3] = {p.x(), p.y(), p.z()};
        Merge(q);
    }
    // The two opposite corners of the cube around the sphere are enough, as the box is aligned
    // with the axes.
    void MergeSphere(const double c[3], double r) {
        const double a[3] = {c[0] - r, c[1] - r, c[2] - r};
        const double b[3] = {c[0] + r, c[1] + r, c[2] + r};
        Merge(a);
        Merge(b);
    }
    // False means that the box is unchanged: no model, a failed calculation or an empty extent.
    // The caller raises the count on true.
    bool MergeCad(const IwBrep* model) {
        IwExtent3d extent;
        if (!model || model->CalculateBoundingBox(extent) != IW_SUCCESS || extent.IsEmpty()) return false;
        Merge(extent.GetMin());
        Merge(extent.GetMax());
        return true;
    }
};

const IwBrep* LoadedCadModel(const CFeatureHost* host) {
    return host ? host->GetCadModel() : nullptr;
}

// A step takes part unless its shown attribute is 0; without that attribute it counts as shown.
// Its method letter must be one of the six, and slot filter 0 accepts every slot.
bool Takes(const ent_tp& step, int slotFilter) {
    if (step.attributes && step.attributes->GetAttribInt(kKeyShown, 1) == 0) return false;
    if (!step.method || !std::char_traits<char>::find("MCFIOS", 6, step.method)) return false;
    return slotFilter == 0 || step.pcsSlot == slotFilter;
}

template <class F>
void ForEachHit(const ent_tp& step, F f) {
    if (!step.hits) return;
    for (POSITION pos = step.hits->GetHeadPosition(); pos;)
        if (auto* hit = static_cast<const hit_tp*>(step.hits->GetNext(pos))) f(*hit);
}

// A scan line or point cloud: the box of its own hits, kept in the step so that later calls only read it.
// A step with neither cache nor hits has nothing to show and is not counted, which would leave the box
// inside out.
void MergeCachedHits(Box& box, ent_tp& step) {
    // The second vector is the one stored last, so its presence shows that both corners are there.
    // Once it exists the hits are no longer read.
    if (step.attributes && step.attributes->HasAttrib(kKeyDigitizeVector2)) {
        double lo[3], hi[3];
        step.attributes->GetAttribVector(kKeyDigitizeVector1, lo);
        step.attributes->GetAttribVector(kKeyDigitizeVector2, hi);
        box.Merge(lo);
        box.Merge(hi);
        ++box.count;
        return;
    }
    if (step.HitCount() == 0) return;
    // A separate box keeps the extents of other steps out of the values stored with this one.
    Box own;
    ForEachHit(step, [&own](const hit_tp& hit) { own.Merge(hit.point); });
    if (!step.attributes) step.attributes = new CDataArray;
    step.attributes->SetAttribXYZ(kKeyDigitizeVector1, own.lo[0], own.lo[1], own.lo[2]);
    step.attributes->SetAttribXYZ(kKeyDigitizeVector2, own.hi[0], own.hi[1], own.hi[2]);
    box.Merge(own.lo);
    box.Merge(own.hi);
    ++box.count;
}

// The plane's rectangle: a unit square about its point without hits, else the extremes of its hits in a
// frame on the plane about the projected centre of their box.
void MergePlane(Box& box, const ent_tp& step) {
    const PlaneBlock& plane = step.block.plane;
    const IwVector3d n(plane.normal), p0(plane.point);
    IwVector3d unitNormal, u, v;
    // A normal from which no unit vectors can be made leaves the step out of the box and the
    // count.
    if (n.MakeUnitOrthoVectors(unitNormal, u, v) != IW_SUCCESS) return;
    IwPoint3d o = p0;
    // These values serve a plane without hits: half a unit to each side of its point gives the
    // square of side 1.
    double minA = 0.5, maxA = 0.5, minB = 0.5, maxB = 0.5;
    if (step.HitCount() > 0) {
        Box hits;
        ForEachHit(step, [&hits](const hit_tp& hit) { hits.Merge(hit.point); });
        const IwPoint3d centre((hits.lo[0] + hits.hi[0]) / 2, (hits.lo[1] + hits.hi[1]) / 2, (hits.lo[2] + hits.hi[2]) / 2);
        // Takes the part along the normal off the centre. With normal (0, 0, 1) and plane height
        // 2, a centre (5, 5, 3) becomes (5, 5, 2).
        o = centre - unitNormal * (centre - p0).Dot(unitNormal);
        IwAxis2Placement frame;
        if (frame.SetCanonical(o, u, v) != IW_SUCCESS) return;
        u = frame.GetXAxis();
        v = frame.GetYAxis();
        // The defaults have to go before the hits are merged, or a plane smaller than the unit
        // square would keep them as its extremes.
        minA = minB = kStartValue;
        maxA = maxB = -kStartValue;
        ForEachHit(step, [&](const hit_tp& hit) {
            const IwPoint3d q(hit.point);
            // Each hit is first dropped onto the plane, so scatter along the normal does not
            // affect the rectangle.
            const IwPoint3d local = frame.GlobalToLocal(q - unitNormal * (q - p0).Dot(unitNormal));
            minA = std::min(minA, local.x());
            maxA = std::max(maxA, local.x());
            minB = std::min(minB, local.y());
            maxB = std::max(maxB, local.y());
        });
    }
    box.Merge(o - u * std::fabs(minA) - v * std::fabs(minB));
    box.Merge(o + u * std::fabs(minA) - v * std::fabs(minB));
    box.Merge(o - u * std::fabs(maxA) + v * std::fabs(maxB));
    box.Merge(o + u * std::fabs(maxA) + v * std::fabs(maxB));
    ++box.count;
}

// Leaving the switch by break counts the step at the end. Cases that return either had a helper do
// the counting or added nothing, so a new case must choose between the two.
void MergeStep(const CFeatureHost* host, Box& box, ent_tp& step, bool withCad) {
    const KindBlock& b = step.block;
    switch (step.kind) {
    case kKindPoint:
        box.Merge(b.point.point);
        break;
    case kKindLine:
        // Lines of this method are boxed by their hits instead of by their two end points.
        if (step.methodId == 521) {
            MergeCachedHits(box, step);
            return;
        }
        box.Merge(b.line.start);
        box.Merge(b.line.end);
        break;
    case kKindCircle: {
        const double r = b.circle.radius;
        const double* c = b.circle.centre;
        // A circle has no extent across its plane. With letter 'B', centre (10, 0, 0) and radius
        // 5, x stays 10 while y and z run from -5 to 5. Letters other than 'B' and 'C' are boxed
        // as lying in XY.
        const double rx = step.plane == 'B' ? 0.0 : r, ry = step.plane == 'C' ? 0.0 : r;
        const double rz = step.plane == 'B' || step.plane == 'C' ? r : 0.0;
        const double lo[3] = {c[0] - rx, c[1] - ry, c[2] - rz}, hi[3] = {c[0] + rx, c[1] + ry, c[2] + rz};
        box.Merge(lo);
        box.Merge(hi);
        break;
    }
    case kKindPlane:
        MergePlane(box, step);
        return;
    case kKindCylinder:
        // Spheres at both ends enclose the cylinder in any direction, with some room to spare:
        // along Z from 0 to 10 with radius 2, the box runs from -2 to 12.
        box.MergeSphere(b.cylinder.axisStart, b.cylinder.radius);
        box.MergeSphere(b.cylinder.axisEnd, b.cylinder.radius);
        break;
    case kKindCone:
        // Each end with its own radius: a cone widening towards its end must stay inside the box.
        box.MergeSphere(b.cone.axisStart, b.cone.radius1);
        box.MergeSphere(b.cone.axisEnd, b.cone.radius2);
        break;
    case kKindSphere:
        box.MergeSphere(b.sphere.centre, b.sphere.radius);
        break;
    case kKindCloud:
        MergeCachedHits(box, step);
        return;
    case kKindSlot:
        if (step.method == 'I') {
            box.Merge(b.slot.centre);
            // Fewer than two hits add nothing, and the slot is then represented by its centre
            // alone.
            if (step.HitCount() >= 2) ForEachHit(step, [&box](const hit_tp& hit) { box.Merge(hit.point); });
        } else if (step.method == 'O') {
            double a[3] = {0.0, 0.0, 0.0}, e[3] = {0.0, 0.0, 0.0};
            if (step.attributes && step.attributes->HasAttrib(925)) step.attributes->GetAttribVector(925, a);
            if (step.attributes && step.attributes->HasAttrib(926)) step.attributes->GetAttribVector(926, e);
            box.Merge(a);
            box.Merge(e);
        } else {
            return;
        }
        break;
    case kKindStep:
        // A CAD import step counts only when the model is wanted, loaded and not empty.
        if (b.step.stepCode != kStepCadImport || !withCad || !box.MergeCad(LoadedCadModel(host))) return;
        break;
    default:
        return;
    }
    ++box.count;
}
}  // namespace

// Slot filter -1 asks for the CAD model alone, 0 for every slot, and another value for the steps
// of that slot. The result tells whether anything contributed; the outputs are written in either
// case.
bool MainObject::ComputeExtents(const CFeatureHost* host, double& minX, double& maxX, double& minY, double& maxY,
                                double& minZ, double& maxZ, int slotFilter, bool withCad) const {
    Box box;
    bool applyEmptyRule = true;
    if (steps) {
        if (slotFilter == -1) {
            if (box.MergeCad(LoadedCadModel(host))) ++box.count;
            // With filter -1 and no usable model the outputs stay inside out, the minimum at
            // 1000000 and the maximum at -1000000, so the caller has to check the result.
            applyEmptyRule = false;
        } else {
            // Filter 0 includes the CAD model even when the caller passed withCad as false.
            withCad = withCad || slotFilter == 0;
            ForEachStep([&](ent_tp& step) {
                if (Takes(step, slotFilter)) MergeStep(host, box, step, withCad);
                return true;
            });
        }
    }
    if (box.count == 0 && applyEmptyRule) {
        // An empty program yields a cube from -1 to 1, giving the view something to fit, though
        // the method still returns false.
        std::fill(box.lo, box.lo + 3, -1.0);
        std::fill(box.hi, box.hi + 3, 1.0);
    }
    minX = box.lo[0], maxX = box.hi[0];
    minY = box.lo[1], maxY = box.hi[1];
    minZ = box.lo[2], maxZ = box.hi[2];
    return box.count > 0;
}

// Grows the caller's box by one step. The corners must hold a box on entry, and they are written
// back only when the step contributed.
bool MainObject::MergeStepExtents(const CFeatureHost* host, ent_tp& step, double lo[3], double hi[3],
                                  int slotFilter) const {
    if (slotFilter == -1 || !Takes(step, slotFilter)) return false;
    Box box;
    std::copy(lo, lo + 3, box.lo);
    std::copy(hi, hi + 3, box.hi);
    MergeStep(host, box, step, slotFilter == 0);
    if (box.count == 0) return false;
    std::copy(box.lo, box.lo + 3, lo);
    std::copy(box.hi, box.hi + 3, hi);
    return true;
}

void MainObject::GetExtents(const CFeatureHost* host, IwExtent3d& extent, int slotFilter, bool withCad) const {
    double lo[3], hi[3];
    ComputeExtents(host, lo[0], hi[0], lo[1], hi[1], lo[2], hi[2], slotFilter, withCad);
    // The result of the computation is dropped here, so an empty program cannot be told from one
    // that fills the cube from -1 to 1.
    extent = IwExtent3d(IwPoint3d(lo), IwPoint3d(hi));
}

// Passing false still brings in the CAD model for slot filter 0, because ComputeExtents switches
// it on.
void MainObject::GetExtents(const CFeatureHost* host, double minCorner[3], double maxCorner[3], int slotFilter) const {
    ComputeExtents(host, minCorner[0], maxCorner[0], minCorner[1], maxCorner[1], minCorner[2], maxCorner[2],
                   slotFilter, false);
}
