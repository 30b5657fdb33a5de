/*
 * Lets the operator assign program files to numbered indexes. The load callback fills program
 * object 3 of the host, and every button then changes the records of that object directly, sets
 * m_bModified and has FillList rebuild the rows from them. Nothing is written back until
 * SaveAndClose calls the save callback, which happens on OK or on a Yes to the question in
 * OnCancel. If loading fails, Records() returns null, and the handlers that work on records do
 * nothing more than empty the fields.
 */
#include "ornvik/program/filenamectrltool.h"
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/ctrlfiledb.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/program/records/filenameindex.h"

IMPLEMENT_DYNAMIC(CFileNameCtrlTool, CDialogDefault)

namespace {
using D = CFileNameCtrlTool;
constexpr int kDatabaseSlot = 3;
constexpr const char* kAddCaption = "Add File";
constexpr const char* kUpdateCaption = "Update File";
constexpr const char* kBrowseSection = "File Locations";
constexpr const char* kBrowseKey = "Last Browse File";
constexpr const char* kFilter = "Ornvik (*.ovk)|*.ovk|All Files (*.*)|*.*||";

// The list allows a single selection, which is why the handlers ask only for the first selected
// row.
const CDialogTemplateRegistration kTemplate({D::IDD, "File Name Index Control", 400, 250, {
    {DlgItemKind::ListView, D::IDC_LIST, "", 7, 7, 386, 120, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS},
    {DlgItemKind::GroupBox, -1, "File Name Index Assignment", 7, 132, 386, 92},
    {DlgItemKind::LText, -1, "Index No :", 14, 146, 50, 9},
    {DlgItemKind::LText, D::IDC_INDEX, "", 66, 146, 40, 9},
    {DlgItemKind::LText, -1, "Switch Settings :", 120, 146, 60, 9},
    {DlgItemKind::LText, D::IDC_SWITCHES, "", 182, 146, 40, 9},
    {DlgItemKind::LText, -1, "File Name :", 14, 162, 50, 9},
    {DlgItemKind::Edit, D::IDC_NAME, "", 66, 160, 260, 12},
    {DlgItemKind::PushButton, D::IDC_BROWSE, "&Browse", 332, 159, 54, 14},
    {DlgItemKind::LText, -1, "File Description :", 14, 180, 50, 9},
    {DlgItemKind::Edit, D::IDC_DESCRIPTION, "", 66, 178, 260, 12},
    {DlgItemKind::PushButton, D::IDC_ADD_FILE, kAddCaption, 14, 202, 60, 14},
    {DlgItemKind::PushButton, D::IDC_CLEAR_FIELDS, "&Clear Fields", 80, 202, 60, 14},
    {DlgItemKind::PushButton, D::IDC_DELETE_FILE, "D&elete File", 146, 202, 60, 14},
    {DlgItemKind::PushButton, D::IDC_DELETE_ALL, "Delete All", 212, 202, 60, 14},
    {DlgItemKind::PushButton, D::IDC_MOVE_UP, "Move &Up", 278, 202, 54, 14},
    {DlgItemKind::PushButton, D::IDC_MOVE_DOWN, "Move &Down", 332, 202, 54, 14},
    {DlgItemKind::DefPushButton, IDOK, "OK", 280, 230, 54, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 339, 230, 54, 14},
}});
}  // namespace

BEGIN_MESSAGE_MAP(CFileNameCtrlTool, CDialogDefault)
    ON_BN_CLICKED(IDC_BROWSE, OnBrowse)
    ON_BN_CLICKED(IDC_MOVE_UP, OnMoveUp)
    ON_BN_CLICKED(IDC_MOVE_DOWN, OnMoveDown)
    ON_BN_CLICKED(IDC_ADD_FILE, OnAddFile)
    ON_BN_CLICKED(IDC_CLEAR_FIELDS, OnClearFields)
    ON_BN_CLICKED(IDC_DELETE_FILE, OnDeleteFile)
    ON_BN_CLICKED(IDC_DELETE_ALL, OnDeleteAll)
    ON_NOTIFY(NM_CLICK, IDC_LIST, OnListClick)
END_MESSAGE_MAP()

CFileNameCtrlTool::CFileNameCtrlTool(CFeatureHost& host, std::function<int()> loadDatabase,
                                     std::function<int()> saveDatabase, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_host(host), m_load(std::move(loadDatabase)), m_save(std::move(saveDatabase)) {}

// Writes the index in binary, highest bit first, padded to at least four digits. For 5 the loop
// puts "1", "0" and "1" in front of each other, and the padding makes "0101"; 0 gives "0000", and
// 18 gives the five digits "10010". The shift works on an unsigned value, so the loop ends for any
// input.
CString CFileNameCtrlTool::GetSwitchText(int index) {
    CString bits;
    for (unsigned v = unsigned(index); v; v >>= 1) bits = CString(v & 1 ? "1" : "0") + bits;
    while (bits.GetLength() < 4) bits = "0" + bits;
    return bits;
}

void CFileNameCtrlTool::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST, m_list);
    DDX_Text(pDX, IDC_INDEX, m_strIndex);
    DDX_Text(pDX, IDC_SWITCHES, m_strSwitches);
    DDX_Text(pDX, IDC_NAME, m_strName);
    DDX_Text(pDX, IDC_DESCRIPTION, m_strDescription);
}

