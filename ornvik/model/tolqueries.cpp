// The tolerance questions of a feature: its table rows, true position, deviation angle, material-condition
// bonus and whether it can be reported or toleranced at all.
#include <cmath>
#include <cstdlib>
#include "framework/core/oneof.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr int kRowPosition = 8;   // 'F'
constexpr int kRowPolarRadius = 13;  // 'E'
constexpr int kRowPolarAngle = 16;   // 'W'
constexpr int kPositionCharacteristic = 615;

// The whole table is fetched for one cell, so a loop over many cells pays for it each time. A row
// outside the table reads as 0, but the column is not checked: callers must pass 0 to 3, for
// nominal, plus, minus and the row flag.
double Column(const ent_tp& f, int row, int column) {
    if (row < 0 || row >= kTolTableRows) return 0.0;
    double table[kTolTableSize];
    f.GetToleranceTable(table);
    return table[row * kTolTableColumns + column];
}

CString FormatColumn(const ent_tp& f, int row, int column) {
    double v = Column(f, row, column);
    // These rows hold angles and switch to degrees, minutes and seconds when the feature's DMS
    // flag is set. A new angle row has to be added here, or it prints as a plain decimal.
    bool angle = row == 4 || row == 5 || row == 6 || row == 16 || row == 19 || row == 20 || row == 21;
    if (angle && f.flags.TestBits(Bitflags::DMS)) return FormatDegreesDMS(v);
    return FormatFixed5(v, displayPrecision);
}

// The nominal of a row as stored, without the reporting offset the table adds.
double StoredNominal(const ent_tp& f, int row) { return f.GetTolNominal(row) - f.GetTolRowOffset(row); }

// The value as the results window shows it, read back.
double AsDisplayed(double v) { return std::atof(FormatString("%+5.*lf", ClampPrecision(displayPrecision), v).c_str()); }

// The nominal position of a polar feature in the working plane, with or without the reporting offsets.
void PolarNominal(const ent_tp& f, bool withOffsets, double& a, double& b) {
    // Radius and angle are one pair, so both are taken with the offsets or both without. The angle
    // is stored in degrees: radius 2 at 90 degrees gives a = 0 and b = 2.
    double r = withOffsets ? f.GetTolNominal(kRowPolarRadius) : StoredNominal(f, kRowPolarRadius);
    double t = (withOffsets ? f.GetTolNominal(kRowPolarAngle) : StoredNominal(f, kRowPolarAngle)) * kPi / 180.0;
    a = r * std::cos(t);
    b = r * std::sin(t);
}

// Nominal minus actual of row n, both without the reporting offset; in the displayed form (both with it)
// while the calculation limiter is on.
double Deviation(const ent_tp& f, int row) {
    double nominal = StoredNominal(f, row);
    double actual = f.GetOutputValue(row, false, true);
    if (!systemState.machineFlags.TestBits(CMMflags::CalculationLimiter)) return nominal - actual;
    double offset = f.GetTolRowOffset(row);
    // Each side is rounded before the subtraction, so the result agrees with the printed figures.
    // At three decimals 1.0004 and 0.9996 both read back as 1.000, and the deviation is 0 instead
    // of 0.0008. The offset goes back in first because rounding has to act on the number that is
    // shown.
    return AsDisplayed(nominal + offset) - AsDisplayed(actual + offset);
}

// Cones count as positions for the true position but not for the deviation angle, hence the
// switch.
bool IsPositionKind(int kind, bool withCone) {
    switch (kind) {
    case kKindPoint:
    case kKindCircle:
    case kKindCylinder:
    case kKindThread:
    case kKindSlot: return true;
    case kKindCone: return withCone;
    default: return false;
    }
}

// Lines, circles, planes, cylinders, cones, spheres, thread locations and slots.
bool IsShapeKind(int kind) {
    switch (kind) {
    case kKindLine:
    case kKindCircle:
    case kKindPlane:
    case kKindCylinder:
    case kKindCone:
    case kKindSphere:
    case kKindThread:
    case kKindSlot: return true;
    default: return false;
    }
}

