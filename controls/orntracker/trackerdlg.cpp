/*
 * Runs the window on one tracker database: loading, listing, editing, sorting, appending, storing
 * and reporting. The window is itself the record filter, and the tree shows the records that pass
 * it. Tree items carry a record's index in the database, so commands that add, remove or reorder
 * records end in FillTree, which rebuilds the items and drops the selection. Files go through
 * ReadWriteDatabase, which reports exceptions to the user and returns a bool. Changes set
 * m_modified, which a successful store or load clears and which decides whether leaving the
 * database asks for a save.
 */
#include "trackerdlg.h"
#include "framework/core/archive.h"
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/trace.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "trackerprofile.h"
#include "trackerreport.h"

namespace {
using K = DlgItemKind;
constexpr DWORD kTab = WS_TABSTOP;
// The Header and Summary Stats buttons share their numbers with the menu commands, so one message
// map entry serves both. Filters and Daily have a separate number for the button and need two
// entries each.
constexpr UINT ID_APPEND_DATABASE = 32768, ID_EXIT = 57665;
constexpr UINT ID_HEADER = 145, ID_FILTERS = 130, ID_FILTERS_BUTTON = 237, ID_REMOVE_FILTERS = 141;
constexpr UINT ID_EDIT_CONTROLS = 178, ID_STATISTICS = 142, ID_DAILY = 177, ID_DAILY_BUTTON = 236;
constexpr int IDC_TREE = 205, IDC_DELETE = 233, IDC_MANUAL = 206, IDC_REVIEW = 235;

// The texts marked SS_NOPREFIX show data such as the database name, part name and drawing number,
// where an "&" must appear as itself and not underline the next letter.
const CDialogTemplateRegistration kTemplate({CTrackerDlg::IDD, "OrnTracker", 330, 260, {
    {K::DefPushButton, 1, "OK", 273, 11, 50, 14, kTab},
    {K::PushButton, 2, "Cancel", 273, 35, 50, 14, kTab},
    {K::GroupBox, -1, "", 7, 7, 259, 58},
    {K::RText, 204, "", 12, 17, 134, 12},
    {K::LText, 203, "", 159, 17, 102, 12, SS_NOPREFIX},
    {K::RText, 210, "", 12, 32, 134, 12, SS_NOPREFIX},
    {K::LText, 217, "", 159, 32, 102, 12, SS_NOPREFIX},
    {K::RText, 209, "", 12, 46, 134, 12},
    {K::LText, 207, "", 159, 46, 63, 12},
    {K::TreeView, IDC_TREE, "", 7, 69, 259, 184, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | WS_BORDER | kTab},
    {K::PushButton, 145, "&Header", 273, 59, 50, 14, kTab},
    {K::PushButton, IDC_DELETE, "&Delete", 273, 83, 50, 14, kTab},
    {K::PushButton, IDC_MANUAL, "&Manual Data", 273, 107, 50, 14, kTab},
    {K::PushButton, IDC_REVIEW, "&Review Rec.", 273, 131, 50, 14, kTab},
    {K::PushButton, 142, "&Summary Stats", 273, 155, 50, 14, kTab},
    {K::PushButton, 236, "&Daily Stats", 273, 179, 50, 14, kTab},
    {K::PushButton, 237, "&Filters", 273, 203, 50, 14, kTab},
}});

// A flat list: MF_POPUP opens a menu and the next MF_END closes it. The sort items use the
// database's own command numbers, which Sort can hand on unchanged.
const CMenuRegistration kMenu(CTrackerDlg::kMenuId, {
    {MF_POPUP, 0, "&File"},
    {MF_STRING, 57600, "&New\tCtrl+N"},
    {MF_STRING, 57601, "&Open\tCtrl+O"},
    {MF_STRING, 57603, "&Save"},
    {MF_STRING, 57604, "Save &As"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_APPEND_DATABASE, "&Append Database"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_EXIT, "&Exit"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&Tools"},
    {MF_STRING, ID_HEADER, "Database &Header"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_FILTERS, "&Filters"},
    {MF_STRING, ID_REMOVE_FILTERS, "&Remove Filters"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, CTrackerDatabase::kSortByDate, "Sort by &Date"},
    {MF_STRING, CTrackerDatabase::kSortBySerial, "Sort on &Serial Number"},
    {MF_STRING, CTrackerDatabase::kSortByIdleTime, "Sort on &Idle Time"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_EDIT_CONTROLS, "&Edit Controls"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&Reports"},
    {MF_STRING, ID_STATISTICS, "&Statistics"},
    {MF_STRING, ID_DAILY, "&Daily Summary"},
    {MF_END, 0, nullptr},
});
}  // namespace

// ON_COMMAND also catches the push buttons, since a click arrives as WM_COMMAND with notification
// code 0, like a menu choice.
BEGIN_MESSAGE_MAP(CTrackerDlg, CDialog)
    ON_MESSAGE(WM_INITMENUPOPUP, OnInitMenu)
    ON_COMMAND(57600, OnFileNew)
    ON_COMMAND(57601, OnFileOpen)
    ON_COMMAND(57603, OnFileSave)
    ON_COMMAND(57604, OnFileSaveAs)
    ON_COMMAND(ID_APPEND_DATABASE, OnAppendDatabase)
    ON_COMMAND(ID_EXIT, OnExit)
    ON_COMMAND(ID_HEADER, OnDatabaseHeader)
    ON_COMMAND(ID_FILTERS, OnFilters)
    ON_COMMAND(ID_FILTERS_BUTTON, OnFilters)
    ON_COMMAND(ID_REMOVE_FILTERS, RemoveFilters)
    ON_COMMAND(CTrackerDatabase::kSortByDate, OnSortByDate)
    ON_COMMAND(CTrackerDatabase::kSortBySerial, OnSortOnSerialNumber)
    ON_COMMAND(CTrackerDatabase::kSortByIdleTime, OnSortOnIdleTime)
    ON_COMMAND(ID_EDIT_CONTROLS, OnEditControls)
    ON_COMMAND(ID_STATISTICS, OnStatistics)
    ON_COMMAND(ID_DAILY, OnDailySummary)
    ON_COMMAND(ID_DAILY_BUTTON, OnDailySummary)
    ON_COMMAND(IDC_MANUAL, OnManualData)
    ON_COMMAND(IDC_DELETE, OnDelete)
    ON_COMMAND(IDC_REVIEW, OnReviewRecord)
    ON_NOTIFY(TVN_SELCHANGED, IDC_TREE, OnSelChangedTree)
    ON_NOTIFY(TVN_ITEMEXPANDING, IDC_TREE, OnItemExpandingTree)
    ON_NOTIFY(NM_RCLICK, IDC_TREE, OnRightClickTree)
END_MESSAGE_MAP()

CTrackerDlg::CTrackerDlg(CWnd* parent) : CDialog(IDD, parent) {}

// The progress window belongs to the application's main window and not to this dialog, so it has
// to be ended explicitly.
CTrackerDlg::~CTrackerDlg() { EndProgress(); }

void CTrackerDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TREE, m_tree);
    // Part name (210) and drawing number (217) are not exchanged here; ShowHeaderFields writes
    // them from the database.
    DDX_Text(pDX, 204, m_partProgramLabel);
    DDX_Text(pDX, 203, m_databaseName);
    DDX_Text(pDX, 207, m_countText);
    DDX_Text(pDX, 209, m_countLabel);
}

