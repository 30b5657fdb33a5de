// The first measurements end to end: measure commands on the main window, every hit of the circle,
// plane, sphere, cylinder and cone by a DCC measuring move through the real table control with the
// simulated machine's hits back through its Point event, the features in the part program, and the
// program saved and opened again.
#include <algorithm>
#include "framework/core/stringtable.h"
#include "simmeasuretest.h"

// Probes a simulated scene of known size and place and compares the fitted features with its
// nominal values. A Touch holds a start point in free space and a target beyond the surface, so
// the measuring move meets the surface on its way. Tolerances are multiples of kNoise plus kSlack,
// wider where the fit magnifies the noise of the hits. The first test measures five features in
// one program and compares their signatures after a save and a reopening; the second refits the
// reference sphere and follows the shift into the stylus database, in memory and as saved.
TEST_F(SimMeasureTest, ACircleAPlaneASphereACylinderAndAConeByDccMovesMatchTheSceneAndSurviveASave) {
    int modals = 0;
    // An unexpected message box gets its default answer, so the test runs on, and the count makes
    // it fail at the end.
    CModalResponderScope unexpected([&](CModalRequest& r) {
        ++modals;
        return r.defaultResult;
    });

    const Vec bore = kBore;
    ent_tp* c = Measure(ID_MEASURE_CIRCLE, BoreTouches());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind, kKindCircle);
    EXPECT_NEAR(c->block.circle.centre[0], 14.0, kNoise + kSlack);
    EXPECT_NEAR(c->block.circle.centre[1], 12.0, kNoise + kSlack);
    // Inside a bore the ball's centres run on a circle smaller by the tip radius, so without
    // compensation the diameter would be one ball diameter too small.
    EXPECT_NEAR(2 * c->block.circle.radius, 1.5, 2 * kNoise + kSlack) << "compensated for the stylus radius";
    EXPECT_EQ(c->block.circle.sizeMode, '2') << "an inside diameter";

    ent_tp* p = Measure(ID_MEASURE_PLANE, FaceTouches());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, kKindPlane);
    EXPECT_NEAR(std::fabs(p->block.plane.normal[0]), 1.0, 1e-6);
    {
        // The fitted plane through the middle of the hits, where the hits' noise tilts it least.
        const double middle[3] = {18.0, 13.0, 1.5};
        // The signed distance of the middle point from the fitted plane along its normal, which
        // does not depend on which point of the plane is stored. With normal (1, 0, 0) and a
        // stored x of 18.001 it is -0.001.
        double off = 0.0;
        for (int k = 0; k < 3; ++k) off += (middle[k] - p->block.plane.point[k]) * p->block.plane.normal[k];
        EXPECT_NEAR(off, 0.0, kNoise + kSlack) << "the tip radius behind the ball centres";
    }
    {
        // Flatness: the range of the hits' distances from the fitted plane.
        double low = 1e9, high = -1e9;
        // An offset along the normal that all hits share cancels in high - low. Two hits may err
        // in opposite directions, hence twice the noise.
        for (POSITION pos = p->hits->GetHeadPosition(); pos;) {
            const auto* h = static_cast<const hit_tp*>(p->hits->GetNext(pos));
            double d = 0.0;
            for (int k = 0; k < 3; ++k) d += (h->point[k] - p->block.plane.point[k]) * p->block.plane.normal[k];
            low = std::min(low, d), high = std::max(high, d);
        }
        EXPECT_LE(high - low, 2 * kNoise + kSlack);
    }

    // The reference sphere: centre (4, 4, 6), diameter 1; its upper half, clear of the stem.
    const Vec sphereCentre{4.0, 4.0, 6.0};
    std::vector<Touch> sphere;
    for (const Vec& d : {Vec{0, 0, 1}, Vec{1, 0, 0.3}, Vec{0, 1, 0.3}, Vec{-1, 0, 0.3}, Vec{0, -1, 0.3}}) {
        const Vec u = Unit(d);
        // The sphere's surface at 0.5 from the centre lies between start and target. For direction
        // (1, 0, 0.3) the move goes from about (4.670, 4, 6.201) to (4.383, 4, 6.115).
        sphere.push_back({sphereCentre + 0.7 * u, sphereCentre + 0.4 * u});
    }
    ent_tp* s = Measure(ID_MEASURE_SPHERE, sphere);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->kind, kKindSphere);
    EXPECT_NEAR(s->block.sphere.centre[0], 4.0, 2 * kNoise + kSlack);
    EXPECT_NEAR(s->block.sphere.centre[1], 4.0, 2 * kNoise + kSlack);
    EXPECT_NEAR(s->block.sphere.centre[2], 6.0, 2 * kNoise + kSlack);
    EXPECT_NEAR(2 * s->block.sphere.radius, 1.0, 2 * kNoise + kSlack) << "an outside diameter loses the tip";

    // The bore as a cylinder: hits at two heights.
    std::vector<Touch> cylinder;
    // Three hits 120 degrees apart at z 2.5, then three at z 1.5 turned by 60 degrees, so the six
    // directions differ. The two heights fix the direction of the axis, and each move runs
    // outwards through the wall at 0.75.
    for (int n = 0; n < 6; ++n) {
        const Vec at{bore.x, bore.y, n < 3 ? 2.5 : 1.5};
        const Vec u = Horizontal(0.3 + n * 2 * kPi / 3 + (n < 3 ? 0.0 : kPi / 3));
        cylinder.push_back({at + 0.55 * u, at + 0.85 * u});
    }
    ent_tp* y = Measure(ID_MEASURE_CYLINDER, cylinder);
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->kind, kKindCylinder);
    for (const double* end : {y->block.cylinder.axisStart, y->block.cylinder.axisEnd}) {
        EXPECT_NEAR(end[0], 14.0, 4 * kNoise + kSlack);
        EXPECT_NEAR(end[1], 12.0, 4 * kNoise + kSlack);
    }
    EXPECT_NEAR(2 * y->block.cylinder.radius, 1.5, 2 * kNoise + kSlack);

    // The cone on the block: base (13.5, 14.5, 3) diameter 1.5, top diameter 0.5 at z = 4.
    const Vec coneAxis{13.5, 14.5, 0.0};
    std::vector<Touch> cone;
    // Four hits at z 3.3 and three at z 3.7, where the cone's radius is 0.6 and 0.4; the moves
    // from 1.0 in to 0.3 cross the surface at both heights.
    for (int n = 0; n < 7; ++n) {
        const double z = n < 4 ? 3.3 : 3.7;
        const Vec u = Horizontal(n < 4 ? 0.3 + n * kPi / 2 : 0.3 + kPi / 4 + (n - 4) * 2 * kPi / 3);
        const Vec at{coneAxis.x, coneAxis.y, z};
        cone.push_back({at + 1.0 * u, at + 0.3 * u});
    }
    ent_tp* k = Measure(ID_MEASURE_CONE, cone);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->kind, kKindCone);
    // The radius falls from 0.75 to 0.25 over a height of 1, so the tangent is 0.5 and the full
    // angle about 53.13 degrees.
    const double halfAngle = std::atan(0.5);
    EXPECT_NEAR(k->block.cone.coneAngle, 2 * halfAngle * 180.0 / kPi, 0.05);
    // The nominal radius at the height of each end, so the check holds wherever along the axis the
    // fit puts its ends and in either order.
    auto surfaceRadius = [](double z) { return 0.75 - 0.5 * (z - 3.0); };
    const struct {
        const double* end;
        double radius;
    } ends[] = {{k->block.cone.axisStart, k->block.cone.radius1}, {k->block.cone.axisEnd, k->block.cone.radius2}};
    for (const auto& e : ends) {
        EXPECT_NEAR(e.end[0], 13.5, 10 * kNoise + kSlack);
        EXPECT_NEAR(e.end[1], 14.5, 10 * kNoise + kSlack);
        EXPECT_NEAR(e.radius, surfaceRadius(e.end[2]), 10 * kNoise + kSlack) << "at z " << e.end[2];
    }
    EXPECT_EQ(modals, 0) << "no question and no message on the way";

    // Saved and opened again, the program holds the same features.
    const auto measured = Signature(m_frame->Document().GetProgramObject(1));
    ASSERT_EQ(measured.size(), 5u);
    const CString path = PathJoin(AfxGetDefaultInspectionFolder(), "Measured.OVK");
    ASSERT_TRUE(SaveAs(path));
    // Emptying the program first makes sure that the features compared below come from the file.
    Command(ID_FILE_NEW);
    EXPECT_TRUE(Signature(m_frame->Document().GetProgramObject(1)).empty());
    Reopen(path);
    EXPECT_EQ(Signature(m_frame->Document().GetProgramObject(1)), measured);
}

