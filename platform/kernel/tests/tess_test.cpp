/*
 * Checks that triangles and curve samples stay within the chord tolerance they were asked for.
 * IwTess is set up on a whole model, then creates, outputs and deletes polygons face by face,
 * while Collect receives the triangles through its callback and stores them for checking
 * afterwards. The curve test calls Tessellate directly and measures how far each chord sags.
 */
#include "kerneltest.h"
#include "platform/kernel/iwtess.h"
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <cmath>

namespace {

using TessTest = KernelTest;

class Collect : public IwPolygonOutputCallback {
public:
    Collect() : IwPolygonOutputCallback(5, 1, 0, 0) {}
    IwStatus OutputTriangle(const IwFace& face, const IwPoint3d points[3], const IwVector3d normals[3]) override {
        // Points and normals are copied, but the face is kept as a pointer, so the model must
        // outlive the collected triangles.
        triangles.push_back({&face, {points[0], points[1], points[2]}, {normals[0], normals[1], normals[2]}});
        return IW_SUCCESS;
    }
    struct Triangle {
        const IwFace* face;
        IwPoint3d points[3];
        IwVector3d normals[3];
    };
    std::vector<Triangle> triangles;
};

}  // namespace

TEST_F(TessTest, CylinderTrianglesLieOnItsSurfaceWithinTheChord) {
    const double radius = 0.5, height = 1.0;
    IwBrep* model = IwOcc::MakeBrep(context, BRepPrimAPI_MakeCylinder(radius, height).Shape());
    IwBrep* copy = nullptr;
    ASSERT_EQ(model->Copy(copy), IW_SUCCESS);
    IwExtent3d box;
    ASSERT_EQ(copy->CalculateBoundingBox(box), IW_SUCCESS);
    // A thousandth of the diagonal: about 0.0017 for a tight 1 by 1 by 1 box.
    const double chord = box.GetDiagonalLength() * 10.0 / 10000;
    IwTess tess(context, IwCurveTessDriver(0, chord, 240, 0, 0.00001, 0), IwSurfaceTessDriver(chord, 240, 0, 0, 0.001, 0));
    ASSERT_EQ(tess.SetupBrep(*copy), IW_SUCCESS);
    Collect output;
    IwTArray<IwFace*> faces;
    copy->GetFaces(faces);
    for (IwFace* face : faces) {
        ASSERT_EQ(tess.CreatePolygons(*face), IW_SUCCESS);
        ASSERT_EQ(tess.OutputPolygons(*face, output), IW_SUCCESS);
        ASSERT_EQ(tess.DeletePolygons(*face), IW_SUCCESS);
        // Once deleted, a face's polygons can no longer be output.
        EXPECT_NE(tess.OutputPolygons(*face, output), IW_SUCCESS);
    }
    ASSERT_EQ(output.FinishOutput(), IW_SUCCESS);
    ASSERT_GT(output.triangles.size(), 20u);
    // The distance of a point from the cylinder's surface, with the outward normal there.
    const auto off = [&](const IwPoint3d& p, bool side, IwVector3d& outward) {
        if (side) {
            outward = IwVector3d(p.x(), p.y(), 0).Unitized();
            return std::fabs(std::hypot(p.x(), p.y()) - radius);
        }
        outward = IwVector3d(0, 0, p.z() > height / 2 ? 1 : -1);
        return std::fabs(p.z() - (p.z() > height / 2 ? height : 0));
    };
    for (const auto& t : output.triangles) {
        // A cylinder's side is held as an IwCone; the other faces are the flat caps.
        const bool side = t.face->GetSurface()->IsKindOf(IwCone_TYPE);
        IwVector3d outward;
        for (int k = 0; k < 3; ++k) {
            EXPECT_LE(off(t.points[k], side, outward), 1e-7);
            // A cosine above 0.99 allows about 8 degrees between the normals.
            EXPECT_GT(t.normals[k].Dot(outward), 0.99);
        }
        const IwPoint3d centre = (t.points[0] + t.points[1] + t.points[2]) / 3;
        // This call also sets outward to the normal at the centre, which the winding check below
        // uses: corners must run anticlockwise seen from outside.
        EXPECT_LE(off(centre, side, outward), chord);
        const IwVector3d facet = (t.points[1] - t.points[0]).CrossProduct(t.points[2] - t.points[0]);
        EXPECT_GT(facet.Dot(outward), 0);
    }
}

TEST_F(TessTest, CurvesSampleWithinTheChord) {
    IwCircle* circle = nullptr;
    ASSERT_EQ(IwCircle::CreateCanonical(context, IwAxis2Placement(), 2.0, circle), IW_SUCCESS);
    IwTArray<IwPoint3d> points;
    IwTArray<double> parameters;
    ASSERT_EQ(circle->Tessellate(circle->GetNaturalInterval(), 1e-3, 0.5, points, &parameters), IW_SUCCESS);
    ASSERT_GT(points.GetSize(), 10u);
    ASSERT_EQ(parameters.GetSize(), points.GetSize());
    for (size_t i = 1; i < points.GetSize(); ++i) {
        const IwPoint3d middle = (points[i] + points[i - 1]) / 2;
        // The circle is centred on the origin, so radius minus the midpoint's length is the sag of
        // the chord. At 1e-3 on a radius of 2, that takes about 100 chords.
        EXPECT_LE(2.0 - middle.Length(), 1e-3 * 1.01);
    }
    EXPECT_EQ(circle->Tessellate(circle->GetNaturalInterval(), 0, 0.5, points), IW_ERR_BAD_ARGUMENT);
}
