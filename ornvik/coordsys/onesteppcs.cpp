// The one-step part coordinate system: three hits on a primary face, two on a secondary face and one on a
// third, each group probed in a direction the operator chose first. The sixth hit makes a complete,
// numbered system and records the step that the automatic run replays.
#include <algorithm>
#include <cmath>
#include "ornvik/construct/choosedirection.h"
#include "ornvik/coordsys/coordsyspart.h"
#include "ornvik/coordsys/pcscommandids.h"
#include "ornvik/coordsys/pcscommands.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/machineforcoordsys.h"
#include "ornvik/measure/planefit.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/measureforcoordsys.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "platform/kernel/iwgu.h"

namespace {
constexpr int kReasonOneStep = 44;
constexpr int kHits = 6;
// Below this share of the hits' spread two points coincide and three lie on one line.
constexpr double kRelative = 1e-9;

// The direction character of a CChooseDirection index; any other index is -Z.
char DirectionChar(int index) {
    static constexpr char kChars[CChooseDirection::kChoices] = {'8', '9', '4', '6', '1', '2'};
    return index >= 0 && index < CChooseDirection::kChoices ? kChars[index] : '2';
}

const char* DirectionText(int index) {
    return CChooseDirection::kChoiceTexts[index >= 0 && index < CChooseDirection::kChoices ? index : 5];
}

// v turned to point the way the probe travels in that direction.
IwVector3d Along(const IwVector3d& v, char direction) {
    switch (direction) {
    case '1': return v.y() > 0 ? -v : v;
    case '2': return v.z() > 0 ? -v : v;
    case '4': return v.x() > 0 ? -v : v;
    case '6': return v.x() < 0 ? -v : v;
    case '8': return v.z() < 0 ? -v : v;
    case '9': return v.y() < 0 ? -v : v;
    default: return v;
    }
}

int LargestComponent(const IwVector3d& v) {
    const double a[3] = {std::fabs(v.x()), std::fabs(v.y()), std::fabs(v.z())};
    return a[0] >= a[1] && a[0] >= a[2] ? 0 : a[1] >= a[2] ? 1 : 2;
}

// The first normal that lies mostly along the machine axis, else the last one; its largest component made
// positive.
IwVector3d AxisAlong(const IwVector3d (&normals)[3], int axis) {
    IwVector3d v = normals[2];
    for (const IwVector3d& n : normals)
        if (LargestComponent(n) == axis) {
            v = n;
            break;
        }
    return v[LargestComponent(v)] < 0 ? -v : v;
}

// The origin and axis rows of the system of the six hits (ball centres, machine coordinates); false when
// they make none: a failed fit or kernel call, orient hits on one line, align hits that project onto one
// point, or X and Y axes that are not at right angles.
bool SolveOneStepPcs(const CPcsTable& table, const HitCoordinates& hits, const char directions[3], double r,
                     double origin[3], double axes[3][3]) {
    if (hits.GetCount() < kHits) return false;
    IwPoint3d h[kHits];
    double spread = 0.0;
    for (int i = 0; i < kHits; ++i) {
        h[i] = IwPoint3d(hits.At(i));
        spread = std::max(spread, h[i].DistanceBetween(h[0]));
    }
    const double tiny = kRelative * spread;
    if (!(tiny > 0) || (h[1] - h[0]).CrossProduct(h[2] - h[0]).Length() <= tiny * spread) return false;

    double fitted[3], point[3], form = 0.0;
    if (FitPlane(HitView(hits.At(0), 3), fitted, point, form, 'M', 0, false) != 1) return false;
    char orient = directions[0];
    OrientPlaneNormal(table, fitted, orient);
    const IwVector3d n = IwVector3d(fitted).Unitized();
    const IwPoint3d p1 = IwPoint3d(point) - n * r;

    IwPoint3d a, b;
    if (iwgu_PointProjectToPlane(h[3], p1, n, a) != IW_SUCCESS || iwgu_PointProjectToPlane(h[4], p1, n, b) != IW_SUCCESS ||
        a.DistanceBetween(b) <= tiny)
        return false;
    IwAxis2Placement alignFrame;
    if (alignFrame.SetCanonical(a, a - b, n) != IW_SUCCESS) return false;
    const IwVector3d u = alignFrame.GetXAxis();
    const IwVector3d m = Along(alignFrame.GetZAxis(), directions[1]);
    const IwVector3d w = Along(u, directions[2]);

    IwPoint3d o;
    if (iwgu_IntersectThreePlanes(p1, n, a + m * r, -m, h[5] + w * r, w, o) != IW_SUCCESS) return false;
    const IwVector3d normals[3] = {n, -m, w};
    const IwVector3d x = AxisAlong(normals, 0), y = AxisAlong(normals, 1);
    if (std::fabs(x.Dot(y)) > kRelative) return false;
    IwAxis2Placement pcs;
    if (pcs.SetCanonical(o, x, y) != IW_SUCCESS) return false;
    o.Get(origin);
    pcs.GetXAxis().Get(axes[0]);
    pcs.GetYAxis().Get(axes[1]);
    pcs.GetZAxis().Get(axes[2]);
    return true;
}
}  // namespace

