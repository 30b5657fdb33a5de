// "Report Config": how the printed report looks: the company name, the shaded bars, the print lines, the
// summary, the out-of-tolerance watermark, the deviation style and the marks of tagged features.
#pragma once
#include <functional>
#include "ornvik/ui/propertypagedefault.h"

class CInspectionDocument;

class CReportConfig : public CPropertyPageDefault {
    DECLARE_DYNCREATE(CReportConfig)
public:
    enum {
        IDD = 842,
        IDC_LABEL = 5147,
        IDC_BARS = 5048, IDC_WATERMARK = 5049, IDC_SUMMARY = 5050, IDC_LINES = 5051,
        IDC_VALUES = 5036, IDC_TOL_BARS = 5021, IDC_SIGNS = 5035,
        IDC_COMPANY = 5023, IDC_WATERMARK_TEXT = 5024, IDC_PE_SYMBOL = 5022, IDC_SPC_SYMBOL = 5025,
        IDC_RESET_PE = 1000, IDC_RESET_SPC = 1001,
    };
    enum DeviationStyle { kValues = 0, kTolBarGraphs = 1, kSigns = 2 };
    static constexpr UINT IDS_COMPANY_LABEL = 612, IDS_WATERMARK_DEFAULT = 2815;
    static constexpr UINT IDS_SYMBOL_CODE_PAGE = 4152401;
    static constexpr int kSymbolLength = 3;

    // The program's report takes the company name, the summary and the symbols applied here, then applied
    // is called (the listing shows them); none for a sheet without a program.
    explicit CReportConfig(CInspectionDocument* document = nullptr, std::function<void()> applied = {});
    ~CReportConfig() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnApply() override;

    CString m_strCompany;
    int m_bBars = 1, m_bLines = 1, m_bSummary = 1, m_bWatermark = 0;
    int m_nDeviationStyle = kTolBarGraphs;
    CString m_strWatermark;
    CString m_strPeSymbol, m_strSpcSymbol;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    void LoadSettings();
    void EnableWatermarkText();

    CInspectionDocument* m_pDocument;
    std::function<void()> m_applied;
    // Showing the values is no change of the operator's.
    bool m_bShowing = false;
};
