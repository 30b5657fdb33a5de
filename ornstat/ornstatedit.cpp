// The editing commands: characteristics and measured points entered, edited and removed, sorting, the
// delete tools, the chart settings typed as numbers, and the codes table.
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/gui/msgbox.h"
#include "deletedatadlg.h"
#include "editpassworddlg.h"
#include "ornstatdlg.h"
#include "ornstatstrings.h"
#include "pointentrydlg.h"
#include "spcdata.h"
#include "spcnotesdlg.h"
#include "valueentrydlg.h"

namespace {
constexpr const char* kSection = "OrnStat";
// A chart number of the same kind as m_currentChart, so the two can be compared to see whether the
// histogram is on show.
constexpr UINT kHistogram = 109;
constexpr UINT kEditHelpTopic = 13;
constexpr const char* kRemoveQuestion = "Do you wish to remove the characteristic %s and all its measurements?";

// An empty text or "Auto-Dir" is 0.
double Number(const CString& text) { return std::atof(text.c_str()); }

// Fixed-point text with the given number of decimals: 1.23456 at precision 4 gives "1.2346".
CString Formatted(double value, int precision) { return FormatString("%.*lf", precision, value); }

// Only the manual limits bit changes; the other bits of the flag word keep their values.
void SetManualLimits(COrnStatObject& header, bool on) {
    if (on) header.flags.word |= COrnStatFlags::manualLimits;
    else header.flags.word &= ~COrnStatFlags::manualLimits;
}
}  // namespace

// The tree is rebuilt whatever the limit tests: a tree left as it was would still show a removed
// characteristic, its items numbering headers of the new working copy.
void COrnStatDlg::RefreshAfterEdit(bool remember) {
    // This has to run first, while the tree still holds the selection that RebuildTree replaces. A
    // caller that has just deleted the selected characteristic passes false and sets
    // m_selectedNumber itself.
    if (remember) RememberSelection();
    // Taken before the rebuild, so the chart shown at the end is the one that was current on
    // entry, whatever the steps between do to m_currentChart.
    const UINT chart = m_currentChart;
    m_viewChanged = true;
    BuildWorkingCopy(true);
    m_chart.DeleteAll();
    RebuildTree();
    // The loop visits the root items, which stand for the characteristics. It has to follow
    // RebuildTree, because the new items do not inherit the expansion of the old ones.
    for (HTREEITEM item = m_tree.GetRootItem(); item; item = m_tree.GetNextSiblingItem(item))
        m_tree.Expand(item, m_expandNext ? TVE_COLLAPSE : TVE_EXPAND);
    ShowChart(chart);
}

// The shorter refresh for changes that keep the list of characteristics or need no remembered
// selection: it neither calls RememberSelection nor expands or collapses the roots. The working
// copy comes first, since chart and tree must both reflect the edited database.
void COrnStatDlg::RebuildAll() {
    m_viewChanged = true;
    BuildWorkingCopy(true);
    m_chart.DeleteAll();
    ShowChart(m_currentChart);
    RebuildTree();
}

// The password is asked for once and the answer kept in the database object, so later edits pass
// straight through until something sets unlocked back to 0, as LoadInto and SaveDatabaseAs do. A
// true result also tells the caller that m_db is not null.
bool COrnStatDlg::UnlockEditTools() {
    if (!m_db) return false;
    if (m_db->unlocked) return true;
    CEditPasswordDlg password(this);
    password.DoModal();
    m_db->unlocked = password.m_accepted ? 1 : 0;
    return m_db->unlocked != 0;
}

// Adds one record below its characteristic: the value as the child, the details as children of the
// value. Empty texts get no item, so the number of details varies from record to record and a
// detail cannot be identified by its position.
HTREEITEM COrnStatDlg::AddRecordItems(HTREEITEM headerItem, const COrnStatData& record) {
    // Each item added by this call gets the header's number plus one, wherever the record stands
    // in the list: under a header numbered 7 they all get 8. OnEnterNewDataPoints rebuilds the
    // tree once its dialog is closed, which replaces these items.
    const DWORD number = DWORD(m_tree.GetItemData(headerItem)) + 1;
    HTREEITEM value = AddTreeItem(headerItem, record.FormatValue(m_precision).c_str(), number, false);
    auto add = [&](const CString& text) { AddTreeItem(value, text.c_str(), number, false); };
    if (!record.GetComment().IsEmpty()) add(record.GetComment());
    add(record.excluded == 0 ? "Included" : "Not Included");
    add(record.FormatDateTime());
    if (!record.GetOperator().IsEmpty()) add(record.GetOperator());
    if (!record.GetSerialNumber().IsEmpty()) add(record.GetSerialNumber());
    if (!record.GetFixture1().IsEmpty() || !record.GetFixture2().IsEmpty() || !record.GetFixture3().IsEmpty())
        add(record.FormatFixtures());
    return value;
}

