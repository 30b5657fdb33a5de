// Four-point intersections, slots, webs and steps: features made of pairs of hits probed from two
// approach directions.
#include <cmath>
#include <vector>
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/constructgeom.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// Null entries are skipped without counting towards n, and a null list gives an empty result. The
// result can be shorter than n, so callers check its size before indexing.
std::vector<hit_tp*> FirstHits(const CObList* hits, int n) {
    std::vector<hit_tp*> first;
    if (!hits) return first;
    for (POSITION pos = hits->GetHeadPosition(); pos && int(first.size()) < n;)
        if (auto* hit = static_cast<hit_tp*>(hits->GetNext(pos))) first.push_back(hit);
    return first;
}

// Coordinate indexes: normal is the axis perpendicular to the working plane, first and second are
// the two lying in it.
struct PlaneAxes {
    int normal, first, second;
};

PlaneAxes AxesOfPlane(char plane) {
    if (plane == '4' || plane == 'C') return {1, 0, 2};
    if (plane == '6' || plane == 'B') return {0, 1, 2};
    // Every other character, '9' included, takes Z as its normal.
    return {2, 0, 1};
}

// A hit in the feature's coordinate system, flattened onto the working plane unless it is '9'.
void FlatHit(const ent_tp& f, const hit_tp& hit, int normal, double out[3]) {
    McsToPcs(out, hit.point, std::int16_t(f.pcsSlot), 1);
    if (f.plane != '9') out[normal] = 0.0;
}

// The two points of one line moved by the stylus radius towards the approach, back in machine coordinates.
void CompensatedLine(const ent_tp& f, const hit_tp& first, const hit_tp& second, char approach, int normal,
                     double radius, double line[6]) {
    double a[3], b[3], v[3], e[3], ve[3], w[3];
    FlatHit(f, first, normal, a);
    FlatHit(f, second, normal, b);
    DirCharToVector(v, approach);
    VecSub(e, b, a, 3);
    // The double cross product leaves the part of the approach that is perpendicular to the line.
    // For approach (0,1,0) and line (2,0,0), ve is (0,0,-2) and w is (0,4,0), normalized to
    // (0,1,0). An approach running along the line would make w zero and give no direction to move
    // in.
    VecCross(ve, v, e, 3);
    VecCross(w, e, ve, 3);
    VecNormalize(w, w, 3);
    VecScale(w, radius, w, 3);
    VecAdd(a, a, w, 3);
    VecAdd(b, b, w, 3);
    PcsToMcs(line, a, std::int16_t(f.pcsSlot), 1);
    PcsToMcs(line + 3, b, std::int16_t(f.pcsSlot), 1);
}

// A ball centre moved to the probed surface by the stylus radius along a direction character, in the slot's
// coordinate system. The plane characters need the radial compensation of the stylus subsystem and are
// left as probed.
void CompensateByDirection(double point[3], std::int16_t slot, double radius, char direction) {
    struct Move {
        char direction;
        int axis;
        double sign;
    };
    static constexpr Move kMoves[] = {{'1', 1, -1.0}, {'2', 2, -1.0}, {'4', 0, -1.0},
                                      {'6', 0, 1.0},  {'8', 2, 1.0},  {'9', 1, 1.0}};
    // A direction not in the table leaves the point as it is. With a radius of 2, '6' moves an X
    // of 10 to 12 and '4' moves it to 8.
    for (const Move& m : kMoves) {
        if (m.direction != direction) continue;
        double p[3];
        McsToPcs(p, point, slot, 1);
        p[m.axis] += m.sign * radius;
        PcsToMcs(point, p, slot, 1);
        return;
    }
}

// It is a web when the first surface is met before the second along the first approach, so that
// the material lies between them: for '6', X values of 1 and then 5 make a web, 5 and then 1 a
// slot. Equal coordinates are not a web.
bool IsWeb(char approach, const double q1[3], const double q2[3]) {
    switch (approach) {
    case '1': return q1[1] > q2[1];
    case '2': return q1[2] > q2[2];
    case '4': return q1[0] > q2[0];
    case '6': return q1[0] < q2[0];
    case '8': return q1[2] < q2[2];
    case '9': return q1[1] < q2[1];
    default: return false;
    }
}
}  // namespace

