// "Digital I/O": the switch of the CMM-to-robot healthy signal.
#pragma once
#include "systemoptionpage.h"

// The robot-healthy switch; off at every start, whatever the profile holds.
extern bool cmmHealthy;

class DefaultIOPage : public CSystemOptionsPage {
    DECLARE_DYNCREATE(DefaultIOPage)
public:
    enum { IDD = 4045, IDC_HEALTHY = 5436 };

    DefaultIOPage() : CSystemOptionsPage(IDD) { m_bWritesStartPage = false; }

    // Before the sheet is shown and after it closed with OK.
    void LoadSettings();
    void SaveSettings();

    int m_bHealthy = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()
};
