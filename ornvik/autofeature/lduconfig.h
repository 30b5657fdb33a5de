// "RPS-150 Configuration": the line laser's exposure, found by hand or by the automatic sweep with the
// valid points of each try on the progress bar, its smoothing filter value and its orientation.
#pragma once
#include "framework/core/cstring.h"
#include "framework/gui/controls.h"
#include "ornvik/ui/cdialogdefault.h"

class CScanDialogHost;

class CLduConfig : public CDialogDefault {
    DECLARE_DYNAMIC(CLduConfig)
public:
    enum {
        IDD = 829,
        IDC_PROGRESS = 5747,
        IDC_EXPOSURE = 5022,
        IDC_FILTER = 5023,
        IDC_HORIENT = 5021,  // "+ X", "- X"
        IDC_VORIENT = 5036,  // "+ Z", "- Z"
        IDC_COUNT = 5665,
        IDC_CENTER_FOCUS = 1000,
        IDC_AUTO_EXPOSURE = 1001,
    };

    CLduConfig(CScanDialogHost& host, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCenterFocus();
    void OnAutoExposure();
    void OnExposureFocus();
    void OnExposureLostFocus();
    void OnExposureChange();
    // The valid points of one profile, shown in 5665.
    int CountValidPoints();

    CProgressCtrl m_progress;
    CString m_strExposure;
    int m_nHOrient = 1;
    int m_nVOrient = 0;
    CString m_strCount;
    CString m_strFilter;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    CScanDialogHost& m_host;
    bool m_bReady = false;  // the fields are filled: a change is the operator's
};
