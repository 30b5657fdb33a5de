/*
 * Lets the operator pick one of up to five points belonging to a circle and a line or second
 * circle, shown as coordinates and in a drawing. The caller supplies the features and nodes before
 * opening; the offered nodes run from m_nodeStart up to but not including m_nodeEnd. ComputePlot
 * turns part coordinates into drawing positions, which DrawSchematic paints and the mouse handler
 * tests. Buttons, arrow keys and clicks go through SelectNode to ShowSelection, which sets the
 * result and the texts. With no node the dialog cancels itself, and with one it accepts that at
 * once.
 */
#include "intersectselector.h"
#include <algorithm>
#include <cmath>
#include "framework/core/stringtable.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/dc.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/hotkey.h"
#include "framework/gui/keyboard.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/plotgeometry.h"

IMPLEMENT_DYNAMIC(CIntersectSelector, CDialogDefault)

namespace {
constexpr UINT kIdsTangentOnArc = 2472, kIdsBisectPoint = 2473, kIdsTangentOnLine = 2474, kIdsIntersection = 1098;
constexpr const char* kGroupedNote =
    "NOTE: The %d data points are grouped together and are not displayed as seperate nodes!\nUse <Zoom In> to expand.";

constexpr RECT kPlotRect = {7, 7, 167, 127};

std::vector<CDialogItem> Items() {
    std::vector<CDialogItem> items = {
        {DlgItemKind::LText, CDialogDefault::IDC_NOTE, "", 7, 131, 160, 20},
        {DlgItemKind::LText, -1, "X :", 175, 7, 14, 10},
        {DlgItemKind::LText, CIntersectSelector::IDC_X, "", 190, 7, 70, 10},
        {DlgItemKind::LText, -1, "Y :", 175, 19, 14, 10},
        {DlgItemKind::LText, CIntersectSelector::IDC_Y, "", 190, 19, 70, 10},
        {DlgItemKind::LText, -1, "Z :", 175, 31, 14, 10},
        {DlgItemKind::LText, CIntersectSelector::IDC_Z, "", 190, 31, 70, 10},
        {DlgItemKind::LText, CDialogDefault::IDC_NOTE2, "", 175, 45, 90, 30, SS_NOPREFIX},
        {DlgItemKind::CheckBox, CIntersectSelector::IDC_ZOOM, "&Zoom In", 175, 79, 60, 10},
        {DlgItemKind::DefPushButton, IDOK, "&Select", 175, 95, 50, 14},
        {DlgItemKind::PushButton, IDCANCEL, "Cancel", 175, 113, 50, 14},
        {DlgItemKind::PushButton, CIntersectSelector::IDC_SHOW_POINTS, "Show &Points", 175, 133, 50, 14},
        {DlgItemKind::LText, CIntersectSelector::IDC_PANEL_TOP, "", 7, 152, 253, 1},
    };
    // Button and text ids are consecutive: node 2, axis 1 has IDC_FIRST_ROW + 7. ShowPanel and
    // OnCommand rely on this order.
    for (int node = 0; node < CIntersectSelector::kNodes; ++node) {
        static const char* const captions[] = {"Point &1", "Point &2", "Point &3", "Point &4", "Point &5"};
        const short y = short(157 + node * 12);
        items.push_back({DlgItemKind::RadioButton, CIntersectSelector::IDC_POINT_1 + node, captions[node], 7, y, 50,
                         10, node == 0 ? DWORD(WS_GROUP) : 0});
        for (int axis = 0; axis < 3; ++axis)
            items.push_back({DlgItemKind::LText, CIntersectSelector::IDC_FIRST_ROW + 3 * node + axis, "",
                             short(60 + 68 * axis), y, 64, 10});
    }
    return items;
}

const CDialogTemplateRegistration kTemplate({CIntersectSelector::IDD, "Tools - Intersect Selector", 267, 220, Items()});

double UnitFactor() {
    const DWORD flags = systemState.generalFlags.GetWord();
    return GetUnitFactor(&flags);
}

CString Coordinate(double value) { return FormatString("%.*lf", 6, value * UnitFactor()); }

int Round(double v) { return int(std::lround(v)); }

// The full size is the first opening's, kept while the program runs.
SIZE& FullSize() {
    static SIZE size = {0, 0};
    return size;
}
}  // namespace

