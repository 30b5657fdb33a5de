/*
 * Keeps a history of inspection runs, each a full copy of a program's records, in one database
 * file, and lets the operator browse and manage it. The archive is loaded into memory, changed
 * there and written back whole; OpenDatabase does both directions. AppendHistoricalDb runs the
 * cycle without showing a window: path, load, highest run number, append, limits, save. The dialog
 * spreads the same steps over its buttons and writes on OK, after management and before opening
 * another database. A failed load sets m_bLoadFailed, which blocks saving, and runNumber has to be
 * taken from the archive before a run is appended.
 */
#include "ornvik/report/archivedbtools.h"
#include "ornvik/report/archivereport.h"
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/listctrl.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/report/archivedbpages.h"
#include "ornvik/report/editheader.h"
#include "ornvik/report/records/archivedbrecords.h"
#include "ornvik/ui/textformat.h"

IMPLEMENT_DYNAMIC(CArchiveDbTools, CDialogDefault)

namespace {
using D = CArchiveDbTools;
constexpr UINT IDS_NO_FEATURES = 1242, IDS_SAVE_BEFORE_EXIT = 1001, IDS_ADD_UNSAVED = 2625, IDS_SELECT_ONE = 2627,
               IDS_RECORD_COUNT = 2628;
constexpr const char* kFilter = "Historical Db (*.odb)|*.odb|All Files (*.*)|*.*||";
constexpr int kCodeSerial = 1072;

// LVS_SHOWSELALWAYS keeps the selected run visible while the focus is on a button, which matters
// because the buttons act on that selection.
const CDialogTemplateRegistration kTemplate({D::IDD, "DataBase Archive Control", 330, 230, {
    {DlgItemKind::LText, D::IDC_PATH, "", 8, 6, 314, 10, SS_NOPREFIX},
    {DlgItemKind::ListView, D::IDC_LIST, "", 8, 20, 250, 160, LVS_REPORT | LVS_SHOWSELALWAYS},
    {DlgItemKind::PushButton, D::IDC_ADD, "Add to Db", 266, 20, 56, 14},
    {DlgItemKind::PushButton, D::IDC_OPEN, "&Open Db", 266, 38, 56, 14},
    {DlgItemKind::PushButton, D::IDC_VIEW, "&View", 266, 56, 56, 14},
    {DlgItemKind::PushButton, D::IDC_EDIT_HEADER, "Edit Header", 266, 74, 56, 14},
    {DlgItemKind::PushButton, D::IDC_TRACK, "Track Feature", 266, 92, 56, 14},
    {DlgItemKind::PushButton, D::IDC_MGMT, "Db Mgmt", 266, 110, 56, 14},
    {DlgItemKind::LText, D::IDC_STATUS, "", 8, 186, 314, 10},
    {DlgItemKind::DefPushButton, IDOK, "OK", 210, 206, 54, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 268, 206, 54, 14},
}});

// Gives an empty text when there is no program or it lacks a step with this code, so callers can
// fill a cell or field without a test.
CString StepText(const MainObject* program, int code) {
    const ent_tp* step = program ? program->FindStep(code) : nullptr;
    return step ? step->description : CString();
}
}  // namespace

BEGIN_MESSAGE_MAP(CArchiveDbTools, CDialogDefault)
    ON_BN_CLICKED(IDC_ADD, OnAddToDb)
    ON_BN_CLICKED(IDC_OPEN, OnOpenDb)
    ON_BN_CLICKED(IDC_VIEW, OnView)
    ON_BN_CLICKED(IDC_EDIT_HEADER, OnEditHeader)
    ON_BN_CLICKED(IDC_TRACK, OnTrackFeature)
    ON_BN_CLICKED(IDC_MGMT, OnDbMgmt)
    ON_NOTIFY(NM_CLICK, IDC_LIST, OnListClick)
END_MESSAGE_MAP()

CArchiveDbTools::CArchiveDbTools(const MainObject* program, const CString& programPath)
    : m_program(program), m_programPath(programPath) {
    m_list.SetOwnerCommand(CFeatureSortListCtrl::kViewHistoricalDb);
}

