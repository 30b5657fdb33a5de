// The File commands: new, open, the recent entries, the command-line open, save and save as.
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/controls.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/msgbox.h"
#include "appendoptionsdlg.h"
#include "autoupdatelinksdlg.h"
#include "filelocationsdlg.h"
#include "ornstat/model/autoupdate.h"
#include "ornstatdlg.h"
#include "ornstatstrings.h"

namespace {
constexpr const char* kRecentSection = "Recent File List";
constexpr const char* kFilter = "OrnStat Db (*.OZQ)|*.OZQ||";
constexpr int kRecentShown = 30;

// The databases in these commands are all made here, so the report callback is in place before the
// first LoadStore and its errors reach the operator as message boxes.
std::unique_ptr<COrnStatDb> NewDatabase() {
    auto db = std::make_unique<COrnStatDb>();
    db->report = [](const CString& text) { AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION); };
    return db;
}

CString DefaultSpcFolder() {
    CString folder = CFileLocationsDlg::StoredFolder(1);
    // A fresh installation has not made it yet; the dialog would start elsewhere.
    AfxEnsureFolder(folder);
    return folder;
}
}  // namespace

void COrnStatDlg::EnsureDatabase() {
    if (!m_db) m_db = NewDatabase();
}

void COrnStatDlg::SetTitle() {
    // The string resource serves as the format and takes the path as its one argument; without a
    // database the path is empty.
    SetWindowText(FormatString(OrnStatString(188).c_str(), m_db ? m_db->path.c_str() : "").c_str());
}

// The result has kRecentFiles entries even when some are empty, with File1 at index 0.
// OpenDatabase indexes it with 0 to 3 and relies on that fixed length.
std::vector<CString> COrnStatDlg::ReadRecentFiles() const {
    std::vector<CString> files;
    for (int i = 1; i <= kRecentFiles; ++i)
        files.push_back(AfxGetProfile().GetProfileString(kRecentSection, FormatString("File%d", i).c_str(), ""));
    return files;
}

void COrnStatDlg::AddRecentFile(const CString& path) {
    std::vector<CString> files = ReadRecentFiles();
    // Removing the path first keeps it from appearing twice: with A, B, C stored, opening C gives
    // C, A, B. A new path pushes the others down, and resize drops the one that no longer fits.
    std::erase(files, path);
    files.insert(files.begin(), path);
    files.resize(kRecentFiles);
    for (int i = 0; i < kRecentFiles; ++i)
        AfxGetProfile().WriteProfileString(kRecentSection, FormatString("File%d", i + 1).c_str(), files[size_t(i)].c_str());
}

void COrnStatDlg::OnUpdateRecentFile(CCmdUI* pCmdUI) {
    // Command 57616 stands for File1, 57617 for File2 and so on; OpenDatabase uses the same base.
    const int number = int(pCmdUI->m_nID - 57616) + 1;
    CString path = AfxGetProfile().GetProfileString(kRecentSection, FormatString("File%d", number).c_str(), "");
    if (path.IsEmpty()) {
        pCmdUI->SetText("Recent File");
        pCmdUI->Enable(FALSE);
        return;
    }
    // Keeps the end of the path, where the file name is: a path of 50 characters becomes "..." and
    // its last 27, 30 in all.
    if (int(path.size()) > kRecentShown) path = "..." + path.substr(path.size() - size_t(kRecentShown - 3));
    pCmdUI->SetText(FormatString("&%d %s", number, path.c_str()).c_str());
    pCmdUI->Enable(TRUE);
}

void COrnStatDlg::OnUpdateFileOpen(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_db || !m_db->modified); }

// A database that has no path yet cannot use Save and has to go through Save As.
void COrnStatDlg::OnUpdateFileSave(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_db && m_db->modified && !m_db->path.IsEmpty());
}

