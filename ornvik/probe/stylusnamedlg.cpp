/*
 * Keeps the list of registered stylus databases and switches the one in memory between them.
 * StylusDbList holds the registrations in numbered slots, and the combo box carries the slot
 * number as item data, so a handler goes from the selection to a slot and from the slot to a file
 * name. The order of calls matters because Save and Reload work on whichever name is current:
 * styli to be kept under the old name are saved before the current name changes, and a reload
 * follows the change. The handlers then set the members and show them with UpdateData(FALSE).
 */
#include "ornvik/probe/stylusnamedlg.h"
#include "framework/core/paths.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/viewrefreshfordialogs.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/probe/stylusdblist.h"

IMPLEMENT_DYNAMIC(CStylusNameDlg, CDialogDefault)

namespace {
constexpr UINT IDS_APPEND_NOTE = 306, IDS_SET_ACTIVE_NOTE = 307, IDS_MAIN_DB_KEPT = 496, IDS_DUPLICATE_NAME = 498;
constexpr UINT IDS_EMBEDDED_ACTIVE = 2479, IDS_EMBEDDED_KEPT = 2480;
constexpr const char* kEmbeddedEntry = "Embedded Stylus Db";
constexpr const char* kEmbeddedName = "Embedded";
constexpr const char* kImportFilter = "Stylus db (*.db)|*.db|All Files (*.*)|*.*||";

using D = CStylusNameDlg;
const CDialogTemplateRegistration kTemplate(
    {D::IDD,
     "Stylus DataBase",
     250,
     180,
     {
         {DlgItemKind::LText, D::IDC_NOTE, "", 7, 7, 236, 34},
         {DlgItemKind::GroupBox, -1, "Append New Database", 7, 45, 236, 34},
         {DlgItemKind::LText, -1, "Enter Name ->", 13, 59, 60, 10},
         {DlgItemKind::Edit, D::IDC_NAME, "", 75, 57, 110, 13},
         {DlgItemKind::PushButton, D::IDC_APPEND, "Append", 190, 56, 47, 14},
         {DlgItemKind::GroupBox, -1, "Set Active or Delete Database", 7, 83, 236, 52},
         {DlgItemKind::LText, -1, "Existing Databases ->", 13, 97, 70, 10},
         {DlgItemKind::ComboBox, D::IDC_DATABASES, "", 85, 95, 100, 80, CBS_DROPDOWNLIST},
         {DlgItemKind::PushButton, D::IDC_SET_ACTIVE, "Set Active", 190, 94, 47, 14},
         {DlgItemKind::PushButton, D::IDC_DELETE, "Delete", 190, 114, 47, 14},
         {DlgItemKind::LText, -1, "Current Database ->", 7, 141, 70, 10},
         {DlgItemKind::LText, D::IDC_CURRENT, "", 80, 141, 110, 10},
         {DlgItemKind::DefPushButton, IDOK, "Close", 7, 159, 50, 14},
         {DlgItemKind::PushButton, D::IDC_IMPORT, "&Import", 100, 159, 50, 14},
         {DlgItemKind::PushButton, D::IDC_WEBHELP, "WebHelp", 193, 159, 50, 14},
     }});

void ShowControl(CWnd& dialog, int id, bool show) {
    if (CWnd* control = dialog.GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}
}  // namespace

BEGIN_MESSAGE_MAP(CStylusNameDlg, CDialogDefault)
    ON_BN_CLICKED(IDOK, OnClose)
    ON_BN_CLICKED(IDC_APPEND, OnAppend)
    ON_BN_CLICKED(IDC_SET_ACTIVE, OnSetActiveDatabase)
    ON_EN_SETFOCUS(IDC_NAME, OnNameFocus)
    ON_CBN_SETFOCUS(IDC_DATABASES, OnListFocus)
    ON_BN_CLICKED(IDC_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_IMPORT, OnImport)
END_MESSAGE_MAP()

CStylusNameDlg::CStylusNameDlg(StylusDb& db, const MainObject* program, CViewRefreshForDialogs* views, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_db(db), m_program(program), m_views(views) {}

void CStylusNameDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NOTE, m_strNoteText);
    DDX_Text(pDX, IDC_NAME, m_strName);
    DDX_Text(pDX, IDC_CURRENT, m_strCurrent);
}

BOOL CStylusNameDlg::OnInitDialog() {
    const BOOL result = CDialogDefault::OnInitDialog();
    SetHelpTopic(IDD);
    // The list goes first: with nothing registered, filling it makes the default database current,
    // and the name read below then agrees with that.
    FillDatabaseList();
    m_strCurrent = StylusDb::GetFileName();
    UpdateData(FALSE);
    return result;
}

void CStylusNameDlg::FillDatabaseList() {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_DATABASES));
    if (!combo) return;
    combo->ResetContent();
    // The item data hold the slot number and not the position in the box, so later lookups stay
    // right where the two differ.
    for (const auto& [slot, name] : StylusDbList::Registered()) AddComboItem(IDC_DATABASES, name.c_str(), DWORD_PTR(slot));
    // With nothing registered, the default database takes slot 1 and becomes current. The count is
    // tested before the embedded entry is added, since that entry would raise it to 1 and hide the
    // empty list.
    if (combo->GetCount() == 0) {
        StylusDbList::WriteSlot(1, StylusDb::kDefaultFileName);
        StylusDbList::WriteCurrent(StylusDb::kDefaultFileName);
        AddComboItem(IDC_DATABASES, StylusDb::GetFileName().c_str(), 1);
    }
    if (!ProgramStyli(m_program).empty()) AddComboItem(IDC_DATABASES, kEmbeddedEntry, kEmbeddedItem);
}

