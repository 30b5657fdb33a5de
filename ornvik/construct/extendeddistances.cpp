/*
 * Lays pickable nodes over two circles and reports the difference between a chosen start and end
 * node, in Cartesian or polar form. ComputeNodes fills one node array holding three sets: along
 * the plane's axes, along the line of the centres, and at the tangent points. The alignment
 * selects the set the mouse can reach. Clicks set the start and end indices, from which
 * ComputeResult makes the texts and DrawSchematic the picture. ComputeNodes has to run first,
 * because ComputeResult accepts only nodes flagged as computed.
 */
#include "extendeddistances.h"
#include <algorithm>
#include <cmath>
#include "framework/core/stringtable.h"
#include "framework/gui/dc.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/plotgeometry.h"
#include "platform/kernel/iwgu.h"

IMPLEMENT_DYNAMIC(CExtendedDistances, CDialog)

namespace {
constexpr UINT kIdsInstruction = 519, kIdsX = 1039, kIdsY = 1040, kIdsZ = 1041, kIdsPolarRadius = 1316;
constexpr UINT kIdsAngleXY = 1202, kIdsAngleZX = 1203, kIdsAngleYZ = 1204;
constexpr double kTangentTolerance = 0.00001;
constexpr double kDegreesPerRadian = 57.29577951308232997;
constexpr double kPi = 3.14159265358979323846;
constexpr RECT kPictureRect = {7, 7, 227, 187};
// The node sets of the three alignments.
constexpr int kFirstNode[3] = {1, 12, 23}, kLastNode[3] = {11, 22, 26};

// The order of the radio buttons matters: DDX_Radio stores the position within the group, and
// m_nAlignment then indexes kFirstNode and kLastNode. WS_GROUP on Cartesian ends the first group
// and starts the format's own count at 0.
const CDialogTemplateRegistration kTemplate(
    {CExtendedDistances::IDD,
     "Extended Distances",
     340,
     248,
     {
         {DlgItemKind::GroupBox, -1, "Alignment", 234, 7, 99, 52},
         {DlgItemKind::RadioButton, CExtendedDistances::IDC_ALIGN_PCS, "Align in PCS", 240, 19, 90, 10, WS_GROUP},
         {DlgItemKind::RadioButton, CExtendedDistances::IDC_ALIGN_FEATURES, "Align with Features", 240, 31, 90, 10},
         {DlgItemKind::RadioButton, CExtendedDistances::IDC_TANGENT_POINTS, "Tangent Points", 240, 43, 90, 10},
         {DlgItemKind::GroupBox, -1, "Format", 234, 63, 99, 40},
         {DlgItemKind::RadioButton, CExtendedDistances::IDC_CARTESIAN, "Cartesian", 240, 75, 90, 10, WS_GROUP},
         {DlgItemKind::RadioButton, CExtendedDistances::IDC_POLAR, "Polar", 240, 87, 90, 10},
         {DlgItemKind::RText, CExtendedDistances::IDC_LABEL1, "", 234, 112, 30, 10},
         {DlgItemKind::Edit, CExtendedDistances::IDC_VALUE1, "", 268, 110, 65, 13, ES_READONLY},
         {DlgItemKind::RText, CExtendedDistances::IDC_LABEL2, "", 234, 130, 30, 10},
         {DlgItemKind::Edit, CExtendedDistances::IDC_VALUE2, "", 268, 128, 65, 13, ES_READONLY},
         {DlgItemKind::RText, CExtendedDistances::IDC_LABEL3, "", 234, 148, 30, 10},
         {DlgItemKind::Edit, CExtendedDistances::IDC_VALUE3, "", 268, 146, 65, 13, ES_READONLY},
         {DlgItemKind::LText, CExtendedDistances::IDC_INSTRUCTION, "", 7, 192, 326, 28},
         {DlgItemKind::PushButton, CExtendedDistances::IDC_CLEAR_NODES, "Clear Nodes", 7, 227, 60, 14},
         {DlgItemKind::DefPushButton, IDOK, "OK", 227, 227, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 283, 227, 50, 14},
     }});

int Round(double v) { return int(std::lround(v)); }


// A negative length steps against the direction, which is how the node loops reach the opposite
// side of a circle.
void Along(double out[3], const double from[3], double length, const double direction[3]) {
    VecLinComb(out, 1.0, from, length, direction, 3);
}
}  // namespace

