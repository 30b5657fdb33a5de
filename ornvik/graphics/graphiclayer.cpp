/*
 * Manages the named views kept in the first step of a part program: it lists them in a tree, adds
 * the current view of the graphics window, renames or removes them, and applies one back. Each
 * tree item carries just the view's id, and the record is looked up in the program again whenever
 * it is needed, so no record pointer is held between commands. Ids come from a counter in the
 * program, which is also the upper end of the search when the tree is filled. Set Active and Show
 * share one way of applying a view, and a public flag tells the opener that the picture has to be
 * refreshed.
 */
#include "graphiclayer.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/placement.h"
#include "framework/gui/treectrl.h"
#include "ornvik/geometry/viewattrib.h"
#include "ornvik/graphics/graphicwin.h"
#include "ornvik/model/mainobject.h"

IMPLEMENT_DYNAMIC(CGraphicLayer, CDialogDefault)

namespace {
using D = CGraphicLayer;
// Read in OnInitDialog and written in OnDestroy; both have to use the same key.
constexpr const char* kPlacementKey = "GrViews";

// TVS_EDITLABELS lets a view be renamed in the tree itself; OnNotify takes the new name.
const CDialogTemplateRegistration kTemplate(
    {D::IDD,
     "Graphic Views Control",
     220,
     150,
     {
         {DlgItemKind::TreeView, D::IDC_VIEWS, "", 6, 6, 140, 120, TVS_HASLINES | TVS_EDITLABELS},
         {DlgItemKind::PushButton, D::IDC_DELETE, "&Delete", 154, 6, 60, 14},
         {DlgItemKind::PushButton, D::IDC_ADD_NEW, "Add &New", 154, 24, 60, 14},
         {DlgItemKind::PushButton, D::IDC_SET_ACTIVE, "Set &Active", 154, 42, 60, 14},
         {DlgItemKind::PushButton, D::IDC_SHOW, "&Show", 154, 60, 60, 14},
         {DlgItemKind::DefPushButton, IDOK, "OK", 154, 112, 60, 14},
         {DlgItemKind::LText, CDialogDefault::IDC_NOTE, "", 6, 132, 208, 12},
     }});
}  // namespace

BEGIN_MESSAGE_MAP(CGraphicLayer, CDialogDefault)
    ON_COMMAND(IDC_DELETE, OnDelete)
    ON_COMMAND(IDC_ADD_NEW, OnAddNew)
    ON_COMMAND(IDC_SET_ACTIVE, OnSetActive)
    ON_COMMAND(IDC_SHOW, OnShow)
END_MESSAGE_MAP()

CGraphicLayer::CGraphicLayer(CGraphicWin& graphics, MainObject& program, CWnd* parent)
    : CDialogDefault(IDD, parent), m_graphics(graphics), m_program(program) {}

void CGraphicLayer::StoreView(const CGraphicWin& g, CViewAttrib& view) {
    // The record is a flat row of thirteen numbers: 0 the axis scale, 1 to 3 the half sizes, 4 to
    // 6 the pan, 7 to 9 the model centre, 10 to 12 the rotations. LoadView reads the same places,
    // so the two must change together.
    double* s = view.m_state;
    s[0] = g.m_AxisScale;
    for (int i = 0; i < 3; ++i) {
        s[1 + i] = g.m_HalfSize[i];
        s[4 + i] = g.m_Pan[i];
        s[7 + i] = g.m_ModelCentre[i];
    }
    s[10] = g.m_RotX;
    s[11] = g.m_RotY;
    s[12] = g.m_RotZ;
}

// Sets the members only; drawing the view is left to the caller.
void CGraphicLayer::LoadView(const CViewAttrib& view, CGraphicWin& g) {
    const double* s = view.m_state;
    g.m_AxisScale = s[0];
    for (int i = 0; i < 3; ++i) {
        g.m_HalfSize[i] = s[1 + i];
        g.m_Pan[i] = s[4 + i];
        g.m_ModelCentre[i] = s[7 + i];
    }
    g.m_RotX = s[10];
    g.m_RotY = s[11];
    g.m_RotZ = s[12];
}

// Null when the control is missing or is not a tree, which the callers test for.
CTreeCtrl* CGraphicLayer::Tree() const { return dynamic_cast<CTreeCtrl*>(GetDlgItem(IDC_VIEWS)); }

BOOL CGraphicLayer::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    FillTree();
    WINDOWPLACEMENT wp;
    if (AfxReadWindowPlacement("Settings", kPlacementKey, wp)) SetWindowPlacement(&wp);
    return TRUE;
}

