/*
 * Turns positions and angles into display texts, steered by the global system flags for units,
 * polar mode and degrees-minutes-seconds. FormatDroRows scales inches to display units once, then
 * fills either three cartesian rows or a radius and an angle, whose text comes from
 * FormatDroAngle. Nothing is stored here, so a changed flag shows at the next call.
 */
#include "droformat.h"
#include <cmath>
#include "framework/core/stringtable.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/textformat.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr UINT kMm = 1226, kInch = 1239, kPolar = 1227, kCart = 1228, kXY = 1042, kZX = 1043, kYZ = 1044;
constexpr const char* kCartLabels[3] = {"X :", "Y :", "Z :"};
constexpr int kZXView = 2, kYZView = 6;
constexpr double kOnAxis = 1e-7;
}  // namespace

double DisplayUnitFactor() { return systemState.generalFlags.TestBits(Bitflags::Metric) ? 25.4 : 1.0; }

int DroPrecision(int stored) { return stored >= 1 && stored <= 20 ? stored : 1; }

int DroAnglePrecision() {
    // A column outside the table falls back to index 4, so the array is not read out of bounds;
    // DroPrecision then checks the entry itself.
    const int column = toleranceColumn >= 0 && toleranceColumn < kToleranceColumns ? toleranceColumn : 4;
    return DroPrecision(anglePrecision[column]);
}

CString FormatDroAngle(double degrees, int precision) {
    if (systemState.generalFlags.TestBits(Bitflags::DMS)) return FormatDMS(degrees);
    return FormatString("%.*lf", precision, degrees);
}

CDroRows FormatDroRows(const double* in, int precision, int viewPreset) {
    const bool metric = systemState.generalFlags.TestBits(Bitflags::Metric);
    const double factor = DisplayUnitFactor();
    const double v[3] = {in[0] * factor, in[1] * factor, in[2] * factor};
    const CString unit = AfxLoadString(metric ? kMm : kInch);
    CDroRows rows;
    if (!systemState.generalFlags.TestBits(Bitflags::Polar)) {
        rows.units = unit + "/" + AfxLoadString(kCart);
        for (int axis = 0; axis < 3; ++axis) {
            rows.labels[axis] = kCartLabels[axis];
            rows.values[axis] = FormatString("%.*lf", precision, v[axis]);
        }
        return rows;
    }
    // The string id of the plane's name also serves as the selector for the two axes below.
    const UINT plane = viewPreset == kZXView ? kZX : viewPreset == kYZView ? kYZ : kXY;
    rows.units = AfxLoadString(plane) + "/" + unit + "/" + AfxLoadString(kPolar);
    // The angle counts from the first axis in the plane's name towards the second. In ZX, x = 1
    // and z = 0 give 90 degrees.
    const double a = plane == kZX ? v[2] : plane == kYZ ? v[1] : v[0];
    const double b = plane == kZX ? v[0] : plane == kYZ ? v[2] : v[1];
    const double radius = std::hypot(a, b);
    // On the axis the direction is only noise, so the angle is held at 0. The limit applies to the
    // scaled radius, in display units.
    double angle = radius < kOnAxis ? 0.0 : std::atan2(b, a);
    if (angle < 0.0) angle += 2.0 * kPi;
    // The angle ends above -180 and up to 180 degrees: -90 becomes 270 and then -90 again, while
    // exactly -180 becomes 180 and stays.
    if (angle > kPi) angle -= 2.0 * kPi;
    rows.labels[0] = "R :";
    rows.values[0] = FormatString("%.*lf", precision, radius);
    rows.labels[1] = "A :";
    rows.values[1] = FormatDroAngle(angle * 180.0 / kPi, DroAnglePrecision());
    return rows;
}