bool IsBonusKind(int kind) {
    return kind == kKindCircle || kind == kKindCylinder || kind == kKindCone || kind == kKindThread;
}
}  // namespace

// The bonus is the distance of size s from the limit where it starts, and it stops growing at the
// full width of the size zone. For a hole with limits 9.9 and 10.1 measured at 10.05, maximum
// material gives 0.15 and least material gives 0.05.
double MaterialBonus(bool outside, bool lmc, double s, double lower, double upper) {
    // A shaft at least material and a hole at maximum material gain from the lower limit up.
    bool fromLower = outside == lmc;
    if (fromLower) {
        if (s < lower) return 0.0;
        if (s > upper) return upper - lower;
        return s - lower;
    }
    if (s > upper) return 0.0;
    if (s < lower) return upper - lower;
    return upper - s;
}

double ent_tp::GetTolNominal(int row) const { return Column(*this, row, 0); }
double ent_tp::GetTolPlus(int row) const { return Column(*this, row, 1); }
double ent_tp::GetTolMinus(int row) const { return Column(*this, row, 2); }
bool ent_tp::IsTolRowFlagged(int row) const { return Column(*this, row, 3) != 0.0; }
bool ent_tp::IsTolActive(int row) const { return row >= 0 && IsTolRowFlagged(row); }

CString ent_tp::FormatTolNominal(int row) const { return FormatColumn(*this, row, 0); }
CString ent_tp::FormatTolPlus(int row) const { return FormatColumn(*this, row, 1); }
CString ent_tp::FormatTolMinus(int row) const { return FormatColumn(*this, row, 2); }

double ent_tp::GetTruePosition() const {
    int a, b, c = -1;
    if (IsOneOf(plane, "2A")) {
        a = 0, b = 1;
    } else if (IsOneOf(plane, "4C")) {
        a = 0, b = 2;
    } else if (IsOneOf(plane, "6B")) {
        a = 1, b = 2;
    } else if (IsOneOf(plane, "5D")) {
        a = 0, b = 1, c = 2;
    } else {
        return 0.0;
    }
    double dA = GetTolNominal(a), dB = GetTolNominal(b), dC = c >= 0 ? GetTolNominal(c) : 0.0;
    if (IsPositionKind(kind, true)) {
        if (flags.TestBits(Bitflags::Polar)) {
            // A polar nominal has to become two in-plane coordinates before the actual rows can be
            // subtracted. The third axis is not part of the radius and angle, so it stays a plain
            // row difference.
            PolarNominal(*this, false, dA, dB);
            dA -= GetOutputValue(a, false, true);
            dB -= GetOutputValue(b, false, true);
            if (c >= 0) dC = StoredNominal(*this, c) - GetOutputValue(c, false, true);
        } else {
            dA = Deviation(*this, a);
            dB = Deviation(*this, b);
            if (c >= 0) dC = Deviation(*this, c);
        }
    }
    return 2.0 * std::sqrt(dA * dA + dB * dB + dC * dC) * GetUnitFactor();
}

CString ent_tp::FormatTruePosition() const { return FormatFixed5(GetTruePosition(), displayPrecision); }

double ent_tp::GetPositionDeviationAngle() const {
    int a, b;
    if (IsOneOf(plane, "2A")) {
        a = 0, b = 1;
    } else if (IsOneOf(plane, "4C")) {
        // Plane C runs from Z to X here, while the true position takes X and Z. The order sets the
        // sense of the angle but makes no difference to a sum of squares.
        a = 2, b = 0;
    } else if (IsOneOf(plane, "6B")) {
        a = 1, b = 2;
    } else {
        return 0.0;
    }
    // Against the actual position both sides leave the reporting offsets out.
    bool compared = IsPositionKind(kind, false);
    double dA, dB;
    if (flags.TestBits(Bitflags::Polar)) {
        PolarNominal(*this, !compared, dA, dB);
    } else {
        dA = compared ? StoredNominal(*this, a) : GetTolNominal(a);
        dB = compared ? StoredNominal(*this, b) : GetTolNominal(b);
    }
    if (compared) {
        dA -= GetOutputValue(a, false, true);
        dB -= GetOutputValue(b, false, true);
    }
    double g = VectorAngleDeg(dA, dB);
    // For a compared feature the difference points from the actual position to the nominal, so
    // half a turn makes it point the other way. 30 becomes -150, -30 becomes 150, and 0 becomes
    // 180.
    return g > 0.0 ? g - 180.0 : g + 180.0;
}

