// The backups and restores of the main program's settings and the reset of its saved tool-bar layouts.
#include <vector>
#include "cleanprofile.h"
#include "faststartfile.h"
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/msgbox.h"
#include "ornclean.h"
#include "orncleanview.h"
#include "resource.h"
#include "resultlog.h"
#include "settingsexport.h"
#include "strings.h"
#include "textfile.h"

namespace ornclean {
namespace {
constexpr const char* kTextFilter = "TEXT FILES(*.TXT)|*.TXT||";
constexpr const char* kFailedToOpen = "Failed to open file";

// Shows the box with the given text and tells whether it was closed with OK. Callers use the same
// box again for closing notices, where they ignore the answer.
bool Confirm(CConfirmDlg& box, UINT nStringId) {
    box.m_nStringId = nStringId;
    return box.DoModal() == IDOK;
}

// The file the user chose, or empty when cancelled. The folder offered first is the data root.
CString ChooseFile(CWnd* parent, BOOL open, const char* defExt, const char* fileName, DWORD flags, const char* filter,
                   UINT nTitleId) {
    CFileDialog dlg(open, defExt, fileName, flags, filter, parent);
    // The dialog's structure receives bare pointers to these two strings, so both must live until
    // DoModal has returned. A title id of 0 leaves the dialog's own title in place.
    const CString folder = AfxGetDataRoot();
    const CString title = nTitleId ? LoadString(nTitleId) : CString();
    dlg.m_ofn.lpstrInitialDir = folder.c_str();
    if (nTitleId) dlg.m_ofn.lpstrTitle = title.c_str();
    return dlg.DoModal() == IDOK ? dlg.GetPathName() : CString();
}

CString ChooseBackupFile(CWnd* parent) {
    return ChooseFile(parent, FALSE, "TXT", "*.TXT", OFN_HIDEREADONLY, kTextFilter, IDS_BACKUP_TITLE);
}

// The box and the log line of an export or import that failed; false when it did not.
bool ReportFailure(ExportResult result, const char* what) {
    struct Failure {
        ExportResult result;
        const char* box;
        const char* line;
    };
    // A result without a row here, Ok among them, gives false, and the callers then log success. A
    // new kind of failure therefore needs its own row.
    static const Failure kFailures[] = {
        {ExportResult::FileNotFound, "File Not Found Error", "File Not Found Error for registry file %s."},
        {ExportResult::AccessDenied, "Error: Access Denied", "Access Denied Error for registry file %s."},
        {ExportResult::GeneralError, "General Error", "General Failure for registry file %s."},
    };
    for (const Failure& f : kFailures)
        if (f.result == result) {
            AfxMessageBox(f.box);
            AppendLogLine(FormatString(f.line, what));
            return true;
        }
    return false;
}

// The question before an import: which profiles and sections it writes.
CString ImportQuestion(const CString& path, const std::vector<CExportedProfile>& profiles) {
    // Builds one line for each profile with its sections joined by commas. A profile P with
    // sections A and B gives "P: A, B", and one without sections gives "P: nothing".
    CString text = "The file <" + path + "> writes these settings:\n";
    for (const CExportedProfile& p : profiles) {
        CString sections;
        for (const CExportedSection& s : p.sections) sections += (sections.empty() ? "" : ", ") + s.name;
        text += "\n" + p.name + ": " + (sections.empty() ? CString("nothing") : sections);
    }
    return text + "\n\nValues of the same names are replaced. If you do not trust the source of this file, do not "
                  "restore it.\n\nAre you sure you want to continue?";
}
}  // namespace

// Shared by the three settings backups. The command id doubles as the id of the question's text,
// and a null section exports the whole root instead of one section of the main profile. Cancelling
// either dialog writes no file and logs nothing, while a failed export is logged in place of the
// success line.
void COrnCleanView::BackupSettings(UINT nCommand, const char* section, const CString& successLine) {
    CConfirmDlg box;
    if (!Confirm(box, nCommand)) {
        Repaint();
        return;
    }
    const CString path = ChooseBackupFile(this);
    if (path.empty()) return;
    const ExportResult result = section ? CSettingsExport::WriteSection(path, kMainProfileName, section)
                                        : CSettingsExport::WriteRoot(path);
    if (!ReportFailure(result, "export")) AppendLogLine(successLine);
    AppendLogLine(" ");
    Repaint();
}

void COrnCleanView::OnBackupFcs() { BackupSettings(ID_BACKUP_FCS, "FCS", "Save the Ornvik Alder FCS registry file."); }

void COrnCleanView::OnBackupLinearComp() {
    BackupSettings(ID_BACKUP_LINEARCOMP, "COMP SETTINGS", "Save the Ornvik Alder Linear Compensation registry file.");
}

void COrnCleanView::OnBackupRegistry() {
    BackupSettings(ID_BACKUP_REGISTRY, nullptr, "Save the Ornvik Alder registry file.");
}

void COrnCleanView::OnRestoreRegistry() {
    CConfirmDlg box;
    if (!Confirm(box, ID_RESTORE_REGISTRY)) {
        Repaint();
        return;
    }
    const CString path = ChooseFile(this, TRUE, nullptr, nullptr, OFN_READONLY,
                                    "TEXT (*.txt)|*.txt|REG (*.reg)|*.reg|All Files (*.*)|*.*||", 0);
    if (path.empty()) return;
    std::vector<CExportedProfile> profiles;
    // Reading only fills the list. Nothing is written to the settings until the user has seen what
    // the file contains and answered yes, and a failed read skips the question and goes straight
    // to the report below.
    ExportResult result = CSettingsExport::Read(path, profiles);
    if (result == ExportResult::Ok) {
        if (AfxMessageBox(ImportQuestion(path, profiles).c_str(), MB_YESNO | MB_ICONWARNING) != IDYES) {
            Repaint();
            return;
        }
        // Replaces the result of the read, so the report below covers a failure of either step.
        result = CSettingsExport::Apply(profiles);
    }
    if (!ReportFailure(result, "import")) AppendLogLine("Registry File Successfully Imported");
    AppendLogLine(" ");
    Repaint();
}

void COrnCleanView::OnBackupFastStart() {
    CConfirmDlg box;
    if (!Confirm(box, ID_BACKUP_FASTSTART)) return;
    const CString path = ChooseBackupFile(this);
    if (path.empty()) return;
    std::vector<CString> lines;
    {
        // The main program's profile is current only while the lines are gathered. The block ends
        // before the file is written, so a failed write cannot leave the wrong profile selected.
        CMainProfileScope main;
        lines = FastStartBackupLines();
    }
    try {
        WriteTextLines(path, lines);
    } catch (const CFileException&) {
        AfxMessageBox(kFailedToOpen, MB_OK | MB_ICONWARNING);
        return;
    }
    AppendLogLine("      [ End of Fast Start Menu Backup ]");
    Repaint();
    // The box is used again with a ready-made text, because the chosen path has to be put into the
    // message.
    box.m_strMessage = FormatString(LoadString(IDS_FASTSTART_BACKUP_DONE).c_str(), path.c_str());
    box.DoModal();
}

void COrnCleanView::OnRestoreFastStart() {
    CConfirmDlg box;
    if (!Confirm(box, ID_RESTORE_FASTSTART)) return;
    const CString path = ChooseFile(this, TRUE, "TXT", "*.TXT", OFN_READONLY, kTextFilter, IDS_RESTORE_TITLE);
    if (path.empty()) return;
    std::vector<CString> lines;
    try {
        // The file is read in full before the restore is logged or a profile is switched, so an
        // unreadable file ends here with the settings unchanged.
        lines = ReadTextLines(path);
    } catch (const CFileException&) {
        AfxMessageBox(kFailedToOpen, MB_OK | MB_ICONWARNING);
        return;
    }
    AppendLogLine("Start restoring of Fast Start Menus");
    // The whole file is checked before anything is cleared: a short or damaged one changes nothing.
    if (!IsFastStartBackup(lines)) {
        AfxMessageBox("This is not a valid Backup File for Fast Start Menus", MB_OK | MB_ICONWARNING);
        AppendLogLine("      [ Restoring of Fast Start Menus was aborted, invalid file structure ]");
        Repaint();
        return;
    }
    {
        // Only the writing needs the main program's profile. OrnClean's own is back before the log
        // line and the closing notice.
        CMainProfileScope main;
        RestoreFastStart(lines);
    }
    AppendLogLine("      [ End of restoring Fast Start Menus ]");
    Repaint();
    Confirm(box, IDS_FASTSTART_RESTORED);
}

void COrnCleanView::OnRebuildToolBars() {
    CConfirmDlg box;
    if (!Confirm(box, IDS_TOOLBARS_CONFIRM)) return;
    {
        CMainProfileScope main;
        CProfile& profile = AfxGetProfile();
        // Each layout has twenty bar sections, numbered 0 to 19, and one summary, so 42 sections
        // are deleted in all, from "Default Menu Settings-Bar0" to "Pimora Menu Settings-Summary".
        for (const char* layout : {"Default Menu Settings", "Pimora Menu Settings"}) {
            for (int bar = 0; bar < 20; ++bar) profile.DeleteSection(FormatString("%s-Bar%d", layout, bar).c_str());
            profile.DeleteSection(FormatString("%s-Summary", layout).c_str());
        }
    }
    AppendLogLine("Rebuild ToolBar Controls");
    AppendLogLine("      [ End of Rebuild Toolbars ]");
    Confirm(box, IDS_TOOLBARS_DONE);
    Repaint();
}

}  // namespace ornclean
