/*
 * Edits five working folders and the choice of measuring program, all stored in one profile
 * section. OnInitDialog loads and verifies the folders, the handlers change members and controls
 * together, and only OnOK writes to the profile. Folder i has its key from FolderKey, its edit
 * control at kFirstEdit + i and its button in kBrowse[i]. m_interface decides which of the two SPC
 * folder rows is usable, and ShowInterface brings the controls in line with it.
 */
#include "filelocationsdlg.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/folderdialog.h"
#include "framework/gui/msgbox.h"
#include "folderverify.h"
#include "ornstatapp.h"

namespace {
constexpr const char* kSection = "File Locations";
constexpr int kFirstEdit = 1008;
// Indexed by folder. The fifth button is 1088 because 1084 to 1087 belong to the radio buttons and
// the reset button, which is why the message map needs a second range for OnBrowse.
constexpr UINT kBrowse[CFileLocationsDlg::kFolders] = {1080, 1081, 1082, 1083, 1088};

using K = DlgItemKind;
CDialogTemplate Template() {
    CDialogTemplate t;
    t.id = CFileLocationsDlg::IDD;
    t.caption = "OrnStat\xC2\xA9  File Locations Setup";
    t.cx = 320;
    t.cy = 190;
    t.items = {
        {K::LText, -1, "OrnStat System :", 7, 10, 70, 9},
        {K::Edit, 1008, "", 80, 8, 200, 12, WS_TABSTOP},
        {K::PushButton, 1080, "<<", 284, 8, 28, 12, WS_TABSTOP},
        {K::LText, -1, "OrnStat Files :", 7, 26, 70, 9},
        {K::Edit, 1009, "", 80, 24, 200, 12, WS_TABSTOP},
        {K::PushButton, 1081, "<<", 284, 24, 28, 12, WS_TABSTOP},
        {K::LText, -1, "OrnStat Export :", 7, 42, 70, 9},
        {K::Edit, 1010, "", 80, 40, 200, 12, WS_TABSTOP},
        {K::PushButton, 1082, "<<", 284, 40, 28, 12, WS_TABSTOP},
        {K::LText, 1051, "Choose Configuration :", 7, 60, 90, 9},
        {K::RadioButton, 1084, "Ornvik", 100, 60, 60, 10, WS_GROUP | WS_TABSTOP},
        {K::RadioButton, 1085, "OrnCad", 165, 60, 60, 10},
        {K::RadioButton, 1086, "No CMM Interface", 230, 60, 80, 10},
        {K::LText, 1050, "Ornvik SPC Files :", 7, 78, 70, 9},
        {K::Edit, 1011, "", 80, 76, 200, 12, WS_TABSTOP},
        {K::PushButton, 1083, "<<", 284, 76, 28, 12, WS_TABSTOP},
        {K::LText, 1052, "OrnCAD SPC Files :", 7, 94, 70, 9},
        {K::Edit, 1012, "", 80, 92, 200, 12, WS_TABSTOP},
        {K::PushButton, 1088, "<<", 284, 92, 28, 12, WS_TABSTOP},
        {K::LText, 1002, "", 7, 114, 305, 20},
        {K::PushButton, 1087, "&Reset to Defaults", 7, 168, 80, 14, WS_TABSTOP},
        {K::DefPushButton, IDOK, "OK", 200, 168, 50, 14, WS_TABSTOP},
        {K::PushButton, IDCANCEL, "Cancel", 262, 168, 50, 14, WS_TABSTOP},
    };
    return t;
}
const CDialogTemplateRegistration kTemplate(Template());

}  // namespace

BEGIN_MESSAGE_MAP(CFileLocationsDlg, CDialog)
    ON_CONTROL_RANGE(EN_SETFOCUS, 1008, 1012, OnFolderFocus)
    ON_CONTROL_RANGE(BN_CLICKED, 1084, 1086, OnInterface)
    ON_CONTROL_RANGE(BN_CLICKED, 1080, 1083, OnBrowse)
    ON_CONTROL_RANGE(BN_CLICKED, 1088, 1088, OnBrowse)
    ON_BN_CLICKED(1087, OnResetDefaults)
END_MESSAGE_MAP()

CFileLocationsDlg::CFileLocationsDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

const char* CFileLocationsDlg::FolderKey(int i) {
    static const char* const keys[kFolders] = {"Default System Dir", "Default SPC Dir", "Default ASCII Dir",
                                               "Default Ornvik Dir", "Default OrnCAD Dir"};
    return keys[i];
}

// Folder 0 is the program's own folder, or "OrnStat/" under the data root when that is unknown.
// Its entry in the table is null and must not reach PathJoin. The index has to be 0 to 4.
CString CFileLocationsDlg::DefaultFolder(int i) {
    // The databases' folder is the one the main program writes each part program's statistics into.
    static const char* const under[kFolders] = {nullptr, "OrnStat Data/", "OrnStat/ASCII Data/", "SPC Data/",
                                                "OrnCAD/SPC Data/"};
    if (i != 0) return PathJoin(AfxGetDataRoot(), under[i]);
    CString program = OrnStatProgramFolder();
    return program.IsEmpty() ? PathJoin(AfxGetDataRoot(), "OrnStat/") : program;
}

void CFileLocationsDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < kFolders; ++i) DDX_Text(pDX, kFirstEdit + i, m_folders[i]);
    // The radio group starts at 1084, so m_interface is the button's offset: 0 for Ornvik, 1 for
    // OrnCad, 2 for no interface, and -1 when none is chosen.
    DDX_Radio(pDX, 1084, m_interface);
    DDX_Text(pDX, 1002, m_helpLine);
}

