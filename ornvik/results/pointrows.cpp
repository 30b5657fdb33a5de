// The rows of points: vector points with their deviations, points probed along one axis, points in a
// plane (cartesian or polar, by coordinates or by position) and 3-D points, and the miss distance of an
// intersection point.
#include "ornvik/model/enttp.h"
#include "ornvik/model/systemstate.h"
#include "resultwin.h"
#include "rowblock.h"

using namespace rows;

namespace {
constexpr UINT IDS_MISS = 4701, IDS_NORMAL_DEVIATION = 4702, IDS_PARALLEL_DEVIATION = 4703;
constexpr UINT IDS_PERPENDICULAR_DEVIATION = 4704, IDS_I = 4705;
constexpr int kMethodIrPoint = 211, kMethodOrPoint = 212;
constexpr int kIntersectionMarker = 'T';  // 84, set by the intersection construction
constexpr int kRowR = 3, kRowI = 4, kRowF = 8, kRowG = 9, kRowA = 10, kRowE = 13, kRowW = 16;
constexpr int kSlotMiss = 37, kSlotVectorDeviation = 38, kSlotPerpendicularDeviation = 39, kSlotVector = 30;
constexpr int kSlotSpaceAngle = 19;

// The label and tag bit of the plane angle of plane A, B or C.
UINT PlaneAngleLabel(char plane) { return plane == 'B' ? IDS_AYZ : plane == 'C' ? IDS_AZX : IDS_AXY; }
int PlaneAngleBit(char plane) { return plane == 'B' ? 6 : plane == 'C' ? 7 : 5; }
const UINT kSpaceAngleLabels[3] = {IDS_AXY, IDS_AYZ, IDS_AZX};
}  // namespace

