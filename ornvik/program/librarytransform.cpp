/*
 * Moves feature records between the machine coordinates of a program and the relative form a
 * library entry holds. Extraction converts geometry into the coordinate system of a slot and takes
 * the reference position p away; insertion adds p and converts back. TransformRecord picks the
 * work by kind: geometry moves first, insertion then derives location from it, and last the
 * nominals in the tolerance table shift by the reference nominal q if f is set.
 * GetReferencePosition and GetReferenceNominal supply p, q and f, and have to be asked before
 * their record is transformed. Taught moves go separately through TransformMotionPath.
 */
#include "ornvik/program/librarytransform.h"
#include <cmath>
#include "framework/core/oneof.h"
#include "ornvik/construct/constructmath.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"

namespace {
constexpr double kRadiansPerDegree = 0.01745329251994329;
constexpr double kDegreesPerRadian = 57.29577951308233;
constexpr double kPi = 3.14159265358979323846;

// p is given in the slot's coordinate system, so extraction subtracts it after the conversion and
// insertion adds it before converting back. A point at (50, 20, 5) in that system with p (40, 20,
// 0) is stored as (10, 0, 5); inserted with p (100, 0, 0) it lands at (110, 0, 5) in the target
// slot's system.
void MovePosition(LibraryMode mode, double v[3], std::int16_t slot, const double p[3]) {
    if (mode == LibraryMode::Extract) {
        McsToPcs(v, v, slot, 1);
        VecSub(v, v, p, 3);
        return;
    }
    double shifted[3];
    VecAdd(shifted, v, p, 3);
    PcsToMcs(v, shifted, slot, 1);
}

// A direction has no place, so p plays no part and the conversion gets 0 instead of 1 as its last
// argument.
void MoveDirection(LibraryMode mode, double v[3], std::int16_t slot) {
    if (mode == LibraryMode::Extract)
        McsToPcs(v, v, slot, 0);
    else
        PcsToMcs(v, v, slot, 0);
}

void InSlot(double out[3], const double machine[3], std::int16_t slot) { McsToPcs(out, machine, slot, 1); }

// The nominal shift actually applied.
void AppliedShift(LibraryMode mode, const double q[3], double d[3]) {
    // With q 25, a nominal of 30 is stored as 5; inserted with q 100, that 5 becomes 105.
    VecScale(d, mode == LibraryMode::Extract ? -1.0 : 1.0, q, 3);
}

// The tolerance table of a record, read once before any row is set again.
class TolRows {
public:
    explicit TolRows(const ent_tp& record) { record.GetToleranceTable(table); }
    // Column 3 marks a row in use and column 0 holds its nominal; Reset hands columns 1 and 2 back
    // as they were read.
    bool Active(char letter) const {
        const int row = ent_tp::ToleranceRow(letter);
        return row >= 0 && table[row * kTolTableColumns + 3] != 0.0;
    }
    double Nominal(char letter) const {
        const int row = ent_tp::ToleranceRow(letter);
        return row < 0 ? 0.0 : table[row * kTolTableColumns];
    }
    // Call this only for a letter that Active has accepted: a letter without a row would index in
    // front of the table. The copy held here does not change, so later reads still give the old
    // values.
    void Reset(ent_tp& record, char letter, double nominal, bool f, bool angle) const {
        const double* r = table + ent_tp::ToleranceRow(letter) * kTolTableColumns;
        record.SetTolerance(letter, nominal, r[1], r[2], BYTE(f ? 1 : 0), !angle);
    }

private:
    double table[kTolTableSize];
};

const CLibraryTransform kShifts;

// Rows read as cartesian components, each moved by its own component of d.
void ShiftCartesian(ent_tp& record, const char* letters, bool f, const double d[3]) {
    const TolRows rows(record);
    for (const char* c = letters; *c; ++c) {
        if (!rows.Active(*c)) continue;
        // An active row is written even when f is false, with its nominal unchanged, so that its
        // flag follows f. With d (5, 0, -2) and the letters ZX, a Z of 10 becomes 8 and an X of 1
        // becomes 6.
        double nominal = rows.Nominal(*c);
        if (f) nominal += d[*c - 'X'];
        rows.Reset(record, *c, nominal, f, false);
    }
}

// The radius row E with its angle row; without an angle letter the angle is taken as 0 and no angle row set.
void ShiftPolar(ent_tp& record, char plane, char angleLetter, bool f, const double d[3]) {
    // A shift changes radius and angle together, so both nominals go into the calculation even
    // when one row is inactive; the active rows alone are written back.
    const TolRows rows(record);
    const bool radiusActive = rows.Active('E');
    const bool angleActive = angleLetter && rows.Active(angleLetter);
    double radius = rows.Nominal('E');
    double angle = angleLetter ? rows.Nominal(angleLetter) : 0.0;
    if (f) kShifts.ShiftPolarNominals(plane, radius, angle, d);
    if (radiusActive) rows.Reset(record, 'E', radius, f, false);
    if (angleActive) rows.Reset(record, angleLetter, angle, f, true);
}

bool IsPolar(const ent_tp& record) { return record.flags.TestBits(Bitflags::Polar); }

// The points, circles and four-point intersections of a working plane: the polar pair or two components.
void ShiftPlaneRows(ent_tp& record, char plane, bool f, const double d[3]) {
    // Digit and letter name the same plane here. Any other character leaves the rows as they are.
    if (IsOneOf(plane, "2A")) {
        IsPolar(record) ? ShiftPolar(record, 'A', 'I', f, d) : ShiftCartesian(record, "XY", f, d);
    } else if (IsOneOf(plane, "4C")) {
        IsPolar(record) ? ShiftPolar(record, 'C', 'K', f, d) : ShiftCartesian(record, "ZX", f, d);
    } else if (IsOneOf(plane, "6B")) {
        IsPolar(record) ? ShiftPolar(record, 'B', 'J', f, d) : ShiftCartesian(record, "YZ", f, d);
    }
}

// The axis letter of a direction character: X, Y or Z, or 0 for another character.
char AxisLetter(char code) {
    if (IsOneOf(code, "46")) return 'X';
    if (IsOneOf(code, "19")) return 'Y';
    if (IsOneOf(code, "28")) return 'Z';
    return 0;
}

char DominantNormalLetter(const ent_tp& plane) {
    double n[3];
    McsToPcs(n, plane.block.plane.normal, std::int16_t(plane.pcsSlot), 0);
    return char('X' + VecMaxAbsIndex(n, 3));
}

void ShiftOne(ent_tp& record, char letter, bool f, const double d[3]) {
    const char letters[2] = {letter, 0};
    if (letter) ShiftCartesian(record, letters, f, d);
}

// The location of a cylinder or cone: its axis crossing the coordinate plane normal to its main direction.
void AxisLocation(ent_tp& record, const double start[3], const double end[3], std::int16_t slot) {
    // The coordinate plane is given by the origin and a unit normal along the largest component of
    // the axis, so the two cannot be parallel for an axis with length. An axis from (10, 5, 0) to
    // (10, 5, 30) meets the plane Z = 0 at (10, 5, 0).
    double line[6], plane[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0}, direction[3];
    InSlot(line, start, slot);
    InSlot(line + 3, end, slot);
    VecSub(direction, line + 3, line, 3);
    plane[3 + VecMaxAbsIndex(direction, 3)] = 1.0;
    LinePlaneIntersection(record.location, line, plane);
}

// The angle rows differ from those in ShiftPlaneRows: a polar cylinder or cone in plane 2 keeps
// its angle under Z, not I.
void ShiftAxisRows(ent_tp& record, bool f, const double d[3]) {
    const char plane = record.plane;
    if (!IsPolar(record)) {
        if (IsOneOf(plane, "2A")) ShiftCartesian(record, "XY", f, d);
        else if (IsOneOf(plane, "4C")) ShiftCartesian(record, "ZX", f, d);
        else if (IsOneOf(plane, "6B")) ShiftCartesian(record, "YZ", f, d);
        return;
    }
    switch (plane) {
    case '2': ShiftPolar(record, 'A', 'Z', f, d); break;
    case '4': ShiftPolar(record, 'C', 'Y', f, d); break;
    case '6': ShiftPolar(record, 'B', 'X', f, d); break;
    default: ShiftPolar(record, 'A', 0, f, d); break;
    }
}

void TransformAxisFeature(LibraryMode mode, ent_tp& record, double* start, double* end, std::int16_t slot,
                          const double p[3], bool f, const double q[3]) {
    MovePosition(mode, start, slot, p);
    MovePosition(mode, end, slot, p);
    // Has to follow the two moves above, because it reads the end points as machine coordinates,
    // which they are again from then on.
    if (mode == LibraryMode::Insert) AxisLocation(record, start, end, slot);
    double d[3];
    AppliedShift(mode, q, d);
    ShiftAxisRows(record, f, d);
}

void SetComponents(double out[3], const double from[3], const char* axes) {
    VecZero(out, 3);
    for (const char* c = axes; *c; ++c) out[*c - 'x'] = from[*c - 'x'];
}

// The polar nominal of a plane from its radius and angle rows, as a vector.
void PolarNominal(double out[3], char plane, double radius, double angleDeg) {
    VecZero(out, 3);
    const double a = angleDeg * kRadiansPerDegree;
    const double c = radius * std::cos(a), s = radius * std::sin(a);
    if (IsOneOf(plane, "2A")) Set3(out, c, s, 0.0);
    else if (IsOneOf(plane, "4C")) Set3(out, c, 0.0, s);
    else Set3(out, 0.0, c, s);
}

// Cartesian letters into their components; false when one of them is not active.
bool CartesianNominal(const TolRows& rows, const char* letters, double out[3]) {
    VecZero(out, 3);
    for (const char* c = letters; *c; ++c) {
        // What was read before the inactive row stays in out: X 25 with Y inactive gives false and
        // (25, 0, 0). The caller must go by the result, not the values.
        if (!rows.Active(*c)) return false;
        out[*c - 'X'] = rows.Nominal(*c);
    }
    return true;
}

bool PolarPairNominal(const TolRows& rows, char plane, char angleLetter, double out[3]) {
    VecZero(out, 3);
    // Both rows are required, since a radius or an angle alone fixes no position; out is zero on
    // failure.
    if (!rows.Active('E') || !rows.Active(angleLetter)) return false;
    PolarNominal(out, plane, rows.Nominal('E'), rows.Nominal(angleLetter));
    return true;
}

// Points and circles: the plane's polar pair or its two components; another character fixes nothing.
bool PlaneNominal(const ent_tp& record, const TolRows& rows, char plane, double out[3]) {
    const bool polar = IsPolar(record);
    if (IsOneOf(plane, "2A")) return polar ? PolarPairNominal(rows, 'A', 'I', out) : CartesianNominal(rows, "XY", out);
    if (IsOneOf(plane, "4C")) return polar ? PolarPairNominal(rows, 'C', 'K', out) : CartesianNominal(rows, "XZ", out);
    if (IsOneOf(plane, "6B")) return polar ? PolarPairNominal(rows, 'B', 'J', out) : CartesianNominal(rows, "YZ", out);
    VecZero(out, 3);
    return true;
}

// Points and four-point intersections: located by one position; a spatial code moves all three nominals, the
// plane codes they know their plane's pair, and (points only) an axis code one nominal.
void TransformAtPosition(LibraryMode mode, ent_tp& record, double* position, std::int16_t slot, const double p[3],
                         bool f, const double q[3], const char* planeCodes) {
    MovePosition(mode, position, slot, p);
    if (mode == LibraryMode::Insert) InSlot(record.location, position, slot);
    double d[3];
    AppliedShift(mode, q, d);
    // The caller names the plane codes because the digits differ in meaning: 2, 4 and 6 are planes
    // for a four-point intersection but axes for a point, where AxisLetter decides on them.
    const char plane = record.plane;
    if (IsOneOf(plane, "5D")) ShiftCartesian(record, "XYZ", f, d);
    else if (IsOneOf(plane, planeCodes)) ShiftPlaneRows(record, plane, f, d);
    else if (record.kind == kKindPoint) ShiftOne(record, AxisLetter(plane), f, d);
}

bool AxisLetterNominal(const TolRows& rows, char letter, double out[3]) {
    const char letters[2] = {letter, 0};
    return CartesianNominal(rows, letters, out);
}
}  // namespace

