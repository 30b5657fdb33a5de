// The one password question of the program. A lock's password is kept only in its stored form, a salted
// one-way digest; the first password entered for a lock that has none sets it.
#pragma once
#include "framework/core/cstring.h"
#include "framework/core/passworddigest.h"
#include "framework/gui/dialog.h"

// Missing, empty and "~" texts mean that the lock has no password.
bool IsPasswordSet(const CString& stored);

class PasswordDlg : public CDialog {
    DECLARE_DYNAMIC(PasswordDlg)
public:
    enum { IDD = 905, IDC_ENTRY = 5022 };
    // The locks that set their password on first use.
    enum { kFastStartLock = 168, kSysAdminLock = 40039 };

    explicit PasswordDlg(CWnd* parent = nullptr);
    ~PasswordDlg() override;

    int m_nValidated = 0;
    int m_nPurpose = 0;
    // In: the lock's stored password. Out, when validated: the stored form to keep.
    CString m_strStoredPassword;
    CString m_strEntry;

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
};
