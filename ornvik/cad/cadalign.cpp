// The CAD model's coordinate system (slot 404) levelled, aligned and given an origin on picked CAD entities,
// each step recorded with the entity's pick name so that a refill or a run repeats it; the kinds of CAD
// entities; and origins set from the graphics window's picks.
#include <cmath>
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/cad/cadentity.h"
#include "ornvik/cad/cadpart.h"
#include "ornvik/model/programrunforcad.h"
#include "ornvik/model/programstepsforparts.h"
#include "ornvik/coordsys/dialogs/chooseaxis.h"
#include "ornvik/coordsys/pcscommands.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/cadpoints.h"
#include "ornvik/graphics/graphicwin.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"
#include "platform/kernel/iwgu.h"

namespace {
constexpr long kPickNameAttribute = 10001;
constexpr long kShapeSamples = 10;
constexpr double kShapeTolerance = 1e-6;
constexpr UINT kIdsTooClose = 1440;
constexpr DWORD kUnderConstruction = 0x40;
// Consecutive numbers for X, Y and Z: levelling on Z (2) records 1200.
constexpr int kOrientedTexts = 1198;                 // + the levelled axis
constexpr int kAlignedTexts[3] = {1207, 1206, 1205};  // by the levelled axis
constexpr int kOriginIndexes[3] = {131, 132, 134};
constexpr int kAxisChoiceBase = 101;
constexpr int kPickOriginIndex = 137;

// True when the conversion yields an object. The holder gets the entity as well as the result,
// because a conversion may return the entity itself, which belongs to the model, or a new object
// that has to be deleted.
template <class T, class S>
bool Converts(T* (*convert)(S*), S* entity) {
    return bool(CCadAnalytic<T>(convert(entity), entity));
}

// Where the objects a conversion makes live: the entity's context, or for an entity that its face owns one of
// the conversions' own (the caller deletes what it is given either way).
IwContext& ContextOf(const IwObject& entity) {
    // Created on first use and shared by all later conversions of entities without a context, so
    // it outlasts the objects made in it.
    static IwContext conversions;
    return entity.GetContext() ? *entity.GetContext() : conversions;
}

// The line of the profile of an extrusion, when it is one.
bool ProfileLine(const IwSurfaceOfExtrusion& extrusion, IwPoint3d& point, IwVector3d& direction) {
    // The line may be the profile copy itself, so profile is declared first and is destroyed after
    // line.
    std::unique_ptr<IwCurve> profile(extrusion.CopyProfile(ContextOf(extrusion)));
    CCadAnalytic<IwLine> line(CCadPart::CadCurveAsLine(profile.get()), profile.get());
    return line && line->GetCanonical(point, direction) == IW_SUCCESS;
}

// An analytic copy of the surface of the kind, or null.
template <class T>
T* AnalyticCopy(const IwSurface& surface, long typeId) {
    IwSurface* copy = nullptr;
    if (surface.CopyAndAddAnalytics(ContextOf(surface), copy) != IW_SUCCESS) return nullptr;
    // The kind is tested before the cast, and a copy of another kind is deleted here. What is
    // returned is a new object that the caller owns.
    if (copy && copy->IsKindOf(typeId)) return static_cast<T*>(copy);
    delete copy;
    return nullptr;
}

// The model point in slot 404, and a slot-404 offset back in machine axes.
IwVector3d ToCad(const IwPoint3d& point) {
    double in[3], out[3];
    point.Get(in);
    McsToPcs(out, in, kCadPcsSlot, 1);
    return IwVector3d(out);
}

// The slot-404 axis along which the model direction runs most.
int DominantCadAxis(const IwVector3d& direction) {
    // Rotated without the origin, since a direction has no position. The sign does not count:
    // (0.1, -0.9, 0.3) in slot axes answers 1, for Y.
    double in[3], out[3];
    direction.Get(in);
    RotateToPcs(out, in, kCadPcsSlot);
    return VecMaxAbsIndex(out, 3);
}

// The origin choices across an axis: the two others.
int AcrossAxis(int axis) { return 7 & ~(1 << axis); }

// After a successful FindCadEntity one of face and curve is set and the other is null. Both point
// into the CAD model and are not deleted here.
struct CadEntity {
    int name = -1;       // the pick name it was found by
    long pickName = -1;  // its own pick-name attribute, else the name
    IwFace* face = nullptr;
    IwCurve* curve = nullptr;
    int kind = CCadPart::kCadUndefinedKind;
};

// The entity of the stored step (a replay or a run) or of the selection; false without one.
bool FindCadEntity(const CCadPart& part, bool stored, int key, CadEntity& e) {
    if (!part.m_pCadModel) return false;
    // A replay or a run goes by the pick name stored in masterStep and ignores what is selected on
    // screen; the selection counts in interactive use alone.
    if (stored) {
        if (!masterStep) return false;
        e.name = int(CDataArray::OrEmpty(masterStep->attributes).GetAttribValue(key, -1.0));
    } else if (part.IsOneCadFaceSelected() || part.IsOneCadCurveSelected()) {
        // Index 0 exists because both tests above demand a selection of exactly one item.
        e.name = part.Host().GraphicWin().m_Selection.GetAt(0);
    } else {
        return false;
    }
    if (!FindCadModelEntity(*part.m_pCadModel, e.name, e.face, e.curve)) return false;
    const IwObject* entity = e.face ? static_cast<const IwObject*>(e.face) : e.curve;
    e.kind = e.face ? CCadPart::ClassifyCadSurface(e.face->GetSurface()) : CCadPart::ClassifyCadCurve(e.curve);
    // The graphics window tags every entity with its pick name when it builds the lists; until then the name
    // the entity was found by is that name.
    long tag = 0;
    e.pickName = entity->GetLongAttribute(kPickNameAttribute, tag) ? tag : e.name;
    return true;
}

// The face kinds for which EntityDirection has a meaningful answer; callers with a face test this
// first.
bool IsAxisSurface(int kind) {
    return kind == CCadPart::kCadPlaneKind || kind == CCadPart::kCadCylinderKind || kind == CCadPart::kCadConeKind;
}

// A plane's normal or a cylinder's or cone's axis; a line's direction.
bool EntityDirection(const CadEntity& e, IwVector3d& v) {
    // A curve that cannot be read as a line gives false, and v must then not be used.
    if (e.curve) {
        CCadAnalytic<IwLine> line(CCadPart::CadCurveAsLine(e.curve), e.curve);
        IwPoint3d point;
        return line && line->GetCanonical(point, v) == IW_SUCCESS;
    }
    IwSurface* surface = e.face->GetSurface();
    if (e.kind == CCadPart::kCadPlaneKind) {
        CCadAnalytic<IwPlane> plane(CCadPart::CadSurfaceAsPlane(surface), surface);
        if (plane) v = plane->GetPlacement().GetZAxis();
        return bool(plane);
    }
    // Cylinders and cones share one class, so both end here. A face kind other than plane or
    // cylinder is tried as a cone, which is why the kind has to be checked beforehand.
    CCadAnalytic<IwCone> cone(e.kind == CCadPart::kCadCylinderKind ? CCadPart::CadSurfaceAsCylinder(surface)
                                                                   : CCadPart::CadSurfaceAsCone(surface),
                              surface);
    if (cone) v = cone->GetPlacement().GetZAxis();
    return bool(cone);
}

// The stored axis choice of the replayed step (101 to 103), or -1 after ending a run that holds another.
int StoredAxisChoice(CCadHost& host, CProgramRunForCad& run) {
    // A missing step or attribute reads as 0, which lies outside 101 to 103 and so counts as no
    // choice. A stored 102 answers 1. The run is aborted only while one is active; a replay just
    // gets the -1.
    const int stored = masterStep ? CDataArray::OrEmpty(masterStep->attributes).GetAttribInt(kKeyCadAlignChoice, 0) : 0;
    if (stored >= kAxisChoiceBase && stored <= kAxisChoiceBase + 2) return stored - kAxisChoiceBase;
    if (host.FeatureHost().runStatus.Active()) run.AbortProgramRun();
    return -1;
}

// Answers 0 to 2, or a negative number for no choice. Entries 2 to 4 of valid belong to the three
// choices, so the dialog offers those for which the entity has a point; the caller adds 2 to the
// answer to find that point.
int ChooseCadAxis(CCadHost& host, CProgramRunForCad& run, bool stored, int mode, const IwTArray<long>& valid) {
    if (stored) return StoredAxisChoice(host, run);
    CChooseAxis dlg(host.Frame());
    dlg.SetAllowedAxes(int(valid[2] != 0), int(valid[3] != 0), int(valid[4] != 0));
    dlg.SetMode(mode);
    return dlg.Choose();
}

}  // namespace

