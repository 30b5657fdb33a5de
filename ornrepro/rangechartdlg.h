// The range chart: the part ranges of the current characteristic for the appraisers the user ticks,
// side by side in the chart control.
#pragma once
#include "framework/gui/dialog.h"
#include "ornvik/machine/hosts/chart.h"

namespace ornrepro {

class CDataArray;

class CRangeChartDlg : public CDialog {
public:
    enum {
        IDD = 2017,
        IDC_APPRAISER1 = 1204,
        IDC_APPRAISER3 = 1206,
        IDC_APPRAISER2 = 1310,
        IDC_RANGE = 1315,
        IDC_MEASUREMENTS = 1316,
        IDC_CHART = 1318
    };
    explicit CRangeChartDlg(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;
    // Graph type 0 only; with "Measurements" the chart keeps what it shows.
    void DrawChart();
    CChart& GetChart() { return m_chart; }

    CDataArray* m_pDataArray = nullptr;
    DWORD m_nStudyKey = 0;
    DWORD m_nFeatureNumber = 0;
    DWORD m_nAttributeCode = 0;
    int m_nOperators = 0;
    int m_nGraphType = 0;
    int m_bAppraiser[3] = {0, 0, 0};
    double m_dSmallest = 0.0;
    double m_dLargest = 0.0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnAppraiserBox();

    DECLARE_MESSAGE_MAP()

private:
    CChart m_chart;
};

}  // namespace ornrepro
