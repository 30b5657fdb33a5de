/*
 * Checks the sphere probing pattern from its set-up to the moves it sends to a fake host. The
 * tests follow the order the class needs: Set takes radius, axis, hit point and hits per ring,
 * EstimateCentre derives the centre from them, and Execute sends the moves. Recorded moves are
 * converted to distance and angles about the computed centre, so one expected pattern serves
 * spheres of very different size. Stand-off comes from the profile and over-travel from the
 * fixture, and both have to be in place before the step that uses them.
 */
#include <cmath>
#include <limits>
#include "autofeaturetest.h"
#include "framework/core/profile.h"
#include "ornvik/autofeature/spheremoves.h"
#include "ornvik/geometry/math.h"
#include "ornvik/model/featrecords.h"

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class SphereMovesTest : public AutoFeatureTest {
protected:
    // The base fixture is set up first, so that these two speeds are the ones in force when a test
    // starts; the pattern test expects to find them again in the motion log.
    void SetUp() override {
        AutoFeatureTest::SetUp();
        traverseSpeed = 12.0;
        probingSpeed = 0.3;
    }
    // The moves sent, as distance from the centre and angles about it, degrees.
    struct Polar {
        int kind;
        double distance, polar, azimuth;
    };
    // Needs the centre to be estimated already, and no move may lie on the centre itself, since
    // the polar angle divides by the distance.
    std::vector<Polar> PolarMoves(const CSphereMoves& moves) const {
        std::vector<Polar> out;
        for (const CRecordedMove& m : host.motion.moves) {
            const double d[3] = {m.x - moves.m_dCentre[0], m.y - moves.m_dCentre[1], m.z - moves.m_dCentre[2]};
            const double r = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
            double b = std::atan2(d[1], d[0]) * 180.0 / M_PI;
            // atan2 answers from -180 to 180, so -90 becomes 270. The small margin leaves a
            // rounding result such as -1e-12 near 0 instead of turning it into almost 360, which
            // would miss an expected azimuth of 0.
            if (b < -1e-6) b += 360.0;
            out.push_back({m.kind, r, std::acos(d[2] / r) * 180.0 / M_PI, b});
        }
        return out;
    }
};

// A refused Set must have a lasting effect: Execute then shows one message box, answers false and
// leaves the host untouched.
TEST_F(SphereMovesTest, SetRefusesABadSetUpAndExecuteThenSendsNoMove) {
    const double s = 1.0 / std::sqrt(3.0);
    // The rows sit on both sides of the limits: 3 and 9 hits pass while 2 and 10 fail, radius
    // 0.005 passes while 0.0049 fails, and the axis has to be of unit length, as (s, s, s) is and
    // (0, 0, 2) is not.
    const struct {
        int hits;
        double radius, i, j, k, x;
        bool valid;
    } cases[] = {
        {3, 0.5, 0, 0, 1, 0, true},        {9, 0.5, 0, 0, -1, 0, true},     {2, 0.5, 0, 0, 1, 0, false},
        {10, 0.5, 0, 0, 1, 0, false},      {0, 0.5, 0, 0, 1, 0, false},     {4, 0.005, 0, 0, 1, 0, true},
        {4, 0.0049, 0, 0, 1, 0, false},    {4, -0.5, 0, 0, 1, 0, false},    {4, kNaN, 0, 0, 1, 0, false},
        {4, 0.5, s, s, s, 0, true},        {4, 0.5, 0, 0, 2, 0, false},     {4, 0.5, 0, 0, 0, 0, false},
        {4, 0.5, kNaN, 0, 1, 0, false},    {4, 0.5, 0, 0, 1, kNaN, false},  {4, 5000.0, 0, 0, 1, 1e4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "hits " << c.hits << " radius " << c.radius << " axis " << c.i << ","
                                        << c.j << "," << c.k << " x " << c.x);
        // The host outlives the loop pass, so moves and calls of the previous case would otherwise
        // be counted here.
        host.motion.moves.clear();
        host.calls.clear();
        CSphereMoves moves(host);
        moves.Init();
        EXPECT_EQ(moves.Set(c.radius, c.i, c.j, c.k, c.x, 2.0, 3.0, c.hits, 7), c.valid);
        EXPECT_EQ(moves.m_nHitsPerRing, c.hits) << "stored whatever the answer";
        EXPECT_EQ(moves.m_nMode, 1);
        // Called for the refused cases too, so that a false from Execute cannot be put down to a
        // skipped step.
        moves.EstimateCentre();
        int boxes = 0;
        // Answers the modal box in place of an operator for as long as the scope lives, and counts
        // how often it appears.
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            ++boxes;
            EXPECT_TRUE(r.text.Find("Hits per Ring") >= 0) << r.text;
            return IDOK;
        });
        EXPECT_EQ(moves.Execute(), c.valid);
        EXPECT_EQ(boxes, c.valid ? 0 : 1);
        if (!c.valid) {
            EXPECT_TRUE(host.motion.moves.empty());
            EXPECT_TRUE(host.calls.empty()) << "no mode change either";
        }
    }
}

