/*
 * Moves the archive settings of program object 1 from its header into the dialog's members, lets
 * the operator edit them, and puts them back on OK. OnInitDialog fills the members, DoDataExchange
 * carries them to and from the controls, and OnOK checks the folders before it stores anything.
 * The counter is not part of the header: it lives as decimal text in a file whose path follows
 * from the copy folder and the program's name. That path is worked out afresh at each use, so
 * copyFolder must be current before the counter is read or written.
 */
#include "ornvik/report/archivefilesupport.h"
#include <cstdio>
#include <cstdlib>
#include <string>
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/folderdialog.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"

IMPLEMENT_DYNAMIC(CArchiveFileSupport, CDialogDefault)

namespace {
using D = CArchiveFileSupport;
constexpr int kHelpTopic = 2546;

const CDialogTemplateRegistration kTemplate({D::IDD, "Ornvik - Archive File Support", 260, 170, {
    {DlgItemKind::GroupBox, -1, "Numbered Archive Files", 6, 4, 248, 70},
    {DlgItemKind::CheckBox, D::IDC_COPY_ENABLE, "Enable Saving to Numbered Archive Files", 12, 16, 236, 12},
    {DlgItemKind::Edit, D::IDC_COPY_FOLDER, "", 12, 32, 170, 12},
    {DlgItemKind::PushButton, D::IDC_CHOOSE_COPY, "&Choose Target Directory", 186, 31, 62, 14},
    {DlgItemKind::LText, -1, "Counter :", 12, 54, 40, 10},
    {DlgItemKind::Edit, D::IDC_COUNTER, "", 56, 52, 50, 12},
    {DlgItemKind::PushButton, D::IDC_RESET, "Reset to 0", 112, 51, 50, 14},
    {DlgItemKind::GroupBox, -1, "Historical Db", 6, 80, 248, 54},
    {DlgItemKind::CheckBox, D::IDC_DB_ENABLE, "Enable File Archiving to Historical Db", 12, 92, 236, 12},
    {DlgItemKind::Edit, D::IDC_DB_FOLDER, "", 12, 110, 170, 12},
    {DlgItemKind::PushButton, D::IDC_CHOOSE_DB, "&Choose Target Directory", 186, 109, 62, 14},
    {DlgItemKind::DefPushButton, IDOK, "OK", 142, 148, 54, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 200, 148, 54, 14},
}});

bool AskYesNo(const CString& text) { return AfxMessageBox(text.c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES; }
}  // namespace

BEGIN_MESSAGE_MAP(CArchiveFileSupport, CDialogDefault)
    ON_BN_CLICKED(IDC_CHOOSE_COPY, OnChooseCopyFolder)
    ON_BN_CLICKED(IDC_CHOOSE_DB, OnChooseDbFolder)
    ON_BN_CLICKED(IDC_RESET, OnResetCounter)
END_MESSAGE_MAP()

CArchiveFileSupport::CArchiveFileSupport(CFeatureHost& host, CWnd* pParent) : CDialogDefault(IDD, pParent), m_host(host) {}

CArchiveFileSupport::~CArchiveFileSupport() = default;

// Only the file name of the program counts, not its folder: a program named bracket.prg gives
// bracket.txt inside copyFolder. An empty copyFolder also gives an empty path, which callers take
// as having no counter file.
CString CArchiveFileSupport::CounterFilePath() const {
    if (m_host.programFileName.empty() || copyFolder.empty()) return {};
    return PathJoin(copyFolder, PathWithoutExtension(PathFileName(m_host.programFileName)) + ".txt");
}

BOOL CArchiveFileSupport::OnInitDialog() {
    SetHelpTopic(kHelpTopic);
    if (const MainObject* program = m_host.GetProgramObject(1)) {
        copyFolder = program->GetHeaderTextA();
        copyEnable = program->GetHeaderValueA() != 0;
        dbEnable = program->GetHeaderValueB() != 0;
        dbFolder = program->GetHeaderTextB();
    }
    int counter = 0;
    // Must follow the header read above, because the path is built from copyFolder.
    CString path = CounterFilePath();
    if (copyEnable && !path.empty()) {
        // Opening the settings makes the counter file the copies will count in; an existing one keeps its text.
        if (std::FILE* file = std::fopen(path.c_str(), "a")) std::fclose(file);
        try {
            std::vector<BYTE> bytes = ReadWholeFile(path.c_str());
            // A file that was just created is empty, and atoi turns empty or non-numeric text into
            // 0.
            counter = std::atoi(std::string(bytes.begin(), bytes.end()).c_str());
        } catch (const CFileException&) {
            counter = 0;  // no copy has been numbered yet
        }
    }
    // The members have to be complete before the base call, which starts the dialog with their
    // values in the controls.
    counterText = FormatString("%d", counter);
    return CDialogDefault::OnInitDialog();
}

void CArchiveFileSupport::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_COPY_FOLDER, copyFolder);
    DDX_Check(pDX, IDC_COPY_ENABLE, copyEnable);
    DDX_Text(pDX, IDC_COUNTER, counterText);
    DDX_Check(pDX, IDC_DB_ENABLE, dbEnable);
    DDX_Text(pDX, IDC_DB_FOLDER, dbFolder);
}

