/*
 * Lets the operator build the list of features the ordered report prints, working directly on the
 * host's live report order and not on a copy. The source tree lists the program's features and the
 * order tree mirrors the list: an edit changes the list first, marks it modified, then refills the
 * order tree from it. The header step keeps the saved list and the two print options, which are
 * read on opening and written by Save List or on closing. Both ways out end in Close, which
 * empties the live list, so whatever must last has to be stored before that.
 */
#include "ornvik/report/reportcontrol.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/placement.h"
#include "ornvik/model/arraystorage.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/ctlcolor.h"

IMPLEMENT_DYNAMIC(CReportControl, CDialogDefault)

namespace {
using D = CReportControl;
// The order's position that appends an entry as it is.
constexpr unsigned kAppendAsIs = 32000;

const CDialogTemplateRegistration kTemplate({D::IDD, "Ornvik Report Order Control", 360, 236, {
    {DlgItemKind::LText, -1, "Program Features", 7, 6, 140, 9},
    {DlgItemKind::TreeView, D::IDC_SOURCE, "", 7, 17, 140, 150},
    {DlgItemKind::PushButton, D::IDC_APPEND, "&Append >>", 153, 17, 54, 14},
    {DlgItemKind::PushButton, D::IDC_INSERT, "&Insert >>", 153, 35, 54, 14},
    {DlgItemKind::PushButton, D::IDC_REMOVE, "&Remove", 153, 53, 54, 14},
    {DlgItemKind::PushButton, D::IDC_MOVE_UP, "Move Up", 153, 71, 54, 14},
    {DlgItemKind::PushButton, D::IDC_MOVE_DOWN, "Move Down", 153, 89, 54, 14},
    {DlgItemKind::PushButton, D::IDC_CLEAR_ALL, "&Clear All", 153, 107, 54, 14},
    {DlgItemKind::PushButton, D::IDC_SAVE_LIST, "&Save List", 153, 129, 54, 14},
    {DlgItemKind::PushButton, D::IDC_READ_LIST, "R&ead List", 153, 147, 54, 14},
    {DlgItemKind::LText, -1, "Report Order", 213, 6, 140, 9},
    {DlgItemKind::TreeView, D::IDC_ORDER, "", 213, 17, 140, 150},
    {DlgItemKind::CheckBox, D::IDC_REPORTABLE_ONLY, "Show Only Reportable Features", 7, 174, 150, 10},
    {DlgItemKind::CheckBox, D::IDC_PRINT_AT_END, "Print at end of inspection run", 7, 188, 150, 10},
    {DlgItemKind::CheckBox, D::IDC_USE_PRINT_TAGS, "Use Print Tags", 7, 202, 150, 10},
    {DlgItemKind::PushButton, D::IDC_PRINT_NOW, "&Print Now", 213, 174, 54, 14},
    {DlgItemKind::DefPushButton, IDOK, "OK", 240, 216, 54, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 299, 216, 54, 14},
}});

// Gives null without a program or header step, and also when the header has no attributes and
// create is false. Readers pass false, so that opening the dialog adds nothing to the program;
// writers pass true.
CDataArray* HeaderAttributes(MainObject* program, bool create) {
    ent_tp* header = program ? program->GetHeaderStep() : nullptr;
    if (!header) return nullptr;
    if (!header->attributes && create) header->CreateDataArray();
    return header->attributes;
}
}  // namespace

// Clicks and selection changes share a handler per tree, so that moving through a tree with the
// arrow keys switches the buttons just as the mouse does.
BEGIN_MESSAGE_MAP(CReportControl, CDialogDefault)
    ON_BN_CLICKED(IDC_APPEND, OnAppend)
    ON_BN_CLICKED(IDC_INSERT, OnInsert)
    ON_BN_CLICKED(IDC_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_MOVE_UP, OnMoveUp)
    ON_BN_CLICKED(IDC_MOVE_DOWN, OnMoveDown)
    ON_BN_CLICKED(IDC_CLEAR_ALL, OnClearAll)
    ON_BN_CLICKED(IDC_PRINT_NOW, OnPrintNow)
    ON_BN_CLICKED(IDC_SAVE_LIST, OnSaveList)
    ON_BN_CLICKED(IDC_READ_LIST, OnReadList)
    ON_BN_CLICKED(IDC_REPORTABLE_ONLY, OnReportableOnly)
    ON_NOTIFY(NM_CLICK, IDC_SOURCE, OnClickSource)
    ON_NOTIFY(TVN_SELCHANGED, IDC_SOURCE, OnClickSource)
    ON_NOTIFY(NM_CLICK, IDC_ORDER, OnClickOrder)
    ON_NOTIFY(TVN_SELCHANGED, IDC_ORDER, OnClickOrder)
    ON_NOTIFY(NM_DBLCLK, IDC_SOURCE, OnDoubleClickSource)
