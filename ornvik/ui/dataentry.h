// The one dialog that asks the operator for a single number within a range (optionally an odd
// integer); its field takes in-place arithmetic unless the caller suspends it.
#pragma once
#include "inlinemathdlg.h"

class CDataEntry : public CInlineMathDlg {
    DECLARE_DYNAMIC(CDataEntry)
public:
    enum {
        IDD = 844,
        IDC_LABEL = 1487,
        IDC_VALUE = IDC_EDIT_X,
        IDC_ARITHMETIC_ICON = 2669,
        IDC_MINIMUM = 5643,
        IDC_MAXIMUM = 5644,
        IDC_PROMPT = IDC_WARNING,
    };
    // Validation messages.
    enum { IDS_OUT_OF_RANGE = 1175, IDS_NOT_ODD = 647, IDS_NOT_A_NUMBER = 8440001 };

    explicit CDataEntry(CWnd* pParent = nullptr);
    ~CDataEntry() override;

    void SetValueAndRange(double minimum, double value, double maximum, int decimals, UINT promptId, UINT labelId,
                          BOOL oddOnly = FALSE);
    void SetParams(double minimum, double value, double maximum, int decimals, const char* prompt, UINT labelId,
                   BOOL oddOnly = FALSE);

    double GetValue() const { return m_dValue; }
    int GetIntegerResult() const { return m_nResult; }

    // The range and value as the dialog shows them.
    CString FormatNumber(double value) const;
    // Reads the entry into the value; 0 when it is acceptable, else the id of the message.
    UINT Validate(const CString& text);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    BYTE m_bPromptIsText = 0;
    int m_nResult = 0;
    BYTE m_bOddOnly = 0;
    UINT m_nLabelId = 0;
    UINT m_nPromptId = 0;
    double m_dValue = 0.0;
    int m_nDecimals = 4;
    double m_dMaximum = 0.0;
    double m_dMinimum = 0.0;
    CString m_strLabel;
    CString m_strMaximum;
    CString m_strMinimum;
    CString m_strPrompt;
    CString m_strValue;
};
