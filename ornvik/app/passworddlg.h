// The one password question of the program. A lock's password is kept only in its stored form, a salted
// one-way digest; the first password entered for a lock that has none sets it.
#pragma once
#include "framework/core/cstring.h"
#include "framework/gui/dialog.h"

// The stored form of a password: a fresh salt and the digest of the password with it.
CString MakePasswordDigest(const CString& password);
bool IsPasswordDigest(const CString& stored);
// Missing, empty and "~" texts mean that the lock has no password.
bool IsPasswordSet(const CString& stored);
// A stored value that is not in the digest form is a password stored in the clear by an older
// installation, compared as it is.
bool PasswordMatches(const CString& entry, const CString& stored);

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
