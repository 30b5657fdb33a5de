/*
 * Checks queries on faces, edges and surfaces: whether a face is trimmed, which parts of a segment
 * in its parameter plane lie inside it, how many faces an edge joins, and what an iso curve spans.
 * Open CASCADE builds a holed plate or a box, IwOcc::MakeBrep turns it into an IwBrep, and the
 * tests query that model. The models are held in unique_ptr locals, so they go before the
 * fixture's context does.
 */
#include "kerneltest.h"
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

namespace {

using DisplayTest = KernelTest;

// A plate of 8 by 6 in the XY plane (u along X, v along Y), with a bore of radius 1 at its centre, all
// times the scale.
IwBrep* HoledPlate(IwContext& context, double scale) {
    BRepBuilderAPI_MakePolygon outer(gp_Pnt(-4 * scale, -3 * scale, 0), gp_Pnt(4 * scale, -3 * scale, 0),
                                     gp_Pnt(4 * scale, 3 * scale, 0), gp_Pnt(-4 * scale, 3 * scale, 0), true);
    BRepBuilderAPI_MakeFace face(gp_Pln(gp::XOY()), outer.Wire());
    const TopoDS_Edge circle = BRepBuilderAPI_MakeEdge(gp_Circ(gp::XOY(), scale));
    // The circle runs the same way round as the outer polygon, so it is reversed: an inner wire
    // must run against the outer one to bound a hole.
    face.Add(TopoDS::Wire(BRepBuilderAPI_MakeWire(circle).Wire().Reversed()));
    return IwOcc::MakeBrep(context, face.Face());
}

}  // namespace

TEST_F(DisplayTest, ASegmentAcrossTheBoreIsInsideTheFaceOnlyEitherSideOfIt) {
    for (double scale : {0.001, 1.0, 1000.0}) {
        SCOPED_TRACE(scale);
        std::unique_ptr<IwBrep> plate(HoledPlate(context, scale));
        IwTArray<IwFace*> faces;
        plate->GetFaces(faces);
        ASSERT_EQ(faces.GetSize(), 1u);
        EXPECT_FALSE(faces[0]->IsNaturallyTrimmed());
        EXPECT_FALSE(faces[0]->IsClosed());
        // From x = -5 to 5 along y = 0: outside to -4, inside to -1, in the bore to 1, inside to 4.
        std::vector<IwClassifiedInterval> pieces;
        // Intervals are fractions of the segment, so x becomes (x + 5 * scale) / (10 * scale): the
        // crossings at -4, -1, 1 and 4 fall at 0.1, 0.4, 0.6 and 0.9 at each scale.
        ASSERT_EQ(faces[0]->CurveOnClassify({-5 * scale, 0}, {5 * scale, 0}, 0.0001, 10, pieces), IW_SUCCESS);
        std::vector<IwExtent1d> inside;
        for (const IwClassifiedInterval& piece : pieces)
            if (piece.pointClass == IW_PC_INSIDE) inside.push_back(piece.interval);
        ASSERT_EQ(inside.size(), 2u);
        EXPECT_NEAR(inside[0].GetMin(), 0.1, 1e-3);
        EXPECT_NEAR(inside[0].GetMax(), 0.4, 1e-3);
        EXPECT_NEAR(inside[1].GetMin(), 0.6, 1e-3);
        EXPECT_NEAR(inside[1].GetMax(), 0.9, 1e-3);
        // The pieces follow one another from 0 to 1.
        EXPECT_EQ(pieces.front().interval.GetMin(), 0.0);
        EXPECT_EQ(pieces.back().interval.GetMax(), 1.0);
        for (size_t i = 1; i < pieces.size(); ++i)
            EXPECT_EQ(pieces[i].interval.GetMin(), pieces[i - 1].interval.GetMax());
    }
}

TEST_F(DisplayTest, ABoxFaceIsNaturallyTrimmedAndClosedAndItsEdgesJoinTwoFaces) {
    std::unique_ptr<IwBrep> box(IwOcc::MakeBrep(context, BRepPrimAPI_MakeBox(8, 6, 1).Shape()));
    IwTArray<IwFace*> faces;
    box->GetFaces(faces);
    ASSERT_EQ(faces.GetSize(), 6u);
    for (const IwFace* face : faces) {
        EXPECT_TRUE(face->IsNaturallyTrimmed());
        EXPECT_TRUE(face->IsClosed());
    }
    IwTArray<IwEdge*> edges;
    box->GetEdges(edges);
    for (const IwEdge* edge : edges) EXPECT_EQ(edge->GetFaceCount(), 2u);

    std::unique_ptr<IwBrep> plate(HoledPlate(context, 1.0));
    // The array still holds the box's edges here. GetEdges has to replace them, since those join
    // two faces and would fail the check for one.
    plate->GetEdges(edges);
    for (const IwEdge* edge : edges) EXPECT_EQ(edge->GetFaceCount(), 1u);
}

TEST_F(DisplayTest, AnIsoCurveOfAPlaneSpansItsFacesRangeOfTheOtherParameter) {
    std::unique_ptr<IwBrep> plate(HoledPlate(context, 1.0));
    IwTArray<IwFace*> faces;
    plate->GetFaces(faces);
    const IwSurface* surface = faces[0]->GetSurface();
    ASSERT_NE(surface, nullptr);
    IwCurve* iso = nullptr;
    // The 1 holds the second parameter fixed, here at v = 2, and leaves u to run over the plate's
    // -4 to 4. The line misses the bore, which reaches only to v = 1.
    ASSERT_EQ(surface->CreateIsoCurve(context, 1, 2.0, 0.01, iso), IW_SUCCESS);
    // Declared after plate, so the curve is released before the model it came from.
    std::unique_ptr<IwCurve> owned(iso);
    IwPoint3d start, end;
    ASSERT_EQ(iso->EvaluatePoint(iso->GetNaturalInterval().GetMin(), start), IW_SUCCESS);
    ASSERT_EQ(iso->EvaluatePoint(iso->GetNaturalInterval().GetMax(), end), IW_SUCCESS);
    ExpectNear(start, IwPoint3d(-4, 2, 0));
    ExpectNear(end, IwPoint3d(4, 2, 0));
    EXPECT_FALSE(iso->IsDegenerate(iso->GetNaturalInterval(), 1e-12));
    EXPECT_TRUE(iso->IsDegenerate(IwExtent1d(1.0, 1.0), 1e-12));
}
