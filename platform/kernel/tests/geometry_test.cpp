/*
 * Checks the kernel's curves, surfaces, vectors, placements and iwgu_ helpers against shapes whose
 * exact answers are known. Many tests build a shape in Open CASCADE or through a Create function,
 * pass it through IwOcc, and then ask IsLine, IsArc or CopyAndAddAnalytics to recover the line,
 * arc, plane, cylinder or cone behind it. Others call a function directly and compare its result
 * with values worked out by hand. Failing calls are tested too, with attention to what they leave
 * in their output arguments.
 */
#include "kerneltest.h"
#include "platform/kernel/iwgu.h"
#include <GeomAPI_Interpolate.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <cmath>

namespace {

using GeometryTest = KernelTest;

// A B-spline through ten points at the parameters the recognition samples (i / 9), so that its samples are
// exactly these points.
IwBSplineCurve* Through(IwContext& context, const std::vector<IwPoint3d>& points) {
    // These are points for the curve to pass through, not control poles. Open CASCADE arrays count
    // from 1 here, hence the i + 1 below.
    Handle(TColgp_HArray1OfPnt) poles = new TColgp_HArray1OfPnt(1, int(points.size()));
    Handle(TColStd_HArray1OfReal) parameters = new TColStd_HArray1OfReal(1, int(points.size()));
    for (size_t i = 0; i < points.size(); ++i) {
        poles->SetValue(int(i + 1), gp_Pnt(points[i].x(), points[i].y(), points[i].z()));
        parameters->SetValue(int(i + 1), double(i) / double(points.size() - 1));
    }
    // The false asks for a curve that is not periodic. Interpolation yields a Geom_BSplineCurve,
    // which is what the cast of MakeCurve's result relies on.
    GeomAPI_Interpolate interpolate(poles, parameters, false, 1e-12);
    interpolate.Perform();
    return static_cast<IwBSplineCurve*>(IwOcc::MakeCurve(&context, interpolate.Curve()));
}

}  // namespace

