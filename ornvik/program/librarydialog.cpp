/*
 * Shows a library as tabs, each with a page of entries, and handles the buttons that work on tabs
 * and entries. m_index owns the tabs and their pages, and its numbering must match the tab
 * control's. m_shown only points at the visible page. A page gets its window when first shown and
 * loses it with the dialog, while the page object lives on in the index. A tab change hides the
 * old page, sets the current number, shows the new page and refreshes the buttons, in that order.
 * CheckLinkedBlock uses the same class without running it as a dialog.
 */
#include "ornvik/program/librarydialog.h"
#include <QTabBar>
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/program/libraryhost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/program/selectrangedlg.h"

IMPLEMENT_DYNAMIC(CLibraryDialog, CDialogDefault)

namespace {
constexpr UINT IDS_LIBRARY_CHANGED = 35;
constexpr UINT IDS_INSERT_NOT_AVAILABLE = 4107802;
constexpr UINT IDS_NO_COMPATIBLE = 1242;
constexpr UINT IDS_TAB_HAS_ENTRIES = 59156;
constexpr UINT IDS_TAB_NAME_PROMPT = 59159;
constexpr int kMaxCaption = 80;

using D = CLibraryDialog;
// The pages fill the area under the tabs.
const CRect kPageArea(7, 23, 237, 183);
const CDialogTemplateRegistration kTemplate(
    {D::IDD,
     "Library",
     312,
     207,
     {
         {DlgItemKind::Tab, D::IDC_TABS, "", 7, 7, 230, 14},
         {DlgItemKind::GroupBox, -1, "Library", 245, 5, 60, 96},
         {DlgItemKind::PushButton, D::IDC_VIEW, "&View", 250, 15, 50, 14},
         {DlgItemKind::PushButton, D::IDC_MOVE, "&Move", 250, 32, 50, 14},
         {DlgItemKind::PushButton, D::IDC_EXTRACT, "&Extract", 250, 49, 50, 14},
         {DlgItemKind::PushButton, D::IDC_DELETE, "&Delete", 250, 66, 50, 14},
         {DlgItemKind::PushButton, D::IDC_INSERT, "&Insert", 250, 83, 50, 14},
         {DlgItemKind::GroupBox, -1, "Tab", 245, 104, 60, 62},
         {DlgItemKind::PushButton, D::IDC_NEW_TAB, "&New", 250, 114, 50, 14},
         {DlgItemKind::PushButton, D::IDC_DELETE_TAB, "De&lete", 250, 131, 50, 14},
         {DlgItemKind::PushButton, D::IDC_MODIFY_TAB, "M&odify", 250, 148, 50, 14},
         {DlgItemKind::LText, D::IDC_TAB_PROMPT, "", 7, 189, 80, 9, 0, true},
         {DlgItemKind::Edit, D::IDC_TAB_NAME, "", 90, 187, 147, 12, 0, true},
         // Enter reaches the default button only while it counts as shown: it is shown without a size.
         {DlgItemKind::DefPushButton, IDOK, "OK", 0, 0, 0, 0, WS_DISABLED},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 0, 0, 0, 0, 0, true},
         {DlgItemKind::PushButton, D::IDC_CLOSE, "&Close", 250, 186, 50, 14},
     }});
}  // namespace

BEGIN_MESSAGE_MAP(CLibraryDialog, CDialogDefault)
    ON_BN_CLICKED(IDC_VIEW, OnView)
    ON_BN_CLICKED(IDC_MOVE, OnMove)
    ON_BN_CLICKED(IDC_EXTRACT, OnExtract)
    ON_BN_CLICKED(IDC_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_INSERT, OnInsert)
    ON_BN_CLICKED(IDC_NEW_TAB, OnNewTab)
    ON_BN_CLICKED(IDC_DELETE_TAB, OnDeleteTab)
    ON_BN_CLICKED(IDC_MODIFY_TAB, OnModifyTab)
    ON_BN_CLICKED(IDC_CLOSE, OnClose)
    ON_EN_KILLFOCUS(IDC_TAB_NAME, OnKillFocusTabName)
    ON_NOTIFY(TCN_SELCHANGING, IDC_TABS, OnTabSelChanging)
    ON_NOTIFY(TCN_SELCHANGE, IDC_TABS, OnTabSelChange)
    ON_COMMAND(CLibraryPage::IDC_LIST, UpdateButtons)
END_MESSAGE_MAP()

CLibraryDialog::CLibraryDialog(CFeatureHost* host, CWnd* pParent) : CDialogDefault(IDD, pParent), m_host(host) {}

CLibraryDialog::~CLibraryDialog() = default;

