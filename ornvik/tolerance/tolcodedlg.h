// "Process Control Tolerance Limits": the zones A, B and C of one characteristic of a feature. The
// editing of the zones comes with the tolerance codes; here the dialog takes its values and runs.
#pragma once
#include "framework/gui/dialog.h"

class ent_tp;

class CTolCodeDlg : public CDialog {
    DECLARE_DYNAMIC(CTolCodeDlg)
public:
    static constexpr UINT IDD = 835;
    CTolCodeDlg();

    int m_nPrecision = 1;
    bool m_bAngle = false;
    bool m_bOneSided = false;  // only the plus side has limits
    UINT m_nCharacteristic = 0;
    CString m_strActual, m_strNominal, m_strPlus, m_strMinus;
    ent_tp* m_pFeature = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
