/*
 * Maintains a table of codes with descriptions, or lets the user pick one from it when
 * m_selectionMode is set before opening. The table is read when the window opens, changed in
 * memory by Append and Delete, and written back by OK. List rows refer to table entries by
 * position, so each change is followed by a complete refill. In selection mode the chosen code is
 * left in m_code for the caller.
 */
#include "spcnotesdlg.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "ornstatstrings.h"

namespace {
// The message map uses the same numbers as literals, so a change here has to be made there too.
constexpr int kList = 1069, kCode = 1006, kDescription = 1008, kApply = 12321, kAppend = 1071, kDelete = 1038;

using K = DlgItemKind;
CDialogTemplate Template() {
    CDialogTemplate t;
    t.id = CSPCNotesDlg::IDD;
    t.caption = "OrnStat\xC2\xA9 Cause and Effect Notes DataBase";
    t.cx = 300;
    t.cy = 200;
    t.items = {
        {K::LText, 1017, "", 7, 7, 286, 9, SS_NOPREFIX},
        {K::ListView, kList, "", 7, 20, 220, 110, LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
        {K::LText, -1, "Code :", 7, 136, 40, 9},
        {K::Edit, kCode, "", 50, 134, 60, 12, WS_TABSTOP},
        {K::LText, -1, "Description :", 7, 152, 40, 9},
        {K::Edit, kDescription, "", 50, 150, 177, 12, WS_TABSTOP},
        {K::LText, 1002, "", 7, 168, 220, 20},
        {K::DefPushButton, IDOK, "OK", 236, 20, 57, 14, WS_TABSTOP},
        {K::PushButton, IDCANCEL, "Cancel", 236, 38, 57, 14, WS_TABSTOP},
        {K::PushButton, kApply, "&Apply", 236, 134, 57, 14, WS_TABSTOP},
        {K::PushButton, kAppend, "A&ppend", 236, 134, 57, 14, WS_TABSTOP},
        {K::PushButton, kDelete, "&Delete", 236, 150, 57, 14, WS_TABSTOP},
    };
    return t;
}
const CDialogTemplateRegistration kTemplate(Template());
}  // namespace

BEGIN_MESSAGE_MAP(CSPCNotesDlg, CDialog)
    ON_NOTIFY(LVN_ITEMCHANGED, 1069, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, 1069, OnDblClk)
    ON_EN_CHANGE(1006, OnCodeChanged)
    ON_BN_CLICKED(1071, OnAppend)
    ON_BN_CLICKED(1038, OnDelete)
    ON_BN_CLICKED(12321, OnApply)
END_MESSAGE_MAP()

CSPCNotesDlg::CSPCNotesDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CSPCNotesDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_list);
    DDX_Text(pDX, kCode, m_code);
    DDX_Text(pDX, kDescription, m_description);
    DDX_Text(pDX, 1017, m_title);
    DDX_Text(pDX, 1002, m_helpLine);
}

CSPCNoteTable& CSPCNotesDlg::Table() {
    // Created on first use and kept, so all later calls work on the same notes and the same
    // modified flag.
    if (!m_table) {
        m_table = std::make_unique<CSPCNoteTable>(SPCNotesPath(AfxGetProfile()));
        m_table->report = [](const CString& text) { AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION); };
    }
    return *m_table;
}

bool CSPCNotesDlg::SerializeCodes(bool store) {
    // A fresh installation has no system folder yet.
    if (store) AfxEnsureFolder(PathFolder(Table().Path()));
    return Table().SerializeCodes(store);
}

void CSPCNotesDlg::AddOrReplace(CSPCNotes* note) { Table().AddOrReplace(note); }

CString CSPCNotesDlg::FindDescription(const CString& code) {
    // Besides looking up the text, this lets Delete be pressed only while the code is found in the
    // table. It needs the window to exist.
    bool found = false;
    CString description = Table().FindDescription(code, &found);
    GetDlgItem(kDelete)->EnableWindow(found);
    return description;
}

void CSPCNotesDlg::FillList() {
    // Inserting and removing rows can raise item notices; the flag makes OnItemChanged ignore them
    // until the list is complete.
    m_filling = true;
    m_list.DeleteAllItems();
    int row = 0;
    CObList& notes = Table().Notes();
    for (POSITION pos = notes.GetHeadPosition(); pos; ++row) {
        auto* note = static_cast<CSPCNotes*>(notes.GetNext(pos));
        m_list.InsertItem(row, note->code.c_str());
        m_list.SetItemText(row, 1, note->description.c_str());
        // The row number doubles as the position of the note in the table, which OnItemChanged
        // hands to FindIndex. Sorting the table without refilling the list would make a row lead
        // to the wrong note.
        m_list.SetItemData(row, DWORD_PTR(row));
    }
    m_filling = false;
    // A fresh list has no selected row, so there is nothing to delete yet.
    GetDlgItem(kDelete)->EnableWindow(FALSE);
}

