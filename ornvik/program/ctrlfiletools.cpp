/*
 * Edits one control: its limit kind and value, its message, its active flag and the fast-start
 * files it covers. OnInitDialog copies the stored record into members, and the tree, the radio
 * buttons, Update and Reset change only these members; OnOK alone writes them back to the records.
 * m_selection, indexed by file number, is the truth behind the tree's boxes, so the tree can be
 * rebuilt from it at will. Validate has to succeed before a reset or a store, since it turns the
 * edited text into the limit. Except for run counts, a timer redraws the status.
 */
#include "ornvik/program/ctrlfiletools.h"
#include <cerrno>
#include <climits>
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/keyboard.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/ctrlfiledb.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/program/records/ctrlfilerecords.h"
#include "ornvik/ui/dateformat.h"

IMPLEMENT_DYNAMIC(CCtrlFileTools, CDialogDefault)

namespace {
using D = CCtrlFileTools;
constexpr UINT kStatusPeriodMs = 500;
constexpr UINT kPrompt = 2696;  // + the kind
constexpr UINT kNoRunCount = 2705, kNoCount = 2706, kNoDate = 2707, kOverwrite = 2708, kNotActive = 2808;
constexpr UINT kUnsavedChanges = 1469, kReadFailed = 2715, kDefaultTitle = 143;
constexpr UINT kRunCountLabel = 2709, kHoursLabel = 2710, kDaysLabel = 2711, kDueDateLabel = 2712,
               kStartLabel = 2713;
constexpr const char* kLongDate = "%B %d, %Y";
constexpr const char* kStampFormat = "%m/%d/%Y %H:%M:%S";

// WS_GROUP stands on the first radio button alone, so the four form one group, and their order
// here is the order of the kind numbers: Run Count 0, Elapsed Hours 1, Elapsed Days 2, Due Date 3.
// Moving a button would change the meaning of stored limit kinds.
const CDialogTemplateRegistration kTemplate({D::IDD, "Control File Tools", 420, 262, {
    {DlgItemKind::TreeView, D::IDC_TREE, "", 7, 7, 200, 228,
     WS_BORDER | TVS_CHECKBOXES | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS},
    {DlgItemKind::PushButton, D::IDC_EXPAND_ALL, "Expand All", 7, 241, 60, 14},
    {DlgItemKind::PushButton, D::IDC_SELECTED_ONLY, "Selected Files Only", 70, 241, 70, 14, 0, true},
    {DlgItemKind::PushButton, D::IDC_PAGE_TREE, "Page Tree", 70, 241, 50, 14, 0, true},
    {DlgItemKind::PushButton, D::IDC_SHOW_DESC, "Show Desc.", 124, 241, 50, 14, 0, true},
    {DlgItemKind::GroupBox, -1, "Control Type", 214, 7, 199, 40},
    {DlgItemKind::RadioButton, D::IDC_RUN_COUNT, "Run Count", 220, 18, 90, 10, WS_GROUP},
    {DlgItemKind::RadioButton, D::IDC_HOURS, "Elapsed Hours", 315, 18, 90, 10},
    {DlgItemKind::RadioButton, D::IDC_DAYS, "Elapsed Days", 220, 31, 90, 10},
    {DlgItemKind::RadioButton, D::IDC_DUE_DATE, "Due Date", 315, 31, 90, 10},
    {DlgItemKind::LText, D::IDC_PROMPT, "", 214, 53, 199, 10},
    {DlgItemKind::Edit, D::IDC_VALUE, "", 214, 65, 199, 12},
    {DlgItemKind::LText, -1, "Message to Display :", 214, 83, 199, 10},
    {DlgItemKind::Edit, D::IDC_MESSAGE, "", 214, 95, 199, 50, ES_MULTILINE},
    {DlgItemKind::GroupBox, -1, "Status", 214, 150, 199, 44},
    {DlgItemKind::LText, D::IDC_LABEL1, "", 220, 162, 85, 10},
    {DlgItemKind::LText, D::IDC_STATUS1, "", 306, 162, 104, 10},
    {DlgItemKind::LText, D::IDC_LABEL2, "", 220, 177, 85, 10},
    {DlgItemKind::LText, D::IDC_STATUS2, "", 306, 177, 104, 10},
    {DlgItemKind::PushButton, D::IDC_UPDATE, "Update", 214, 200, 60, 14},
    {DlgItemKind::PushButton, D::IDC_RESET, "Reset", 283, 200, 60, 14},
    {DlgItemKind::CheckBox, D::IDC_ACTIVATE, "Activate", 352, 200, 61, 14, BS_PUSHLIKE},
    {DlgItemKind::DefPushButton, IDOK, "OK", 283, 241, 60, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 352, 241, 60, 14},
}});

// The whole text as one whole number; false for any other text.
bool ReadWholeNumber(const CString& text, int& number) {
    CString t = text;
    t.Trim();
    // Without this test an empty text would read as 0, because strtol then stops at once on the
    // terminator.
    if (t.IsEmpty()) return false;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(t.c_str(), &end, 10);
    // "12" passes; "12a" stops at the a and fails; 3000000000 fails on ERANGE where long has 32
    // bits and on INT_MAX where it has 64.
    if (*end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX) return false;
    number = int(value);
    return true;
}

CString PageTitle(const CProfile& profile, int page) {
    const CString fallback = FormatString(AfxLoadString(kDefaultTitle).c_str(), page);
    CString title = profile.GetProfileString(FormatString("FastStart Page %d", page).c_str(), "PageTitle",
                                             fallback.c_str());
    // The fast-start page shows these as its default title too.
    if (title.IsEmpty() || title == "Page") title = fallback;
    // A page with a title of its own shows both, the fallback first and its own title in brackets,
    // so a page titled Night ends in "(Night)".
    return title == fallback ? fallback : FormatString("%s (%s)", fallback.c_str(), title.c_str());
}

// "%d days, %H:%M:%S" of the time left; none is left once the limit has passed.
CString RemainingText(const COleDateTime& end, const COleDateTime& now) {
    COleDateTimeSpan left = end - now;
    // A passed limit would give negative parts. A span of 26 hours and 5 minutes shows as "1 days,
    // 02:05:00", as the hours are those beyond the full days.
    if (left.GetTotalSeconds() < 0) left = COleDateTimeSpan(0.0);
    return FormatString("%ld days, %02d:%02d:%02d", left.GetDays(), left.GetHours(), left.GetMinutes(),
                        left.GetSeconds());
}
}  // namespace

