/*
 * Builds, copies and archives coordinate-system records. The geometric methods read the axes of a
 * reference slot, work out new directions in local buffers and store them as unit rows, so the
 * input vectors need not have unit length. LevelAxis and AlignAxis also record the primary and
 * secondary axes and mark established flags, whereas RotateFrom changes the axes alone. A new
 * record starts as machine axes at the origin with nothing marked as established.
 */
#include "viewtp.h"
#include <cmath>
#include "framework/core/archive.h"
#include "math.h"
#include "pcs.h"

IMPLEMENT_SERIAL(view_tp, CObject, 1)

namespace {
void StoreRow(double* row, const double* v) { VecNormalize(row, v, 3); }

bool ParallelEitherWay(const double* a, const double* b, double tolerance) {
    double x[3];
    VecCross(x, a, b, 3);
    // Without this test a zero vector would count as parallel to everything, because atan2(0, 0)
    // is 0.
    if (VecNorm(a, 3) == 0.0 || VecNorm(b, 3) == 0.0) return false;
    // The absolute dot product folds opposite directions together, so the angle runs from 0 to 90
    // degrees. Using atan2 keeps tiny angles accurate where an arc cosine would lose them.
    return std::atan2(VecNorm(x, 3), std::fabs(VecDot(a, b, 3))) <= tolerance;
}
}  // namespace

view_tp::view_tp() { Reset(); }

view_tp::view_tp(const view_tp& other) : CObject(other) { *this = other; }

view_tp& view_tp::operator=(const view_tp& other) {
    reserved = other.reserved;
    number = other.number;
    VecCopy(origin, other.origin, 3);
    VecCopy(&axes[0][0], &other.axes[0][0], 9);
    for (int i = 0; i < 6; ++i) established[i] = other.established[i];
    primary = other.primary;
    secondary = other.secondary;
    planeAxis = other.planeAxis;
    circlePlane = other.circlePlane;
    reservedValues[0] = other.reservedValues[0];
    reservedValues[1] = other.reservedValues[1];
    datumBonus = other.datumBonus;
    type = other.type;
    return *this;
}

void view_tp::Reset() {
    reserved = -1;
    number = -1;
    VecZero(origin, 3);
    VecZero(&axes[0][0], 9);
    // The rows are usable unit axes at once, but the cleared flags still say that nobody has
    // established them.
    axes[0][0] = axes[1][1] = axes[2][2] = 1.0;
    ClearEstablished();
    primary = secondary = planeAxis = -1;
    circlePlane = 0;
    reservedValues[0] = reservedValues[1] = 0.0;
    datumBonus = 0.0;
    type = 'P';
}

void view_tp::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << reserved << number;
        for (double d : origin) ar << d;
        for (auto& row : axes)
            for (double d : row) ar << d;
        // The flags and axis numbers go out as 32-bit integers whatever the size of int. The
        // fields add up to the 162 bytes of kViewRecordSize, so a change of width or order here
        // breaks both.
        for (int f : established) ar << std::int32_t(f);
        ar << std::int32_t(primary) << std::int32_t(secondary) << std::int32_t(planeAxis);
        ar << circlePlane << reservedValues[0] << reservedValues[1] << datumBonus << type;
        return;
    }
    ar >> reserved >> number;
    for (double& d : origin) ar >> d;
    for (auto& row : axes)
        for (double& d : row) ar >> d;
    std::int32_t v;
    for (int& f : established) {
        ar >> v;
        f = v;
    }
    ar >> v;
    primary = v;
    ar >> v;
    secondary = v;
    ar >> v;
    planeAxis = v;
    ar >> circlePlane >> reservedValues[0] >> reservedValues[1] >> datumBonus >> type;
}

void view_tp::ClearEstablished() {
    for (int& f : established) f = 0;
}

void view_tp::SetComplete() {
    for (int& f : established) f = 1;
}

void view_tp::SetAllAxes() { established[0] = established[1] = established[2] = 1; }

bool view_tp::IsComplete() const {
    for (int f : established)
        if (!f) return false;
    return true;
}

bool view_tp::AxesEstablished() const { return established[0] && established[1] && established[2]; }

bool view_tp::NothingEstablished() const {
    int sum = 0;
    for (int f : established) sum += f;
    return sum <= 0;
}