// True means the caller may go on and drop the database: nothing was modified, the save succeeded,
// or the operator answered No.
bool COrnStatDlg::AskSaveBeforeDiscard(UINT messageId) {
    if (!m_db || !m_db->modified) return true;
    switch (AfxMessageBox(OrnStatString(messageId).c_str(), MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDYES: return SaveDatabaseAs();  // a cancelled or failed save keeps the database
    case IDNO: return true;
    default: return false;
    }
}

void COrnStatDlg::OnFileNew() {
    if (!AskSaveBeforeDiscard(182)) return;
    // From here on the steps only empty the window. EnsureDatabase makes the next database when a
    // characteristic is entered.
    DeleteDatabase();
    m_stats.points.clear();
    RebuildTree();
    ResetChart();
    m_selection.clear();
    GetDlgItem(1080)->EnableWindow(FALSE);
    GetDlgItem(1081)->EnableWindow(FALSE);
    m_fixturesActive = false;
    EnableFixtureControls();
    for (int id : {1012, 1013, 1014}) static_cast<CComboBox*>(GetDlgItem(id))->ResetContent();
    ClearChartPanel();
    // No file and no chart are open any more: neither the title nor the chart's name may name the old ones.
    m_chartTitle.clear();
    m_characteristicName.clear();
    // Copies the members to the controls, so the two names have to be cleared before it.
    UpdateData(FALSE);
    // The handle belonged to the tree as it was before the rebuild.
    m_headerItem = nullptr;
    SetTitle();
}

void COrnStatDlg::OnFileOpen(UINT id) { OpenDatabase(id); }

bool COrnStatDlg::LoadInto(const CString& path) {
    // Loading goes into a separate object, so a failure returns with m_db and m_work untouched.
    // Only after success is the old working copy dropped and the database replaced.
    std::unique_ptr<COrnStatDb> loaded = NewDatabase();
    if (!loaded->LoadStore(false, false, path)) return false;
    m_work.reset();
    m_db = std::move(loaded);
    m_db->path = path;
    // Each loaded file starts locked, even if the previous one had been unlocked.
    m_db->unlocked = 0;
    m_db->modified = 0;
    return true;
}

void COrnStatDlg::AfterOpen() {
    // A remembered number refers to the tree as it was before loading, so it is discarded before
    // the views are rebuilt.
    m_selectedNumber = -1;
    BuildWorkingCopy(true);
    RebuildTree();
    ShowChart(m_currentChart);
}

// Serves Open, the recent entries and Append. They differ in where the path comes from and in the
// target: Append loads into the existing m_db, the others replace it through LoadInto.
BOOL COrnStatDlg::OpenDatabase(UINT commandId) {
    const bool append = commandId == kAppendCommand;
    if (append && !m_db) return FALSE;
    if (!AskSaveBeforeDiscard(182)) return FALSE;
    std::vector<CString> recent = ReadRecentFiles();
    CString path;
    if (commandId >= 57616 && commandId <= 57619) {
        path = recent[commandId - 57616];
        if (path.IsEmpty()) return FALSE;
    } else {
        // Open proposes the last opened file. Append proposes none and so starts in the default
        // folder.
        CString start = append ? CString() : AfxGetProfile().GetProfileString("OrnStat", "Last Opened File", "");
        CFileDialog dialog(TRUE, "OZQ", start.c_str(), OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kFilter, this);
        CString folder = DefaultSpcFolder();
        if (start.IsEmpty()) dialog.m_ofn.lpstrInitialDir = folder.c_str();
        if (dialog.DoModal() != IDOK) return FALSE;
        path = dialog.GetPathName();
    }
    // The window keeps what it shows until the new file has loaded; a failed append keeps the headers
    // the database had.
    if (append ? !m_db->LoadStore(false, false, path) : !LoadInto(path)) return FALSE;
    AfterOpen();
    // Written only after a successful load, so a file that failed to open is not proposed next
    // time.
    AfxGetProfile().WriteProfileString("OrnStat", "Last Opened File", path.c_str());
    SetTitle();
    if (!path.IsEmpty()) AddRecentFile(path);
    return TRUE;
}

void COrnStatDlg::OpenCommandLineFile() {
    if (m_commandLinePath.IsEmpty()) return;
    if (!LoadInto(m_commandLinePath)) {
        // A failed load leaves an empty database rather than none, so commands that test m_db stay
        // usable.
        DeleteDatabase();
        m_db = NewDatabase();
        return;
    }
    m_selectedNumber = -1;
    BuildWorkingCopy(true);
    ShowChart(m_currentChart);
    RebuildTree();
    AfxGetProfile().WriteProfileString("OrnStat", "Last Opened File", m_commandLinePath.c_str());
    SetTitle();
}

void COrnStatDlg::OnFileSave() {
    if (!m_db) return;
    // A failed store has been reported; the window stays with the database still modified.
    if (m_db->LoadStore(true, false, m_db->path)) m_db->modified = 0;
}

void COrnStatDlg::OnFileSaveAs() { SaveDatabaseAs(); }

// Path and modified state change only after the store has succeeded, so a failed save leaves both
// as they were. The result lets AskSaveBeforeDiscard hold back the action that would lose the
// data.
bool COrnStatDlg::SaveDatabaseAs() {
    if (!m_db) return false;
    CFileDialog dialog(FALSE, "OZQ", m_db->path.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter, this);
    CString folder = DefaultSpcFolder();
    if (m_db->path.IsEmpty()) dialog.m_ofn.lpstrInitialDir = folder.c_str();
    if (dialog.DoModal() != IDOK) return false;
    CString path = dialog.GetPathName();
    if (!m_db->LoadStore(true, false, path)) {
        AfxMessageBox(OrnStatString(187).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    m_db->path = path;
    // Saving under a chosen name locks the edit tools again; OnFileSave leaves the lock as it is.
    m_db->unlocked = 0;
    AddRecentFile(path);
    m_db->modified = 0;
    SetTitle();
    return true;
}

void COrnStatDlg::OnAppend() {
    if (!m_db) return;
    CAppendOptions options(this);
    if (options.DoModal() != IDOK) return;
    // Remembered so that a later Save goes to the database's own file and not to the one just
    // appended.
    const CString path = m_db->path;
    if (!OpenDatabase(kAppendCommand)) return;
    if (options.m_headerControl == 0) {
        // The views built during OpenDatabase show the headers before they were combined, so
        // everything is rebuilt afterwards.
        CombineHeaders(*m_db, options.m_dateControl != 0);
        RebuildAll();
    }
    m_db->path = path;
    // The joined contents have not been saved yet, so leaving or opening another file must ask
    // first.
    m_db->modified = 1;
}

void COrnStatDlg::OnAutoUpdateSetup() {
    if (!m_db) return;
    CAutoUpdateLinks links(*m_db, this);
    links.DoModal();
}

void COrnStatDlg::OnAutoUpdateExecute() {
    if (!m_db) return;
    // A second database for the update to work with, released when the command ends. The views are
    // rebuilt only if RunAutoUpdate reports true.
    std::unique_ptr<COrnStatDb> scratch = NewDatabase();
    if (RunAutoUpdate(*m_db, *scratch, {}, false)) RebuildAll();
}
