/*
 * Works out and draws the distance between two features, taken from the outside, centre or inside
 * of each. The shared base asks the derived dialog for a centre distance and two radii, tabulates
 * the nine combinations when the window opens, and then answers each pick from that table.
 * Features and stylus radii therefore have to be set before the window opens. DistanceOf measures
 * afresh and needs neither window nor table.
 */
#include "extdistance.h"
#include <cmath>
#include "framework/core/stringtable.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/dc.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/systemstate.h"
#include "constructmath.h"

IMPLEMENT_DYNAMIC(CExtDistSides, CDialogDefault)
IMPLEMENT_DYNAMIC(CExtDistCylSphere, CExtDistSides)
IMPLEMENT_DYNAMIC(CExtDistPts, CExtDistSides)

namespace {
constexpr UINT kIdsInternal = 2797, kIdsExternal = 2798, kIdsCenter = 2799;
constexpr UINT kIdsPointsNote = 2800, kIdsCylSphereNote = 2840, kIdsFeature1 = 2174, kIdsFeature2 = 2175;
constexpr COLORREF kDarkBlue = RGB(0, 0, 192);
// Left, top, right, bottom: the band the template leaves free between the second feature line,
// ending at 29, and the selection text at 147. Moving either control means changing this too.
constexpr RECT kPictureRect = {7, 33, 293, 143};

// The picture has no entry here, because OnInitDialog creates it in code under IDC_PICTURE.
CDialogTemplate SidesTemplate(UINT id, const char* caption) {
    return {id,
            caption,
            300,
            216,
            {
                {DlgItemKind::LText, CExtDistSides::IDC_FEAT1_LABEL, "", 7, 7, 40, 10},
                {DlgItemKind::LText, CExtDistSides::IDC_FEAT1, "", 50, 7, 243, 10, SS_NOPREFIX},
                {DlgItemKind::LText, CExtDistSides::IDC_FEAT2_LABEL, "", 7, 19, 40, 10},
                {DlgItemKind::LText, CExtDistSides::IDC_FEAT2, "", 50, 19, 243, 10, SS_NOPREFIX},
                {DlgItemKind::LText, CExtDistSides::IDC_SELECTION, "", 7, 147, 286, 10},
                {DlgItemKind::LText, CDialogDefault::IDC_WARNING, "", 7, 159, 286, 32},
                {DlgItemKind::PushButton, CExtDistSides::IDC_CLEAR, "Clear Selection", 7, 195, 70, 14},
                {DlgItemKind::DefPushButton, IDOK, "OK", 187, 195, 50, 14},
                {DlgItemKind::PushButton, IDCANCEL, "Cancel", 243, 195, 50, 14},
            }};
}

const CDialogTemplateRegistration kCylSphereTemplate(
    SidesTemplate(CExtDistCylSphere::IDD, "Ornvik - Extended Distance Cyliner / Sphere"));
const CDialogTemplateRegistration kPointsTemplate(
    SidesTemplate(CExtDistPts::IDD, "Ornvik - Extended Distance 3D Points"));

// The text of a node: outside, centre or inside, counted from the far side on the second feature.
CString NodeText(int node) {
    // The second feature mirrors the first: 0 and 5 are the outermost nodes of the schematic, 2
    // and 3 face each other across the gap. An unpicked end, -1, gives an empty text.
    switch (node) {
    case 0: case 5: return AfxLoadString(kIdsExternal);
    case 1: case 4: return AfxLoadString(kIdsCenter);
    case 2: case 3: return AfxLoadString(kIdsInternal);
    default: return CString();
    }
}

int Round(double v) { return int(std::lround(v)); }
}  // namespace

BEGIN_MESSAGE_MAP(CExtDistSides, CDialogDefault)
    ON_BN_CLICKED(IDC_CLEAR, OnClearSelection)
END_MESSAGE_MAP()

CExtDistSides::CExtDistSides(UINT templateId, CWnd* pParent) : CDialogDefault(templateId, pParent) {}

