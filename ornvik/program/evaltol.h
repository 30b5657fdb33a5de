// Dialog 892 "Feature ReRun Evaluation Values": the feature-averaging settings of one feature (active,
// evaluation band around its size limits, most tries, retrace to the stand-off) and the sizes measured so
// far. OK writes the settings into the feature's attributes; "&Clear List" drops the sizes at once.
#pragma once
#include "framework/gui/dialog.h"

class ent_tp;

class CEvalTol : public CDialog {
    DECLARE_DYNAMIC(CEvalTol)
public:
    enum {
        IDD = 892,
        IDC_CLEAR_LIST = 1000, IDC_LIMIT = 5022, IDC_TRIES = 5023, IDC_TOLERANCE = 5024, IDC_BAND = 5025,
        IDC_VALUES = 5230, IDC_DESCRIPTION = 5488, IDC_MESSAGE = 5147, IDC_ACTIVE = 5048, IDC_RETRACE = 5049,
    };
    static constexpr int kMinTries = 2;
    static constexpr int kMaxTries = 25;

    explicit CEvalTol(CWnd* pParent = nullptr);
    void SetFeature(ent_tp* feature) { m_pFeature = feature; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnLimitChange();
    void OnClearList();
    DECLARE_MESSAGE_MAP()

private:
    CString Number(double value) const;
    void ShowBand(double limit);
    void FillValues();
    void Refuse(UINT stringId, int field, const CString& text);

    ent_tp* m_pFeature = nullptr;
    double m_dUnitFactor = 1.0;
    int m_nPrecision = 4;
    double m_dLower = 0.0;
    double m_dUpper = 0.0;
    CString m_strLimit;
    CString m_strTries;
    CString m_strTolerance;
    CString m_strBand;
    CString m_strDescription;
    CString m_strMessage;
    int m_bActive = 0;
    int m_bRetrace = 0;
};