// Null when the control does not exist or is of another class.
CTabCtrl* CLibraryDialog::GetTabs() const { return dynamic_cast<CTabCtrl*>(GetDlgItem(IDC_TABS)); }

// Null when no tab is current or the number is out of range. The page belongs to its tab, so the
// pointer must not be kept past the tab's deletion.
CLibraryPage* CLibraryDialog::GetCurrentPage() const {
    const int tab = m_index.current;
    return tab >= 0 && tab < int(m_index.tabs.size()) ? m_index.tabs[size_t(tab)].page.get() : nullptr;
}

void CLibraryDialog::EnableControl(int id, bool enable) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
}

// The tabs go into the control in index order. The other methods rely on this: tab n of the
// control is m_index.tabs[n]. The index is loaded even if there is no control to fill.
void CLibraryDialog::LoadIndex() {
    m_index.LoadIndex();
    CTabCtrl* tabs = GetTabs();
    if (!tabs) return;
    for (const CLibraryTab& tab : m_index.tabs) tabs->InsertItem(tabs->GetItemCount(), tab.caption.c_str());
}

// Relies on the index having put the new tab last and made it current, because caption and
// selection are taken from there.
void CLibraryDialog::AddDefaultTab() {
    m_index.AddDefaultTab();
    if (CTabCtrl* tabs = GetTabs()) {
        tabs->InsertItem(tabs->GetItemCount(), m_index.tabs.back().caption.c_str());
        tabs->SetCurSel(m_index.current);
        ShowPage(m_index.current);
    }
}

BOOL CLibraryDialog::OnInitDialog() {
    const BOOL result = CDialogDefault::OnInitDialog();
    // One drop page object serves all tabs: the tab number is stored in it just before it is
    // handed out, so it stands for the tab asked for last.
    m_dropTarget.Register(GetTabs(), [this](int tab) -> CLibraryDropPage* {
        m_dropPage.tab = tab;
        return &m_dropPage;
    });
    LoadIndex();
    if (!m_index.tabs.empty()) {
        m_index.current = 0;
        GetTabs()->SetCurSel(0);
        ShowPage(0);
    }
    UpdateButtons();
    return result;
}

void CLibraryDialog::OnDestroy() {
    // The pages outlive their windows, which go with the dialog's.
    for (CLibraryTab& tab : m_index.tabs)
        if (tab.page->IsWindow()) tab.page->DestroyWindow();
    // The pages have no windows any more; ShowPage creates them again when needed.
    m_shown = nullptr;
    CDialogDefault::OnDestroy();
}

// Does not hide the page shown before; a caller that changes tabs does that first. The page is
// placed only when its window is created. If creation fails, m_shown keeps its value.
void CLibraryDialog::ShowPage(int tab) {
    if (tab < 0 || tab >= int(m_index.tabs.size())) return;
    CLibraryPage* page = m_index.tabs[size_t(tab)].page.get();
    if (!page->IsWindow()) {
        if (!page->CreatePage(this)) return;
        page->MoveWindow(AfxMapDialogRect(kPageArea));
    }
    page->ShowWindow(SW_SHOW);
    m_shown = page;
}

// Delete works on one or more entries, Insert on exactly one. Without a page nothing counts as
// selected. Call this after whatever may change the page or its selection.
void CLibraryDialog::UpdateButtons() {
    CLibraryPage* page = GetCurrentPage();
    const int selected = page ? page->GetSelectedCount() : 0;
    EnableControl(IDC_DELETE, selected >= 1);
    EnableControl(IDC_INSERT, selected == 1 && m_insertHost);  // nothing to insert through without a host
}

// Also called directly with null arguments, hence the test of pResult. A second call in a row does
// nothing, because the first clears m_shown. Deselecting means that a page comes back later
// without a selection.
void CLibraryDialog::OnTabSelChanging(NMHDR*, LRESULT* pResult) {
    if (pResult) *pResult = 0;
    if (m_shown && m_shown->IsWindow()) {
        m_shown->DeselectAll();
        m_shown->ShowWindow(SW_HIDE);
    }
    m_shown = nullptr;
}

void CLibraryDialog::OnTabSelChange(NMHDR*, LRESULT* pResult) {
    // A click on a tab tells only of the change: the page shown before goes here.
    OnTabSelChanging(nullptr, pResult);
    // Without a tab control the number becomes -1, which ShowPage and GetCurrentPage both take as
    // no page.
    m_index.current = GetTabs() ? GetTabs()->GetCurSel() : -1;
    ShowPage(m_index.current);
    UpdateButtons();
}

