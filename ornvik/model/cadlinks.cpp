/*
 * Links a step to the CAD kernel: it replays stored face swaps on the host's model and builds
 * kernel cylinders and planes from the step's own block. The model and the kernel context both
 * come from the host passed in. The two builders share one placement helper and report every
 * failure as a null pointer.
 */
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/featrecords.h"
#include "platform/kernel/iwbrep.h"
#include "platform/kernel/iwgeom.h"

void ent_tp::ApplyCadFaceUVSwaps(const CFeatureHost& host) const {
    if (GetStepCode() != kStepCadImport) return;
    const CDataArray& a = CDataArray::OrEmpty(attributes);
    const int n = a.CountValueAttribs(kKeyCadFaceSwap);
    IwBrep* model = host.GetCadModel();
    if (n == 0 || !model) return;
    for (int i = 1; i <= n; ++i) {
        // An index is a position in the face list as it stands after the earlier swaps, so the
        // stored order matters; a repeated index swaps that face again.
        const double index = a.GetNthAttribValue(kKeyCadFaceSwap, i, -1.0);
        // A swap rebuilds the model's faces, so they are listed again for each one.
        IwTArray<IwFace*> faces;
        model->GetFaces(faces);
        if (index >= 0.0 && index < double(faces.GetSize())) faces[std::size_t(index)]->SwapUV();
    }
}

namespace {
// The placement at the origin whose X and Y are the kernel's orthonormal frame about the direction.
bool PlacementAbout(const double origin[3], const IwVector3d& direction, IwAxis2Placement& placement) {
    IwVector3d a, x, y;
    // The placement is set only if the direction yielded a frame; x and y hold nothing usable
    // otherwise.
    return direction.MakeUnitOrthoVectors(a, x, y) == IW_SUCCESS &&
           placement.SetCanonical(IwPoint3d(origin), x, y) == IW_SUCCESS;
}

}  // namespace

// The cylinder starts at axisStart and is as long as the stored axis. It reads the cylinder block
// without checking the kind, so the caller must pick a cylinder feature.
IwCylinder* ent_tp::MakeKernelCylinder(const CFeatureHost& host) const {
    const CylinderBlock& c = block.cylinder;
    const IwVector3d axis = IwVector3d(c.axisEnd) - IwVector3d(c.axisStart);
    IwContext* context = host.GetKernelContext();
    IwAxis2Placement placement;
    IwCylinder* cylinder = nullptr;
    // The order of the tests matters: the context is dereferenced and the placement read only
    // after both are known to be good.
    if (!context || !PlacementAbout(c.axisStart, axis, placement) ||
        IwCylinder::CreateCanonical(*context, placement, c.radius, axis.Length(), cylinder) != IW_SUCCESS)
        return nullptr;
    return cylinder;
}

// The stored point becomes the placement's origin and the normal its direction; as above, the
// caller must have checked the kind.
IwPlane* ent_tp::MakeKernelPlane(const CFeatureHost& host) const {
    const PlaneBlock& p = block.plane;
    IwContext* context = host.GetKernelContext();
    IwAxis2Placement placement;
    IwPlane* plane = nullptr;
    if (!context || !PlacementAbout(p.point, IwVector3d(p.normal), placement) ||
        IwPlane::CreateCanonical(*context, placement, plane) != IW_SUCCESS)
        return nullptr;
    return plane;
}