BOOL CExtDistSides::OnInitDialog() {
    const BOOL result = CDialogDefault::OnInitDialog();
    m_blackPen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    m_bluePen.CreatePen(PS_SOLID, 1, kDarkBlue);
    m_picture.Create(this, kPictureRect, IDC_PICTURE, this);
    SetDlgItemText(IDC_FEAT1_LABEL, AfxLoadString(kIdsFeature1).c_str());
    SetDlgItemText(IDC_FEAT2_LABEL, AfxLoadString(kIdsFeature2).c_str());
    if (m_pFirst) SetDlgItemText(IDC_FEAT1, m_pFirst->GetDescription(true, false, false, 0, false, true).c_str());
    if (m_pSecond) SetDlgItemText(IDC_FEAT2, m_pSecond->GetDescription(true, false, false, 0, false, true).c_str());
    // Has to come before UpdateSelection, which reads the table. The picture, likewise, is created
    // before its drawing size is asked for.
    ComputeDistances();
    double width = 0.0, height = 0.0;
    m_picture.GetDrawingSize(width, height);
    LayoutNodes(width, height);
    UpdateSelection();
    SetWarningText(WarningTextId());
    return result;
}

// The table columns run from 0 to 2 while ExtendedDistance takes the second end as node 3 to 5,
// hence the shift by 3. The radii stay in the members for GetRadius1 and GetRadius2.
void CExtDistSides::ComputeDistances() {
    double centreDistance = 0.0;
    Measure(centreDistance, m_dRadius1, m_dRadius2);
    for (int first = 0; first < 3; ++first)
        for (int second = 0; second < 3; ++second)
            m_dDistances[first][second] = ExtendedDistance(centreDistance, m_dRadius1, m_dRadius2, first, 3 + second);
}

// Takes node numbers, 0 to 2 and 3 to 5, not table indices. The measurements go into locals, so
// the table and the current pick stay as they are.
double CExtDistSides::DistanceOf(int first, int second) const {
    double centreDistance = 0.0, r1 = 0.0, r2 = 0.0;
    Measure(centreDistance, r1, r2);
    return ExtendedDistance(centreDistance, r1, r2, first, second);
}

void CExtDistSides::LayoutNodes(double width, double height) {
    m_dWidth = width;
    m_dHeight = height;
    // A width of 600 puts the nodes at 90, 150, 210 and 390, 450, 510. The side nodes lie width /
    // 10 from their centre, the same radius DrawTip uses, so they sit on the drawn outline.
    const double at[kNodes] = {width / 4 - width / 10,     width / 4,     width / 4 + width / 10,
                               3 * width / 4 - width / 10, 3 * width / 4, 3 * width / 4 + width / 10};
    for (int n = 0; n < kNodes; ++n) {
        m_nodes[n] = PlotNode();
        m_nodes[n].x = at[n];
        m_nodes[n].y = height / 2;
        const bool centre = n == 1 || n == 4;
        // Centres can be picked on either feature. HasSides looks at the features, so a layout
        // made before they are set can leave the side nodes of a point closed.
        m_nodes[n].pickable = centre || HasSides(n < 3 ? 0 : 1) ? 1 : 0;
    }
}

CString CExtDistSides::GetDistanceText() const {
    if (m_nFirst < 0 || m_nSecond < 0) return CString();
    return FormatString("%.*lf", ClampPrecision(displayPrecision), m_dDistance * GetUnitFactor(nullptr));
}

CString CExtDistSides::GetSelectionText() const {
    return FormatString("%s / %s", NodeText(m_nFirst).c_str(), NodeText(m_nSecond).c_str());
}

void CExtDistSides::UpdateSelection() {
    // Picks 0 and 5 read m_dDistances[0][2]. With one end missing the distance goes back to 0, so
    // no earlier value lingers.
    m_dDistance = m_nFirst >= 0 && m_nSecond >= 0 ? m_dDistances[m_nFirst][m_nSecond - 3] : 0.0;
    if (IsWindow()) SetDlgItemText(IDC_SELECTION, GetSelectionText().c_str());
}