// A name is the first number of its range plus the position in the model's list, so
// kCadFaceNameFirst + 3 is the fourth face. This ties names to the order in which the model lists
// its faces and curves. Both outputs are cleared first and stay null when nothing is found.
bool FindCadModelEntity(const IwBrep& model, int name, IwFace*& face, IwCurve*& curve) {
    face = nullptr;
    curve = nullptr;
    if (name >= kCadFaceNameFirst && name <= kCadFaceNameLast) {
        IwTArray<IwFace*> faces;
        model.GetFaces(faces);
        // A name can lie within the range and still exceed what this model holds, so the position
        // is checked against the list too.
        if (std::size_t(name - kCadFaceNameFirst) < faces.GetSize()) face = faces[std::size_t(name - kCadFaceNameFirst)];
    } else if (name >= kCadCurveNameFirst && name <= kCadCurveNameLast) {
        IwTArray<IwCurve*> curves;
        model.GetCurves(curves);
        if (std::size_t(name - kCadCurveNameFirst) < curves.GetSize())
            curve = curves[std::size_t(name - kCadCurveNameFirst)];
    }
    return face || curve;
}

// Puts an alignment that has already been carried out into the program. The caller passes the slot
// record as it was before the change, and a copy of it is stored with the step.
void CCadPart::RecordCadAlignStep(const view_tp& before, const std::function<void(CDataArray&)>& write) {
    ent_tp* step = NewNumberedStep(kKindCadTransform);
    step->flags = systemState.generalFlags.GetWord();
    // The array must exist before write and AddRecord below use it.
    step->CreateDataArray();
    // A run's step takes the programmed step's attributes instead.
    if (!m_host.FeatureHost().runStatus.Active()) write(*step->attributes);
    // When the host does not take the step, nothing is output and no recovery file is written,
    // though the alignment itself stays in effect.
    if (!m_host.AddFeature(step)) return;
    step->attributes->AddRecord(new view_tp(before));
    m_pRun->ApplyProgramStepAttributes(step);
    m_pSteps->OutputFeature(step, 1, false);
    m_host.SaveRecoveryFile();
}