END_MESSAGE_MAP()

CReportControl::CReportControl(CFeatureHost& host, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_host(host), m_reportOrder(host.reportState.order) {}

// Replays the stored entries in their saved sequence. Each keeps both halves, the feature's unique
// id above and the position below, because it is appended without being changed.
void CReportControl::LoadStoredOrder(const CUintArrayStorage& stored, CReportOrder& order) {
    order.Clear();
    for (DWORD entry : stored.values) order.InsertStep(int(entry), kAppendAsIs);
}

// Asked for anew on each use and may be null; the handlers check for that.
MainObject* CReportControl::Program() const { return m_host.GetProgramObject(1); }

void CReportControl::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SOURCE, m_source);
    DDX_Control(pDX, IDC_ORDER, m_order);
    DDX_Check(pDX, IDC_REPORTABLE_ONLY, m_bReportableOnly);
    DDX_Check(pDX, IDC_PRINT_AT_END, m_bPrintAtEnd);
    DDX_Check(pDX, IDC_USE_PRINT_TAGS, m_bUsePrintTags);
}

BOOL CReportControl::OnInitDialog() {
    const BOOL result = CDialogDefault::OnInitDialog();
    SetHelpTopic(IDD);
    WINDOWPLACEMENT wp{};
    // OnDestroy writes the placement under the same section and key. On the first opening there is
    // none to read and the template's own position stays.
    if (AfxReadWindowPlacement(kPlacementSection, kPlacementKey, wp)) SetWindowPlacement(&wp);
    m_source.SetBkColor(AfxGetWindowColor());
    m_order.SetBkColor(AfxGetWindowColor());
    m_bFilling = true;
    m_source.DeleteAllItems();
    m_order.DeleteAllItems();
    m_bFilling = false;
    FillSourceTree();
    // Both options count as off when the header step has no value for them.
    const CDataArray& header = CDataArray::OrEmpty(HeaderAttributes(Program(), false));
    m_bPrintAtEnd = header.GetAttribInt(kKeyReportOrder1, 0) != 0;
    m_bUsePrintTags = header.GetAttribInt(kKeyReportOrder2, 0) != 0;
    // Runs before UpdateData so that list and check boxes are shown from the same header step.
    // Without a stored list the live order is shown as it stands.
    OnReadList();
    UpdateData(FALSE);
    if (!printOrdered) GetDlgItem(IDC_PRINT_NOW)->EnableWindow(FALSE);
    SetButtons();
    return result;
}

// Rebuilds the source tree from the numbered features of the program. The item data is the
// feature's unique id, from which AppendFeature and OnInsert make the upper half of an order
// entry.
void CReportControl::FillSourceTree() {
    m_bFilling = true;
    m_source.ShowWindow(SW_HIDE);
    m_source.DeleteAllItems();
    MainObject* program = Program();
    // Without a program, or with an empty one, the tree stays hidden.
    if (program && !m_host.IsProgramEmpty(0)) {
        program->ForEachStep([this](ent_tp& f) {
            // With the reportable-only box checked, a feature whose PcsStatus bits are set is left
            // out; unchecked, the flag does not matter.
            if (f.featureNumber > 0 && !(m_bReportableOnly && f.flags.TestBits(Bitflags::PcsStatus)))
                m_source.InsertRootItem(f.GetDescription(true, true, true, 0, true, true).c_str(), DWORD_PTR(f.GetUniqueId()));
            // True keeps the walk going to the next step.
            return true;
        });
        m_source.ShowWindow(SW_SHOW);
    }
    m_bFilling = false;
}

// Each item carries its whole list entry. Handlers take the position from the low 16 bits and
// never from the tree row, because rows and list positions differ once an entry is skipped here.
void CReportControl::FillOrderTree() {
    m_bFilling = true;
    m_order.DeleteAllItems();
    // An entry whose feature was deleted stays in the list, unseen.
    if (MainObject* program = Program())
        for (std::uint32_t entry : m_reportOrder.Entries())
            if (ent_tp* f = program->FindFeatureById(int(entry >> 16)))
                m_order.InsertRootItem(f->GetDescription(true, true, true, 0, true, true).c_str(), DWORD_PTR(entry));
    // Leaves no entry chosen, so SetButtons then disables the two move buttons.
    m_order.SelectItem(nullptr);
    m_bFilling = false;
    SetButtons();
}

