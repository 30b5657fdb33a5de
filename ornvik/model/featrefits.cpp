// Refits of a finished feature from its points: a plane shifted to the boundary of its points, and the
// inscribed circles of a circle.
#include <algorithm>
#include <vector>
#include "ornvik/geometry/fit.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/geometry/principalaxes.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurehost.h"

namespace {
// Each Again code uses the same extreme as its namesake, with the sign reversed.
constexpr int kUpperBoundary = 515;
constexpr int kLowerBoundary = 516;
constexpr int kUpperBoundaryAgain = 557;
constexpr int kLowerBoundaryAgain = 558;
constexpr int kConvertToPlane = 588;

// Null entries are dropped, so the size that callers test counts usable hits; a null list gives
// none.
std::vector<const hit_tp*> PointsOf(const CObList* list) {
    std::vector<const hit_tp*> points;
    if (!list) return points;
    for (POSITION pos = list->GetHeadPosition(); pos;)
        if (auto* hit = static_cast<const hit_tp*>(list->GetNext(pos))) points.push_back(hit);
    return points;
}
}  // namespace

// True also means nothing to do, for another kind or method; false means too few points.
bool ent_tp::RefitBoundaryPlane() {
    if (kind != kKindPlane) return true;
    switch (methodId) {
    case kUpperBoundary:
    case kLowerBoundary:
    case kUpperBoundaryAgain:
    case kLowerBoundaryAgain:
    case kConvertToPlane: break;
    default: return true;
    }
    std::vector<const hit_tp*> points = PointsOf(GetPointList());
    // Fewer than three points fix no plane.
    if (points.size() < 3) return false;
    const int n = int(points.size());
    std::vector<double> xyz;
    xyz.reserve(size_t(n) * 3);
    for (const hit_tp* hit : points) xyz.insert(xyz.end(), hit->point, hit->point + 3);
    PrincipalAxes axes;
    FindPrincipalAxes(HitView(xyz.data(), n), axes);
    // A fitted axis may point either way, so it is turned towards positive Z before upper and
    // lower are told apart: (0, 0, -1) becomes (0, 0, 1).
    const double sign = axes.axis[0][2] > 0.0 ? 1.0 : -1.0;
    double normal[3];
    VecScale(normal, sign, axes.axis[0], 3);
    const double* s = axes.centroid;
    double distance = VecDot(normal, s, 3);
    double tmin = 0.0, tmax = 0.0;
    for (int i = 0; i < n; ++i) {
        double d[3];
        VecSub(d, points[size_t(i)]->point, s, 3);
        double t = VecDot(normal, d, 3);
        tmin = i == 0 ? t : std::min(tmin, t);
        tmax = i == 0 ? t : std::max(tmax, t);
    }
    double along = 0.0;
    switch (methodId) {
    case kUpperBoundary: along = tmax; break;
    case kLowerBoundary: along = tmin; break;
    case kUpperBoundaryAgain: along = -tmax; break;
    case kLowerBoundaryAgain: along = -tmin; break;
    default: break;
    }
    double shift[3];
    VecScale(shift, along, normal, 3);
    // Method 'F' rebuilds the plane from the fit: distance 2 along (0, 0, 1) with a shift of 0.003
    // puts the point at Z 2.003. Other methods keep the stored normal and move the stored point.
    if (method == 'F') {
        VecLinComb(block.plane.point, distance, normal, 1.0, shift, 3);
        VecNormalize(block.plane.normal, normal, 3);
    } else {
        VecAdd(block.plane.point, block.plane.point, shift, 3);
    }
    return true;
}

// Returns 1, -1 for too few points, or -6 when the fit fails or contradicts the stored circle. On
// a contradiction radius has already been overwritten.
int ent_tp::FitCircleToExtremePoints(double centre[3], double& radius, int mode) const {
    std::vector<const hit_tp*> points = PointsOf(GetPointList());
    if (points.size() < 3) return -1;
    const std::int16_t slot = std::int16_t(pcsSlot);
    char letter = GetPlaneLetter();
    // The axis dropped from the ranking: Z for 'A', Y for 'C', X otherwise. Zeroing it in centre
    // and in each hit leaves distances within the plane.
    int normal = letter == 'A' ? 2 : letter == 'C' ? 1 : 0;
    centre[normal] = 0.0;

    struct Ranked {
        const hit_tp* hit;
        double distance;
    };
    std::vector<Ranked> ranked;
    for (const hit_tp* hit : points) {
        double p[3];
        McsToPcs(p, hit->point, slot, 1);
        p[normal] = 0.0;
        ranked.push_back({hit, PointDistance(p, centre, 3)});
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.distance < b.distance; });

    const CDataArray& a = CDataArray::OrEmpty(attributes);
    double probe = 0.0;
    if (a.HasAttrib(kKeyTipRadius)) {
        probe = a.GetAttribValue(kKeyTipRadius);
    } else {
        // Without the attribute, the first hit that names a stylus supplies the radius; if none
        // does, it stays 0.
        auto used = std::find_if(points.begin(), points.end(), [](const hit_tp* h) { return h->stylusId != -1; });
        if (used != points.end()) probe = GetStylusRadius((*used)->stylusId);
    }

    double chosen[9];
    for (int i = 0; i < 3; ++i) {
        // Of seven hits this takes ranks 6, 5 and 4 for kSpecialMaxInscribed, else 0, 1 and 2; the
        // size test above keeps the indices in range.
        const Ranked& r = mode == kSpecialMaxInscribed ? ranked[ranked.size() - 1 - size_t(i)] : ranked[size_t(i)];
        VecCopy(chosen + 3 * i, r.hit->point, 3);
    }
    double fitted = 0.0, fittedCentre[3];
    char planeChar = plane;
    if (FitCircle(HitView(chosen, 3), fitted, fittedCentre, slot, planeChar) != 1) return -6;
    char size = GetSizeMode();
    // The circle runs through ball centres, so the tip radius is added or taken off: 0.500 with a
    // tip of 0.040 gives 0.540 or 0.460.
    if (size == '2' || size == '4') fitted += probe;
    if (size == '6' || size == '8') fitted -= probe;
    radius = fitted;
    bool contradicts = mode == kSpecialMinInscribed ? fitted > block.circle.radius : fitted < block.circle.radius;
    return contradicts ? -6 : 1;
}
