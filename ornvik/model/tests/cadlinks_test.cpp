// The feature model with a loaded CAD model and the kernel, against the tree's plate (4 x 3 x 1 in,
// corner at the origin).
#include <gtest/gtest.h>
#include <cmath>
#include "modelfixture.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/mainobject.h"
#include "platform/iges/hwiges.h"
#include "platform/iges/tests/igestestfiles.h"
#include "platform/kernel/iwbrep.h"
#include "platform/kernel/iwgeom.h"

namespace {
class CadModelTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        const std::string path = IgesTestFile("plate.igs");
        ASSERT_FALSE(path.empty());
        ASSERT_EQ(hwiges_ReadIges(m_context, path.c_str(), nullptr, 0, nullptr, 0, &m_breps, 1, 1, nullptr), kHwSuccess);
        ASSERT_GT(m_breps.GetSize(), 0u);
        host.cadModel = m_breps[0];
    }
    void TearDown() override {
        host.cadModel = nullptr;
        for (IwBrep* b : m_breps) delete b;
        ModelTest::TearDown();
    }
    static void ExpectPlateBox(const double lo[3], const double hi[3]) {
        const double size[3] = {4.0, 3.0, 1.0};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(lo[i], 0.0, 1e-3) << i;
            EXPECT_NEAR(hi[i], size[i], 1e-3) << i;
        }
    }

    std::unique_ptr<IwMemPool> m_pool = IwMemPool::CreateMemPool(0, 0, 0);
    IwContext m_context{*m_pool, 1000, 200, 200, 200};
    IwTArray<IwBrep*> m_breps;
};

TEST_F(CadModelTest, TheImportStepContributesTheModelBox) {
    MainObject program;
    auto* import = new ent_tp;
    import->kind = kKindStep;
    import->method = 'M';
    import->block.step.stepCode = kStepCadImport;
    program.steps->AddTail(import);
    double lo[3], hi[3];
    ASSERT_TRUE(program.ComputeExtents(lo[0], hi[0], lo[1], hi[1], lo[2], hi[2], 0, false));
    ExpectPlateBox(lo, hi);

    auto* far = new ent_tp;
    far->kind = kKindPoint;
    far->method = 'M';
    far->block.point.point[0] = 50.0;
    program.steps->AddTail(far);
    ASSERT_TRUE(program.ComputeExtents(lo[0], hi[0], lo[1], hi[1], lo[2], hi[2], -1, false));
    ExpectPlateBox(lo, hi);
    IwExtent3d extent;
    program.GetExtents(extent, 0, false);
    EXPECT_NEAR(extent.GetMax().x(), 50.0, 1e-12);
}
}  // namespace

namespace {
IwVector3d FirstFaceNormal(const IwBrep& model) {
    IwTArray<IwFace*> faces;
    model.GetFaces(faces);
    const IwExtent2d domain = faces[0]->GetUVDomain();
    IwVector3d normal;
    EXPECT_EQ(faces[0]->EvaluateNormal({domain.u.Evaluate(0.5), domain.v.Evaluate(0.5)}, normal), IW_SUCCESS);
    return normal;
}

TEST_F(CadModelTest, ReplayingTheImportStepSwapsTheListedFaces) {
    ent_tp import;
    import.kind = kKindStep;
    import.block.step.stepCode = kStepCadImport;
    import.CreateDataArray();
    import.attributes->AddAttribValue(kKeyCadFaceSwap, 0.0);
    const IwVector3d before = FirstFaceNormal(*m_breps[0]);
    import.ApplyCadFaceUVSwaps();
    const IwVector3d after = FirstFaceNormal(*m_breps[0]);
    EXPECT_NEAR(before.Dot(after), -1.0, 1e-9);

    import.attributes->AddAttribValue(kKeyCadFaceSwap, 1e9);  // names no face
    import.ApplyCadFaceUVSwaps();
    EXPECT_NEAR(FirstFaceNormal(*m_breps[0]).Dot(before), 1.0, 1e-9);
    import.block.step.stepCode = 951;
    import.ApplyCadFaceUVSwaps();
    EXPECT_NEAR(FirstFaceNormal(*m_breps[0]).Dot(before), 1.0, 1e-9);
}
}  // namespace

namespace {
TEST_F(CadModelTest, KernelCylinderAndPlaneFromTheStoredGeometry) {
    ent_tp cylinder;
    cylinder.kind = kKindCylinder;
    CylinderBlock& c = cylinder.block.cylinder;
    c.axisStart[0] = 1.0;
    c.axisEnd[0] = 1.0;
    c.axisEnd[2] = 2.0;
    c.radius = 0.5;
    EXPECT_EQ(cylinder.MakeKernelCylinder(), nullptr);  // no kernel context yet

    host.kernelContext = &m_context;
    std::unique_ptr<IwCylinder> kernel(cylinder.MakeKernelCylinder());
    ASSERT_TRUE(kernel);
    EXPECT_NEAR(kernel->GetBotRadius(), 0.5, 1e-12);
    EXPECT_NEAR(kernel->GetHeight(), 2.0, 1e-12);
    EXPECT_NEAR(kernel->GetPlacement().GetZAxis().z(), 1.0, 1e-12);
    EXPECT_NEAR(kernel->GetPlacement().GetOrigin().x(), 1.0, 1e-12);

    ent_tp plane;
    plane.kind = kKindPlane;
    plane.block.plane.point[2] = 5.0;
    plane.block.plane.normal[1] = -2.0;
    std::unique_ptr<IwPlane> flat(plane.MakeKernelPlane());
    ASSERT_TRUE(flat);
    EXPECT_NEAR(std::fabs(flat->GetPlacement().GetZAxis().y()), 1.0, 1e-12);
    EXPECT_NEAR(flat->GetPlacement().GetOrigin().z(), 5.0, 1e-12);
    plane.block.plane.normal[1] = 0.0;
    EXPECT_EQ(plane.MakeKernelPlane(), nullptr);
    host.kernelContext = nullptr;
}
}  // namespace