// A replayed step is in the program already, so the counters advance as for a new feature but no
// step is created.
void CCadPart::CountReplayedStep() {
    ++m_host.FeatureHost().featureCount;
    ++m_host.FeatureHost().lastFeatureNumber;
}

// There is no upper bound here, unlike in the two tests that follow, so a single item of any name
// from the first face name upwards counts.
bool CCadPart::IsOneCadItemSelected() const {
    const CGraphicSelection& s = m_host.GraphicWin().m_Selection;
    return s.GetCount() == 1 && s.GetAt(0) >= kCadFaceNameFirst;
}

bool CCadPart::IsOneCadFaceSelected() const {
    const CGraphicSelection& s = m_host.GraphicWin().m_Selection;
    return s.GetCount() == 1 && s.GetAt(0) >= kCadFaceNameFirst && s.GetAt(0) <= kCadFaceNameLast;
}

bool CCadPart::IsOneCadCurveSelected() const {
    const CGraphicSelection& s = m_host.GraphicWin().m_Selection;
    return s.GetCount() == 1 && s.GetAt(0) >= kCadCurveNameFirst && s.GetAt(0) <= kCadCurveNameLast;
}

// The order decides. A straight or circular B-spline would also pass the B-spline test, so line
// and circle are asked first and the B-spline test takes what is left.
int CCadPart::ClassifyCadCurve(IwCurve* curve) {
    if (!curve) return kCadUndefinedKind;
    if (Converts(&CadCurveAsLine, curve)) return kCadLineKind;
    if (Converts(&CadCurveAsCircle, curve)) return kCadCircleKind;
    if (Converts(&CadCurveAsBSpline, curve)) return kCadBSplineCurveKind;
    return kCadUndefinedKind;
}

// Tried from the most specific shape to the most general. A cone or sphere may be stored as a
// surface of revolution or a B-spline, and would get the general kind if those tests came earlier.
// The tests may build temporary analytic objects, which Converts disposes of.
int CCadPart::ClassifyCadSurface(IwSurface* surface) {
    if (!surface) return kCadUndefinedKind;
    if (Converts(&CadSurfaceAsPlane, surface)) return kCadPlaneKind;
    if (Converts(&CadSurfaceAsCylinder, surface)) return kCadCylinderKind;
    if (Converts(&CadSurfaceAsCone, surface)) return kCadConeKind;
    if (Converts(&CadSurfaceAsSphere, surface)) return kCadSphereKind;
    if (Converts(&CadSurfaceAsRevolution, surface)) return kCadRevolutionKind;
    if (Converts(&CadSurfaceAsBSpline, surface)) return kCadBSplineSurfaceKind;
    return kCadUndefinedKind;
}

// Returns the curve itself when it is a line already, otherwise a new line or null. The caller has
// to compare the result with its argument to know whether to delete it; CCadAnalytic is given both
// for that purpose. The other conversions to analytic shapes follow the same convention.
IwLine* CCadPart::CadCurveAsLine(IwCurve* curve) {
    if (!curve) return nullptr;
    if (curve->IsKindOf(IwLine_TYPE)) return static_cast<IwLine*>(curve);
    IwPoint3d point;
    IwVector3d direction;
    IwLine* line = nullptr;
    if (curve->IsKindOf(IwBSplineCurve_TYPE) &&
        static_cast<IwBSplineCurve*>(curve)->IsLine(kShapeSamples, kShapeTolerance, point, direction))
        IwLine::CreateCanonical(ContextOf(*curve), point, direction, line);
    return line;
}

namespace {
// Offers the static conversions through an interface, for code that works with CCadEntityKinds and
// not with CCadPart.
class CCadPartEntityKinds : public CCadEntityKinds {
public:
    int ClassifySurface(IwSurface* surface) const override { return CCadPart::ClassifyCadSurface(surface); }
    int ClassifyCurve(IwCurve* curve) const override { return CCadPart::ClassifyCadCurve(curve); }
    IwLine* CurveAsLine(IwCurve* curve) const override { return CCadPart::CadCurveAsLine(curve); }
    IwCircle* CurveAsCircle(IwCurve* curve) const override { return CCadPart::CadCurveAsCircle(curve); }
};
}  // namespace

const CCadEntityKinds& CCadPart::EntityKinds() {
    // One stateless object serves all callers, so the reference stays valid after the call.
    static const CCadPartEntityKinds kinds;
    return kinds;
}

