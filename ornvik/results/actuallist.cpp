/*
 * Collects one measured value per run into a fixed number of entries and mirrors them in a small
 * window. SetCount sizes the entries; AddValue then stores a run, adds its line, scrolls the list
 * and refreshes the status. The entries exist apart from the controls, so values can be stored and
 * averaged while there is no window.
 */
#include "actuallist.h"
#include <algorithm>
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"

IMPLEMENT_DYNAMIC(CActualList, CDialog)

CActualList* actualList = nullptr;

namespace {
constexpr UINT kIdsStatusFormat = 784;  // "Current Run : %d / %d\n\nTol. Target %s / %s\nCurrent Average : %s"
constexpr UINT kIdsTitle = 787;         // "Feature Averaging"
constexpr int kDecimals = 6;
constexpr int kLinesShown = 6;

const CDialogTemplateRegistration kTemplate(
    {CActualList::IDD,
     "",
     150,
     140,
     {
         {DlgItemKind::ListBox, CActualList::IDC_VALUES, "", 4, 4, 142, 80},
         {DlgItemKind::LText, CActualList::IDC_STATUS, "", 4, 88, 142, 48},
     }});

CString Fixed(double value) { return FormatString("%.*lf", kDecimals, value); }
}  // namespace

CActualList::CActualList() : CDialog(IDD) { SetCount(kDefaultCount); }

// Null while the list control does not exist, so each caller has to test the result.
static CListBox* Values(const CWnd* dlg) { return static_cast<CListBox*>(dlg->GetDlgItem(CActualList::IDC_VALUES)); }

BOOL CActualList::OnInitDialog() {
    CDialog::OnInitDialog();
    if (CListBox* list = Values(this)) list->ResetContent();
    // Only the display and the run number start over; stored entries stay until ClearValues or
    // SetCount.
    m_nCurrentRun = 0;
    SetWindowText(AfxLoadString(kIdsTitle).c_str());
    CenterWindow();
    return TRUE;
}

// Resizing also empties every entry, so values do not survive a change of count.
void CActualList::SetCount(int n) {
    if (n < kMinCount || n > kMaxCount) n = kDefaultCount;
    m_entries.assign(size_t(n), Entry{});
}

void CActualList::ClearValues() {
    for (Entry& e : m_entries) e = Entry{};
}

// Runs count from 1 and entries from 0. Repeating a run overwrites its entry but still adds
// another line to the list.
int CActualList::AddValue(double value, int run) {
    if (run < 1 || run > GetCount()) return -1;
    m_nCurrentRun = run;
    m_entries[size_t(run - 1)] = Entry{value, run};
    AddLine(FormatString("< %d > %s", run, Fixed(value).c_str()));
    // Keeps the newest lines in view: with 8 lines the top index becomes 2.
    if (CListBox* list = Values(this); list && list->GetCount() > kLinesShown)
        list->SetTopIndex(list->GetCount() - kLinesShown);
    ShowStatus();
    // With five entries, run 4 returns 1 and run 5 returns 0.
    return run < GetCount() ? 1 : 0;
}

bool CActualList::GetValue(int index, double& out) const {
    out = 0.0;
    if (index < 0 || index >= GetCount() || m_entries[size_t(index)].valid < 0) return false;
    out = m_entries[size_t(index)].value;
    return true;
}

double CActualList::Average() const {
    double sum = 0.0;
    int n = 0;
    for (const Entry& e : m_entries) {
        // Empty entries count neither in the sum nor in the divisor: 10.0 and 10.2 among five
        // entries average 10.1.
        if (e.valid < 0) continue;
        sum += e.value;
        ++n;
    }
    return n ? sum / n : 0.0;
}

void CActualList::SetTolerance(double low, double high) {
    m_dTolLow = low;
    m_dTolHigh = high;
}

void CActualList::AddLine(const CString& text) {
    if (CListBox* list = Values(this)) list->AddString(text.c_str());
}

void CActualList::SetStatusText(const CString& text) { SetDlgItemText(IDC_STATUS, text.c_str()); }

int CActualList::GetLineCount() const {
    const CListBox* list = Values(this);
    return list ? list->GetCount() : 0;
}

CString CActualList::GetLine(int index) const {
    CString text;
    if (const CListBox* list = Values(this)) list->GetText(index, text);
    return text;
}

CString CActualList::GetStatusText() const {
    CString text;
    GetDlgItemText(IDC_STATUS, text);
    return text;
}

// The average of the first current-run entries, which are the ones filled so far.
void CActualList::ShowStatus() {
    double sum = 0.0;
    // SetCount can shrink the entries while the run number stays, so the smaller of the two bounds
    // the loop. Valid marks are not consulted here, which presumes runs arriving in order from 1.
    const int filled = std::min(m_nCurrentRun, GetCount());
    for (int i = 0; i < filled; ++i) sum += m_entries[size_t(i)].value;
    const double mean = filled > 0 ? sum / filled : 0.0;
    SetStatusText(AfxFormatStringId(kIdsStatusFormat, m_nCurrentRun, GetCount(), Fixed(m_dTolLow).c_str(),
                                    Fixed(m_dTolHigh).c_str(), Fixed(mean).c_str()));
}
