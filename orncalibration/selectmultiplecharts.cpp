/*
 * Edits four chart groups, one for each axis and one for all axes, through a single working copy.
 * m_nSelection and m_Layout hold the choice on screen; OnAxisChoice and OnOK store them in
 * m_nGroups and m_nLayouts, from which the caller reads the result. A tick passes through
 * ChangeSelection, then ShowSelected, which closes gaps, then RefreshPreview, which relies on the
 * gaps being closed. The caller sets groups and layouts before the dialog opens, because
 * OnInitDialog builds the tree and preview from them.
 */
#include "selectmultiplecharts.h"
#include <algorithm>
#include "framework/gui/ddx.h"
#include "framework/gui/keyboard.h"
#include "framework/gui/msgbox.h"
#include "orncalibrationdoc.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CSelectMultipleCharts, CDialog)
    ON_NOTIFY(NM_CLICK, IDC_GROUP_TREE, OnTreeClick)
    ON_NOTIFY(TVN_KEYDOWN, IDC_GROUP_TREE, OnTreeKeyDown)
    ON_BN_CLICKED(IDC_GROUP_CLEAR, OnClearChecks)
    ON_BN_CLICKED(IDC_GROUP_REBUILD, OnRebuildTree)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_PREVIEW_FIRST, IDC_PREVIEW_LAST, OnPreview)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_AXIS_X, IDC_GROUP_ALL_AXES, OnAxisChoice)
END_MESSAGE_MAP()

const UINT CSelectMultipleCharts::kPreviewIds[9] = {1183, 1187, 1184, 1191, 1188, 1185, 1189, 1186, 1190};

namespace {
const UINT kAxisCaptions[3] = {IDS_X_AXIS, IDS_Y_AXIS, IDS_Z_AXIS};
// Indexed by axis choice, so the order must stay X, Y, Z, all axes.
const UINT kAxisButtons[4] = {IDC_AXIS_X, IDC_AXIS_Y, IDC_AXIS_Z, IDC_GROUP_ALL_AXES};
}  // namespace

CSelectMultipleCharts::CSelectMultipleCharts(COrnCalibrationDoc* pDoc, CWnd* pParent)
    : CDialog(IDD_SELECT_MULTIPLE, pParent), m_pDoc(pDoc) {}

void CSelectMultipleCharts::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GROUP_TREE, m_Tree);
}

void CSelectMultipleCharts::SetGroup(const std::int32_t slots[6], int axisChoice) {
    if (axisChoice < 0 || axisChoice > 3) return;
    std::copy(slots, slots + 6, m_nGroups[axisChoice]);
    // The dialog opens on choice 3, so this group must also go into the working copy.
    if (axisChoice == 3) std::copy(slots, slots + 6, m_nSelection);
}

void CSelectMultipleCharts::SetLayouts(int allAxes, int x, int y, int z) {
    // The parameters begin with all axes, but the arrays keep it last, at index 3.
    const int words[4] = {x, y, z, allAxes};
    for (int i = 0; i < 4; ++i) {
        m_nLayouts[i] = words[i];
        m_bThreeOnGrid[i] = words[i] == CChartFlags::ThreeOnGrid;
        m_bFourOnGrid[i] = words[i] == CChartFlags::FourOnGrid;
    }
    m_Layout.SetFlags(allAxes);
}

void CSelectMultipleCharts::GetGroup(int axisChoice, std::int32_t slots[6]) const {
    if (axisChoice >= 0 && axisChoice <= 3) std::copy(m_nGroups[axisChoice], m_nGroups[axisChoice] + 6, slots);
}

int CSelectMultipleCharts::GetLayout(int axisChoice) const {
    return axisChoice >= 0 && axisChoice <= 3 ? m_nLayouts[axisChoice] : 0;
}

BOOL CSelectMultipleCharts::OnInitDialog() {
    CDialog::OnInitDialog();
    // Taking the style off and putting it on again makes the tree set up its check boxes now,
    // before BuildTree adds items and ticks them.
    m_Tree.ModifyStyle(TVS_CHECKBOXES, 0);
    m_Tree.ModifyStyle(0, TVS_CHECKBOXES);
    SetWindowText("Select Multiple Charts");
    SetDlgItemText(IDC_GROUP_NOTE, OcLoadString(IDS_SELECT_GROUP_NOTE).c_str());
    CheckRadioButton(IDC_AXIS_X, IDC_GROUP_ALL_AXES, kAxisButtons[m_nAxisChoice]);
    BuildTree();
    RefreshPreview(FALSE);
    return TRUE;
}

