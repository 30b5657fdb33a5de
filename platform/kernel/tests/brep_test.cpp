/*
 * Tests B-reps built from OpenCASCADE primitives and from wire curves: face order, attributes,
 * sewing, transforms, merging, bounding boxes and object ownership. The usual course is to build a
 * model, mark or measure its parts, change or copy it, then fetch the parts again and compare them
 * by index, so a stable order is what ties a face or edge to its earlier self. Models that a test
 * does not delete are left to the context that made them. Expected numbers follow from the
 * dimensions of the shapes.
 */
#include "kerneltest.h"
#include "framework/core/trace.h"
#include <cmath>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <GProp_GProps.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>

namespace {

// One corner lies at the origin and the three sides differ, so the six faces have six different
// boxes and a mix-up in their order shows. The counts used below, 6 faces, 12 edges and 8
// vertices, are those of this shape.
TopoDS_Shape Box() { return BRepPrimAPI_MakeBox(10, 20, 30).Shape(); }

// The box's faces as loose copies, the way a file of trimmed surfaces arrives before sewing; turned over
// when asked, as a file whose solid faces inward has them.
TopoDS_Shape LooseFaces(const TopoDS_Shape& shape, bool reversed = false) {
    TopoDS_Compound faces;
    BRep_Builder builder;
    builder.MakeCompound(faces);
    for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) {
        // Copying each face by itself gives it its own edges and vertices. Without the copy,
        // neighbours would still share them and sewing would have nothing to join.
        const TopoDS_Shape face = BRepBuilderAPI_Copy(e.Current()).Shape();
        // Reversing changes the orientation flag only; the geometry stays where it was.
        builder.Add(faces, reversed ? face.Reversed() : face);
    }
    return faces;
}

// Gives the first kind that matches, or 0 for a surface of none of these kinds. A cylinder counts
// as IwCone_TYPE.
long SurfaceKind(const IwFace* face) {
    for (long kind : {IwPlane_TYPE, IwCone_TYPE, IwSphere_TYPE, IwBSplineSurface_TYPE})
        if (face->GetSurface()->IsKindOf(kind)) return kind;
    return 0;
}

// Takes in only the four corners of the parameter domain, which is exact for the flat rectangular
// faces it is used on; a curved face could bulge past them. The check inside is an EXPECT because
// a fatal assertion cannot be used in a function that returns a value.
IwExtent3d FaceBox(const IwFace* face) {
    IwExtent3d box;
    const IwExtent2d& d = face->GetSurface()->GetUVDomain();
    for (double u : {d.u.GetMin(), d.u.GetMax()})
        for (double v : {d.v.GetMin(), d.v.GetMax()}) {
            IwPoint3d p;
            EXPECT_EQ(face->GetSurface()->EvaluatePoint({u, v}, p), IW_SUCCESS);
            box.Add(p);
        }
    return box;
}

using BrepTest = KernelTest;

}  // namespace

// The same shape loaded twice must list its faces in the same order, and a copy must keep both
// that order and the attributes. Faces are recognised by position, through their boxes, and by the
// numbers 4000 to 4005 set on the first model.
TEST_F(BrepTest, FacesKeepOneOrderAcrossLoadsCopiesAndSewing) {
    IwBrep* first = IwOcc::MakeBrep(context, Box());
    IwBrep* second = IwOcc::MakeBrep(context, Box());
    IwTArray<IwFace*> a, b;
    first->GetFaces(a);
    second->GetFaces(b);
    ASSERT_EQ(a.GetSize(), 6u);
    ASSERT_EQ(b.GetSize(), 6u);
    for (size_t i = 0; i < a.GetSize(); ++i) {
        a[i]->SetLongAttribute(10001, long(4000 + i));
        EXPECT_EQ(SurfaceKind(a[i]), IwPlane_TYPE);
        ExpectNear(FaceBox(a[i]).GetMin(), FaceBox(b[i]).GetMin());
        ExpectNear(FaceBox(a[i]).GetMax(), FaceBox(b[i]).GetMax());
    }
    IwBrep* copy = nullptr;
    ASSERT_EQ(first->Copy(copy), IW_SUCCESS);
    IwTArray<IwFace*> c;
    copy->GetFaces(c);
    ASSERT_EQ(c.GetSize(), 6u);
    for (size_t i = 0; i < c.GetSize(); ++i) {
        long id = 0;
        ASSERT_TRUE(c[i]->GetLongAttribute(10001, id));
        EXPECT_EQ(id, long(4000 + i));
        ExpectNear(FaceBox(c[i]).GetMin(), FaceBox(a[i]).GetMin());
    }
    // The two loaded models and the copy; the faces and surfaces handed out above do not add to
    // the count.
    EXPECT_EQ(context.GetObjectCount(), 3u);
}

