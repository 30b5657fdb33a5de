#include "intersectselector.h"
#include <algorithm>
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/hotkey.h"
#include "framework/gui/keyboard.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CIntersectSelector, CDialogDefault)

namespace {
constexpr UINT kIdsTangentOnArc = 2472, kIdsBisectPoint = 2473, kIdsTangentOnLine = 2474, kIdsIntersection = 1098;
constexpr const char* kGroupedNote =
    "NOTE: The %d data points are grouped together and are not displayed as seperate nodes!\nUse <Zoom In> to expand.";

std::vector<CDialogItem> Items() {
    std::vector<CDialogItem> items = {
        {DlgItemKind::Picture, CIntersectSelector::IDC_PLOT, "", 7, 7, 160, 120},
        {DlgItemKind::LText, CDialogDefault::IDC_NOTE, "", 7, 131, 160, 20},
        {DlgItemKind::LText, -1, "X :", 175, 7, 14, 10},
        {DlgItemKind::LText, CIntersectSelector::IDC_X, "", 190, 7, 70, 10},
        {DlgItemKind::LText, -1, "Y :", 175, 19, 14, 10},
        {DlgItemKind::LText, CIntersectSelector::IDC_Y, "", 190, 19, 70, 10},
        {DlgItemKind::LText, -1, "Z :", 175, 31, 14, 10},
        {DlgItemKind::LText, CIntersectSelector::IDC_Z, "", 190, 31, 70, 10},
        {DlgItemKind::LText, CDialogDefault::IDC_NOTE2, "", 175, 45, 90, 30},
        {DlgItemKind::DefPushButton, IDOK, "&Select", 175, 95, 50, 14},
        {DlgItemKind::PushButton, IDCANCEL, "Cancel", 175, 113, 50, 14},
    };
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
}  // namespace

CIntersectSelector::CIntersectSelector(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

void CIntersectSelector::SetData(int firstId, int secondId) {
    m_firstId = firstId;
    m_secondId = secondId;
}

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
    m_hotKeys = RegisterHotKey(this, kHotKeyUp, 0, VK_UP) && RegisterHotKey(this, kHotKeyDown, 0, VK_DOWN);
    if (m_mode < 0 || m_nodeEnd <= m_nodeStart) {
        EndDialog(IDCANCEL);
        return result;
    }
    if (m_nodeEnd - m_nodeStart == 1) {
        SelectNode(m_nodeStart);
        EndDialog(IDOK);
        return result;
    }
    for (int node = 0; node < kNodes; ++node) {
        const bool offered = node >= m_nodeStart && node < m_nodeEnd;
        for (int axis = 0; axis < 3; ++axis)
            SetDlgItemText(IDC_FIRST_ROW + 3 * node + axis, offered ? Coordinate(m_nodes[node][axis]).c_str() : "");
    }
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

void CIntersectSelector::SelectNode(int index) {
    if (m_nodeEnd <= m_nodeStart) return;
    m_selected = std::clamp(index, m_nodeStart, m_nodeEnd - 1);
    ShowSelection();
}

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

void CIntersectSelector::ClearSelection() {
    m_selected = -1;
    for (CString& text : m_coordinates) text.Empty();
    if (IsWindow()) {
        SetDlgItemText(IDC_X, "");
        SetDlgItemText(IDC_Y, "");
        SetDlgItemText(IDC_Z, "");
        for (int node = 0; node < kNodes; ++node) CheckDlgButton(IDC_POINT_1 + node, 0);
    }
}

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
}

void CIntersectSelector::GetResult(double out[3]) const { VecCopy(out, m_result, 3); }

void CIntersectSelector::OnOK() { EndDialog(m_selected >= 0 ? IDOK : IDCANCEL); }

BOOL CIntersectSelector::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = int(wParam & 0xFFFF);
    if (id >= IDC_POINT_1 && id < IDC_POINT_1 + kNodes) {
        SelectNode(id - IDC_POINT_1);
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
        m_hotKeys = false;
    }
    CDialogDefault::OnDestroy();
}
