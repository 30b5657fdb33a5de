#include "headerdialog.h"
#include <iterator>
#include "progheader.h"
#include "framework/core/paths.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/file.h"

IMPLEMENT_DYNAMIC(CHeaderDialog, CDialog)

namespace {
constexpr UINT kNoFeatures = 1242;

CDialogTemplate HeaderDialogTemplate() {
    CDialogTemplate tpl{CHeaderDialog::IDD, "Inspection Report Header", 330, 186, RunHeaderItems()};
    const CDialogItem more[] = {
        {DlgItemKind::PushButton, CHeaderDialog::IDC_RECOVER, "&Recover File", 262, 7, 61, 14},
        {DlgItemKind::PushButton, CHeaderDialog::IDC_LOAD_PART, "&Load Part File", 262, 25, 61, 14},
        {DlgItemKind::PushButton, CHeaderDialog::IDC_RUN_FILE, "R&un File", 262, 43, 61, 14},
        {DlgItemKind::ComboBox, CHeaderDialog::IDC_RECENT, "", 262, 71, 61, 60, CBS_DROPDOWNLIST},
        {DlgItemKind::LText, CHeaderDialog::IDC_RECENT_NAME, "", 262, 87, 61, 16},
        {DlgItemKind::PushButton, CHeaderDialog::IDC_LOAD_LAST, "L&oad Last", 262, 105, 61, 14},
        {DlgItemKind::DefPushButton, IDOK, "&Accept", 70, 165, 60, 14},
        {DlgItemKind::PushButton, IDCANCEL, "Cancel", 140, 165, 60, 14},
    };
    tpl.items.insert(tpl.items.end(), std::begin(more), std::end(more));
    return tpl;
}
const CDialogTemplateRegistration kTemplate(HeaderDialogTemplate());

// The recent entry's name as the inspection folder's own files are known.
CString DisplayName(const CString& path) {
    const CString folder = AfxGetDefaultInspectionFolder();
    if (!folder.IsEmpty() && path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0)
        return path.substr(folder.size());
    return path;
}
}  // namespace

BEGIN_MESSAGE_MAP(CHeaderDialog, CDialog)
    ON_BN_CLICKED(IDC_UPDATE, OnUpdateDate)
    ON_BN_CLICKED(IDC_RECOVER, OnRecover)
    ON_BN_CLICKED(IDC_LOAD_PART, OnLoadPart)
    ON_BN_CLICKED(IDC_LOAD_LAST, OnLoadLast)
    ON_BN_CLICKED(IDC_RUN_FILE, OnRunFile)
    ON_CBN_SELCHANGE(IDC_RECENT, OnRecentChange)
END_MESSAGE_MAP()

CHeaderDialog::CHeaderDialog(CWnd* pParent, int programSteps) : CDialog(IDD, pParent), m_nProgramSteps(programSteps) {}

void CHeaderDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    ExchangeRunHeader(pDX, m_texts);
}

BOOL CHeaderDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetHeaderCaption(*this);
    ShowFixtureUsage(*this);
    if (CWnd* run = GetDlgItem(IDC_RUN_FILE)) run->EnableWindow(m_nProgramSteps > 1);
    auto* recent = static_cast<CComboBox*>(GetDlgItem(IDC_RECENT));
    const std::vector<CString> files = ReadRecentFiles();
    for (size_t i = 0; i < files.size(); ++i) {
        m_recentNames.push_back(DisplayName(files[i]));
        if (files[i].IsEmpty() || !recent) continue;
        const int item = recent->AddString(PathFileName(files[i]).c_str());
        recent->SetItemData(item, DWORD_PTR(i));
    }
    if (recent && recent->GetCount() > 0) {
        recent->SetCurSel(0);
        OnRecentChange();
    }
    if (CWnd* last = GetDlgItem(IDC_LOAD_LAST)) last->EnableWindow(m_nRecentIndex >= 0);
    return TRUE;
}

void CHeaderDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    StoreRunHeader(m_texts);
    EndDialog(IDOK);
}

void CHeaderDialog::OnUpdateDate() { UpdateHeaderDate(*this); }

void CHeaderDialog::OnRecentChange() {
    auto* recent = static_cast<CComboBox*>(GetDlgItem(IDC_RECENT));
    const int item = recent ? recent->GetCurSel() : -1;
    m_nRecentIndex = item < 0 ? -1 : int(recent->GetItemData(item));
    SetDlgItemText(IDC_RECENT_NAME, m_nRecentIndex < 0 ? "" : m_recentNames[size_t(m_nRecentIndex)].c_str());
}

void CHeaderDialog::Leave(Action action) {
    m_action = action;
    EndDialog(IDCANCEL);
}

void CHeaderDialog::OnRecover() { Leave(kRecover); }

void CHeaderDialog::OnLoadPart() { Leave(kLoadPart); }

void CHeaderDialog::OnLoadLast() { Leave(m_nRecentIndex < 0 ? kNone : kLoadLast); }

void CHeaderDialog::OnRunFile() {
    if (m_nProgramSteps <= 1) {
        AfxMessageBox(kNoFeatures, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!UpdateData(TRUE)) return;
    StoreRunHeader(m_texts);
    Leave(kRunFile);
}