void CLibraryTransform::TransformPoint(LibraryMode mode, ent_tp& record, std::int16_t slot, const double p[3],
                                       bool f, const double q[3]) const {
    // The kind is tested before block is touched, because block is read according to kind; a
    // direct call with a record of another kind changes nothing.
    if (record.kind != kKindPoint) return;
    MovePosition(mode, record.block.point.rawPoint, slot, p);
    TransformAtPosition(mode, record, record.block.point.point, slot, p, f, q, "ABC");
}

void CLibraryTransform::TransformLine(LibraryMode mode, ent_tp& record, std::int16_t slot, const double p[3],
                                      bool f, const double q[3]) const {
    if (record.kind != kKindLine) return;
    MovePosition(mode, record.block.line.start, slot, p);
    MovePosition(mode, record.block.line.end, slot, p);
    if (mode == LibraryMode::Insert) {
        // The end points have to be moved first, since the intercept is that of the line as it now
        // lies. axis and angle, like fixing below, are outputs that the calls need and this method
        // drops.
        if (record.plane == '9') {
            std::int16_t axis = 0;
            double angle = 0.0;
            record.GetLineIntercept(record.location, axis, angle);
        } else {
            double p1[3], p2[3], parallel[3] = {0.0, 0.0, 0.0}, fixing[3];
            InSlot(p1, record.block.line.start, slot);
            InSlot(p2, record.block.line.end, slot);
            LineAxisIntercept(p1, p2, record.location, record.plane, parallel, fixing, slot);
        }
    }
    double d[3];
    AppliedShift(mode, q, d);
    ShiftOne(record, AxisLetter(record.axisCode), f, d);
}