void COrnStatDlg::OnUpdateNeedsSelection(CCmdUI* pCmdUI) { pCmdUI->Enable(m_tree.GetSelectedItem() != nullptr); }

// Having a parent is the whole test, so the command is also enabled on a detail item below a
// record; OnEditDataPoint does the finer checks.
void COrnStatDlg::OnUpdateNeedsPoint(CCmdUI* pCmdUI) {
    HTREEITEM selected = m_tree.GetSelectedItem();
    pCmdUI->Enable(selected && m_tree.GetParentItem(selected));
}

void COrnStatDlg::OnEnterNewHeader() {
    // Lets the first characteristic be entered when no file is open.
    EnsureDatabase();
    spcdata dialog;
    dialog.m_nameEditable = true;
    dialog.m_editing = false;
    dialog.m_database = m_db.get();
    if (dialog.DoModal() != IDOK) return;
    // Allocated only after OK, so a cancelled dialog leaves nothing to free. From AddTail on the
    // list holds the pointer, and OnRemoveRecord has to unlink the header before deleting it.
    auto* header = new COrnStatObject;
    header->name = dialog.m_name;
    header->nominal = Number(dialog.m_nominal);
    header->plusTolerance = Number(dialog.m_plus);
    header->minusTolerance = Number(dialog.m_minus);
    header->manualUpperControlLimit = Number(dialog.m_upperLimit);
    header->manualLowerControlLimit = Number(dialog.m_lowerLimit);
    header->subgroupSize = dialog.m_subgroupSize;
    header->lookback = dialog.m_lookback;
    SetManualLimits(*header, dialog.m_manualLimits != 0);
    header->reservedA = header->reservedB = header->reservedC = header->reservedD = 0.0;
    m_db->Headers().AddTail(header);
    m_db->modified = 1;
    RefreshAfterEdit(true);
}

// Each numeric field is tied to its dialog text by one table, which is walked once to fill the
// dialog and once to read it back. The further fields map to reservedC, D, B and A in that order,
// so a new row must keep text and value paired.
void COrnStatDlg::OnEditHeader() {
    COrnStatObject* header = CurrentHeader();
    if (!header) return;
    spcdata dialog;
    // The texts as shown: a field the operator leaves alone keeps its stored value, not the rounded text.
    struct Field {
        CString* text;
        double* value;
    } fields[] = {{&dialog.m_nominal, &header->nominal},
                  {&dialog.m_plus, &header->plusTolerance},
                  {&dialog.m_minus, &header->minusTolerance},
                  {&dialog.m_upperLimit, &header->manualUpperControlLimit},
                  {&dialog.m_lowerLimit, &header->manualLowerControlLimit},
                  {&dialog.m_further[0], &header->reservedC},
                  {&dialog.m_further[1], &header->reservedD},
                  {&dialog.m_further[2], &header->reservedB},
                  {&dialog.m_further[3], &header->reservedA}};
    // With precision 4 a nominal of 1.23456 is shown as "1.2346". If that text comes back
    // unchanged, 1.23456 stays stored; if it comes back as "1.2350", the value becomes 1.235.
    CString shown[std::size(fields)];
    for (size_t i = 0; i < std::size(fields); ++i)
        shown[i] = *fields[i].text = Formatted(*fields[i].value, m_precision);
    dialog.m_lookback = header->lookback;
    dialog.m_subgroupSize = header->subgroupSize;
    dialog.m_name = header->name;
    dialog.m_manualLimits = header->flags.UsesManualLimits() ? 1 : 0;
    dialog.m_pointCount = header->GetRecordCount();
    dialog.m_editing = true;
    dialog.m_nameEditable = true;
    dialog.m_database = m_db.get();
    if (dialog.DoModal() != IDOK) return;
    for (size_t i = 0; i < std::size(fields); ++i)
        if (*fields[i].text != shown[i]) *fields[i].value = Number(*fields[i].text);
    header->lookback = dialog.m_lookback;
    header->subgroupSize = dialog.m_subgroupSize;
    header->name = dialog.m_name;
    SetManualLimits(*header, dialog.m_manualLimits != 0);
    m_db->modified = 1;
    RefreshAfterEdit(true);
}