// m_mode records what OnOK is to do with the name. The focus moves last, once the field is
// visible.
void CLibraryDialog::StartNaming(const CString& text, Mode mode) {
    EnableControl(IDOK, true);
    CWnd* edit = GetDlgItem(IDC_TAB_NAME);
    CWnd* prompt = GetDlgItem(IDC_TAB_PROMPT);
    if (!edit || !prompt) return;
    edit->SetWindowText(text.c_str());
    prompt->SetWindowText(AfxLoadString(IDS_TAB_NAME_PROMPT).c_str());
    edit->ShowWindow(SW_SHOW);
    prompt->ShowWindow(SW_SHOW);
    m_mode = mode;
    FocusAndSelectAll(IDC_TAB_NAME);
}

void CLibraryDialog::EndNaming() {
    // The mode is cleared before the field is hidden: hiding a focused field can send its
    // kill-focus notification, and OnKillFocusTabName would then end the naming a second time.
    m_mode = kNoNaming;
    if (CWnd* edit = GetDlgItem(IDC_TAB_NAME)) edit->ShowWindow(SW_HIDE);
    if (CWnd* prompt = GetDlgItem(IDC_TAB_PROMPT)) prompt->ShowWindow(SW_HIDE);
    EnableControl(IDOK, false);
}

void CLibraryDialog::OnNewTab() { StartNaming(CString(), kAddingTab); }

void CLibraryDialog::OnModifyTab() {
    EnableControl(IDOK, true);
    const int tab = m_index.current;
    if (tab < 0 || tab >= int(m_index.tabs.size())) return;
    StartNaming(m_index.tabs[size_t(tab)].caption.Left(kMaxCaption), kRenamingTab);
}

// Leaving the field drops the name; only OnOK takes it over.
void CLibraryDialog::OnKillFocusTabName() {
    if (m_mode != kNoNaming) EndNaming();
}

// Completes a naming and leaves the dialog open. Mode and name are read before EndNaming, which
// resets the mode. An empty name changes nothing.
void CLibraryDialog::OnOK() {
    const Mode mode = m_mode;
    CString name;
    GetDlgItemText(IDC_TAB_NAME, name);
    EndNaming();
    CTabCtrl* tabs = GetTabs();
    if (mode == kAddingTab && !name.IsEmpty() && tabs) {
        const int tab = int(m_index.tabs.size());
        tabs->InsertItem(tab, name.c_str());
        OnTabSelChanging(nullptr, nullptr);
        // The page must be in the index before OnTabSelChange runs. With three tabs the new one is
        // number 3, and ShowPage would refuse that number while the index still held three.
        m_index.tabs.push_back({name, std::make_unique<CLibraryPage>()});
        tabs->SetCurSel(tab);
        OnTabSelChange(nullptr, nullptr);
    } else if (mode == kRenamingTab && !name.IsEmpty() && tabs) {
        // OnModifyTab has checked the current number before starting this mode.
        CLibraryTab& tab = m_index.tabs[size_t(m_index.current)];
        tab.caption = name;
        // The caption is held twice, in the index and on the bar. If the window is no QTabBar,
        // only the index changes.
        if (auto* bar = qobject_cast<QTabBar*>(tabs->GetSafeHwnd())) bar->setTabText(m_index.current, QString::fromUtf8(name.c_str()));
    }
    UpdateButtons();
}

// During a naming this ends only the naming; otherwise the dialog closes without calling
// SaveIndex.
void CLibraryDialog::OnCancel() {
    if (m_mode != kNoNaming) {
        EndNaming();
        return;
    }
    EndDialog(IDCANCEL);
}