BEGIN_MESSAGE_MAP(CExtendedDistances, CDialog)
    ON_BN_CLICKED(IDC_ALIGN_PCS, OnChoiceChanged)
    ON_BN_CLICKED(IDC_ALIGN_FEATURES, OnChoiceChanged)
    ON_BN_CLICKED(IDC_TANGENT_POINTS, OnChoiceChanged)
    ON_BN_CLICKED(IDC_CARTESIAN, OnChoiceChanged)
    ON_BN_CLICKED(IDC_POLAR, OnChoiceChanged)
    ON_BN_CLICKED(IDC_CLEAR_NODES, OnClearNodes)
END_MESSAGE_MAP()

CExtendedDistances::CExtendedDistances(CWnd* pParent) : CDialog(IDD, pParent) {}

// Keeps the full point for the result and its scaled projection for the picture. Scale, offset and
// axes have to be set beforehand, or x and y come from the previous layout.
void CExtendedDistances::Place(PlotNode& node, const double p[3]) const {
    VecCopy(node.point, p, 3);
    node.x = m_dOffset[0] + m_dScale * p[m_nAxisQ];
    node.y = m_dOffset[1] + m_dScale * p[m_nAxisV];
    node.pickable = 1;
}

bool CExtendedDistances::ComputeNodes() {
    if (!m_pFirst || !m_pSecond) return false;
    // Without a window a nominal 1000 by 1000 area stands in. It affects only the drawing
    // positions, so the results do not depend on the dialog being shown.
    double w = 1000.0, h = 1000.0;
    if (m_bDrawing && m_picture.IsWindow()) m_picture.GetDrawingSize(w, h);
    int normal = 2;
    // The first circle's plane sets the axes for both circles.
    PlotPlaneAxes(m_pFirst->plane, m_nAxisQ, m_nAxisV, normal);
    const int q = m_nAxisQ, v = m_nAxisV;
    double c1[3], c2[3];
    m_pFirst->GetCentre(c1);
    m_pSecond->GetCentre(c2);
    const double r1 = m_pFirst->block.circle.radius, r2 = m_pSecond->block.circle.radius;

    // The extent starts inside out, left above right and top below bottom, so the first box
    // included replaces the starting values.
    CPlotExtent extent(10000.0, -10000.0, -10000.0, 10000.0);
    extent.IncludeBox(c1[q] - r1, c1[q] + r1, c1[v] + r1, c1[v] - r1);
    extent.IncludeBox(c2[q] - r2, c2[q] + r2, c2[v] + r2, c2[v] - r2);
    const double size = std::max(std::fabs(extent.Width()), std::fabs(extent.top - extent.bottom));
    // The larger side of the extent fills 80% of the smaller side of the picture. Circles of
    // radius 1 at 0 and radius 2 at 6 along q span -1 to 8, so in a 1000 wide area the scale is
    // about 88.9 and the span runs from 100 to 900. Two coincident circles of radius 0 have no
    // size and take scale 1.
    m_dScale = size > 0.0 ? 0.8 * std::min(w, h) / size : 1.0;
    const double centre[2] = {(extent.left + extent.right) / 2.0, (extent.top + extent.bottom) / 2.0};
    m_dOffset[0] = w / 2 - m_dScale * centre[0];
    m_dOffset[1] = h / 2 - m_dScale * centre[1];

    // Clears nodes and flags together, so tangent points from an earlier pair of circles cannot
    // pass as computed.
    for (PlotNode& node : m_nodes) node = PlotNode();
    std::fill(std::begin(m_bComputed), std::end(m_bComputed), false);
    double eq[3] = {0.0, 0.0, 0.0}, ev[3] = {0.0, 0.0, 0.0}, p[3];
    eq[q] = ev[v] = 1.0;
    const double* centres[2] = {c1, c2};
    const double radii[2] = {r1, r2};
    for (int k = 0; k < 2; ++k) {
        const int base = k == 0 ? 1 : 7;
        Place(m_nodes[base], centres[k]);
        // Only the centre nodes 1 and 7 get a radius, already scaled; DrawSchematic draws both
        // circles from them under every alignment.
        m_nodes[base].radius = m_dScale * radii[k];
        const double* axes[4] = {eq, ev, eq, ev};
        // Going round in the order +q, -v, -q, +v gives nodes 2 to 5 on the first circle and 8 to
        // 11 on the second. Node 6, between the two runs, is the midpoint of the centres.
        const double signs[4] = {1.0, -1.0, -1.0, 1.0};
        for (int i = 0; i < 4; ++i) {
            Along(p, centres[k], signs[i] * radii[k], axes[i]);
            Place(m_nodes[base + 1 + i], p);
        }
    }
    VecLinComb(p, 0.5, c1, 0.5, c2, 3);
    Place(m_nodes[6], p);

    // Aligned with the line of the centres; the radius is the circle's whatever its size is reported as.
    double u[3], turned[3];
    VecSub(u, c2, c1, 3);
    VecNormalize(u, u, 3);
    // A quarter turn within the plane: a direction of (1, 0) in q and v becomes (0, 1).
    turned[q] = -u[v];
    turned[v] = u[q];
    turned[normal] = u[normal];
    for (int k = 0; k < 2; ++k) {
        const int base = k == 0 ? 12 : 18;
        Place(m_nodes[base], centres[k]);
        const double* axes[4] = {u, turned, u, turned};
        // The order here is along, turned, then the two opposites. Nodes 14 and 20 therefore lie
        // on one side of the centre line and 16 and 22 on the other, which the tangent case for
        // equal radii relies on.
        const double signs[4] = {1.0, 1.0, -1.0, -1.0};
        for (int i = 0; i < 4; ++i) {
            Along(p, centres[k], signs[i] * radii[k], axes[i]);
            Place(m_nodes[base + 1 + i], p);
        }
    }
    Place(m_nodes[17], m_nodes[6].point);
    // Nodes 23 to 26 are left out, since ComputeTangentPoints flags them itself when they exist.
    for (int n = 1; n <= 22; ++n) m_bComputed[n] = true;

    ComputeTangentPoints(c1, c2);
    if (m_bDrawing && IsWindow()) {
        if (CWnd* tangent = GetDlgItem(IDC_TANGENT_POINTS)) tangent->ShowWindow(m_bTangentPoints ? SW_SHOW : SW_HIDE);
        // A hidden button must not stay the current choice, so the alignment falls back to the PCS
        // set.
        if (!m_bTangentPoints && m_nAlignment == TangentPoints) {
            m_nAlignment = AlignInPcs;
            CheckRadioButton(IDC_ALIGN_PCS, IDC_TANGENT_POINTS, IDC_ALIGN_PCS);
        }
    }
    return true;
}

