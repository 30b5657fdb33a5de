/*
 * Keeps a list of one-letter prefixes with descriptions in the application profile, lets one
 * dialog edit it and a second one check the prefix of a serial number against it. The builder
 * fills its list control from the profile when it opens. From then on the rows are the working
 * copy, written back only by OK or by Yes to the unsaved-changes question. The serial-number
 * dialog reads the profile anew when a prefix is typed, so it sees the list as last stored.
 * Edit-change notifications drive both dialogs, and the builder raises m_bFilling around its own
 * writes to tell them from typing.
 */
#include "ornvik/program/fileprefixdlg.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/keyboard.h"
#include "framework/gui/msgbox.h"

IMPLEMENT_DYNAMIC(CFilePrefixDlg, CDialogDefault)
IMPLEMENT_DYNAMIC(CSerialNumberDlg, CDialogDefault)

namespace {
using P = CFilePrefixDlg;
using S = CSerialNumberDlg;
// Profile layout: the count has a section of its own, and entry n uses the key "FP n" in both the
// prefix and the description section. "FP 0" therefore names the first prefix in one and its
// description in the other.
constexpr const char* kCountSection = "Number of Entries";
constexpr const char* kCountKey = "Number of Entries";
constexpr const char* kPrefixSection = "File Prefix";
constexpr const char* kDescriptionSection = "File Desc";
constexpr const char* kListTip = "The list of assigned File Prefix with descriptions.";

const CDialogTemplateRegistration kPrefixTemplate({P::IDD, "ORN-Plus\u00a9 ~ File Prefix Builder", 262, 200, {
    {DlgItemKind::ListView, P::IDC_LIST, "", 7, 7, 248, 104, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS},
    {DlgItemKind::GroupBox, -1, "Letter Designator and Description", 7, 116, 248, 56},
    {DlgItemKind::LText, -1, "File Prefix ->", 14, 130, 50, 9},
    {DlgItemKind::Edit, P::IDC_PREFIX, "", 66, 128, 20, 12, ES_UPPERCASE},
    {DlgItemKind::LText, -1, "Description ->", 14, 148, 50, 9},
    {DlgItemKind::Edit, P::IDC_DESCRIPTION, "", 66, 146, 182, 12},
    {DlgItemKind::PushButton, P::IDC_UPDATE, "&Update", 7, 179, 50, 14},
    {DlgItemKind::PushButton, P::IDC_APPEND, "&Append", 61, 179, 50, 14},
    {DlgItemKind::PushButton, P::IDC_DELETE, "&Delete", 115, 179, 50, 14},
    {DlgItemKind::DefPushButton, IDOK, "OK", 174, 179, 38, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 217, 179, 38, 14},
}});

// OK lies over the remaining count, and Enter does not depend on it: PreTranslateMessage calls
// OnOK directly.
const CDialogTemplateRegistration kSerialTemplate({S::IDD, "Serial Number", 150, 84, {
    {DlgItemKind::CText, -1, "Enter the Serial Number\nfor this inspection", 7, 7, 136, 18},
    {DlgItemKind::Edit, S::IDC_PREFIX, "", 30, 30, 14, 13, ES_UPPERCASE | ES_CENTER},
    {DlgItemKind::Edit, S::IDC_DIGITS, "", 48, 30, 70, 13},
    {DlgItemKind::CText, S::IDC_INFO, "", 7, 48, 136, 9, SS_NOPREFIX},
    {DlgItemKind::LText, -1, "Remaining:", 40, 64, 40, 9},
    {DlgItemKind::LText, S::IDC_REMAINING, "8", 82, 64, 30, 9},
    {DlgItemKind::DefPushButton, IDOK, "OK", 50, 64, 50, 14, 0, true},
}});

void Show(CWnd& dialog, int id, bool show) {
    if (CWnd* control = dialog.GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// The cast gives null for a missing control as well as for one that is no edit field; then no
// limit is set.
void LimitText(CWnd& dialog, int id, int chars) {
    if (auto* edit = dynamic_cast<CEdit*>(dialog.GetDlgItem(id))) edit->LimitText(chars);
}

CString Typed(const CWnd& dialog, int id) {
    CString text;
    dialog.GetDlgItemText(id, text);
    return text;
}
}  // namespace

// The prefix builder.

BEGIN_MESSAGE_MAP(CFilePrefixDlg, CDialogDefault)
    ON_NOTIFY(NM_CLICK, IDC_LIST, OnListClick)
    ON_EN_CHANGE(IDC_PREFIX, OnPrefixChange)
    ON_BN_CLICKED(IDC_UPDATE, OnUpdate)
    ON_BN_CLICKED(IDC_APPEND, OnAppend)
    ON_BN_CLICKED(IDC_DELETE, OnDelete)
END_MESSAGE_MAP()

CFilePrefixDlg::CFilePrefixDlg(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

// The stored count alone decides how far to read: 2 reads "FP 0" and "FP 1". Without a count the
// list is empty. An entry missing below the count still takes its place, with empty texts.
std::vector<CFilePrefix> CFilePrefixDlg::ReadPrefixList() {
    const CProfile& profile = AfxGetProfile();
    const int count = profile.GetProfileInt(kCountSection, kCountKey, 0);
    std::vector<CFilePrefix> list;
    for (int n = 0; n < count; ++n) {
        const CString key = FormatString("FP %d", n);
        list.push_back({profile.GetProfileString(kPrefixSection, key.c_str(), ""),
                        profile.GetProfileString(kDescriptionSection, key.c_str(), "")});
    }
    return list;
}

// Entries beyond the new count are not touched. After shrinking from five to three, "FP 3" and "FP
// 4" may stay in the profile, but ReadPrefixList stops before them. The count must therefore be
// written together with the entries.
void CFilePrefixDlg::WritePrefixList(const std::vector<CFilePrefix>& list) {
    CProfile& profile = AfxGetProfile();
    profile.WriteProfileInt(kCountSection, kCountKey, int(list.size()));
    for (size_t n = 0; n < list.size(); ++n) {
        const CString key = FormatString("FP %d", int(n));
        profile.WriteProfileString(kPrefixSection, key.c_str(), list[n].prefix.c_str());
        profile.WriteProfileString(kDescriptionSection, key.c_str(), list[n].description.c_str());
    }
}

// Accepts capitals only, so callers convert with MakeUpper first: "a" fails, "A" passes. The
// length is tested before the character is read, which keeps empty text from being indexed.
bool CFilePrefixDlg::IsPrefixLetter(const CString& text) {
    return text.GetLength() == 1 && text.GetAt(0) >= 'A' && text.GetAt(0) <= 'Z';
}

void CFilePrefixDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST, m_list);
}

// The base class goes first because the data exchange binds m_list to its control, and the columns
// and rows below need that binding.
BOOL CFilePrefixDlg::OnInitDialog() {
    const BOOL result = CDialogDefault::OnInitDialog();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    m_list.InsertColumn(0, AfxLoadString(IDS_TYPE).c_str(), LVCFMT_LEFT, 40);
    m_list.InsertColumn(1, AfxLoadString(IDS_PRODUCT_VARIATION).c_str(), LVCFMT_LEFT, 325);
    const std::vector<CFilePrefix> list = ReadPrefixList();
    m_nCount = int(list.size());
    for (const CFilePrefix& entry : list) {
        const int row = m_list.InsertItem(m_list.GetItemCount(), entry.prefix.c_str());
        m_list.SetItemText(row, 1, entry.description.c_str());
    }
    // The limit stops a second character but lets a digit through; TakePrefix does the check for a
    // letter.
    LimitText(*this, IDC_PREFIX, 1);
    if (CWnd* list = GetDlgItem(IDC_LIST)) m_toolTip.AddTool(list, kListTip);
    if (CWnd* prefix = GetDlgItem(IDC_PREFIX)) m_toolTip.AddTool(prefix, IDS_PREFIX_TIP);
    if (CWnd* description = GetDlgItem(IDC_DESCRIPTION)) m_toolTip.AddTool(description, IDS_DESCRIPTION_TIP);
    m_bModified = false;
    m_nCurrent = -1;
    // Both flags true is the idle state, the one in which OnCancel may close the dialog.
    m_bAppendShown = m_bUpdateShown = true;
    return result;
}

// Row order becomes the stored order, since WritePrefixList numbers the entries as they come from
// here.
std::vector<CFilePrefix> CFilePrefixDlg::Rows() const {
    std::vector<CFilePrefix> rows;
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        rows.push_back({m_list.GetItemText(row, 0), m_list.GetItemText(row, 1)});
    return rows;
}

// The two flags are also the editing state: both true is idle, Update alone means a listed entry
// is being edited, Append alone means a letter that is not listed yet. OK follows Append, so it is
// hidden while a listed entry is being edited.
void CFilePrefixDlg::ShowButtons(bool append, bool update) {
    m_bAppendShown = append;
    m_bUpdateShown = update;
    Show(*this, IDC_APPEND, append);
    Show(*this, IDOK, append);
    Show(*this, IDC_UPDATE, update);
}

void CFilePrefixDlg::SetEditTexts(const CString& prefix, const CString& description) {
    // Our own filling is no typing of the operator.
    m_bFilling = true;
    SetDlgItemText(IDC_PREFIX, prefix.c_str());
    SetDlgItemText(IDC_DESCRIPTION, description.c_str());
    m_bFilling = false;
}

// Returns to the idle state. The fields are emptied through SetEditTexts, so the cleared prefix
// does not run OnPrefixChange's own handling and move the focus to the description.
void CFilePrefixDlg::EndEditing() {
    SetEditTexts("", "");
    ShowButtons(true, true);
    FocusAndSelectAll(IDC_PREFIX);
}

// A click beside the rows leaves nothing selected; the search then gives -1 and editing ends.
void CFilePrefixDlg::OnListClick(NMHDR*, LRESULT* pResult) {
    if (pResult) *pResult = 0;
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    // Clicking the current row again must not overwrite text being typed with the stored one.
    if (row == m_nCurrent) return;
    m_nCurrent = row;
    if (row < 0) {
        EndEditing();
        return;
    }
    SetEditTexts(m_list.GetItemText(row, 0), m_list.GetItemText(row, 1));
    ShowButtons(false, true);
    FocusAndSelectAll(IDC_DESCRIPTION);
}

// Sorts the typed letter into three cases. Empty goes back to idle and clears the description; a
// listed letter loads its row for updating; an unlisted one offers only Append and keeps the
// description. With rows A and B, typing "b" becomes "B", selects row 1 and hides Append.
void CFilePrefixDlg::OnPrefixChange() {
    if (m_bFilling) return;
    CString prefix = Typed(*this, IDC_PREFIX);
    prefix.MakeUpper();
    if (prefix.IsEmpty()) {
        ShowButtons(true, true);
        m_bFilling = true;
        SetDlgItemText(IDC_DESCRIPTION, "");
        m_bFilling = false;
    } else {
        // The search ends at the first match, so of two rows with the same letter the upper one is
        // taken.
        int match = -1;
        for (int row = 0; row < m_list.GetItemCount() && match < 0; ++row)
            if (m_list.GetItemText(row, 0) == prefix) match = row;
        if (match >= 0) {
            m_bFilling = true;
            SetDlgItemText(IDC_DESCRIPTION, m_list.GetItemText(match, 1).c_str());
            m_bFilling = false;
            // Row -1 addresses all rows, clearing the old selection before the match is marked.
            // The map handles only NM_CLICK from the list, so m_nCurrent has to be set here by
            // hand.
            m_list.SetItemState(-1, 0, LVIS_SELECTED);
            m_list.SetItemState(match, LVIS_SELECTED, LVIS_SELECTED);
            m_nCurrent = match;
            ShowButtons(false, true);
        } else {
            ShowButtons(true, false);
        }
    }
    // One letter, then straight on to its description.
    FocusAndSelectAll(IDC_DESCRIPTION);
}

// Both output texts are filled even when the prefix is refused; callers may use them only after
// true. The prefix comes back in capitals.
bool CFilePrefixDlg::TakePrefix(CString& prefix, CString& description) {
    prefix = Typed(*this, IDC_PREFIX);
    prefix.MakeUpper();
    description = Typed(*this, IDC_DESCRIPTION);
    if (IsPrefixLetter(prefix)) return true;
    // The prefix goes into serial numbers and file names: one letter or nothing.
    AfxMessageBox(kPrefixRule, MB_OK | MB_ICONEXCLAMATION);
    FocusAndSelectAll(IDC_PREFIX);
    return false;
}

void CFilePrefixDlg::OnUpdate() {
    CString prefix, description;
    // The row is tested before TakePrefix runs, so Update without a current row stays silent
    // instead of complaining about the prefix.
    if (m_nCurrent < 0 || m_nCurrent >= m_list.GetItemCount() || !TakePrefix(prefix, description)) return;
    m_list.SetItemText(m_nCurrent, 0, prefix.c_str());
    m_list.SetItemText(m_nCurrent, 1, description.c_str());
    m_bModified = true;
    EndEditing();
}

// The new row goes to the end of the list control only. Setting m_bModified is what makes Cancel
// ask before the change is dropped.
void CFilePrefixDlg::OnAppend() {
    CString prefix, description;
    if (!TakePrefix(prefix, description)) return;
    const int row = m_list.InsertItem(m_list.GetItemCount(), prefix.c_str());
    m_list.SetItemText(row, 1, description.c_str());
    m_bModified = true;
    EndEditing();
}

void CFilePrefixDlg::OnDelete() {
    if (m_nCurrent < 0 || m_nCurrent >= m_list.GetItemCount()) return;
    m_list.DeleteItem(m_nCurrent);
    // The rows below have moved up by one, so the old number would now mean the next entry.
    m_nCurrent = -1;
    m_bModified = true;
    // The fields keep their text and Append comes back, so a deleted entry can be added again at
    // the end.
    m_bAppendShown = true;
    Show(*this, IDC_APPEND, true);
    Show(*this, IDOK, true);
    FocusAndSelectAll(IDC_PREFIX);
}

void CFilePrefixDlg::SaveAndClose() {
    WritePrefixList(Rows());
    EndDialog(IDOK);
}

void CFilePrefixDlg::OnOK() { SaveAndClose(); }

// Cancel works in two steps: during an edit it only drops the edit, and from the idle state it
// closes. With changes, Yes stores and closes, No closes without storing, and any other answer
// leaves the dialog open.
void CFilePrefixDlg::OnCancel() {
    if (!m_bAppendShown || !m_bUpdateShown) {
        EndEditing();
        return;
    }
    if (!m_bModified) {
        EndDialog(IDCANCEL);
        return;
    }
    switch (AfxMessageBox(IDS_UNSAVED_CHANGES, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: SaveAndClose(); break;
    case IDNO: EndDialog(IDCANCEL); break;
    default: break;
    }
}

// The serial-number entry.

BEGIN_MESSAGE_MAP(CSerialNumberDlg, CDialogDefault)
    ON_EN_CHANGE(IDC_PREFIX, OnPrefixChange)
    ON_EN_CHANGE(IDC_DIGITS, OnDigitsChange)
END_MESSAGE_MAP()

CSerialNumberDlg::CSerialNumberDlg(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

BOOL CSerialNumberDlg::OnInitDialog() {
    const BOOL result = CDialogDefault::OnInitDialog();
    LimitText(*this, IDC_PREFIX, 1);
    LimitText(*this, IDC_DIGITS, kDigits);
    SetDlgItemText(IDC_REMAINING, FormatString("%d", kDigits).c_str());
    // Prefix and digits are filled only by a successful OnOK, so they stay empty if the dialog is
    // cancelled.
    m_bPrefixValid = false;
    m_strDescription.Empty();
    m_strPrefix.Empty();
    m_strDigits.Empty();
    return result;
}

// Takes Enter from whichever field has the focus. Returning TRUE ends the handling of the key, so
// it cannot also press a button.
BOOL CSerialNumberDlg::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        OnOK();
        return TRUE;
    }
    return CDialogDefault::PreTranslateMessage(pMsg);
}

void CSerialNumberDlg::OnPrefixChange() {
    CString prefix = Typed(*this, IDC_PREFIX);
    prefix.MakeUpper();
    // Validity and description are reset before any test, so every way out without a match leaves
    // the prefix invalid and no old description behind.
    m_bPrefixValid = false;
    m_strDescription.Empty();
    // An emptied field is invalid too, but it brings no message and the focus stays where it is.
    if (prefix.IsEmpty()) return;
    // Only a letter of the list: an entry stored before the rule held cannot make a longer serial number.
    if (CFilePrefixDlg::IsPrefixLetter(prefix))
        for (const CFilePrefix& entry : CFilePrefixDlg::ReadPrefixList())
            if (entry.prefix == prefix) {
                m_bPrefixValid = true;
                m_strDescription = entry.description;
                break;
            }
    if (m_bPrefixValid) {
        SetDlgItemText(IDC_INFO, m_strDescription.c_str());
        FocusAndSelectAll(IDC_DIGITS);
        return;
    }
    SetDlgItemText(IDC_INFO, AfxLoadString(IDS_INVALID_ENTRY).c_str());
    FocusAndSelectAll(IDC_PREFIX);
}

// Counts down from kDigits: with eight, typing "12345" shows 3, and the eighth character shows the
// done text. Writing the description again also removes an invalid-entry message left by OnOK.
void CSerialNumberDlg::OnDigitsChange() {
    const int left = kDigits - Typed(*this, IDC_DIGITS).GetLength();
    SetDlgItemText(IDC_REMAINING, left <= 0 ? AfxLoadString(IDS_DONE).c_str() : FormatString("%d", left).c_str());
    SetDlgItemText(IDC_INFO, m_strDescription.c_str());
}

void CSerialNumberDlg::OnOK() {
    const CString digits = Typed(*this, IDC_DIGITS);
    // Incomplete input is ignored without a message; the dialog stays open.
    if (!m_bPrefixValid || digits.GetLength() != kDigits) return;
    // SpanIncluding gives the leading run of digits, which must be the whole text. "1234567A" has
    // the right length but a run of only seven, so it is refused.
    if (digits.SpanIncluding("0123456789").GetLength() != kDigits) {
        SetDlgItemText(IDC_INFO, AfxLoadString(IDS_INVALID_ENTRY).c_str());
        FocusAndSelectAll(IDC_DIGITS);
        return;
    }
    m_strPrefix = Typed(*this, IDC_PREFIX);
    m_strPrefix.MakeUpper();
    m_strDigits = digits;
    EndDialog(IDOK);
}
