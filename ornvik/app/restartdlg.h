// The "(Re)Start" question of an interrupted scan: restart the feature, continue, or cancel.
#pragma once
#include "framework/gui/dialog.h"

class CReStartDlg : public CDialog {
    DECLARE_DYNAMIC(CReStartDlg)
public:
    enum { IDD = 2401, IDC_RESTART_FEATURE = 1000, IDC_CONTINUE = 1001 };
    enum Choice { kCancel = 0, kRestartFeature = 1, kContinue = 2 };

    explicit CReStartDlg(CWnd* pParent = nullptr) : CDialog(IDD, pParent) {}

    BOOL OnInitDialog() override;
    void OnCancel() override;

    int m_nChoice = kCancel;

protected:
    void OnRestartFeature();
    void OnContinue();
    DECLARE_MESSAGE_MAP()
};