// Keeps reopening the dialog and adds one record for each OK, until the operator cancels or asks
// for a deletion. The characteristic is found again by name in each round, and the tree and chart
// are fully refreshed only at the end.
void COrnStatDlg::OnEnterNewDataPoints() {
    HTREEITEM headerItem = GetSelectedHeaderItem();
    if (!headerItem || !m_db) return;
    const CString name = m_tree.GetItemText(headerItem);
    CPointEntryDlg dialog(this);
    COleDateTime stamp = COleDateTime::GetCurrentTime();
    int serial = 1;
    for (;;) {
        COrnStatObject* header = m_db->FindHeaderObject(name);
        if (!header) return;
        // The dialog object lives through all rounds and only these members are set anew, so
        // value, operator, fixtures and codes are not reset here between points.
        dialog.m_dateStamp = stamp;
        dialog.m_featureId = name;
        dialog.m_serialNumber = FormatString("%d", serial);
        dialog.m_unlocked = m_db->unlocked != 0;
        dialog.m_deleteRequested = false;
        if (dialog.DoModal() != IDOK || dialog.m_deleteRequested) {
            // The point on screen has not been stored yet, so a deletion request has no record to
            // remove and just ends the entry. An unlock made in the dialog is still kept.
            if (dialog.m_deleteRequested) m_db->unlocked = dialog.m_unlocked ? 1 : 0;
            RefreshAfterEdit(true);
            return;
        }
        m_db->unlocked = dialog.m_unlocked ? 1 : 0;
        COrnStatData* record = header->AddRecord(dialog.m_value, dialog.m_codes, 0, dialog.m_dateStamp,
                                                 dialog.m_operator, dialog.m_serialNumber, dialog.m_fixture1,
                                                 dialog.m_fixture2, dialog.m_fixture3,
                                                 header->GetMaxRecordNumber() + 1);
        m_db->modified = 1;
        AddRecordItems(headerItem, *record);
        m_tree.Expand(headerItem, TVE_EXPAND);
        // The next point starts from the stamp just used, not from the clock, so a date typed by
        // hand carries on through a series.
        stamp = dialog.m_dateStamp;
        // Counts on from the text the operator left: "41" is followed by 42. A text that does not
        // begin with a number reads as 0, so the next serial is 1.
        serial = std::atoi(dialog.m_serialNumber.c_str()) + 1;
    }
}

// The tree numbers the records of the working copy, but the edit must land in the database. The
// method therefore takes the record from m_work by position and then looks up its match in m_db.
void COrnStatDlg::OnEditDataPoint() {
    HTREEITEM item = m_tree.GetSelectedItem();
    if (!item || !m_db || !m_work) return;
    RememberHeaderName();
    HTREEITEM parent = m_tree.GetParentItem(item);
    if (!parent) return;
    // The record's place below its characteristic, counted from 1: an item numbered 15 under a
    // parent numbered 12 is the third record, at list index 2. Values below 1 are turned away
    // before the index is used.
    const long k = long(m_tree.GetItemData(item)) - long(m_tree.GetItemData(parent));
    const CString name = m_tree.GetItemText(parent);
    COrnStatObject* shownHeader = m_work->FindHeaderObject(name);
    if (!shownHeader || shownHeader->GetRecordCount() == 0 || k < 1) return;
    POSITION pos = shownHeader->GetRecords()->FindIndex(int(k - 1));
    COrnStatObject* header = m_db->FindHeaderObject(name);
    if (!pos || !header) return;
    COrnStatData* record = header->FindRecord(*static_cast<COrnStatData*>(shownHeader->GetRecords()->GetAt(pos)));
    if (!record) return;
    CPointEntryDlg dialog(this);
    dialog.m_value = record->value;
    dialog.m_operator = record->operatorName;
    dialog.m_serialNumber = record->serialNumber;
    dialog.m_fixture1 = record->fixture1;
    dialog.m_fixture2 = record->fixture2;
    dialog.m_fixture3 = record->fixture3;
    dialog.m_dateStamp = record->date;
    dialog.m_codes = record->comment;
    dialog.m_featureId = name;
    dialog.m_unlocked = m_db->unlocked != 0;
    if (dialog.DoModal() != IDOK) return;
    m_db->unlocked = dialog.m_unlocked ? 1 : 0;
    if (dialog.m_deleteRequested) {
        // A copy is passed, so the argument does not refer to the very record that is being
        // removed.
        header->RemoveRecord(COrnStatData(*record));
    } else {
        // Only what the dialog holds is written back; the record's excluded state is left as it
        // was.
        record->value = dialog.m_value;
        record->operatorName = dialog.m_operator;
        record->serialNumber = dialog.m_serialNumber;
        record->fixture1 = dialog.m_fixture1;
        record->fixture2 = dialog.m_fixture2;
        record->fixture3 = dialog.m_fixture3;
        record->comment = dialog.m_codes;
        record->date = dialog.m_dateStamp;
    }
    m_db->modified = 1;
    RefreshAfterEdit(true);
}