CString CTrackerDlg::TrackerFolder() {
    const CString fallback = PathJoin(AfxGetDataRoot(), "OrnTracker");
    // Looked up on each call and not kept; without a profile entry the folder is "OrnTracker"
    // under the data root.
    return TrackerProfile()->GetProfileString(kTrackerSection, kTrackerFolderKey, fallback.c_str());
}

CString CTrackerDlg::DatabasePath(const CString& name) {
    CString bare = name;
    // With backslashes turned into slashes, PathFileName finds the last part of a Windows path as
    // well: "parts\1234" becomes "1234". A folder in the name is thus dropped and the file is
    // placed in the tracker folder. An empty name gives an empty path, which ReadWriteDatabase
    // refuses.
    bare.Replace('\\', '/');
    bare = PathFileName(bare);
    return bare.IsEmpty() ? CString() : PathJoin(TrackerFolder(), bare + TrackerString(104));
}

// store true writes m_database; false reads into m_database or, while m_appending is set, into
// m_appendDatabase. False means the database in use was not replaced or not stored; an empty name
// is refused without a message.
bool CTrackerDlg::ReadWriteDatabase(bool store, const CString& name) {
    const CString path = DatabasePath(name);
    if (path.IsEmpty()) return false;
    if (store) {
        try {
            // Saving before anything was entered writes an empty database.
            if (!m_database) m_database = std::make_unique<CTrackerDatabase>();
            AfxEnsureFolder(TrackerFolder());
            m_database->Store(path);
        } catch (const CFileException& e) {
            TRACE("OrnTracker: %s not stored: %s\n", path.c_str(), e.GetReportMessage().c_str());
            AfxReportError(e, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        // Reached only when Store did not throw, so a failed save still counts as unsaved changes.
        m_modified = false;
        return true;
    }
    // Loading goes into a local, so a file that cannot be read leaves the current database in
    // place.
    std::unique_ptr<CTrackerDatabase> loaded;
    try {
        loaded = CTrackerDatabase::Load(path);
    } catch (const CFileException& e) {
        if (e.m_cause != CFileException::fileNotFound) {
            AfxReportError(e, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        // A missing file is no error. When appending there is simply nothing to add: the result is
        // true with m_appendDatabase still null, which OnAppendDatabase tests. Otherwise the
        // window starts on an empty database.
        if (m_appending) return true;
        loaded = std::make_unique<CTrackerDatabase>();
    } catch (CArchiveException& e) {
        // The path is put into the exception before it is reported, which is why it is caught by
        // non-const reference.
        e.m_strFileName = path;
        AfxReportError(e, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (m_appending) {
        m_appendDatabase = std::move(loaded);
        return true;
    }
    m_database = std::move(loaded);
    m_modified = false;
    if (!m_noHeaderDisplay) ShowHeaderFields();
    return true;
}

BOOL CTrackerDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_menu.LoadMenu(kMenuId)) SetMenu(&m_menu);
    // The name has to be set before the dialog is shown. An empty one loads nothing, and
    // m_database may then stay null; the commands that add data create it when needed.
    ReadWriteDatabase(false, m_databaseName);
    m_partProgramLabel = TrackerString(101);
    m_countLabel = TrackerString(148);
    // FillTree sets the count text, so it runs before UpdateData writes the members to the
    // controls.
    FillTree();
    UpdateData(FALSE);
    ShowHeaderFields();
    // Manual Data and Delete are visible only with editing switched on, here or later by
    // OnEditControls.
    for (int id : {IDC_MANUAL, IDC_DELETE})
        if (CWnd* button = GetDlgItem(id)) button->ShowWindow(m_editControls ? SW_SHOW : SW_HIDE);
    EnableRecordButtons(false);
    return TRUE;
}

void CTrackerDlg::EnableRecordButtons(bool enable) {
    if (!IsWindow()) return;
    // Delete is left alone while editing is off; OnEditControls sets its state from the selection
    // when it shows the button.
    if (m_editControls)
        if (CWnd* button = GetDlgItem(IDC_DELETE)) button->EnableWindow(enable);
    if (CWnd* button = GetDlgItem(IDC_REVIEW)) button->EnableWindow(enable);
}

void CTrackerDlg::ShowHeaderFields() {
    if (!IsWindow()) return;
    // The temporary strings live until the call ends, so passing their c_str() is valid. Without a
    // database both fields go blank.
    SetDlgItemText(210, m_database ? m_database->GetPartName().c_str() : "");
    SetDlgItemText(217, m_database ? m_database->GetDrawingNumber().c_str() : "");
}

void CTrackerDlg::ShowCount() {
    // Shown records, then all records: 3 of 12 passing the filter reads "3/12". The header element
    // is in neither number.
    m_countText = FormatString("%d/%d", m_shownCount, m_totalCount);
    if (IsWindow()) SetDlgItemText(207, m_countText.c_str());
}

// Rebuilds the whole tree from the database and the current filter. Without a database or window
// it returns before changing anything.
void CTrackerDlg::FillTree() {
    if (!m_database || !IsWindow()) return;
    m_totalCount = 0;
    StartProgress(146);

    // Hidden while it fills, so that the tree is not repainted for each inserted item.
    m_tree.ShowWindow(SW_HIDE);
    m_tree.DeleteAllItems();
    m_shownCount = 0;
    m_progress->SetText(123);
    for (int i = 0; i < m_database->GetSize(); ++i) {
        // Steps for the header and filtered records too, because the bar's range is the full
        // element count.
        m_progress->m_bar.StepIt();
        const CTrackerAttrib* r = m_database->RecordAt(i);
        if (!r) continue;
        // Counted before the filter is applied; m_shownCount is counted after it.
        ++m_totalCount;
        if (!Passes(*r)) continue;
        ++m_shownCount;
        CString title = r->m_startTime.Format("%m/%d/%Y %H:%M:%S");
        if (!r->m_serialNumber.IsEmpty()) title = r->m_serialNumber + " " + title;
        // The lines under a record are made when it is first opened: a large database fills at once.
        TVINSERTSTRUCT insert;
        insert.hParent = TVI_ROOT;
        insert.hInsertAfter = TVI_LAST;
        // A record with anything in zone D or out of tolerance is shown bold: one attribute in D
        // and none out of tolerance is enough.
        const bool bold = r->m_ootCount + r->m_zoneDCount > 0;
        insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN | (bold ? TVIF_STATE : 0);
        // Claims a child that does not exist yet, so the tree draws the expand button;
        // OnItemExpandingTree adds the lines.
        insert.item.cChildren = 1;
        // The index counts every element, the header included. With the header at 0, the first
        // record has index 1.
        insert.item.lParam = LPARAM(i);
        // These values take effect only when the mask above includes TVIF_STATE, that is for bold
        // items.
        insert.item.stateMask = insert.item.state = TVIS_BOLD;
        insert.item.pszText = title.data();
        m_tree.InsertItem(&insert);
    }
    m_tree.ShowWindow(SW_SHOW);
    // The old index belonged to the previous contents; -1 stands for no selection and makes Review
    // and Delete do nothing.
    m_selectedIndex = -1;
    EnableRecordButtons(false);
    ShowCount();
    EndProgress();
}

void CTrackerDlg::OnItemExpandingTree(NMHDR* header, LRESULT* result) {
    if (result) *result = 0;
    const HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(header)->itemNew.hItem;
    const int index = int(m_tree.GetItemData(item));
    // The index is checked against the current size, and a header element gives null, so only a
    // record gets detail lines.
    const CTrackerAttrib* r = m_database && index < m_database->GetSize() ? m_database->RecordAt(index) : nullptr;
    if (!r) return;
    TVINSERTSTRUCT insert;
    insert.hParent = item;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    // Detail lines carry the index of their record, so selecting one of them makes Review and
    // Delete act on that record.
    insert.item.lParam = LPARAM(index);
    // Takes its text by value because pszText wants a writable buffer; the tree copies the text
    // during InsertItem, so the buffer may go afterwards.
    auto line = [&](CString text) {
        insert.item.pszText = text.data();
        m_tree.InsertItem(&insert);
    };
    const CString lineFormat = TrackerString(124);
    CString op = TrackerString(126);
    op.Replace("%1", r->m_operator.c_str());
    line(op);
    line(FormatString(lineFormat.c_str(), TrackerString(108).c_str(), r->m_totalAttributes));
    const std::pair<UINT, std::int32_t> zones[5] = {
        {109, r->m_zoneACount}, {110, r->m_zoneBCount}, {111, r->m_zoneCCount}, {112, r->m_zoneDCount}, {113, r->m_ootCount}};
    for (const auto& [label, count] : zones) line(FormatString(lineFormat.c_str(), TrackerString(label).c_str(), count));
    line(FormatString(TrackerString(125).c_str(), TrackerString(118).c_str(), r->m_startTime.Format("%H:%M:%S").c_str()));
    const CString* fixtures[3] = {&r->m_fixture1, &r->m_fixture2, &r->m_fixture3};
    // Blank fixtures get no line, but the numbers keep their places: with the first and third
    // filled, the lines are numbered 1 and 3.
    for (int f = 0; f < 3; ++f)
        if (!fixtures[f]->IsEmpty()) line(FormatString(TrackerString(127).c_str(), f + 1) + *fixtures[f]);
}

// Needs a database, whose element count sets the range. A window that is already up is reused with
// a new text and the bar back at zero.
void CTrackerDlg::StartProgress(UINT textId) {
    if (!m_progress) {
        m_progress = std::make_unique<CTrackerProgressDlg>();
        // Text number and upper limit are set before CreateAndShow, which reads them while the
        // window initialises.
        m_progress->m_textId = textId;
        m_progress->m_upper = m_database->GetSize();
        m_progress->CreateAndShow();
    }
    m_progress->SetText(textId);
    m_progress->m_bar.SetRange32(0, m_database->GetSize());
    m_progress->m_bar.SetStep(1);
    m_progress->m_bar.SetPos(0);
}

void CTrackerDlg::EndProgress() {
    if (!m_progress) return;
    // The window is destroyed before the object that handles its messages. Calling EndProgress
    // again does nothing.
    m_progress->DestroyWindow();
    m_progress.reset();
}

// Returns the chosen name without folder and extension, or an empty string for a cancelled or
// failed dialog; callers treat empty as "do nothing".
CString CTrackerDlg::PromptFileName(bool open) {
    const CString folder = TrackerFolder();
    CFileDialog dialog(open, "OTR", nullptr,
                       OFN_HIDEREADONLY | (open ? OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT),
                       "OrnTracker data files (*.OTR)|*.OTR||", this);
    // title and folder are named variables because the dialog structure holds only pointers to
    // them, which must stay valid through DoModal.
    const CString title = TrackerString(open ? 138 : 139);
    dialog.m_ofn.lpstrTitle = title.c_str();
    dialog.m_ofn.lpstrInitialDir = folder.c_str();
    const INT_PTR result = dialog.DoModal();
    if (result == IDOK) return PathFileName(PathWithoutExtension(dialog.GetPathName()));
    if (result != IDCANCEL) AfxMessageBox(TrackerString(140).c_str(), MB_OK | MB_ICONEXCLAMATION);
    return {};
}

void CTrackerDlg::RemoveFilters() {
    ClearFilter();
    FillTree();
}

// True means the caller may discard the current database: there was nothing to save, or it has
// been stored. A cancelled prompt or a failed store gives false, and New and Open then stop.
// m_databaseName is left to the caller.
bool CTrackerDlg::SaveModifiedUnderNewName() {
    if (!m_database || !m_modified) return true;
    const CString name = PromptFileName(false);
    if (name.IsEmpty()) return false;
    return ReadWriteDatabase(true, name);
}

void CTrackerDlg::OnFileNew() {
    if (!SaveModifiedUnderNewName()) return;
    m_database = std::make_unique<CTrackerDatabase>();
    m_databaseName.Empty();
    SetDlgItemText(203, "");
    m_modified = false;
    ShowHeaderFields();
    // Comes last because it also refills the tree, now from the new, empty database.
    RemoveFilters();
}

void CTrackerDlg::OnFileOpen() {
    if (!SaveModifiedUnderNewName()) return;
    const CString name = PromptFileName(true);
    if (name.IsEmpty()) return;
    // The filter was set for the previous records, so it goes before the load and stays cleared
    // even if the load fails. The name changes only after success.
    ClearFilter();
    if (ReadWriteDatabase(false, name)) {
        m_databaseName = name;
        SetDlgItemText(203, m_databaseName.c_str());
    }
    FillTree();
}

void CTrackerDlg::OnFileSave() {
    if (m_databaseName.IsEmpty())
        OnFileSaveAs();
    else
        ReadWriteDatabase(true, m_databaseName);
}

void CTrackerDlg::OnFileSaveAs() {
    const CString name = PromptFileName(false);
    // The new name is adopted only once the store has succeeded; otherwise the window keeps its
    // old one.
    if (name.IsEmpty() || !ReadWriteDatabase(true, name)) return;
    m_databaseName = name;
    SetDlgItemText(203, m_databaseName.c_str());
}

void CTrackerDlg::OnAppendDatabase() {
    // Redirects the load in ReadWriteDatabase. It must be cleared again on every way out, or the
    // next Open would load into m_appendDatabase.
    m_appending = true;
    const CString name = PromptFileName(true);
    if (!name.IsEmpty() && ReadWriteDatabase(false, name) && m_appendDatabase) {
        const CString ours = m_database ? m_database->GetDrawingNumber() : CString();
        const CString theirs = m_appendDatabase->GetDrawingNumber();
        bool append = true;
        // Equal drawing numbers are appended without a question; different ones need a Yes. Text
        // 155 takes the place of an empty number in the question.
        if (ours != theirs) {
            CString question = TrackerString(156);
            question.Replace("%1", (ours.IsEmpty() ? TrackerString(155) : ours).c_str());
            question.Replace("%2", (theirs.IsEmpty() ? TrackerString(155) : theirs).c_str());
            append = AfxMessageBox(question.c_str(), MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
        }
        for (int i = 0; append && i < m_appendDatabase->GetSize(); ++i) {
            // RecordAt gives null for the header, so the other database's header is not taken
            // over.
            if (const CTrackerAttrib* r = m_appendDatabase->RecordAt(i)) {
                // A copy is needed because m_appendDatabase owns its records and is released
                // below.
                auto* copy = new CTrackerAttrib;
                copy->CopyFrom(*r);
                AddRecord(copy);
            }
        }
    }
    m_appendDatabase.reset();
    m_appending = false;
    FillTree();
}

// The database takes ownership, so the record must come from new and must not be deleted by the
// caller.
void CTrackerDlg::AddRecord(CTrackerAttrib* record) {
    if (!m_database) m_database = std::make_unique<CTrackerDatabase>();
    m_database->Add(record);
    m_modified = true;
}

void CTrackerDlg::OnDatabaseHeader() {
    CTrackerHeaderAttrib* header = m_database ? m_database->FindHeader() : nullptr;
    CTrackerHeaderDlg dialog(this);
    if (header) {
        dialog.m_companyName = header->m_companyName;
        dialog.m_drawingNumber = header->m_drawingNumber;
        dialog.m_partName = header->m_partName;
    }
    if (dialog.DoModal() == IDOK) {
        // A header is created only after OK, so cancelling leaves the database without one. An
        // existing header is changed in place, which keeps it to one per database.
        if (!header) {
            if (!m_database) m_database = std::make_unique<CTrackerDatabase>();
            header = new CTrackerHeaderAttrib;
            m_database->Add(header);
        }
        header->m_companyName = dialog.m_companyName;
        header->m_drawingNumber = dialog.m_drawingNumber;
        header->m_partName = dialog.m_partName;
        m_modified = true;
    }
    ShowHeaderFields();
}

void CTrackerDlg::OnFilters() {
    CTrackerFilterDlg dialog(this);
    // The dialog edits a copy of the window's filter; nothing changes until TakeInto after OK.
    dialog.ShowFilter(*this);
    dialog.m_database = m_database.get();
    if (dialog.DoModal() != IDOK) return;
    dialog.TakeInto(*this);
    FillTree();
}

void CTrackerDlg::Sort(UINT commandId) {
    if (!m_database) return;
    m_database->SortRecords(commandId);
    // The order of the records is what gets stored, so sorting counts as a change.
    m_modified = true;
    FillTree();
}

void CTrackerDlg::OnEditControls() {
    m_editControls = true;
    for (int id : {IDC_MANUAL, IDC_DELETE})
        if (CWnd* button = GetDlgItem(id)) button->ShowWindow(SW_SHOW);
    // The selection may date from before editing was switched on, so the button's state is set
    // here from the current index.
    if (CWnd* button = GetDlgItem(IDC_DELETE)) button->EnableWindow(m_selectedIndex != -1);
}

void CTrackerDlg::OnManualData() {
    CTrackerEntryDlg dialog(this);
    dialog.m_database = m_database.get();
    if (dialog.DoModal() != IDOK) return;
    // Created only after OK, so a cancelled entry leaves no record to free.
    auto* record = new CTrackerAttrib;
    dialog.TakeInto(*record);
    AddRecord(record);
    FillTree();
}

void CTrackerDlg::OnReviewRecord() {
    if (m_selectedIndex == -1 || !m_database || m_selectedIndex >= m_database->GetSize()) return;
    CTrackerAttrib* record = m_database->RecordAt(m_selectedIndex);
    if (!record) return;
    CTrackerEntryDlg dialog(this);
    dialog.m_database = m_database.get();
    dialog.ShowRecord(*record);
    if (dialog.DoModal() != IDOK) return;
    dialog.TakeInto(*record);
    // The edit can change the title, the bold state and whether the record still passes the
    // filter, so the tree is rebuilt.
    FillTree();
    m_modified = true;
}

void CTrackerDlg::OnDelete() {
    if (m_selectedIndex == -1 || !m_database || m_selectedIndex >= m_database->GetSize()) return;
    // The object is deleted while its index still finds it, then its slot is removed. Later
    // elements move down by one, so removing index 3 turns 4 into 3, and the tree needs its
    // indices renewed by FillTree.
    delete m_database->GetAt(m_selectedIndex);
    m_database->RemoveAt(m_selectedIndex);
    m_modified = true;
    FillTree();
}

void CTrackerDlg::OnSelChangedTree(NMHDR*, LRESULT* result) {
    HTREEITEM item = m_tree.GetSelectedItem();
    m_selectedIndex = item ? int(m_tree.GetItemData(item)) : -1;
    EnableRecordButtons(true);
    if (result) *result = 0;
}

void CTrackerDlg::OnRightClickTree(NMHDR*, LRESULT* result) {
    OnReviewRecord();
    if (result) *result = 0;
}

LRESULT CTrackerDlg::OnInitMenu(WPARAM, LPARAM) {
    // Item states are worked out each time a menu opens, so the commands need not keep them up to
    // date. The buttons are not covered, which is why the handlers make their own checks.
    m_menu.EnableMenuItem(ID_STATISTICS, m_shownCount == 0 ? MF_GRAYED : MF_ENABLED);
    m_menu.EnableMenuItem(ID_FILTERS, m_totalCount == 0 ? MF_GRAYED : MF_ENABLED);
    m_menu.EnableMenuItem(ID_REMOVE_FILTERS, m_totalCount == 0 ? MF_GRAYED : MF_ENABLED);
    m_menu.EnableMenuItem(57603, m_modified ? MF_ENABLED : MF_GRAYED);
    m_menu.EnableMenuItem(ID_APPEND_DATABASE, m_database ? MF_ENABLED : MF_GRAYED);
    return 0;
}

void CTrackerDlg::OnStatistics() { BuildReport(); }

void CTrackerDlg::OnDailySummary() {
    // BuildReport passes the mode on to the report and shows it modally, so the mode can go back
    // to 0 once the call returns.
    m_mode = 1;
    BuildReport();
    m_mode = 0;
}

// Asks for a name only when there is none yet. False keeps the window open in both OnOK and
// OnCancel.
bool CTrackerDlg::StoreBeforeClosing() {
    if (m_databaseName.IsEmpty()) m_databaseName = PromptFileName(false);
    return !m_databaseName.IsEmpty() && ReadWriteDatabase(true, m_databaseName);
}

// A database that could not be stored, or was given no name, keeps the window open rather than being lost.
void CTrackerDlg::OnOK() {
    if (m_modified && !StoreBeforeClosing()) return;
    EndDialog(IDOK);
}

void CTrackerDlg::OnCancel() {
    if (m_modified) {
        const int answer = AfxMessageBox(TrackerString(149).c_str(), MB_YESNOCANCEL | MB_ICONQUESTION);
        // No falls through and closes without storing; Yes closes only if the store succeeds.
        if (answer == IDCANCEL || (answer == IDYES && !StoreBeforeClosing())) return;
    }
    EndDialog(IDCANCEL);
}

void CTrackerDlg::BuildReport() {
    if (!m_database) return;
    // A database holding only a header has nothing to report and gets a message instead.
    if (m_database->CountRecords() == 0) {
        AfxMessageBox(TrackerString(170).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    StartProgress(160);

    CTrackerReportDlg report(this);
    report.m_mode = m_mode;
    report.m_database = m_database.get();
    report.m_companyText = m_database->GetCompanyName();
    report.m_partNameText = m_database->GetPartName();
    report.m_drawingNumberText = m_database->GetDrawingNumber();
    // With the date filter on, the report names the filter's range, even if the records cover
    // less; otherwise it names the first and last record dates.
    report.m_coveringText = m_filterDate ? FormatString("%s - %s", m_filterFrom.Format("%m/%d/%Y").c_str(),
                                                        m_filterTo.Format("%m/%d/%Y").c_str())
                                         : m_database->GetDateRangeText();
    report.m_serialText = m_filterSerial.IsEmpty() ? TrackerString(150) : m_filterSerial;
    for (int i = 0; i < m_database->GetSize(); ++i) {
        m_progress->m_bar.StepIt();
        // The same filter as in the tree, so the report covers the records shown there.
        if (const CTrackerAttrib* r = m_database->RecordAt(i); r && Passes(*r)) report.AddRecord(*r);
    }
    report.Finish();
    // CountDayRecords applies the database's own filter copy, so the daily summary needs the
    // window's filter there before the report opens.
    if (m_mode == 1) static_cast<CTrackerFilter&>(*m_database) = *this;
    // Ended before the modal report, or the progress window would stay up until the report is
    // closed.
    EndProgress();
    report.DoModal();
}
