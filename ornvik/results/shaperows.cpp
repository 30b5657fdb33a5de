// The rows of circles (and thread locations), planes and spheres: which values a block lists, in which
// order, with which labels, tolerance rows and tag bits.
#include "ornvik/model/enttp.h"
#include "ornvik/model/systemstate.h"
#include "resultwin.h"
#include "rowblock.h"

using namespace rows;

namespace {
constexpr int kRowPositionZone = 9, kRowPositionTolerance = 10;
constexpr double kPiercePointLimit = 10000.0;  // inches

// The in-plane axes of a working plane, in listing order; three for a 3-D plane.
int PlaneAxes(char plane, int axes[3]) {
    switch (plane) {
    case '2': axes[0] = 0, axes[1] = 1; return 2;
    case '4': axes[0] = 2, axes[1] = 0; return 2;
    case '6': axes[0] = 1, axes[1] = 2; return 2;
    default: axes[0] = 0, axes[1] = 1, axes[2] = 2; return 3;
    }
}
}  // namespace

bool ResultWin::StartShapeBlock(const ent_tp& f, bool withSize, char sizeMode, double radius) {
    ResetRowCells();
    AddFeatureHeader(f, 0);
    if (!NoOrigin(f)) return true;
    // Without an origin the coordinates mean nothing: the title line and the stored size alone.
    if (withSize) AddSizeRow(true, sizeMode, radius, nullptr, f.flags, false, false, false, f);
    CommitRow(false, 0, f.flags);
    return false;
}

void ResultWin::AddCircleRows(const ent_tp& f) {
    if (!IsListedKind(f, ReportFlags::Circles)) return;
    if (!StartShapeBlock(f, true, f.block.circle.sizeMode, f.block.circle.radius)) return;
    Block b(f);
    const Bitflags& units = f.flags;
    const int d = f.GetDisplayPrecision();
    auto characteristic = [&](char kind, UINT label, UINT label2, int slot, bool angle, int bit) {
        SlotCharacteristic(*this, b, kind, label, label2, slot, angle, bit);
    };
    auto position = [&](UINT label, int slot, int mode, int bit) { SlotPosition(*this, b, label, slot, mode, bit); };
    auto truePosition = [&] {
        AddTruePositionRow(IDS_TRUE_POSITION, f.GetTruePosition(), f.GetBonusTolerance(true, (f.tolFormat & 0xFF) != 0),
                           b.Active(kRowPositionZone), 1, units, b.Spc(kSpcTruePosition), b.Print(kPrintTruePosition), f);
    };
    auto deviationAngle = [&] {
        AddPositionRow(IDS_POS_ANGLE, d, f.GetPositionDeviationAngle(), 0.0, 0.0, 2, units, b.Spc(kSpcPositionAngle),
                       b.Print(kPrintPositionAngle), CString());
    };

    AddSizeRow(false, f.block.circle.sizeMode, f.GetSize(true), b.Row(3), units, b.Spc(kTagSize), b.Print(kTagSize),
               b.Offset(kTagSize), f);
    const bool polar = units.TestBits(Bitflags::Polar);
    const bool coordinates = units.TestBits(Bitflags::Bilateral);
    int axes[3];
    const int axisCount = PlaneAxes(f.plane, axes);
    if (coordinates && !polar) {
        for (int i = 0; i < axisCount; ++i) characteristic(f.method, IDS_X + axes[i], 0, axes[i], false, axes[i]);
    } else if (coordinates) {
        characteristic(f.method, IDS_POLAR_RADIUS, 0, kSlotPolarRadius, false, kTagPolarRadius);
        if (IsOneOf(f.plane, "246ABC")) characteristic(f.method, IDS_ANGLE, 0, kSlotPolarAngle, true, kTagPolarAngle);
    } else if (polar) {
        position(IDS_POLAR_RADIUS, kSlotPolarRadius, 3, kTagPolarRadius);
        position(IDS_AXY, kSlotPolarAngle, 4, TagBitOfSlot(4));
        truePosition();
        deviationAngle();
    } else if (axisCount == 2) {
        for (int i = 0; i < axisCount; ++i) position(IDS_X + axes[i], axes[i], 3, axes[i]);
        if (b.Active(kRowPositionTolerance) != 0.0) {
            truePosition();
            deviationAngle();
        }
    } else {
        for (int i = 0; i < axisCount; ++i) characteristic('T', IDS_X + axes[i], 0, axes[i], false, axes[i]);
        if (b.Active(kRowPositionTolerance) != 0.0) truePosition();
    }
    CommitFeatureRow(f);
}

