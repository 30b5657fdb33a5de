/*
 * Tests the hits taken so far against six feature shapes and records in the measuring state which
 * ones still fit. Each test fits its shape and passes when the form error lies between 0 and
 * ornMagicErrorLimit and the shape's own limits hold; SetBit then writes the result.
 * RunCandidateTests reads the hit coordinates once for all six tests, while the public single
 * tests read them again and refresh one bit. The plane bit gives way to the circle only in the
 * full pass, so IsPlaneCandidate alone can set it again.
 */
#include "recognition.h"
#include "framework/core/oneof.h"
#include "ornvik/geometry/fit.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/measuresession.h"
#include "ornvik/model/systemstate.h"
#include "measuring.h"
#include "planefit.h"

namespace {
constexpr double kMaxCylinderDiameter = 500.0;
constexpr double kMinCylinderLength = 0.1;
// The full cone angle, in radians (about 114.6 degrees): only flat cones are candidates.
constexpr double kMinConeAngle = 2.0;
constexpr double kMaxSphereRadius = 1000.0;
constexpr double kMinCircleRadius = 2e-7;

// A value passes at most at the limit; NaN and the -1 of a form that could not be taken never do.
bool Within(double value) { return value >= 0.0 && value <= ornMagicErrorLimit; }
}  // namespace

// Touches only the given bit: with 12 stored, a failed plane test (8) leaves 4. The result is 0 or
// 1, not the bit's value.
int CRecognition::SetBit(int bit, bool pass) {
    int& bits = m_measuring.State().candidateBits;
    bits = pass ? bits | bit : bits & ~bit;
    return pass ? 1 : 0;
}

int CRecognition::RunCandidateTests() {
    m_measuring.State().candidateBits &= ~1;
    const HitCoordinates hits(&m_measuring.Session().Hits());
    LineTest(hits);
    CircleTest(hits);
    PlaneTest(hits);
    ConeTest(hits);
    CylinderTest(hits);
    SphereTest(hits);
    int& bits = m_measuring.State().candidateBits;
    // Hits on a circle can lie in one plane as well, so both bits may be set; 12 becomes 4 here.
    // This must follow both tests, since PlaneTest would set its bit again.
    if (bits & kCandidateCircle) bits &= ~kCandidatePlane;
    return bits;
}

int CRecognition::IsLineCandidate() { return LineTest(HitCoordinates(&m_measuring.Session().Hits())); }

int CRecognition::LineTest(const HitCoordinates& hits) {
    const char plane = AutoLinePlane(m_measuring.Pcs(), hits.View(), systemState.machineFlags.GetWord(),
                                     m_measuring.Session().command, systemState.approachDir1);
    if (!plane) return SetBit(kCandidateLine, false);
    double a[3], b[3];
    if (FitLineFromHits(m_measuring.Pcs(), hits.View(), a, b, plane, systemState.workingPlane) != 1)
        return SetBit(kCandidateLine, false);
    // The fit gives its end points in the current system, but LineFormFromHits expects machine
    // coordinates.
    m_measuring.Pcs().PcsToMcs(m_lineEnd1, a, m_measuring.Pcs().current, 1);
    m_measuring.Pcs().PcsToMcs(m_lineEnd2, b, m_measuring.Pcs().current, 1);
    m_straightness = LineFormFromHits(hits.View(), m_lineEnd1, m_lineEnd2, m_measuring.Pcs().current, plane);
    // All hits from one side: one approach class alone.
    const DWORD classes = systemState.probeDirections.GetWord();
    // Two classes together, such as 256 and 512 making 768, match no entry and reject the line, as
    // does 0.
    const bool oneSide = IsOneOf(int(classes), {256, 512, 1024, 2048, 4096, 8192});
    return SetBit(kCandidateLine, Within(m_straightness) && oneSide);
}

int CRecognition::IsCircleCandidate() { return CircleTest(HitCoordinates(&m_measuring.Session().Hits())); }

int CRecognition::CircleTest(const HitCoordinates& hits) {
    double centre[3] = {0.0, 0.0, 0.0}, radius = 0.0;
    std::int16_t slot = m_measuring.Pcs().current;
    char plane = 0;
    FitCircleFromHits(m_measuring.Pcs(), hits.View(), centre, radius, slot, plane);
    // With fewer than 3 hits the radius keeps its preset 0, and a fit without a real root gives a
    // value that is not positive. Both stop here, before plane is used, as does NaN.
    if (!(radius > kMinCircleRadius)) return SetBit(kCandidateCircle, false);
    return SetBit(kCandidateCircle, Within(RadialFormError(centre, hits.View(), plane, slot)));
}

int CRecognition::IsPlaneCandidate() { return PlaneTest(HitCoordinates(&m_measuring.Session().Hits())); }

int CRecognition::PlaneTest(const HitCoordinates& hits) {
    double normal[3] = {0.0, 0.0, 1.0}, point[3] = {0.0, 0.0, 0.0}, form = 999.0;
    // A fit that fails leaves the form as preset.
    FitPlane(hits.View(), normal, point, form, 'M', 0, false);
    return SetBit(kCandidatePlane, Within(form));
}

int CRecognition::IsCylinderCandidate() { return CylinderTest(HitCoordinates(&m_measuring.Session().Hits())); }

int CRecognition::CylinderTest(const HitCoordinates& hits) {
    double diameter = 0.0, axisPoint[3], axis[3], length = 0.0, form = 999.0;
    if (FitCylinder(hits.View(), diameter, axisPoint, axis, length, form) == -1)
        return SetBit(kCandidateCylinder, false);
    return SetBit(kCandidateCylinder,
                  Within(form) && diameter < kMaxCylinderDiameter && length > kMinCylinderLength);
}

int CRecognition::IsConeCandidate() { return ConeTest(HitCoordinates(&m_measuring.Session().Hits())); }

int CRecognition::ConeTest(const HitCoordinates& hits) {
    double angle = 0.0, apex[3], axis[3], end1[3], end2[3], length = 0.0, form = 999.0;
    if (FitCone(hits.View(), angle, apex, axis, end1, end2, length, form) == -1) return SetBit(kCandidateCone, false);
    return SetBit(kCandidateCone, Within(form) && angle > kMinConeAngle);
}

int CRecognition::IsSphereCandidate() { return SphereTest(HitCoordinates(&m_measuring.Session().Hits())); }

int CRecognition::SphereTest(const HitCoordinates& hits) {
    // Four hits that are not in one plane determine a sphere exactly and would show no form error,
    // so five are the least that can test one.
    if (hits.GetCount() <= 4) return SetBit(kCandidateSphere, false);
    double centre[3] = {0.0, 0.0, 0.0}, radius = 0.0;
    FitSphere(hits.View(), centre, radius);
    // FitSphere reports hits without a real sphere as radius 0, so the radius decides and the
    // return value is not needed.
    if (!(radius > 0.0 && radius < kMaxSphereRadius)) return SetBit(kCandidateSphere, false);
    return SetBit(kCandidateSphere, Within(RadialFormError(centre, hits.View(), '9', m_measuring.Pcs().current)));
}
