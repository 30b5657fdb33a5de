/*
 * Keeps the change list and its snapshots in step: two parallel arrays hold each entry's text and
 * snapshot number up to m_nLast, and Rebuild refills the tree from them. A change comes in through
 * AddEntry, which picks a number, lists the line and then writes the snapshot. A click turns the
 * tree item back into an index, SelectEntry marks it, and RestoreSnapshot loads that snapshot and
 * cuts the list after it. The selection is remembered as a snapshot number, because Rebuild makes
 * new tree items.
 */
#include "ornvik/program/edithistory.h"
#include <algorithm>
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/placement.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/file.h"

IMPLEMENT_DYNAMIC(CEditHistory, CDialogDefault)

namespace {
const CDialogTemplateRegistration kTemplate({CEditHistory::IDD,
                                             "History",
                                             180,
                                             160,
                                             {
                                                 {DlgItemKind::TreeView, CEditHistory::IDC_LIST, "", 7, 7, 166, 124},
                                                 {DlgItemKind::PushButton, CEditHistory::IDC_RESTORE, "Restore", 7, 138, 60, 16},
                                                 {DlgItemKind::PushButton, CEditHistory::IDC_CLEAR, "Clear List", 113, 138, 60, 16},
                                             }});

CString WithoutLeadingBlanks(const CString& text) {
    size_t first = 0;
    while (first < text.size() && (text[first] == ' ' || text[first] == '\t')) ++first;
    return text.substr(first);
}
}  // namespace

BEGIN_MESSAGE_MAP(CEditHistory, CDialogDefault)
    ON_BN_CLICKED(IDC_RESTORE, OnRestore)
    ON_BN_CLICKED(IDC_CLEAR, OnClear)
    ON_NOTIFY(NM_CLICK, IDC_LIST, OnListClick)
END_MESSAGE_MAP()

CEditHistory::CEditHistory(CEditHistoryHost& host) : CDialogDefault(IDD), m_host(host) {}

CEditHistory::~CEditHistory() = default;

void CEditHistory::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST, m_list);
}

BOOL CEditHistory::OnInitDialog() {
    const BOOL result = CDialogDefault::OnInitDialog();
    WINDOWPLACEMENT wp{};
    if (AfxReadWindowPlacement(kPlacementSection, kPlacementKey, wp)) {
        // The stored position is put back without activating the window, so opening the history
        // does not take the focus from the main window.
        wp.showCmd = SW_SHOWNOACTIVATE;
        SetWindowPlacement(&wp);
    }
    return result;
}

void CEditHistory::AddEntry(const CString& text) {
    // Host calls made during a restore may report changes of their own; listing them would shift
    // the arrays RestoreSnapshot is still working on.
    if (m_bRestoring || m_bMultipleEntry) return;
    const CString line = WithoutLeadingBlanks(text);
    if (line.IsEmpty()) return;
    m_nSelected = m_nSelectedValue = -1;
    if (Count() < kMaxEntries) {
        // Taken before m_nLast grows: FreeSnapshotNumber searches the first Count() entries, and
        // the new slot holds no number yet.
        const int number = FreeSnapshotNumber();
        ++m_nLast;
        m_texts[m_nLast] = line;
        m_numbers[m_nLast] = number;
    } else {
        // The dropped entry's snapshot file takes the newest one.
        const int reused = m_numbers[0];
        // With numbers 0 to 9 listed, the shift leaves 1 to 9 and the new entry gets 0, so the
        // numbers stay unique and no eleventh snapshot is needed.
        std::move(m_texts + 1, m_texts + kMaxEntries, m_texts);
        std::move(m_numbers + 1, m_numbers + kMaxEntries, m_numbers);
        m_texts[kMaxEntries - 1] = line;
        m_numbers[kMaxEntries - 1] = reused;
    }
    Rebuild();
    // A failed write has told the operator why; the change stays listed.
    WriteHistorySnapshot(m_host.Features(), m_numbers[m_nLast]);
}

void CEditHistory::AddEntry(UINT stringId) { AddEntry(AfxLoadString(stringId)); }

void CEditHistory::AddFeatureEntry(int featureNumber, UINT stringId) {
    AddNumberedEntry(featureNumber, AfxLoadString(stringId));
}

void CEditHistory::AddNumberedEntry(int number, const CString& text) {
    AddEntry(FormatString("%d %s", number, text.c_str()));
}

void CEditHistory::Reset() { AddEntry(CString(kStartingPoint)); }

void CEditHistory::Refresh() {
    for (int i = 0; i < kMaxEntries; ++i) {
        m_texts[i].clear();
        m_numbers[i] = 0;
    }
    m_nLast = m_nSelected = m_nSelectedValue = -1;
    Rebuild();
    // The list is empty by now, so the starting point lands at index 0 with snapshot number 0.
    Reset();
    m_host.RedrawMainWindow();
}