TEST_F(GeometryTest, LinesAndArcsAreRecognisedWithinTheirTolerance) {
    // The recognition tolerance is 1e-6, so one sample moved by 0.9e-6 must still pass and one
    // moved by 2e-6 must not.
    const struct {
        double offset;
        bool recognised;
    } cases[] = {{0.0, true}, {0.9e-6, true}, {2e-6, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        std::vector<IwPoint3d> straight, round;
        for (int i = 0; i < 10; ++i) {
            straight.emplace_back(1 + i * 2.0, 3 + i * 1.0, -2.0);
            const double angle = M_PI / 2 * i / 9;
            // The third sample, at 20 degrees, moves outwards along its radius. The fitted circle
            // may shift a little with it, so radius and origin are compared to 1e-5 below.
            const double r = 5 + (i == 2 ? c.offset : 0.0);
            round.emplace_back(1 + r * std::cos(angle), 2 + r * std::sin(angle), 3);
        }
        // An inner point is moved, square to the line. The two ends stay put, so the expected
        // start and direction hold for the displaced case as well.
        straight[2] += IwVector3d(0, 0, c.offset);
        IwPoint3d point;
        IwVector3d direction;
        EXPECT_EQ(Through(context, straight)->IsLine(10, 1e-6, point, direction), c.recognised);
        IwAxis2Placement placement;
        double radius = 0;
        EXPECT_EQ(Through(context, round)->IsArc(10, 1e-6, placement, radius), c.recognised);
        if (!c.recognised) continue;
        ExpectNear(point, {1, 3, -2}, 1e-9);
        // The direction is the whole step from first to last point, not a unit vector: (19, 12,
        // -2) - (1, 3, -2) = (18, 9, 0).
        ExpectNear(direction, {18, 9, 0}, 1e-9);
        EXPECT_NEAR(radius, 5, 1e-5);
        ExpectNear(placement.GetOrigin(), {1, 2, 3}, 1e-5);
        ExpectNear(placement.GetZAxis(), {0, 0, 1}, 1e-9);
        // The arc begins at angle 0, and the recovered X axis points from the centre to that
        // start.
        ExpectNear(placement.GetXAxis(), {1, 0, 0}, 1e-6);
    }
}

TEST_F(GeometryTest, AnExtrusionOfAnArcConvertsToACylinder) {
    IwBSplineCurve* arc = nullptr;
    const IwAxis2Placement at({1, 2, 3}, {1, 0, 0}, {0, 1, 0});
    // Angles are given in degrees: this is a third of a circle of radius 2.
    ASSERT_EQ(IwBSplineCurve::CreateCircleSegment(context, at, 2.0, 0, 120, arc), IW_SUCCESS);
    Handle(Geom_SurfaceOfLinearExtrusion) sweep =
        new Geom_SurfaceOfLinearExtrusion(IwOcc::Curve(*arc), gp_Dir(0, 0, 1));
    const IwExtent1d span = arc->GetNaturalInterval();
    // The extrusion has no end of its own, so the domain bounds it: u over the arc's interval and
    // v from 0 to 4 along the sweep.
    IwSurface* surface = IwOcc::MakeSurface(&context, sweep, {span, {0, 4}});
    ASSERT_TRUE(surface->IsKindOf(IwSurfaceOfExtrusion_TYPE));
    IwSurface* analytic = nullptr;
    ASSERT_EQ(surface->CopyAndAddAnalytics(context, analytic), IW_SUCCESS);
    // The copy stays an extrusion. The cylinder is reached in steps instead: copy the profile,
    // recognise its arc, and build an IwCone on the arc's placement and radius.
    ASSERT_TRUE(analytic->IsKindOf(IwSurfaceOfExtrusion_TYPE));
    auto* extrusion = static_cast<IwSurfaceOfExtrusion*>(analytic);
    ExpectNear(extrusion->GetDirection(), {0, 0, 1});
    IwCurve* profile = extrusion->CopyProfile(context);
    ASSERT_TRUE(profile->IsKindOf(IwBSplineCurve_TYPE));
    IwAxis2Placement placement;
    double radius = 0;
    ASSERT_TRUE(static_cast<IwBSplineCurve*>(profile)->IsArc(10, 1e-6, placement, radius));
    IwCone* cylinder = nullptr;
    ASSERT_EQ(IwCone::CreateCanonical(context, placement, radius, 0, 1, cylinder), IW_SUCCESS);
    // The cylinder was created with a height of 1. Taking over the extrusion's domain stretches it
    // to v = 0 to 4, which gives the height of 4 checked below.
    cylinder->AdjustSTEPUVDomain(extrusion->GetUVDomain());
    EXPECT_TRUE(cylinder->IsCylinder());
    EXPECT_NEAR(cylinder->GetBotRadius(), 2, 1e-9);
    EXPECT_NEAR(cylinder->GetHeight(), 4, 1e-12);
    ExpectNear(cylinder->GetPlacement().GetOrigin(), {1, 2, 3}, 1e-9);
    ExpectNear(cylinder->GetPlacement().GetZAxis(), {0, 0, 1}, 1e-12);
}

TEST_F(GeometryTest, BSplineSurfacesGainTheirAnalyticForm) {
    // The cylinder's axis runs along X. Trimming keeps u from 0.5 to 2, a part turn, and v from -1
    // to 2, so the recovered height is 2 - (-1) = 3.
    Handle(Geom_CylindricalSurface) round = new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(1, 2, 3), gp::DX()), 0.75);
    IwSurface* spline = IwOcc::MakeSurface(
        &context, GeomConvert::SurfaceToBSplineSurface(new Geom_RectangularTrimmedSurface(round, 0.5, 2.0, -1.0, 2.0)));
    ASSERT_TRUE(spline->IsKindOf(IwBSplineSurface_TYPE));
    IwSurface* analytic = nullptr;
    ASSERT_EQ(spline->CopyAndAddAnalytics(context, analytic), IW_SUCCESS);
    ASSERT_TRUE(analytic->IsKindOf(IwCone_TYPE));
    auto* cylinder = static_cast<IwCone*>(analytic);
    EXPECT_TRUE(cylinder->IsCylinder());
    EXPECT_NEAR(cylinder->GetBotRadius(), 0.75, 1e-7);
    EXPECT_NEAR(cylinder->GetHeight(), 3, 1e-7);
    // IsParallelTo accepts opposite directions too, so this leaves open which way along X the
    // recovered axis points.
    EXPECT_TRUE(cylinder->GetPlacement().GetZAxis().IsParallelTo({1, 0, 0}, 1e-9));

    IwBSplineSurface* flat = nullptr;
    // All four corners lie at z = 1, so the patch is flat and must come back as a plane.
    ASSERT_EQ(IwBSplineSurface::CreateBilinearSurface(context, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}, flat),
              IW_SUCCESS);
    ASSERT_EQ(flat->CopyAndAddAnalytics(context, analytic), IW_SUCCESS);
    ASSERT_TRUE(analytic->IsKindOf(IwPlane_TYPE));
    EXPECT_NEAR(static_cast<IwPlane*>(analytic)->GetPlacement().GetOrigin().z(), 1, 1e-12);

    IwBSplineSurface* twisted = nullptr;
    // The last corner is lifted off the plane of the other three. The patch has no plane to
    // become, and the copy must remain a B-spline surface.
    ASSERT_EQ(IwBSplineSurface::CreateBilinearSurface(context, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}, twisted),
              IW_SUCCESS);
    ASSERT_EQ(twisted->CopyAndAddAnalytics(context, analytic), IW_SUCCESS);
    EXPECT_TRUE(analytic->IsKindOf(IwBSplineSurface_TYPE));
}

