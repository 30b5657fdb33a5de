// "Update Multiple Tolerance Limits": new plus and minus limits for the size and the common axes of
// several features at once; only the rows that all of them share are editable.
#pragma once
#include "framework/gui/dialog.h"

class CUpdateMultiTolBands : public CDialog {
    DECLARE_DYNAMIC(CUpdateMultiTolBands)
public:
    enum {
        IDD = 2434,
        IDC_SIZE_PLUS = 5022,
        IDC_SIZE_MINUS = 5023,
        IDC_X_PLUS = 5024,
        IDC_X_MINUS = 5025,
        IDC_Y_PLUS = 2040,
        IDC_Y_MINUS = 2041,
        IDC_Z_PLUS = 2042,
        IDC_Z_MINUS = 2043,
        IDC_TITLE = 1004,
        IDC_X_CAPTION = 1001,
        IDC_Y_CAPTION = 1002,
        IDC_Z_CAPTION = 381,
    };

    explicit CUpdateMultiTolBands(CWnd* pParent = nullptr);

    void SetLimits(int x, int y, int z, int size);

    BOOL OnInitDialog() override;

    int m_bSize = 0;
    int m_bZ = 0;
    int m_bY = 0;
    int m_bX = 0;
    CString m_strSizePlus, m_strSizeMinus;
    CString m_strXPlus, m_strXMinus;
    CString m_strYPlus, m_strYMinus;
    CString m_strZPlus, m_strZMinus;
    CString m_strTitle;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPlusChange(UINT nID);
    DECLARE_MESSAGE_MAP()
};