bool view_tp::NoAxisEstablished() const { return !established[0] && !established[1] && !established[2]; }

int view_tp::AxesParallelTo(const view_tp& other, int* x, int* y, int* z) const {
    *x = ParallelEitherWay(axes[0], other.axes[0], 1e-6);
    *y = ParallelEitherWay(axes[1], other.axes[1], 1e-6);
    *z = ParallelEitherWay(axes[2], other.axes[2], 1e-6);
    return *z;
}

int view_tp::RotateFrom(std::int16_t referenceSlot, int axis, double angle) {
    if (angle == 0.0 || axis < 0 || axis > 2) return 0;
    double c = std::cos(angle), s = std::sin(angle);
    double r[3][3] = {};
    // p and q follow axis in cyclic order, which makes the turn right-handed. For axis 2 and 90
    // degrees, the new X row is the old Y and the new Y row is minus the old X.
    int p = (axis + 1) % 3, q = (axis + 2) % 3;
    r[axis][axis] = 1.0;
    r[p][p] = c;
    r[q][q] = c;
    r[p][q] = s;
    r[q][p] = -s;
    const view_tp& ref = PcsRecord(referenceSlot);
    // The product is finished in a buffer before any row is stored, so the reference slot may be
    // this very record.
    double rotated[3][3];
    MatMul(&rotated[0][0], &r[0][0], &ref.axes[0][0], 3, 3);
    for (int i = 0; i < 3; ++i) StoreRow(axes[i], rotated[i]);
    return 1;
}

int view_tp::LevelAxis(const double* direction, int a, int b, int c, std::int16_t referenceSlot) {
    double v[3] = {direction[0], direction[1], direction[2]};
    double bRef[3], cv[3], bv[3];
    VecCopy(bRef, PcsRecord(referenceSlot).axes[b], 3);
    VecCross(cv, bRef, v, 3);
    // v x (bRef x v) is the part of bRef normal to v. With v = (0, 0, 2) and bRef = (1, 0, 0), cv
    // is (0, -2, 0) and bv is (4, 0, 0). The direction must not be parallel to bRef, or both
    // products vanish.
    VecCross(bv, v, cv, 3);
    // The signs are settled after the cross products: each vector is flipped if its component
    // along its own machine axis is negative.
    if (v[a] < 0.0) VecScale(v, -1.0, v, 3);
    if (cv[c] < 0.0) VecScale(cv, -1.0, cv, 3);
    if (bv[b] < 0.0) VecScale(bv, -1.0, bv, 3);
    StoreRow(axes[b], bv);
    StoreRow(axes[c], cv);
    StoreRow(axes[a], v);
    primary = a;
    secondary = b;
    established[a] = 1;
    return 1;
}

int view_tp::AlignAxis(const double* direction, int a, int b, int c, std::int16_t referenceSlot) {
    double v[3], av[3], cv[3], vp[3];
    // With v and the reference axis both of unit length, the length of cv is the sine of the angle
    // between them, which the 0.01 limit relies on.
    VecNormalize(v, direction, 3);
    VecCopy(av, PcsRecord(referenceSlot).axes[a], 3);
    VecCross(cv, v, av, 3);
    // This leaves the part of v normal to av. For av = (0, 0, 1) and v = (0.6, 0, 0.8) it is (0.6,
    // 0, 0), stored as (1, 0, 0).
    VecCross(vp, av, cv, 3);
    if (VecNorm(cv, 3) < 0.01) return -4;
    if (av[a] < 0.0) VecScale(av, -1.0, av, 3);
    if (cv[c] < 0.0) VecScale(cv, -1.0, cv, 3);
    if (vp[b] < 0.0) VecScale(vp, -1.0, vp, 3);
    StoreRow(axes[b], vp);
    StoreRow(axes[c], cv);
    StoreRow(axes[a], av);
    primary = a;
    secondary = b;
    // On a record with no axis yet, this one direction fixes all three. Otherwise the two axes
    // other than a are marked and the flag of a stays as it was.
    if (NoAxisEstablished()) {
        SetAllAxes();
    } else {
        established[(a + 1) % 3] = 1;
        established[(a + 2) % 3] = 1;
    }
    return 1;
}