TEST_F(SphereMovesTest, SetTakesTheStandOffFromTheProfile) {
    CSphereMoves defaults(host);
    defaults.Set(0.5, 0, 0, 1, 0, 0, 0, 4, 0);
    // With no profile entry the stand-off is 0.25, and the approach distance is radius plus
    // stand-off: 0.5 + 0.25 = 0.75.
    EXPECT_DOUBLE_EQ(defaults.m_dStandOff, 0.25);
    EXPECT_DOUBLE_EQ(defaults.m_dApproachDistance, 0.75);

    AfxGetProfile().WriteProfileDouble("PROBE SYSTEM", "Standoff", 0.4);
    CSphereMoves moves(host);
    // Both fields get values that differ from the expected ones, so the checks below prove that
    // Set resets them. The profile is read again by this call: 2.0 + 0.4 = 2.4.
    moves.m_dRadiusCorrection = 0.3;
    moves.m_bFirstPass = 0;
    moves.Set(2.0, 0, 0, 1, 0, 0, 0, 4, 0);
    EXPECT_EQ(moves.m_bFirstPass, 1);
    EXPECT_EQ(moves.m_dRadiusCorrection, 0.0);
    EXPECT_DOUBLE_EQ(moves.m_dApproachDistance, 2.4);

    // A stand-off of 0 would put the approach points at 2.0, on the surface, and -0.1 would put
    // them at 1.9, inside it.
    for (const double bad : {0.0, -0.1}) {
        AfxGetProfile().WriteProfileDouble("PROBE SYSTEM", "Standoff", bad);
        EXPECT_FALSE(moves.Set(2.0, 0, 0, 1, 0, 0, 0, 4, 0)) << "approach points on or inside the sphere: " << bad;
    }
}

TEST_F(SphereMovesTest, TheCentreLiesOneRadiusBeyondTheHitAlongItsDominantAxis) {
    // u is about 0.53, less than t, so in the last case X and Y tie at 0.6 and Z does not win.
    const double t = 0.6, u = std::sqrt(1.0 - 2 * t * t);
    const struct {
        double radius, axis[3], hit[3], centre[3];
    } cases[] = {
        {0.5, {1, 0, 0}, {10, 2, 3}, {10.5, 2, 3}},
        {0.5, {0, 0, -1}, {10, 2, 3}, {10, 2, 2.5}},
        {0.005, {0, -1, 0}, {-1e3, 1e3, 7}, {-1e3, 1e3 - 0.005, 7}},
        {400.0, {-t, t, u}, {1e4, -2e4, 5e3}, {1e4 - 400.0, -2e4, 5e3}},  // a tie goes to the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius);
        // An old hit is planted so that the final count of 0 shows EstimateCentre emptying the
        // list.
        host.features.session.AddHit(new hit_tp);
        CSphereMoves moves(host);
        moves.Set(c.radius, c.axis[0], c.axis[1], c.axis[2], c.hit[0], c.hit[1], c.hit[2], 4, 1);
        moves.EstimateCentre();
        // Rounding grows with the size of the coordinates, so the tolerance does too: about 3.5e-8
        // for the last case.
        const double tolerance = 1e-12 * (c.radius + std::fabs(c.hit[0]) + std::fabs(c.hit[1]) + std::fabs(c.hit[2]));
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(moves.m_dCentre[i], c.centre[i], tolerance) << i;
        EXPECT_EQ(host.features.session.HitCount(), 0) << "the pattern starts a fresh hit list";
    }
}

TEST_F(SphereMovesTest, ApproachAndMeasuringPointsLieOnTheirSpheres) {
    // One shape at three scales. For radius 0.5 the approach point lies at 0.75 from the centre
    // and the measuring point at 0.4, inside the surface, so that the probe meets the sphere
    // before the move ends.
    const struct {
        double standOff, radius, overTravel;
    } cases[] = {{0.25, 0.5, 0.1}, {0.0025, 0.005, 0.001}, {250.0, 500.0, 100.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius);
        AfxGetProfile().WriteProfileDouble("PROBE SYSTEM", "Standoff", c.standOff);
        overTravel = c.overTravel;
        CSphereMoves moves(host);
        moves.Set(c.radius, 0, 0, -1, 3e3, -2e3, 1e3, 4, 1);
        moves.EstimateCentre();
        const double tolerance = 1e-12 * (c.radius + 3e3);
        for (const double a : {0.0, 0.5, M_PI / 2, 2.0})
            for (const double b : {0.0, 1.0, M_PI, 5.5}) {
                double measure[3], approach[3], alone[3], da[3], dm[3];
                moves.GetHitPoints(a, b, measure, approach);
                moves.GetApproachPoint(a, b, alone);
                VecSub(da, approach, moves.m_dCentre, 3);
                VecSub(dm, measure, moves.m_dCentre, 3);
                EXPECT_NEAR(VecNorm(da, 3), c.standOff + c.radius, tolerance);
                EXPECT_NEAR(VecNorm(dm, 3), c.radius - c.overTravel, tolerance);
                // Exact equality on purpose: both methods must arrive at the same approach point
                // to the last bit.
                for (int i = 0; i < 3; ++i) EXPECT_EQ(alone[i], approach[i]);
                // Both on the ray of polar angle a from +Z and azimuth b from +X.
                EXPECT_NEAR(da[2], (c.standOff + c.radius) * std::cos(a), tolerance);
                EXPECT_NEAR(da[0] * std::sin(b), da[1] * std::cos(b), tolerance);
                // The dot product equals the product of the lengths only when both vectors point
                // the same way. It is a squared length, hence the tolerance times the radius.
                EXPECT_NEAR(VecDot(da, dm, 3), VecNorm(da, 3) * VecNorm(dm, 3), tolerance * c.radius);
            }
    }
}