TEST_F(BrepTest, SewingJoinsLooseFacesAndKeepsTheirOrderAndAttributes) {
    IwBrep* loose = IwOcc::MakeBrep(context, LooseFaces(Box()));
    IwTArray<IwFace*> before;
    loose->GetFaces(before);
    std::vector<IwExtent3d> boxes;
    for (size_t i = 0; i < before.GetSize(); ++i) {
        before[i]->SetLongAttribute(10001, long(4000 + i));
        // The index is the first component, so an attribute that ends up on the wrong face is
        // noticed.
        before[i]->SetVectorAttribute(100, IwVector3d(double(i), 0.5, 1));
        boxes.push_back(FaceBox(before[i]));
    }
    IwTArray<IwEdge*> edges;
    loose->GetEdges(edges);
    // Six separate faces with four edges each.
    EXPECT_EQ(edges.GetSize(), 24u);

    IwSew sew(nullptr, 1e-3, 1, 1);
    sew.SetOptions(0, 0, 1, 1);
    long sewn = 0, free = 0, multiple = 0, degenerated = 0;
    ASSERT_EQ(sew.DoSewing(*loose, nullptr, nullptr, sewn, free, multiple, degenerated), IW_SUCCESS);
    // No free edge means that each edge has found its partner and the shell is closed, which the
    // solid looked for below depends on.
    EXPECT_EQ(free, 0);
    ASSERT_EQ(loose->UpdateAfterSewing(), IW_SUCCESS);
    EXPECT_TRUE(TopExp_Explorer(IwOcc::Shape(*loose), TopAbs_SOLID).More());
    loose->GetEdges(edges);
    // The 24 loose edges have merged in pairs. Likewise the 24 loose corners meet three at a time,
    // which leaves 8 vertices.
    EXPECT_EQ(edges.GetSize(), 12u);
    IwTArray<IwVertex*> vertices;
    loose->GetVertices(vertices);
    EXPECT_EQ(vertices.GetSize(), 8u);

    IwTArray<IwFace*> after;
    loose->GetFaces(after);
    ASSERT_EQ(after.GetSize(), 6u);
    // Index i must still be the same face as before sewing: the number, the colour and the
    // position are each compared with what was recorded for i.
    for (size_t i = 0; i < after.GetSize(); ++i) {
        long id = 0;
        IwVector3d colour;
        ASSERT_TRUE(after[i]->GetLongAttribute(10001, id));
        ASSERT_TRUE(after[i]->GetVectorAttribute(100, colour));
        EXPECT_EQ(id, long(4000 + i));
        EXPECT_EQ(colour, IwVector3d(double(i), 0.5, 1));
        ExpectNear(FaceBox(after[i]).GetMin(), boxes[i].GetMin());
        ExpectNear(FaceBox(after[i]).GetMax(), boxes[i].GetMax());
    }
}

