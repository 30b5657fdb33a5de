/*
 * Replays the face swaps that a CAD import step keeps in its attributes on the host's model, in
 * stored order; other steps, steps without swaps and a missing host or model change nothing.
 */
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "platform/kernel/iwbrep.h"

void ent_tp::ApplyCadFaceUVSwaps() const {
    if (GetStepCode() != kStepCadImport) return;
    const CDataArray& a = CDataArray::OrEmpty(attributes);
    const int n = a.CountValueAttribs(kKeyCadFaceSwap);
    CFeatureHost* host = GetFeatureHost();
    IwBrep* model = host ? host->GetCadModel() : nullptr;
    if (n == 0 || !model) return;
    for (int i = 1; i <= n; ++i) {
        // Attributes are numbered from 1 but faces from 0; the fallback -1.0 fails the range test
        // below, so such an entry is skipped.
        const double index = a.GetNthAttribValue(kKeyCadFaceSwap, i, -1.0);
        // A swap rebuilds the model's faces, so they are listed again for each one.
        IwTArray<IwFace*> faces;
        model->GetFaces(faces);
        if (index >= 0.0 && index < double(faces.GetSize())) faces[std::size_t(index)]->SwapUV();
    }
}
