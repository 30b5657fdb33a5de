// The "One-Step Motion Adjust" dialog: new speeds and stand-off for a stored feature's path and a shift
// of its points, in the feature's unit.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class ent_tp;

class COneStepAdjustDlg : public CDialogDefault {
    DECLARE_DYNAMIC(COneStepAdjustDlg)
public:
    enum {
        IDD = 3550,
        IDC_TRAVERSE = 5022,
        IDC_PROBING = 5023,
        IDC_STANDOFF = 5024,
        IDC_THIS_FEATURE_ONLY = 5049,
        IDC_REL_X = 5025,
        IDC_REL_Y = 2040,
        IDC_REL_Z = 2041,
        IDC_PROTECT_IPS = 5048,
        IDC_KEEP = 5021,
        IDC_REPLACE = 5035,
        IDC_CLEAR = 1000,
        IDC_RECALL = 1001,
    };
    enum { kKeep = 0, kReplace = 1 };

    // The feature must have a motion path.
    COneStepAdjustDlg(ent_tp& feature, CWnd* parent);

    int GetAttribCount() const { return m_nAttribs; }
    int GetChoice() const { return m_nChoice; }
    void OnClearValues();
    void OnRecallValues();
    void OnChoice();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    void FillValues();
    void EnableAttribs();

    ent_tp& m_feature;
    int m_nAttribs = 0;
    // Read at opening, inches.
    double m_dOpened[3] = {};
    double m_dLastRel[3] = {};
    // As shown, in the feature's unit.
    double m_shown[3] = {};
    double m_rel[3] = {};
    int m_nChoice = kReplace;
    int m_bThisFeatureOnly = 0;
    int m_bProtectIps = 0;
    int m_nPrecision = 4;
};