void CSPCNotesDlg::ResetEntry() {
    FillList();
    m_code.clear();
    m_description.clear();
    SetDlgItemText(kDescription, "");
    SetDlgItemText(kCode, "");
    GotoDlgCtrl(GetDlgItem(kCode));
}

BOOL CSPCNotesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The list is bound to m_list by the exchange in the base call, so style and columns can be
    // set only after it.
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    m_list.InsertColumn(0, "Code", LVCFMT_LEFT, 50);
    m_list.InsertColumn(1, "Description", LVCFMT_LEFT, 160);
    // Reading comes before FillList, which shows only what the table already holds.
    SerializeCodes(false);
    FillList();
    m_title = OrnStatString(178);
    GetDlgItem(kDelete)->ShowWindow(m_selectionMode ? SW_HIDE : SW_SHOW);
    GetDlgItem(kAppend)->ShowWindow(m_selectionMode ? SW_HIDE : SW_SHOW);
    GetDlgItem(kApply)->ShowWindow(m_selectionMode ? SW_SHOW : SW_HIDE);
    // When picking, the description can only come from the table; the code may still be typed.
    GetDlgItem(kDescription)->EnableWindow(!m_selectionMode);
    m_helpLine = OrnStatString(m_selectionMode ? 203 : 202);
    SetDlgItemText(1017, m_title.c_str());
    SetDlgItemText(1002, m_helpLine.c_str());
    return TRUE;
}

void CSPCNotesDlg::ReadEntry() {
    GetDlgItemText(kCode, m_code);
    GetDlgItemText(kDescription, m_description);
}

void CSPCNotesDlg::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult) {
    if (pResult) *pResult = 0;
    const auto* nm = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    // Acts only when a row goes from unselected to selected. Focus changes, deselection and
    // repeated notices for the same row would otherwise overwrite what is in the entry fields.
    if (m_filling || !(nm->uChanged & LVIF_STATE) || !(nm->uNewState & LVIS_SELECTED) ||
        (nm->uOldState & LVIS_SELECTED))
        return;
    POSITION pos = Table().Notes().FindIndex(int(m_list.GetItemData(nm->iItem)));
    if (!pos) return;
    m_code = static_cast<CSPCNotes*>(Table().Notes().GetAt(pos))->code;
    m_description = FindDescription(m_code);
    SetDlgItemText(kCode, m_code.c_str());
    SetDlgItemText(kDescription, m_description.c_str());
}

void CSPCNotesDlg::OnCodeChanged() {
    GetDlgItemText(kCode, m_code);
    // Each change of the code replaces the description with the result of the lookup, so a new
    // description has to be typed after its code.
    m_description = FindDescription(m_code);
    SetDlgItemText(kDescription, m_description.c_str());
}

void CSPCNotesDlg::OnAppend() {
    ReadEntry();
    // The new note is handed over as a raw pointer and not used here again. An existing code is
    // meant to be replaced through the same call, so editing a description also goes through
    // Append.
    AddOrReplace(new CSPCNotes(m_code, m_description));
    ResetEntry();
}

void CSPCNotesDlg::OnDelete() {
    ReadEntry();
    // Deletes by the text in the code field, not by the selected row. The stored file keeps the
    // entry until the table is written.
    Table().DeleteCode(m_code);
    ResetEntry();
}

void CSPCNotesDlg::OnApply() {
    ReadEntry();
    // With either field empty the window simply stays open, so a code without a description cannot
    // be picked this way.
    if (!m_code.IsEmpty() && !m_description.IsEmpty()) EndDialog(IDOK);
}

void CSPCNotesDlg::OnDblClk(NMHDR*, LRESULT* pResult) {
    if (pResult) *pResult = 0;
    // Relies on the selection having already filled both fields, and so follows the same rule as
    // the button.
    OnApply();
}

void CSPCNotesDlg::OnOK() {
    ReadEntry();
    // Writes the table even if nothing changed. Text still in the entry fields is not part of it
    // unless Append was pressed.
    SerializeCodes(true);
    EndDialog(IDOK);
}

void CSPCNotesDlg::OnCancel() {
    if (Table().modified &&
        AfxMessageBox(OrnStatString(181).c_str(), MB_OKCANCEL | MB_ICONWARNING) == IDCANCEL)
        SerializeCodes(true);
    EndDialog(IDCANCEL);
}
