// The "Edit Value" dialog: an X, Y, Z triple in display units, optionally with the precision it is shown
// with and a button that takes the machine's read-out position.
#pragma once
#include "ornvik/ui/inlinemathdlg.h"

class CEditValue : public CInlineMathDlg {
    DECLARE_DYNAMIC(CEditValue)
public:
    enum { IDD = 2414, IDC_DRO_POS = 1000, IDC_PRECISION = 5025, IDC_PRECISION_LABEL = 5096 };
    static constexpr int kDefaultPrecision = 3;

    explicit CEditValue(CWnd* pParent = nullptr);

    // The label of the precision field (string id); 0 hides the label and the field.
    void SetPrompt(UINT labelId);
    // The message line (string id); 0 for none.
    void SetMessageId(UINT stringId) { m_nMessageId = stringId; }
    // With a position the "DRO Pos." button is shown and copies it into X, Y and Z; it must outlive the
    // dialog.
    void SetReadOut(const double* position) { m_pReadOut = position; }
    int GetPrecision() const { return m_nPrecision; }
    // X, Y and Z as the fields show them with the current precision.
    CString FormatValue(double value) const;

    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dZ = 0.0;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPrecisionChange(UINT nID);
    void OnReadOut(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    void ShowValues();
    void ReadValues();

    int m_nPrecision = kDefaultPrecision;
    UINT m_nMessageId = 0;
    CString m_strLabel;
    const double* m_pReadOut = nullptr;
    CString m_strValue[3];
    CString m_strMessage;
    CString m_strPrecision;
};
