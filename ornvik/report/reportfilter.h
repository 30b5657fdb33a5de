// "Display Report Filters": the feature categories that the results list and the graphics window show.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class CReportFilter : public CDialogDefault {
    DECLARE_DYNAMIC(CReportFilter)
public:
    enum { IDD = 834, IDC_SELECT_ALL = 79, IDC_CLEAR_ALL = 5518 };
    static constexpr int kCategories = 16;
    // The box of each bit of the display filter word, bit 0 first.
    static const int kBoxIds[kCategories];

    explicit CReportFilter(CWnd* pParent = nullptr);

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
};