void CLibraryTransform::TransformCircle(LibraryMode mode, ent_tp& record, std::int16_t slot, const double p[3],
                                        bool f, const double q[3]) const {
    if (record.kind != kKindCircle && record.kind != kKindThread) return;
    MovePosition(mode, record.block.circle.centre, slot, p);
    // Insertion has turned the centre into machine coordinates, while location is kept in the
    // slot's system.
    if (mode == LibraryMode::Insert) InSlot(record.location, record.block.circle.centre, slot);
    double d[3];
    AppliedShift(mode, q, d);
    ShiftPlaneRows(record, record.plane, f, d);
}

void CLibraryTransform::TransformPlane(LibraryMode mode, ent_tp& record, std::int16_t slot, const double p[3],
                                       bool f, const double q[3]) const {
    if (record.kind != kKindPlane) return;
    MovePosition(mode, record.block.plane.point, slot, p);
    MoveDirection(mode, record.block.plane.normal, slot);
    if (mode == LibraryMode::Insert) {
        // location gets the plane's intercepts on the three axes, found from point and normal
        // after both are converted to the slot's system; whether each axis is crossed is not kept.
        double a[3], n[3];
        bool crosses[3];
        InSlot(a, record.block.plane.point, slot);
        McsToPcs(n, record.block.plane.normal, slot, 0);
        PlaneAxisIntercepts(a, n, record.location, crosses);
    }
    double d[3];
    AppliedShift(mode, q, d);
    const char letter = AxisLetter(record.axisCode);
    ShiftOne(record, letter ? letter : DominantNormalLetter(record), f, d);
}