void CExtendedDistances::ComputeTangentPoints(const double c1[3], const double c2[3]) {
    // The radius fields are inches whatever units the circles are shown in.
    const double s1 = m_pFirst->block.circle.radius, s2 = m_pSecond->block.circle.radius;
    const double d = PointDistance(c1, c2, 3);
    // Outer tangents touch at separate points only when neither circle lies inside the other.
    // Radii 2 and 1 need centres more than 1 apart; at exactly 1 the circles touch from within and
    // the choice is withdrawn.
    m_bTangentPoints = d > std::fabs(s1 - s2);
    if (!m_bTangentPoints) return;
    // With equal radii the tangents run parallel to the centre line, so the turned nodes already
    // are the tangent points. The construction below would have a circle of radius 0 to intersect.
    if (s1 == s2) {
        const int from[4] = {14, 20, 16, 22};
        for (int i = 0; i < 4; ++i) m_nodes[23 + i] = m_nodes[from[i]];
    } else {
        const std::int16_t slot = std::int16_t(m_pFirst->pcsSlot);
        double ref1[3], ref2[3], axis[3] = {0.0, 0.0, 0.0}, normal[3];
        m_pFirst->GetReferencePoint(ref1, slot);
        m_pSecond->GetReferencePoint(ref2, slot);
        int q = 0, v = 1, n = 2;
        PlotPlaneAxes(m_pFirst->plane, q, v, n);
        axis[n] = 1.0;
        PcsToMcs(normal, axis, slot, 0);
        const bool firstLarger = s1 > s2;
        const double* large = firstLarger ? ref1 : ref2;
        const double* small = firstLarger ? ref2 : ref1;
        const double sLarge = std::max(s1, s2), sSmall = std::min(s1, s2);
        double middle[3];
        VecLinComb(middle, 0.5, ref1, 0.5, ref2, 3);
        IwPoint3d crossings[2];
        // The first circle has the centre line as its diameter, so a crossing sees both centres at
        // a right angle. The second, around the larger circle's centre, has the difference of the
        // radii. The line from the smaller centre to a crossing is thus parallel to a tangent.
        // With radii 2 and 1 and centres 6 apart, circles of radius 3 and 1 are crossed.
        if (iwgu_CircleCoPlanarCircleIntersect(IwPoint3d(middle), d / 2, IwPoint3d(large), sLarge - sSmall,
                                               IwVector3d(normal), kTangentTolerance, crossings[0],
                                               crossings[1]) != IW_SUCCESS) {
            // Returns before the flags are set, so the tangent nodes stay unusable and
            // ComputeNodes hides the choice.
            m_bTangentPoints = false;
            return;
        }
        for (int k = 0; k < 2; ++k) {
            double x[3], out[3], onLarge[3], onSmall[3];
            crossings[k].Get(x);
            VecSub(out, x, large, 3);
            VecNormalize(out, out, 3);
            // The crossing lies sLarge - sSmall from the larger centre; going sSmall further
            // outwards lands on the larger circle.
            Along(onLarge, x, sSmall, out);
            double toSmall[3];
            // This vector runs from the smaller centre to the crossing. Taking it off the point on
            // the larger circle leaves the smaller centre plus sSmall along the same outward
            // direction, the matching tangent point.
            VecSub(toSmall, x, small, 3);
            VecSub(onSmall, onLarge, toSmall, 3);
            double a[3], b[3];
            // Undoes the sorting by size: 23 and 25 belong to the first circle, 24 and 26 to the
            // second, as in the equal case. DrawSchematic joins 23 to 24 and 25 to 26.
            McsToPcs(a, firstLarger ? onLarge : onSmall, slot, 1);
            McsToPcs(b, firstLarger ? onSmall : onLarge, slot, 1);
            Place(m_nodes[23 + 2 * k], a);
            Place(m_nodes[24 + 2 * k], b);
        }
    }
    for (int n = 23; n <= 26; ++n) m_bComputed[n] = true;
}

