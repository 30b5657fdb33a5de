// Measurements read in from text files and the database written out as ".ASC" text.
#include <cstdio>
#include <fstream>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/msgbox.h"
#include "exportfilter.h"
#include "filelocationsdlg.h"
#include "ornstat/model/asciiexport.h"
#include "ornstat/model/asciiimport.h"
#include "ornstatdlg.h"
#include "ornstatstrings.h"
#include "processprogress.h"

namespace {
constexpr const char* kImportFilter = "Comma Delimited (*.CSV)|*.CSV|Text (*.TXT)|*.TXT|";
constexpr const char* kExportFilter = "ASCII Export (*.ASC)|*.ASC|";
}  // namespace

// The selected item, or its parent when it has one: a detail item's parent is a record item, whose
// text names no characteristic.
HTREEITEM COrnStatDlg::SelectedOrParent() const {
    // Climbs one level at most and yields null when nothing is selected, which the callers must
    // test.
    HTREEITEM selected = m_tree.GetSelectedItem();
    HTREEITEM parent = selected ? m_tree.GetParentItem(selected) : nullptr;
    return parent ? parent : selected;
}

void COrnStatDlg::OnImportData() {
    HTREEITEM item = SelectedOrParent();
    if (!item || !m_db) return;
    CFileDialog dialog(TRUE, "CSV", "", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kImportFilter, this);
    if (dialog.DoModal() != IDOK) return;
    // Binary mode hands the line ends to the importer exactly as they stand in the file.
    std::ifstream in(dialog.GetPathName(), std::ios::binary);
    if (!in) {
        AfxMessageBox(OrnStatString(210).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    ImportAsciiFile(in, m_tree.GetItemText(item), item);
    m_db->modified = 1;
}

void COrnStatDlg::OnSubgroupImport() {
    // The flag carries the mode through OnImportData to ImportAsciiFile. It is cleared after each
    // run, including a cancelled one, so that a later plain import does not read subgroups.
    m_subgroupImport = true;
    OnImportData();
    m_subgroupImport = false;
}

// Returns -1 when the characteristic is not found or the stream is bad, otherwise the result of
// Read. The added callback puts records into the tree while reading goes on; a result above 0 then
// rebuilds everything, after which headerItem must not be used.
int COrnStatDlg::ImportAsciiFile(std::istream& in, const CString& headerName, HTREEITEM headerItem) {
    COrnStatObject* header = m_db ? m_db->FindHeaderObject(headerName) : nullptr;
    if (!header || !in) return -1;
    CAsciiImport import;
    import.subgroups = m_subgroupImport;
    import.added = [&](const COrnStatData& record) { AddRecordItems(headerItem, record); };
    const int k = import.Read(in, *header);
    if (k > 0) RebuildAll();
    // Refused lines are gathered into one message, shown after the rebuild; they do not undo the
    // records that were accepted.
    if (!import.refused.empty()) {
        CString text = "These lines were not imported:";
        for (const CString& line : import.refused) text += "\n" + line;
        AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
    return k;
}

void COrnStatDlg::OnExportDatabase() {
    m_exportRestriction.clear();
    ExportAscii();
}

void COrnStatDlg::OnExportSelectedRecord() {
    HTREEITEM item = SelectedOrParent();
    if (!item) return;
    // The characteristic's name travels to ExportAscii in this member, while OnExportDatabase
    // clears it to export without a restriction.
    m_exportRestriction = m_tree.GetItemText(item);
    ExportAscii();
}

void COrnStatDlg::OnConfigureExportFields() {
    CExportFilter dialog(this);
    dialog.DoModal();
}

void COrnStatDlg::ExportAscii() {
    // Copied and cleared before anything can return, so a cancelled export leaves no restriction
    // behind for the next one.
    const CString restriction = m_exportRestriction;
    m_exportRestriction.clear();
    CString folder = CFileLocationsDlg::StoredFolder(2);
    AfxEnsureFolder(folder);
    CFileDialog dialog(FALSE, "ASC", "", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kExportFilter, this);
    // The dialog is given only a pointer, so folder must stay alive and unchanged until DoModal
    // returns.
    dialog.m_ofn.lpstrInitialDir = folder.c_str();
    // The working copy is what gets written. It is tested before the stream is opened, because
    // opening truncates an existing file.
    if (dialog.DoModal() != IDOK || !m_work) return;
    const CString path = dialog.GetPathName();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        AfxMessageBox(OrnStatString(124).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CProcessProgress progress;
    progress.Create(CProcessProgress::IDD, this);
    progress.ShowWindow(SW_SHOW);
    // Points at a local object and therefore has to be null again before this method returns.
    m_progress = &progress;
    CAsciiExport writer;
    writer.settings = CExportFilter::ReadSettings();
    writer.precision = m_precision;
    writer.restriction = restriction;
    writer.begin = [&](int n) {
        progress.m_lower = 1;
        progress.m_upper = n;
        progress.Reset();
    };
    writer.step = [&](int, const CString& line) {
        progress.Step(line);
        // A false result tells the writer to stop, which is how the Cancel button reaches Write.
        return !progress.IsCancelled();
    };
    const bool complete = writer.Write(out, *m_work);
    m_progress = nullptr;
    progress.DestroyWindow();
    // Closing flushes the last buffered text, so a full disk may show only now; that is why the
    // stream is tested after this line. It also releases the file, which Windows needs before it
    // can be removed.
    out.close();
    // An incomplete file is not kept. A cancelled run removes it without a message; a run that
    // finished but failed on the stream removes it and reports the failure.
    if (!complete || !out) std::remove(path.c_str());
    if (complete && !out) AfxMessageBox(OrnStatString(124).c_str(), MB_OK | MB_ICONEXCLAMATION);
}