void CLibraryTransform::TransformCylinder(LibraryMode mode, ent_tp& record, std::int16_t slot, const double p[3],
                                          bool f, const double q[3]) const {
    if (record.kind != kKindCylinder) return;
    TransformAxisFeature(mode, record, record.block.cylinder.axisStart, record.block.cylinder.axisEnd, slot, p, f, q);
}

void CLibraryTransform::TransformCone(LibraryMode mode, ent_tp& record, std::int16_t slot, const double p[3],
                                      bool f, const double q[3]) const {
    if (record.kind != kKindCone) return;
    TransformAxisFeature(mode, record, record.block.cone.axisStart, record.block.cone.axisEnd, slot, p, f, q);
}

void CLibraryTransform::TransformSphere(LibraryMode mode, ent_tp& record, std::int16_t slot, const double p[3],
                                        bool f, const double q[3]) const {
    if (record.kind != kKindSphere) return;
    MovePosition(mode, record.block.sphere.centre, slot, p);
    if (mode == LibraryMode::Insert) InSlot(record.location, record.block.sphere.centre, slot);
    double d[3];
    AppliedShift(mode, q, d);
    ShiftCartesian(record, "XYZ", f, d);
}

void CLibraryTransform::TransformFourPointIntersection(LibraryMode mode, ent_tp& record, std::int16_t slot,
                                                       const double p[3], bool f, const double q[3]) const {
    // TransformRecord calls both slot methods for a slot, and the tests on method let at most one
    // of them act.
    if (record.kind != kKindSlot || record.method != 'I') return;
    TransformAtPosition(mode, record, record.block.slot.centre, slot, p, f, q, "246");
}