CIntersectSelector::CIntersectSelector(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

void CIntersectSelector::SetData(int firstId, int secondId) {
    m_firstId = firstId;
    m_secondId = secondId;
}

// Each feature is converted with its own slot. A first feature that is not a line is read as a
// circle, so its circle block must be filled. The drawing axes come from the plane of the circle.
void CIntersectSelector::SetFeatures(const ent_tp& first, const ent_tp& circle) {
    const auto load = [](PlotCircle& c, const ent_tp& f) {
        McsToPcs(c.centre, f.block.circle.centre, std::int16_t(f.pcsSlot), 1);
        c.radius = f.block.circle.radius;
        c.set = true;
    };
    load(m_circle, circle);
    m_line = first.kind == kKindLine;
    if (m_line) {
        McsToPcs(m_lineEnds[0], first.block.line.start, std::int16_t(first.pcsSlot), 1);
        McsToPcs(m_lineEnds[1], first.block.line.end, std::int16_t(first.pcsSlot), 1);
    } else {
        load(m_first, first);
    }
    PlotPlaneAxes(circle.plane, m_axes[0], m_axes[1], m_axes[2]);
}

// m_mode must be set before this, since any value but 0 shifts the code by 10. In mode 0, code 3
// offers nodes 2 to 4, shown as Points 3 to 5; in another mode the same code becomes 13 and offers
// all five. An unlisted code leaves the range empty, and the dialog then cancels on opening. All
// five points are converted, offered or not, so the array needs five rows.
void CIntersectSelector::SetNodes(const double (*points)[3], int code, double distance, char plane,
                                  std::int16_t circleSlot) {
    m_nodeStart = m_nodeEnd = 0;
    m_distance = distance;
    m_plane = plane;
    switch (m_mode == 0 ? code : code + 10) {
    case 1: case 11: m_nodeEnd = 1; break;
    case 2: case 12: m_nodeEnd = 3; break;
    case 3: m_nodeStart = 2, m_nodeEnd = 5; break;
    case 4: case 13: m_nodeEnd = 5; break;
    default: break;
    }
    for (int node = 0; node < kNodes; ++node) McsToPcs(m_nodes[node], points[node], circleSlot, 1);
}

BOOL CIntersectSelector::OnInitDialog() {
    const BOOL result = CDialogDefault::OnInitDialog();
    // The arrow keys come back as WM_HOTKEY in WindowProc.
    m_hotKeys = RegisterHotKey(this, kHotKeyUp, 0, VK_UP) && RegisterHotKey(this, kHotKeyDown, 0, VK_DOWN);
    m_blackPen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    m_selectedPen.CreatePen(PS_SOLID, 1, RGB(0, 200, 0));
    m_whitePen.CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    m_shadowBrush.CreateSolidBrush(RGB(192, 192, 192));
    m_calloutBrush.CreateSolidBrush(RGB(240, 240, 240));
    m_font.CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    m_picture.Create(this, kPlotRect, IDC_PLOT, this);
    CRect window;
    GetWindowRect(&window);
    // Measured before ShowPoints shrinks the window, or the full height would be lost.
    if (FullSize().cx == 0) FullSize() = {window.Width(), window.Height()};
    // Set to true first because ShowPoints returns when the state is unchanged; this way the
    // dialog opens with the panel hidden.
    m_showPoints = true;
    ShowPoints(false);
    if (m_mode < 0 || m_nodeEnd <= m_nodeStart) {
        EndDialog(IDCANCEL);
        return result;
    }
    if (m_nodeEnd - m_nodeStart == 1) {
        SelectNode(m_nodeStart);
        EndDialog(IDOK);
        return result;
    }
    ComputePlot();
    // The box round the offered nodes is measured by its diagonal; a very short one means that the
    // nodes fall on one another in the drawing, and the note tells the operator to zoom.
    if (m_mode == 0) {
        double low[3], high[3];
        VecCopy(low, m_nodes[m_nodeStart], 3);
        VecCopy(high, m_nodes[m_nodeStart], 3);
        for (int node = m_nodeStart + 1; node < m_nodeEnd; ++node)
            for (int axis = 0; axis < 3; ++axis) {
                low[axis] = std::min(low[axis], m_nodes[node][axis]);
                high[axis] = std::max(high[axis], m_nodes[node][axis]);
            }
        if (PointDistance(low, high, 3) < 0.01 * UnitFactor())
            SetNoteText(FormatString(kGroupedNote, m_nodeEnd).c_str());
    }
    return result;
}

void CIntersectSelector::ShowPanel() {
    for (int node = 0; node < kNodes; ++node)
        for (int axis = 0; axis < 3; ++axis)
            SetDlgItemText(IDC_FIRST_ROW + 3 * node + axis, Offered(node) ? Coordinate(m_nodes[node][axis]).c_str() : "");
    if (m_selected >= 0) CheckRadioButton(IDC_POINT_1, IDC_POINT_1 + kNodes - 1, IDC_POINT_1 + m_selected);
}

// The window is cut off at the top of the IDC_PANEL_TOP text, which lies just above the rows, or
// restored to the size of the first opening.
void CIntersectSelector::ShowPoints(bool show) {
    if (show == m_showPoints || !IsWindow()) return;
    m_showPoints = show;
    CRect window, top;
    GetWindowRect(&window);
    int height = FullSize().cy;
    if (!show) {
        if (CWnd* panel = GetDlgItem(IDC_PANEL_TOP)) panel->GetWindowRect(&top);
        height = top.top - window.top;
    }
    SetWindowPos(nullptr, 0, 0, FullSize().cx, height, SWP_NOMOVE | SWP_NOZORDER);
    EnableVisibleControls();
    if (show) ShowPanel();
}

// Also reached from the wheel, so the check box is brought in line. The positions must be
// recomputed before the redraw, which paints the stored ones.
void CIntersectSelector::SetZoom(bool zoom) {
    m_zoom = zoom;
    if (IsWindow()) CheckDlgButton(IDC_ZOOM, zoom ? 1 : 0);
    ComputePlot();
    Redraw();
}

// Fits the extent into a centred square with 5 percent to spare, using one scale for both axes so
// that circles stay round. With a drawing 300 wide, a square of 200 and an extent of 20 centred on
// 4, the scale is 0.95 * 200 / 20 = 9.5 and the offset 150 - 9.5 * 4 = 112, so a node at 4 lands
// at 112 + 38 = 150, the middle.
void CIntersectSelector::ComputePlot() {
    double width = 1000.0, height = 1000.0;
    if (m_picture.IsWindow()) m_picture.GetDrawingSize(width, height);
    const int q = m_axes[0], v = m_axes[1];
    CPlotExtent extent;
    const auto box = [&](const double* c, double r, bool first) {
        if (first)
            extent.Set(c[q] - r, c[v] + r, c[q] + r, c[v] - r);
        else
            extent.IncludeBox(c[q] - r, c[q] + r, c[v] + r, c[v] - r);
    };
    // Zoomed in, the extent covers the offered nodes alone; a single node has no extent that could
    // fill the drawing.
    if (m_zoom && m_nodeEnd - m_nodeStart > 1) {
        for (int node = m_nodeStart; node < m_nodeEnd; ++node) box(m_nodes[node], 0.0, node == m_nodeStart);
    } else {
        // The circle's drawn radius, so that the whole circle lies in the plot whatever its size mode.
        box(m_circle.centre, m_circle.radius, true);
        if (m_line) {
            box(m_lineEnds[0], 0.0, false);
            box(m_lineEnds[1], 0.0, false);
        } else if (m_first.set) {
            box(m_first.centre, m_first.radius, false);
        }
    }
    const CPlotRect area(0, Round(height), Round(width), 0);
    const CPlotRect square = area.CenteredSquare(true);
    const double size = std::max(extent.Width(), extent.top - extent.bottom);
    // Nodes that coincide give size 0; a scale of 1 then avoids the division and still centres
    // them.
    m_scale = size > 0.0 ? 0.95 * square.Width() / size : 1.0;
    m_offset[0] = width / 2.0 - m_scale * (extent.left + extent.right) / 2.0;
    m_offset[1] = height / 2.0 - m_scale * (extent.top + extent.bottom) / 2.0;
    const auto place = [&](PlotNode& node, const double* p) {
        VecCopy(node.point, p, 3);
        node.x = m_offset[0] + m_scale * p[q];
        node.y = m_offset[1] + m_scale * p[v];
    };
    place(m_circlePlot, m_circle.centre);
    m_circlePlot.radius = m_scale * m_circle.radius;
    place(m_firstPlot, m_first.centre);
    m_firstPlot.radius = m_scale * m_first.radius;
    place(m_linePlot[0], m_lineEnds[0]);
    place(m_linePlot[1], m_lineEnds[1]);
    for (int node = 0; node < kNodes; ++node) {
        place(m_plot[node], m_nodes[node]);
        m_plot[node].pickable = Offered(node) ? 1 : 0;
    }
}

void CIntersectSelector::Redraw() {
    if (m_picture.IsWindow()) m_picture.Invalidate();
}

// The drawing's y axis points up, so the top is y plus the radius.
void CIntersectSelector::DrawCircle(CDC& dc, const PlotNode& c) const {
    dc.Ellipse(Round(c.x - c.radius), Round(c.y + c.radius), Round(c.x + c.radius), Round(c.y - c.radius));
}

void CIntersectSelector::DrawSchematic(CDC& dc, double width, double height) {
    dc.IntersectClipRect(0, Round(height), Round(width), 0);
    dc.SetBkMode(TRANSPARENT);
    CPen* oldPen = dc.SelectObject(&m_blackPen);
    dc.SelectStockObject(NULL_BRUSH);
    if (m_circle.set) DrawCircle(dc, m_circlePlot);
    if (m_line) {
        dc.MoveTo(Round(m_linePlot[0].x), Round(m_linePlot[0].y));
        dc.LineTo(Round(m_linePlot[1].x), Round(m_linePlot[1].y));
    } else if (m_first.set) {
        DrawCircle(dc, m_firstPlot);
    }
    // The selected node is a circle of radius 8, the others are squares of half width 2; under the
    // mouse they grow to 12 and 6.
    for (int node = m_nodeStart; node < m_nodeEnd; ++node) {
        const CPlotPoint::IntPoint p = CPlotPoint(m_plot[node].x, m_plot[node].y).ToPoint();
        const bool hovered = node == m_hovered;
        if (node == m_selected) {
            const int r = hovered ? 12 : 8;
            dc.SelectObject(&m_selectedPen);
            dc.Ellipse(p.x - r, p.y + r, p.x + r, p.y - r);
        } else {
            const int h = hovered ? 6 : 2;
            dc.SelectObject(&m_blackPen);
            dc.Rectangle(p.x - h, p.y + h, p.x + h, p.y - h);
        }
    }
    if (m_hovered >= 0) DrawCallout(dc, m_hovered, height);
    // The pens are members, so none may stay selected in the device context after the painting.
    dc.SelectObject(oldPen);
}

// Puts the box in the other half of the drawing, so that it does not hide its node: at a height of
// 400, a node at y 100 gets a box from 220 to 295, and one at y 300 a box from 60 to 135. Sideways
// the box is shifted towards the circle's centre. Shadow, leader line and box are drawn in this
// order, as each may cover part of the one before.
void CIntersectSelector::DrawCallout(CDC& dc, int node, double height) const {
    const CPlotPoint::IntPoint p = CPlotPoint(m_plot[node].x, m_plot[node].y).ToPoint();
    const bool rightOfCentre = m_plot[node].x > m_circlePlot.x;
    const int centreX = rightOfCentre ? p.x - 50 : p.x + 50;
    const int left = centreX - 75, right = centreX + 75;
    const int bottom = Round((p.y < height / 2.0 ? 0.55 : 0.15) * height), top = bottom + 75;
    dc.SelectObject(const_cast<CPen*>(&m_whitePen));
    dc.SelectObject(const_cast<CBrush*>(&m_shadowBrush));
    dc.Rectangle(left - 6, top - 6, right - 6, bottom - 6);
    dc.SelectObject(const_cast<CPen*>(&m_blackPen));
    dc.MoveTo(p.x, p.y);
    dc.LineTo(centreX, (top + bottom) / 2);
    dc.SelectObject(const_cast<CBrush*>(&m_calloutBrush));
    dc.Rectangle(left, top, right, bottom);
    CFont* oldFont = dc.SelectObject(const_cast<CFont*>(&m_font));
    dc.SetTextColor(RGB(0, 0, 0));
    const int precision = displayPrecision + 1 > 20 ? 1 : displayPrecision + 1;
    dc.TextOut(left + 10, bottom + 67, FormatString("Data Point No: %d", node + 1));
    static const char* const labels[3] = {"X :", "Y :", "Z :"};
    for (int axis = 0; axis < 3; ++axis)
        dc.TextOut(left + 10, bottom + 52 - 15 * axis,
                   FormatString("%s %.*lf", labels[axis], precision, m_nodes[node][axis] * UnitFactor()));
    dc.SelectObject(oldFont);
    // The caller draws without a fill, so the empty brush is put back.
    dc.SelectStockObject(NULL_BRUSH);
}

// Where nodes overlap, the lowest index wins. A double click clears the selection wherever in the
// plot it lands, including one its first press has just made.
void CIntersectSelector::OnSchematicMouse(UINT message, double x, double y) {
    int found = -1;
    for (int node = m_nodeStart; node < m_nodeEnd && found < 0; ++node)
        if (IsNodeUnder(m_plot[node], x, y)) found = node;
    const int hovered = m_hovered, selected = m_selected;
    switch (message) {
    case WM_MOUSEMOVE: m_hovered = found; break;
    case WM_LBUTTONDOWN: if (found >= 0 && found != m_selected) SelectNode(found); break;
    case WM_LBUTTONDBLCLK: ClearSelection(); break;
    default: return;
    }
    if (hovered != m_hovered || selected != m_selected) Redraw();
}

bool CIntersectSelector::OnSchematicWheel(int delta) {
    if (delta == 0 || (delta > 0) == m_zoom) return true;
    SetZoom(delta > 0);
    return true;
}

// An index outside the range moves to its nearest end: with nodes 0 to 2 offered, the button Point
// 5 selects index 2, and ShowSelection moves the button mark to Point 3. The empty range must
// return first, as std::clamp is undefined when its upper bound is below the lower.
void CIntersectSelector::SelectNode(int index) {
    if (m_nodeEnd <= m_nodeStart) return;
    m_selected = std::clamp(index, m_nodeStart, m_nodeEnd - 1);
    ShowSelection();
}

// Wraps round: in the range 2 to 4, the step back from 2 goes to 4.
void CIntersectSelector::SelectPrevious() {
    if (m_selected < 0 || m_selected <= m_nodeStart)
        SelectNode(m_nodeEnd - 1);
    else
        SelectNode(m_selected - 1);
}

void CIntersectSelector::SelectNext() {
    if (m_selected < 0)
        SelectNode(m_nodeStart == 0 ? 0 : m_nodeEnd - 1);
    else
        SelectNode(m_selected + 1 >= m_nodeEnd ? m_nodeStart : m_selected + 1);
}

// m_result keeps the last point, so GetResult is meaningful only after IDOK, which OnOK gives only
// with a selection.
void CIntersectSelector::ClearSelection() {
    m_selected = -1;
    for (CString& text : m_coordinates) text.Empty();
    if (IsWindow()) {
        SetDlgItemText(IDC_X, "");
        SetDlgItemText(IDC_Y, "");
        SetDlgItemText(IDC_Z, "");
        for (int node = 0; node < kNodes; ++node) CheckDlgButton(IDC_POINT_1 + node, 0);
        Redraw();
    }
}

// m_selected must be a valid node here, as it indexes both the points and the descriptions. The
// result stays in unscaled part coordinates, while the texts carry the display unit. Result, texts
// and description are set even without a window.
void CIntersectSelector::ShowSelection() {
    VecCopy(m_result, m_nodes[m_selected], 3);
    for (int axis = 0; axis < 3; ++axis) m_coordinates[axis] = Coordinate(m_result[axis]);
    const UINT descriptions[kNodes] = {kIdsTangentOnArc, kIdsBisectPoint, kIdsTangentOnLine, kIdsIntersection,
                                       kIdsIntersection};
    m_description = AfxLoadString(descriptions[m_selected]);
    if (!IsWindow()) return;
    SetDlgItemText(IDC_X, m_coordinates[0].c_str());
    SetDlgItemText(IDC_Y, m_coordinates[1].c_str());
    SetDlgItemText(IDC_Z, m_coordinates[2].c_str());
    SetDlgItemText(IDC_NOTE2, m_description.c_str());
    CheckRadioButton(IDC_POINT_1, IDC_POINT_1 + kNodes - 1, IDC_POINT_1 + m_selected);
    Redraw();
}

void CIntersectSelector::GetResult(double out[3]) const { VecCopy(out, m_result, 3); }

void CIntersectSelector::OnOK() { EndDialog(m_selected >= 0 ? IDOK : IDCANCEL); }

BOOL CIntersectSelector::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = int(wParam & 0xFFFF);
    if (id >= IDC_POINT_1 && id < IDC_POINT_1 + kNodes) {
        SelectNode(id - IDC_POINT_1);
        return TRUE;
    }
    if (id == IDC_SHOW_POINTS) {
        ShowPoints(!m_showPoints);
        return TRUE;
    }
    if (id == IDC_ZOOM) {
        SetZoom(IsDlgButtonChecked(IDC_ZOOM) != 0);
        return TRUE;
    }
    return CDialogDefault::OnCommand(wParam, lParam);
}

LRESULT CIntersectSelector::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_HOTKEY) {
        if (wParam == WPARAM(kHotKeyUp)) SelectPrevious();
        if (wParam == WPARAM(kHotKeyDown)) SelectNext();
        return 0;
    }
    return CDialogDefault::WindowProc(message, wParam, lParam);
}

void CIntersectSelector::OnDestroy() {
    if (m_hotKeys) {
        UnregisterHotKey(this, kHotKeyUp);
        UnregisterHotKey(this, kHotKeyDown);
        // Cleared so that a second call releases nothing.
        m_hotKeys = false;
    }
    CDialogDefault::OnDestroy();
}