BEGIN_MESSAGE_MAP(CCtrlFileTools, CDialogDefault)
    ON_BN_CLICKED(IDC_RUN_COUNT, OnKindChanged)
    ON_BN_CLICKED(IDC_HOURS, OnKindChanged)
    ON_BN_CLICKED(IDC_DAYS, OnKindChanged)
    ON_BN_CLICKED(IDC_DUE_DATE, OnKindChanged)
    ON_BN_CLICKED(IDC_UPDATE, OnUpdate)
    ON_BN_CLICKED(IDC_RESET, OnReset)
    ON_BN_CLICKED(IDC_EXPAND_ALL, OnExpandAll)
    ON_BN_CLICKED(IDC_ACTIVATE, OnActivate)
    ON_NOTIFY(NM_CLICK, IDC_TREE, OnTreeClick)
    ON_NOTIFY(TVN_KEYDOWN, IDC_TREE, OnTreeKeyDown)
END_MESSAGE_MAP()

CCtrlFileTools::CCtrlFileTools(CFeatureHost& host, const CString& controlName, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_strControlName(controlName), m_host(host),
      m_selection(std::size_t(kFileNumbers) + 1) {
    // A control not defined yet: its period starts when it is reset.
    m_creationDate = m_limitDate = COleDateTime::GetCurrentTime();
    // The zero date stands until a stored record replaces it or, for m_startDate, until a reset of
    // a timed kind.
    m_startDate = m_lastRunDate = COleDateTime(0.0);
}

void CCtrlFileTools::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TREE, m_tree);
    DDX_Radio(pDX, IDC_RUN_COUNT, m_nKind);
    DDX_Text(pDX, IDC_VALUE, m_strValue);
    DDX_Text(pDX, IDC_MESSAGE, m_strMessage);
    DDX_Check(pDX, IDC_ACTIVATE, m_bActive);
}