void CSelectMultipleCharts::BuildTree() {
    m_Tree.DeleteAllItems();
    // The old item handles end with DeleteAllItems, and a new item could get the same handle
    // value, so stale entries must go.
    m_boxShown.clear();
    if (m_pDoc) {
        int n = 0;
        for (const CDocData& chart : m_pDoc->m_Charts.m_Charts) {
            // Counted before the axis filter, so the label keeps the chart's place in the project:
            // with axes X, Y, X and choice 0 the tree shows <0> and <2>.
            const int position = n++;
            if (m_nAxisChoice != 3 && m_nAxisChoice != chart.m_nAxis) continue;
            const CString axis = chart.m_nAxis >= 0 && chart.m_nAxis <= 2 ? OcLoadString(kAxisCaptions[chart.m_nAxis]) : CString();
            HTREEITEM item = m_Tree.InsertRootItem(
                FormatString("%s <%d> %s", chart.m_strName.c_str(), position, axis.c_str()).c_str(),
                DWORD_PTR(chart.m_nChartNumber));
            if (!item) continue;
            const BOOL ticked = std::find(m_nSelection, m_nSelection + 6, chart.m_nChartNumber) != m_nSelection + 6;
            m_Tree.SetCheck(item, ticked);
            m_boxShown[item] = ticked;
        }
    }
    ShowSelected();
}

void CSelectMultipleCharts::Compact(std::int32_t slots[6]) {
    // Moves the used slots to the front in ticking order: {4, -1, 7, -1, -1, -1} becomes {4, 7,
    // -1, -1, -1, -1}.
    std::stable_partition(slots, slots + 6, [](std::int32_t s) { return s != -1; });
}

void CSelectMultipleCharts::ShowSelected() {
    // This changes the selection itself, not just the text; the loop below stops at the first -1,
    // and ShowPreview reads the slots from the front.
    Compact(m_nSelection);
    CString text;
    for (std::int32_t s : m_nSelection) {
        if (s == -1) break;
        if (!text.empty()) text += ", ";
        text += FormatString("%d", s);
    }
    SetDlgItemText(IDC_GROUP_SELECTED, text.empty() ? "No Checks" : text.c_str());
}

BOOL CSelectMultipleCharts::ChangeSelection(int chart, BOOL checked) {
    if (!checked) {
        // Unticking a chart that holds no slot changes nothing and still succeeds, as happens
        // after a refused seventh tick.
        std::replace(m_nSelection, m_nSelection + 6, chart, -1);
        return TRUE;
    }
    std::int32_t* slot = std::find(m_nSelection, m_nSelection + 6, -1);
    if (slot == m_nSelection + 6) return FALSE;
    *slot = chart;
    return TRUE;
}

namespace {
void TellSixCharts() {
    AfxMessageBox("Note: You can only select up to 6 charts!\nPlease correct your choices and\nHit the <ReBuild Tree> button.",
                  MB_OK);
}
}  // namespace

void CSelectMultipleCharts::OnTreeClick(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem;
    if (!item) return;
    // The box is read here as already changed. If a seventh chart is refused, its box stays ticked
    // without a slot until it is unticked or the tree is rebuilt from the selection.
    const BOOL box = m_Tree.GetCheck(item);
    if (m_boxShown.count(item) && m_boxShown[item] == box) return;
    m_Tree.SelectItem(item);
    m_boxShown[item] = box;
    if (!ChangeSelection(int(m_Tree.GetItemData(item)), box)) TellSixCharts();
    ShowSelected();
    RefreshPreview(TRUE);
}

// The space bar comes before the tree toggles the selected item's box.
void CSelectMultipleCharts::OnTreeKeyDown(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    if (reinterpret_cast<NMTVKEYDOWN*>(pNMHDR)->wVKey != VK_SPACE) return;
    HTREEITEM item = m_Tree.GetSelectedItem();
    if (!item) return;
    const BOOL wanted = !m_Tree.GetCheck(item);
    if (ChangeSelection(int(m_Tree.GetItemData(item)), wanted)) {
        m_boxShown[item] = wanted;
    } else {
        TellSixCharts();
        // The tree's own toggle is still to come and will turn this tick off, which is why the map
        // records FALSE.
        m_Tree.SetCheck(item, TRUE);
        m_boxShown[item] = FALSE;
    }
    ShowSelected();
    RefreshPreview(TRUE);
}

