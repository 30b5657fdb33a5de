// The laser unit's configuration: attaching it, its live displacement, signal and environment values,
// alignment mode, ATC updates, the material and its thermal scale, the dwell test and averaging.
#pragma once
#include "framework/gui/controls.h"
#include "framework/gui/dialog.h"

class CMainFrame;

class CLaserConfigDlg : public CDialog {
    DECLARE_DYNAMIC(CLaserConfigDlg)
public:
    explicit CLaserConfigDlg(CWnd* pParent = nullptr);

    // 10 gives choice 1, 15 choice 2, anything else choice 0.
    void SetAveragingChoice(int count);
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnAttachLaser();
    void OnCommPort();
    void UpdateDisplay();

    int m_nDwellPrecision = 4;
    int m_nStableCount = 0;
    double m_dLastValue = 0.0;
    int m_nDwellValue = 20;
    CProgressCtrl m_StabilityBar;
    CProgressCtrl m_IntensityBar;
    CString m_strDisplacement;
    BOOL m_bReverse = FALSE;
    BOOL m_bAlignment = FALSE;
    int m_nPort = 0;
    CString m_strConnection;
    int m_nAveragingChoice = 0;
    BOOL m_bActivateAveraging = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnReverse();
    void OnAlignment();
    void OnSetTemp();
    void OnMaterial();
    void OnDwellValue();
    void OnDwellPrecision();
    void OnAutoUpdate();

    DECLARE_MESSAGE_MAP()

private:
    CMainFrame* Frame() const;
    void ShowEnvironment();
    // The entry chosen in the combo box (1 first), the default chosen when there is none.
    int DwellChoice(UINT id, int defaultIndex);
    int m_nMaterial = -1;
};