// Append and Insert follow the source tree, the other three the order tree. Remove needs only that
// tree's focus, since OnRemove itself checks for a chosen entry.
void CReportControl::SetButtons() {
    const bool source = m_nFocus == kSourceTree, order = m_nFocus == kOrderTree;
    const bool chosen = order && m_order.GetSelectedItem() != nullptr;
    const struct {
        int id;
        bool enabled;
    } buttons[] = {{IDC_APPEND, source}, {IDC_INSERT, source}, {IDC_REMOVE, order},
                   {IDC_MOVE_UP, chosen}, {IDC_MOVE_DOWN, chosen}};
    for (const auto& b : buttons)
        if (CWnd* button = GetDlgItem(b.id)) button->EnableWindow(b.enabled);
}

void CReportControl::Choose(Focus tree, HTREEITEM item) {
    if (m_bFilling) return;
    m_nFocus = tree;
    CTreeCtrlSub& chosen = tree == kSourceTree ? m_source : m_order;
    // Selecting raises another selection change that leads back here; the comparison ends that
    // loop once the item is the selected one.
    if (chosen.GetSelectedItem() != item) chosen.SelectItem(item);
    SetButtons();
}

void CReportControl::OnClickSource(NMHDR* pNMHDR, LRESULT* pResult) {
    Choose(kSourceTree, reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem);
    *pResult = 0;
}

void CReportControl::OnClickOrder(NMHDR* pNMHDR, LRESULT* pResult) {
    Choose(kOrderTree, reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem);
    *pResult = 0;
}

void CReportControl::OnDoubleClickSource(NMHDR* pNMHDR, LRESULT* pResult) {
    if (HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem) AppendFeature(item);
    *pResult = 0;
}

void CReportControl::FocusSource() {
    m_nFocus = kSourceTree;
    m_source.SetFocus();
    SetButtons();
}

// The flag keeps the selection change from reaching Choose as if the operator had moved to the
// order tree.
void CReportControl::ClearOrderChoice() {
    m_bFilling = true;
    m_order.SelectItem(nullptr);
    m_bFilling = false;
}

// Builds the entry from the unique id and the current list length. With id 12 and three entries
// present it is (12 << 16) | 3 = 0x000C0003. The source choice then steps on, so pressing Append
// repeatedly walks through the program.
void CReportControl::AppendFeature(HTREEITEM item) {
    const auto uniqueId = std::uint32_t(m_source.GetItemData(item));
    const auto position = std::uint32_t(m_reportOrder.Entries().size());
    m_reportOrder.InsertStep(int((uniqueId << 16) | (position & 0xFFFF)), kAppendAsIs);
    m_bModified = true;
    FillOrderTree();
    HTREEITEM next = m_source.GetNextItem(item, TVGN_NEXT);
    m_bFilling = true;
    // After the last feature the choice wraps round to the first.
    m_source.SelectItem(next ? next : m_source.GetRootItem());
    m_bFilling = false;
    FocusSource();
}

void CReportControl::OnAppend() {
    if (HTREEITEM chosen = m_source.GetSelectedItem()) AppendFeature(chosen);
}

// Needs a choice in each tree to place the feature: Choose changes the selection of one tree only,
// so the entry picked earlier in the order tree is still selected when the operator goes to the
// source tree. Without one, the feature is appended.
void CReportControl::OnInsert() {
    HTREEITEM source = m_source.GetSelectedItem();
    if (!source) return;
    const auto uniqueId = std::uint32_t(m_source.GetItemData(source));
    HTREEITEM before = m_order.GetSelectedItem();
    if (before) {
        const auto position = std::uint32_t(m_order.GetItemData(before) & 0xFFFF);
        // The position is passed both inside the entry and as the place to insert at: id 12 at
        // position 2 gives 0x000C0002 and 2.
        m_reportOrder.InsertStep(int((uniqueId << 16) | position), position);
    } else {
        const auto position = std::uint32_t(m_reportOrder.Entries().size());
        m_reportOrder.InsertStep(int((uniqueId << 16) | (position & 0xFFFF)), kAppendAsIs);
    }
    ClearOrderChoice();
    m_bModified = true;
    FillOrderTree();
    FocusSource();
}

// A removal is a change of the list like any other: OK asks to keep it.
void CReportControl::OnRemove() {
    HTREEITEM chosen = m_order.GetSelectedItem();
    if (!chosen) return;
    m_reportOrder.RemoveStep(int(m_order.GetItemData(chosen) & 0xFFFF));
    m_bModified = true;
    FillOrderTree();
}