// The faces an IGES file brings as turned lines: a line along the axis sweeps a cylinder, a sloping one a cone;
// a turned arc keeps its form.
TEST_F(GeometryTest, SurfacesOfRevolutionOfALineGainTheirAnalyticForm) {
    const gp_Ax1 axis(gp_Pnt(1, 2, 0), gp::DZ());
    // The figures after the two flags are compared only when analytic is true; the arc's zeros are
    // placeholders. The half angle is negative where the radius shrinks upwards. The sloping line
    // starts 2 from the axis and leans in by 30 degrees; its length of 1 / cos(30 degrees) makes
    // the height exactly 1. The line running down goes from z = 3 to z = 1, so its cylinder is 2
    // high with its origin at z = 1, and the axis must still point up.
    struct Case {
        const char* what;
        Handle(Geom_Curve) generatrix;
        bool analytic, cylinder;
        double radius, height, halfAngle;
        double bottom = 0;  // the Z of the placement's origin
    } cases[] = {
        {"along the axis", new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(1.5, 2, 0), gp::DZ()), 0, 1), true, true, 0.5, 1, 0},
        {"down along the axis", new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(1.5, 2, 3), -gp::DZ()), 0, 2), true, true,
         0.5, 2, 0, 1},
        {"sloping", new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(3, 2, 0), gp_Dir(-std::sin(M_PI / 6), 0, std::cos(M_PI / 6))),
                                          0, 1 / std::cos(M_PI / 6)),
         true, false, 2, 1, -M_PI / 6},
        {"an arc", new Geom_TrimmedCurve(new Geom_Circle(gp_Ax2(gp_Pnt(3, 2, 1), gp::DY()), 1), 0, 1), false, false, 0,
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double first = c.generatrix->FirstParameter(), last = c.generatrix->LastParameter();
        // On a surface of revolution u is the angle about the axis and v the generatrix's own
        // parameter. The domain is therefore a full turn by the trimmed range of the line or arc.
        IwSurface* turned = IwOcc::MakeSurface(&context, new Geom_SurfaceOfRevolution(c.generatrix, axis),
                                               {{0, 2 * M_PI}, {first, last}});
        ASSERT_TRUE(turned->IsKindOf(IwSurfaceOfRevolution_TYPE));
        IwSurface* analytic = nullptr;
        ASSERT_EQ(turned->CopyAndAddAnalytics(context, analytic), IW_SUCCESS);
        ASSERT_NE(analytic, nullptr);
        if (!c.analytic) {
            EXPECT_TRUE(analytic->IsKindOf(IwSurfaceOfRevolution_TYPE));
            continue;
        }
        ASSERT_TRUE(analytic->IsKindOf(IwCone_TYPE));
        auto* cone = static_cast<IwCone*>(analytic);
        EXPECT_EQ(cone->IsCylinder(), c.cylinder);
        EXPECT_NEAR(cone->GetBotRadius(), c.radius, 1e-12);
        EXPECT_NEAR(cone->GetHeight(), c.height, 1e-12);
        EXPECT_NEAR(cone->GetHalfAngle(), c.halfAngle, 1e-12);
        ExpectNear(cone->GetPlacement().GetOrigin(), {1, 2, c.bottom}, 1e-12);
        ExpectNear(cone->GetPlacement().GetZAxis(), {0, 0, 1}, 1e-12);
    }
}