// An arc is enough. The new circle is made from placement and radius alone, so the span of the arc
// is not carried over.
IwCircle* CCadPart::CadCurveAsCircle(IwCurve* curve) {
    if (!curve) return nullptr;
    if (curve->IsKindOf(IwCircle_TYPE)) return static_cast<IwCircle*>(curve);
    IwAxis2Placement placement;
    double radius = 0.0;
    IwCircle* circle = nullptr;
    if (curve->IsKindOf(IwBSplineCurve_TYPE) &&
        static_cast<IwBSplineCurve*>(curve)->IsArc(kShapeSamples, kShapeTolerance, placement, radius))
        IwCircle::CreateCanonical(ContextOf(*curve), placement, radius, circle);
    return circle;
}

// A plain cast after a kind check: no object is made, so there is nothing to delete.
IwBSplineCurve* CCadPart::CadCurveAsBSpline(IwCurve* curve) {
    return curve && curve->IsKindOf(IwBSplineCurve_TYPE) ? static_cast<IwBSplineCurve*>(curve) : nullptr;
}

IwPlane* CCadPart::CadSurfaceAsPlane(IwSurface* surface) {
    if (!surface) return nullptr;
    if (surface->IsKindOf(IwPlane_TYPE)) return static_cast<IwPlane*>(surface);
    // A straight profile swept along a direction is flat. The plane takes its X axis from the
    // profile line and uses the sweep for the second direction; if no placement can be made of the
    // two, the result is null.
    if (surface->IsKindOf(IwSurfaceOfExtrusion_TYPE)) {
        const auto& extrusion = *static_cast<IwSurfaceOfExtrusion*>(surface);
        IwPoint3d point;
        IwVector3d direction;
        IwAxis2Placement placement;
        IwPlane* plane = nullptr;
        if (ProfileLine(extrusion, point, direction) &&
            placement.SetCanonical(point, direction.Unitized(), extrusion.GetDirection()) == IW_SUCCESS)
            IwPlane::CreateCanonical(ContextOf(*surface), placement, plane);
        return plane;
    }
    if (surface->IsKindOf(IwBSplineSurface_TYPE)) return AnalyticCopy<IwPlane>(*surface, IwPlane_TYPE);
    return nullptr;
}

// The surface itself if it is a cylinder, else a new one found by analytic conversion or built
// from an extruded arc, else null. A true cone is refused, which keeps this method and
// CadSurfaceAsCone from claiming the same surface.
IwCone* CCadPart::CadSurfaceAsCylinder(IwSurface* surface) {
    if (!surface) return nullptr;
    if (surface->IsKindOf(IwCone_TYPE))
        return static_cast<IwCone*>(surface)->IsCylinder() ? static_cast<IwCone*>(surface) : nullptr;
    IwSurface* copy = nullptr;
    if (surface->CopyAndAddAnalytics(ContextOf(*surface), copy) != IW_SUCCESS || !copy) return nullptr;
    // Held from here on, so the early returns below free the copy. It is released only when the
    // copy itself is the cylinder that goes to the caller.
    std::unique_ptr<IwSurface> analytic(copy);
    if (copy->IsKindOf(IwCone_TYPE))
        return static_cast<IwCone*>(copy)->IsCylinder() ? static_cast<IwCone*>(analytic.release()) : nullptr;
    if (!copy->IsKindOf(IwSurfaceOfExtrusion_TYPE)) return nullptr;
    // An arc swept along the extrusion: a cylinder from the arc's plane along the sweep, as long as the sweep.
    const auto& extrusion = *static_cast<IwSurfaceOfExtrusion*>(copy);
    std::unique_ptr<IwCurve> profile(extrusion.CopyProfile(ContextOf(*copy)));
    CCadAnalytic<IwCircle> arc(CadCurveAsCircle(profile.get()), profile.get());
    IwAxis2Placement onArc;
    double radius = 0.0;
    if (!arc || arc->GetCanonical(onArc, radius) != IW_SUCCESS) return nullptr;
    // The second axis is sweep x X, which makes the cylinder's axis the sweep: X = (1,0,0) and
    // sweep (0,0,1) give Y = (0,1,0) and Z = (0,0,1). With v running from 2 to 7 the origin moves
    // 2 along the sweep and the length is 5.
    const IwVector3d sweep = extrusion.GetDirection().Unitized();
    const IwExtent2d& domain = extrusion.GetUVDomain();
    IwAxis2Placement placement;
    if (placement.SetCanonical(onArc.GetOrigin() + sweep * domain.v.GetMin(), onArc.GetXAxis(),
                               sweep.CrossProduct(onArc.GetXAxis())) != IW_SUCCESS)
        return nullptr;
    IwCone* cylinder = nullptr;
    IwCone::CreateCanonical(ContextOf(*surface), placement, radius, 0.0, domain.v.GetLength(), cylinder);
    return cylinder;
}

IwCone* CCadPart::CadSurfaceAsCone(IwSurface* surface) {
    if (!surface) return nullptr;
    if (surface->IsKindOf(IwCone_TYPE))
        return static_cast<IwCone*>(surface)->IsCylinder() ? nullptr : static_cast<IwCone*>(surface);
    // Other surface types are turned away before the conversion, which would copy the surface.
    if (!surface->IsKindOf(IwSurfaceOfRevolution_TYPE) && !surface->IsKindOf(IwBSplineSurface_TYPE)) return nullptr;
    IwCone* cone = AnalyticCopy<IwCone>(*surface, IwCone_TYPE);
    // The conversion can also produce a cylinder, since the class is the same. That copy is
    // deleted here because the caller sees just a null.
    if (cone && cone->IsCylinder()) {
        delete cone;
        return nullptr;
    }
    return cone;
}

