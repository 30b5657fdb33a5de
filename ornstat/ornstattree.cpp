// The working copy of the database, the tree that shows it, the fixture filters and the date entry.
#include <algorithm>
#include <unordered_set>
#include "framework/gui/controls.h"
#include "ornstatdlg.h"
#include "ornstatstrings.h"

namespace {
constexpr UINT kHelpTreeTopic = 10;

// The lengths are compared first, which keeps std::equal from reading past the end of b.
bool EqualNoCase(const CString& a, const CString& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// An empty prefix matches any text, so FillFixtureLists replaces an empty filter before it asks.
bool StartsWithNoCase(const CString& text, const CString& prefix) {
    return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}
}  // namespace

// The old copy is destroyed here. Header and record pointers taken from it must not be used
// afterwards.
void COrnStatDlg::ResetWorkingCopy() { m_work = std::make_unique<COrnStatDb>(); }

// Rebuilds m_work from m_db, which must not be null. Each header is copied, even one without
// records, along with its newest records up to a limit. With all set, the date range and the
// fixture filter are passed over, but the limit still holds.
void COrnStatDlg::BuildWorkingCopy(bool all) {
    ResetWorkingCopy();
    CObList& headers = m_db->Headers();
    if (headers.IsEmpty()) {
        GetDlgItem(1004)->EnableWindow(FALSE);
        FillFixtureLists();
        return;
    }
    CObList& copies = m_work->Headers();
    for (POSITION pos = headers.GetHeadPosition(); pos;) {
        auto* header = static_cast<COrnStatObject*>(headers.GetNext(pos));
        // A subgroup size of 5 and a lookback of 20 keep at most the 100 newest matching records.
        const int limit = header->subgroupSize * header->lookback;
        header->SetDateRange(m_rangeStart, m_rangeEnd, m_dateRange);
        auto* copy = new COrnStatObject;
        *copy = *header;
        copies.AddTail(copy);
        if (header->GetRecordCount() == 0) continue;
        m_viewChanged = false;
        int taken = 0;
        CObList* records = header->GetRecords();
        // Walks from the newest end so that the limit drops the oldest records. AddHead then
        // restores the original order in the copy. Records that fail the filter do not count
        // towards the limit.
        for (POSITION r = records->GetTailPosition(); r;) {
            auto* record = static_cast<COrnStatData*>(records->GetPrev(r));
            if (!all && !(header->IsInDateRange(record->GetDateTime()) &&
                          record->MatchesFixtureFilter(m_fixture[0], m_fixture[1], m_fixture[2], m_andComparison != 0)))
                continue;
            if (!copy->records) copy->records = new CObList;
            // The working copy gets records of its own, so the two databases share none of these
            // objects.
            copy->records->AddHead(new COrnStatData(*record));
            if (++taken >= limit) break;
        }
    }
    // The view now matches the filter settings, so Update has nothing to do until one of them
    // changes.
    GetDlgItem(1004)->EnableWindow(FALSE);
    FillFixtureLists();
}

// Offers the fixtures found in the stored database, not in the working copy, so a value the
// present filter hides can still be chosen. It ends by selecting the entry for each current
// filter.
void COrnStatDlg::FillFixtureLists() {
    CComboBox* lists[3];
    // Each list's entries in lower case, so that a record asks a set rather than the list.
    std::unordered_set<std::string> entries[3];
    for (int i = 0; i < 3; ++i) {
        lists[i] = static_cast<CComboBox*>(GetDlgItem(1012 + i));
        lists[i]->ResetContent();
        lists[i]->AddString("NONE");
        lists[i]->AddString("ANY");
        // Entered in advance so that a record whose fixture is called "Any" does not add a second
        // entry.
        entries[i] = {"none", "any"};
    }
    auto addOnce = [&](int i, const CString& fixture) {
        // A lower-case copy goes into the set while the list keeps the first spelling met: "Fix-A"
        // followed by "FIX-A" leaves one entry, "Fix-A".
        if (!fixture.IsEmpty() && entries[i].insert(CString(fixture).MakeLower()).second)
            lists[i]->AddString(fixture.c_str());
    };
    if (m_db) {
        CObList& headers = m_db->Headers();
        for (POSITION pos = headers.GetHeadPosition(); pos;) {
            auto* header = static_cast<COrnStatObject*>(headers.GetNext(pos));
            if (!header->GetRecords()) continue;
            for (POSITION r = header->GetRecords()->GetHeadPosition(); r;) {
                auto* record = static_cast<COrnStatData*>(header->GetRecords()->GetNext(r));
                addOnce(0, record->GetFixture1());
                addOnce(1, record->GetFixture2());
                addOnce(2, record->GetFixture3());
            }
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (m_fixture[i].IsEmpty()) m_fixture[i] = "ANY";
        int found = CB_ERR;
        CString entry;
        for (int j = 0; j < lists[i]->GetCount() && found == CB_ERR; ++j) {
            lists[i]->GetLBText(j, entry);
            // Takes the first entry that begins with the filter text. The lists are sorted, so for
            // "A1" the entry "A1" is met before "A10".
            if (StartsWithNoCase(entry, m_fixture[i])) found = j;
        }
        lists[i]->SetCurSel(found);
    }
}

HTREEITEM COrnStatDlg::AddHeaderItem(const char* name, DWORD itemNumber, bool childrenLater) {
    return AddTreeItem(TVI_ROOT, name, itemNumber, false, childrenLater);
}

// The item number is stored as the item's data, from which the header and record are found again
// later. childrenLater gives the item an expand button with nothing below it yet;
// OnItemExpandingTree fills it in.
HTREEITEM COrnStatDlg::AddTreeItem(HTREEITEM parent, const char* text, DWORD itemNumber, bool bold,
                                   bool childrenLater) {
    TVINSERTSTRUCT insert;
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN | (bold ? TVIF_STATE : 0);
    insert.item.pszText = const_cast<char*>(text);
    insert.item.state = insert.item.stateMask = bold ? TVIS_BOLD : 0;
    insert.item.lParam = LPARAM(itemNumber);
    insert.item.cChildren = childrenLater ? 1 : 0;
    return m_tree.InsertItem(&insert);
}

// The tree holds only the characteristics at first: with 1,000 records each, their values and details
// would run to hundreds of thousands of items. The control asks for an item's children when it needs them.
void COrnStatDlg::RebuildTree() {
    // Clearing and filling the tree can raise selection changes. While this is set,
    // OnSelchangedTree ignores them instead of drawing from half-built state.
    m_treeRebuild = true;
    m_tree.DeleteAllItems();
    // The old handles died with their items, so they are cleared before anything can use them.
    m_headerItem = nullptr;
    m_selectedItem = nullptr;
    if (m_work && !m_work->Headers().IsEmpty()) {
        CObList& headers = m_work->Headers();
        DWORD k = 0;
        for (POSITION pos = headers.GetHeadPosition(); pos; ++k) {
            auto* header = static_cast<COrnStatObject*>(headers.GetNext(pos));
            const bool hasRecords = header->GetRecordCount() > 0;
            HTREEITEM item = AddHeaderItem(header->GetName().c_str(), kHeaderItemBase + k, hasRecords);
            // Finds the remembered characteristic by name, as handles do not survive the rebuild.
            // RememberHeaderName has to run beforehand for this to find the present one.
            if (!m_headerName.IsEmpty() && m_headerName == header->GetName()) m_headerItem = item;
        }
        UpdateData(FALSE);
    }
    m_treeRebuild = false;
}

// The inverse of the numbering in RebuildTree: kHeaderItemBase + 2 is the third header of the
// working copy. Pass the number of a characteristic item only, because the first value under
// header 0 also has the number kHeaderItemBase + 1, the same as header 1.
COrnStatObject* COrnStatDlg::WorkingHeaderOf(DWORD itemNumber) const {
    if (!m_work || itemNumber < kHeaderItemBase) return nullptr;
    POSITION pos = m_work->Headers().FindIndex(int(itemNumber - kHeaderItemBase));
    return pos ? static_cast<COrnStatObject*>(m_work->Headers().GetAt(pos)) : nullptr;
}

// The depth decides what to add: an item without a parent gets values, one a level below gets
// details, and deeper items get nothing.
void COrnStatDlg::OnItemExpandingTree(NMHDR* pNMHDR, LRESULT* pResult) {
    if (pResult) *pResult = 0;
    HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem;
    HTREEITEM parent = m_tree.GetParentItem(item);
    if (!parent) AddValueItems(item);
    else if (!m_tree.GetParentItem(parent)) AddDetailItems(item, parent);
}

// Values are numbered from the header's number + 1 in record order, which lets AddDetailItems and
// OnSelchangedTree work back to the record. Values with a comment are shown in bold.
void COrnStatDlg::AddValueItems(HTREEITEM headerItem) {
    const DWORD number = DWORD(m_tree.GetItemData(headerItem));
    COrnStatObject* header = WorkingHeaderOf(number);
    if (!header || !header->GetRecords()) return;
    DWORD i = 1;
    for (POSITION r = header->GetRecords()->GetHeadPosition(); r; ++i) {
        auto* record = static_cast<COrnStatData*>(header->GetRecords()->GetNext(r));
        AddTreeItem(headerItem, record->FormatValue(m_precision).c_str(), number + i, !record->GetComment().IsEmpty(),
                    true);
    }
}

void COrnStatDlg::AddDetailItems(HTREEITEM value, HTREEITEM headerItem) {
    const DWORD number = DWORD(m_tree.GetItemData(headerItem));
    const DWORD valueNumber = DWORD(m_tree.GetItemData(value));
    COrnStatObject* header = WorkingHeaderOf(number);
    // The numbers are unsigned, so a value number not above the header's would wrap round in the
    // subtraction below.
    if (!header || !header->GetRecords() || valueNumber <= number) return;
    // The first value is header number + 1 and its record is at index 0, hence the extra - 1. A
    // value numbered 3 above its header is the record at index 2.
    POSITION pos = header->GetRecords()->FindIndex(int(valueNumber - number - 1));
    if (!pos) return;
    auto* record = static_cast<COrnStatData*>(header->GetRecords()->GetAt(pos));
    // Details carry the number of their value, not one of their own.
    auto add = [&](const CString& text) { AddTreeItem(value, text.c_str(), valueNumber, false); };
    if (!record->GetComment().IsEmpty()) add(record->GetComment());
    add(FormatString("%lu", static_cast<unsigned long>(valueNumber)));
    add(record->FormatDateTime());
    if (!record->GetOperator().IsEmpty()) add(record->GetOperator());
    if (!record->GetSerialNumber().IsEmpty()) add(record->GetSerialNumber());
    if (!record->GetFixture1().IsEmpty() || !record->GetFixture2().IsEmpty() || !record->GetFixture3().IsEmpty())
        add(record->FormatFixtures());
}

HTREEITEM COrnStatDlg::GetSelectedHeaderItem() const {
    HTREEITEM item = m_tree.GetSelectedItem();
    if (!item) return nullptr;
    // Detail items sit two levels down: their characteristic is the top of the chain.
    for (HTREEITEM parent = m_tree.GetParentItem(item); parent; parent = m_tree.GetParentItem(item)) item = parent;
    return item;
}

// Keeps the name instead of the handle, since RebuildTree deletes the items and looks the
// characteristic up again by its name.
void COrnStatDlg::RememberHeaderName() {
    HTREEITEM item = GetSelectedHeaderItem();
    m_headerName = item ? m_tree.GetItemText(item) : CString();
}

void COrnStatDlg::RememberSelection() {
    m_selectedItem = m_tree.GetSelectedItem();
    m_selectedName = m_selectedItem ? m_tree.GetItemText(m_selectedItem) : CString();
}

void COrnStatDlg::EnableFixtureControls() {
    for (int id : {1012, 1013, 1014, 1015}) GetDlgItem(id)->EnableWindow(m_fixturesActive);
}

void COrnStatDlg::OnSelchangedTree(NMHDR*, LRESULT* pResult) {
    if (pResult) *pResult = 0;
    if (m_helpMode) {
        // Posted, not sent, so the help opens after the tree has finished with this notification.
        PostMessage(kShowHelpMessage, kHelpTreeTopic, 0);
        return;
    }
    if (m_treeRebuild) return;
    HTREEITEM item = m_tree.GetSelectedItem();
    if (item) {
        m_selectedItem = m_headerItem = item;
        m_selectedNumber = long(m_tree.GetItemData(item));
        GetDlgItem(1080)->EnableWindow(TRUE);
        GetDlgItem(1081)->EnableWindow(TRUE);
        if (HTREEITEM parent = m_tree.GetParentItem(item)) {
            m_pointIndex = int(m_tree.GetItemData(item) - m_tree.GetItemData(parent)) - 1;
            // Chart 106 plots single records, the others one point per subgroup. With a subgroup
            // size of 5 the record at index 12 belongs to point 12 / 5 = 2. The size must not be 0
            // here.
            if (m_currentChart != 106) m_pointIndex /= m_subgroupSize;
            m_chart.SelectedRecord(short(m_pointIndex), 2);
        } else {
            m_pointIndex = 0;
            m_chart.SelectedRecord(-1, 0);
        }
    }
    ShowChart(m_currentChart);
}

// The way back from chart to tree: a zero-based record index becomes header number + index + 1,
// the numbering of AddValueItems. Chart 106 alone is handled, because elsewhere a point stands for
// a whole subgroup and names no single record.
void COrnStatDlg::OnReturnSelectedID(short index) {
    if (m_currentChart != 106 || !m_work) return;
    HTREEITEM header = GetSelectedHeaderItem();
    if (!header || !m_work->FindHeaderObject(m_tree.GetItemText(header)) || !m_tree.ItemHasChildren(header)) return;
    const DWORD wanted = DWORD(m_tree.GetItemData(header)) + WORD(index + 1);
    for (HTREEITEM child = m_tree.GetChildItem(header); child; child = m_tree.GetNextSiblingItem(child)) {
        if (DWORD(m_tree.GetItemData(child)) != wanted) continue;
        m_tree.SetFocus();
        // This raises OnSelchangedTree, which marks the record in the chart.
        m_tree.SelectItem(child);
        return;
    }
}

// The working copy comes first because both the chart and the tree are filled from it.
void COrnStatDlg::RedrawAfterFilter() {
    BuildWorkingCopy(false);
    m_chart.DeleteAll();
    ShowChart(m_currentChart);
    RebuildTree();
}

void COrnStatDlg::OnUpdateButton() {
    if (m_viewChanged) RedrawAfterFilter();
}

void COrnStatDlg::OnExpandAll() {
    const bool expand = m_expandNext;
    m_expandNext = !m_expandNext;
    // Walks the top level only, so the values open or close while their details stay as they are.
    for (HTREEITEM item = m_tree.GetRootItem(); item; item = m_tree.GetNextSiblingItem(item))
        m_tree.Expand(item, expand ? TVE_EXPAND : TVE_COLLAPSE);
    // The caption names what the next click will do, in step with the m_expandNext flag flipped
    // above.
    SetDlgItemText(1083, expand ? "Collapse All" : "Expand All");
}

void COrnStatDlg::OnAndComparison() {
    m_andComparison = IsDlgButtonChecked(1015) ? 1 : 0;
    m_viewChanged = true;
    GetDlgItem(1004)->EnableWindow(m_fixturesActive);
}

void COrnStatDlg::OnFixtureChanged(UINT id) {
    auto* list = static_cast<CComboBox*>(GetDlgItem(int(id)));
    int sel = list->GetCurSel();
    // Nothing is selected when the user typed a text that was not picked from the list, and the
    // old filter then stays.
    if (sel == CB_ERR) return;
    // The lists are numbered 1012 to 1014, so subtracting 1012 gives filter 0 to 2.
    list->GetLBText(sel, m_fixture[id - 1012]);
    m_viewChanged = true;
    GetDlgItem(1004)->EnableWindow(m_viewChanged && m_fixturesActive);
}

void COrnStatDlg::OnActivateFixtures() {
    if (!m_db) return;
    if (m_fixturesActive) RedrawAfterFilter();
    m_fixturesActive = !m_fixturesActive;
    EnableFixtureControls();
}

void COrnStatDlg::OnUpdateActivateFixtures(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_fixturesActive);
    pCmdUI->Enable(m_db != nullptr);
}

// Opens the date fields under the panel. If they are open already, they are just refreshed from
// the members, and nothing happens without a selected characteristic.
void COrnStatDlg::OnSetDateRange() {
    if (m_dateEntry) {
        UpdateData(FALSE);
        return;
    }
    COrnStatObject* header = CurrentHeader();
    if (!header) return;
    RememberSelection();
    m_dateEntry = true;
    GetDlgItem(1005)->ShowWindow(SW_SHOW);
    m_startLabel = OrnStatString(133);
    m_endLabel = OrnStatString(134);
    m_status = OrnStatString(135);
    // Defaults are filled in for empty fields only, today for the end and the characteristic's
    // first date for the start, so dates entered earlier come back.
    if (m_endDate.IsEmpty()) m_endDate = FormatDate(COleDateTime::GetCurrentTime(), 0);
    if (m_startDate.IsEmpty()) m_startDate = FormatDate(header->GetFirstDate(), 0);
    GetDlgItem(1008)->ShowWindow(SW_SHOW);
    GetDlgItem(1006)->ShowWindow(SW_SHOW);
    UpdateData(FALSE);
    GotoDlgCtrl(GetDlgItem(1008));
}

// Reads both dates and applies the range. On bad input the fields stay open with a message and no
// range is in force, so Finish can be pressed again.
void COrnStatDlg::FinishDateEntry() {
    UpdateData(TRUE);
    COleDateTime start, end;
    const bool startOk = start.ParseDateTime(m_startDate.c_str(), COleDateTime::dateOnly);
    const bool endOk = end.ParseDateTime(m_endDate.c_str(), COleDateTime::dateOnly);
    if (!startOk || !endOk || start > end) {
        m_status = OrnStatString(169);
        SetDlgItemText(1002, m_status.c_str());
        // A start that cannot be read or lies after the end sends the user to the start field;
        // otherwise the end field is at fault.
        GotoDlgCtrl(GetDlgItem(!startOk || start > end ? 1008 : 1006));
        m_dateRange = false;
        return;
    }
    m_rangeStart = start;
    m_rangeEnd = end;
    m_dateRange = true;
    m_dateEntry = false;
    HideDateEntry();
    UpdateData(FALSE);
    m_viewChanged = true;
    // Must come before RebuildTree, which clears the handles and needs this name to set
    // m_headerItem for the selection below.
    RememberHeaderName();
    BuildWorkingCopy(false);
    ShowChart(m_currentChart);
    RebuildTree();
    // The range narrows what the characteristic shows; the operator's choice of it stays, and its chart
    // is drawn again from the records in the range.
    if (m_headerItem) m_tree.SelectItem(m_headerItem);
}

// Returns the header in the stored database, not the working copy, so changes made through it
// reach the data itself. It is looked up by name, and is null without a selection or a database.
COrnStatObject* COrnStatDlg::CurrentHeader() const {
    HTREEITEM item = GetSelectedHeaderItem();
    if (!item || !m_db) return nullptr;
    return m_db->FindHeaderObject(m_tree.GetItemText(item));
}