void CExtDistSides::Redraw() {
    if (m_picture.IsWindow()) m_picture.Invalidate();
}

void CExtDistSides::OnClearSelection() {
    m_nFirst = m_nSecond = -1;
    UpdateSelection();
    Redraw();
}

// Hovering follows any node under the mouse, a click only a pickable one. The loop runs to the
// end, so where nodes overlap the highest number wins. An unchanged hover returns early to spare a
// repaint on every mouse move.
void CExtDistSides::OnSchematicMouse(UINT message, double x, double y) {
    int found = -1, pickable = -1;
    for (int n = 0; n < kNodes; ++n) {
        if (!IsNodeUnder(m_nodes[n], x, y)) continue;
        found = n;
        if (m_nodes[n].pickable > 0) pickable = n;
    }
    if (message == WM_MOUSEMOVE) {
        if (found == m_nHovered) return;
        m_nHovered = found;
        Redraw();
        return;
    }
    // One button serves both ends: the node number decides which end is replaced, and the other
    // keeps its pick. A click beside the nodes changes nothing.
    if (message != WM_LBUTTONDOWN || pickable < 0) return;
    (pickable < 3 ? m_nFirst : m_nSecond) = pickable;
    UpdateSelection();
    Redraw();
}

void CExtDistSides::DrawTip(CDC& dc, const PlotNode& centre, double width) const {
    const double r = width / 10;
    dc.Ellipse(Round(centre.x - r), Round(centre.y + r), Round(centre.x + r), Round(centre.y - r));
    dc.MoveTo(Round(centre.x - 10), Round(centre.y));
    dc.LineTo(Round(centre.x + 10), Round(centre.y));
    dc.MoveTo(Round(centre.x), Round(centre.y - 10));
    dc.LineTo(Round(centre.x), Round(centre.y + 10));
}

void CExtDistSides::DrawSchematic(CDC& dc, double width, double height) {
    // A picture of a new size moves the nodes first, since all that follows is drawn from their
    // positions.
    if (width != m_dWidth || height != m_dHeight) LayoutNodes(width, height);
    CPen* oldPen = dc.SelectObject(&m_blackPen);
    dc.SelectStockObject(NULL_BRUSH);
    DrawFeatures(dc, width);
    // Keeps the node circles hollow whatever brush DrawFeatures leaves selected.
    dc.SelectStockObject(NULL_BRUSH);
    for (int n = 0; n < kNodes; ++n) {
        if (m_nodes[n].pickable <= 0) continue;
        const double r = (n == m_nHovered ? 2.0 : 1.0) * width / 60;
        dc.Ellipse(Round(m_nodes[n].x - r), Round(m_nodes[n].y + r), Round(m_nodes[n].x + r), Round(m_nodes[n].y - r));
    }
    if (m_nFirst >= 0 && m_nSecond >= 0) {
        dc.SelectObject(&m_bluePen);
        const double a = m_nodes[m_nFirst].x, b = m_nodes[m_nSecond].x, h = height, w = width;
        for (double x : {a, b}) {
            dc.MoveTo(Round(x), Round(0.5 * h));
            dc.LineTo(Round(x), Round(0.9 * h));
        }
        dc.MoveTo(Round(a), Round(0.8 * h));
        dc.LineTo(Round(b), Round(0.8 * h));
        // The arrowheads point outwards, with their barbs inside the span. This relies on a lying
        // left of b, which holds because the first pick is node 0 to 2 and the second 3 to 5. The
        // closest pair, 2 and 3, is still 0.3 of the width apart, room for two barbs of 0.05.
        const double tip[2] = {a, b}, back[2] = {a + 0.05 * w, b - 0.05 * w};
        for (int end = 0; end < 2; ++end) {
            dc.MoveTo(Round(back[end]), Round(0.84 * h));
            dc.LineTo(Round(tip[end]), Round(0.8 * h));
            dc.LineTo(Round(back[end]), Round(0.76 * h));
        }
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(kDarkBlue);
        dc.SetTextAlign(TA_CENTER | TA_BOTTOM);
        dc.TextOut(Round((a + b) / 2), Round(0.8 * h), GetDistanceText());
    }
    dc.SelectObject(oldPen);
}

