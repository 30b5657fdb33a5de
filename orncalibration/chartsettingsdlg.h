// "Settings": the graph options, scale limits with their auto-fit switches, display precision and the
// machine and chart texts of the chart shown; the view passes the values in and applies them after OK.
#pragma once
#include "framework/core/datetime.h"
#include "framework/gui/datetimectrl.h"
#include "framework/gui/dialog.h"

// The text a limit field shows while its axis follows the data.
inline constexpr const char* kAutoFitText = "** Auto Fit **";

class CChartSettingsDlg : public CDialog {
public:
    explicit CChartSettingsDlg(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;

    BOOL m_bShowBars = FALSE;
    BOOL m_bVertLines = FALSE;
    BOOL m_bShowUncompensated = FALSE;
    double m_dUpperDistance = 0.0;
    double m_dLowerDistance = 0.0;
    double m_dUpperError = 0.0;
    double m_dLowerError = 0.0;
    BYTE m_bAutoFitY = 0;
    BYTE m_bAutoFitX = 0;
    int m_nPrecision = 5;
    CString m_strCustomer;
    CString m_strCMMModel;
    CString m_strCMMSerial;
    CString m_strTechnician;
    CString m_strCalTool;
    COleDateTime m_Date = COleDateTime::GetCurrentTime();
    CString m_strNotes;
    CString m_strChartName;
    CDateTimeCtrl m_dateCtrl;  // field 1127, which m_Date follows

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void ShowLimits();
    void OnLimitChange(UINT id);
    void OnAutoFitY();
    void OnAutoFitX();
    void OnSetDefaultError();
    DECLARE_MESSAGE_MAP()

private:
    // While the limit fields are filled, their change notices are not the operator's.
    bool m_bFilling = false;
};
