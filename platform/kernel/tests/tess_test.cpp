#include "kerneltest.h"
#include "platform/kernel/iwtess.h"
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <cmath>

namespace {

using TessTest = KernelTest;

class Collect : public IwPolygonOutputCallback {
public:
    Collect() : IwPolygonOutputCallback(5, 1, 0, 0) {}
    IwStatus OutputTriangle(const IwFace& face, const IwPoint3d points[3], const IwVector3d normals[3]) override {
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
        const bool side = t.face->GetSurface()->IsKindOf(IwCone_TYPE);
        IwVector3d outward;
        for (int k = 0; k < 3; ++k) {
            EXPECT_LE(off(t.points[k], side, outward), 1e-7);
            EXPECT_GT(t.normals[k].Dot(outward), 0.99);
        }
        const IwPoint3d centre = (t.points[0] + t.points[1] + t.points[2]) / 3;
        EXPECT_LE(off(centre, side, outward), chord);
        const IwVector3d facet = (t.points[1] - t.points[0]).CrossProduct(t.points[2] - t.points[0]);
        EXPECT_GT(facet.Dot(outward), 0);
    }
}

// Many faces are meshed side by side: each must still keep to its own surface with outward normals, also
// at the poles, and two runs must agree.
TEST_F(TessTest, ManySpheresMeshedTogetherKeepToTheirSurfacesAndAgreeBetweenRuns) {
    struct Ball {
        gp_Pnt centre;
        double radius;
    };
    std::vector<Ball> balls;
    TopoDS_Compound shape;
    BRep_Builder builder;
    builder.MakeCompound(shape);
    for (int i = 0; i < 12; ++i) {
        balls.push_back({gp_Pnt(3.0 * i, (i % 3) * 4.0, -(i % 4) * 2.5), 0.5 + 0.1 * i});
        builder.Add(shape, BRepPrimAPI_MakeSphere(balls.back().centre, balls.back().radius).Shape());
    }
    IwBrep* model = IwOcc::MakeBrep(context, shape);
    IwExtent3d box;
    ASSERT_EQ(model->CalculateBoundingBox(box), IW_SUCCESS);
    const double chord = box.GetDiagonalLength() * 1e-4;

    std::vector<std::vector<Collect::Triangle>> runs[2];
    for (auto& run : runs) {
        IwBrep* copy = nullptr;
        ASSERT_EQ(model->Copy(copy), IW_SUCCESS);
        IwTess tess(context, IwCurveTessDriver(0, chord, 15, 0, 0, 0), IwSurfaceTessDriver(chord, 15, 0, 0, 0, 0));
        ASSERT_EQ(tess.SetupBrep(*copy), IW_SUCCESS);
        IwTArray<IwFace*> faces;
        copy->GetFaces(faces);
        ASSERT_EQ(faces.GetSize(), balls.size());
        for (IwFace* face : faces) {
            Collect output;
            ASSERT_EQ(tess.CreatePolygons(*face), IW_SUCCESS);
            ASSERT_EQ(tess.OutputPolygons(*face, output), IW_SUCCESS);
            ASSERT_EQ(tess.DeletePolygons(*face), IW_SUCCESS);
            run.push_back(output.triangles);
        }
        delete copy;
    }
    for (size_t f = 0; f < balls.size(); ++f) {
        SCOPED_TRACE(f);
        const IwPoint3d centre(balls[f].centre.X(), balls[f].centre.Y(), balls[f].centre.Z());
        ASSERT_GT(runs[0][f].size(), 20u);
        ASSERT_EQ(runs[0][f].size(), runs[1][f].size());
        for (size_t t = 0; t < runs[0][f].size(); ++t) {
            const Collect::Triangle& a = runs[0][f][t];
            const Collect::Triangle& b = runs[1][f][t];
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(a.points[k].DistanceBetween(b.points[k]), 0);
                const IwVector3d radial = a.points[k] - centre;
                EXPECT_NEAR(radial.Length(), balls[f].radius, 1e-7);
                EXPECT_GT(a.normals[k].Dot(radial.Unitized()), 0.999);
            }
            // The mesh closes each pole with triangles of no area, which face no side.
            const IwVector3d facet = (a.points[1] - a.points[0]).CrossProduct(a.points[2] - a.points[0]);
            const IwPoint3d middle = (a.points[0] + a.points[1] + a.points[2]) / 3;
            if (facet.Length() > 0) {
                EXPECT_GT(facet.Dot(middle - centre), 0);
            }
        }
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
        EXPECT_LE(2.0 - middle.Length(), 1e-3 * 1.01);
    }
    EXPECT_EQ(circle->Tessellate(circle->GetNaturalInterval(), 0, 0.5, points), IW_ERR_BAD_ARGUMENT);
}
