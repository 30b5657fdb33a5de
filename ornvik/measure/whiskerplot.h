// "Profile Evaluator": the whisker length, the profile tolerance zone and the probe offset of the whisker
// plot the graphics window draws over a profile; its values persist in "Profile Eval".
#pragma once
#include "ornvik/ui/cdialogdefault.h"

// The graphics window's side of the plot (limits and offset in inches, the length in percent).
class CWhiskerPlotView {
public:
    virtual ~CWhiskerPlotView() = default;
    virtual void SetWhiskerPlot(double lengthPercent, double plus, double minus, double probeOffset,
                                bool manualOffset) = 0;
    virtual void RedrawWhiskerPlot() = 0;
    virtual void ClearWhiskerPlot() = 0;
};

class CWhiskerPlot : public CDialogDefault {
    DECLARE_DYNAMIC(CWhiskerPlot)
public:
    enum {
        IDD = 878,
        IDC_LENGTH = 5022, IDC_OFFSET = 5023, IDC_PLUS = 5024, IDC_MINUS = 5025,
        IDC_MANUAL_OFFSET = 5049, IDC_CREATE_VP = 5048, IDC_PERFORM_FIT = 1001, IDC_CLEAR_ALL = 1002,
    };
    explicit CWhiskerPlot(CWhiskerPlotView& view);

    BOOL OnInitDialog() override;
    void OnOK() override;

    CString m_strLength, m_strOffset, m_strPlus, m_strMinus;
    int m_bManualOffset = 0;
    int m_bCreateVectorPoints = 0;
    int m_nPrecision = 4;
    double m_dUnitFactor = 1.0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPerformFit();
    void OnClearAll();
    void OnManualOffset();
    void OnFieldFocus(UINT nID);
    void OnFieldLeft(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    int Decimals() const { return m_nPrecision >= 1 && m_nPrecision <= 20 ? m_nPrecision : 1; }
    CWhiskerPlotView& m_view;
};
