/*
 * Lists the program's numbered features as check boxes and passes each tick on to the results
 * list. A tree item and its results row are linked by an equal item value, kItemOffset plus the
 * feature number, so neither side needs the other's position. Ticks travel from the tree to the
 * results; nothing here carries a selection back.
 */
#include "featuretreedlg.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/placement.h"
#include "mainwnd.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/results/resultwin.h"

IMPLEMENT_DYNAMIC(CFeatureTreeDlg, CDialogDefault)

namespace {
constexpr const char* kSection = "Settings";
constexpr const char* kPlacementKey = "Feature Tree";

const CDialogTemplateRegistration kTemplate(
    {CFeatureTreeDlg::IDD,
     "Ornvik Feature Tree",
     160,
     200,
     {
         {DlgItemKind::TreeView, CFeatureTreeDlg::IDC_TREE, "Tree1", 0, 0, 160, 200, TVS_CHECKBOXES},
     }});
}  // namespace

BEGIN_MESSAGE_MAP(CFeatureTreeDlg, CDialogDefault)
    ON_NOTIFY(NM_CLICK, IDC_TREE, OnClickTree)
    ON_NOTIFY(TVN_BEGINDRAG, IDC_TREE, OnBeginDragTree)
END_MESSAGE_MAP()

CFeatureTreeDlg::CFeatureTreeDlg(MainWnd& wnd, const CInspectionDocument& document)
    : CDialogDefault(IDD, &wnd), m_wnd(wnd), m_document(document) {}

void CFeatureTreeDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TREE, m_tree);
}

BOOL CFeatureTreeDlg::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    WINDOWPLACEMENT wp;
    // With no stored placement the dialog keeps the size and position of its template.
    if (AfxReadWindowPlacement(kSection, kPlacementKey, wp)) SetWindowPlacement(&wp);
    FillTree();
    return TRUE;
}

// The tree is hidden while it is refilled, which spares the redraw for each inserted item. An
// empty program returns early and leaves the tree hidden.
void CFeatureTreeDlg::FillTree() {
    m_tree.ShowWindow(SW_HIDE);
    m_tree.DeleteAllItems();
    if (m_document.IsProgramEmpty(0)) return;
    if (const MainObject* program = m_document.GetProgramObject(1))
        program->ForEachStep([this](ent_tp& step) {
            // Steps without a feature number get no item. Feature 7 gets the value kItemOffset +
            // 7, which SetResultsRowCheck later looks for.
            if (step.featureNumber >= 1)
                m_tree.InsertRootItem(step.GetDescription(true, true, true, 0, true, true).c_str(),
                                      DWORD_PTR(ResultWin::kItemOffset + step.featureNumber));
            return true;
        });
    m_tree.ShowWindow(SW_SHOW);
}

// The framework tells the click once the box has changed: the row follows the box as it now is.
void CFeatureTreeDlg::OnClickTree(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    const HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem;
    // A click on empty space names no item and changes nothing.
    if (!item) return;
    m_tree.SelectItem(item);
    SetResultsRowCheck(m_tree.GetItemData(item), m_tree.GetCheck(item));
}

// The drag shows where it began and nothing more: the tree's order is the program's, which no drop changes.
void CFeatureTreeDlg::OnBeginDragTree(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    const POINT at = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->ptDrag;
    const HTREEITEM item = m_tree.HitTest(CPoint(at.x, at.y));
    // Where no item lies under the pointer, the null handle clears the selection, and below it
    // removes the insertion mark.
    m_tree.SelectItem(item);
    if (item) m_tree.SelectDropTarget(item);
    m_tree.SetInsertMark(item, FALSE);
}

void CFeatureTreeDlg::SetResultsRowCheck(DWORD_PTR itemData, BOOL state) {
    // Zero stands for no item value, so no row is searched for.
    if (itemData == 0) return;
    ResultWin& results = m_wnd.m_ResultWin;
    const int count = results.GetCount();
    for (int row = 0; row < count; ++row) {
        if (results.GetItemData(row) != itemData) continue;
        results.SetSel(row, state);
        results.Invalidate(FALSE);
        // Called directly after the row changes, so that whatever follows the results selection is
        // brought up to date at once.
        m_wnd.OnResultSelChange();
        return;
    }
}

void CFeatureTreeDlg::OnSize(UINT nType, int cx, int cy) {
    CDialogDefault::OnSize(nType, cx, cy);
    // Size messages can arrive while the dialog is being created, before DoDataExchange has
    // attached the tree.
    if (m_tree.IsWindow()) m_tree.MoveWindow(0, 0, cx, cy, TRUE);
}

void CFeatureTreeDlg::OnDestroy() {
    CDialogDefault::OnDestroy();
    // Written under the same section and key that OnInitDialog reads.
    SaveWindowPlacement(kSection, kPlacementKey);
}