void CLibraryTransform::TransformOvalSlot(LibraryMode mode, ent_tp& record, std::int16_t slot, const double p[3],
                                          bool f, const double q[3]) const {
    if (record.kind != kKindSlot || record.method != 'O') return;
    MovePosition(mode, record.block.slot.centre, slot, p);
    // The end centres live in the attributes, so a record without an array gets one before they
    // are read.
    if (!record.attributes) record.CreateDataArray();
    double ends[2][3];
    double mid[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < 2; ++i) {
        const int key = i == 0 ? kKeySlotCentre1 : kKeySlotCentre2;
        record.attributes->FindAttribVector(key, key, ends[i]);
        if (mode == LibraryMode::Insert) {
            // Done step by step instead of through MovePosition, because the middle is needed
            // after p is added but before the ends turn into machine coordinates. Ends at X 10 and
            // 30 with p 100 become 110 and 130, and half of each adds up to 55 + 65 = 120.
            VecAdd(ends[i], ends[i], p, 3);
            VecLinComb(mid, 1.0, mid, 0.5, ends[i], 3);
            PcsToMcs(ends[i], ends[i], slot, 1);
        } else {
            MovePosition(mode, ends[i], slot, p);
        }
        record.attributes->SetAttribVector(key, key, ends[i]);
    }
    if (mode == LibraryMode::Insert) VecCopy(record.location, mid, 3);
    double d[3];
    AppliedShift(mode, q, d);
    ShiftCartesian(record, "XYZ", f, d);
}

void CLibraryTransform::TransformRecord(LibraryMode mode, ent_tp& record, std::int16_t slot, const double p[3],
                                        bool f, const double q[3]) const {
    switch (record.kind) {
    case kKindPoint: TransformPoint(mode, record, slot, p, f, q); break;
    case kKindLine: TransformLine(mode, record, slot, p, f, q); break;
    case kKindCircle:
    case kKindThread: TransformCircle(mode, record, slot, p, f, q); break;
    case kKindPlane: TransformPlane(mode, record, slot, p, f, q); break;
    case kKindCylinder: TransformCylinder(mode, record, slot, p, f, q); break;
    case kKindCone: TransformCone(mode, record, slot, p, f, q); break;
    case kKindSphere: TransformSphere(mode, record, slot, p, f, q); break;
    case kKindSlot:
        TransformFourPointIntersection(mode, record, slot, p, f, q);
        TransformOvalSlot(mode, record, slot, p, f, q);
        break;
    default: break;
    }
}