TEST_F(GeometryTest, CardinalSplinesPassThroughTheirPoints) {
    for (double scale : {1e-3, 1.0, 1e4}) {
        SCOPED_TRACE(scale);
        IwTArray<IwPoint3d> points;
        IwTArray<double> tensions;
        for (const IwPoint3d& p : {IwPoint3d(0, 0, 0), IwPoint3d(1, 2, 0), IwPoint3d(3, 2, 1), IwPoint3d(4, 0, 1),
                                   IwPoint3d(6, -1, 0)}) {
            points.Add(p * scale);
            tensions.Add(0.5);
        }
        // Option 0 leaves the spline open and option 1 closes it, as the IsClosed check below
        // tells. Both must pass through the points.
        for (long option : {0L, 1L}) {
            IwBSplineCurve* curve = nullptr;
            ASSERT_EQ(IwBSplineCurve::CreateCardinalSpline(context, points, tensions, option, curve), IW_SUCCESS);
            for (size_t i = 0; i < points.GetSize(); ++i) {
                IwPoint3d on;
                // The curve's parameter counts the points: it is at points[i] when the parameter
                // is i. The tolerance grows with the scale because rounding error does.
                ASSERT_EQ(curve->EvaluatePoint(double(i), on), IW_SUCCESS);
                ExpectNear(on, points[i], 1e-12 * scale);
            }
            EXPECT_EQ(curve->IsClosed(), option != 0);
        }
    }
    // Full tension leaves straight spans between the points.
    IwTArray<IwPoint3d> points;
    IwTArray<double> tensions(3);
    for (const IwPoint3d& p : {IwPoint3d(0, 0, 0), IwPoint3d(2, 0, 0), IwPoint3d(2, 2, 0)}) {
        points.Add(p);
        tensions.Add(1.0);
    }
    IwBSplineCurve* curve = nullptr;
    ASSERT_EQ(IwBSplineCurve::CreateCardinalSpline(context, points, tensions, 0, curve), IW_SUCCESS);
    IwPoint3d middle;
    // Halfway between parameters 0 and 1 the curve must be at the midpoint of (0, 0, 0) and (2, 0,
    // 0), unbent by the turn that follows.
    curve->EvaluatePoint(0.5, middle);
    ExpectNear(middle, {1, 0, 0}, 1e-12);

    IwTArray<IwPoint3d> same;
    same.Add({1, 1, 1});
    same.Add({1, 1, 1});
    // Cut to two tensions to match the two points, so that it is their coincidence which makes the
    // call fail. The failure must also clear curve, which still points to the last spline.
    tensions.ReSet(2, 0.5);
    EXPECT_NE(IwBSplineCurve::CreateCardinalSpline(context, same, tensions, 0, curve), IW_SUCCESS);
    EXPECT_EQ(curve, nullptr);
}

