/*
 * Maintains the folders the program works with, plus a file extension whose edit appears only when
 * it is needed. OnSetActive reads each folder from the profile and verifies it, and OnKillActive
 * writes them all back and refreshes the two folders kept in the system state. A table describes
 * each folder, and its index is shared by the profile keys, the controls and m_strFolders.
 * OnCommand follows the focus to show or hide the extension and opens the folder dialog for the
 * browse boxes; OnReset writes the defaults to the profile directly.
 */
#include "filelocpage.h"
#include <cctype>
#include "framework/core/foldercheck.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/folderdialog.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNCREATE(FileLocPage, CSystemOptionsPage)

namespace {
using P = FileLocPage;
constexpr const char* kSection = "SYSTEM SETTINGS";
constexpr UINT IDS_BROWSE_TIP = 283;

struct FolderRow {
    const char* label;
    const char* key;
    const char* defaultName;  // under the data root; none: the system folder
    int edit, browse;
    bool tip;
};
// The rows are looked up by the folder constants of the page, so their order must match those
// constants; the order on screen is set separately below.
constexpr FolderRow kRows[P::kFolders] = {
    {"Ornvik System :", "Default System Dir", nullptr, 5399, 5405, true},
    {"Inspection Files :", "Default Inspection Dir", "", 5400, 5406, true},
    {"SPC Data :", "Default SPC Dir", "SPC Data", 5401, 5407, true},
    {"OrnStat Data :", "Default OrnStat Dir", "OrnStat Data", 5413, 5414, true},
    {"CAD Import :", "Default CAD Import Dir", "CAD Import", 5403, 5409, true},
    {"CAD Export :", "Default CAD Export Dir", "CAD Export", 5404, 5410, true},
    {"Library :", "Default Library Dir", "Ornvik Libraries", 5411, 5412, true},
    {"OrnTracker :", "Default OrnTracker Dir", "OrnTracker", 5415, 5416, true},
    {"OrnStat Prog :", "Default OrnStat Prog Dir", nullptr, 5023, 1000, false},
};
// Must name each folder exactly once. It also drives the loading in OnSetActive, and a folder left
// out would keep an unloaded member that OnKillActive then writes to the profile.
constexpr int kShownOrder[P::kFolders] = {P::kSystem, P::kInspection, P::kSpc, P::kOrnStatProg, P::kOrnStatData,
                                         P::kCadImport, P::kCadExport, P::kLibrary, P::kTracker};

// The folders of a fresh installation: the program's own folder for the programs, the rest by their names
// under the data root.
CString DefaultFolder(int folder) {
    const FolderRow& row = kRows[folder];
    if (!row.defaultName) return AfxGetDefaultSystemFolder();
    // The empty name of this row is not null, so it passes the test above and is caught here
    // before the join.
    if (folder == P::kInspection) return AfxGetDefaultInspectionFolder();
    return PathJoin(PathJoin(AfxGetDataRoot(), row.defaultName), "");
}

CDialogTemplate FileLocTemplate() {
    CDialogTemplate tpl{P::IDD, "File Locations", 320, 200, {}};
    for (int i = 0; i < P::kFolders; ++i) {
        const FolderRow& row = kRows[kShownOrder[i]];
        const short y = short(7 + i * 16);
        tpl.items.push_back({DlgItemKind::RText, -1, row.label, 5, short(y + 2), 70, 10});
        tpl.items.push_back({DlgItemKind::Edit, row.edit, "", 78, y, 170, 12});
        // The browse boxes are static texts; without SS_NOTIFY they would send no STN_CLICKED to
        // OnCommand.
        tpl.items.push_back({DlgItemKind::CText, row.browse, "...", 251, y, 14, 12, SS_NOTIFY | SS_SUNKEN});
    }
    tpl.items.push_back({DlgItemKind::RText, P::IDC_EXT_LABEL, "Choose ASCII Extension :", 150, 156, 90, 10, 0, true});
    tpl.items.push_back({DlgItemKind::Edit, P::IDC_EXTENSION, "", 244, 154, 30, 12, 0, true});
    tpl.items.push_back({DlgItemKind::PushButton, P::IDC_RESET, "Reset Defaults", 78, 172, 70, 14});
    return tpl;
}
const CDialogTemplateRegistration kTemplate(FileLocTemplate());

CString Upper(CString text) {
    // The cast matters for characters above 127: a negative char is not a valid argument for
    // toupper.
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool AskYesNo(const CString& text) { return AfxMessageBox(text.c_str(), MB_YESNO) == IDYES; }
}  // namespace

BEGIN_MESSAGE_MAP(FileLocPage, CSystemOptionsPage)
    ON_BN_CLICKED(IDC_RESET, OnReset)
END_MESSAGE_MAP()

int FileLocPage::EditId(int folder) { return kRows[folder].edit; }
int FileLocPage::BrowseId(int folder) { return kRows[folder].browse; }

// Puts the questions of the check to the user in message boxes. Callers go on with the path the
// check returns, not the one they passed in.
CString FileLocPage::VerifyFolder(const CString& path) {
    CFolderCheckQuestions questions{AskYesNo, AskYesNo,
                                    [](const CString& text) { AfxMessageBox(text.c_str(), MB_OK); }, true};
    return AfxCheckFolderPath(path, questions).path;
}

CString FileLocPage::VerifyStoredFolder(int folder) {
    // The default folder stands in when the profile has no entry, and it is verified in the same
    // way.
    return VerifyFolder(AfxGetProfile().GetProfileString(kSection, kRows[folder].key, DefaultFolder(folder).c_str()));
}

void FileLocPage::DoDataExchange(CDataExchange* pDX) {
    CSystemOptionsPage::DoDataExchange(pDX);
    for (int i = 0; i < kFolders; ++i) DDX_Text(pDX, kRows[i].edit, m_strFolders[i]);
    DDX_Text(pDX, IDC_EXTENSION, m_strExtension);
}

BOOL FileLocPage::OnInitDialog() {
    CSystemOptionsPage::OnInitDialog();
    std::vector<int> ids;
    std::vector<UINT> texts;
    for (const FolderRow& row : kRows) {
        // The two lists run in parallel, so an id and its text are always added together. The
        // edit's id serves as its string id as well; a row without a tip adds its browse box only.
        if (row.tip) {
            ids.push_back(row.edit);
            texts.push_back(UINT(row.edit));
        }
        ids.push_back(row.browse);
        texts.push_back(IDS_BROWSE_TIP);
    }
    CreateToolTips(ids, texts);
    return TRUE;
}

BOOL FileLocPage::OnSetActive() {
    CSystemOptionsPage::OnSetActive();
    // Verification may open message boxes, so it goes through the folders in the order the user
    // sees them.
    for (int folder : kShownOrder) m_strFolders[folder] = VerifyStoredFolder(folder);
    m_strExtension = AfxGetProfile().GetProfileString(kSection, "Default OrnStat SPC Data Ext", "SPC");
    UpdateData(FALSE);
    ShowExtension(false);
    return TRUE;
}

BOOL FileLocPage::OnKillActive() {
    if (!CSystemOptionsPage::OnKillActive()) return FALSE;
    for (int i = 0; i < kFolders; ++i) AfxGetProfile().WriteProfileString(kSection, kRows[i].key, m_strFolders[i].c_str());
    // The extension is stored in capitals: "spc" becomes "SPC".
    m_strExtension = Upper(m_strExtension);
    AfxGetProfile().WriteProfileString(kSection, "Default OrnStat SPC Data Ext", m_strExtension.c_str());
    // These two folders have a live copy that must follow the profile.
    systemState.systemDir = m_strFolders[kSystem];
    systemState.inspectionDir = m_strFolders[kInspection];
    return TRUE;
}

void FileLocPage::ShowExtension(bool show) {
    for (int id : {int(IDC_EXT_LABEL), int(IDC_EXTENSION)})
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void FileLocPage::ReadAndHideExtension() {
    // Reads every control, not just the extension, so folders typed so far are in the members
    // before a later UpdateData(FALSE) writes them back.
    UpdateData(TRUE);
    m_strExtension = Upper(m_strExtension);
    ShowExtension(false);
}

BOOL FileLocPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == IDC_SPC && code == EN_SETFOCUS) {
        // The extension appears with the focus on the SPC folder. Another folder edit taking the
        // focus hides it, except the OrnStat program edit, which hides it on losing the focus;
        // moving into the extension itself leaves it visible.
        ShowExtension(true);
    } else if (code == EN_SETFOCUS && id != IDC_EXTENSION && id != kRows[kOrnStatProg].edit) {
        for (const FolderRow& row : kRows)
            if (row.edit == id) ReadAndHideExtension();
    } else if (code == EN_KILLFOCUS && (id == IDC_EXTENSION || id == kRows[kOrnStatProg].edit)) {
        ReadAndHideExtension();
    } else if (code == STN_CLICKED) {
        // STN_CLICKED is 0, the same as BN_CLICKED, so button clicks come through here too; the
        // comparison of ids limits the action to the browse boxes.
        for (int i = 0; i < kFolders; ++i)
            if (kRows[i].browse == id) {
                // Must precede the dialog, which starts in the folder held by the member, and the
                // UpdateData(FALSE) below, which would otherwise overwrite typed text.
                ReadAndHideExtension();
                CFolderDialog dlg("Select a Starting Directory", m_strFolders[i].c_str(), this);
                // Cancel or an empty path keeps the present folder.
                if (dlg.DoModal() == IDOK && !dlg.GetFolderPath().empty()) {
                    m_strFolders[i] = dlg.GetFolderPath();
                    SetModified();
                }
                UpdateData(FALSE);
            }
    }
    return CSystemOptionsPage::OnCommand(wParam, lParam);
}

void FileLocPage::OnReset() {
    // Saves a typed extension from being overwritten by the UpdateData(FALSE) at the end; the
    // reset itself covers the folders only.
    ReadAndHideExtension();
    for (int i = 0; i < kFolders; ++i) {
        m_strFolders[i] = DefaultFolder(i);
        AfxGetProfile().WriteProfileString(kSection, kRows[i].key, m_strFolders[i].c_str());
    }
    UpdateData(FALSE);
}
