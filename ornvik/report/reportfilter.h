// "Display Report Filters": the feature categories that the results list and the graphics window show.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class CViewRefreshForDialogs;

class CReportFilter : public CDialogDefault {
    DECLARE_DYNAMIC(CReportFilter)
public:
    enum { IDD = 834, IDC_SELECT_ALL = 79, IDC_CLEAR_ALL = 5518 };
    static constexpr int kCategories = 16;
    // The box of each bit of the display filter word, bit 0 first.
    static const int kBoxIds[kCategories];

    // OK refills the results and fits the graphics through views, when there are any.
    CReportFilter(CWnd* pParent, CViewRefreshForDialogs* views);

    BOOL OnInitDialog() override;
    void OnSelectAll();
    void OnClearAll();

    int m_bShown[kCategories] = {};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    void SetAll(int shown);

    CViewRefreshForDialogs* m_views;
};
