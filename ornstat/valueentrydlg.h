// One number within a valid range, optionally an odd whole number: the histogram cell count and the
// moving-average lookback.
#pragma once
#include "framework/gui/dialog.h"

class CValueEntryDlg : public CDialog {
public:
    static constexpr UINT IDD = 138;

    explicit CValueEntryDlg(CWnd* pParent = nullptr);

    void SetValueAndRange(double minimum, double value, double maximum, int precision, UINT labelId, UINT promptId,
                          bool oddWholeNumber);
    // Rounded down to a whole number.
    int GetValue() const;
    BOOL OnInitDialog() override;

    bool m_oddWholeNumber = false;
    UINT m_promptId = 0;
    UINT m_labelId = 0;
    int m_precision = 0;
    double m_minimum = 0.0, m_value = 0.0, m_maximum = 0.0;
    CString m_label, m_minimumText, m_maximumText, m_prompt, m_valueText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnValueChanged();

    DECLARE_MESSAGE_MAP()
};