// Shared by both directions through the member pointer. The refill drops the choice and the focus
// goes to the source tree, so a second move needs the entry to be picked again.
void CReportControl::MoveChosen(int (CReportOrder::*move)(int)) {
    HTREEITEM chosen = m_order.GetSelectedItem();
    if (!chosen) return;
    (m_reportOrder.*move)(int(m_order.GetItemData(chosen) & 0xFFFF));
    m_bModified = true;
    FillOrderTree();
    FocusSource();
}

void CReportControl::OnMoveUp() { MoveChosen(&CReportOrder::MoveStepUp); }

void CReportControl::OnMoveDown() { MoveChosen(&CReportOrder::MoveStepDown); }

// Empties the live list only. The stored one stays until Save List, as an empty order tree raises
// no question on closing.
void CReportControl::OnClearAll() {
    m_reportOrder.Clear();
    m_bModified = true;
    FillOrderTree();
}

void CReportControl::OnReportableOnly() {
    // Brings the new state of the check box into m_bReportableOnly before the filter reads it.
    UpdateData(TRUE);
    FillSourceTree();
    SetButtons();
}

void CReportControl::OnPrintNow() {
    UpdateData(TRUE);
    if (!printOrdered) return;
    const BYTE taggedOnly = systemState.reportTaggedOnly;
    // The tag setting is shared program state, so it is replaced only for the length of the print
    // call and put back afterwards.
    systemState.reportTaggedOnly = m_bUsePrintTags ? 1 : 0;
    printOrdered();
    systemState.reportTaggedOnly = taggedOnly;
    m_host.FillResults(1, 1, 0);
}

void CReportControl::OnSaveList() {
    CDataArray* header = HeaderAttributes(Program(), true);
    if (!header) return;
    CUintArrayStorage storage;
    for (std::uint32_t entry : m_reportOrder.Entries()) storage.values.push_back(DWORD(entry));
    storage.UpdateCount();
    header->SetUintArrayStorage(storage);
    // Marks the program changed, because the list has become part of its header step.
    if (MainObject* program = Program()) program->dirty = 1;
    m_bModified = false;
}

// Replaces the live list without asking, so unsaved edits are lost. With nothing stored, the list
// and its modified mark stay as they are and only the tree is refilled.
void CReportControl::OnReadList() {
    const CDataArray* header = HeaderAttributes(Program(), false);
    const CUintArrayStorage* stored = header ? header->GetUintArrayStorage() : nullptr;
    if (stored) {
        LoadStoredOrder(*stored, m_reportOrder);
        m_bModified = false;
    }
    FillOrderTree();
}

bool CReportControl::SaveIfWanted(bool& saved) {
    saved = false;
    // GetCount sees visible entries only, so a list whose features are all gone counts as empty
    // and closes without a question.
    if (!m_bModified || m_order.GetCount() == 0) return true;
    switch (AfxMessageBox(IDS_SAVE_ORDER, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDCANCEL: return false;
    case IDYES:
        OnSaveList();
        saved = true;
        return true;
    default: return true;
    }
}

// The callback runs even when there is no header step to hold the options.
void CReportControl::StoreOptions() {
    UpdateData(TRUE);
    if (CDataArray* header = HeaderAttributes(Program(), true)) {
        header->SetBasicInt(kKeyReportOrder1, m_bPrintAtEnd ? 1 : 0);
        header->SetBasicInt(kKeyReportOrder2, m_bUsePrintTags ? 1 : 0);
    }
    if (setPrintAtEnd) setPrintAtEnd(m_bPrintAtEnd != FALSE);
}

void CReportControl::OnOK() {
    bool saved = false;
    if (!SaveIfWanted(saved)) return;
    StoreOptions();
    Close(IDOK);
}

void CReportControl::OnCancel() {
    bool saved = false;
    if (!SaveIfWanted(saved)) return;
    // Cancel drops changed options, unless the operator chose to save the list on the way out;
    // then they are stored along with it.
    if (saved) StoreOptions();
    Close(IDCANCEL);
}

// Has to come after SaveIfWanted, since OnSaveList reads the list that is cleared here.
void CReportControl::Close(int result) {
    // The program holds the list only while the dialog is open.
    m_reportOrder.Clear();
    EndDialog(result);
}

void CReportControl::OnDestroy() {
    // Done ahead of the base handler, while the window is still there to be measured.
    SaveWindowPlacement(kPlacementSection, kPlacementKey);
    CDialogDefault::OnDestroy();
}