// A closed shell becomes a solid whose faces point outward, whichever way the file had them and whether or
// not a flat face lies on a side of its box (a box turned off the axes has none).
TEST_F(BrepTest, AClosedShellBecomesASolidFacingOutward) {
    const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(30.0, 40.0).Shape();
    // The sphere is centred on the cylinder's top disc, so the cut leaves a bowl of radius 20
    // inside a rim of radius 30.
    const TopoDS_Shape rounded = BRepAlgoAPI_Cut(cylinder, BRepPrimAPI_MakeSphere(gp_Pnt(0, 0, 40), 20.0).Shape()).Shape();
    const TopoDS_Shape turned = BRepPrimAPI_MakeBox(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 1)), 2e-3, 3e-3, 4e-3).Shape();
    const struct {
        const char* name;
        TopoDS_Shape shape;
    } cases[] = {{"box", Box()},
                 {"small box", BRepPrimAPI_MakeBox(gp_Pnt(1e-3, 0, 0), 2e-3, 1e-3, 5e-4).Shape()},
                 {"cylinder", cylinder},
                 {"spline cylinder cut by a sphere", BRepBuilderAPI_NurbsConvert(rounded).Shape()},
                 {"turned box", turned}};
    for (const auto& c : cases) {
        GProp_GProps expected;
        BRepGProp::VolumeProperties(c.shape, expected);
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (reversed ? ", faces inward" : ""));
            IwBrep* model = IwOcc::MakeBrep(context, LooseFaces(c.shape, reversed));
            // The sewing tolerance grows with the model. The 10 x 20 x 30 box has volume 6000 and
            // gets about 7.7e-3; the small box has volume 1e-9 and gets about 3.2e-9. A fixed 1e-3
            // would be as large as one side of the small box and larger than another.
            IwSew sew(nullptr, 1e-4 * std::sqrt(expected.Mass()), 1, 1);
            sew.SetOptions(0, 0, 1, 1);
            long sewn = 0, free = 0, multiple = 0, degenerated = 0;
            ASSERT_EQ(sew.DoSewing(*model, nullptr, nullptr, sewn, free, multiple, degenerated), IW_SUCCESS);
            ASSERT_EQ(model->UpdateAfterSewing(), IW_SUCCESS);
            ASSERT_TRUE(TopExp_Explorer(IwOcc::Shape(*model), TopAbs_SOLID).More());
            GProp_GProps volume;
            BRepGProp::VolumeProperties(IwOcc::Shape(*model), volume);
            // The volume is signed: a solid whose faces point inward gives a negative mass.
            // Comparing with the positive volume of the source therefore checks the orientation as
            // well as the size.
            EXPECT_NEAR(volume.Mass(), expected.Mass(), 1e-3 * expected.Mass());
            delete model;
        }
    }
}