bool CExtendedDistances::ComputeResult() {
    // Emptied before any check, so an incomplete pick shows blank fields instead of the last
    // result. The third value and label are not filled again below.
    for (int i = 0; i < 3; ++i) {
        m_strValue[i].Empty();
        m_strLabel[i].Empty();
    }
    const auto usable = [this](int n) { return n >= 1 && n < kNodeCount && m_bComputed[n]; };
    if (!usable(m_nStart) || !usable(m_nEnd)) return false;
    // Start minus end: from a start at (6,0,0) to an end at (0,0,0) the first component is +6.
    // m_dResult stays without the unit factor, which goes only into the shown copy.
    VecSub(m_dResult, m_nodes[m_nStart].point, m_nodes[m_nEnd].point, 3);
    double shown[3];
    VecScale(shown, m_dUnitFactor, m_dResult, 3);
    const int precision = ClampPrecision(displayPrecision);
    const char plane = m_pFirst ? m_pFirst->plane : '2';
    if (m_nFormat == Polar) {
        double angle = PlaneAngle(shown, plane);
        // Brings the angle into the half turns either side of zero, so 270 degrees is shown as
        // -90.
        WrapAngle(-kPi, kPi, &angle);
        // A column outside the table falls back to 0, which keeps the index into anglePrecision
        // within bounds.
        const int column = toleranceColumn >= 0 && toleranceColumn < kToleranceColumns ? toleranceColumn : 0;
        // The length takes in all three components, so any offset out of the plane counts towards
        // the polar radius.
        m_strValue[0].Format("%.*lf", precision, VecNorm(shown, 3));
        m_strValue[1].Format("%.*lf", ClampPrecision(anglePrecision[column]), angle * kDegreesPerRadian);
        m_strLabel[0] = AfxLoadString(kIdsPolarRadius);
        switch (plane) {
        case '2': case 'A': m_strLabel[1] = AfxLoadString(kIdsAngleXY); break;
        case '4': case 'C': m_strLabel[1] = AfxLoadString(kIdsAngleZX); break;
        case '6': case 'B': m_strLabel[1] = AfxLoadString(kIdsAngleYZ); break;
        default: break;
        }
        return true;
    }
    int first = 0, second = 1;
    UINT firstLabel = kIdsX, secondLabel = kIdsY;
    switch (plane) {
    case '2': case 'A': break;
    // The axes follow each other cyclically: Z then X here, Y then Z in the next case, which
    // matches the angle labels above. A plane not listed shows the X and Y components, the second
    // without a label.
    case '4': case 'C': first = 2, second = 0, firstLabel = kIdsZ, secondLabel = kIdsX; break;
    case '6': case 'B': first = 1, second = 2, firstLabel = kIdsY, secondLabel = kIdsZ; break;
    default: secondLabel = 0; break;
    }
    m_strValue[0].Format("%.*lf", precision, shown[first]);
    m_strValue[1].Format("%.*lf", precision, shown[second]);
    m_strLabel[0] = AfxLoadString(firstLabel);
    if (secondLabel) m_strLabel[1] = AfxLoadString(secondLabel);
    return true;
}