CDataArray* CCtrlFileTools::Records() const { return CtrlFileRecords(m_pHeader); }

BOOL CCtrlFileTools::OnInitDialog() {
    m_pHeader = CtrlFileHeader(m_host);
    if (!m_pHeader) {
        // Nothing was read: nothing may be stored over the file.
        AfxMessageBox(kReadFailed, MB_OK | MB_ICONEXCLAMATION);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    std::fill(m_selection.begin(), m_selection.end(), CString());
    if (const CDataArray* records = m_pHeader->attributes) {
        std::vector<CString> names;
        records->FillCtrlFileNameList(m_strControlName, names);
        // File numbers start at 1 and entry 0 stays unused; the two bounds allow for a name list
        // shorter or longer than m_selection.
        for (std::size_t n = 1; n < names.size() && n < m_selection.size(); ++n) m_selection[n] = names[n];
        if (const CCtrlFileMasterRecord* master = records->FindMasterRecord(m_strControlName)) {
            m_nKind = master->limitKind;
            m_nMaxRunCount = master->maxRunCount;
            m_nRunCount = master->runCount;
            m_nHours = master->hours;
            m_nDays = master->days;
            m_creationDate = master->creationDate;
            m_startDate = master->startDate;
            m_lastRunDate = master->lastRunDate;
            m_limitDate = master->limitDate;
            m_bActive = master->active != 0;
            m_strMessage = master->message;
        }
    }
    // The kind picks the radio button and the prompt's string number, so one outside the range
    // falls back to the run count.
    if (m_nKind < kRunCount || m_nKind > kDueDate) m_nKind = kRunCount;
    // The members must be filled before the base call that puts them into the controls, and the
    // tree can only be built after it, once DoDataExchange has bound m_tree.
    m_strValue = ValueText(m_nKind, false);
    const BOOL result = CDialogDefault::OnInitDialog();
    BuildPageTree();
    ShowKind();
    return result;
}

void CCtrlFileTools::BuildPageTree() {
    const CProfile& profile = AfxGetProfile();
    m_tree.DeleteAllItems();
    for (int page = 1; page <= kPages; ++page) {
        HTREEITEM root = m_tree.InsertItem(PageTitle(profile, page).c_str());
        m_tree.SetItemData(root, DWORD_PTR(page));
        m_roots[page - 1] = root;
        const CString section = FormatString("FastStart Page %d", page);
        bool all = true, any = false;
        for (int slot = 1; slot <= kSlots; ++slot) {
            // With 20 slots a page, page 3 slot 5 is number 2 * 20 + 5 = 45. An empty slot gets no
            // row but still uses up its number.
            const int n = (page - 1) * kSlots + slot;
            const CString file = profile.GetProfileString(section.c_str(), FormatString("File %d", slot).c_str(), "");
            if (file.IsEmpty()) continue;
            HTREEITEM child = m_tree.InsertItem(file.c_str(), root);
            m_tree.SetItemData(child, DWORD_PTR(n));
            const bool selected = !m_selection[std::size_t(n)].IsEmpty();
            m_tree.SetCheck(child, selected);
            all = all && selected;
            any = true;
        }
        // The flag "all" alone would tick a page without files, since no slot has then cleared it.
        m_tree.SetCheck(root, any && all);
        m_tree.Expand(root, m_bExpanded ? TVE_EXPAND : TVE_COLLAPSE);
    }
}

// The item's own box is the tree's: a click has already turned it, a key turns it after this.
void CCtrlFileTools::ApplyCheck(HTREEITEM item, BOOL checked) {
    // A ticked file is remembered by its row text, which is the path; an empty string means not
    // selected.
    auto select = [this](HTREEITEM child, BOOL on) {
        const int n = int(m_tree.GetItemData(child));
        if (n >= 1 && n <= kFileNumbers) m_selection[std::size_t(n)] = on ? m_tree.GetItemText(child) : CString();
    };
    if (HTREEITEM root = m_tree.GetParentItem(item)) {
        select(item, checked);
        bool all = true;
        // The page is ticked when each of its files is. The test reads m_selection, not the boxes,
        // because on a key press the item's own box still has its old state.
        for (HTREEITEM c = m_tree.GetChildItem(root); c; c = m_tree.GetNextSiblingItem(c))
            all = all && !m_selection[std::size_t(m_tree.GetItemData(c))].IsEmpty();
        m_tree.SetCheck(root, all);
        return;
    }
    for (HTREEITEM c = m_tree.GetChildItem(item); c; c = m_tree.GetNextSiblingItem(c)) {
        m_tree.SetCheck(c, checked);
        select(c, checked);
    }
}

void CCtrlFileTools::OnTreeClick(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem;
    if (item) ApplyCheck(item, m_tree.GetCheck(item));
}

void CCtrlFileTools::OnTreeKeyDown(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    if (reinterpret_cast<NMTVKEYDOWN*>(pNMHDR)->wVKey != VK_SPACE) return;
    // The box turns after this, so the state to apply is the opposite of the current one.
    if (HTREEITEM item = m_tree.GetSelectedItem()) ApplyCheck(item, !m_tree.GetCheck(item));
}

bool CCtrlFileTools::ReadDate(const CString& text, COleDateTime& date) const {
    CString t = text;
    t.Trim();
    // The date the dialog itself shows stands for the date it shows, in whichever form it is shown.
    if (m_limitDate.GetStatus() == COleDateTime::valid &&
        (t == FormatDate(m_limitDate, kDateOnly) || t == m_limitDate.Format(kLongDate))) {
        // Taking the held date keeps its time of day, which a text of the date alone would lose on
        // parsing.
        date = m_limitDate;
        return true;
    }
    COleDateTime parsed;
    if (!parsed.ParseDateTime(t.c_str())) return false;
    date = parsed;
    return true;
}

// Keeps the text as the value of the given kind; a text that cannot be read leaves the earlier
// value. The range is not checked here.
bool CCtrlFileTools::TakeValue(int kind, const CString& text) {
    if (kind == kDueDate) {
        COleDateTime date;
        if (!ReadDate(text, date)) return false;
        m_limitDate = date;
        return true;
    }
    int value = 0;
    if (!ReadWholeNumber(text, value)) return false;
    (kind == kRunCount ? m_nMaxRunCount : kind == kElapsedHours ? m_nHours : m_nDays) = value;
    return true;
}

CString CCtrlFileTools::ValueText(int kind, bool longDate) const {
    switch (kind) {
        case kRunCount: return FormatString("%d", m_nMaxRunCount);
        case kElapsedHours: return FormatString("%d", m_nHours);
        case kElapsedDays: return FormatString("%d", m_nDays);
        default: return longDate ? m_limitDate.Format(kLongDate) : FormatDate(m_limitDate, kDateOnly);
    }
}

void CCtrlFileTools::ShowKind() {
    SetDlgItemText(IDC_PROMPT, AfxLoadString(kPrompt + UINT(m_nKind)).c_str());
    ShowStatus();
}

void CCtrlFileTools::OnKindChanged() {
    // UpdateData overwrites m_nKind with the new button, while m_strValue still holds what was
    // typed for the old one. With "25" typed as a run count, a change to hours stores 25 as the
    // run limit and shows the hours; changing back shows 25 again.
    const int previous = m_nKind;
    UpdateData(TRUE);
    // A click on the button already chosen must not replace the typed text.
    if (m_nKind == previous) return;
    TakeValue(previous, m_strValue);
    m_strValue = ValueText(m_nKind, true);
    SetDlgItemText(IDC_VALUE, m_strValue.c_str());
    ShowKind();
}

// Shows the members, not the edit text, so it can run on every timer tick without disturbing what
// is being typed.
void CCtrlFileTools::ShowStatus() {
    const COleDateTime now = COleDateTime::GetCurrentTime();
    CString label1, status1, label2, status2;
    switch (m_nKind) {
        case kRunCount:
            label1 = "Max Run Count:";
            status1 = FormatString("%d", m_nMaxRunCount);
            label2 = AfxLoadString(kRunCountLabel);
            status2 = FormatString("%d", m_nRunCount);
            break;
        case kElapsedHours:
        case kElapsedDays:
            // The limit date is what the limit check compares with; a master run moves it, not the creation date.
            label1 = AfxLoadString(m_nKind == kElapsedHours ? kHoursLabel : kDaysLabel);
            status1 = RemainingText(m_limitDate, now);
            label2 = AfxLoadString(kStartLabel);
            status2 = m_creationDate.Format(kStampFormat);
            break;
        default:
            // The second pair of texts stays empty here and so clears what another kind showed
            // there.
            label1 = AfxLoadString(kDueDateLabel);
            status1 = m_limitDate.Format(kLongDate);
            break;
    }
    SetDlgItemText(IDC_LABEL1, label1.c_str());
    SetDlgItemText(IDC_STATUS1, status1.c_str());
    SetDlgItemText(IDC_LABEL2, label2.c_str());
    SetDlgItemText(IDC_STATUS2, status2.c_str());
    // A run count does not change with the clock. The flag keeps a tick, which comes through here
    // as well, from setting the timer again.
    if (m_nKind == kRunCount) {
        StopTimer();
    } else if (!m_bTimer) {
        SetTimer(kStatusTimer, kStatusPeriodMs);
        m_bTimer = true;
    }
}

void CCtrlFileTools::StopTimer() {
    if (m_bTimer) KillTimer(kStatusTimer);
    m_bTimer = false;
}

void CCtrlFileTools::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kStatusTimer) ShowStatus();
    else CDialogDefault::OnTimer(nIDEvent);
}

