#include "ornlogviewerdlg.h"
#include "framework/core/archive.h"
#include "framework/core/file.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/rtftext.h"

IMPLEMENT_DYNAMIC(COrnLogViewerDlg, CDialogDefault)

namespace {
constexpr const char* kLogNames[4] = {"General Log", "DCC Log", "MP Capture Log", "System Log"};
constexpr const char* kLogFiles[4] = {"OrnTrace.txt", "dccerror.txt", "mpdata.txt", "ornlog.txt"};
constexpr int kSystemLog = 3;
constexpr UINT kCannotOpen = 4100006;

const CDialogTemplateRegistration kTemplate(
    {COrnLogViewerDlg::IDD,
     "Ornvik Log Viewer",
     420,
     280,
     {
         {DlgItemKind::LText, -1, "Select Log for Viewing ->", 7, 9, 90, 10},
         {DlgItemKind::ComboBox, COrnLogViewerDlg::IDC_LOG_LIST, "", 100, 7, 120, 80, CBS_DROPDOWNLIST},
         {DlgItemKind::Edit, COrnLogViewerDlg::IDC_LOG_TEXT, "", 7, 26, 406, 222, ES_MULTILINE},
         {DlgItemKind::PushButton, COrnLogViewerDlg::IDC_GENERAL_LOG, "General Log", 228, 7, 58, 14},
         {DlgItemKind::PushButton, COrnLogViewerDlg::IDC_DCC_LOG, "DCC Log", 291, 7, 58, 14},
         {DlgItemKind::PushButton, COrnLogViewerDlg::IDC_MP_LOG, "MP Log", 354, 7, 58, 14},
         {DlgItemKind::PushButton, COrnLogViewerDlg::IDC_FILE_RESET, "File &Reset", 7, 256, 58, 14},
         {DlgItemKind::PushButton, COrnLogViewerDlg::IDC_SAVE, "&Save", 71, 256, 58, 14},
         {DlgItemKind::PushButton, COrnLogViewerDlg::IDC_FILE_OPEN, "File &Open", 135, 256, 58, 14},
         {DlgItemKind::PushButton, CDialogDefault::IDC_WEBHELP, "WebHelp", 291, 256, 58, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Close", 354, 256, 58, 14},
     }});

CComboBox* LogList(CWnd* dlg) { return static_cast<CComboBox*>(dlg->GetDlgItem(COrnLogViewerDlg::IDC_LOG_LIST)); }

void ReportFileError(const CFileException& e) {
    AfxMessageBox(AfxFormatStringId(kCannotOpen, e.GetErrorMessage().c_str()).c_str(), MB_OK | MB_ICONEXCLAMATION);
}
}  // namespace

BEGIN_MESSAGE_MAP(COrnLogViewerDlg, CDialogDefault)
    ON_CBN_SELCHANGE(IDC_LOG_LIST, LoadSelectedLog)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_GENERAL_LOG, IDC_MP_LOG, OnLogButton)
    ON_BN_CLICKED(IDC_FILE_RESET, OnFileReset)
    ON_BN_CLICKED(IDC_SAVE, OnSave)
    ON_BN_CLICKED(IDC_FILE_OPEN, OnFileOpen)
END_MESSAGE_MAP()

COrnLogViewerDlg::COrnLogViewerDlg(CWnd* pParent) : CDialogDefault(IDD, pParent) { SetHelpTopic(kHelpTopic); }

CString COrnLogViewerDlg::LogPath(int index) {
    return systemState.systemDir + kLogFiles[index >= 0 && index <= kSystemLog ? index : kSystemLog];
}

BOOL COrnLogViewerDlg::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    CComboBox* list = LogList(this);
    for (int i = 0; i < 4; ++i) list->SetItemData(list->AddString(kLogNames[i]), DWORD_PTR(i));
    int enabled = int(systemState.logFlags.GetWord());
    int first = kSystemLog;
    for (int i = 0; i < kSystemLog && first == kSystemLog; ++i)
        if (enabled & (1 << i)) first = i;
    list->SetCurSel(first);
    LoadSelectedLog();
    return TRUE;
}

void COrnLogViewerDlg::OnLogButton(UINT nID) {
    LogList(this)->SetCurSel(int(nID - IDC_GENERAL_LOG));
    LoadSelectedLog();
}

bool COrnLogViewerDlg::ShowFile(const CString& path, bool richText) {
    CFile file;
    CFileException error;
    if (!file.Open(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite, &error)) {
        ReportFileError(error);
        return false;
    }
    std::string bytes;
    try {
        bytes.resize(size_t(file.GetLength()));
        bytes.resize(file.Read(bytes.data(), UINT(bytes.size())));
    } catch (const CFileException& e) {
        ReportFileError(e);
        return false;
    }
    CString text = Cp1252ToUtf8(bytes);
    SetDlgItemText(IDC_LOG_TEXT, (richText ? RtfToPlainText(text) : text).c_str());
    return true;
}

void COrnLogViewerDlg::LoadSelectedLog() { ShowFile(LogPath(LogList(this)->GetCurSel()), false); }

void COrnLogViewerDlg::OnSave() {
    CString text;
    GetDlgItemText(IDC_LOG_TEXT, text);
    std::string bytes = Utf8ToCp1252(text);
    CFile file;
    CFileException error;
    if (!file.Open(LogPath(LogList(this)->GetCurSel()).c_str(), CFile::modeCreate | CFile::modeReadWrite, &error)) {
        ReportFileError(error);
        return;
    }
    try {
        file.Write(bytes.data(), UINT(bytes.size()));
        file.Flush();
    } catch (const CFileException& e) {
        ReportFileError(e);
    }
}

void COrnLogViewerDlg::OnFileReset() {
    SetDlgItemText(IDC_LOG_TEXT, "");
    OnSave();
}

void COrnLogViewerDlg::OnFileOpen() {
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY,
                    "Text (*.txt)|*.txt|Richtext (*.rtf)|*.rtf|All Files (*.*)|*.*||", this);
    dlg.m_ofn.lpstrInitialDir = systemState.systemDir.c_str();
    if (dlg.DoModal() != IDOK) return;
    CString extension = dlg.GetFileExt();
    ShowFile(dlg.GetPathName(), extension.MakeUpper() == "RTF");
}
