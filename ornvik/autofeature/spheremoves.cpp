/*
 * Qualifies a stylus by driving a fixed pattern of hits over a reference sphere. Set stores the
 * sphere and the first hit, EstimateCentre derives the centre from them, and Execute checks the
 * set-up and sends the moves. Execute takes m_dCentre as it finds it, so the centre has to be
 * estimated beforehand. Between hits the probe stays on a larger sphere around the same centre,
 * whose radius is m_dApproachDistance.
 */
#include "spheremoves.h"
#include <cmath>
#include "autofeaturehost.h"
#include "framework/core/profile.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/math.h"
#include "ornvik/machine/motionhost.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr double kDegree = M_PI / 180.0;
// Half of the 0.01 that Execute's message names as the smallest sphere diameter.
constexpr double kMinimumRadius = 0.005;
// The axis comes from a normalised approach vector, so its length is 1 only to rounding.
constexpr double kUnitTolerance = 1e-9;
constexpr int kDccReason = 2, kJoystickReason = 1;
}  // namespace

CSphereMoves::CSphereMoves(CAutoFeatureHost& host) : m_host(host) {}

void CSphereMoves::Init() {}

bool CSphereMoves::Set(double radius, double i, double j, double k, double x, double y, double z, int hitsPerRing,
                       int /*mode*/) {
    m_bFirstPass = 1;
    m_dRadius = radius;
    Set3(m_dAxis, i, j, k);
    Set3(m_dHitPosition, x, y, z);
    m_nHitsPerRing = hitsPerRing;
    m_nMode = 1;
    m_dRadiusCorrection = 0.0;
    m_dStandOff = AfxGetProfile().GetProfileDouble("PROBE SYSTEM", "Standoff", 0.25);
    // Measured from the sphere's centre, not from its surface: radius 0.5 and stand-off 0.25 give
    // 0.75.
    m_dApproachDistance = m_dStandOff + m_dRadius + m_dRadiusCorrection;
    return IsValid();
}

bool CSphereMoves::IsValid() const {
    // Infinite values need this test, while a NaN in the radius or the axis already fails the
    // comparisons below, since a comparison with NaN is false.
    const bool finite = std::isfinite(m_dStandOff) && std::isfinite(m_dHitPosition[0]) &&
                        std::isfinite(m_dHitPosition[1]) && std::isfinite(m_dHitPosition[2]);
    // Without a stand-off the moves between the hits would run over the sphere's surface.
    return finite && m_dStandOff > 0.0 && m_nHitsPerRing >= 3 && m_nHitsPerRing <= 9 && m_dRadius >= kMinimumRadius &&
           std::isfinite(m_dRadius) && std::fabs(VecNorm(m_dAxis, 3) - 1.0) <= kUnitTolerance;
}

void CSphereMoves::EstimateCentre() {
    VecCopy(m_dCentre, m_dHitPosition, 3);
    // Only the axis component of largest magnitude is shifted; the other two coordinates are taken
    // from the hit. With a hit at (1, 2, 10), axis (0, 0, -1) and radius 0.5 the centre becomes
    // (1, 2, 9.5).
    const int axis = VecMaxAbsIndex(m_dAxis, 3);
    m_dCentre[axis] += std::copysign(m_dRadius, m_dAxis[axis]);
    m_host.Features().session.ClearHits();
}

// Three rings and one hit on the pole: 4 hits per ring make 13.
int CSphereMoves::GetRequiredHits() const { return 3 * m_nHitsPerRing + 1; }

void CSphereMoves::GetHitPoints(double a, double b, double* measure, double* approach) const {
    // Unit vector from the centre. The measuring target lies overTravel below the surface, so that
    // the probe meets the sphere before the move ends. With a = 90 degrees, b = 0, radius 0.5 and
    // overTravel 0.1, the target is 0.4 and the approach point 0.75 from the centre along +X.
    const double d[3] = {std::sin(a) * std::cos(b), std::sin(a) * std::sin(b), std::cos(a)};
    VecLinComb(measure, 1.0, m_dCentre, m_dRadius + m_dRadiusCorrection - overTravel, d, 3);
    VecLinComb(approach, 1.0, m_dCentre, m_dApproachDistance, d, 3);
}

void CSphereMoves::GetApproachPoint(double a, double b, double* approach) const {
    double measure[3];
    GetHitPoints(a, b, measure, approach);
}

void CSphereMoves::Move(int kind, const double* p) { m_host.Motion().PerformMove(kind, p[0], p[1], p[2], 0.0, 0.0, 0.0); }

bool CSphereMoves::Execute() {
    if (!IsValid()) {
        AfxMessageBox("The automatic calibration cannot start: \"Hits per Ring\" must lie in 3 to 9, the reference "
                      "sphere must be at least 0.01 across, the \"Standoff\" above 0 and the first hit needs a valid "
                      "approach direction.",
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    const double step = 360.0 / m_nHitsPerRing * kDegree;
    // Going straight to the next hit could cut through the sphere. With 3 hits on the 90 degree
    // ring, radius 0.5 and approach distance 0.75, a 120 degree chord passes 0.375 from the
    // centre; chords of 30 degrees stay about 0.72 away.
    const double quarter = step / 4.0;
    CMotionHost& motion = m_host.Motion();
    m_host.ActivateModeDCC(kDccReason);
    motion.SetTraverseSpeed(traverseSpeed);
    motion.SetProbingSpeed(probingSpeed);
    m_host.SetRequiredHits(GetRequiredHits());

    double measure[3], approach[3];
    // Each hit starts and ends at its approach point, so the moves between hits begin clear of the
    // surface.
    auto hit = [&](double a, double b) {
        GetHitPoints(a, b, measure, approach);
        Move(CMotionHost::kStandOffMove, approach);
        Move(CMotionHost::kMeasureMove, measure);
        Move(CMotionHost::kStandOffMove, approach);
    };
    hit(0.0, 0.0);
    // The arc after a ring's last hit leads back to azimuth 0, where the next ring begins, so
    // changing rings is a short move of 30 degrees in polar angle.
    for (const double ring : {30.0 * kDegree, 60.0 * kDegree, 90.0 * kDegree}) {
        double azimuth = 0.0;
        for (int i = 0; i < m_nHitsPerRing; ++i) {
            hit(ring, azimuth);
            // Over the approach sphere to the next hit; a counted loop, since summed quarters drift from the step.
            for (int q = 1; q <= 4; ++q) {
                GetApproachPoint(ring, q == 4 ? azimuth + step : azimuth + q * quarter, approach);
                Move(CMotionHost::kStandOffMove, approach);
            }
            azimuth += step;
        }
    }
    const double climbStep = 10.0 * kDegree;
    double polar = 90.0 * kDegree;
    // From the equator the probe climbs at azimuth 0 over 80, 70, 60 degrees and so on, to end
    // above the sphere and not beside it before the operator gets control back.
    do {
        polar -= climbStep;
        GetApproachPoint(polar, 0.0, approach);
        Move(CMotionHost::kStandOffMove, approach);
    } while (polar > 0.0);
    m_host.ReturnToJoystick(kJoystickReason);
    return true;
}
