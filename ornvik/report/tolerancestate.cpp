/*
 * Decides whether a feature fails any of its active tolerances, using output values rather than
 * raw geometry. IsOutOfTolerance walks the tolerance list, turns each letter into a row and passes
 * it to RowExceeded, which selects the output, brings value and limits to one unit and compares
 * them. The report's row filter relies on the answer.
 */
#include "tolerancestate.h"
#include "ornvik/geometry/anglepair.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "reportcommon.h"

namespace {
constexpr int kSizeRow = 3, kPositionRow = 8, kDeviationRow = 9, kPolarAngleRow = 16;
constexpr int kNormalDeviationOutput = 38, kCrossDeviationOutput = 39;

// Rows compared as angles: they are unwrapped first and never multiplied by the unit factor.
bool IsAngleRow(int row) { return (row >= 4 && row <= 7) || row == kPolarAngleRow; }

// The output the report prints against the row; -1 when the row has no output of its own.
int OutputOfRow(const ent_tp& f, int row) {
    const bool deviationPoint = f.kind == kKindPoint && f.method == 'E';
    if (deviationPoint && row == kDeviationRow) return kNormalDeviationOutput;
    if (row != kSizeRow) return row;
    if (deviationPoint) return kCrossDeviationOutput;
    switch (f.kind) {
    case kKindCircle: return SizeOf(f.block.circle.sizeMode).output;
    case kKindCylinder: return SizeOf(f.block.cylinder.sizeMode).output;
    case kKindSphere: return SizeOf(f.block.sphere.sizeMode).output;
    case kKindCone: return SizeOf(f.block.cone.sizeMode).output;
    default: return row;
    }
}

bool RowExceeded(const ent_tp& f, int row) {
    // A form or orientation step's zone runs from 0 to its tolerance.
    if (f.kind == kKindStep) return row == 0 && f.GetOutputValue(0, true, false) > f.GetTolNominal(0) * f.GetUnitFactor();
    // True position has a single upper limit, so it is compared with the tolerance including bonus
    // and needs no nominal.
    if (row == kPositionRow) return f.GetTruePosition() > f.GetBonusTolerance(true, true) * f.GetUnitFactor();
    const int output = OutputOfRow(f, row);
    if (output < 0) return false;
    double value = f.GetOutputValue(output, true, false);
    double nominal = f.GetTolNominal(row);
    double scale = f.GetUnitFactor();
    if (IsAngleRow(row)) {
        // Adjusts the nominal as well as the value, so it has to run before the limits are built
        // from the nominal.
        UnwrapAnglePair(nominal, value);
        scale = 1.0;
    }
    // The minus tolerance is signed and therefore added: nominal 1.0, minus -0.01 and factor 25.4
    // give a low limit of 25.146.
    const double low = scale * (nominal + f.GetTolMinus(row)), high = scale * (nominal + f.GetTolPlus(row));
    return value < low || value > high;
}
}  // namespace

bool IsOutOfTolerance(const ent_tp& f) {
    if (!f.tolerances) return false;
    for (POSITION pos = f.tolerances->GetHeadPosition(); pos;) {
        const auto* t = static_cast<const tol_tp*>(f.tolerances->GetNext(pos));
        // A null entry gets row -1 and is skipped like an unknown letter.
        const int row = t ? ent_tp::ToleranceRow(t->letter) : -1;
        if (row >= 0 && f.IsTolActive(row) && RowExceeded(f, row)) return true;
    }
    return false;
}