// Turns the edited text into the limit of the chosen kind and, for hours, days and due date, moves
// the limit date. On refusal the limit members stay as they were, a message shows and the edit
// gets the focus.
bool CCtrlFileTools::Validate() {
    UpdateData(TRUE);
    const COleDateTime now = COleDateTime::GetCurrentTime();
    int value = 0;
    UINT refused = 0;
    UINT buttons = MB_OKCANCEL;
    switch (m_nKind) {
        case kRunCount:
            if (!ReadWholeNumber(m_strValue, value) || value < 1) {
                refused = kNoRunCount;
                buttons = MB_OK;
                break;
            }
            m_nMaxRunCount = value;
            break;
        case kElapsedHours:
            if (!ReadWholeNumber(m_strValue, value) || value < 1) {
                refused = kNoCount;
                break;
            }
            m_nHours = value;
            // The period counts from now, not from the creation date: 36 hours taken on Monday at
            // 12:00 end on Wednesday at 00:00.
            m_limitDate = now + COleDateTimeSpan(0, value, 0, 0);
            break;
        case kElapsedDays:
            if (!ReadWholeNumber(m_strValue, value) || value < 1) {
                refused = kNoCount;
                break;
            }
            m_nDays = value;
            // One day is added to the number given: 3 days set the limit 4 days from now, at the
            // same time of day.
            m_limitDate = now + COleDateTimeSpan(long(value) + 1, 0, 0, 0);
            break;
        default: {
            COleDateTime date;
            if (!ReadDate(m_strValue, date)) {
                refused = kNoDate;
                break;
            }
            m_limitDate = date;
            break;
        }
    }
    if (refused == 0) return true;
    AfxMessageBox(refused, buttons | MB_ICONEXCLAMATION);
    FocusAndSelectAll(IDC_VALUE);
    return false;
}