void CGraphicLayer::FillTree() {
    const int counter = m_program.FirstStepAttrib(kGetViewCounter, 0);
    CTreeCtrl* tree = Tree();
    // A counter of 0 means that no view has been numbered yet, so there is nothing to list.
    if (counter == 0 || !tree) return;
    tree->DeleteAllItems();
    const int current = m_program.FirstStepAttrib(kGetCurrentView, 0);
    CString note;
    // Deleting leaves gaps, because the counter is not lowered: with views 1 to 3 and number 2
    // removed, the loop still runs to 3 and passes over the missing record.
    for (int id = 1; id <= counter; ++id) {
        const CViewAttrib* view = m_program.FindFirstStepViewAttrib(id);
        if (!view) continue;
        tree->SetItemData(tree->InsertItem(view->m_strName.GetString()), DWORD_PTR(id));
        if (id == current) note = FormatString("Current View :%s", view->m_strName.GetString());
    }
    // When the current view is not among the records the note is empty, which also wipes the text
    // from before.
    SetNoteText(note.GetString());
}

int CGraphicLayer::SelectedId() const {
    CTreeCtrl* tree = Tree();
    HTREEITEM item = tree ? tree->GetSelectedItem() : nullptr;
    // Ids start at 1, so 0 is free to mean that nothing is selected.
    return item ? int(tree->GetItemData(item)) : 0;
}

// The counter stays, so that no id is given out twice.
void CGraphicLayer::OnDelete() {
    const int id = SelectedId();
    if (id == 0) return;
    m_program.FirstStepAttrib(kRemoveView, id);
    FillTree();
}

void CGraphicLayer::OnAddNew() {
    // With the counter at 2 the new view gets id 3 and the name "Viewport 3".
    const int id = m_program.FirstStepAttrib(kGetViewCounter, 0) + 1;
    auto* view = new CViewAttrib;
    view->m_nNumber = id;
    view->m_strName = FormatString("Viewport %d", id);
    StoreView(m_graphics, *view);
    // The name is copied first because the record is handed over in the next step and is not
    // touched through this pointer afterwards.
    const CString name = view->m_strName;
    // It counts as failed only if the call gives 0 and the record cannot be found either. The
    // counter is then left alone and the number is used for the next attempt.
    if (m_program.AddViewAttrib(view) == 0 && !m_program.FindFirstStepViewAttrib(id)) return;
    if (CTreeCtrl* tree = Tree()) tree->SetItemData(tree->InsertItem(name.GetString()), DWORD_PTR(id));
    m_program.FirstStepAttrib(kSetViewCounter, id);
}

// Gives false, with nothing changed, when no item is selected or its record is gone.
bool CGraphicLayer::ApplySelectedView() {
    const int id = SelectedId();
    const CViewAttrib* view = id ? m_program.FindFirstStepViewAttrib(id) : nullptr;
    if (!view) return false;
    LoadView(*view, m_graphics);
    SetNoteText(FormatString("Current View :%s", view->m_strName.GetString()).GetString());
    m_program.FirstStepAttrib(kSetCurrentView, id);
    return true;
}

void CGraphicLayer::OnSetActive() {
    if (SelectedId() == 0) return;
    // The dialog closes without drawing; the flag makes CGraphicWin::OnGraphicLayers refresh
    // afterwards.
    m_bViewApplied = true;
    ApplySelectedView();
    OnOK();
}

void CGraphicLayer::OnShow() {
    if (!ApplySelectedView()) return;
    m_bViewApplied = true;
    // The dialog stays open here, so the picture is refreshed at once for the operator to compare
    // views.
    m_graphics.OnRefresh();
}

BOOL CGraphicLayer::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (!hdr || hdr->idFrom != UINT_PTR(IDC_VIEWS)) return CDialogDefault::OnNotify(wParam, lParam, pResult);
    LRESULT result = 0;
    switch (hdr->code) {
    case NM_DBLCLK:
        OnSetActive();
        break;
    case TVN_BEGINLABELEDIT:
        // OnOK needs to know this to tell an Enter meant for the label from one meant for the
        // dialog.
        m_bEditingLabel = true;
        break;
    case TVN_ENDLABELEDIT: {
        m_bEditingLabel = false;
        const auto* info = reinterpret_cast<const NMTVDISPINFO*>(hdr);
        const int id = SelectedId();
        // The text is null when the edit was cancelled. A result of 1 tells the tree to keep the
        // new label; 0 puts the old one back.
        if (info->item.pszText && id != 0) {
            m_program.SetViewAttribName(id, info->item.pszText);
            result = 1;
        }
        break;
    }
    default:
        return CDialogDefault::OnNotify(wParam, lParam, pResult);
    }
    if (pResult) *pResult = result;
    return TRUE;
}

// Enter while a label is edited ends the edit, not the dialog.
void CGraphicLayer::OnOK() {
    if (m_bEditingLabel) {
        // FALSE ends the edit with its text kept. The tree then reports the end of the edit, which
        // clears the flag, so the next Enter closes the dialog.
        if (CTreeCtrl* tree = Tree()) tree->EndEditLabelNow(FALSE);
        return;
    }
    CDialogDefault::OnOK();
}

void CGraphicLayer::OnDestroy() {
    // Has to come before the base class, while the window still has a placement to read.
    SaveWindowPlacement("Settings", kPlacementKey);
    CDialogDefault::OnDestroy();
}