TEST_F(BrepTest, WireEdgesMergeScaleAndBox) {
    IwBrep* wires = new IwBrep(context);
    ASSERT_EQ(wires->SetTolerance(1e-6), IW_SUCCESS);
    IwLine* line = nullptr;
    ASSERT_EQ(IwLine::CreateCanonical(context, {0, 0, 0}, {100, 0, 0}, line), IW_SUCCESS);
    line->SetLongAttribute(10001, 10000);
    ASSERT_EQ(wires->CreateWireEdgeFromCurve(*line, line->GetNaturalInterval()), IW_SUCCESS);
    IwCircle* circle = nullptr;
    ASSERT_EQ(IwCircle::CreateCanonical(context, IwAxis2Placement({0, 0, 50}, {1, 0, 0}, {0, 1, 0}), 5, circle),
              IW_SUCCESS);
    ASSERT_EQ(wires->CreateWireEdgeFromCurve(*circle, circle->GetNaturalInterval()), IW_SUCCESS);
    // An interval of no length must be refused. The count of two curves after the merge shows that
    // it added nothing.
    EXPECT_NE(wires->CreateWireEdgeFromCurve(*circle, IwExtent1d(1, 1)), IW_SUCCESS);

    IwBrep* model = IwOcc::MakeBrep(context, Box());
    ASSERT_EQ(model->MergeBrep(*wires, 0), IW_SUCCESS);
    // The source goes before the merged curves are read, so the model must hold them independently
    // of it.
    delete wires;
    IwTArray<IwCurve*> curves;
    model->GetCurves(curves);
    ASSERT_EQ(curves.GetSize(), 2u);
    EXPECT_TRUE(curves[0]->IsKindOf(IwLine_TYPE));
    EXPECT_TRUE(curves[1]->IsKindOf(IwCircle_TYPE));
    long id = 0;
    // The number was set on the line before its wire edge was made, so it has passed through both
    // the edge and the merge.
    EXPECT_TRUE(curves[0]->GetLongAttribute(10001, id));
    EXPECT_EQ(id, 10000);

    const IwVector3d scale(1 / 25.4, 1 / 25.4, 1 / 25.4);
    ASSERT_EQ(model->Transform(IwAxis2Placement(), &scale), IW_SUCCESS);
    IwExtent3d box;
    ASSERT_EQ(model->CalculateBoundingBox(box, nullptr), IW_SUCCESS);
    // Faces and free curves count together. Before scaling, the circle of radius 5 about (0, 0,
    // 50) gives the lower x and y of -5 and the upper z of 50, the line gives x = 100, and the
    // solid gives y = 20 and z = 0.
    ExpectNear(box.GetMin(), IwPoint3d(-5 / 25.4, -5 / 25.4, 0), 1e-7);
    ExpectNear(box.GetMax(), IwPoint3d(100 / 25.4, 20 / 25.4, 50 / 25.4), 1e-7);
    model->GetCurves(curves);
    IwPoint3d start;
    IwVector3d direction;
    ASSERT_TRUE(curves[0]->IsKindOf(IwLine_TYPE));
    static_cast<IwLine*>(curves[0])->GetCanonical(start, direction);
    // The direction is not a unit vector: it carries the line's length, so it scales with the
    // model, from 100 to about 3.94.
    ExpectNear(direction, IwVector3d(100 / 25.4, 0, 0));
    EXPECT_TRUE(curves[0]->GetLongAttribute(10001, id));
    // Scaling by different factors would turn the circle into an ellipse, and the call must refuse
    // it.
    const IwVector3d uneven(1, 2, 1);
    EXPECT_EQ(model->Transform(IwAxis2Placement(), &uneven), IW_ERR_BAD_ARGUMENT);
}

TEST_F(BrepTest, CylinderFaceIsAConeFlaggedAsACylinder) {
    IwBrep* model = IwOcc::MakeBrep(context, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(1, 2, 3), gp::DZ()), 0.5, 4).Shape());
    IwTArray<IwFace*> faces;
    model->GetFaces(faces);
    int cylinders = 0;
    for (IwFace* face : faces) {
        // The flat caps are passed over, which leaves the side.
        if (!face->GetSurface()->IsKindOf(IwCone_TYPE)) continue;
        auto* cone = static_cast<IwCone*>(face->GetSurface());
        ASSERT_TRUE(cone->IsCylinder());
        EXPECT_NEAR(cone->GetBotRadius(), 0.5, 1e-12);
        EXPECT_NEAR(cone->GetHeight(), 4, 1e-12);
        ExpectNear(cone->GetPlacement().GetOrigin(), {1, 2, 3});
        ++cylinders;
    }
    // Without this count the test would pass even if the loop had found no cone at all.
    EXPECT_EQ(cylinders, 1);
}

namespace {

// Each face's normal at the middle of its domain, which for a box points away from its centre.
void ExpectOutward(const IwBrep& brep, const IwPoint3d& centre) {
    // The normal is asked of the face, not of its surface, so the face's orientation is included.
    // For the box's side at x = 10 and the centre (5, 10, 15), the point less the centre is (5, 0,
    // 0), and an outward normal (1, 0, 0) gives 5; an inward one would give -5.
    IwTArray<IwFace*> faces;
    brep.GetFaces(faces);
    for (IwFace* face : faces) {
        const IwExtent2d& d = face->GetSurface()->GetUVDomain();
        const IwPoint2d uv{d.u.Evaluate(0.5), d.v.Evaluate(0.5)};
        IwPoint3d p;
        IwVector3d n;
        ASSERT_EQ(face->GetSurface()->EvaluatePoint(uv, p), IW_SUCCESS);
        ASSERT_EQ(face->EvaluateNormal(uv, n), IW_SUCCESS);
        EXPECT_GT(n.Dot(p - centre), 0);
    }
}

}  // namespace

