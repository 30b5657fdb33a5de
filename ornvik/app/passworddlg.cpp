#include "passworddlg.h"
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"

IMPLEMENT_DYNAMIC(PasswordDlg, CDialog)

namespace {
const CDialogTemplateRegistration kTemplate({PasswordDlg::IDD,
                                             "Password Validation",
                                             170,
                                             50,
                                             {
                                                 {DlgItemKind::LText, -1, "Password ->", 7, 10, 46, 9},
                                                 {DlgItemKind::Edit, PasswordDlg::IDC_ENTRY, "", 56, 8, 106, 12},
                                                 {DlgItemKind::DefPushButton, IDOK, "OK", 56, 30, 50, 14},
                                                 {DlgItemKind::PushButton, IDCANCEL, "Cancel", 112, 30, 50, 14},
                                             }});

constexpr UINT kSettingPassword = 1472;
}  // namespace

bool IsPasswordSet(const CString& stored) { return !stored.IsEmpty() && stored[0] != '~'; }

BEGIN_MESSAGE_MAP(PasswordDlg, CDialog)
END_MESSAGE_MAP()

PasswordDlg::PasswordDlg(CWnd* parent) : CDialog(IDD, parent) {}

PasswordDlg::~PasswordDlg() = default;

void PasswordDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ENTRY, m_strEntry);
}

void PasswordDlg::OnOK() {
    UpdateData(TRUE);
    const bool firstUse = (m_nPurpose == kFastStartLock || m_nPurpose == kSysAdminLock) &&
                          !IsPasswordSet(m_strStoredPassword);
    if (firstUse) AfxMessageBox(AfxLoadString(kSettingPassword).c_str(), MB_OK | MB_ICONEXCLAMATION);
    m_nValidated = firstUse || PasswordMatches(m_strEntry, m_strStoredPassword) ? 1 : 0;
    // A password just set, or one found in the clear, is kept from now on in its stored form only.
    if (m_nValidated && !IsPasswordDigest(m_strStoredPassword)) {
        const CString digest = MakePasswordDigest(m_strEntry);
        if (digest.IsEmpty())
            m_nValidated = 0;
        else
            m_strStoredPassword = digest;
    }
    EndDialog(IDOK);
}

void PasswordDlg::OnCancel() {
    m_nValidated = 0;
    EndDialog(IDCANCEL);
}