// The first two hits make one line and the next two the other, so the order of probing matters.
// Location and the slot block are written only once both lines are known to have a closest point;
// a failure leaves them as they were.
bool ent_tp::ComputeFourPointIntersect() {
    std::vector<hit_tp*> h = FirstHits(hits, 4);
    if (h.size() < 4) return false;
    PlaneAxes axes = AxesOfPlane(plane);
    double radius = GetCurrentStylusRadius();
    double line1[6], line2[6];
    CompensatedLine(*this, *h[0], *h[1], systemState.approachDir1, axes.normal, radius, line1);
    CompensatedLine(*this, *h[2], *h[3], systemState.approachDir2, axes.normal, radius, line2);
    double c1[3], c2[3];
    if (LineLineClosestPoint(c1, c2, line1, line2) != kGeomSuccess) return false;
    const std::int16_t slot = std::int16_t(pcsSlot);
    McsToPcs(c1, c1, slot, 1);
    McsToPcs(c2, c2, slot, 1);
    // The coordinate along the normal stays 0. Lines that cross give the same point twice, but
    // unflattened '9' lines can pass each other, and then each supplies one coordinate.
    double r[3] = {0.0, 0.0, 0.0};
    r[axes.first] = c1[axes.first];
    r[axes.second] = c2[axes.second];
    // The location is kept in the feature's coordinate system and the slot's centre in machine
    // coordinates.
    VecCopy(location, r, 3);
    PcsToMcs(block.slot.centre, r, slot, 1);
    block.slot.approach1 = systemState.approachDir1;
    block.slot.approach2 = systemState.approachDir2;
    return true;
}

// Works on the hits as probed: moving a line parallel to itself by the stylus radius would not
// change its angle.
double ent_tp::GetIntersectAngle() const {
    std::vector<hit_tp*> h = FirstHits(hits, 4);
    if (h.size() < 4) return 0.0;
    int normal = AxesOfPlane(plane).normal;
    double a1[3], b1[3], a2[3], b2[3], u[3], v[3], c[3];
    FlatHit(*this, *h[0], normal, a1);
    FlatHit(*this, *h[1], normal, b1);
    FlatHit(*this, *h[2], normal, a2);
    FlatHit(*this, *h[3], normal, b2);
    VecSub(u, b1, a1, 3);
    VecSub(v, b2, a2, 3);
    VecNormalize(u, u, 3);
    VecNormalize(v, v, 3);
    // Flattened hits already have a zero component, so this changes only the directions of plane
    // '9', whose smallest component is dropped.
    u[VecMinAbsIndex(u, 3)] = 0.0;
    v[VecMinAbsIndex(v, 3)] = 0.0;
    double cosine = VecDot(u, v, 3);
    // Rounding can carry the cosine just past 1 or -1, where acos would return NaN.
    double angle = std::acos(cosine > 1.0 ? 1.0 : cosine < -1.0 ? -1.0 : cosine);
    VecCross(c, u, v, 3);
    int k = VecMaxAbsIndex(c, 3);
    if (k != 1 && c[k] < 0.0) angle = -angle;
    if (angle < 0.0) angle += kPi;
    WrapAngle(-kPi, kPi, &angle);
    return angle * 180.0 / kPi;
}

bool ent_tp::ClassifySlotWeb(const CPcsTable& pcs) {
    std::vector<hit_tp*> h = FirstHits(hits, 2);
    if (h.size() < 2) return false;
    const char first = systemState.approachDir1, second = systemState.approachDir2;
    h[0]->direction = first;
    h[1]->direction = second;
    double p1[3], p2[3];
    // The compensation works on copies, so the hits keep their probed ball centres.
    VecCopy(p1, h[0]->point, 3);
    VecCopy(p2, h[1]->point, 3);
    double radius = GetCurrentStylusRadius();
    CompensateByDirection(p1, pcs.current, radius, first);
    CompensateByDirection(p2, pcs.current, radius, second);
    const std::int16_t slot = std::int16_t(pcsSlot);
    double q1[3], q2[3];
    pcs.McsToPcs(q1, p1, slot, 1);
    pcs.McsToPcs(q2, p2, slot, 1);
    // The span is signed, first minus second, in the feature's coordinate system; the centre is
    // the midpoint in machine coordinates.
    VecSub(block.slot.span, q1, q2, 3);
    VecLinComb(block.slot.centre, 0.5, p1, 0.5, p2, 3);
    pcs.McsToPcs(location, block.slot.centre, slot, 1);
    // Two hits from the same direction are a step, whatever their positions, so this is decided
    // before IsWeb is asked.
    int classification = first == second ? kSlotStep : IsWeb(first, q1, q2) ? kSlotWeb : kSlotSlot;
    // Has to come before attributes is dereferenced on the next line.
    CreateDataArray();
    attributes->SetBasicInt(kKeySlotKind, classification);
    return true;
}