void COrnStatDlg::OnRemoveRecord() {
    COrnStatObject* header = CurrentHeader();
    if (!header || !UnlockEditTools()) return;
    if (AfxMessageBox(FormatString(kRemoveQuestion, header->GetName().c_str()).c_str(), MB_YESNO | MB_ICONWARNING) !=
        IDYES)
        return;
    CObList& headers = m_db->Headers();
    // CurrentHeader has to yield a pointer from this list, not one from the working copy, or Find
    // would not locate it. After the delete nothing may use header, so the name was read for the
    // question beforehand.
    headers.RemoveAt(headers.Find(header));
    delete header;
    m_db->modified = 1;
    // Set by hand and paired with the false below: the tree still shows the removed characteristic
    // here, and its selection should not be remembered.
    m_selectedNumber = 0;
    RefreshAfterEdit(false);
}

void COrnStatDlg::OnRemoveAllMeasurements() {
    COrnStatObject* header = CurrentHeader();
    if (!header || !UnlockEditTools()) return;
    if (AfxMessageBox(OrnStatString(136).c_str(), MB_YESNO | MB_ICONWARNING) != IDYES) return;
    header->RemoveAllRecords();
    for (COleDateTime& date : header->reservedDates) date.m_dt = 0.0;
    m_db->modified = 1;
    RefreshAfterEdit(true);
}

void COrnStatDlg::OnDeleteTools() {
    if (!m_db || !UnlockEditTools()) return;
    CDeleteDataDlg dialog(this);
    if (dialog.DoModal() != IDOK) return;
    // Option 0 goes by date; any other option goes by the number of records to keep. Both act on
    // the database as a whole, whatever is selected in the tree.
    if (dialog.GetOption() == 0) m_db->DeleteBeforeAll(dialog.GetDate());
    else m_db->KeepLastAll(dialog.GetRecordCount());
    m_db->modified = 1;
    RebuildAll();
}

// The command id is handed on as the sort order, so SortRecords and the menu must agree on the
// numbers.
void COrnStatDlg::OnSort(UINT id) {
    COrnStatObject* header = CurrentHeader();
    if (!header) return;
    header->SortRecords(id);
    RebuildAll();
}

void COrnStatDlg::OnHistogramCellCount() {
    CProfile& p = AfxGetProfile();
    CValueEntryDlg dialog(this);
    dialog.SetValueAndRange(4, p.GetProfileInt(kSection, "Histogram Cnt", 10), 200, 0, 207, 32813, false);
    if (dialog.DoModal() != IDOK) return;
    // No member holds the count here, so it has to be in the profile before the histogram is drawn
    // again. Other charts are left alone.
    p.WriteProfileInt(kSection, "Histogram Cnt", dialog.GetValue());
    if (m_currentChart == kHistogram) ShowChart(kHistogram);
}

void COrnStatDlg::OnSetMovingAverage() {
    CProfile& p = AfxGetProfile();
    CValueEntryDlg dialog(this);
    dialog.SetValueAndRange(3, p.GetProfileInt(kSection, "Moving Average Lookback", 3), 1056, 0, 207, 208, true);
    if (dialog.DoModal() != IDOK) return;
    p.WriteProfileInt(kSection, "Moving Average Lookback", dialog.GetValue());
    ShowChart(m_currentChart);
}

void COrnStatDlg::OnManageCodes() {
    CSPCNotesDlg dialog(this);
    dialog.DoModal();
}

void COrnStatDlg::OnEditButton() {
    // In help mode the button explains itself instead of editing. The message is posted, so this
    // handler has returned before the help is shown.
    if (m_helpMode) {
        PostMessage(kShowHelpMessage, kEditHelpTopic, 0);
        return;
    }
    HTREEITEM item = m_tree.GetSelectedItem();
    if (!item) return;
    // An item with a parent is treated as a measured point, a root item as a characteristic.
    if (m_tree.GetParentItem(item)) OnEditDataPoint();
    else OnEditHeader();
}