TEST_F(SimMeasureTest, RecoveringTheReferenceSphereFitsItByDccMovesAndShiftsTheBallStyli) {
    StylusDb& db = TheStylusDb();
    const double stale[3] = {4.0, 4.0, 5.9};  // the sphere has been moved 0.1 up since
    db.SetRefSphereCentre(stale);
    auto* ball = new Stylus_tp;
    ball->id = 2;
    ball->qualType = 0;
    ball->diameter = kBallDiameter;
    ball->offset[0] = 4.0, ball->offset[1] = 4.5, ball->offset[2] = 5.0;
    ASSERT_TRUE(db.AddOrReplace(ball));
    auto* cylinder = new Stylus_tp;
    cylinder->id = 3;
    cylinder->qualType = 2;
    cylinder->offset[2] = 5.0;
    ASSERT_TRUE(db.AddOrReplace(cylinder));
    const int features = FeatureCount();

    std::vector<CString> messages;
    CModalResponderScope answer([&](CModalRequest& r) {
        messages.push_back(r.text);
        return INT_PTR(IDOK);
    });
    Command(ID_RECOVER_REF_SPHERE);
    // The probes below count on this command being active; under another one their hits would go
    // to a different measurement.
    ASSERT_EQ(m_frame->Document().session.command, ID_RECOVER_REF_SPHERE);
    ASSERT_EQ(m_frame->Document().session.requiredHits, 5);
    const Vec sphereCentre{4.0, 4.0, 6.0};
    const double tag = 1.0 + 0.0001 + 0.000001;
    for (const Vec& d : {Vec{0, 0, 1}, Vec{1, 0, 0.3}, Vec{0, 1, 0.3}, Vec{-1, 0, 0.3}, Vec{0, -1, 0.3}}) {
        const Vec u = Unit(d);
        // The fifth hit completes the required number. No further command follows, so the fit, the
        // shift of the styli and the save must be done when the last Probe returns.
        ASSERT_TRUE(Probe({sphereCentre + 0.7 * u, sphereCentre + 0.4 * u}, tag));
    }

    double centre[3];
    db.GetRefSphereCentre(centre);
    EXPECT_NEAR(centre[0], 4.0, 2 * kNoise + kSlack);
    EXPECT_NEAR(centre[1], 4.0, 2 * kNoise + kSlack);
    EXPECT_NEAR(centre[2], 6.0, 2 * kNoise + kSlack);
    const Stylus_tp* reference = db.FindStylus(1);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(reference->offset[k], centre[k]) << "the reference sits on the sphere";
    // The stylus moves by the new centre less the stale one: with a fitted z of 6.0 the shift is
    // 0.1 and the offset becomes 5.1.
    EXPECT_NEAR(db.FindStylus(2)->offset[2], 5.0 + (centre[2] - 5.9), 1e-12) << "a ball stylus moves with the sphere";
    // This offset began at 4.0, the stale centre's x, so after the shift it equals the new
    // centre's x.
    EXPECT_NEAR(db.FindStylus(2)->offset[0], centre[0], 1e-12);
    EXPECT_EQ(db.FindStylus(3)->offset[2], 5.0) << "a cylinder stylus keeps its offset";
    EXPECT_NE(std::find(messages.begin(), messages.end(), AfxLoadString(791)), messages.end());
    EXPECT_EQ(m_frame->Document().session.command, 0);
    EXPECT_FALSE(m_frame->Document().session.HasHits());
    EXPECT_EQ(FeatureCount(), features) << "no feature takes the hits";

    // A second database object reads the saved state, independent of the one in memory; the exact
    // comparison requires the coordinates to be stored without rounding.
    StylusDb saved;
    ASSERT_TRUE(saved.Load());
    double stored[3];
    saved.GetRefSphereCentre(stored);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(stored[k], centre[k]) << "the database was saved";
}