TEST_F(SphereMovesTest, ThePatternForEveryRingSize) {
    for (int n = 3; n <= 9; ++n)
        for (const double radius : {0.005, 0.5, 50.0}) {
            SCOPED_TRACE(testing::Message() << n << " per ring, radius " << radius);
            host.motion.moves.clear();
            host.motion.traverseSpeeds.clear();
            host.motion.probingSpeeds.clear();
            host.calls.clear();
            // Stand-off and over-travel follow the radius, so the approach distance is 1.5 radii
            // and the measuring distance 0.8 radii at every size.
            AfxGetProfile().WriteProfileDouble("PROBE SYSTEM", "Standoff", radius / 2);
            overTravel = radius / 5;
            CSphereMoves moves(host);
            ASSERT_TRUE(moves.Set(radius, 0, 0, -1, 40.0, -30.0, 20.0, n, 1));
            moves.EstimateCentre();
            ASSERT_EQ(moves.GetRequiredHits(), 3 * n + 1);
            ASSERT_TRUE(moves.Execute());

            EXPECT_EQ(host.calls, (std::vector<int>{1002, 2001})) << "DCC first, joystick after the moves";
            EXPECT_EQ(host.motion.traverseSpeeds, std::vector<double>{12.0});
            EXPECT_EQ(host.motion.probingSpeeds, std::vector<double>{0.3});
            EXPECT_EQ(host.requiredHits, 3 * n + 1);
            const std::vector<Polar> got = PolarMoves(moves);
            // Three moves at the pole, seven for each of the 3n ring hits and nine for the climb
            // back: with n = 4 that is 3 + 84 + 9 = 96.
            ASSERT_EQ(int(got.size()), 3 + 3 * n * 7 + 9);
            // A fixed position error turns into a larger angle on a smaller sphere, so the angular
            // tolerance rises to about 1e-5 degrees at radius 0.005.
            const double tolerance = 1e-12 * (radius + 50.0), angular = 1e-9 * (1.0 + 50.0 / radius);
            std::vector<Polar> want = {{2, 1.5, 0, 0}, {1, 0.8, 0, 0}, {2, 1.5, 0, 0}};
            const double step = 360.0 / n;
            for (const double ring : {30.0, 60.0, 90.0})
                for (int i = 0; i < n; ++i) {
                    const double b = i * step;
                    want.push_back({2, 1.5, ring, b});
                    want.push_back({1, 0.8, ring, b});
                    want.push_back({2, 1.5, ring, b});
                    // Four steps at approach distance lead to the next hit's azimuth. With n = 4
                    // the last hit at 270 goes on to 292.5, 315, 337.5 and 360, which wraps to 0,
                    // so a ring ends where it began and the next one starts from there.
                    for (int q = 1; q <= 4; ++q) want.push_back({2, 1.5, ring, std::fmod(b + q * step / 4, 360.0)});
                }
            for (int k = 1; k <= 9; ++k) want.push_back({2, 1.5, 90.0 - 10.0 * k, 0});
            for (size_t m = 0; m < got.size(); ++m) {
                SCOPED_TRACE(testing::Message() << "move " << m);
                EXPECT_EQ(got[m].kind, want[m].kind);
                EXPECT_NEAR(got[m].distance, want[m].distance * radius, tolerance);
                EXPECT_NEAR(got[m].polar, want[m].polar, angular);
                // At the pole x and y are close to 0 and the azimuth is mere rounding noise, so it
                // is not compared.
                if (want[m].polar > 0) {
                    EXPECT_NEAR(got[m].azimuth, want[m].azimuth, angular);
                }
                EXPECT_EQ(host.motion.moves[m].r, 0.0);
                EXPECT_EQ(host.motion.moves[m].hold, 0.0);
                EXPECT_EQ(host.motion.moves[m].rec, 0.0);
            }
            // The climb ends on the pole, where the pattern began.
            const CRecordedMove& first = host.motion.moves.front();
            const CRecordedMove& last = host.motion.moves.back();
            EXPECT_NEAR(last.x, first.x, tolerance);
            EXPECT_NEAR(last.y, first.y, tolerance);
            EXPECT_NEAR(last.z, first.z, tolerance);
        }
}
}  // namespace
