// The extents of a program: what the graphics window fits its view to.
#include <algorithm>
#include <cmath>
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/mainobject.h"

namespace {
struct Box {
    double lo[3] = {1000000.0, 1000000.0, 1000000.0};
    double hi[3] = {-1000000.0, -1000000.0, -1000000.0};
    int count = 0;

    void Merge(const double p[3]) {
        for (int i = 0; i < 3; ++i) {
            lo[i] = std::min(lo[i], p[i]);
            hi[i] = std::max(hi[i], p[i]);
        }
    }
    void MergeSphere(const double c[3], double r) {
        const double a[3] = {c[0] - r, c[1] - r, c[2] - r};
        const double b[3] = {c[0] + r, c[1] + r, c[2] + r};
        Merge(a);
        Merge(b);
    }
    void MergeHits(const ent_tp& step) {
        if (!step.hits) return;
        for (POSITION pos = step.hits->GetHeadPosition(); pos;)
            if (auto* hit = static_cast<const hit_tp*>(step.hits->GetNext(pos))) Merge(hit->point);
    }
};

bool Takes(const ent_tp& step, int slotFilter) {
    if (step.attributes && step.attributes->GetAttribInt(985, 1) == 0) return false;
    if (!std::char_traits<char>::find("MCFIOS", 6, step.method) || !step.method) return false;
    return slotFilter == 0 || step.pcsSlot == slotFilter;
}

// The plane's rectangle: a unit square about its point, or the box of its hits projected onto it.
void MergePlane(Box& box, const ent_tp& step) {
    const PlaneBlock& plane = step.block.plane;
    const double len = std::sqrt(plane.normal[0] * plane.normal[0] + plane.normal[1] * plane.normal[1] +
                                 plane.normal[2] * plane.normal[2]);
    if (len == 0.0) return;
    const double n[3] = {plane.normal[0] / len, plane.normal[1] / len, plane.normal[2] / len};
    auto project = [&](const double p[3], double out[3]) {
        double d = 0.0;
        for (int i = 0; i < 3; ++i) d += (p[i] - plane.point[i]) * n[i];
        for (int i = 0; i < 3; ++i) out[i] = p[i] - d * n[i];
    };
    if (step.HitCount() == 0) {
        box.MergeSphere(plane.point, 0.5);
    } else {
        for (POSITION pos = step.hits->GetHeadPosition(); pos;) {
            if (auto* hit = static_cast<const hit_tp*>(step.hits->GetNext(pos))) {
                double q[3];
                project(hit->point, q);
                box.Merge(q);
            }
        }
    }
    ++box.count;
}

void MergeStep(Box& box, const ent_tp& step) {
    const KindBlock& b = step.block;
    switch (step.kind) {
    case kKindPoint:
        box.Merge(b.point.point);
        break;
    case kKindLine:
        if (step.methodId == 521) {
            // A scan without hits has nothing to show; counting it would leave the box inside out.
            if (step.HitCount() == 0) return;
            box.MergeHits(step);
        } else {
            box.Merge(b.line.start);
            box.Merge(b.line.end);
        }
        break;
    case kKindCircle: {
        const double r = b.circle.radius;
        const double* c = b.circle.centre;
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
        box.MergeSphere(b.cylinder.axisStart, b.cylinder.radius);
        box.MergeSphere(b.cylinder.axisEnd, b.cylinder.radius);
        break;
    case kKindCone:
        box.MergeSphere(b.cone.axisStart, b.cone.radius1);
        box.MergeSphere(b.cone.axisEnd, b.cone.radius1);
        break;
    case kKindSphere:
        box.MergeSphere(b.sphere.centre, b.sphere.radius);
        break;
    case kKindCloud:
        if (step.HitCount() == 0) return;
        box.MergeHits(step);
        break;
    case kKindSlot:
        if (step.method == 'I') {
            box.Merge(b.slot.centre);
            if (step.HitCount() >= 2) box.MergeHits(step);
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
    default:
        return;
    }
    ++box.count;
}
}  // namespace

void MainObject::GetExtents(double minCorner[3], double maxCorner[3], int slotFilter) const {
    Box box;
    ForEachStep([&](const ent_tp& step) {
        if (Takes(step, slotFilter)) MergeStep(box, step);
        return true;
    });
    for (int i = 0; i < 3; ++i) {
        minCorner[i] = box.count ? box.lo[i] : -1.0;
        maxCorner[i] = box.count ? box.hi[i] : 1.0;
    }
}
