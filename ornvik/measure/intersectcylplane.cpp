/*
 * Builds a bounded plane and a bounded cylinder from two features of the program, intersects them
 * with the geometry kernel and lists the section as text. The features are held as unique ids,
 * typed or picked, and their descriptions are looked up again whenever an id is set. The Results
 * button first takes over what is typed and then calls OnResults, which also works without an open
 * window, since AddLine keeps the lines in m_lines as well as in the list box.
 */
#include "intersectcylplane.h"
#include <cmath>
#include <memory>
#include <utility>
#include "framework/gui/controls.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "platform/kernel/iwgeom.h"

IMPLEMENT_DYNAMIC(CIntersectCylPlane, CDialogDefault)

namespace {
// Half the extent of both surfaces: the plane is a square of 2000 by 2000 about its point, and the
// cylinder is 2000 long about the first axis point. A section outside that is not found.
constexpr double kReach = 1000.0;
constexpr int kDescriptionLength = 30;

const CDialogTemplateRegistration kTemplate(
    {CIntersectCylPlane::IDD,
     "Intersect- Cylinder / Plane",
     250,
     170,
     {
         {DlgItemKind::PushButton, CIntersectCylPlane::IDC_CHOOSE_CYLINDER, "Choose &Cyl", 7, 7, 56, 14},
         {DlgItemKind::Edit, CIntersectCylPlane::IDC_CYLINDER_ID, "", 68, 7, 40, 14},
         {DlgItemKind::LText, CIntersectCylPlane::IDC_CYLINDER_TEXT, "", 114, 9, 129, 10},
         {DlgItemKind::PushButton, CIntersectCylPlane::IDC_CHOOSE_PLANE, "Choose &Plane", 7, 25, 56, 14},
         {DlgItemKind::Edit, CIntersectCylPlane::IDC_PLANE_ID, "", 68, 25, 40, 14},
         {DlgItemKind::LText, CIntersectCylPlane::IDC_PLANE_TEXT, "", 114, 27, 129, 10},
         {DlgItemKind::ListBox, CIntersectCylPlane::IDC_LIST, "", 7, 45, 236, 96},
         {DlgItemKind::PushButton, CIntersectCylPlane::IDC_RESULTS, "Results", 7, 149, 50, 14},
         {DlgItemKind::DefPushButton, IDOK, "OK", 139, 149, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 193, 149, 50, 14},
     }});

// The value times factor, with the digits of the display setting: 0.5 with a factor of 25.4 and
// three digits gives 12.700.
CString Value(double value, double factor) {
    return FormatString("%.*lf", ClampPrecision(displayPrecision), value * factor);
}
}  // namespace

CIntersectCylPlane::CIntersectCylPlane(const MainObject* program, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_program(program) {}

// Empty for an id of 0 or below, without a program, or when no feature has the id.
CString CIntersectCylPlane::Describe(int uniqueId) const {
    const ent_tp* f = m_program && uniqueId > 0 ? m_program->FindFeatureById(uniqueId) : nullptr;
    return f ? f->GetDescription(true, false, false, kDescriptionLength, false, true) : CString();
}

void CIntersectCylPlane::SetCylinderId(int uniqueId) {
    m_cylinderId = uniqueId;
    m_cylinderText = Describe(uniqueId);
}

void CIntersectCylPlane::SetPlaneId(int uniqueId) {
    m_planeId = uniqueId;
    m_planeText = Describe(uniqueId);
}

BOOL CIntersectCylPlane::OnInitDialog() {
    const BOOL result = CDialogDefault::OnInitDialog();
    m_lines.clear();
    if (auto* list = static_cast<CListBox*>(GetDlgItem(IDC_LIST))) list->ResetContent();
    // chooseFeature must be set before the dialog opens, as the buttons are enabled only here.
    for (int id : {int(IDC_CHOOSE_CYLINDER), int(IDC_CHOOSE_PLANE)})
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(chooseFeature != nullptr);
    return result;
}

void CIntersectCylPlane::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CYLINDER_ID, m_cylinderId);
    DDX_Text(pDX, IDC_PLANE_ID, m_planeId);
    DDX_Text(pDX, IDC_CYLINDER_TEXT, m_cylinderText);
    DDX_Text(pDX, IDC_PLANE_TEXT, m_planeText);
}

void CIntersectCylPlane::Choose(int kind, void (CIntersectCylPlane::*set)(int)) {
    const int id = chooseFeature ? chooseFeature(kind, this) : 0;
    if (id == 0) return;
    // The other id may have been typed meanwhile: keep it.
    UpdateData(TRUE);
    (this->*set)(id);
    // Both are set again because a typed id has come in without its description: with 12 typed as
    // the cylinder and plane 7 picked, both texts are looked up.
    SetCylinderId(m_cylinderId);
    SetPlaneId(m_planeId);
    UpdateData(FALSE);
}