BOOL CFileNameCtrlTool::OnInitDialog() {
    // The base class runs the data exchange that attaches m_list to its control, so it must come
    // before any use of the list.
    const BOOL result = CDialogDefault::OnInitDialog();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    m_list.InsertColumn(0, "Index", LVCFMT_LEFT, 50);
    m_list.InsertColumn(1, "I/O", LVCFMT_LEFT, 50);
    m_list.InsertColumn(2, "Name", LVCFMT_LEFT, 200);
    m_list.InsertColumn(3, "Description", LVCFMT_LEFT, 200);
    m_strLastBrowse = AfxGetProfile().GetProfileString(kBrowseSection, kBrowseKey, "");
    // Loading must precede FillList, which shows nothing when there are no records.
    LoadDatabase();
    FillList();
    UpdateData(FALSE);
    return result;
}

// The one gate to the records: callers test the result for null instead of testing m_bLoaded.
CDataArray* CFileNameCtrlTool::Records() const { return m_bLoaded ? CtrlFileRecords(CtrlFileHeader(m_host)) : nullptr; }

// Whatever the host holds in the slot is dropped first, so the header test below cannot be met by
// a database from an earlier load. Only a return of 1 together with a header counts as loaded;
// after a failure the slot is emptied again.
void CFileNameCtrlTool::LoadDatabase() {
    m_host.DeleteProgramObject(kDatabaseSlot);
    m_bLoaded = m_load && m_load() == 1 && CtrlFileHeader(m_host);
    if (m_bLoaded) return;
    // Nothing read is nothing to store over the file.
    AfxMessageBox(IDS_READ_FAILED, MB_OK | MB_ICONEXCLAMATION);
    m_host.DeleteProgramObject(kDatabaseSlot);
}

// Rebuilds the list in index order and skips free indexes, so a row number is not an index.
// Records at 0 and 4 become rows 0 and 1, and the item data, 0 and 4, leads back from a row to its
// record.
void CFileNameCtrlTool::FillList() {
    const CDataArray* records = Records();
    if (!records) return;
    m_list.DeleteAllItems();
    for (int index = 0; index < kIndexCount; ++index) {
        const CFileNameIndex* record = records->FindFileNameIndex(index);
        if (!record) continue;
        const int row = m_list.InsertItem(m_list.GetItemCount(), FormatString("%d", index).c_str());
        m_list.SetItemData(row, DWORD_PTR(index));
        m_list.SetItemText(row, 1, GetSwitchText(index).c_str());
        m_list.SetItemText(row, 2, record->name.c_str());
        m_list.SetItemText(row, 3, record->description.c_str());
        // Deleting the rows lost the selection; m_nSelected brings it back by index, even if the
        // record now stands in another row. A value of -1 selects nothing.
        if (index == m_nSelected) m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }
    if (m_list.GetItemCount() > 0) m_list.EnsureVisible(m_list.GetItemCount() - 1, FALSE);
}

// Emptying the index field matters beyond the display: OnAddFile then takes a free index instead
// of the one last clicked. A null caption leaves the text of the add button as it is.
void CFileNameCtrlTool::EmptyFields(const char* addCaption) {
    m_strIndex.Empty();
    m_strSwitches.Empty();
    m_strName.Empty();
    m_strDescription.Empty();
    if (addCaption) SetDlgItemText(IDC_ADD_FILE, addCaption);
    UpdateData(FALSE);
}

void CFileNameCtrlTool::OnListClick(NMHDR*, LRESULT* pResult) {
    if (pResult) *pResult = 0;
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    const CDataArray* records = Records();
    // A click on the empty part of the list selects no row and so ends the editing of the previous
    // one.
    if (row < 0 || !records) {
        EmptyFields(kAddCaption);
        return;
    }
    m_nSelected = int(m_list.GetItemData(row));
    const CFileNameIndex* record = records->FindFileNameIndex(m_nSelected);
    if (!record) {
        EmptyFields(kAddCaption);
        return;
    }
    // The filled index field is what turns the next "Add File" into an update of this record.
    m_strIndex = FormatString("%d", m_nSelected);
    m_strSwitches = GetSwitchText(m_nSelected);
    m_strName = record->name;
    m_strDescription = record->description;
    SetDlgItemText(IDC_ADD_FILE, kUpdateCaption);
    UpdateData(FALSE);
}