TEST_F(BrepTest, RotationMirrorAndReversedNormals) {
    IwBrep* box = IwOcc::MakeBrep(context, Box());
    ExpectOutward(*box, {5, 10, 15});
    IwAxis2Placement turn;
    ASSERT_EQ(turn.RotateAboutAxis(M_PI / 2, {0, 0, 1}), IW_SUCCESS);
    ASSERT_EQ(box->Transform(turn), IW_SUCCESS);
    IwExtent3d extent;
    ASSERT_EQ(box->CalculateBoundingBox(extent), IW_SUCCESS);
    // A quarter turn about Z takes (x, y) to (-y, x), so the 10 x 20 base now spans x from -20 to
    // 0 and y from 0 to 10, and the centre moves to (-10, 5, 15).
    ExpectNear(extent.GetMin(), {-20, 0, 0}, 1e-7);
    ExpectNear(extent.GetMax(), {0, 10, 30}, 1e-7);
    ExpectOutward(*box, {-10, 5, 15});

    // In the plane x = 0: the box comes back to positive x, and its faces still face out.
    ASSERT_EQ(box->Mirror(IwAxis2Placement({0, 0, 0}, {0, 1, 0}, {0, 0, 1})), IW_SUCCESS);
    ASSERT_EQ(box->CalculateBoundingBox(extent), IW_SUCCESS);
    ExpectNear(extent.GetMin(), {0, 0, 0}, 1e-7);
    ExpectNear(extent.GetMax(), {20, 10, 30}, 1e-7);
    // A mirror changes handedness, so unless the faces' orientation is adjusted with it the
    // normals would point inward here.
    ExpectOutward(*box, {10, 5, 15});

    IwTArray<IwFace*> faces;
    box->GetFaces(faces);
    faces[2]->SetLongAttribute(10001, 4002);
    // Held by value and taken before SwapUV, so the same uv pair serves for both measurements. The
    // face is flat, its normal is the same everywhere, and only the sign can differ.
    const IwExtent2d d = faces[2]->GetSurface()->GetUVDomain();
    const IwPoint2d uv{d.u.Evaluate(0.5), d.v.Evaluate(0.5)};
    IwVector3d before, after;
    ASSERT_EQ(faces[2]->EvaluateNormal(uv, before), IW_SUCCESS);
    // Exchanging u and v reverses their cross product and with it the normal. The face must
    // otherwise stay itself: the same object, at the same index, with its attribute.
    ASSERT_EQ(faces[2]->SwapUV(), IW_SUCCESS);
    IwTArray<IwFace*> swapped;
    box->GetFaces(swapped);
    ASSERT_EQ(swapped.GetSize(), 6u);
    EXPECT_EQ(swapped[2], faces[2]);
    ASSERT_EQ(swapped[2]->EvaluateNormal(uv, after), IW_SUCCESS);
    ExpectNear(after, -before);
    long id = 0;
    EXPECT_TRUE(swapped[2]->GetLongAttribute(10001, id));
    IwBrep* copy = nullptr;
    ASSERT_EQ(box->Copy(copy), IW_SUCCESS);
    IwTArray<IwFace*> copied;
    copy->GetFaces(copied);
    ASSERT_EQ(copied[2]->EvaluateNormal(uv, after), IW_SUCCESS);
    // The turned normal has to be part of what a copy takes over, not just a state of the original
    // face.
    ExpectNear(after, -before);
}

