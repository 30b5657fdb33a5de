// What the removal of the last step puts back of the CAD model and of the CAD coordinate system (slot 404).
#include "ornvik/cad/cadpart.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/cadpcssetup.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"

namespace {
constexpr std::int16_t kKindCadRotation = 102, kKindCadTranslation = 148;
constexpr int kKeyCadRotation = 102, kKeyCadOriginStep = 147;

// The model change that takes back a recorded one: a quarter turn the opposite way; a half turn or a
// mirror is its own inverse.
struct CadModelReversal {
    int stepCode;
    int transform;
};
constexpr CadModelReversal kCadModelReversals[] = {
    {1930, 2446}, {1931, 2445}, {1932, 2448}, {1933, 2447}, {1934, 2450}, {1935, 2449},
    {2453, 2453}, {2454, 2454}, {2455, 2455}, {2592, 2592}, {2593, 2593}, {2594, 2594},
};

}  // namespace

void CCadPart::ReverseCadStep(const ent_tp& removed) {
    const CDataArray& attributes = CDataArray::OrEmpty(removed.attributes);
    const int code = removed.GetStepCode();
    for (const CadModelReversal& r : kCadModelReversals)
        if (code == r.stepCode) {
            // The turn back is no step of its own.
            m_bCadReplay = true;
            RotateCadModel(r.transform);
            return;
        }
    const bool keepsCopy = (code == kStepTranslate && attributes.HasAttrib(kKeyCadOriginStep)) || code == kStepRotate ||
                           code == kStepCadOrigin || removed.kind == kKindCadTranslation ||
                           removed.kind == kKindCadTransform;
    if (keepsCopy) {
        if (const view_tp* stored = attributes.GetFirstViewRecord()) m_host.FeatureHost().pcs.records[kCadPcsSlot] = *stored;
    } else if (removed.kind == kKindCadRotation) {
        double v[3];
        attributes.GetAttribVector(kKeyCadRotation, v);
        m_host.FeatureHost().pcs.records[kCadPcsSlot].RotateFrom(kCadPcsSlot, int(v[0]), -v[1]);
    } else {
        return;
    }
    m_host.FeatureHost().ComputeViewExtents(0);
    if (cadPcsSetup) cadPcsSetup->UpdateStatus();
}