void CFileNameCtrlTool::OnBrowse() {
    // Takes in a description typed so far, which the UpdateData(FALSE) after the choice would
    // otherwise overwrite.
    UpdateData(TRUE);
    // The dialog starts at the file already named in the field, or else at the last one browsed.
    const CString start = m_strName.IsEmpty() ? m_strLastBrowse : m_strName;
    CFileDialog dialog(TRUE, "ovk", start.c_str(), OFN_READONLY, kFilter, this);
    if (dialog.DoModal() != IDOK) return;
    m_strLastBrowse = m_strName = dialog.GetPathName();
    UpdateData(FALSE);
    if (!m_strName.IsEmpty()) AfxGetProfile().WriteProfileString(kBrowseSection, kBrowseKey, m_strName.c_str());
}

void CFileNameCtrlTool::OnMoveUp() { MoveSelected(-1); }

void CFileNameCtrlTool::OnMoveDown() { MoveSelected(1); }

// Moves a program by exchanging index numbers with the neighbouring row; the set of used indexes
// stays the same. With rows at indexes 2 and 5, moving the second one up gives it 2 and gives the
// other 5. A step past either end of the list does nothing.
void CFileNameCtrlTool::MoveSelected(int step) {
    CDataArray* records = Records();
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    const int other = row + step;
    if (row < 0 || !records || other < 0 || other >= m_list.GetItemCount()) return;
    const int index = int(m_list.GetItemData(row));
    const int otherIndex = int(m_list.GetItemData(other));
    // Both records must be found before either id changes, because in between two records would
    // carry the same index.
    CFileNameIndex* moved = records->FindFileNameIndex(index);
    CFileNameIndex* swapped = records->FindFileNameIndex(otherIndex);
    if (!moved || !swapped) return;
    moved->id = otherIndex;
    swapped->id = index;
    // The moved program stays selected, so that it can be moved on.
    m_nSelected = otherIndex;
    // The index and switch settings shown belong to the old position, so the fields are emptied.
    EmptyFields(kAddCaption);
    FillList();
    m_bModified = true;
}

void CFileNameCtrlTool::OnAddFile() {
    UpdateData(TRUE);
    CDataArray* records = Records();
    if (m_strName.IsEmpty() || !records) return;
    // The index field is filled only by a click on a row: a new file takes the lowest free index.
    int index = m_strIndex.IsEmpty() ? records->GetFirstFreeFileNameIndex() : std::atoi(m_strIndex.c_str());
    // FillList stops before kIndexCount, so a record stored at or beyond it would never appear in
    // the list.
    if (index >= kIndexCount) {
        AfxMessageBox(IDS_INDEX_FULL, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // A program is assigned once: a path already in the list keeps its index.
    const int assigned = records->FindFileNameIndexId(m_strName);
    // This also overrides an index chosen by a click: with row index 3 in the fields and a path
    // already listed under 7, the write goes to 7.
    if (assigned >= 0) index = assigned;
    records->SetFileNameIndex(m_strName, m_strDescription, index);
    m_bModified = true;
    m_nSelected = index;
    EmptyFields(kAddCaption);
    FillList();
}

void CFileNameCtrlTool::OnClearFields() {
    // With -1 the next rebuild of the list selects no row. The highlight in the list stays for
    // now, and the move and delete buttons go by that highlight.
    m_nSelected = -1;
    EmptyFields(nullptr);
}

void CFileNameCtrlTool::OnDeleteFile() {
    CDataArray* records = Records();
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0 || !records) return;
    // The index comes from the item data, since the row number differs from it as soon as there is
    // a gap.
    records->RemoveFileNameIndex(int(m_list.GetItemData(row)));
    m_bModified = true;
    m_nSelected = -1;
    EmptyFields(kAddCaption);
    FillList();
}

// Changes only the loaded records; the stored database keeps its entries until SaveAndClose runs.
void CFileNameCtrlTool::OnDeleteAll() {
    CDataArray* records = Records();
    if (!records) return;
    records->RemoveAllFileNameIndexes();
    m_bModified = true;
    m_nSelected = -1;
    EmptyFields(kAddCaption);
    FillList();
}

// After a failed load nothing is saved. The save callback runs before the slot is emptied, while
// the records still exist.
void CFileNameCtrlTool::SaveAndClose() {
    if (m_bLoaded && m_save) m_save();
    m_host.DeleteProgramObject(kDatabaseSlot);
    EndDialog(IDOK);
}

void CFileNameCtrlTool::OnOK() { SaveAndClose(); }

void CFileNameCtrlTool::OnCancel() {
    // Only adding, updating, moving and deleting count as changes; text typed into the fields but
    // not added is dropped without a question.
    if (!m_bModified) {
        EndDialog(IDCANCEL);
        return;
    }
    switch (AfxMessageBox(IDS_UNSAVED_CHANGES, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: SaveAndClose(); break;
    case IDNO: EndDialog(IDCANCEL); break;
    // Cancel in the question keeps the dialog open with all changes in place.
    default: break;
    }
}