// Numbers need not follow list order. With 3, 4 and 5 listed after a restore, the next change gets
// 0.
int CEditHistory::FreeSnapshotNumber() const {
    for (int number = 0; number < kMaxEntries; ++number)
        if (std::find(m_numbers, m_numbers + Count(), number) == m_numbers + Count()) return number;
    // AddEntry does not get here: with fewer than ten entries, one of the ten numbers is free.
    return 0;
}

bool CEditHistory::RestoreSnapshot() {
    if (m_nLast < 0 || m_nSelected < 0 || m_nSelected > m_nLast) return false;
    const int restored = m_nSelected;
    CFeatureHost& features = m_host.Features();
    m_bRestoring = true;
    // The snapshot is read beside the program, which it replaces only once it has read whole.
    if (!ReadHistorySnapshot(features, m_numbers[restored])) {
        // The flag must fall on this path too, or later changes would no longer be listed.
        m_bRestoring = false;
        return false;
    }
    m_host.ClearForRestore();
    m_host.ShowRestoredProgram();
    for (int i = restored + 1; i < kMaxEntries; ++i) {
        m_texts[i].clear();
        m_numbers[i] = 0;
    }
    // Restoring index 3 of ten entries leaves four, and the next change goes to index 4.
    m_nLast = restored;
    m_nSelected = m_nSelectedValue = -1;
    Rebuild();
    m_bRestoring = false;
    m_host.RedrawMainWindow();
    if (const ent_tp* last = GetFeature(features, -1, true, false)) {
        // The probe number of the last motion point goes before the feature's own stylus; 0 or
        // less leaves the current stylus alone.
        int stylus = last->stylusId;
        if (last->motionPath)
            if (const CPmacPt* point = last->motionPath->GetLastPt()) stylus = CPmacPt::GetProbeNo(point);
        if (stylus > 0 && stylus != m_host.CurrentStylusId()) m_host.ChangeStylus(stylus);
    }
    return true;
}

void CEditHistory::SelectEntry(int index) {
    m_nSelected = m_nSelectedValue = -1;
    // Rebuild finds the row from this number and sets m_nSelected. An index outside the list
    // leaves -1, which matches no entry.
    if (index >= 0 && index <= m_nLast) m_nSelectedValue = m_numbers[index];
    Rebuild();
}

void CEditHistory::Rebuild() {
    m_listed.assign(m_texts, m_texts + Count());
    if (!m_list.GetSafeHwnd()) {
        // Without a window there is no tree to fill, but the selection is still worked out, so
        // RestoreSnapshot can use it.
        for (int i = 0; i < Count(); ++i)
            if (m_numbers[i] == m_nSelectedValue) m_nSelected = i;
        return;
    }
    m_list.DeleteAllItems();
    HTREEITEM selected = nullptr, last = nullptr;
    for (int i = 0; i < Count(); ++i) {
        last = m_list.InsertRootItem(m_texts[i].c_str(), DWORD_PTR(m_numbers[i]));
        if (m_numbers[i] == m_nSelectedValue) {
            selected = last;
            m_nSelected = i;
        }
    }
    if (selected) m_list.SelectItem(selected);
    // With nothing selected the list scrolls to the newest entry.
    if (selected || last) m_list.EnsureVisible(selected ? selected : last);
}

void CEditHistory::OnListClick(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    int index = -1;
    if (HTREEITEM item = m_list.GetSelectedItem()) {
        // The item data is the snapshot number, so the index has to be looked up.
        const int number = int(m_list.GetItemData(item));
        for (int i = 0; i < Count(); ++i)
            if (m_numbers[i] == number) index = i;
    }
    SelectEntry(index);
}

void CEditHistory::OnRestore() { RestoreSnapshot(); }

void CEditHistory::OnClear() { Refresh(); }

void CEditHistory::SavePlacement() {
    // Both OnCancel and OnDestroy come here; the first call that finds a window saves, and the
    // later one does nothing.
    if (m_bPlacementSaved || !GetSafeHwnd()) return;
    m_bPlacementSaved = true;
    SaveWindowPlacement(kPlacementSection, kPlacementKey);
}

void CEditHistory::OnDestroy() {
    // Before the base handler, while the window still has a position to save.
    SavePlacement();
    CDialogDefault::OnDestroy();
}

// Posted: the window is not destroyed inside its own handler.
void CEditHistory::OnCancel() {
    SavePlacement();
    if (CWnd* parent = GetParent()) parent->PostMessage(WM_COMMAND, ID_CLOSE_HISTORY, 0);
}

// Enter in the list closes nothing.
void CEditHistory::OnOK() {}
