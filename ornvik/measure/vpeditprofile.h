// "Vector Point Profile Band": the band limits, the size tolerance and the nominal position of a vector
// point. It takes inches and the feature's unit factor and hands back display units. The full dialog,
// with its drawing of the band, comes with the vector points.
#pragma once
#include "framework/gui/dialog.h"

class CVPEditProfile : public CDialog {
    DECLARE_DYNAMIC(CVPEditProfile)
public:
    static constexpr UINT IDD = 886;
    CVPEditProfile();

    double m_dUnitFactor = 1.0;
    double m_dBandPlus = 0.0, m_dBandMinus = 0.0;
    double m_dSizePlus = 0.0, m_dSizeMinus = 0.0;
    double m_dNominal[3] = {0.0, 0.0, 0.0};
    CString m_strNumber;
    CString m_strActual[3];

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
