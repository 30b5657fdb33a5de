// "Calibration Data Points": the current chart's calibration or validation pairs, typed in, corrected and
// deleted, and saved into the chart in their sorted order.
#pragma once
#include "calpointlist.h"
#include "framework/gui/dialog.h"

class COrnCalibrationDoc;

class CDataPointListDlg : public CDialog {
public:
    explicit CDataPointListDlg(COrnCalibrationDoc* pDoc, CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;
    // Asks to save edits of the list shown, then closes.
    void OnOK() override;
    BOOL IsValidationShown() const { return m_bValidation; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void ShowList();
    // Appends for a row index past the last row.
    void SetRowFromTexts(int row);
    void ShowTotal();
    // The Yes/No question for the list shown, and the save on Yes.
    void AskToSave();
    void SaveList();
    void OnLaserChange();
    void OnDroChange();
    void OnSelectRow(NMHDR* pNMHDR, LRESULT* pResult);
    void OnInsert();
    void OnUpdateRow();
    void OnDeleteRow();
    void OnSwitch();
    DECLARE_MESSAGE_MAP()

private:
    COrnCalibrationDoc* m_pDoc;
    CCalPointList m_List;
    CString m_strLaser;
    CString m_strDRO;
    int m_nRow = -1;
    BOOL m_bValidation = FALSE;
    BOOL m_bChanged = FALSE;
};