void CCoordSysPart::OnOneStepPcs() {
    if (m_host.FeatureHost().runStatus.Active()) return;
    CChooseDirection dlg(m_host.Frame());
    if (dlg.DoModal() != IDOK) return;
    const int directions[3] = {dlg.m_nOrient, dlg.m_nAlign, dlg.m_nOrigin};
    StartOneStepPcs(directions);
}

void CCoordSysPart::OnUpdateOneStepPcs(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_host.FeatureHost().runStatus.Active()); }

void CCoordSysPart::StartOneStepPcs(const int directions[3]) {
    CMeasureSession& session = m_host.FeatureHost().session;
    for (int g = 0; g < 3; ++g) m_probeDir[g] = directions[g];
    m_measure->ClearMeasuringHits();
    session.command = ID_ONE_STEP_PCS;
    session.requiredHits = kHits;
    session.macroStep = 0;
    m_machine->SetReqNoOfHits(kHits, kReasonOneStep);
    m_measure->CompleteFeature();
}

void CCoordSysPart::ReplayOneStepPcs(const ent_tp& master) {
    const CDataArray& a = CDataArray::OrEmpty(master.attributes);
    const int directions[3] = {a.GetAttribInt(kKeySixPoint1, 5), a.GetAttribInt(kKeySixPoint2, 3),
                               a.GetAttribInt(kKeySixPoint3, 4)};
    StartOneStepPcs(directions);
}

const CString& CCoordSysPart::GetApproachDirText(CString& text, int group) const {
    const int index = group >= 0 && group < 3 ? m_probeDir[group] : -1;
    text = DirectionText(index);
    systemState.approachDir1 = DirectionChar(index);
    return text;
}

CString CCoordSysPart::ApproachDirText(int hitsTaken) const {
    CString text;
    return GetApproachDirText(text, hitsTaken < 3 ? 0 : hitsTaken < 5 ? 1 : 2);
}

int CCoordSysPart::CompleteOneStepPcs() {
    CFeatureHost& features = m_host.FeatureHost();
    CMeasureSession& session = features.session;
    char directions[3];
    for (int g = 0; g < 3; ++g) directions[g] = DirectionChar(m_probeDir[g]);
    double origin[3], axes[3][3];
    const bool solved = SolveOneStepPcs(features.pcs, HitCoordinates(&session.Hits()), directions,
                                        TheStylusDb().GetCurrentRadius(), origin, axes);
    systemState.approachDir1 = directions[2];
    if (!solved) m_host.ShowPcsMessage(UINT(IDS_PCS_TOO_CLOSE));
    const std::int16_t slot = solved ? NewPcsSlotOrRefuse(features.pcs, m_host) : std::int16_t(-1);
    if (slot >= 0) {
        view_tp& pcs = features.pcs.records[slot];
        pcs.Reset();
        for (int k = 0; k < 3; ++k) {
            pcs.origin[k] = origin[k];
            for (int axis = 0; axis < 3; ++axis) pcs.axes[axis][k] = axes[axis][k];
        }
        pcs.SetComplete();
        features.MakePcsSlotCurrent(slot, true);

        // The step takes over the motion path taught with the hits.
        systemState.generalFlags.SetBits(Bitflags::PcsStatus, false);
        systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);
        const Bitflags flags = systemState.generalFlags;
        m_measure->AppendRecipeRecord(
            NewType2888Record(features, m_probeDir[0], m_probeDir[1], m_probeDir[2], slot, &flags, &session));
    }
    m_measure->ClearMeasuringHits();
    m_measure->DropTaughtPath();
    session.command = 0;
    session.requiredHits = 0;
    session.hitsTaken = 0;
    return 1;
}