IwSphere* CCadPart::CadSurfaceAsSphere(IwSurface* surface) {
    if (!surface) return nullptr;
    if (surface->IsKindOf(IwSphere_TYPE)) return static_cast<IwSphere*>(surface);
    // Any other surface type is tried, and a successful conversion gives a new sphere.
    return AnalyticCopy<IwSphere>(*surface, IwSphere_TYPE);
}

IwSurfaceOfRevolution* CCadPart::CadSurfaceAsRevolution(IwSurface* surface) {
    return surface && surface->IsKindOf(IwSurfaceOfRevolution_TYPE) ? static_cast<IwSurfaceOfRevolution*>(surface)
                                                                     : nullptr;
}

IwBSplineSurface* CCadPart::CadSurfaceAsBSpline(IwSurface* surface) {
    return surface && surface->IsKindOf(IwBSplineSurface_TYPE) ? static_cast<IwBSplineSurface*>(surface) : nullptr;
}

// The replay command repeats a stored step and merely counts it. Any other command uses the stored
// entity during a run or the selection otherwise, and records a new step. The answer is 1 on all
// paths, so it does not tell whether anything was levelled.
int CCadPart::CadAlignLevel(int command) {
    const bool replay = command == ID_CAD_ALIGN_LEVEL;
    OpenCadPcsSetup();
    CadEntity e;
    if (!FindCadEntity(*this, replay || m_host.FeatureHost().runStatus.Active(), kKeyCadLevelValue, e)) return 1;
    IwVector3d axis;
    if (!e.face || !IsAxisSurface(e.kind) || !EntityDirection(e, axis)) return 1;
    // A copy by value, taken before the record is changed through the reference below; the
    // recorded step needs the old state.
    const view_tp before = m_host.FeatureHost().pcs.records[kCadPcsSlot];
    view_tp& cad = m_host.FeatureHost().pcs.records[kCadPcsSlot];

    double v[3], d[3];
    axis.Get(v);
    // d holds the direction in slot axes and serves to pick the axis and its sign, while v stays
    // in machine axes for LevelAxis.
    m_host.FeatureHost().pcs.RotateToPcs(d, v, kCadPcsSlot);
    const int h = VecMaxAbsIndex(d, 3);
    cad.planeAxis = h;
    // Keeps the levelled axis on the side it is on now. In a slot parallel to the machine, (0.1,
    // 0, -0.99) selects Z and is turned to (-0.1, 0, 0.99), so Z does not flip over.
    if (d[h] < 0.0) VecScale(v, -1.0, v, 3);
    // Levelling redefines the directions, so the three axes lose their established marks.
    cad.SetAxisXEstablished(0);
    cad.SetAxisYEstablished(0);
    cad.SetAxisZEstablished(0);
    // The primary axis, and the reference axis it keeps as close as it can.
    constexpr int kLevel[3][3] = {{0, 2, 1}, {1, 2, 0}, {2, 0, 1}};
    // The row of the dominant axis supplies the three arguments: a direction nearest Z passes 2,
    // 0, 1.
    cad.LevelAxis(v, kLevel[h][0], kLevel[h][1], kLevel[h][2], kCadPcsSlot);
    m_host.GraphicWin().OnRefresh();
    AfterCadAlignStep(false);

    if (replay) {
        CountReplayedStep();
        return 1;
    }
    RecordCadAlignStep(before, [&](CDataArray& a) {
        // Stores the entity's own pick name and not the name it was found by, as FindCadEntity
        // will search for it when the step is repeated.
        a.SetAttribValue(kKeyCadLevelValue, double(e.pickName));
        a.AddBasicInt(kKeyCadLevelAxis, kOrientedTexts + h, true);
    });
    return 1;
}

