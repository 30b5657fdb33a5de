// The geometric tolerance evaluators: the zone of one form or orientation characteristic of a measured
// feature, from its stored shape and its points, and the temporary datum records of the PCS axes.
//
// Every result is a zone in inches, never negative, or exactly kGdtNotEvaluable. The evaluators change no
// record and record nothing. They measure about the stored reference of the feature and search for no
// other, so each is a least-squares value where the feature was fitted so, never the minimum zone:
// - flatness: largest minus smallest signed distance of the points from the stored plane (the plane fit's
//   orthogonal least squares);
// - straightness and line form: largest minus smallest signed distance, in the projection plane, from the
//   stored line through its two end points (the measured line's ordinary regression);
// - circularity: the range of the points' distances from the stored centre, in the projection plane for a
//   circle, in space for a sphere;
// - cylindricity: the range of the points' radial distances from the stored axis;
// - orientation and angularity: the zone across the reference directions below; concentricity: twice the
//   in-plane distance between the two locations, both taken in the toleranced feature's PCS.
#pragma once
#include <cstdint>
#include "framework/core/types.h"

class ent_tp;

constexpr double kGdtNotEvaluable = -1.0;
// Two units in the last place below the double nearest pi / 180.
constexpr double kGdtDegreesToRadians = 0.01745329251994329;
// The orientation modes: the commands of parallelism and perpendicularity.
constexpr UINT kGdtParallelism = 10639, kGdtPerpendicularity = 10640;
// The few-points warning's limit and text.
constexpr int kGdtSuggestedPoints = 16;
constexpr UINT kIdsSuggestedPoints = 1256;

// Datum axis codes; 8, 16 and 32 are also the datum plane codes and angle plane codes (XY, YZ, ZX).
enum GdtDatumAxis : int {
    kDatumNone = 0,
    kDatumAxisX = 1,
    kDatumAxisY = 2,
    kDatumAxisZ = 4,
    kDatumPlaneXY = 8,
    kDatumPlaneYZ = 16,
    kDatumPlaneZX = 32,
    kDatumOrigin = 128,
};

// Fewer than 16 points open the self-closing busy box with its beep; evaluation goes on. A run warns not.
void WarnFewPoints(int pointCount);

// quiet skips the warning, as a run does.
double EvalStraightness(const ent_tp& line, bool quiet);
// minimum and maximum receive the smallest and largest signed distance.
double EvalFlatness(const ent_tp& plane, double& minimum, double& maximum, bool quiet);
double EvalCircularity(const ent_tp& feature);
double EvalCylindricity(const ent_tp& feature, bool quiet);

// The nominal direction of a line in machine coordinates: 0, or -1 for an angle plane code other than
// 8, 16, 32. The angle is in degrees, counted from the Y or Z axis for those datum axes.
int NominalLineDirection(double* out, int datumAxis, int anglePlane, double angle, std::int16_t slot);
// The nominal normal of a plane or axis in machine coordinates (zero when no angle bit applies): 0, or -1
// for a datum plane code other than 8, 16, 32.
int NominalPlaneNormal(double* out, int datumPlane, int angleBits, double angle1, double angle2,
                       std::int16_t slot);

// Reference lengths are inches, 0 none; over a line or axis of no length they give kGdtNotEvaluable.
double EvalLineAngularity(const ent_tp& line, int datumAxis, int anglePlane, double angle, double length);
double EvalPlaneAngularity(const ent_tp& plane, int datumPlane, int angleBits, double angle1, double angle2,
                           double length, double width);
double EvalAxisAngularity(const ent_tp& axis, int datumPlane, int angleBits, double angle1, double angle2,
                          double length);

// A reference direction with (almost) no length gives the "Max Limit" value: the toleranced feature lies
// across the orientation asked for.
double EvalLineOrientation(UINT mode, const ent_tp* feature, const ent_tp* datum, double length);
double EvalPlaneOrientation(UINT mode, const ent_tp* feature, const ent_tp* datum);
double EvalAxisOrientation(UINT mode, const ent_tp* feature, const ent_tp* datum, double length);
double EvalPerpendicularity(const ent_tp* feature, const ent_tp* datum, double length);
double EvalParallelism(const ent_tp* feature, const ent_tp* datum, double length);
// Without a datum, about the origin of the feature's PCS.
double EvalConcentricity(const ent_tp* feature, const ent_tp* datum);

// A new record standing for a datum axis code in the slot, owned by the caller and never added to a
// program; null for a code without one.
ent_tp* MakeDatumFromPcsAxis(int code, std::int16_t slot);
// The datum axis code a result step stores for its datum: that of a datum record of the PCS, else 0.
int DatumAxisCode(const ent_tp& datum);
