// The delete tools: thin out every characteristic at once, before a date or down to its newest N records.
#pragma once
#include "framework/core/datetime.h"
#include "framework/gui/dialog.h"

class CDeleteDataDlg : public CDialog {
public:
    static constexpr UINT IDD = 150;

    explicit CDeleteDataDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    // Reads the entry for the chosen option; false keeps the dialog open.
    bool Validate();
    int GetOption() const { return m_option; }
    int GetRecordCount() const { return m_recordCount; }
    COleDateTime GetDate() const { return m_date; }

    int m_option = 0;
    int m_recordCount = 0;
    COleDateTime m_date = COleDateTime(0.0);
    CString m_helpLine;
    CString m_entry;
    CString m_label;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnOption(UINT id);

    DECLARE_MESSAGE_MAP()

private:
    void ShowOptionTexts();
};