void CStylusNameDlg::OnNameFocus() {
    SetNoteText(IDS_APPEND_NOTE);
    ShowButtons(true);
}

void CStylusNameDlg::OnListFocus() {
    SetNoteText(IDS_SET_ACTIVE_NOTE);
    ShowButtons(false);
}

// Append belongs to the name field, the other two buttons to the list; a focus change swaps them,
// so one group is visible at a time.
void CStylusNameDlg::ShowButtons(bool append) {
    ShowControl(*this, IDC_APPEND, append);
    ShowControl(*this, IDC_SET_ACTIVE, !append);
    ShowControl(*this, IDC_DELETE, !append);
}

void CStylusNameDlg::OnAppend() {
    // The typed name has to be read first, because AppendDatabase ends by writing the members back
    // to the controls and would put an older name over it.
    UpdateData(TRUE);
    if (!m_strName.IsEmpty()) AppendDatabase(m_strName);
}

void CStylusNameDlg::AppendDatabase(const CString& text) {
    const CString name = StylusDb::MakeFileName(text);
    // The finished file name is compared, so two spellings that MakeFileName turns into the same
    // name count as duplicates. Nothing is registered then, and the typed text is selected for
    // correction.
    if (StylusDbList::FindSlot(name)) {
        SetNoteText(IDS_DUPLICATE_NAME);
        FocusAndSelectAll(IDC_NAME);
        return;
    }
    // A database file whose registration was removed, or one picked for import, is taken as it is: the
    // database in memory goes to its own file and the named one is read.
    const bool existing = StylusDbList::FileExists(name);
    // Has to run before Register, which makes the new name current: a later Save would write the
    // styli in memory over the picked file. A name without a file goes the other way, Register and
    // then Save, so the new file starts with the styli now in memory.
    if (existing) m_db.Save();
    StylusDbList::Register(name);
    if (existing)
        StylusDbList::Reload(m_db);
    else
        m_db.Save();
    m_strCurrent = StylusDb::GetFileName();
    FillDatabaseList();
    UpdateData(FALSE);
}

void CStylusNameDlg::OnImport() {
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kImportFilter, this);
    const CString folder = AfxGetDefaultSystemFolder();
    // The structure keeps only the pointer, so the folder string must live until DoModal returns.
    dlg.m_ofn.lpstrInitialDir = folder.c_str();
    if (dlg.DoModal() != IDOK) return;
    // The name comes without its folder. From here an import runs like a typed name, duplicate
    // check included.
    m_strName = dlg.GetFileName();
    UpdateData(FALSE);
    AppendDatabase(m_strName);
}

int CStylusNameDlg::SelectedItem() const {
    const auto* combo = static_cast<const CComboBox*>(GetDlgItem(IDC_DATABASES));
    // CB_ERR is negative, so a missing box and an empty selection both give -1 and the box is not
    // dereferenced below.
    const int index = combo ? combo->GetCurSel() : CB_ERR;
    return index < 0 ? -1 : int(combo->GetItemData(index));
}

void CStylusNameDlg::OnSetActiveDatabase() {
    const int item = SelectedItem();
    if (item < 0) return;
    // Slot numbers share the item data with this marker, so a slot numbered 1000 would be taken
    // for the embedded entry.
    if (DWORD_PTR(item) == kEmbeddedItem) {
        ActivateProgramStyli(m_db, m_program);
        StylusDbList::WriteCurrent(kEmbeddedName);
        AfxMessageBox(IDS_EMBEDDED_ACTIVE, MB_OK | MB_ICONEXCLAMATION);
        m_strCurrent = StylusDb::GetFileName();
        if (m_views) m_views->FillResults(1, 1, 0);
        UpdateData(FALSE);
        return;
    }
    // With A current and slot 3 chosen, Save writes A, WriteCurrent takes the name from slot 3 and
    // Reload reads that file. Changing the name first would save A's styli under the name of slot
    // 3.
    m_db.Save();
    StylusDbList::WriteCurrent(StylusDbList::ReadSlot(item));
    StylusDbList::Reload(m_db);
    m_strCurrent = StylusDb::GetFileName();
    UpdateData(FALSE);
}

void CStylusNameDlg::OnDelete() {
    const int item = SelectedItem();
    if (item < 0) return;
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_DATABASES));
    // SelectedItem has already proved that the box exists and has a selection. The entry's text
    // stays in the name field, ready for Append.
    combo->GetLBText(combo->GetCurSel(), m_strName);
    UpdateData(FALSE);
    if (DWORD_PTR(item) == kEmbeddedItem) {
        AfxMessageBox(IDS_EMBEDDED_KEPT, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const CString name = StylusDbList::ReadSlot(item);
    // Passing the slot's text through MakeFileName makes the comparison independent of how it was
    // written. The default database cannot be removed, as it is the one fallen back to below.
    if (StylusDb::MakeFileName(name) == StylusDb::kDefaultFileName) {
        SetNoteText(IDS_MAIN_DB_KEPT);
        return;
    }
    // When the current database is removed, the default takes over first, so the current name does
    // not refer to a removed registration.
    if (StylusDb::MakeFileName(name) == StylusDb::GetFileName()) {
        StylusDbList::WriteCurrent(StylusDb::kDefaultFileName);
        m_strCurrent = StylusDb::kDefaultFileName;
        StylusDbList::Reload(m_db);
    }
    // Only the registration is marked as removed; no file is deleted here.
    StylusDbList::WriteSlot(item, StylusDbList::kRemovedSlot);
    FillDatabaseList();
    UpdateData(FALSE);
}

// Nothing is read from the controls: the buttons have already applied their changes, and a name
// typed but not appended is dropped.
void CStylusNameDlg::OnClose() { EndDialog(IDOK); }