void CExtendedDistances::GetNodeRange(int& first, int& last) const {
    // An alignment outside 0 to 2, such as a radio group with nothing chosen, uses the first set
    // instead of reading past the tables.
    const int a = m_nAlignment >= 0 && m_nAlignment <= 2 ? m_nAlignment : 0;
    first = kFirstNode[a];
    last = kLastNode[a];
}

BOOL CExtendedDistances::OnInitDialog() {
    m_nAlignment = AlignInPcs;
    m_nFormat = Cartesian;
    m_nHovered = m_nStart = m_nEnd = -1;
    m_blackPen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    m_bluePath.CreatePen(PS_DASH, 1, RGB(0, 0, 192));
    m_greenPen.CreatePen(PS_SOLID, 1, RGB(0, 200, 0));
    m_bluePen.CreatePen(PS_SOLID, 1, RGB(0, 0, 200));
    m_greenTangent.CreatePen(PS_DASH, 1, RGB(0, 150, 0));
    m_bDrawing = 1;
    m_strInstruction = AfxLoadString(kIdsInstruction);
    m_picture.Create(this, kPictureRect, IDC_PICTURE, this);
    const BOOL result = CDialog::OnInitDialog();
    // Comes last because it needs m_bDrawing and the created picture for the real drawing size,
    // and the controls to show or hide the tangent choice.
    ComputeNodes();
    return result;
}

void CExtendedDistances::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_ALIGN_PCS, m_nAlignment);
    DDX_Radio(pDX, IDC_CARTESIAN, m_nFormat);
    const int values[3] = {IDC_VALUE1, IDC_VALUE2, IDC_VALUE3}, labels[3] = {IDC_LABEL1, IDC_LABEL2, IDC_LABEL3};
    for (int i = 0; i < 3; ++i) {
        DDX_Text(pDX, values[i], m_strValue[i]);
        DDX_Text(pDX, labels[i], m_strLabel[i]);
    }
    DDX_Text(pDX, IDC_INSTRUCTION, m_strInstruction);
}

void CExtendedDistances::ShowResult() {
    // The return value can be ignored: on failure the texts are already empty, and the transfer
    // then blanks the fields.
    ComputeResult();
    if (IsWindow()) UpdateData(FALSE);
}

void CExtendedDistances::Redraw() {
    if (m_picture.IsWindow()) m_picture.Invalidate();
}

void CExtendedDistances::OnChoiceChanged() {
    UpdateData(TRUE);
    // Picks are node numbers of the previous set and mean nothing in another one. The new choice
    // is transferred in first, so that ShowResult and the redraw work with it.
    m_nHovered = m_nStart = m_nEnd = -1;
    ShowResult();
    Redraw();
}