int CCadPart::CadAlignRotate(int command) {
    const bool replay = command == ID_CAD_ALIGN_ROTATE;
    CadEntity e;
    if (!FindCadEntity(*this, replay || m_host.FeatureHost().runStatus.Active(), kKeyCadRotateValue, e)) return 1;
    OpenCadPcsSetup();
    // Among curves only a line has a direction to align with; a circle ends without effect.
    const bool acts = e.face ? IsAxisSurface(e.kind) : e.kind == kCadLineKind;
    IwVector3d direction;
    if (!acts || !EntityDirection(e, direction)) return 1;
    view_tp& cad = m_host.FeatureHost().pcs.records[kCadPcsSlot];
    const int a = cad.planeAxis;
    // Align turns about the axis Orient levelled: without one there is nothing to turn about.
    if (a < 0 || a > 2) return 1;
    // Taken after OpenCadPcsSetup and before AlignAxis, so it holds the slot as this step found
    // it.
    const view_tp before = cad;

    double v[3], d[3];
    direction.Get(v);
    m_host.FeatureHost().pcs.RotateToPcs(d, v, kCadPcsSlot);
    VecNormalize(d, d, 3);
    // Example with Z levelled (a = 2) and d = (0.3, -0.4, 0.87): the largest part is Z itself, so
    // the other two are compared, Y wins with 0.4, and as it is negative v is reversed below.
    int h = VecMaxAbsIndex(d, 3);
    // A direction that runs mostly along the levelled axis still names one of the other two.
    if (h == a) h = std::fabs(d[(a + 1) % 3]) >= std::fabs(d[(a + 2) % 3]) ? (a + 1) % 3 : (a + 2) % 3;
    if (d[h] < 0.0) VecScale(v, -1.0, v, 3);
    VecNormalize(v, v, 3);
    // The axis that is neither a nor h, so the three arguments of AlignAxis differ: a = 2 and h =
    // 0 give c = 1.
    int c;
    if (a == 0)
        c = h == 1 ? 2 : 1;
    else if (a == 1)
        c = h == 2 ? 0 : 2;
    else
        c = h == 0 ? 1 : 0;
    // On this answer the operator gets a message and the method leaves without recording or
    // counting a step.
    if (cad.AlignAxis(v, a, h, c, kCadPcsSlot) == -4) {
        AfxMessageBox(AfxLoadString(kIdsTooClose).c_str(), MB_OK | MB_ICONEXCLAMATION, kIdsTooClose);
        return 1;
    }
    m_host.GraphicWin().OnRefresh();
    AfterCadAlignStep(true);

    if (replay) {
        CountReplayedStep();
        return 1;
    }
    RecordCadAlignStep(before, [&](CDataArray& attributes) {
        // The text goes by the levelled axis and not by the aligned one: with Z levelled it is
        // 1205.
        attributes.AddAttribIndexOnce(kKeyCadAlignChoices, kAlignedTexts[a]);
        attributes.SetAttribValue(kKeyCadRotateValue, double(e.pickName));
    });
    return 1;
}

