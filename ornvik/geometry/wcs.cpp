/*
 * Keeps one rotary axis, given by a matrix row and an origin, and turns points about it. The data
 * arrive from a PCS slot, the profile or an archive. EstablishFromPcs also writes what it took to
 * the profile, which is where SetActive(true) and LoadFromProfile read it back. RotatePoint checks
 * the active flag and the row itself, so a system loaded with an unusable row does no harm to the
 * points passed in.
 */
#include "wcs.h"
#include <cmath>
#include "framework/core/archive.h"
#include "framework/core/profile.h"
#include "framework/core/trace.h"
#include "math.h"
#include "pcs.h"

IMPLEMENT_SERIAL(wcs_tp, CObject, 1)

wcs_tp RotaryWcs;

namespace {
constexpr const char* kSection = "WCS";
constexpr const char* kRowKeys[3][3] = {{"Rot. Vector XX", "Rot. Vector XY", "Rot. Vector XZ"},
                                        {"Rot. Vector YX", "Rot. Vector YY", "Rot. Vector YZ"},
                                        {"Rot. Vector ZX", "Rot. Vector ZY", "Rot. Vector ZZ"}};
constexpr const char* kOriginKeys[3] = {"Rot. Origin X", "Rot. Origin Y", "Rot. Origin Z"};
constexpr const char* kAngleOffsetKey = "Angle Offset";
constexpr const char* kAxisKey = "Rot. Axis";

bool IsAxisRow(int row) { return row >= 0 && row <= 2; }
}  // namespace

wcs_tp::wcs_tp()
    : matrix{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, origin{}, angleOffset(0.0), active(0), sourceSlot(0), axisRow(0) {}

wcs_tp::wcs_tp(const wcs_tp& other) : CObject(other) { *this = other; }

wcs_tp& wcs_tp::operator=(const wcs_tp& other) {
    for (int i = 0; i < 3; ++i) {
        origin[i] = other.origin[i];
        for (int j = 0; j < 3; ++j) matrix[i][j] = other.matrix[i][j];
    }
    angleOffset = other.angleOffset;
    active = other.active;
    sourceSlot = other.sourceSlot;
    axisRow = other.axisRow;
    return *this;
}

void wcs_tp::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        for (const auto& row : matrix)
            for (double v : row) ar << v;
        for (double v : origin) ar << v;
        ar << std::int32_t(active) << std::int32_t(sourceSlot) << std::int32_t(axisRow);
        return;
    }
    // Everything is read into a temporary and assigned at the end, so an exception from a short
    // archive leaves this object unchanged.
    wcs_tp read;
    for (auto& row : read.matrix)
        for (double& v : row) ar >> v;
    for (double& v : read.origin) ar >> v;
    std::int32_t values[3];
    for (std::int32_t& v : values) ar >> v;
    read.active = values[0];
    read.sourceSlot = values[1];
    read.axisRow = values[2];
    // The offset is not in the archive; without this line the assignment would reset it to 0.
    read.angleOffset = angleOffset;
    *this = read;
}

int wcs_tp::RotatePoint(double x, double y, double z, double angle, double& outX, double& outY,
                        double& outZ) const {
    // The outputs are filled even when the result is 0, in which case they equal the input point.
    double p[3] = {x, y, z};
    const int turned = RotatePoint(p, angle);
    outX = p[0];
    outY = p[1];
    outZ = p[2];
    return turned;
}

// The turn about the line through the origin along the chosen row, by the right-hand rule; the row's
// length does not matter.
int wcs_tp::RotatePoint(double point[3], double angle) const {
    if (!active || !IsAxisRow(axisRow)) return 0;
    const double* u = matrix[axisRow];
    const double length = VecNorm(u, 3);
    // Written as a negated comparison so that a NaN length is refused along with zero; the second
    // test catches infinity.
    if (!(length > 0.0) || !std::isfinite(length)) return 0;
    const double k[3] = {u[0] / length, u[1] / length, u[2] / length};
    // The offset from the origin is copied first, because the last loop overwrites point one
    // component at a time.
    const double p[3] = {point[0] - origin[0], point[1] - origin[1], point[2] - origin[2]};
    // The angle is given in degrees and converted to radians here.
    const double theta = angle * 0.01745329251994329;
    const double c = std::cos(theta), s = std::sin(theta);
    // Rodrigues' formula: p cos θ + (k x p) sin θ + k (k · p)(1 - cos θ). For k = (0, 0, 1), p =
    // (1, 0, 0) and 90 degrees, only the cross product (0, 1, 0) remains.
    const double along = (k[0] * p[0] + k[1] * p[1] + k[2] * p[2]) * (1.0 - c);
    const double kxp[3] = {k[1] * p[2] - k[2] * p[1], k[2] * p[0] - k[0] * p[2], k[0] * p[1] - k[1] * p[0]};
    for (int i = 0; i < 3; ++i) point[i] = origin[i] + p[i] * c + kxp[i] * s + k[i] * along;
    return 1;
}

bool wcs_tp::EstablishFromPcs(const CPcsTable& table, int slot, int row) {
    // Both arguments are checked before anything is assigned, so a refusal changes neither the
    // object nor the profile.
    if (!IsPcsSlot(slot) || !IsAxisRow(row)) {
        TRACE("WCS: slot %d with axis row %d refused\n", slot, row);
        return false;
    }
    const view_tp& pcs = table.records[slot];
    for (int i = 0; i < 3; ++i) {
        origin[i] = pcs.origin[i];
        for (int j = 0; j < 3; ++j) matrix[i][j] = pcs.axes[i][j];
    }
    // Only row X is brought to unit length, so (2c, 2s, 0) becomes (c, s, 0), and the profile
    // receives the scaled row.
    VecNormalize(matrix[0], matrix[0], 3);
    sourceSlot = slot;
    axisRow = row;
    active = 1;
    CProfile& profile = AfxGetProfile();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) profile.WriteProfileDouble(kSection, kRowKeys[i][j], matrix[i][j]);
        profile.WriteProfileDouble(kSection, kOriginKeys[i], origin[i]);
    }
    profile.WriteProfileDouble(kSection, kAngleOffsetKey, angleOffset);
    profile.WriteProfileInt(kSection, kAxisKey, axisRow);
    return true;
}

void wcs_tp::LoadFromProfile() {
    const CProfile& profile = AfxGetProfile();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            matrix[i][j] = profile.GetProfileDouble(kSection, kRowKeys[i][j], i == j ? 1.0 : 0.0);
        // Every key has its own default, so an empty section yields machine axes at the origin,
        // turning about X.
        origin[i] = profile.GetProfileDouble(kSection, kOriginKeys[i], 0.0);
    }
    angleOffset = profile.GetProfileDouble(kSection, kAngleOffsetKey, 0.0);
    axisRow = profile.GetProfileInt(kSection, kAxisKey, 0);
    // A damaged row turns nothing rather than about an axis nobody chose.
    if (!IsAxisRow(axisRow)) TRACE("WCS: \"Rot. Axis\" %d is not a row of the matrix\n", axisRow);
    // The profile does not hold the slot, so -1 marks a system that was not taken from the table.
    sourceSlot = -1;
    active = 1;
}

void wcs_tp::SetActive(bool on) {
    // Switching on reloads the profile and replaces the values in memory; switching off clears the
    // flag and keeps them.
    if (on)
        LoadFromProfile();
    else
        active = 0;
}
