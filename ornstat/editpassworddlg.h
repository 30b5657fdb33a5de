// The edit-tools password: unlocks deleting measurements. Kept under "OrnStat"/"Dlg1" only as a salted
// one-way digest; with none stored, the password is typed twice and set when both entries agree.
#pragma once
#include "framework/gui/dialog.h"

class CEditPasswordDlg : public CDialog {
public:
    static constexpr UINT IDD = 147;
    static constexpr int kMinimumLength = 4;
    static constexpr int kTries = 3;

    explicit CEditPasswordDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    int m_wrongTries = 0;
    bool m_accepted = false;
    CString m_stored;
    CString m_typed;
    // The prompt line inside the dialog.
    CString m_message;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

    DECLARE_MESSAGE_MAP()

private:
    void SetPassword();
    void ShowMessage(const char* text);

    // The first entry of a password being set, held until the second one is typed.
    CString m_firstEntry;
    bool m_confirming = false;
};
