// The measurement data editor: every reading of one characteristic as rows of trial, part, appraiser and
// value, edited row by row and written back into the study database on OK.
#pragma once
#include "framework/gui/dialog.h"
#include "ornvik/ui/sortlistctrl.h"

namespace ornrepro {

class CDataArray;

struct CDataEditorRow {
    int m_nTrial = 0;
    int m_nPart = 0;
    CString m_strAppraiser;
    double m_dValue = 0.0;
};

// Rows own their records; the measurement column keeps every pair equal when sorted.
class CDataEditorList : public CSortListCtrl {
    DECLARE_DYNAMIC(CDataEditorList)
public:
    int CompareItems(void* pData1, void* pData2, int column) const override;
    CString GetItemDataText(void* pData, int column) const override;
    void FreeItemData(void* pData) override;
    CDataEditorRow* GetRow(int item) const { return static_cast<CDataEditorRow*>(GetDataItem(item)); }
};

class CDataEditor : public CDialog {
public:
    enum {
        IDD = 2016,
        IDC_STATUS = 1003,
        IDC_TRIAL = 1004,
        IDC_PART = 1005,
        IDC_APPRAISER = 1006,
        IDC_MEASUREMENT = 1007,
        IDC_UPDATE_NEXT = 1201,
        IDC_APPEND = 1202,
        IDC_LIST = 1311
    };
    explicit CDataEditor(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;

    // Index -1 or one past the rows appends; a row's index replaces its fields. The row's index.
    int AddOrUpdateRow(int index, int trial, int part, const CString& appraiser, double value);

    int m_nAppraisers = 0;
    CString m_strAppraiser[3];
    DWORD m_nAttributeCode = 0;
    DWORD m_nFeatureNumber = 0;
    DWORD m_nStudyKey = 0;
    CDataArray* m_pDataArray = nullptr;
    CDataEditorList m_list;
    CString m_strTrial;
    CString m_strPart;
    CString m_strAppraiserText;
    CString m_strMeasurement;
    CString m_strStatus;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnClickList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnUpdateNext();
    void OnAppend();

    DECLARE_MESSAGE_MAP()

private:
    int FirstSelectedRow() const;
    // The row's fields into the edit fields, shown.
    void ShowRow(int row);
    void FocusMeasurement();
    // The edit fields read back into the row at the index (-1 appends).
    int StoreFields(int index);
    void FillList();
};

}  // namespace ornrepro
