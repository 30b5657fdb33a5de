/*
 * These tests drive the kit's IGES calls from end to end, from a file on disk to the curves,
 * surfaces and B-reps made in a kernel context. Each test runs in the fixture's folder with a
 * fresh pool and context, and most reads go through the small Read helper. What the kit calls
 * return is held against a second source: the shapes of IgesReadShapes, B-reps merged by hand, or
 * the geometry that was written. The failing calls are checked for their status and for what they
 * leave in their outputs.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <BRepBndLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include "igestestfiles.h"
#include "platform/iges/igesshapes.h"
#include "platform/iges/hwiges.h"
#include "platform/kernel/iwocc.h"

namespace {
class HwIgesTest : public IgesFolderTest {
protected:
    // The pool has to stand before the context: members are built in this order and destroyed in
    // reverse, and the context is constructed on *m_pool.
    std::unique_ptr<IwMemPool> m_pool = IwMemPool::CreateMemPool(0, 0, 0);
    IwContext m_context{*m_pool, 1000, 200, 200, 200};
};

std::size_t FaceCount(const IwTArray<IwBrep*>& breps) {
    std::size_t n = 0;
    for (const IwBrep* b : breps) {
        IwTArray<IwFace*> faces;
        b->GetFaces(faces);
        n += faces.GetSize();
    }
    return n;
}

// Surfaces are asked for only by the test that writes one; the others pass null for that array.
int Read(IwContext& context, const std::string& path, IwTArray<IwCurve*>& curves, IwTArray<IwBrep*>& breps,
         IwTArray<IwSurface*>* surfaces = nullptr) {
    return hwiges_ReadIges(context, path.c_str(), &curves, 1, surfaces, 1, &breps, 1, 1, nullptr);
}
}  // namespace

TEST_F(HwIgesTest, BearingComesAsBrepsOfEveryFaceInTheContext) {
    const std::string path = IgesTestFile("bearing.iges");
    ASSERT_FALSE(path.empty());
    IgesShapes shapes;
    ASSERT_EQ(IgesReadShapes(path, shapes), kHwSuccess);
    // The faces counted in the Open CASCADE shapes are the reference that the kernel's B-reps must
    // match.
    std::size_t faces = 0;
    for (const TopoDS_Shape& body : shapes.bodies)
        for (TopExp_Explorer e(body, TopAbs_FACE); e.More(); e.Next()) ++faces;

    IwTArray<IwCurve*> curves;
    IwTArray<IwBrep*> breps;
    ASSERT_EQ(Read(m_context, path, curves, breps), kHwSuccess);
    ASSERT_GT(breps.GetSize(), 0u);
    EXPECT_EQ(FaceCount(breps), faces);
    EXPECT_GE(m_context.GetObjectCount(), breps.GetSize());
    HwIgesGlobalSection global;
    EXPECT_EQ(HwIgesReadGlobal(path, global), kHwSuccess);
    EXPECT_EQ(global.GetUnits(), kHwUnitMillimeter);
    // The arrays still hold the first read's results, and this second read has to append to them,
    // hence twice the faces below.
    EXPECT_EQ(HwTSLibIgesRead(m_context, path.c_str(), &curves, 1, nullptr, 1, &breps, 1, 1, nullptr), kHwSuccess);
    EXPECT_EQ(FaceCount(breps), 2 * faces);
}

// The read of an import gives the bodies of a file in one B-rep, face for face as their own B-reps merged,
// and the file's unit with them.
TEST_F(HwIgesTest, AnImportReadGivesTheBodiesAsOneBrepAndTheUnit) {
    TopoDS_Compound boxes;
    BRep_Builder builder;
    builder.MakeCompound(boxes);
    // The boxes start at x = 0, 20 and 40 and are 10 wide, so they stay apart as three bodies;
    // their depths of 5, 6 and 7 tell them apart in the face comparison.
    for (int i = 0; i < 3; ++i) builder.Add(boxes, BRepPrimAPI_MakeBox(gp_Pnt(20.0 * i, 0, 0), 10.0, 5.0 + i, 2.0).Shape());
    const std::string path = Path("boxes.igs");
    ASSERT_TRUE(WriteIgesTestShape(path, boxes, "MM", "MM"));
    for (const std::string& file : {path, IgesTestFile("bearing.iges")}) {
        SCOPED_TRACE(file);
        IwTArray<IwCurve*> curves, ownCurves;
        IwTArray<IwBrep*> breps, own;
        ASSERT_EQ(Read(m_context, file, ownCurves, own), kHwSuccess);
        int unit = kHwUnitOther;
        ASSERT_EQ(HwIgesReadModel(m_context, file.c_str(), curves, breps, 1, nullptr, unit), kHwSuccess);
        EXPECT_EQ(unit, kHwUnitMillimeter);
        ASSERT_EQ(breps.GetSize(), 1u);
        EXPECT_EQ(curves.GetSize(), ownCurves.GetSize());
        // Merging in index order into own[0] fixes the order of its faces, which the comparison by
        // index further down relies on.
        for (std::size_t i = 1; i < own.GetSize(); ++i) ASSERT_EQ(own[0]->MergeBrep(*own[i], 0), IW_SUCCESS);
        IwTArray<IwFace*> faces, merged;
        breps[0]->GetFaces(faces);
        own[0]->GetFaces(merged);
        ASSERT_EQ(faces.GetSize(), merged.GetSize());
        // Three boxes of six faces give 18; the bearing has to reach that number too.
        EXPECT_GE(faces.GetSize(), 18u);
        // Faces are paired by index, so a B-rep with the right faces in another order fails as
        // well.
        for (std::size_t i = 0; i < faces.GetSize(); ++i) {
            Bnd_Box a, b;
            BRepBndLib::Add(faces[i]->Topo().shape, a);
            BRepBndLib::Add(merged[i]->Topo().shape, b);
            EXPECT_LT(a.CornerMin().Distance(b.CornerMin()) + a.CornerMax().Distance(b.CornerMax()), 1e-9) << i;
        }
    }
}

TEST_F(HwIgesTest, AMissingOrDamagedFileLeavesTheArraysAsTheyWere) {
    IwTArray<IwCurve*> curves;
    IwTArray<IwBrep*> breps;
    EXPECT_EQ(Read(m_context, Path("missing.igs"), curves, breps), kHwFileNotFound);
    std::ofstream(Path("junk.igs")) << "not an IGES file\n";
    EXPECT_EQ(Read(m_context, Path("junk.igs"), curves, breps), kHwFileDamaged);
    // A sum of zero proves both arrays empty after the two failed reads.
    EXPECT_EQ(curves.GetSize() + breps.GetSize(), 0u);
    HwIgesGlobalSection global;
    EXPECT_EQ(HwIgesReadGlobal(Path("missing.igs"), global), kHwFileNotFound);
    EXPECT_EQ(global.GetUnits(), kHwUnitOther);
}

TEST_F(HwIgesTest, WrittenPointsCurvesAndSurfacesReadBackInInches) {
    IwTArray<IwVector3d> points;
    points.Add({1, 2, 3});
    IwTArray<IwCurve*> curves;
    IwBSplineCurve* segment = nullptr;
    ASSERT_EQ(IwBSplineCurve::CreateLineSegment(m_context, {0, 1, 1}, {10, 1, 1}, segment), IW_SUCCESS);
    curves.Add(segment);
    IwTArray<IwSurface*> surfaces;
    IwSurface* sphere = nullptr;
    ASSERT_EQ(HwMakeSphere(m_context, {1, 2, 3}, 2.0, sphere), kHwSuccess);
    // The kind is asserted before the static_cast below, which would be undefined on another
    // surface class.
    ASSERT_TRUE(sphere && sphere->IsKindOf(IwSphere_TYPE));
    EXPECT_DOUBLE_EQ(static_cast<IwSphere*>(sphere)->GetRadius(), 2.0);
    surfaces.Add(sphere);
    HwMessageLogger logger("logger", false);
    const std::string path = Path("out.igs");
    ASSERT_EQ(hwiges_WriteIges(path.c_str(), logger, &points, &curves, &surfaces), kHwSuccess);
    EXPECT_TRUE(logger.GetMessages().empty());
    HwIgesGlobalSection global;
    EXPECT_EQ(HwIgesReadGlobal(path, global), kHwSuccess);
    EXPECT_EQ(global.GetUnits(), kHwUnitInch);

    IwTArray<IwCurve*> readCurves;
    IwTArray<IwBrep*> readBreps;
    IwTArray<IwSurface*> readSurfaces;
    ASSERT_EQ(Read(m_context, path, readCurves, readBreps, &readSurfaces), kHwSuccess);
    ASSERT_EQ(readCurves.GetSize(), 1u);
    IwPoint3d end;
    // The upper end of the curve's interval must give the end point of the segment, so both its
    // direction and its range have survived the file.
    ASSERT_EQ(readCurves[0]->EvaluatePoint(readCurves[0]->GetNaturalInterval().GetMax(), end), IW_SUCCESS);
    EXPECT_LT(end.DistanceBetween({10, 1, 1}), 1e-9);
    // The sphere may come back as a surface of its own or as the face of a B-rep; either way there
    // must be exactly one.
    EXPECT_EQ(readSurfaces.GetSize() + FaceCount(readBreps), 1u);

    // The folder "none" does not exist, so the write fails. The logger was empty after the good
    // write, so one message means that this failure was reported once.
    EXPECT_EQ(hwiges_WriteIges(Path("none/out.igs").c_str(), logger, &points, nullptr, nullptr), kHwWriteFailed);
    EXPECT_EQ(logger.GetMessages().size(), 1u);
    IwSurface* none = nullptr;
    // A radius of zero must be refused with the output pointer left null.
    EXPECT_NE(HwMakeSphere(m_context, {0, 0, 0}, 0.0, none), kHwSuccess);
    EXPECT_EQ(none, nullptr);
}
