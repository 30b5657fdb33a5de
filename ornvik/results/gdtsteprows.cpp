// The rows of the form and orientation evaluations of the geometric-tolerancing steps: every line carries
// the step's GD&T tag (bit 11 of the SPC and print tags) and the offset tag of X.
#include "ornvik/model/enttp.h"
#include "filters.h"
#include "resultwin.h"
#include "rowblock.h"

using namespace rows;

namespace {
constexpr UINT IDS_VALUE = 1095, IDS_ZONE_LENGTH = 1390, IDS_ZONE_WIDTH = 1352;
constexpr int kSlotZoneLength = 22, kSlotFirstAngle = 23, kSlotSecondAngle = 24, kSlotZoneWidth = 25;
constexpr int kFormTag = 11;
constexpr int kDatumXY = 8, kDatumYZ = 16, kDatumZX = 32;

bool Spc(const ent_tp& f) { return f.spcFlags.TestBits(DWORD(1) << kFormTag); }
bool Print(const ent_tp& f) { return f.printFlags.TestBits(DWORD(1) << kFormTag); }
bool Offset(const ent_tp& f) { return f.offsetFlags.TestBits(DWORD(1)); }

// The angle label of a datum plane code; 0 for any other code.
UINT AngleLabel(int datum) {
    switch (datum) {
    case kDatumXY: return IDS_AXY;
    case kDatumYZ: return IDS_AYZ;
    case kDatumZX: return IDS_AZX;
    default: return 0;
    }
}
}  // namespace

void ResultWin::StartGdtStepRow(const ent_tp& f) {
    ResetRowCells();
    AddFeatureHeader(f, 0);
}

void ResultWin::AddGdtValueRow(const ent_tp& f, double* row) {
    AddFormRow(0, IDS_VALUE, 0, f.GetOutputValue(0, true, false), row, false, f.flags, Spc(f), Print(f), Offset(f), f);
}

void ResultWin::AddFormStepRow(const ent_tp& f) {
    if (OotFilter()) return;
    StartGdtStepRow(f);
    Block b(f);
    AddFormRow(f.method, f.GetFormTolNameId(), 0, b.Output(0), b.Row(0), false, f.flags, Spc(f), Print(f), Offset(f),
               f);
    CommitRow(false, f.featureNumber, f.flags);
}

void ResultWin::AddValueStepRow(const ent_tp& f) {
    StartGdtStepRow(f);
    Block b(f);
    AddGdtValueRow(f, b.Row(0));
    CommitRow(false, f.featureNumber, f.flags);
}

void ResultWin::AddZoneValueRow(const ent_tp& f) {
    StartGdtStepRow(f);
    Block b(f);
    if (f.block.step.gdtValue[2] != 0.0)
        AddCharacteristicRow(0, IDS_ZONE_LENGTH, 0, f.GetUnitFactor() * f.block.step.gdtValue[2], b.Row(1), false,
                             f.flags, Spc(f), Print(f), Offset(f), false, f);
    AddGdtValueRow(f, b.Row(0));
    CommitRow(false, f.featureNumber, f.flags);
}

void ResultWin::AddOrientationStepRow(const ent_tp& f) {
    StartGdtStepRow(f);
    Block b(f);
    const StepBlock& s = f.block.step;
    // The angles and zone sizes are shown without tolerance columns.
    auto untoleranced = [&](UINT label, int slot, bool isAngle) {
        double none[kTolTableColumns] = {};
        AddCharacteristicRow(0, label, 0, b.Output(slot), none, isAngle, f.flags, Spc(f), Print(f), Offset(f), true, f);
    };
    auto angle = [&](UINT label, int slot) {
        if (label != 0) untoleranced(label, slot, true);
    };
    auto length = [&](UINT label, int slot) { untoleranced(label, slot, false); };
    if (s.subKind == kKindLine) {
        // A line's angle lies in the datum plane its second code names.
        angle(AngleLabel(s.gdtInt[1]), kSlotFirstAngle);
        length(IDS_ZONE_LENGTH, kSlotZoneLength);
        AddGdtValueRow(f, b.Row(0));
    } else if (s.subKind == kKindPlane || s.subKind == kKindCylinder || s.subKind == kKindCone) {
        // The two angle planes that hold the datum plane's normal, as the axis mask asks for them.
        const int mask = s.gdtInt[2];
        const int datum = s.gdtInt[0];
        auto angleIf = [&](int bit, int plane, int slot) {
            if (mask & bit) angle(AngleLabel(plane), slot);
        };
        if (datum == kDatumXY) {
            angleIf(0x10, kDatumYZ, kSlotFirstAngle);
            angleIf(0x20, kDatumZX, kSlotSecondAngle);
        } else if (datum == kDatumYZ) {
            angleIf(0x8, kDatumXY, kSlotFirstAngle);
            angleIf(0x20, kDatumZX, kSlotSecondAngle);
        } else if (datum == kDatumZX) {
            angleIf(0x8, kDatumXY, kSlotFirstAngle);
            angleIf(0x10, kDatumYZ, kSlotSecondAngle);
        }
        if (s.subKind != kKindPlane) {
            length(IDS_ZONE_LENGTH, kSlotZoneLength);
        } else if (s.gdtValue[2] != 0.0 && s.gdtValue[3] != 0.0) {
            length(IDS_ZONE_LENGTH, kSlotZoneLength);
            length(IDS_ZONE_WIDTH, kSlotZoneWidth);
        }
        AddGdtValueRow(f, b.Row(0));
    }
    CommitRow(false, f.featureNumber, f.flags);
}
