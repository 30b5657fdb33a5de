// The rows of the features that share the slot record: slots and webs, oval slots and four-point
// intersects.
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "resultwin.h"
#include "rowblock.h"

using namespace rows;

namespace {
constexpr UINT IDS_WIDTH = 4714, IDS_CENTRE_DISTANCE = 4715, IDS_EXTENDED_LENGTH = 4716, IDS_SUPPLEMENT = 4717;
constexpr int kKeyCentreDistance = 202;
constexpr int kRowI = 4, kRowG = 9, kRowA = 10, kRowE = 13, kRowW = 16, kRowV = 22, kRowU = 25;
constexpr int kSlotIntersectAngle = 4, kSlotSupplement = 34, kSlotLength = 22, kSlotWidth = 25;

const UINT kPlaneAngleLabels[3] = {IDS_AXY, IDS_AYZ, IDS_AZX};
}  // namespace

void ResultWin::AddSlotRows(const ent_tp& f) {
    Block b(f);
    if (!StartShapeBlock(f, false, 0, 0.0)) return;
    const char side = f.block.slot.approach1;
    const int axis = IsOneOf(side, "19") ? 1 : IsOneOf(side, "28") ? 2 : 0;
    AddCharacteristicRow(f.method, AxisLabel(axis), 0, b.PlainOutput(axis), b.Row(axis), false, f.flags, b.Spc(axis),
                         b.Print(axis), b.Offset(axis), false, f);
    AddCharacteristicRow(f.method, IDS_WIDTH, 0, b.PlainOutput(kSlotWidth), b.Row(kRowU), false, f.flags,
                         b.Spc(kTagSize), b.Print(kTagSize), b.Offset(kTagSize), false, f);
    CommitFeatureRow(f);
}

void ResultWin::AddOvalSlotRows(const ent_tp& f) {
    Block b(f);
    if (!StartShapeBlock(f, false, 0, 0.0)) return;
    const Bitflags& units = f.flags;
    AddCharacteristicRow(f.method, IDS_WIDTH, 0, b.PlainOutput(kSlotWidth), b.Row(kRowU), false, units,
                         b.Spc(kTagSize), b.Print(kTagSize), b.Offset(kTagSize), false, f);
    const bool centres = CDataArray::OrEmpty(f.attributes).HasAttrib(kKeyCentreDistance);
    AddCharacteristicRow(f.method, centres ? IDS_CENTRE_DISTANCE : IDS_EXTENDED_LENGTH, 0, b.PlainOutput(kSlotLength),
                         b.Row(kRowV), false, units, b.Spc(0), b.Print(kTagPolarRadius), b.Offset(0), false, f);
    if (units.TestBits(Bitflags::Polar)) {
        AddCharacteristicRow(f.method, IDS_POLAR_RADIUS, 0, b.Output(kSlotPolarRadius), b.Row(kRowE), false, units,
                             b.Spc(kTagPolarRadius), b.Print(kTagPolarRadius), b.Offset(kTagPolarRadius), false, f);
        AddCharacteristicRow(f.method, IDS_ANGLE, 0, b.PlainOutput(kSlotPolarAngle), b.Row(kRowW), true, units,
                             b.Spc(kTagPolarAngle), b.Print(kTagPolarAngle), b.Offset(kTagPolarRadius), false, f);
    } else {
        const char letter = f.GetPlaneLetter();
        int axes[2];
        PlaneLetterAxes(letter == 'B' || letter == 'C' ? letter : 'A', axes);
        for (int axis : axes)
            AddCharacteristicRow(f.method, AxisLabel(axis), 0, b.PlainOutput(axis), b.Row(axis), false, units, b.Spc(0),
                                 b.Print(axis), b.Offset(0), false, f);
    }
    CommitFeatureRow(f);
}

void ResultWin::AddIntersectRows(const ent_tp& f) {
    Block b(f);
    if (!StartShapeBlock(f, false, 0, 0.0)) return;
    const Bitflags& units = f.flags;
    const int d = f.GetDisplayPrecision();
    const bool coordinates = units.TestBits(Bitflags::Bilateral);
    const bool letterA = b.Active(kRowA) != 0.0;
    const char letter = f.GetPlaneLetter();
    const int p = IsOneOf(letter, "ABC") ? letter - 'A' : -1;
    double noTolerance[kTolTableColumns] = {};
    auto characteristic = [&](UINT label, int slot, int row, bool angle, int spc, int print, int offset) {
        AddCharacteristicRow(f.method, label, 0, b.Output(slot), b.Row(row), angle, units, b.Spc(spc), b.Print(print),
                             b.Offset(offset), false, f);
    };
    auto supplement = [&] {
        AddCharacteristicRow(f.method, IDS_SUPPLEMENT, 0, b.Output(kSlotSupplement + p), noTolerance, true, units, false,
                             false, false, false, f);
    };
    auto position = [&](UINT label, int slot, int row, int mode, int spc, int print) {
        AddPositionRow(label, d, b.Output(slot), b.Nominal(row), b.Active(row), mode, units, b.Spc(spc), b.Print(print),
                       CString());
    };
    auto positionTolerance = [&] {
        if (!letterA) return;
        AddTruePositionRow(IDS_TRUE_POSITION, f.GetTruePosition(), f.GetTolNominalG(), b.Active(kRowG), 1, units,
                           b.Spc(kSpcTruePosition), b.Print(kPrintTruePosition), f);
        AddPositionRow(IDS_POS_ANGLE, d, f.GetPositionDeviationAngle(), 0.0, 0.0, 2, units, b.Spc(kSpcPositionAngle),
                       b.Print(kPrintPositionAngle), CString());
    };
    if (!units.TestBits(Bitflags::Polar)) {
        int axes[2];
        if (PlaneLetterAxes(letter, axes)) {
            for (int axis : axes) {
                if (coordinates)
                    characteristic(AxisLabel(axis), axis, axis, false, axis, axis, axis);
                else
                    position(AxisLabel(axis), axis, axis, 3, axis, axis);
            }
            characteristic(kPlaneAngleLabels[p], kSlotIntersectAngle + p, kRowI + p, true, 5 + p, 5 + p, 5 + p);
            if (coordinates)
                supplement();
            else
                positionTolerance();
        }
    } else if (coordinates) {
        characteristic(IDS_POLAR_RADIUS, kSlotPolarRadius, kRowE, false, kTagPolarRadius, kTagPolarRadius,
                       kTagPolarRadius);
        characteristic(IDS_ANGLE, kSlotPolarAngle, kRowW, true, kTagPolarRadius, kTagPolarRadius, kTagPolarRadius);
        // Outside the three planes there is no plane angle, and so no supplement of it.
        if (p >= 0) {
            characteristic(kPlaneAngleLabels[p], kSlotIntersectAngle + p, kRowI, true, 5, 5, 5);
            supplement();
        }
    } else {
        position(IDS_POLAR_RADIUS, kSlotPolarRadius, kRowE, 3, kTagPolarRadius, kTagPolarRadius);
        position(IDS_ANGLE, kSlotPolarAngle, kRowW, 4, 5, kTagPolarAngle);
        if (p >= 0) characteristic(IDS_AXY, kSlotIntersectAngle, kRowI, true, 5, 5, 5);
        positionTolerance();
        if (p >= 0) supplement();
    }
    CommitFeatureRow(f);
}