// Takes the text into the members and redraws the status, without a message box; an unreadable
// text leaves the limit as it was. Nothing reaches the stored record before OK.
void CCtrlFileTools::OnUpdate() {
    UpdateData(TRUE);
    const COleDateTime now = COleDateTime::GetCurrentTime();
    int value = 0;
    switch (m_nKind) {
        case kRunCount:
            if (ReadWholeNumber(m_strValue, value)) m_nMaxRunCount = value;
            break;
        case kElapsedHours:
        case kElapsedDays:
            if (!ReadWholeNumber(m_strValue, value) || value < 1) return;
            // The period OK would store, so that the time left is the one the check will see.
            if (m_nKind == kElapsedHours) {
                m_nHours = value;
                m_limitDate = now + COleDateTimeSpan(0, value, 0, 0);
            } else {
                m_nDays = value;
                m_limitDate = now + COleDateTimeSpan(long(value) + 1, 0, 0, 0);
            }
            break;
        default: {
            COleDateTime date;
            if (!ReadDate(m_strValue, date) || !(date > now)) return;
            m_limitDate = date;
            break;
        }
    }
    ShowStatus();
}

void CCtrlFileTools::OnReset() {
    // Validated first, so that a refused value does not clear the count or restart the period.
    if (!Validate()) return;
    if (m_nKind == kRunCount) {
        m_nRunCount = 0;
    } else {
        m_creationDate = m_startDate = COleDateTime::GetCurrentTime();
    }
    OnUpdate();
}