BOOL CIntersectCylPlane::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int command = int(wParam & 0xFFFF);
    if (command == IDC_CHOOSE_CYLINDER || command == IDC_CHOOSE_PLANE) {
        if (command == IDC_CHOOSE_CYLINDER)
            Choose(kKindCylinder, &CIntersectCylPlane::SetCylinderId);
        else
            Choose(kKindPlane, &CIntersectCylPlane::SetPlaneId);
        return TRUE;
    }
    if (command == IDC_RESULTS) {
        // Ids typed since: their features' texts first.
        if (UpdateData(TRUE)) {
            SetCylinderId(m_cylinderId);
            SetPlaneId(m_planeId);
            UpdateData(FALSE);
            OnResults();
        }
        return TRUE;
    }
    return CDialogDefault::OnCommand(wParam, lParam);
}

// Lines of successive results add up; OnInitDialog alone empties them.
void CIntersectCylPlane::AddLine(const CString& text) {
    m_lines.push_back(text);
    if (!IsWindow()) return;
    if (auto* list = static_cast<CListBox*>(GetDlgItem(IDC_LIST))) list->AddString(text.c_str());
}

void CIntersectCylPlane::OnResults() {
    if (m_cylinderId == 0 || m_planeId == 0 || !m_program) return;
    const ent_tp* plane = m_program->FindFeatureById(m_planeId);
    const ent_tp* cylinder = m_program->FindFeatureById(m_cylinderId);
    // The kind decides which member of block is read below, so it is checked before either block
    // is touched.
    if (!plane || !cylinder || plane->kind != kKindPlane || cylinder->kind != kKindCylinder) return;

    // Declared first, so the pool outlives the context, surfaces and curves made after it. Each
    // early return below leaves the list as it was, since no line is added before the curve is
    // known.
    std::unique_ptr<IwMemPool> pool = IwMemPool::CreateMemPool(0, 0, 0);
    IwContext context(*pool, 100, 20, 20, 20);
    IwVector3d n, x, y;
    if (IwVector3d(plane->block.plane.normal).MakeUnitOrthoVectors(n, x, y) != IW_SUCCESS) return;
    IwPlane* planeSurface = nullptr;
    if (IwPlane::CreateCanonical(context, IwAxis2Placement(IwPoint3d(plane->block.plane.point), x, y),
                                 planeSurface) != IW_SUCCESS)
        return;
    std::unique_ptr<IwPlane> planeOwner(planeSurface);
    planeSurface->AdjustSTEPUVDomain({{-kReach, kReach}, {-kReach, kReach}});

    const CylinderBlock& c = cylinder->block.cylinder;
    IwVector3d axis, ax, ay;
    const IwPoint3d start(c.axisStart);
    if ((IwPoint3d(c.axisEnd) - start).MakeUnitOrthoVectors(axis, ax, ay) != IW_SUCCESS) return;
    // The cylinder rises along ax cross ay, which must point along axis. For an axis of +Z with ax
    // = (0,1,0) and ay = (1,0,0) the product is -Z; without the swap the surface would run from
    // -1000 down to -3000 instead of up to +1000.
    if (ax.CrossProduct(ay).Dot(axis) < 0.0) std::swap(ax, ay);
    IwCylinder* cylinderSurface = nullptr;
    // Its placement lies at the bottom of the domain, which reaches as far either side of the first point.
    if (IwCylinder::CreateCanonical(context, IwAxis2Placement(start - axis * kReach, ax, ay), c.radius, 2 * kReach,
                                    cylinderSurface) != IW_SUCCESS)
        return;
    std::unique_ptr<IwCylinder> cylinderOwner(cylinderSurface);

    IwTArray<IwCurve*> curves;
    if (planeSurface->GlobalSurfaceIntersect(context, *cylinderSurface, 1e-7, curves) != IW_SUCCESS) return;
    std::vector<std::unique_ptr<IwCurve>> owned;
    // Owned before the count is checked, so the curves are freed on that return too.
    for (std::size_t i = 0; i < curves.GetSize(); ++i) owned.emplace_back(curves[i]);
    if (owned.size() != 1) return;

    const double factor = GetInitialValue();
    IwAxis2Placement placement;
    double radius = 0.0;
    const IwCurve* curve = owned.front().get();
    if (curve->IsKindOf(IwBSplineCurve_TYPE) &&
        static_cast<const IwBSplineCurve*>(curve)->IsArc(10, 1e-6, placement, radius)) {
        const IwPoint3d& centre = placement.GetOrigin();
        AddLine("Circle");
        AddLine("Radius");
        AddLine("\t" + Value(radius, factor));
        AddLine("Center");
        AddLine(FormatString("\tX: %s, Y: %s, Z: %s", Value(centre[0], factor).c_str(), Value(centre[1], factor).c_str(),
                             Value(centre[2], factor).c_str()));
    } else {
        AddLine("Ellipse");
    }
}