void ResultWin::AddPointRows(const ent_tp& feature) {
    Block b(feature);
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
    const int d = f.GetDisplayPrecision();
    if (NoOrigin(f)) {
        CommitRow(false, 0, f.flags);
        return;
    }
    const Bitflags& units = f.flags;
    auto characteristic = [&](UINT label, int slot, int row, bool angle, int bit) {
        AddCharacteristicRow(f.method, label, 0, b.Output(slot), b.Row(row), angle, units, b.Spc(bit), b.Print(bit),
                             b.Offset(bit), false, f);
    };
    auto coordinate = [&](int axis) { characteristic(AxisLabel(axis), axis, axis, false, axis); };
    auto position = [&](UINT label, int slot, int row, int mode, int bit) {
        AddPositionRow(label, d, b.Output(slot), b.Nominal(row), b.Active(row), mode, units, b.Spc(bit), b.Print(bit),
                       CString());
    };
    auto truePosition = [&] {
        AddTruePositionRow(IDS_TRUE_POSITION, f.GetTruePosition(), f.GetTolNominalG(), b.Active(kRowG), 1, units,
                           b.Spc(kSpcTruePosition), b.Print(kPrintTruePosition), f);
    };
    auto deviationAngle = [&] {
        AddPositionRow(IDS_POS_ANGLE, d, f.GetPositionDeviationAngle(), 0.0, 0.0, 2, units, b.Spc(kSpcPositionAngle),
                       b.Print(kPrintPositionAngle), CString());
    };
    const bool polar = units.TestBits(Bitflags::Polar);
    const bool coordinates = units.TestBits(Bitflags::Bilateral);
    const bool letterA = b.Active(kRowA) != 0.0;

    if (f.method == 'E') {
        for (int axis = 0; axis < 3; ++axis)
            AddCharacteristicRow(f.method, AxisLabel(axis), 0, b.Output(axis), b.Row(axis), false, units, b.Spc(axis),
                                 b.Print(axis), b.Offset(axis), true, f);
        AddCharacteristicRow(f.method, f.axisCode == '1' ? IDS_NORMAL_DEVIATION : IDS_PARALLEL_DEVIATION, 0,
                             b.Output(kSlotVectorDeviation), b.Row(kRowG), false, units, b.Spc(14), b.Print(15), false,
                             false, f);
        characteristic(IDS_PERPENDICULAR_DEVIATION, kSlotPerpendicularDeviation, kRowR, false, 4);
        NextCell();
        m_show[m_currentCell] = true;
        if (b.Print(0) || b.Print(1) || b.Print(2)) m_tagged[m_currentCell] = m_tagged[0] = true;
        PadCell(12);
        for (int i = 0; i < 3; ++i)
            AddPlainValue(IDS_I + UINT(i), b.Output(kSlotVector + i), false, units, short(m_currentCell), true, d);
    } else if (ProbedAxis(f.plane) >= 0) {
        coordinate(ProbedAxis(f.plane));
    } else if (IsOneOf(f.plane, "ABC")) {
        const char plane = f.plane;
        int axes[2];
        PlaneLetterAxes(plane, axes);
        const bool irOr = f.methodId == kMethodIrPoint || f.methodId == kMethodOrPoint;
        if (polar && irOr && (coordinates || !systemState.tolerancingOn)) {
            characteristic(IDS_POLAR_RADIUS, kSlotPolarRadius, kRowE, false, kTagPolarRadius);
            characteristic(PlaneAngleLabel(plane), kSlotPolarAngle, kRowW, true, PlaneAngleBit(plane));
        } else if (polar && irOr) {
            position(IDS_POLAR_RADIUS, kSlotPolarRadius, kRowE, 3, plane == 'A' ? kTagPolarAngle : kTagPolarRadius);
            position(PlaneAngleLabel(plane), kSlotPolarAngle, kRowI + (plane - 'A'), 4, PlaneAngleBit(plane));
            if (plane == 'A')
                AddTruePositionRow(IDS_TRUE_POSITION, f.GetUnitFactor() * b.Nominal(kRowA), b.Nominal(kRowF),
                                   b.Active(kRowF), 1, units, b.Spc(kSpcTruePosition), b.Print(kPrintTruePosition), f);
            else
                truePosition();
        } else if (polar && coordinates) {
            characteristic(IDS_POLAR_RADIUS, kSlotPolarRadius, kRowE, false, kTagPolarRadius);
            characteristic(IDS_ANGLE, kSlotPolarAngle, kRowW, true, kTagPolarAngle);
        } else if (polar) {
            position(IDS_POLAR_RADIUS, kSlotPolarRadius, kRowE, 3, kTagPolarRadius);
            position(PlaneAngleLabel(plane), kSlotPolarAngle, kRowW, 4, PlaneAngleBit(plane));
            if (plane == 'B' || letterA) {
                truePosition();
                deviationAngle();
            }
        } else if (coordinates) {
            for (int axis : axes) coordinate(axis);
        } else {
            for (int axis : axes) position(AxisLabel(axis), axis, axis, 3, axis);
            if (letterA) {
                truePosition();
                deviationAngle();
            }
        }
    } else if (IsOneOf(f.plane, "5D")) {
        if (polar && coordinates) {
            characteristic(IDS_POLAR_RADIUS, kSlotPolarRadius, kRowE, false, kTagPolarRadius);
            for (int i = 0; i < 3; ++i) characteristic(kSpaceAngleLabels[i], kSlotSpaceAngle + i, kRowI + i, true, 5 + i);
        } else if (polar) {
            position(IDS_POLAR_RADIUS, kSlotPolarRadius, kRowE, 3, kTagPolarRadius);
            for (int i = 0; i < 3; ++i) position(kSpaceAngleLabels[i], kSlotSpaceAngle + i, kRowI + i, 4, 5 + i);
        } else if (coordinates) {
            for (int axis = 0; axis < 3; ++axis) coordinate(axis);
        } else {
            for (int axis = 0; axis < 3; ++axis) position(AxisLabel(axis), axis, axis, 3, axis);
            if (letterA) truePosition();
        }
    }
    if (f.auxInt1 == kIntersectionMarker && f.block.point.extraByte != 0)
        AddCharacteristicRow(0, IDS_MISS, 0, b.Output(kSlotMiss), b.Row(kRowI), false, units, false, false, false,
                             false, f);
    CommitFeatureRow(f);
}