void CLibraryTransform::TransformMotionPath(LibraryMode mode, bool keepPositions, ent_tp& record,
                                            const double p[3], std::int16_t slot) const {
    if (!record.motionPath) return;
    const double sign = mode == LibraryMode::Extract ? -1.0 : 1.0;
    for (int i = 0; i < record.motionPath->GetSize(); ++i) {
        CPmacPt* point = record.motionPath->PointAt(i);
        if (!point) continue;
        // The slot is replaced even when positions are kept. No conversion between systems takes
        // place: extraction turns (42, 20, 100) with p (40, 20, 0) into (2, 0, 100), and insertion
        // adds its p in the same way.
        point->pcsSlot = slot;
        if (!keepPositions) VecLinComb(point->position, 1.0, point->position, sign, p, 3);
    }
}

void CLibraryTransform::GetReferencePosition(const ent_tp& record, double out[3]) const {
    // Components that the reference does not fix stay 0, so records are not displaced along them.
    // A point with code 4 or 6 and location (30, 12, 8) gives (30, 0, 0).
    VecZero(out, 3);
    const double* at = record.location;
    const char plane = record.plane;
    switch (record.kind) {
    case kKindPoint:
        if (IsOneOf(plane, "46")) SetComponents(out, at, "x");
        else if (IsOneOf(plane, "19")) SetComponents(out, at, "y");
        else if (IsOneOf(plane, "28")) SetComponents(out, at, "z");
        else if (IsOneOf(plane, "5D")) SetComponents(out, at, "xyz");
        else if (plane == 'A') SetComponents(out, at, "xy");
        else if (plane == 'B') SetComponents(out, at, "yz");
        else if (plane == 'C') SetComponents(out, at, "xz");
        break;
    case kKindLine: {
        const char code = record.axisCode;
        if (IsOneOf(code, "46")) SetComponents(out, at, "x");
        else if (IsOneOf(code, "19")) SetComponents(out, at, "y");
        else if (IsOneOf(code, "28")) SetComponents(out, at, "z");
        else if (code == 'A') SetComponents(out, at, "xy");
        else if (code == 'B') SetComponents(out, at, "yz");
        else if (code == 'C') SetComponents(out, at, "xz");
        break;
    }
    case kKindCircle:
    case kKindThread:
    case kKindSphere: SetComponents(out, at, "xyz"); break;
    case kKindPlane: {
        // A plane's position is worked out from its geometry instead of read from location: the
        // intercept on the axis of its code, or without one on the main axis of its normal, plus
        // the report offset there. A level plane through Z 5 with an offset of 0.2 gives (0, 0,
        // 5.2).
        const std::int16_t own = std::int16_t(record.pcsSlot);
        double a[3], n[3], intercepts[3];
        bool crosses[3];
        InSlot(a, record.block.plane.point, own);
        McsToPcs(n, record.block.plane.normal, own, 0);
        PlaneAxisIntercepts(a, n, intercepts, crosses);
        const char letter = AxisLetter(record.axisCode);
        const int axis = letter ? letter - 'X' : VecMaxAbsIndex(n, 3);
        out[axis] = intercepts[axis] + record.reportOffset[axis];
        break;
    }
    case kKindCylinder:
    case kKindCone:
        if (plane == '2') SetComponents(out, at, "xy");
        else if (plane == '4') SetComponents(out, at, "xz");
        else if (plane == '6') SetComponents(out, at, "yz");
        break;
    case kKindSlot:
        switch (record.GetPlaneLetter()) {
        case '5': SetComponents(out, at, "xyz"); break;
        case 'A': SetComponents(out, at, "xy"); break;
        case 'B': SetComponents(out, at, "yz"); break;
        case 'C': SetComponents(out, at, "xz"); break;
        default: break;
        }
        break;
    default: break;
    }
}