// Finds a point of the entity in slot 404, lets some of its coordinates be kept and moves the
// slot's origin by them. The answer is 0 when the entity yields no usable point or no axis was
// chosen. It is 1 after success, but also when there is no suitable entity or the choice of
// coordinates is cancelled.
int CCadPart::CadAlignOrigin(int command) {
    const bool replay = command == ID_CAD_ALIGN_ORIGIN;
    const bool stored = replay || m_host.FeatureHost().runStatus.Active();
    OpenCadPcsSetup();
    CadEntity e;
    if (!FindCadEntity(*this, stored, kKeyCadOriginValue, e)) return 1;

    // Five places each, and at selects one: 0 for circles and spheres, which have a centre, and 2
    // to 4 for the points that depend on an axis or plane.
    IwTArray<IwPoint3d> f;
    IwTArray<long> valid;
    f.ReSet(5);
    valid.ReSet(5);
    IwVector3d w;
    std::size_t at = 0;
    // offered is a bit mask with X = 1, Y = 2, Z = 4. chosenAxis stays -1 for entities that need
    // no question, and nothing is stored for them.
    int offered = 0, chosenAxis = -1;
    bool plane = false;
    if (e.curve && e.kind == kCadLineKind) {
        CCadAnalytic<IwLine> line(CadCurveAsLine(e.curve), e.curve);
        if (!line || !CadLineFeaturePoints(*line.get(), kCadPcsSlot, f, valid, w, false)) return 0;
        // A line along Z gives h = 2, so the point is number 4 and the mask is 3: X and Y can be
        // set, while the position along the line is not offered.
        const int h = DominantCadAxis(w);
        at = std::size_t(2 + h);
        offered = AcrossAxis(h);
    } else if (e.curve && e.kind == kCadCircleKind) {
        CCadAnalytic<IwCircle> circle(CadCurveAsCircle(e.curve), e.curve);
        double radius = 0.0;
        if (!circle || !CadCircleFeaturePoints(*circle.get(), kCadPcsSlot, f, valid, w, radius, false)) return 0;
        offered = 7;
    } else if (e.face && e.kind == kCadSphereKind) {
        CCadAnalytic<IwSphere> sphere(CadSurfaceAsSphere(e.face->GetSurface()), e.face->GetSurface());
        if (!sphere || !CadSphereFeaturePoints(*sphere.get(), kCadPcsSlot, f, valid, w, false)) return 0;
        offered = 7;
    } else if (e.face && e.kind == kCadConeKind) {
        CCadAnalytic<IwCone> cone(CadSurfaceAsCone(e.face->GetSurface()), e.face->GetSurface());
        if (!cone || !CadConeFeaturePoints(*cone.get(), kCadPcsSlot, f, valid, w, false)) return 0;
        // A cone's points are numbered by plane, not by axis, hence the table: an axis along Z
        // pierces XY, which is point 2.
        const int h = DominantCadAxis(w);
        constexpr std::size_t kAcross[3] = {3, 4, 2};  // the pierce points of the planes YZ, ZX, XY
        at = kAcross[h];
        offered = AcrossAxis(h);
    } else if (e.face && e.kind == kCadCylinderKind) {
        CCadAnalytic<IwCone> cylinder(CadSurfaceAsCylinder(e.face->GetSurface()), e.face->GetSurface());
        if (!cylinder || !CadCylinderFeaturePoints(*cylinder.get(), kCadPcsSlot, f, valid, w, false)) return 0;
        // The plane to cut the axis with is asked from the operator, or read from the step in a
        // replay or a run.
        chosenAxis = ChooseCadAxis(m_host, *m_pRun, stored, CChooseAxis::kPlanes, valid);
        if (chosenAxis < 0) return 0;
        // The planes XY, YZ, ZX, whose normals Z, X, Y the axis crosses.
        constexpr int kNormal[3] = {2, 0, 1};
        // Choice 1 is the YZ plane: point 3, normal X, so Y and Z are offered (mask 6).
        at = std::size_t(2 + chosenAxis);
        offered = AcrossAxis(kNormal[chosenAxis]);
    } else if (e.face && e.kind == kCadPlaneKind) {
        CCadAnalytic<IwPlane> face(CadSurfaceAsPlane(e.face->GetSurface()), e.face->GetSurface());
        if (!face || !CadPlaneFeaturePoints(*face.get(), kCadPcsSlot, w, f, valid, false)) return 0;
        chosenAxis = ChooseCadAxis(m_host, *m_pRun, stored, CChooseAxis::kAxes, valid);
        if (chosenAxis < 0) return 0;
        at = std::size_t(2 + chosenAxis);
        // A face fixes the origin along one axis only: choice 2 takes point 4 and the mask 4, for
        // Z.
        offered = 1 << chosenAxis;
        plane = true;
    } else {
        return 1;
    }
    // A point the entity does not have (its line runs parallel to that plane) gives no origin.
    if (!valid[at]) return 0;

    // Measured from the slot's present origin, so q is at the same time the distance by which the
    // origin has to move.
    IwVector3d q = ToCad(f[at]);
    int kept = offered;
    if (plane) {
        // Only the chosen axis's offset.
    } else if (stored) {
        // masterStep cannot be null here, because FindCadEntity has already answered false for a
        // stored step without one.
        const CDataArray& attributes = CDataArray::OrEmpty(masterStep->attributes);
        kept = 0;
        for (int axis = 0; axis < 3; ++axis)
            if (attributes.FindAttribIndex(kKeyCadAlignChoices, kOriginIndexes[axis])) kept |= 1 << axis;
    } else {
        // The dialog starts with all offered coordinates kept. Cancelling leaves before anything
        // in the slot has changed.
        if (!ChooseCadOrigins(offered, kept)) return 1;
        kept &= offered;
    }
    // Offered coordinates the operator cleared become 0; the others keep the entity's value, so that an axis
    // the entity runs along keeps the origin it had.
    const int cleared = plane || stored ? 7 & ~kept : offered & ~kept;
    // A zero means no movement along that axis. A plane chosen for Z has kept = 4, so X and Y
    // become 0. For a line along Z with X kept alone, offered is 3 and kept is 1, so Y becomes 0.
    for (int axis = 0; axis < 3; ++axis)
        if (cleared & (1 << axis)) q[axis] = 0.0;

    view_tp& cad = m_host.FeatureHost().pcs.records[kCadPcsSlot];
    const view_tp before = cad;
    double offset[3], move[3];
    q.Get(offset);
    // The offset is in slot axes while the origin is held in machine axes, so it is turned before
    // it is added. It has to be a pure displacement, or the old origin would count twice.
    m_host.FeatureHost().pcs.PcsToMcs(move, offset, kCadPcsSlot, 0);
    VecAdd(cad.origin, cad.origin, move, 3);
    m_host.GraphicWin().ComputeViewExtents(false);
    m_host.GraphicWin().OnRefresh();
    // Every coordinate kept is established, a 0 among them too.
    if (kept & 1) cad.SetOriginXEstablished();
    if (kept & 2) cad.SetOriginYEstablished();
    if (kept & 4) cad.SetOriginZEstablished();
    AfterCadAlignStep(true);

    if (replay) {
        CountReplayedStep();
        return 1;
    }
    RecordCadAlignStep(before, [&](CDataArray& attributes) {
        // One mark for each kept coordinate; a repeat rebuilds its mask from these marks.
        for (int axis = 0; axis < 3; ++axis)
            if (kept & (1 << axis)) attributes.AddAttribIndexOnce(kKeyCadAlignChoices, kOriginIndexes[axis]);
        attributes.SetAttribValue(kKeyCadOriginValue, double(e.pickName));
        // Saved as 101 to 103, the form that StoredAxisChoice reads back.
        if (chosenAxis >= 0) attributes.SetBasicInt(kKeyCadAlignChoice, kAxisChoiceBase + chosenAxis);
    });
    return 1;
}

// The step's attributes decide which method runs, with origin asked before rotation and levelling.
// The method then reads its entity from masterStep, so step has to be that same step. The commands
// passed are not the replay ones, so a new step is recorded.
void CCadPart::RunCadAlignmentStep(const ent_tp& step) {
    const CDataArray& attributes = CDataArray::OrEmpty(step.attributes);
    if (attributes.GetAttribValue(kKeyCadOriginValue) > 0.0)
        CadAlignOrigin(ID_CAD_ORIGIN);
    else if (attributes.GetAttribValue(kKeyCadRotateValue) > 0.0)
        CadAlignRotate(ID_CAD_ALIGN);
    else if (attributes.GetAttribValue(kKeyCadLevelValue) > 0.0)
        CadAlignLevel(ID_CAD_ORIENT);
}