TEST_F(GeometryTest, UtilitiesOverLinesPlanesAndCircles) {
    // A marker value: the parallel case must leave it as it was.
    double t = -7;
    EXPECT_EQ(iwgu_LinePlaneIntersect({0, 1, 1}, {10, 0, 0}, {0, 0, 0}, {0, 1, 0}, t), IW_ERR_PARALLEL);
    EXPECT_EQ(t, -7);
    // The line is a point and a direction, and t counts in lengths of that direction: from x = 0
    // in steps of 10, the plane x = 5 is met at t = 0.5. The normal need not be a unit vector.
    ASSERT_EQ(iwgu_LinePlaneIntersect({0, 1, 1}, {10, 0, 0}, {5, 0, 0}, {2, 0, 0}, t), IW_SUCCESS);
    EXPECT_DOUBLE_EQ(t, 0.5);
    // Nearly parallel at a tiny scale is still an intersection.
    ASSERT_EQ(iwgu_LinePlaneIntersect({0, 0, 1e-9}, {1e-6, 0, -1e-9}, {0, 0, 0}, {0, 0, 1e-6}, t), IW_SUCCESS);
    EXPECT_NEAR(t, 1.0, 1e-12);

    IwPoint3d foot;
    // The normal's length and sign do not matter, but a zero normal defines no plane and must
    // fail.
    ASSERT_EQ(iwgu_PointProjectToPlane({3, 4, 9}, {0, 0, 5}, {0, 0, -2}, foot), IW_SUCCESS);
    ExpectNear(foot, {3, 4, 5});
    EXPECT_NE(iwgu_PointProjectToPlane({3, 4, 9}, {0, 0, 5}, {0, 0, 0}, foot), IW_SUCCESS);

    double d = 0;
    // The line has no ends: a point at z = 100 is still measured straight across to the Z axis,
    // hypot(3, 4) = 5.
    ASSERT_EQ(iwgu_LinePointDistance({0, 0, 0}, {0, 0, 3}, {3, 4, 100}, d), IW_SUCCESS);
    EXPECT_DOUBLE_EQ(d, 5);
    // The foot is (5, 0, 0), which is (5 - 1) / 2 = 2 directions along from the start.
    ASSERT_EQ(iwgu_LineClosestPoint({1, 0, 0}, {2, 0, 0}, {5, 3, 0}, t), IW_SUCCESS);
    EXPECT_DOUBLE_EQ(t, 2);

    IwPoint3d corner;
    // Each plane is a point followed by its normal. Below, the first two become x = 1 and x = 2,
    // whose opposite normals still make them parallel.
    ASSERT_EQ(iwgu_IntersectThreePlanes({1, 0, 0}, {1, 0, 0}, {0, 2, 0}, {0, 3, 0}, {0, 0, 3}, {0, 0, -1}, corner),
              IW_SUCCESS);
    ExpectNear(corner, {1, 2, 3});
    EXPECT_EQ(iwgu_IntersectThreePlanes({1, 0, 0}, {1, 0, 0}, {2, 0, 0}, {-1, 0, 0}, {0, 0, 3}, {0, 0, 1}, corner),
              IW_ERR_PARALLEL);

    IwPoint3d a, b;
    // The common chord lies halfway, at x = 4, and reaches sqrt(25 - 16) = 3 either side. The
    // order is fixed: a lies on the side of the normal crossed with the direction between centres,
    // here +Y.
    ASSERT_EQ(iwgu_CircleCoPlanarCircleIntersect({0, 0, 0}, 5, {8, 0, 0}, 5, {0, 0, 1}, 1e-5, a, b), IW_SUCCESS);
    ExpectNear(a, {4, 3, 0});
    ExpectNear(b, {4, -3, 0});
    // The circles miss each other by 1e-6, within the tolerance of 1e-5, so they count as touching
    // and both points coincide.
    ASSERT_EQ(iwgu_CircleCoPlanarCircleIntersect({0, 0, 0}, 2, {4.000001, 0, 0}, 2, {0, 0, 1}, 1e-5, a, b),
              IW_SUCCESS);
    ExpectNear(a, b, 1e-5);
    EXPECT_EQ(iwgu_CircleCoPlanarCircleIntersect({0, 0, 0}, 1, {5, 0, 0}, 1, {0, 0, 1}, 1e-5, a, b),
              IW_ERR_NO_SOLUTION);
    EXPECT_EQ(iwgu_CircleCoPlanarCircleIntersect({0, 0, 0}, 1, {0, 0, 0}, 2, {0, 0, 1}, 1e-5, a, b),
              IW_ERR_NO_SOLUTION);
}