bool CLibraryTransform::GetReferenceNominal(const ent_tp& record, double out[3]) const {
    // The result becomes f in the transforms. False, as for slots or an inactive row, leaves
    // nominals as they are; true with a zero vector, as for a point whose code names no axis or
    // plane, also keeps their values but sets f.
    VecZero(out, 3);
    const TolRows rows(record);
    const char plane = record.plane;
    switch (record.kind) {
    case kKindPoint:
        if (IsOneOf(plane, "5D")) return CartesianNominal(rows, "XYZ", out);
        if (IsOneOf(plane, "ABC")) return PlaneNominal(record, rows, plane, out);
        if (const char letter = AxisLetter(plane)) return AxisLetterNominal(rows, letter, out);
        return true;
    case kKindLine: {
        const char code = record.axisCode;
        if (code == 'A') return CartesianNominal(rows, "XY", out);
        if (code == 'B') return CartesianNominal(rows, "YZ", out);
        if (code == 'C') return CartesianNominal(rows, "XZ", out);
        if (const char letter = AxisLetter(code)) return AxisLetterNominal(rows, letter, out);
        return true;
    }
    case kKindCircle:
    case kKindThread: return PlaneNominal(record, rows, plane, out);
    case kKindPlane: {
        const char letter = AxisLetter(record.axisCode);
        // The fallback to the main axis of the normal matches the one in GetReferencePosition, so
        // position and nominal are taken along the same axis.
        return AxisLetterNominal(rows, letter ? letter : DominantNormalLetter(record), out);
    }
    case kKindCylinder:
    case kKindCone: {
        const bool polar = IsPolar(record);
        if (plane == '2') return polar ? PolarPairNominal(rows, 'A', 'Z', out) : CartesianNominal(rows, "XY", out);
        if (plane == '4') return polar ? PolarPairNominal(rows, 'C', 'Y', out) : CartesianNominal(rows, "XZ", out);
        if (plane == '6') return polar ? PolarPairNominal(rows, 'B', 'X', out) : CartesianNominal(rows, "YZ", out);
        return false;
    }
    case kKindSphere: return CartesianNominal(rows, "XYZ", out);
    default: return false;
    }
}

void CLibraryTransform::ShiftSpatialNominals(double nominals[3], const double d[3]) const {
    VecAdd(nominals, nominals, d, 3);
}

void CLibraryTransform::ShiftPlanarNominals(char plane, double& a, double& b, const double d[3]) const {
    // a and b follow the order in which the plane's rows are named, which is Z then X for C. With
    // d (5, 0, -2), a loses 2 and b gains 5.
    int first = 0, second = 1;
    if (IsOneOf(plane, "4C")) first = 2, second = 0;
    else if (IsOneOf(plane, "6B")) first = 1, second = 2;
    else if (!IsOneOf(plane, "2A")) return;
    a += d[first];
    b += d[second];
}

void CLibraryTransform::ShiftPolarNominals(char plane, double& radius, double& angle, const double d[3]) const {
    // Polar values cannot be shifted one by one, so the nominal is turned into a vector, moved,
    // and turned back. Radius 10 at 0 degrees in plane A moved by (0, 10, 0) becomes about 14.142
    // at 45 degrees. A negative radius comes back positive, with its angle half a turn on.
    double v[3];
    PolarNominal(v, plane, radius, angle);
    VecAdd(v, v, d, 3);
    char letter = 'A';
    if (IsOneOf(plane, "4C")) letter = 'C';
    else if (IsOneOf(plane, "6B")) letter = 'B';
    double inPlane[3];
    VecCopy(inPlane, v, 3);
    // d may have a component across the plane, which must not lengthen the radius: from radius 0,
    // d (3, 4, 7) in plane A gives 5.
    inPlane[letter == 'A' ? 2 : letter == 'C' ? 1 : 0] = 0.0;
    radius = VecNorm(inPlane, 3);
    double a = PlaneAngle(v, letter);
    WrapAngle(-kPi, kPi, &a);
    if (letter == 'C') {
        // PolarNominal measures plane C from X towards Z. Taking the angle from 90 degrees brings
        // the result of PlaneAngle into that sense, so 30 becomes 60 and 90 becomes 0. The second
        // wrap is needed because the difference can pass half a turn: -120 becomes 210, then -150.
        a = -(a - kPi / 2.0);
        WrapAngle(-kPi, kPi, &a);
    }
    angle = a * kDegreesPerRadian;
}