void CCtrlFileTools::OnExpandAll() {
    m_bExpanded = !m_bExpanded;
    SetDlgItemText(IDC_EXPAND_ALL, m_bExpanded ? "Collapse All" : "Expand All");
    BuildPageTree();
}

void CCtrlFileTools::OnActivate() { m_bActive = IsDlgButtonChecked(IDC_ACTIVATE) == BST_CHECKED; }

void CCtrlFileTools::StoreControl() {
    // Values of the kinds not chosen and the last run date go in too, so the dialog gets them back
    // when it next opens. OnOK has made sure that Records() is not null.
    CCtrlFileMasterRecord master;
    master.active = m_bActive ? 1 : 0;
    master.creationDate = m_creationDate;
    master.startDate = m_startDate;
    master.lastRunDate = m_lastRunDate;
    master.limitDate = m_limitDate;
    master.name = m_strControlName;
    master.message = m_strMessage;
    master.limitKind = m_nKind;
    master.maxRunCount = m_nMaxRunCount;
    master.runCount = m_nRunCount;
    master.hours = m_nHours;
    master.days = m_nDays;
    Records()->SetMasterRecord(master);
}

void CCtrlFileTools::OnOK() {
    CDataArray* records = Records();
    if (!records) {
        EndDialog(IDCANCEL);
        return;
    }
    // Checked before the overwrite question, so a refused value keeps the dialog open with no
    // record touched.
    if (!Validate()) return;
    // The message boxes below run a message loop, in which the timer would go on firing.
    StopTimer();
    const COleDateTime now = COleDateTime::GetCurrentTime();
    auto storeEntries = [&](bool keep) {
        for (int n = 1; n <= kFileNumbers; ++n)
            if (!m_selection[std::size_t(n)].IsEmpty())
                records->StoreCtrlFileData(1, now, m_strControlName, m_selection[std::size_t(n)], 0, 0, n, keep);
    };
    if (CCtrlFileMasterRecord* stored = records->FindMasterRecord(m_strControlName)) {
        switch (AfxMessageBox(AfxFormatStringId(kOverwrite, m_strControlName.c_str()).c_str(),
                              MB_YESNOCANCEL | MB_ICONQUESTION)) {
            case IDYES:
                storeEntries(false);
                break;
            case IDNO:
                // The limits and counters stay as stored: only the message and the file set change.
                storeEntries(true);
                // StoreControl is not reached on this way, so the limit Validate has just taken
                // and the state of the Activate box are dropped.
                stored->message = m_strMessage;
                EndDialog(IDOK);
                return;
            default:
                EndDialog(IDCANCEL);
                return;
        }
    } else {
        storeEntries(false);
    }
    if (!m_bActive && AfxMessageBox(kNotActive, MB_YESNO | MB_ICONQUESTION) == IDYES) {
        // The flag is set before StoreControl builds the record; any other answer stores the
        // control inactive.
        m_bActive = TRUE;
        CheckDlgButton(IDC_ACTIVATE, BST_CHECKED);
    }
    StoreControl();
    EndDialog(IDOK);
}

void CCtrlFileTools::OnCancel() {
    switch (AfxMessageBox(kUnsavedChanges, MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES:
            // OnOK may refuse the value, so Yes does not always close the dialog.
            OnOK();
            break;
        case IDNO:
            StopTimer();
            EndDialog(IDCANCEL);
            break;
        default:
            break;
    }
}
