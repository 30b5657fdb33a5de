// One measured point: value, date and time stamp, serial number, SPC code list, operator and fixtures,
// with a Delete guarded by the edit-tools password.
#pragma once
#include "framework/core/datetime.h"
#include "framework/gui/dialog.h"

class CPointEntryDlg : public CDialog {
public:
    static constexpr UINT IDD = 133;

    explicit CPointEntryDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    bool m_unlocked = false;
    bool m_deleteRequested = false;
    double m_value = 0.0;
    CString m_codes;
    CString m_featureId;
    CString m_fixture1, m_fixture2, m_fixture3;
    CString m_operator;
    CString m_serialNumber;
    CString m_message;
    CString m_dateText;
    CString m_timeText;
    COleDateTime m_dateStamp = COleDateTime(0.0);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnPickCode();
    void OnDelete();

    DECLARE_MESSAGE_MAP()

private:
    void RefuseDate(int editId);
};