void CExtendedDistances::OnClearNodes() {
    m_nHovered = m_nStart = m_nEnd = -1;
    Redraw();
}

void CExtendedDistances::OnSchematicMouse(UINT message, double x, double y) {
    int first = 1, last = 11, found = -1;
    GetNodeRange(first, last);
    // The lowest number wins where nodes coincide. Circles of radius 1 with centres 2 apart along
    // q have nodes 2, 6 and 10 at one spot, and 2 is picked.
    for (int n = first; n <= last && found < 0; ++n)
        if (m_nodes[n].pickable > 0 && IsNodeUnder(m_nodes[n], x, y)) found = n;
    const int before[3] = {m_nHovered, m_nStart, m_nEnd};
    switch (message) {
    case WM_MOUSEMOVE: m_nHovered = found; break;
    case WM_LBUTTONDOWN: if (found >= 0) m_nStart = found; break;
    case WM_RBUTTONDOWN: if (found >= 0) m_nEnd = found; break;
    // Windows sends a button-down before the double click, so a start may be set for a moment
    // before both ends are cleared.
    case WM_LBUTTONDBLCLK: m_nStart = m_nEnd = -1; break;
    default: return;
    }
    // Moving the mouse changes only the hover, so the texts are left alone.
    if (message != WM_MOUSEMOVE) ShowResult();
    if (before[0] != m_nHovered || before[1] != m_nStart || before[2] != m_nEnd) Redraw();
}

void CExtendedDistances::OnOK() {
    // Leaves the dialog open until two different nodes are picked, so after IDOK both indices are
    // at least 1.
    if (m_nStart < 1 || m_nEnd < 1 || m_nStart == m_nEnd) return;
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CExtendedDistances::OnCancel() { EndDialog(IDCANCEL); }

// The size passed in is not used; positions come from the last ComputeNodes.
void CExtendedDistances::DrawSchematic(CDC& dc, double, double) {
    CPen* oldPen = dc.SelectObject(&m_blackPen);
    dc.SelectStockObject(NULL_BRUSH);
    for (int base : {1, 7}) {
        const PlotNode& c = m_nodes[base];
        dc.Ellipse(Round(c.x - c.radius), Round(c.y + c.radius), Round(c.x + c.radius), Round(c.y - c.radius));
    }
    int first = 1, last = 11;
    GetNodeRange(first, last);
    if (m_nAlignment == TangentPoints && m_bTangentPoints) {
        dc.SelectObject(&m_greenTangent);
        for (int n : {23, 25}) {
            dc.MoveTo(Round(m_nodes[n].x), Round(m_nodes[n].y));
            dc.LineTo(Round(m_nodes[n + 1].x), Round(m_nodes[n + 1].y));
        }
    }
    if (m_nStart >= first && m_nStart <= last && m_nEnd >= first && m_nEnd <= last) {
        const PlotNode& a = m_nodes[m_nStart];
        const PlotNode& b = m_nodes[m_nEnd];
        dc.SelectObject(&m_bluePath);
        dc.MoveTo(Round(a.x), Round(a.y));
        // Cartesian shows the two components as an L, first along the vertical and then across to
        // the end node. Polar goes straight from node to node.
        if (m_nFormat != Polar) dc.LineTo(Round(a.x), Round(b.y));
        dc.LineTo(Round(b.x), Round(b.y));
    }
    // The nodes come after the path so that their outlines lie over it. A node picked as both
    // start and end takes the start's green.
    for (int n = first; n <= last; ++n) {
        const PlotNode& node = m_nodes[n];
        if (node.pickable <= 0) continue;
        const bool hovered = n == m_nHovered;
        if (n == m_nStart || n == m_nEnd) {
            dc.SelectObject(n == m_nStart ? &m_greenPen : &m_bluePen);
            const double r = hovered ? 12.0 : 8.0;
            dc.Ellipse(Round(node.x - r), Round(node.y + r), Round(node.x + r), Round(node.y - r));
        } else {
            dc.SelectObject(&m_blackPen);
            const double r = hovered ? 6.0 : 2.0;
            dc.Rectangle(Round(node.x - r), Round(node.y + r), Round(node.x + r), Round(node.y - r));
        }
    }
    dc.SelectObject(oldPen);
}
