// The rows of derived measures: distances (components, polar form, averaged sizes and the results of
// math functions), angles and ball-bar distances. These blocks are built even without an origin, so
// that their characteristics are counted, and then list nothing.
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "resultwin.h"
#include "rowblock.h"

using namespace rows;

namespace {
constexpr UINT IDS_MIN = 804, IDS_MAX = 805, IDS_DIST = 4708;
constexpr int kMethodAverageRadius = 2459, kMethodAverageDiameter = 2461;
constexpr int kRowI = 4, kRowE = 13, kRowW = 16;
constexpr int kSlotSpaceAngle = 19;

// The math-function keys in the order they are looked for, with their labels.
constexpr struct {
    int key;
    UINT label;
} kMathResults[] = {{1031, 4709}, {1032, 4710}, {1034, 4711}, {1033, 4712}};

const UINT kAngleLabels[3] = {IDS_AXY, IDS_AYZ, IDS_AZX};
}  // namespace

void ResultWin::AddDistanceRows(const ent_tp& f) {
    Block b(f);
    ResetRowCells();
    AddFeatureHeader(f, 1);
    const Bitflags& units = f.flags;
    auto line = [&](char kind, UINT label, int slot, int row, bool angle, bool offset, int spc, int print, int off) {
        const double value = offset ? b.Output(slot) : b.PlainOutput(slot);
        AddCharacteristicRow(kind, label, 0, value, b.Row(row), angle, units, b.Spc(spc), b.Print(print),
                             b.Offset(off), false, f);
    };
    auto length = [&](UINT label, int slot, int row, int bit) { line(0, label, slot, row, false, true, bit, bit, bit); };
    if (f.method == 'd') {
        length(UINT(f.methodId), 3, 3, 3);
        length(IDS_MIN, 1, 1, 1);
        length(IDS_MAX, 2, 2, 2);
    } else if (f.method == 'e') {
        length(IDS_DIST, 0, 0, 0);
    } else if (f.flags.TestBits(Bitflags::Polar) && f.IsSpatial()) {
        line(f.method, IDS_POLAR_RADIUS, kSlotPolarRadius, kRowE, false, true, kTagPolarRadius, kTagPolarRadius,
             kTagPolarRadius);
        if (IsOneOf(f.plane, "5D")) {
            for (int i = 0; i < 3; ++i)
                line(f.method, kAngleLabels[i], kSlotSpaceAngle + i, kRowI + i, true, false, 5 + i, 5 + i, 5 + i);
        } else {
            line(f.method, IDS_ANGLE, kSlotPolarAngle, kRowW, true, false, kTagPolarAngle, kTagPolarAngle,
                 kTagPolarRadius);
        }
    } else {
        const CDataArray& attributes = CDataArray::OrEmpty(f.attributes);
        UINT mathLabel = 0;
        for (const auto& m : kMathResults) {
            if (attributes.GetAttribInt(m.key, 0) != 0) {
                mathLabel = m.label;
                break;
            }
        }
        if (mathLabel) {
            length(mathLabel, 0, 0, 0);
        } else if (ProbedAxis(f.plane) >= 0) {
            length(AxisLabel(ProbedAxis(f.plane)), ProbedAxis(f.plane), ProbedAxis(f.plane), ProbedAxis(f.plane));
        } else {
            int axes[2];
            const int count = PlaneLetterAxes(f.plane, axes);
            if (count == 0) {
                for (int axis = 0; axis < 3; ++axis) length(AxisLabel(axis), axis, axis, axis);
            } else {
                for (int axis : axes) length(AxisLabel(axis), axis, axis, axis);
            }
        }
    }
    CommitFeatureRow(f);
}

void ResultWin::AddAngleRows(const ent_tp& f) {
    ResetRowCells();
    AddFeatureHeader(f, 1);
    AddListedRows(f);
    CommitFeatureRow(f);
}

void ResultWin::AddBallBarRows(const ent_tp& f) {
    Block b(f);
    ResetRowCells();
    AddFeatureHeader(f, 1);
    AddCharacteristicRow(0, IDS_DIST, 0, b.Output(0), b.Row(0), false, f.flags, false, false, false, false, f);
    CommitFeatureRow(f);
}