TEST_F(GeometryTest, VectorsAndPlacements) {
    // The corners come in mixed order and must be sorted axis by axis. The box is flat in z, yet
    // it still contains points at exactly z = 2.
    const IwExtent3d box({3, -1, 2}, {1, 4, 2});
    ExpectNear(box.GetMin(), {1, -1, 2});
    ExpectNear(box.GetMax(), {3, 4, 2});
    EXPECT_TRUE(box.Contains({2, 0, 2}));
    EXPECT_FALSE(box.Contains({2, 0, 2.1}));
    EXPECT_TRUE(IwExtent3d().IsEmpty());
    EXPECT_EQ(IwExtent3d().GetDiagonalLength(), 0);
    // Neither length nor sign counts for parallelism, but a zero vector is parallel to nothing.
    EXPECT_TRUE(IwVector3d(0, 0, 2).IsParallelTo({0, 0, -1e-3}, 1e-6));
    EXPECT_FALSE(IwVector3d(0, 0, 1).IsParallelTo({1e-5, 0, 1}, 1e-6));
    EXPECT_FALSE(IwVector3d(0, 0, 0).IsParallelTo({0, 0, 1}, 1e-6));
    // The third vector is tiny but not zero, so it must still give a full frame: x along the
    // vector, y square to it, and z = x cross y.
    for (const IwVector3d& v : {IwVector3d(0, 0, 5), IwVector3d(1, 1, 1), IwVector3d(-1e-8, 3e-8, 0)}) {
        IwVector3d x, y, z;
        ASSERT_EQ(v.MakeUnitOrthoVectors(x, y, z), IW_SUCCESS);
        EXPECT_NEAR(x.Length(), 1, 1e-15);
        EXPECT_NEAR(y.Length(), 1, 1e-15);
        EXPECT_NEAR(x.Dot(y), 0, 1e-15);
        ExpectNear(x.CrossProduct(y), z, 1e-15);
        EXPECT_TRUE(x.IsParallelTo(v, 1e-12));
    }
    IwVector3d x, y, z;
    EXPECT_NE(IwVector3d().MakeUnitOrthoVectors(x, y, z), IW_SUCCESS);

    IwAxis2Placement placement;
    // The given vectors are neither unit length nor square to each other; the placement's axes
    // must be both.
    ASSERT_EQ(placement.SetCanonical({1, 0, 0}, {2, 0, 0}, {1, 3, 0}), IW_SUCCESS);
    ExpectNear(placement.GetYAxis(), {0, 1, 0});
    ExpectNear(placement.GetZAxis(), {0, 0, 1});
    EXPECT_EQ(placement.SetCanonical({1, 0, 0}, {2, 0, 0}, {4, 0, 0}), IW_ERR_PARALLEL);
    // This builds on the placement set before the failed call, which must therefore have left it
    // alone. The origin turns too, from (1, 0, 0) to (0, 1, 0), so the rotation is about an axis
    // through the global origin.
    ASSERT_EQ(placement.RotateAboutAxis(M_PI / 2, {0, 0, 1}), IW_SUCCESS);
    ExpectNear(placement.GetOrigin(), {0, 1, 0}, 1e-15);
    ExpectNear(placement.GetXAxis(), {0, 1, 0}, 1e-15);
    // The turned axes are x = (0, 1, 0) and y = (-1, 0, 0), so (0, 1, 0) + x + y = (-1, 2, 0).
    ExpectNear(placement.LocalToGlobal({1, 1, 0}), {-1, 2, 0}, 1e-15);
    ExpectNear(placement.GlobalToLocal({-1, 2, 0}), {1, 1, 0}, 1e-15);
}