void CLibraryDialog::OnDeleteTab() {
    // The last tab cannot be deleted, so the index is never emptied here.
    if (m_index.tabs.size() <= 1) {
        AfxMessageBox(IDS_NO_COMPATIBLE, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const int tab = m_index.current;
    if (tab < 0 || tab >= int(m_index.tabs.size())) return;
    if (m_index.tabs[size_t(tab)].page->GetEntryCount() > 0 &&
        AfxMessageBox(IDS_TAB_HAS_ENTRIES, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;
    // Erasing the tab destroys its page, so m_shown has to let go of it first.
    if (m_shown == m_index.tabs[size_t(tab)].page.get()) m_shown = nullptr;
    m_index.tabs.erase(m_index.tabs.begin() + tab);
    CTabCtrl* tabs = GetTabs();
    if (tabs) tabs->DeleteItem(tab);
    // The left neighbour becomes current: deleting tab 2 selects tab 1. Deleting tab 0 keeps
    // number 0, which is then the former tab 1.
    m_index.current = tab > 0 ? tab - 1 : 0;
    if (tabs) tabs->SetCurSel(m_index.current);
    ShowPage(m_index.current);
    UpdateButtons();
}

void CLibraryDialog::OnView() {
    CLibraryPage* page = GetCurrentPage();
    CSelectRangeDlg range(CSelectRangeDlg::kUpdate, page ? page->GetSelectedEntry() : nullptr, this);
    // The name is applied only after OK, cut to 79 characters.
    if (range.DoModal() == IDOK && page) page->RenameSelectedEntry(range.m_strName.Left(79));
    UpdateButtons();
}

// Only marks the entry as cut; this method does not take it out of the page.
void CLibraryDialog::OnMove() {
    if (CLibraryPage* page = GetCurrentPage(); page && page->GetSelectedEntry()) page->MarkSelectedEntryCut(TRUE);
    UpdateButtons();
}

// Needs a current page and a program with steps; otherwise no range dialog opens. A program can
// only come from m_host, so the host is known to exist when its current pcs is passed on.
void CLibraryDialog::OnExtract() {
    CLibraryPage* page = GetCurrentPage();
    MainObject* program = m_host ? m_host->GetProgramObject(1) : nullptr;
    if (page && program && program->steps) {
        CSelectRangeDlg range(CSelectRangeDlg::kExport, program->steps, this);
        if (range.DoModal() == IDOK)
            page->ExtractEntry(program->steps, range.m_firstPos, range.m_lastPos, range.m_nTicked, range.m_strName,
                              m_host->pcs.current);
    }
    UpdateButtons();
}

void CLibraryDialog::OnInsert() {
    CLibraryPage* page = GetCurrentPage();
    const CObList* entry = page ? page->GetSelectedEntry() : nullptr;
    // Repeats the conditions UpdateButtons sets for the button, so a call without an entry or a
    // host does nothing. The insertion gets a zero offset.
    if (page && entry && m_insertHost) {
        double offset[3] = {0.0, 0.0, 0.0};
        CLibraryPage::InsertEntry(*m_insertHost, page, entry, 0, 0, offset);
    }
    UpdateButtons();
}

void CLibraryDialog::OnDelete() {
    if (CLibraryPage* page = GetCurrentPage()) page->DeleteSelectedEntries();
    UpdateButtons();
}

void CLibraryDialog::OnClose() {
    // A write that failed keeps the changes on screen; after a damaged read nothing is written, as said.
    if (!SaveIndex() && !m_index.readIncomplete && !m_index.tabs.empty()) return;
    EndDialog(IDOK);
}

// Searches every tab's page, the drop target's included, and stops at the first that knows the
// entry.
bool CLibraryDialog::CDropPage::IsLibraryEntry(DWORD entryId) const {
    for (const CLibraryTab& t : m_dialog.m_index.tabs)
        if (t.page->FindEntryRow(entryId) >= 0) return true;
    return false;
}

// Moves an entry from the page that holds it to the page of the tab it was dropped on. The target
// itself is skipped, so dropping an entry on its own tab changes nothing. What TakeEntry returns
// goes straight to InsertEntryAt, and an id no other page knows is ignored.
void CLibraryDialog::CDropPage::AddDroppedEntry(const CString& name, DWORD entryId) {
    if (tab < 0 || tab >= int(m_dialog.m_index.tabs.size())) return;
    CLibraryPage* target = m_dialog.m_index.tabs[size_t(tab)].page.get();
    for (CLibraryTab& t : m_dialog.m_index.tabs) {
        if (t.page.get() == target) continue;
        if (CObList* entry = t.page->TakeEntry(entryId)) {
            target->InsertEntryAt(name, entry);
            return;
        }
    }
}

// Asks first, then has the linked block replaced through the insert host, or names the label in a
// message if there is none. The result is 0 on all paths and does not tell which was taken.
int CLibraryDialog::UpdateLinkedEntry(const CString& label, const ent_tp* linkStart) {
    if (AfxMessageBox(IDS_LIBRARY_CHANGED, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return 0;
    if (m_insertHost) {
        ReplaceLinkedBlock(*m_insertHost, label, linkStart);
        return 0;
    }
    CString text;
    text.Format(AfxLoadString(IDS_INSERT_NOT_AVAILABLE).c_str(), label.c_str());
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
    return 0;
}

// Asks about an update only when FindLinkedEntry gives -1; any other result ends the check without
// a question. The dialog object serves only for its lookup and update methods and is never run
// with DoModal.
void CheckLinkedBlock(CLibraryHost& host, const ent_tp& linkStart) {
    CLibraryDialog library(&host.Features());
    library.SetInsertHost(&host);
    if (library.FindLinkedEntry(linkStart) != -1) return;
    // Our own copy of the text, so the label does not depend on linkStart while the block is
    // replaced.
    const CString label = linkStart.description;
    library.UpdateLinkedEntry(label, &linkStart);
}