CString CFileLocationsDlg::VerifyFolder(const CString& path) {
    CFolderQuestions questions;
    // Only an explicit Yes counts as agreement.
    questions.ask = [](const CString& text) { return AfxMessageBox(text.c_str(), MB_YESNO) == IDYES; };
    questions.tell = [](const CString& text) { AfxMessageBox(text.c_str(), MB_OK); };
    return VerifyFolderPath(path, questions);
}

// Returns the text without checking that the folder exists; OnInitDialog passes it through
// VerifyFolder.
CString CFileLocationsDlg::StoredFolder(int i) {
    return AfxGetProfile().GetProfileString(kSection, FolderKey(i), DefaultFolder(i).c_str());
}

BOOL CFileLocationsDlg::OnInitDialog() {
    // Verification comes before the base call fills the edit fields, so they show the verified
    // paths. Its questions can therefore appear while the fields are still empty.
    for (int i = 0; i < kFolders; ++i) m_folders[i] = VerifyFolder(StoredFolder(i));
    m_interface = AfxGetProfile().GetProfileInt(kSection, "Interface", 2);
    CDialog::OnInitDialog();
    ShowInterface();
    m_modified = false;
    // FALSE keeps the focus where ShowInterface may have put it; TRUE would let the dialog move it
    // to its first control.
    return FALSE;
}

// Reads m_interface, so callers must bring it up to date first. With 1, the label, edit and button
// of the OrnCAD row are enabled, the Ornvik row is disabled and the focus goes to edit 1012. With
// 2, both rows are disabled and the focus stays.
void CFileLocationsDlg::ShowInterface() {
    for (int id : {1050, 1011, 1083}) GetDlgItem(id)->EnableWindow(m_interface == 0);
    for (int id : {1052, 1012, 1088}) GetDlgItem(id)->EnableWindow(m_interface == 1);
    static const char* const lines[] = {"Locate the folder where Ornvik stores the OrnStat, SPC data.",
                                        "Locate the folder where OrnCAD stores the OrnStat, SPC data.",
                                        "No CMM Interface :"};
    // The range check keeps -1, no button chosen, from indexing the table.
    m_helpLine = m_interface >= 0 && m_interface <= 2 ? lines[m_interface] : "";
    SetDlgItemText(1002, m_helpLine.c_str());
    if (m_interface == 0 || m_interface == 1) GotoDlgCtrl(GetDlgItem(m_interface == 0 ? 1011 : 1012));
}

void CFileLocationsDlg::OnFolderFocus(UINT id) {
    static const char* const lines[] = {
        "Locate the folder that contains the OrnStat program (OrnStat.exe).",
        "Locate the folder where OrnStat will save all database files (*.OZQ).",
        "Locate the folder where OrnStat will export SPC data files in ASCII format."};
    // Edits 1008 to 1010 have fixed help lines, so 1010 shows lines[2]. The two SPC edits take
    // their line from ShowInterface, which depends on the chosen interface.
    if (id < 1011) {
        m_helpLine = lines[id - 1008];
        SetDlgItemText(1002, m_helpLine.c_str());
    } else if (int(id) == (m_interface == 0 ? 1011 : 1012)) {
        ShowInterface();
    }
}

void CFileLocationsDlg::OnInterface(UINT) {
    // Fetches the newly clicked button into m_interface, and with it any typed folder text, before
    // ShowInterface uses it.
    UpdateData(TRUE);
    ShowInterface();
    m_modified = true;
}

void CFileLocationsDlg::OnBrowse(UINT id) {
    // Finds the folder belonging to the clicked button: 1088 gives field 4.
    int field = 0;
    while (field < kFolders && kBrowse[field] != id) ++field;
    if (field == kFolders) return;
    // Picks up typed text, so that browsing starts from the folder the field shows now.
    UpdateData(TRUE);
    CFolderDialog dialog("Select a Starting Directory", m_folders[field].c_str(), this);
    if (dialog.DoModal() != IDOK || dialog.GetFolderPath().IsEmpty()) return;
    CString chosen = dialog.GetFolderPath();
    // Both paths are compared with a trailing slash, so "/data/spc" and "/data/spc/" count as the
    // same folder and leave m_modified alone. The empty path was turned away above, which makes
    // back() valid here.
    if (chosen.back() != '/') chosen += '/';
    CString shown = m_folders[field];
    if (!shown.empty() && shown.back() != '/') shown += '/';
    if (chosen == shown) return;
    m_folders[field] = chosen;
    SetDlgItemText(kFirstEdit + field, chosen.c_str());
    m_modified = true;
}

void CFileLocationsDlg::OnResetDefaults() {
    for (int i = 0; i < kFolders; ++i) m_folders[i] = DefaultFolder(i);
    m_interface = 2;
    // Puts the default folders and the radio choice into the controls. The profile keeps its old
    // values until OnOK.
    UpdateData(FALSE);
    ShowInterface();
    m_modified = true;
}

void CFileLocationsDlg::OnOK() {
    // If the controls cannot be read, the dialog stays open and nothing is stored.
    if (!UpdateData(TRUE)) return;
    CProfile& p = AfxGetProfile();
    // The folders are stored as the fields show them; they are verified when the dialog next
    // opens.
    for (int i = 0; i < kFolders; ++i) p.WriteProfileString(kSection, FolderKey(i), m_folders[i].c_str());
    p.WriteProfileInt(kSection, "Interface", m_interface);
    EndDialog(IDOK);
}

void CFileLocationsDlg::OnCancel() {
    // Any answer but Yes returns to the dialog with the changes intact.
    if (m_modified &&
        AfxMessageBox("Do you wish to close without saving your changes?", MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    EndDialog(IDCANCEL);
}
