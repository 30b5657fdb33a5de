// "Report States": the report states the program starts with, which "Update" also applies to the running
// program.
#pragma once
#include "systemoptionpage.h"

class DefaultStatePage : public CSystemOptionsPage {
    DECLARE_DYNCREATE(DefaultStatePage)
public:
    enum {
        IDD = 4023,
        IDC_DMS = 102,
        IDC_UPDATE = 2003,
        IDC_INCH = 2022,
        IDC_METRIC = 2023,
        IDC_CARTESIAN = 2024,
        IDC_DEG_DEC = 2027,
        IDC_CAD_ON = 2028,
        IDC_DRO_OFF = 2101,
        IDC_MMDDYY = 5021,
        IDC_FONT_SIZE = 5023,
        IDC_DDMMYY = 5035,
        IDC_POLAR = 5223,
        IDC_CAD_OFF = 5225,
        IDC_DRO_ON = 5227,
    };

    DefaultStatePage() : CSystemOptionsPage(IDD) {}

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    // Each pair of radios: 0 for its first.
    int m_nUom = 0, m_nDms = 0, m_nPolar = 0, m_nDateFormat = 0, m_nResultsOnly = 0, m_nDro = 0;
    int m_nFontSize = 120;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnUpdate();
    DECLARE_MESSAGE_MAP()

private:
    void WarnOfFontChange() const;
    bool m_bTipsCreated = false;
};