CExtDistCylSphere::CExtDistCylSphere(CWnd* pParent) : CExtDistSides(IDD, pParent) {}

// Measure reads the first feature's block as a cylinder and the second's as a sphere, so the order
// matters. After a swap the first node and radius belong to argument b.
void CExtDistCylSphere::SetFeatures(const ent_tp* a, const ent_tp* b) {
    const bool swap = b && b->kind == kKindCylinder && !(a && a->kind == kKindCylinder);
    m_pFirst = swap ? b : a;
    m_pSecond = swap ? a : b;
}

void CExtDistCylSphere::Measure(double& centreDistance, double& r1, double& r2) const {
    centreDistance = r1 = r2 = 0.0;
    if (!m_pFirst || !m_pSecond) return;
    const CylinderBlock& axis = m_pFirst->block.cylinder;
    double along[3];
    VecSub(along, axis.axisEnd, axis.axisStart, 3);
    VecNormalize(along, along, 3);
    // Only a start point and a unit direction are passed, so the length of the axis plays no part.
    // For an axis from (0,0,0) to (0,0,4) and a sphere centred at (3,4,9) the distance is 5.
    centreDistance = DistancePointToLine(m_pSecond->block.sphere.centre, axis.axisStart, along);
    r1 = m_pFirst->GetSize(true);
    r2 = m_pSecond->GetSize(true);
}

void CExtDistCylSphere::DrawFeatures(CDC& dc, double width) const {
    DrawTip(dc, GetNode(1), width);
    const PlotNode& c = GetNode(4);
    const double r = width / 10;
    CBrush grey(RGB(225, 225, 225));
    CBrush* oldBrush = dc.SelectObject(&grey);
    dc.Rectangle(Round(c.x - r), Round(c.y + r), Round(c.x + r), Round(c.y - r));
    // The grey brush is a local object and has to leave the device context before it is destroyed.
    dc.SelectObject(oldBrush);
}

UINT CExtDistCylSphere::WarningTextId() const { return kIdsCylSphereNote; }

CExtDistPts::CExtDistPts(CWnd* pParent) : CExtDistSides(IDD, pParent) {}

void CExtDistPts::SetFeatures(const ent_tp* first, const ent_tp* second) {
    m_pFirst = first;
    m_pSecond = second;
}

void CExtDistPts::SetStylusRadii(double first, double second) {
    m_dStylus1 = first;
    m_dStylus2 = second;
}

bool CExtDistPts::HasSides(int feature) const {
    const ent_tp* f = feature == 0 ? m_pFirst : m_pSecond;
    return f && f->IsProbed();
}

void CExtDistPts::Measure(double& centreDistance, double& r1, double& r2) const {
    centreDistance = m_pFirst && m_pSecond
                         ? PointDistance(m_pFirst->block.point.point, m_pSecond->block.point.point, 3)
                         : 0.0;
    // Uses the same test that opens the side nodes, so a stylus radius set for a point that was
    // not probed has no effect.
    r1 = HasSides(0) ? m_dStylus1 : 0.0;
    r2 = HasSides(1) ? m_dStylus2 : 0.0;
}

void CExtDistPts::DrawFeatures(CDC& dc, double width) const {
    if (HasSides(0)) DrawTip(dc, GetNode(1), width);
    if (HasSides(1)) DrawTip(dc, GetNode(4), width);
}

UINT CExtDistPts::WarningTextId() const { return kIdsPointsNote; }