TEST_F(GeometryTest, APlaneCutsACylinderInAnArc) {
    IwCone* cylinder = nullptr;
    ASSERT_EQ(IwCone::CreateCanonical(context, IwAxis2Placement({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), 3, 0, 10, cylinder),
              IW_SUCCESS);
    IwPlane* plane = nullptr;
    ASSERT_EQ(IwPlane::CreateCanonical(context, IwAxis2Placement({0, 0, 4}, {1, 0, 0}, {0, 1, 0}), plane), IW_SUCCESS);
    IwTArray<IwCurve*> curves;
    ASSERT_EQ(plane->GlobalSurfaceIntersect(context, *cylinder, 1e-7, curves), IW_SUCCESS);
    ASSERT_EQ(curves.GetSize(), 1u);
    ASSERT_TRUE(curves[0]->IsKindOf(IwBSplineCurve_TYPE));
    IwAxis2Placement placement;
    double radius = 0;
    // The intersection arrives as a B-spline, so its circle has to be recognised before its radius
    // and centre can be compared.
    ASSERT_TRUE(static_cast<IwBSplineCurve*>(curves[0])->IsArc(10, 1e-6, placement, radius));
    EXPECT_NEAR(radius, 3, 1e-9);
    ExpectNear(placement.GetOrigin(), {0, 0, 4}, 1e-9);
}

TEST_F(GeometryTest, SegmentsPatchesAndSurfacesOfRevolution) {
    IwBSplineCurve* segment = nullptr;
    ASSERT_EQ(IwBSplineCurve::CreateLineSegment(context, {1, 2, 3}, {4, 6, 3}, segment), IW_SUCCESS);
    IwPoint3d start, end;
    segment->EvaluatePoint(segment->GetNaturalInterval().GetMin(), start);
    segment->EvaluatePoint(segment->GetNaturalInterval().GetMax(), end);
    ExpectNear(start, {1, 2, 3});
    ExpectNear(end, {4, 6, 3});
    // Starts as a valid pointer, so that finding null afterwards shows the failed call cleared it.
    // segment keeps its own pointer and is used again below.
    IwBSplineCurve* none = segment;
    EXPECT_EQ(IwBSplineCurve::CreateLineSegment(context, {1, 2, 3}, {1, 2, 3}, none), IW_ERR_DEGENERATE);
    EXPECT_EQ(none, nullptr);

    // X runs along global Y and Y along global Z, so the placement's Z axis is global X. The
    // circle below starts at 2 + 0.25 in y, and the patch extends from x = 1 to x = 3.
    const IwAxis2Placement at({1, 2, 3}, {0, 1, 0}, {0, 0, 1});
    IwBSplineCurve* round = nullptr;
    ASSERT_EQ(IwBSplineCurve::CreateCircleSegment(context, at, 0.25, 0, 360, round), IW_SUCCESS);
    EXPECT_TRUE(round->IsClosed());
    round->EvaluatePoint(round->GetNaturalInterval().GetMin(), start);
    ExpectNear(start, {1, 2.25, 3}, 1e-12);
    IwAxis2Placement placement;
    double radius = 0;
    ASSERT_TRUE(round->IsArc(10, 1e-6, placement, radius));
    EXPECT_NEAR(radius, 0.25, 1e-12);
    EXPECT_TRUE(placement.GetZAxis().IsParallelTo({1, 0, 0}, 1e-9));

    IwBSplineSurface* patch = nullptr;
    ASSERT_EQ(IwBSplineSurface::CreateConePatch(context, at, 0.5, 0.5, 2, 0, 360, patch), IW_SUCCESS);
    const IwExtent2d& d = patch->GetUVDomain();
    // The samples are fractions of the domain, mapped by Evaluate, so the test does not depend on
    // how the patch is parametrised.
    for (double u : {0.1, 0.5, 0.9})
        for (double v : {0.0, 0.3, 1.0}) {
            IwPoint3d p;
            ASSERT_EQ(patch->EvaluatePoint({d.u.Evaluate(u), d.v.Evaluate(v)}, p), IW_SUCCESS);
            EXPECT_NEAR(std::hypot(p.y() - 2, p.z() - 3), 0.5, 1e-9);
            EXPECT_GE(p.x(), 1 - 1e-9);
            EXPECT_LE(p.x(), 3 + 1e-9);
        }
    EXPECT_NE(IwBSplineSurface::CreateConePatch(context, at, 0.5, 0.5, 0, 0, 360, patch), IW_SUCCESS);

    Handle(Geom_SurfaceOfRevolution) spun =
        new Geom_SurfaceOfRevolution(IwOcc::Curve(*segment), gp_Ax1(gp_Pnt(0, 0, 5), gp::DY()));
    IwSurface* revolution = IwOcc::MakeSurface(&context, spun);
    ASSERT_TRUE(revolution->IsKindOf(IwSurfaceOfRevolution_TYPE));
    const IwAxis2Placement axis = static_cast<IwSurfaceOfRevolution*>(revolution)->GetPlacement();
    ExpectNear(axis.GetOrigin(), {0, 0, 5});
    ExpectNear(axis.GetZAxis(), {0, 1, 0});
}