TEST_F(BrepTest, EdgeAndCurveAttributesTravelWithCopiesAndMerges) {
    IwBrep* box = IwOcc::MakeBrep(context, Box());
    box->SetLongAttribute(10001, 7);
    IwTArray<IwEdge*> edges;
    box->GetEdges(edges);
    ASSERT_EQ(edges.GetSize(), 12u);
    // Attributes are set at three levels, the model, one edge and that edge's curve, and each must
    // arrive in the copy separately.
    edges[5]->SetVectorAttribute(100, {1, 0, 0});
    edges[5]->GetCurve()->SetLongAttribute(10001, 55);
    IwBrep* copy = nullptr;
    ASSERT_EQ(box->Copy(copy), IW_SUCCESS);
    long id = 0;
    EXPECT_TRUE(copy->GetLongAttribute(10001, id));
    EXPECT_EQ(id, 7);
    IwTArray<IwEdge*> copied;
    copy->GetEdges(copied);
    ASSERT_EQ(copied.GetSize(), 12u);
    IwVector3d colour;
    EXPECT_TRUE(copied[5]->GetVectorAttribute(100, colour));
    EXPECT_EQ(colour, IwVector3d(1, 0, 0));
    EXPECT_TRUE(copied[5]->GetCurve()->GetLongAttribute(10001, id));
    EXPECT_EQ(id, 55);
    // The neighbouring edge was given no colour, so it must not have picked one up.
    EXPECT_FALSE(copied[4]->GetVectorAttribute(100, colour));

    // Merged into itself, the model holds its faces twice, the first six untouched.
    ASSERT_EQ(copy->MergeBrep(*copy), IW_SUCCESS);
    IwTArray<IwFace*> faces;
    copy->GetFaces(faces);
    EXPECT_EQ(faces.GetSize(), 12u);
    copy->GetEdges(copied);
    EXPECT_TRUE(copied[5]->GetVectorAttribute(100, colour));
    // The merged edges follow the first 12 in the same order, so the twin of edge 5 is at 5 + 12 =
    // 17.
    EXPECT_TRUE(copied[17]->GetVectorAttribute(100, colour));
    // A second argument of 1 is refused, while the 0 passed in other tests is accepted.
    EXPECT_NE(copy->MergeBrep(*box, 1), IW_SUCCESS);
}

TEST_F(BrepTest, AStoppedSewingLeavesTheModelAsItWas) {
    IwBrep* loose = IwOcc::MakeBrep(context, LooseFaces(Box()));
    int calls = 0;
    // The callback agrees to go on at its first call and refuses from the second, so the sewing is
    // stopped after it has begun.
    IwSew sew([&](double) { return ++calls < 2; }, 1e-3, 1, 1);
    long sewn = 0, free = 0, multiple = 0, degenerated = 0;
    EXPECT_NE(sew.DoSewing(*loose, nullptr, nullptr, sewn, free, multiple, degenerated), IW_SUCCESS);
    // Shows that the refusal was really given; with a single call the sewing would have failed for
    // some other reason.
    EXPECT_GE(calls, 2);
    IwTArray<IwEdge*> edges;
    loose->GetEdges(edges);
    // Still four edges for each of the six faces, so nothing was joined by the stopped run.
    EXPECT_EQ(edges.GetSize(), 24u);
    IwSew bad(nullptr, 0, 1, 1);
    EXPECT_EQ(bad.DoSewing(*loose, nullptr, nullptr, sewn, free, multiple, degenerated), IW_ERR_BAD_ARGUMENT);
}

TEST(KernelContext, OwnsWhatIsLeftAndTracesFailures) {
    std::vector<std::string> traces;
    AfxSetTraceSink([&](const char* file, int line, const std::string& text) {
        traces.push_back(std::string(file) + ":" + std::to_string(line) + " " + text);
    });
    iwos_ErrorMessage(1024, "tessellate.cpp", 12, "Face Failed to Tessellate");
    // The sink holds a reference to the local list, so it is removed before the list goes out of
    // scope. This also stands before the ASSERT, which may leave the test early.
    AfxSetTraceSink(nullptr);
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0], "tessellate.cpp:12 geometry kernel status 1024: Face Failed to Tessellate");

    auto context = std::make_unique<IwContext>();
    IwLine* line = nullptr;
    ASSERT_EQ(IwLine::CreateCanonical(*context, {0, 0, 0}, {1, 0, 0}, line), IW_SUCCESS);
    IwBrep* brep = new IwBrep(*context);
    ASSERT_EQ(brep->CreateWireEdgeFromCurve(*line, line->GetNaturalInterval()), IW_SUCCESS);
    // The line and the B-rep; the wire edge made from the line adds nothing to the count.
    EXPECT_EQ(context->GetObjectCount(), 2u);
    // The B-rep must keep its curve after the caller's line is gone, as the count of one curve
    // below confirms.
    delete line;
    EXPECT_EQ(context->GetObjectCount(), 1u);
    IwTArray<IwCurve*> curves;
    brep->GetCurves(curves);
    ASSERT_EQ(curves.GetSize(), 1u);
    // A line needs a direction, so a zero vector is refused as degenerate.
    EXPECT_EQ(IwLine::CreateCanonical(*context, {0, 0, 0}, {0, 0, 0}, line), IW_ERR_DEGENERATE);
    // The B-rep has not been deleted, so it is still there when its context is destroyed.
    context.reset();
}

