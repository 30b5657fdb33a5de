// "Joystick PCS Vectoring": the operator picks the PCS number the joystick moves in and sees that system's
// axis matrix.
#pragma once
#include "framework/gui/dialog.h"

class CPcsTable;

class CPcsVectorDlg : public CDialog {
    DECLARE_DYNAMIC(CPcsVectorDlg)
public:
    enum {
        IDD = 4051,
        IDC_NOTE = 5147,
        IDC_NUMBER = 5122,
        IDC_FIRST_VALUE = 5287,  // row by row to 5295
        IDC_RANGE = 5637,
        IDS_NOTE = 29,
    };

    explicit CPcsVectorDlg(const CPcsTable& pcs, CWnd* pParent = nullptr);

    void SetNumber(int number) { m_nNumber = number; }
    int GetNumber() const { return m_nNumber; }
    void SetHighest(int highest) { m_nHighest = highest; }
    const CString& GetValueText(int row, int column) const { return m_strValue[row * 3 + column]; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnNumberChange();
    DECLARE_MESSAGE_MAP()

private:
    // The matrix of the first record carrying the number; the texts stay when none does.
    void ShowAxes(int number);

    CString m_strNote;
    CString m_strValue[9];
    int m_nNumber = 0;
    int m_nHighest = 0;
    CString m_strRange;
    const CPcsTable& m_pcs;
};