// The form used with a window: the host supplies the current program and its file name. The other
// constructor leaves the host null, and the handlers that need one return early.
CArchiveDbTools::CArchiveDbTools(CFeatureHost& host, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_host(&host), m_program(host.GetProgramObject(1)),
      m_programPath(host.programFileName) {
    m_list.SetOwnerCommand(CFeatureSortListCtrl::kViewHistoricalDb);
}

// Asks the host each time because saving or viewing a run can change which program object is
// current; m_program is only the last answer.
MainObject* CArchiveDbTools::Program() const { return m_host ? m_host->GetProgramObject(1) : nullptr; }

// The database is named after the program file, so bracket with whatever extension gives
// bracket.odb. The folder is the first one set of the program's header text, the inspection folder
// in the system state and the default folder. A program without a path has no database path
// either.
CString CArchiveDbTools::GetDatabasePath() const {
    if (m_programPath.empty()) return {};
    CString title = PathWithoutExtension(PathFileName(m_programPath));
    CString folder = m_program ? m_program->GetHeaderTextB() : CString();
    if (folder.empty()) folder = systemState.inspectionDir.empty() ? AfxGetDefaultInspectionFolder() : systemState.inspectionDir;
    return PathJoin(folder, title + ".odb");
}

// Reads the database at path, or writes it when store is set. It returns 1 on success and 0 when
// the operator cancels or an error was reported; an empty path asks for a file first.
int CArchiveDbTools::OpenDatabase(CString path, bool store) {
    if (path.empty()) {
        CFileDialog dialog(TRUE, "odb", nullptr, OFN_HIDEREADONLY, kFilter);
        if (dialog.DoModal() != IDOK) return 0;
        path = dialog.GetPathName();
    }
    try {
        if (store) {
            if (!m_archive) m_archive = std::make_unique<CFileDbArchive>();
            // The archive is serialized into memory first, so an error halfway through leaves the
            // file on disk as it was.
            CMemFile memory;
            CArchive ar(&memory, CArchive::store);
            m_archive->Serialize(ar);
            // Close flushes what the CArchive still buffers; without it the end of the data could
            // be missing from memory.
            ar.Close();
            WriteFileAtomically(path.c_str(), memory.Data().data(), memory.Data().size());
            m_fileLength = memory.Data().size();
        } else {
            std::vector<BYTE> bytes;
            try {
                bytes = ReadWholeFile(path.c_str());
            } catch (const CFileException& e) {
                // A missing file counts as success with nothing loaded: it is a database not yet
                // started, and the first save creates it.
                if (e.m_cause == CFileException::fileNotFound) return 1;
                throw;
            }
            // Taken before the bytes are moved into the memory file, which leaves the vector
            // without them.
            m_fileLength = bytes.size();
            FreeArchive();
            // Loaded into a local object, so m_archive never points to a database whose reading
            // broke off.
            auto loaded = std::make_unique<CFileDbArchive>();
            CMemFile memory(std::move(bytes));
            CArchive ar(&memory, CArchive::load);
            loaded->Serialize(ar);
            m_archive = std::move(loaded);
        }
        m_path = path;
        return 1;
    } catch (CArchiveException& e) {
        e.m_strFileName = path;
        AfxMessageBox(e.GetErrorMessage().c_str(), MB_ICONEXCLAMATION | MB_OK);
    } catch (CFileException& e) {
        if (e.m_strFileName.empty()) e.m_strFileName = path;
        AfxMessageBox(e.GetErrorMessage().c_str(), MB_ICONEXCLAMATION | MB_OK);
    }
    // A partly read database must never be saved over the whole one.
    if (!store) FreeArchive();
    return 0;
}

// Returns -1 without a program path, 0 when there are no steps and 1 once the run is in memory.
// Nothing is written here.
int CArchiveDbTools::AddCurrentInspection() {
    if (m_programPath.empty()) return -1;
    if (!m_program || !m_program->steps || m_program->steps->IsEmpty()) return 0;
    AppendSnapshot();
    return 1;
}

// Copies each step, so later edits to the program don't reach the stored run.
void CArchiveDbTools::AppendSnapshot() {
    auto* snapshot = new MainObject;
    m_program->ForEachStep([snapshot](ent_tp& step) {
        snapshot->steps->AddTail(new ent_tp(step));
        return true;
    });
    // Raised before use: with 5 as the highest number in the database the new run becomes 6. A
    // runNumber not set from the archive would repeat old numbers.
    snapshot->StampRun(++runNumber);
    if (!m_archive) m_archive = std::make_unique<CFileDbArchive>();
    // The archive takes the raw pointer; nothing here deletes the snapshot afterwards.
    m_archive->AddTail(snapshot);
}

// Applies the limit stored in the database's own header. Without a header, or with a mode other
// than these two, all runs stay.
void CArchiveDbTools::ApplyAutoSaveLimits() {
    if (!m_archive) return;
    auto* header = static_cast<CArchiveDbHeader*>(m_archive->FindFirstOfClass(RUNTIME_CLASS(CArchiveDbHeader)));
    if (!header) return;
    if (header->mode == CArchiveDbHeader::kKeepLast) {
        m_archive->TrimToCount(header->count);
    } else if (header->mode == CArchiveDbHeader::kKeepYounger) {
        // m_dt counts in days, so an age of 30 puts the cut-off at this same time of day 30 days
        // ago.
        m_archive->RemoveOlderThan(COleDateTime(COleDateTime::GetCurrentTime().m_dt - header->age.GetTotalDays()));
    }
}

// Returns 1 when the run was stored and also when there is nothing to do, because no program is
// given or its header value is 0. It returns -1 without a path and 0 on a failed read or write or
// a program without steps.
int AppendHistoricalDb(const MainObject* program, const CString& programPath) {
    if (!program || program->GetHeaderValueB() == 0) return 1;
    CArchiveDbTools tools(program, programPath);
    CString path = tools.GetDatabasePath();
    if (path.empty()) return -1;
    // Stops here if the file exists but can't be read, so the save further down can't replace it
    // with a database of one run.
    if (!tools.OpenDatabase(path, false)) return 0;
    tools.runNumber = tools.GetArchive() ? tools.GetArchive()->GetMaxRunNumber() : 0;
    int result = tools.AddCurrentInspection();
    if (result != 1) return result;
    // Comes after the append, so the new run counts towards the limit: keeping 10 leaves the new
    // one and nine older ones.
    tools.ApplyAutoSaveLimits();
    if (!tools.OpenDatabase(path, true)) return 0;
    return 1;
}

BOOL CArchiveDbTools::OnInitDialog() {
    m_list.SubclassDlgItem(IDC_LIST, this);
    m_list.InsertColumn(0, "Insp #", LVCFMT_LEFT, 50);
    m_list.InsertColumn(1, "Date / Time", LVCFMT_LEFT, 125);
    m_list.InsertColumn(2, "Serial Number", LVCFMT_LEFT, 125);
    CDialogDefault::OnInitDialog();
    databasePath = GetDatabasePath();
    databaseName = PathFileName(databasePath);
    SetDlgItemText(IDC_PATH, databasePath.c_str());
    SetDlgItemText(IDC_STATUS, "");
    GetDlgItem(IDC_EDIT_HEADER)->ShowWindow(SW_SHOW);
    GetDlgItem(IDC_TRACK)->ShowWindow(SW_HIDE);
    if (!databasePath.empty()) LoadDatabase(databasePath);
    // The highest stored number serves twice: the next run counts on from it, and zero means there
    // is no run to view.
    runNumber = m_archive ? m_archive->GetMaxRunNumber() : 0;
    GetDlgItem(IDC_VIEW)->ShowWindow(runNumber != 0 ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_EDIT_HEADER)->ShowWindow(runNumber != 0 ? SW_SHOW : SW_HIDE);
    // Cleared before FillList, which would otherwise try to select a row again.
    selectedRow = -1;
    FillList();
    return TRUE;
}

void CArchiveDbTools::LoadDatabase(const CString& path) {
    // A file that doesn't exist is not a failure here, since OpenDatabase returns 1 for it.
    m_bLoadFailed = OpenDatabase(path, false) == 0;
}

void CArchiveDbTools::SaveDatabase() {
    // After a failed load the memory doesn't hold what the file holds, so the file is left alone.
    if (m_bLoadFailed) return;
    OpenDatabase(databasePath, true);
}

void CArchiveDbTools::FillList() {
    m_list.DeleteAllItems();
    if (!m_archive || m_archive->IsEmpty()) {
        int row = m_list.InsertItem(0, "");
        m_list.SetItemText(row, 1, "No Db Selected");
        // The row for an empty database carries -1, which SelectedSnapshot takes as no run.
        m_list.SetItemData(row, DWORD_PTR(-1));
        // An archive that exists but is empty goes on to the status line; a null one can't, as the
        // line is built from it.
        if (!m_archive) return;
    } else {
        int i = 0;
        for (POSITION pos = m_archive->GetHeadPosition(); pos;) {
            CObject* o = m_archive->GetNext(pos);
            // The archive also holds headers and column controls. They are skipped without raising
            // i, so i counts runs only and is the index GetSnapshot takes.
            if (!o || !o->IsKindOf(RUNTIME_CLASS(MainObject))) continue;
            auto* snapshot = static_cast<MainObject*>(o);
            // The row asked for is the run number, capped at the end of the list. Runs numbered 7,
            // 8 and 9 thus go to rows 0, 1 and 2, as min(7, 0), min(8, 1) and min(9, 2).
            int row = m_list.InsertItem(std::min(snapshot->GetRunNumber(), m_list.GetItemCount()), FormatString("%d", i).c_str());
            // Row and index can differ because of that placement, so the index travels with the
            // row and must be read from it.
            m_list.SetItemData(row, DWORD_PTR(i));
            m_list.SetItemText(row, 1, snapshot->GetRunTime().Format("%m/%d/%Y %H:%M:%S").c_str());
            m_list.SetItemText(row, 2, StepText(snapshot, kCodeSerial).c_str());
            ++i;
        }
    }
    // The size is that of the last read or write; runs added since then are in the count but not
    // in the size.
    SetDlgItemText(IDC_STATUS, AfxFormatStringId(IDS_RECORD_COUNT, m_archive->GetRunCount(),
                                                 FormatByteSize(DWORD(m_fileLength)).c_str())
                                   .c_str());
    // The remembered row may be gone after a purge, so it is selected again only if the list still
    // reaches that far.
    if (selectedRow >= 0 && selectedRow < m_list.GetItemCount()) {
        m_list.SetItemState(selectedRow, LVIS_SELECTED, LVIS_SELECTED);
        ShowRowButtons(true);
    }
}

void CArchiveDbTools::ShowRowButtons(bool show) {
    GetDlgItem(IDC_EDIT_HEADER)->ShowWindow(show ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_TRACK)->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CArchiveDbTools::OnListClick(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    if (!m_archive || m_list.GetItemCount() == 0) return;
    // Editing and tracking work on a single run, so a multiple selection hides their buttons and
    // forgets the row.
    if (m_list.GetSelectedCount() >= 2) {
        ShowRowButtons(false);
        selectedRow = -1;
        return;
    }
    POSITION pos = m_list.GetFirstSelectedItemPosition();
    selectedRow = pos ? m_list.GetNextSelectedItem(pos) : -1;
    if (selectedRow >= 0) ShowRowButtons(true);
}

// Translates the selected row into its run through the item data. Null means no archive, no valid
// row or the placeholder row.
MainObject* CArchiveDbTools::SelectedSnapshot() const {
    if (!m_archive || selectedRow < 0 || selectedRow >= m_list.GetItemCount()) return nullptr;
    DWORD_PTR index = m_list.GetItemData(selectedRow);
    return index == DWORD_PTR(-1) ? nullptr : m_archive->GetSnapshot(int(index));
}

void CArchiveDbTools::OnAddToDb() {
    if (!m_host || m_host->featureCount == 0) {
        AfxMessageBox(IDS_NO_FEATURES, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Only a program never saved is asked about. Whatever the answer, the run is added below; a
    // yes also gives the program its path.
    if (m_host->programFileName.empty() &&
        AfxMessageBox(AfxLoadString(IDS_ADD_UNSAVED).c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES) {
        if (::SaveProgramFile(*m_host, true, true, true)) m_host->FillResults(0, 0, 0);
        m_programPath = m_host->programFileName;
    }
    m_program = Program();
    // Appended in memory; the file is written on OK.
    if (m_program && m_program->steps && !m_program->steps->IsEmpty()) AppendSnapshot();
    FillList();
}

void CArchiveDbTools::OnOpenDb() {
    // Must come before databasePath changes, because SaveDatabase writes to that path and would
    // otherwise put the old runs into the new file.
    if (m_archive && !m_archive->IsEmpty()) SaveDatabase();
    FreeArchive();
    SetDlgItemText(IDC_STATUS, "Open New database");
    CFileDialog dialog(TRUE, "odb", nullptr, OFN_READONLY | OFN_NOCHANGEDIR, kFilter, this);
    dialog.m_ofn.lpstrInitialDir = databasePath.c_str();
    if (dialog.DoModal() != IDOK) return;
    databasePath = dialog.GetPathName();
    if (databasePath.empty()) return;
    databaseName = PathFileName(databasePath);
    SetDlgItemText(IDC_PATH, databasePath.c_str());
    LoadDatabase(databasePath);
    // Numbering goes on from the newly opened database, not from the previous one.
    runNumber = m_archive ? m_archive->GetMaxRunNumber() : 0;
    selectedRow = -1;
    GetDlgItem(IDC_VIEW)->ShowWindow(runNumber != 0 ? SW_SHOW : SW_HIDE);
    FillList();
}

// Replaces the current program with a copy of the selected run. Unsaved changes are asked about
// first: cancel leaves everything as it is, and no discards them.
void CArchiveDbTools::OnView() {
    if (m_list.GetSelectedCount() != 1) {
        AfxMessageBox(AfxFormatStringId(IDS_SELECT_ONE, m_list.GetSelectedCount()).c_str(), MB_OK);
        return;
    }
    POSITION pos = m_list.GetFirstSelectedItemPosition();
    selectedRow = m_list.GetNextSelectedItem(pos);
    MainObject* snapshot = SelectedSnapshot();
    if (!snapshot || !m_host) return;
    MainObject* program = Program();
    if (program && program->dirty) {
        int answer = AfxMessageBox(AfxLoadString(IDS_SAVE_BEFORE_EXIT).c_str(), MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL) return;
        if (answer == IDYES) ::SaveProgramFile(*m_host, m_host->askFileName != 0, true, true);
    }
    if (program && program->steps) {
        // Takes the head each time, so the loop relies on DeleteFeatureRecord also removing the
        // record from the list.
        while (!program->steps->IsEmpty()) {
            auto* step = static_cast<ent_tp*>(program->steps->GetHead());
            DeleteFeatureRecord(program->steps, &step, program->steps->GetHeadPosition());
        }
    }
    program = m_host->EnsureProgramObject(1);
    // The program now holds an old run and no longer matches its file, so it is marked as changed.
    program->dirty = 1;
    snapshot->ForEachStep([program](ent_tp& step) {
        // Copied, because the originals still belong to the archive, which is freed with the
        // dialog.
        program->steps->AddTail(new ent_tp(step));
        return true;
    });
    m_program = program;
    m_host->FillResults(0, 0, 0);
    m_host->RefreshGraphics();
    ::UpdateCaption(*m_host);
    // Calls the base class directly: this class's own OnOK would save the database first.
    CDialogDefault::OnOK();
}

void CArchiveDbTools::OnEditHeader() {
    MainObject* snapshot = SelectedSnapshot();
    if (!snapshot) return;
    CEditHeader dialog(this);
    dialog.drawingNumber = StepText(snapshot, CEditHeader::kCodeDrawing);
    dialog.partName = StepText(snapshot, CEditHeader::kCodePartName);
    dialog.serialNumber = StepText(snapshot, CEditHeader::kCodeSerial);
    dialog.operatorName = StepText(snapshot, CEditHeader::kCodeOperator);
    // The date is only shown; it is missing from the list of texts written back below.
    dialog.date = StepText(snapshot, CEditHeader::kCodeDate);
    dialog.notes = StepText(snapshot, CEditHeader::kCodeNotes);
    int row = selectedRow;
    if (dialog.DoModal() == IDOK) {
        // Points at the dialog's own strings, so the pairs are good only while dialog exists. A
        // code without a step in the run is skipped, not added, and the edits stay in memory until
        // the next save.
        const std::pair<int, const CString*> back[] = {{CEditHeader::kCodeDrawing, &dialog.drawingNumber},
                                                       {CEditHeader::kCodePartName, &dialog.partName},
                                                       {CEditHeader::kCodeSerial, &dialog.serialNumber},
                                                       {CEditHeader::kCodeOperator, &dialog.operatorName},
                                                       {CEditHeader::kCodeNotes, &dialog.notes}};
        for (auto [code, text] : back)
            if (ent_tp* step = snapshot->FindStep(code)) step->description = *text;
    }
    selectedRow = row;
    if (row >= 0 && row < m_list.GetItemCount()) m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
}

void CArchiveDbTools::OnTrackFeature() {
    if (!m_archive) return;
    // Without a selection the first row is used. The placeholder's -1 becomes index 0 below.
    const int row = selectedRow >= 0 && selectedRow < m_list.GetItemCount() ? selectedRow : 0;
    const int index = m_list.GetItemCount() > 0 ? int(m_list.GetItemData(row)) : 0;
    CArchiveFeatureSelection selection(this);
    selection.program = m_archive->GetSnapshot(index < 0 ? 0 : index);
    if (selection.DoModal() != IDOK) return;
    CArchiveReport report(this);
    // The report only borrows the archive, which holds because DoModal returns before the archive
    // can be freed.
    report.archive = m_archive.get();
    report.SetFeatureId(selection.chosenId);
    report.DoModal();
}

void CArchiveDbTools::OnDbMgmt() {
    // A database that did not read whole is not rewritten from what was read of it.
    if (m_bLoadFailed) return;
    // A database not yet started gets an archive here, so that the settings have somewhere to go.
    if (!m_archive) m_archive = std::make_unique<CFileDbArchive>();
    auto* header = static_cast<CArchiveDbHeader*>(m_archive->FindFirstOfClass(RUNTIME_CLASS(CArchiveDbHeader)));
    CPropertySheet sheet("System Options", this);
    CArchiveDbAutoSaveOptions autoSave;
    CArchiveDbMaintenanceTools manual;
    CArchiveDbStats stats;
    if (header) {
        // The page uses the header's mode numbers unchanged, so the two sets of values must agree.
        autoSave.mode = header->mode;
        autoSave.count = header->count;
        autoSave.days = int(header->age.GetDays());
    }
    autoSave.databaseName = databaseName;
    manual.databaseName = databaseName;
    stats.archive = m_archive.get();
    stats.fileLength = m_fileLength;
    sheet.AddPage(&autoSave);
    sheet.AddPage(&manual);
    sheet.AddPage(&stats);
    if (sheet.DoModal() != IDOK) return;
    // Only stores the limit. Runs are removed by it when AppendHistoricalDb next applies it,
    // whereas the manual purge below works at once.
    m_archive->SetAutoSaveHeader(autoSave.mode, autoSave.count, autoSave.days);
    switch (manual.purgeMode) {
    case CArchiveDbMaintenanceTools::kPurgeAll:
        // The check box decides whether headers and column controls go as well or only the runs.
        if (manual.purgeControls) m_archive->DeleteAll();
        else m_archive->RemoveAllRuns();
        break;
    case CArchiveDbMaintenanceTools::kKeepLast:
        m_archive->TrimToCount(manual.keepCount);
        break;
    case CArchiveDbMaintenanceTools::kBeforeDate:
        SetDlgItemText(IDC_STATUS, manual.cutOff.Format("Deleting all records before %m/%d/%Y.............").c_str());
        m_archive->RemoveOlderThan(manual.cutOff);
        break;
    default:
        break;
    }
    // Saved before the list is filled, so the status line shows the new file size.
    SaveDatabase();
    FillList();
}

void CArchiveDbTools::OnOK() {
    // An archive that is missing or empty is not written, so OK on an empty list doesn't create or
    // replace a file.
    if (m_archive && !m_archive->IsEmpty()) SaveDatabase();
    CDialogDefault::OnOK();
}

void CArchiveDbTools::OnDestroy() {
    FreeArchive();
    CDialogDefault::OnDestroy();
}
