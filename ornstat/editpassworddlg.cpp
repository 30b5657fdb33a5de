#include "editpassworddlg.h"
#include "framework/core/passworddigest.h"
#include "framework/core/profile.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "ornstatstrings.h"

namespace {
constexpr const char* kSection = "OrnStat";
constexpr const char* kKey = "Dlg1";
constexpr const char* kConfirm = "Enter the new password once more.";
constexpr const char* kMismatch = "The two entries differ. Enter the new password again.";

using K = DlgItemKind;
CDialogTemplate Template() {
    CDialogTemplate t;
    t.id = CEditPasswordDlg::IDD;
    t.caption = "Enter Password";
    t.cx = 180;
    t.cy = 84;
    t.items = {
        {K::GroupBox, -1, "Enter Passord to activate edit tools", 7, 7, 166, 32},
        {K::Edit, 1008, "", 20, 19, 140, 12, ES_PASSWORD | ES_CENTER | WS_TABSTOP},
        {K::LText, 1002, "", 7, 43, 166, 18},
        {K::DefPushButton, IDOK, "OK", 62, 64, 50, 14, WS_TABSTOP},
        {K::PushButton, IDCANCEL, "Cancel", 123, 64, 50, 14, WS_TABSTOP},
    };
    return t;
}
const CDialogTemplateRegistration kTemplate(Template());
}  // namespace

BEGIN_MESSAGE_MAP(CEditPasswordDlg, CDialog)
END_MESSAGE_MAP()

CEditPasswordDlg::CEditPasswordDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CEditPasswordDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, 1008, m_typed);
    DDX_Text(pDX, 1002, m_message);
}

BOOL CEditPasswordDlg::OnInitDialog() {
    m_stored = AfxGetProfile().GetProfileString(kSection, kKey, "");
    m_wrongTries = 0;
    m_accepted = false;
    return CDialog::OnInitDialog();
}

void CEditPasswordDlg::ShowMessage(const char* text) {
    m_message = text;
    SetDlgItemText(1002, text);
}

void CEditPasswordDlg::SetPassword() {
    const CString digest = MakePasswordDigest(m_typed);
    if (digest.IsEmpty()) return;
    AfxMessageBox(OrnStatString(224).c_str(), MB_OK | MB_ICONINFORMATION);
    AfxGetProfile().WriteProfileString(kSection, kKey, digest.c_str());
    m_accepted = true;
    EndDialog(IDOK);
}

void CEditPasswordDlg::OnOK() {
    GetDlgItemText(1008, m_typed);
    if (int(m_typed.size()) < kMinimumLength) {
        AfxMessageBox(OrnStatString(225).c_str(), MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (m_stored.IsEmpty()) {
        // Whoever types first sets the password: a typing error must not lock the tools for good.
        if (!m_confirming) {
            m_firstEntry = m_typed;
            m_confirming = true;
            SetDlgItemText(1008, "");
            ShowMessage(kConfirm);
        } else if (m_typed == m_firstEntry) {
            SetPassword();
        } else {
            m_confirming = false;
            m_firstEntry.clear();
            SetDlgItemText(1008, "");
            ShowMessage(kMismatch);
        }
        return;
    }
    if (PasswordMatches(m_typed, m_stored)) {
        if (!IsPasswordDigest(m_stored)) {
            const CString digest = MakePasswordDigest(m_typed);
            if (!digest.IsEmpty()) AfxGetProfile().WriteProfileString(kSection, kKey, digest.c_str());
        }
        m_accepted = true;
        EndDialog(IDOK);
        return;
    }
    if (++m_wrongTries >= kTries) EndDialog(IDOK);
}

void CEditPasswordDlg::OnCancel() {
    m_accepted = false;
    EndDialog(IDCANCEL);
}
