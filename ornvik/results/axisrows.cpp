// The rows of cylinders and cones: size, pierce point (coordinates, polar form or true position) and
// attitude, and the cone-analysis reports of a cone (diameter at an offset, depth at a diameter, apex,
// test-ball points).
#include "ornvik/model/constructgeom.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/kindblock.h"
#include "ornvik/ui/textformat.h"
#include "resultwin.h"
#include "rowblock.h"
#include "textcells.h"

using namespace rows;

namespace {
constexpr UINT IDS_EFFECTIVE_DEPTH = 4718, IDS_TANGENT_RADIUS = 4719, IDS_INCLUDED_ANGLE = 4720;
constexpr UINT IDS_OFFSET = 4721, IDS_DIAMETER = 4722;
constexpr int kRowF = 8, kRowG = 9, kRowA = 10;
constexpr int kSlotIncludedAngle = 7, kSlotApexAngle = 19, kSlotApex = 40, kSlotTangentRadius = 43;
constexpr int kSlotBallPoint1 = 44, kSlotBallPoint2 = 47;
constexpr int kNoTag = -1;

// The attitude labels of plane letter A, B or C: the angle in the plane itself in lower case.
bool AttitudeLabels(char letter, UINT labels[3]) {
    labels[0] = IDS_AXY, labels[1] = IDS_AYZ, labels[2] = IDS_AZX;
    switch (letter) {
    case 'A': labels[0] = IDS_AXY_LOWER; return true;
    case 'B': labels[1] = IDS_AYZ_LOWER; return true;
    case 'C': labels[2] = IDS_AZX_LOWER; return true;
    default: return false;
    }
}

UINT PlaneAngleLabel(char letter) { return letter == 'B' ? IDS_AYZ : letter == 'C' ? IDS_AZX : IDS_AXY; }

// A cone's working plane as the letter of a cylinder: only the plane characters count.
char ConePlaneLetter(char plane) { return plane == '2' ? 'A' : plane == '6' ? 'B' : plane == '4' ? 'C' : 0; }
}  // namespace

void ResultWin::AddAxisPositionRows(const ent_tp& f, char letter, bool coneLabels) {
    Block b(f);
    const Bitflags& units = f.flags;
    const int d = f.GetDisplayPrecision();
    auto truePosition = [&](double tolerance, int activeRow) {
        if (b.Active(kRowA) == 0.0) return;
        AddTruePositionRow(IDS_TRUE_POSITION, f.GetTruePosition(), tolerance, b.Active(activeRow), 1, units,
                           b.Spc(kSpcTruePosition), b.Print(kPrintTruePosition), f);
        AddPositionRow(IDS_POS_ANGLE, d, f.GetPositionDeviationAngle(), 0.0, 0.0, 2, units, b.Spc(kSpcPositionAngle),
                       b.Print(kPrintPositionAngle), CString());
    };
    AddLabelLine(0, IDS_PIERCE_POINT);
    const bool polar = units.TestBits(Bitflags::Polar);
    const bool coordinates = units.TestBits(Bitflags::Bilateral);
    int axes[2];
    const int axisCount = PlaneLetterAxes(letter, axes);
    if (polar && coordinates) {
        SlotCharacteristic(*this, b, 0, IDS_POLAR_RADIUS, 0, kSlotPolarRadius, false, kTagPolarRadius);
        SlotCharacteristic(*this, b, 0, IDS_ANGLE, 0, kSlotPolarAngle, true, kTagPolarAngle);
    } else if (polar) {
        if (axisCount) {
            SlotPosition(*this, b, IDS_POLAR_RADIUS, kSlotPolarRadius, 3, kTagPolarRadius);
            SlotPosition(*this, b, coneLabels ? IDS_AXY : PlaneAngleLabel(letter), kSlotPolarAngle, 4, 5);
        }
        truePosition(f.GetTolNominalG(), kRowG);
    } else if (coordinates) {
        for (int i = 0; i < axisCount; ++i)
            SlotCharacteristic(*this, b, f.method, AxisLabel(axes[i]), 0, axes[i], false, axes[i]);
    } else {
        for (int i = 0; i < axisCount; ++i) SlotPosition(*this, b, AxisLabel(axes[i]), axes[i], 3, axes[i]);
        truePosition(f.GetBonusTolerance(true, (f.tolFormat & 0xFF) != 0), kRowF);
    }
    AddLabelLine(0, IDS_ATTITUDE);
    UINT labels[3];
    if (!AttitudeLabels(letter, labels)) return;
    for (int slot = 4; slot <= 6; ++slot)
        SlotCharacteristic(*this, b, f.method, labels[slot - 4], IDS_ANGLE, slot, true, TagBitOfSlot(slot));
}

