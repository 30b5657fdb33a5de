// "Vector Point Profile Band": the profile band, the probe deviation limits and, for a single feature, the
// nominal position of vector points. It takes inches and the features' unit factor and hands back the
// values as typed, in display units.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class CVPEditProfile : public CDialogDefault {
    DECLARE_DYNAMIC(CVPEditProfile)
public:
    enum {
        IDD = 886,
        IDC_NOMINAL_X = 5024, IDC_NOMINAL_Y = 5025, IDC_NOMINAL_Z = 2040,
        IDC_BAND_PLUS = 5022, IDC_BAND_MINUS = 5023,
        IDC_PROBE_PLUS = 2041, IDC_PROBE_MINUS = 2042,
        IDC_ACTUAL_X = 1001, IDC_ACTUAL_Y = 1002, IDC_ACTUAL_Z = 381,
        IDC_NUMBER = 5132,
    };
    CVPEditProfile();
    void SetUnitFactor(double factor) { m_dUnitFactor = factor; }

    BOOL OnInitDialog() override;
    void OnOK() override;

    int m_nFeatureCount = 1;
    double m_dNominal[3] = {0.0, 0.0, 0.0};
    double m_dBandPlus = 0.0, m_dBandMinus = 0.0;
    double m_dProbeDevPlus = 0.0, m_dProbeDevMinus = 0.0;
    double m_dUnitFactor = 1.0;
    CString m_strActual[3];
    CString m_strNumber;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnBandPlusChange();
    void OnProbePlusChange();
    DECLARE_MESSAGE_MAP()

private:
    CString m_strNominal[3];
    CString m_strBandPlus, m_strBandMinus, m_strProbePlus, m_strProbeMinus;
};