CString ent_tp::FormatPositionDeviationAngle() const {
    double angle = GetPositionDeviationAngle();
    if (flags.TestBits(Bitflags::DMS)) return FormatDegreesDMS(angle);
    return FormatFixed5(angle, displayPrecision);
}

// Adds up to three independent parts: the bonus from the measured size, the stated position
// tolerance and the bonus of the datum system. Other kinds than circles, cylinders, cones and
// threads skip the first part but still get the other two when asked.
double ent_tp::GetBonusTolerance(bool addStated, bool withDatumBonus) const {
    double bonus = 0.0;
    if (IsBonusKind(kind)) {
        char c = GetSizeMode();
        // The measured size in the form row 'R' holds; a thread location's size is not among its outputs.
        double s = c == '4' || c == '8' ? GetSize(true) : GetDisplaySize(true);
        double upper = GetTolNominal(3) + GetTolPlus(3);
        // The minus tolerance is a signed number, so it is added: nominal 10 with 0.1 and -0.1
        // gives 9.9 to 10.1.
        double lower = GetTolNominal(3) + GetTolMinus(3);
        bool outside = c == '6' || c == '8';
        // When both flags are set, least material wins.
        if (flags.TestBits(Bitflags::LMC))
            bonus = MaterialBonus(outside, true, s, lower, upper);
        else if (flags.TestBits(Bitflags::MMC))
            bonus = MaterialBonus(outside, false, s, lower, upper);
        // Limits that cross make upper - lower negative, which must not shrink the stated
        // tolerance.
        if (bonus < 0.0) bonus = 0.0;
    }
    if (addStated) {
        double zone[3];
        // A zone kept in the attributes replaces the nominal of the position row; its second value
        // is the one that counts.
        if (CDataArray::OrEmpty(attributes).FindAttribVector(kKeyZoneA, kPositionCharacteristic, zone))
            bonus += zone[1];
        else
            bonus += GetTolNominal(kRowPosition);
    }
    if (withDatumBonus) bonus += PcsRecord(std::int16_t(pcsSlot)).datumBonus;
    return bonus;
}

bool ent_tp::IsReportable() const {
    if (kind == kKindPoint || kind == kKindBallBar || IsShapeKind(kind)) return true;
    int code = GetStepCode();
    // 751 is left out of the range on purpose of the two tests: 750 stands alone and the run
    // starts at 752.
    return code == 200 || code == 750 || (code >= 752 && code <= 756);
}

// Points and shapes are decided by their method letter and return before the step code is looked
// at. The step codes 750, 755 and 756 pass only when the caller asks for user steps.
bool ent_tp::IsTolerancable(bool includeUserSteps) const {
    if (flags.TestBits(Bitflags::Deleted)) return false;
    if (kind == kKindPoint) return IsOneOf(method, "CEHLMPRW");
    if (IsShapeKind(kind)) return IsOneOf(method, "FIMOPRW");
    if (kind == kKindAngle || kind == kKindDistance) return true;
    switch (GetStepCode()) {
    case 200: case 301: case 302: case 303: case 305: case 323: case 324: case 325: case 326: case 969:
        return true;
    case 750: case 755: case 756:
        return includeUserSteps;
    default:
        return false;
    }
}

// The method letters are a subset of those IsTolerancable accepts: a point by method 'C' can be
// toleranced but is no candidate here. The Deleted flag is not consulted.
bool ent_tp::IsGdtCandidate(bool includeExtra) const {
    if (kind == kKindPoint) return IsOneOf(method, "EMPRW");
    if (IsShapeKind(kind)) return IsOneOf(method, "MPRW");
    if (kind == kKindDistance) return includeExtra;
    return includeExtra && GetStepCode() == 750;
}