// With TRUE the layout is chosen anew from the number of ticks; with FALSE the present m_Layout is
// kept and only drawn again.
void CSelectMultipleCharts::RefreshPreview(BOOL newLayout) {
    int count = 0;
    for (std::int32_t s : m_nSelection) count += s != -1;
    // The grid arrangement the operator chose for this axis survives a new tick.
    if (newLayout) {
        m_Layout.SetDefault(count);
        if (count == 3 && m_bThreeOnGrid[m_nAxisChoice]) m_Layout.SetFlags(CChartFlags::ThreeOnGrid);
        if (count == 4 && m_bFourOnGrid[m_nAxisChoice]) m_Layout.SetFlags(CChartFlags::FourOnGrid);
    }
    const BOOL threeGrid = m_bThreeOnGrid[m_nAxisChoice], fourGrid = m_bFourOnGrid[m_nAxisChoice];
    switch (m_Layout.GetFlags()) {
    case CChartFlags::TwoUp: ShowPreview({0, 2}); break;
    case CChartFlags::ThreeDown:
    // The axis flag, not the layout word, picks the drawing for three and four charts, so code
    // that changes one must change the other.
    case CChartFlags::ThreeOnGrid: threeGrid ? ShowPreview({0, 1, 3}) : ShowPreview({0, 2, 5}); break;
    case CChartFlags::FourDown:
    case CChartFlags::FourOnGrid: fourGrid ? ShowPreview({0, 1, 2, 4}) : ShowPreview({0, 2, 5, 7}); break;
    case CChartFlags::Five: ShowPreview({0, 1, 3, 5, 6}); break;
    case CChartFlags::Six: ShowPreview({0, 1, 2, 4, 5, 6}); break;
    default: ShowPreview({});
    }
}

void CSelectMultipleCharts::ShowPreview(std::initializer_list<int> positions) {
    for (int p = 0; p < 9; ++p) {
        m_strPreview[p].Empty();
        m_bPreviewShown[p] = FALSE;
    }
    int entry = 0;
    for (int p : positions) {
        m_bPreviewShown[p] = TRUE;
        // Charts fill the positions in ticking order: with charts 5 and 8 and positions {0, 2},
        // position 0 shows 5 and position 2 shows 8. A list may hold six positions at most, the
        // size of m_nSelection.
        m_strPreview[p] = FormatString("%d", m_nSelection[entry++]);
    }
    // Goes through all nine buttons so that those left from the previous layout are hidden.
    for (int p = 0; p < 9; ++p) {
        SetDlgItemText(int(kPreviewIds[p]), m_strPreview[p].c_str());
        if (CWnd* button = GetDlgItem(int(kPreviewIds[p]))) button->ShowWindow(m_bPreviewShown[p] ? SW_SHOW : SW_HIDE);
    }
}

// Which button was clicked does not matter; a click on any of them swaps the arrangement, and
// layouts other than three or four charts are left alone.
void CSelectMultipleCharts::OnPreview(UINT) {
    switch (m_Layout.GetFlags()) {
    case CChartFlags::ThreeOnGrid:
        m_Layout.SetFlags(CChartFlags::ThreeDown);
        m_bThreeOnGrid[m_nAxisChoice] = FALSE;
        break;
    case CChartFlags::ThreeDown:
        m_Layout.SetFlags(CChartFlags::ThreeOnGrid);
        m_bThreeOnGrid[m_nAxisChoice] = TRUE;
        break;
    case CChartFlags::FourOnGrid:
        m_Layout.SetFlags(CChartFlags::FourDown);
        m_bFourOnGrid[m_nAxisChoice] = FALSE;
        break;
    case CChartFlags::FourDown:
        m_Layout.SetFlags(CChartFlags::FourOnGrid);
        m_bFourOnGrid[m_nAxisChoice] = TRUE;
        break;
    default: return;
    }
    RefreshPreview(FALSE);
}

// The subtraction needs the X, Y and Z button ids to be consecutive.
int CSelectMultipleCharts::AxisChoiceOf(UINT id) { return id == IDC_GROUP_ALL_AXES ? 3 : int(id - IDC_AXIS_X); }

void CSelectMultipleCharts::OnAxisChoice(UINT id) {
    // The message map passes a whole id range here, and the note is not an axis choice.
    if (id == IDC_GROUP_NOTE) return;
    // The old choice must be stored before m_nAxisChoice changes. Going from all axes to X saves
    // into index 3 and then loads index 0.
    m_nLayouts[m_nAxisChoice] = m_Layout.GetFlags();
    std::copy(m_nSelection, m_nSelection + 6, m_nGroups[m_nAxisChoice]);
    m_nAxisChoice = AxisChoiceOf(id);
    m_Layout.SetFlags(m_nLayouts[m_nAxisChoice]);
    std::copy(m_nGroups[m_nAxisChoice], m_nGroups[m_nAxisChoice] + 6, m_nSelection);
    BuildTree();
    RefreshPreview(FALSE);
}

void CSelectMultipleCharts::OnClearChecks() {
    // Clears only the choice on screen; the stored groups of the other choices remain.
    std::fill(m_nSelection, m_nSelection + 6, -1);
    BuildTree();
    RefreshPreview(TRUE);
}

void CSelectMultipleCharts::OnOK() {
    m_nLayouts[m_nAxisChoice] = m_Layout.GetFlags();
    std::copy(m_nSelection, m_nSelection + 6, m_nGroups[m_nAxisChoice]);
    EndDialog(IDOK);
}
