#include "passworddlg.h"
#include <crypt.h>
#include <memory>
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
// yescrypt, the system's own password hashing, with its default cost.
constexpr const char* kDigestPrefix = "$y$";

CString Crypt(const CString& password, const char* setting) {
    auto data = std::make_unique<crypt_data>();
    const char* out = crypt_r(password.c_str(), setting, data.get());
    // A failed call answers "*" followed by something; never a digest.
    return out && out[0] != '*' ? CString(out) : CString();
}
}  // namespace

CString MakePasswordDigest(const CString& password) {
    char salt[CRYPT_GENSALT_OUTPUT_SIZE];
    if (!crypt_gensalt_rn(kDigestPrefix, 0, nullptr, 0, salt, sizeof salt)) return CString();
    return Crypt(password, salt);
}

bool IsPasswordDigest(const CString& stored) { return stored.Left(3) == kDigestPrefix && stored.GetLength() > 3; }

bool IsPasswordSet(const CString& stored) { return !stored.IsEmpty() && stored[0] != '~'; }

bool PasswordMatches(const CString& entry, const CString& stored) {
    if (!IsPasswordDigest(stored)) return entry == stored;
    const CString digest = Crypt(entry, stored.c_str());
    return !digest.IsEmpty() && digest == stored;
}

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
