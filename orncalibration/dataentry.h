// OrnCalibration's value-entry dialog: one number inside a valid range, as a real or a whole number.
#pragma once
#include "framework/gui/dialog.h"

namespace OrnCalibration {

class CDataEntry : public CDialog {
    DECLARE_DYNAMIC(CDataEntry)
public:
    explicit CDataEntry(CWnd* pParent = nullptr);

    void SetRange(double low, double value, double high, int decimals, const char* info, UINT promptId,
                  BOOL wholeNumber);
    BOOL OnInitDialog() override;
    void OnOK() override;
    // The range and value as the dialog shows them.
    CString FormatNumber(double value) const;

    double m_dValue = 0.0;
    double m_dLow = 0.0;
    double m_dHigh = 0.0;
    int m_nDecimals = 4;
    BOOL m_bWholeNumber = FALSE;
    CString m_strInfo;
    UINT m_nPromptId = 0;
    double m_dResult = 0.0;
    int m_nResult = 0;
};

}  // namespace OrnCalibration