void ResultWin::AddCylinderRows(const ent_tp& f) {
    if (!IsListedKind(f, ReportFlags::Cylinders)) return;
    const CylinderBlock& cylinder = f.block.cylinder;
    if (!StartShapeBlock(f, true, cylinder.sizeMode, cylinder.radius)) return;
    AddListedRows(f);
    CommitFeatureRow(f);
}

void ResultWin::AddConeRows(const ent_tp& f) {
    if (!IsListedKind(f, ReportFlags::Cones)) return;
    const ConeBlock& cone = f.block.cone;
    if (!StartShapeBlock(f, true, cone.sizeMode, ConeRadiusAtOffset(cone, 0.0))) return;
    Block b(f);
    const Bitflags& units = f.flags;
    const double factor = f.GetUnitFactor();
    const int d = ClampPrecision(f.GetDisplayPrecision());
    auto size = [&](double radius) {
        AddSizeRow(false, cone.sizeMode, radius, b.Row(3), units, b.Spc(kTagSize), b.Print(kTagSize),
                   b.Offset(kTagSize), f);
    };
    auto characteristic = [&](char kind, UINT label, int slot, int row, bool angle, int bit) {
        AddCharacteristicRow(kind, label, 0, b.Output(slot), b.Row(row), angle, units, b.Spc(bit), b.Print(bit),
                             b.Offset(bit), false, f);
    };
    auto textLine = [&](UINT label, double inches) {
        AddTextLine("@ " + LoadResString(label) + "= " + FixedText(factor * inches, d));
    };
    auto point = [&](int firstSlot) {
        characteristic(f.method, AxisLabel(0), firstSlot, 0, false, kNoTag);
        characteristic(f.method, AxisLabel(1), firstSlot + 1, 1, false, 1);
        characteristic(f.method, AxisLabel(2), firstSlot + 2, 2, false, 2);
    };
    switch (cone.coneMode) {
    case 0:
        size(ConeRadiusAtOffset(cone, 0.0));
        AddCharacteristicRow(f.method, IDS_INCLUDED_ANGLE, 0, b.Output(kSlotIncludedAngle), b.Row(kSlotIncludedAngle),
                             true, units, false, b.Print(4), false, false, f);
        AddTaperRow(false, false, f);
        AddAxisPositionRows(f, ConePlaneLetter(f.plane), true);
        break;
    case 1:
        size(ConeRadiusAtOffset(cone, cone.coneOffset));
        textLine(IDS_OFFSET, cone.coneOffset);
        break;
    case 2: {
        double axisPoint[3];
        const double depth = ConeOffsetAtRadius(cone, cone.coneOffset, std::int16_t(f.pcsSlot), axisPoint);
        AddCharacteristicRow(0, IDS_EFFECTIVE_DEPTH, 0, factor * depth, b.Row(0), false, units, b.Spc(0), b.Print(0),
                             b.Offset(0), false, f);
        textLine(IDS_DIAMETER, 2.0 * cone.coneOffset);
        break;
    }
    case 3:
        if (units.TestBits(Bitflags::Polar)) {
            characteristic(f.method, IDS_POLAR_RADIUS, kSlotPolarRadius, kSlotPolarRadius, false, kTagPolarRadius);
            const UINT labels[3] = {IDS_AXY, IDS_AYZ, IDS_AZX};
            for (int i = 0; i < 3; ++i) characteristic(f.method, labels[i], kSlotApexAngle + i, 4 + i, true, 5 + i);
        } else {
            point(kSlotApex);
        }
        break;
    case 4:
    case 5:
        characteristic(f.method, IDS_TANGENT_RADIUS, kSlotTangentRadius, 3, false, kTagSize);
        point(cone.coneMode == 4 ? kSlotBallPoint1 : kSlotBallPoint2);
        break;
    default:
        break;
    }
    CommitFeatureRow(f);
}