// Changes the edit control only. The member follows when OnOK runs UpdateData or when
// OnResetCounter reads the control.
void CArchiveFileSupport::ChooseFolder(int editId) {
    CString current;
    GetDlgItemText(editId, current);
    CFolderDialog dialog("Select a Starting Directory", current.c_str(), this);
    if (dialog.DoModal() == IDOK) SetDlgItemText(editId, dialog.GetFolderPath().c_str());
}

void CArchiveFileSupport::WriteCounter(int value) {
    const MainObject* program = m_host.GetProgramObject(1);
    CString path = CounterFilePath();
    // The switch tested here is the one stored in the header, not the check box, so OnOK has to
    // store the header before it calls this.
    if (!program || program->GetHeaderValueA() == 0 || path.empty()) return;
    CString text = FormatString("%d", value);
    try {
        WriteFileAtomically(path.c_str(), text.data(), text.size());
    } catch (const CFileException&) {
        AfxMessageBox("File Not Created", MB_OK | MB_ICONEXCLAMATION);
    }
}

void CArchiveFileSupport::OnResetCounter() {
    // Reads the folder as typed, since the member may still hold the earlier one and the zero
    // would go to that folder's file. The file is rewritten at once, so a later Cancel does not
    // bring the old count back.
    GetDlgItemText(IDC_COPY_FOLDER, copyFolder);
    WriteCounter(0);
    SetDlgItemText(IDC_COUNTER, "0");
}

CString CArchiveFileSupport::EnsureFolder(const CString& text) {
    CFolderCheckQuestions questions{AskYesNo, AskYesNo,
                                    [](const CString& message) { AfxMessageBox(message.c_str(), MB_OK | MB_ICONEXCLAMATION); }};
    CFolderCheckResult checked = AfxCheckFolderPath(text, questions);
    return checked.declined ? CString() : checked.path;
}

void CArchiveFileSupport::OnOK() {
    if (!UpdateData(TRUE)) return;
    // Both folders are checked whatever the two switches say. A declined folder leaves the dialog
    // open with the header untouched.
    if (EnsureFolder(copyFolder).empty() || EnsureFolder(dbFolder).empty()) return;
    if (MainObject* program = m_host.GetProgramObject(1)) {
        program->SetHeaderA(copyFolder, copyEnable ? 1 : 0);
        program->SetHeaderB(dbFolder, dbEnable ? 1 : 0);
    }
    WriteCounter(std::atoi(counterText.c_str()));
    EndDialog(IDOK);
}