// Uses the picks already stored in the graphics window: the first for all commands, the first
// three for the three-point system. It does not check that they were made, so the caller starts it
// once they are there.
void CCadPart::SetOriginFromCad(int command) {
    const CGraphicWin::CadPick* picks = m_host.GraphicWin().m_CadPicks;
    if (command == ID_CAD_PICK_ORIGIN) {
        view_tp& cad = m_host.FeatureHost().pcs.records[kCadPcsSlot];
        const view_tp before = cad;
        VecCopy(cad.origin, picks[0].point, 3);
        m_host.GraphicWin().ComputeViewExtents(false);
        m_host.GraphicWin().OnRefresh();
        // The flag serves for one call: the origin has been moved, no second step is written, and
        // the next call records normally again.
        if (m_bCadReplay) {
            m_bCadReplay = false;
            return;
        }
        ent_tp* step = m_pSteps->CreateCommandStep(UINT(command), 0.0, "");
        if (!step) return;
        step->CreateDataArray();
        // Name and node kind of the pick identify the point; its coordinates are not put in this
        // vector.
        step->attributes->SetAttribXYZ(kKeyCadOriginVector4, picks[0].name, picks[0].nodeKind, 0.0);
        step->attributes->AddAttribIndexOnce(kKeyCadAlignChoices, kPickOriginIndex);
        systemState.generalFlags.SetBits(kUnderConstruction, false);
        // The slot as it was before the origin moved goes along with the step.
        step->attributes->AddRecord(new view_tp(before));
        if (m_host.FeatureHost().runStatus.Active()) m_pRun->ApplyProgramStepAttributes(step);
        m_pSteps->OutputFeature(step, 1, false);
        m_host.FeatureHost().ShowPrompt(step->GetStepText());
        m_host.SaveRecoveryFile();
        m_host.FeatureHost().session.command = 0;
        return;
    }

    IwVector3d xAxis, yAxis, zAxis;
    if (command == ID_CAD_THREE_POINT_PCS) {
        // The first pick is the origin, the third gives the direction of X, and the second shows
        // to which side Y points.
        const IwPoint3d o(picks[0].point), q(picks[1].point), x(picks[2].point);
        // Picks that coincide or lie on one line give no axes: refused before a slot is taken.
        const double size = std::max(x.DistanceBetween(o), q.DistanceBetween(o));
        xAxis = (x - o).Unitized();
        // t is the foot of q on the X line. With o = (0,0,0), x = (10,0,0) and q = (3,4,0) it is
        // 3, and Y runs from (3,0,0) to q. The order of the conditions matters, as the last one
        // uses the t that the one before it sets.
        double t = 0.0;
        const bool spread = size > 0.0 && x.DistanceBetween(o) > 1e-9 * size &&
                            iwgu_LineClosestPoint(o, xAxis, q, t) == IW_SUCCESS &&
                            q.DistanceBetween(o + xAxis * t) > 1e-9 * size;
        IwAxis2Placement placement;
        if (!spread || placement.SetCanonical(o, xAxis, q - (o + xAxis * t)) != IW_SUCCESS) {
            AfxMessageBox(AfxLoadString(kIdsTooClose).c_str(), MB_OK | MB_ICONEXCLAMATION, kIdsTooClose);
            return;
        }
        yAxis = placement.GetYAxis();
        zAxis = placement.GetZAxis();
    } else if (command != ID_CAD_TRANSLATE_ORIGIN) {
        return;
    }

    const std::int16_t n = NewPcsSlotOrRefuse(m_host.FeatureHost().pcs, *m_pPcsHost);
    // No slot was granted, so the current system and its numbering stay as they are.
    if (n < 0) return;
    view_tp& record = m_host.FeatureHost().pcs.records[n];
    if (command == ID_CAD_TRANSLATE_ORIGIN) {
        // The new system starts as a copy of the current one and gets its own origin and number
        // further down; copying later would overwrite both. Slot 404 is moved to the same point.
        record = m_host.FeatureHost().pcs.Record(m_host.FeatureHost().pcs.current);
        VecCopy(m_host.FeatureHost().pcs.records[kCadPcsSlot].origin, picks[0].point, 3);
    } else {
        systemState.generalFlags.SetBits(kUnderConstruction, false);
        record.SetComplete();
        const IwVector3d* axes[3] = {&xAxis, &yAxis, &zAxis};
        for (int i = 0; i < 3; ++i) axes[i]->Get(record.axes[i]);
        // Only unset (negative) entries are filled. With nothing set, primary becomes 2 and
        // secondary 1; the secondary test relies on primary having been filled just before.
        if (record.planeAxis < 0) record.planeAxis = 2;
        if (record.primary < 0) record.primary = 2;
        if (record.secondary < 0) record.secondary = record.primary == 2 ? 1 : 2;
    }
    VecCopy(record.origin, picks[0].point, 3);
    record.number = ++m_host.FeatureHost().pcs.counter;
    m_host.FeatureHost().pcs.current = m_host.FeatureHost().pcs.latest = n;

    // Neither command has a program step of its own: the new system stands without one.
    m_host.FeatureHost().session.command = 0;
    m_host.Repaint();
}