void ResultWin::AddPlaneRows(const ent_tp& f) {
    if (!IsListedKind(f, ReportFlags::Planes)) return;
    if (!StartShapeBlock(f, false, 0, 0.0)) return;
    Block b(f);
    const Bitflags& units = f.flags;
    AddLabelLine(0, IDS_PIERCE_POINT);
    const int axis = IsOneOf(f.axisCode, "46") ? 0 : IsOneOf(f.axisCode, "91") ? 1 : IsOneOf(f.axisCode, "28") ? 2 : -1;
    if (axis >= 0) {
        const double value = b.Output(axis);
        if (value > kPiercePointLimit * f.GetUnitFactor())
            AddLabelLine(IDS_X + axis, IDS_EXCEEDS_LIMIT);
        else
            AddCharacteristicRow(f.method, IDS_X + axis, 0, value, b.Row(axis), false, units, b.Spc(axis),
                                 b.Print(axis), b.Offset(axis), false, f);
    }
    AddLabelLine(0, IDS_ATTITUDE);
    UINT labels[3] = {IDS_AXY_LOWER, IDS_AYZ, IDS_AZX};
    if (IsOneOf(f.plane, "19")) {
        labels[0] = IDS_AXY, labels[2] = IDS_AZX_LOWER;
    } else if (IsOneOf(f.plane, "46")) {
        labels[0] = IDS_AXY, labels[1] = IDS_AYZ_LOWER;
    }
    for (int slot = 4; slot <= 6; ++slot) {
        const int bit = TagBitOfSlot(slot);
        AddCharacteristicRow(f.method, labels[slot - 4], IDS_ANGLE, b.Output(slot), b.Row(slot), true, units,
                             b.Spc(bit), b.Print(bit), b.Offset(bit), false, f);
    }
    CommitFeatureRow(f);
}

void ResultWin::AddSphereRows(const ent_tp& f) {
    if (!IsListedKind(f, ReportFlags::Spheres)) return;
    if (!StartShapeBlock(f, true, f.block.sphere.sizeMode, f.block.sphere.radius)) return;
    Block b(f);
    const Bitflags& units = f.flags;
    const int d = f.GetDisplayPrecision();
    AddSizeRow(false, f.block.sphere.sizeMode, f.block.sphere.radius, b.Row(3), units, b.Spc(kTagSize),
               b.Print(kTagSize), b.Offset(kTagSize), f);
    const UINT angleLabels[3] = {IDS_AXY, IDS_AYZ, IDS_AZX};
    if (!units.TestBits(Bitflags::Polar)) {
        for (int axis = 0; axis < 3; ++axis)
            AddCharacteristicRow(f.method, IDS_X + axis, 0, b.Output(axis), b.Row(axis), false, units, b.Spc(axis),
                                 b.Print(axis), b.Offset(axis), false, f);
    } else if (units.TestBits(Bitflags::Bilateral) || !systemState.tolerancingOn) {
        AddCharacteristicRow(f.method, IDS_POLAR_RADIUS, 0, b.Output(kSlotPolarRadius), b.Row(kSlotPolarRadius), false,
                             units, b.Spc(kTagPolarRadius), b.Print(kTagPolarRadius), b.Offset(kTagPolarRadius), false,
                             f);
        for (int slot = 4; slot <= 6; ++slot) {
            const int bit = TagBitOfSlot(slot);
            AddCharacteristicRow(f.method, angleLabels[slot - 4], 0, b.Output(slot), b.Row(slot), true, units,
                                 b.Spc(bit), b.Print(bit), b.Offset(bit), false, f);
        }
    } else {
        AddPositionRow(IDS_POLAR_RADIUS, d, b.Output(kSlotPolarRadius), b.Nominal(kSlotPolarRadius),
                       b.Active(kSlotPolarRadius), 3, units, b.Spc(kTagPolarRadius), b.Print(kTagPolarRadius),
                       CString());
        for (int slot = 4; slot <= 6; ++slot) {
            const int bit = TagBitOfSlot(slot);
            AddPositionRow(angleLabels[slot - 4], d, b.Output(slot), b.Nominal(slot), b.Active(slot), 4, units,
                           b.Spc(bit), b.Print(bit), CString());
        }
    }
    CommitFeatureRow(f);
}