// The box is kept between calls: every change of the model must show in it, and a copy's change must not
// show in the original's.
TEST_F(BrepTest, TheBoxFollowsEveryChangeOfTheModelAndOfItsCopy) {
    IwBrep* model = IwOcc::MakeBrep(context, Box());
    const auto boxOf = [](const IwBrep& brep, const IwAxis2Placement* frame = nullptr) {
        IwExtent3d extent;
        EXPECT_EQ(brep.CalculateBoundingBox(extent, frame), IW_SUCCESS);
        return extent;
    };
    // Asking now makes the model keep its box before it is copied, so the copy is taken from a
    // model that already has one.
    ExpectNear(boxOf(*model).GetMax(), {10, 20, 30}, 1e-7);

    IwBrep* copy = nullptr;
    ASSERT_EQ(model->Copy(copy), IW_SUCCESS);
    // The copy's box is also asked before the move; otherwise there would be no earlier box that
    // could wrongly come back afterwards.
    ExpectNear(boxOf(*copy).GetMax(), {10, 20, 30}, 1e-7);
    ASSERT_EQ(copy->Transform(IwAxis2Placement({5, 0, 0}, {1, 0, 0}, {0, 1, 0})), IW_SUCCESS);
    ExpectNear(boxOf(*copy).GetMax(), {15, 20, 30}, 1e-7);
    // Only the copy moved by 5 along X, so the original still ends at 10.
    ExpectNear(boxOf(*model).GetMax(), {10, 20, 30}, 1e-7);

    // In a frame turned a quarter about Z, the model's X runs along the frame's -Y.
    const IwAxis2Placement turned({0, 0, 0}, {0, 1, 0}, {-1, 0, 0});
    // The corner (10, 20, 30) has the coordinates (20, -10, 30) in this frame. The box kept for
    // the model's own axes must not be returned in its place.
    ExpectNear(boxOf(*model, &turned).GetMin(), {0, -10, 0}, 1e-7);
    ExpectNear(boxOf(*model, &turned).GetMax(), {20, 0, 30}, 1e-7);

    ASSERT_EQ(model->MergeBrep(*copy, 0), IW_SUCCESS);
    // The model spans x from 0 to 10 and the merged copy from 5 to 15, so together they reach 15.
    ExpectNear(boxOf(*model).GetMax(), {15, 20, 30}, 1e-7);
    ASSERT_EQ(model->Mirror(IwAxis2Placement({0, 0, 0}, {0, 1, 0}, {0, 0, 1})), IW_SUCCESS);
    ExpectNear(boxOf(*model).GetMin(), {-15, 0, 0}, 1e-7);

    IwBSplineCurve* line = nullptr;
    ASSERT_EQ(IwBSplineCurve::CreateLineSegment(context, {0, 0, 0}, {0, 0, 50}, line), IW_SUCCESS);
    ASSERT_EQ(model->CreateWireEdgeFromCurve(*line, line->GetNaturalInterval()), IW_SUCCESS);
    // After the mirror the model ends at x = 0. The new wire runs up the Z axis, so it raises only
    // the upper z, from 30 to 50.
    ExpectNear(boxOf(*model).GetMax(), {0, 20, 50}, 1e-6);
}
