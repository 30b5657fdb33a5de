// "PCS Translate": offsets along the current system's axes, typed or the last feature's size along chosen
// directions.
#pragma once
#include "pcsvaluesdlg.h"

class ent_tp;

class CPcsTranslateDlg : public CPcsValuesDlg {
    DECLARE_DYNAMIC(CPcsTranslateDlg)
public:
    enum {
        IDD = 177,
        IDC_PCS_NUMBER = 2044,
        IDC_ENTER_VALUES = 5668,
        IDC_USE_LAST_FEATURE = 5123,
        IDC_PLUS_X = 5406,  // then -X, +Y, -Y, +Z, -Z
        IDC_MINUS_Z = 5411,
    };
    enum { IDS_METRIC = 1361, IDS_INCH = 1362, IDS_TRANSLATE = 10045, IDS_EDIT_WARNING = 2462 };
    enum : int { kCodeEntered = 1360, kCodeLastFeature = 295 };

    explicit CPcsTranslateDlg(CWnd* pParent = nullptr);

    // What the dialog offers: the current PCS number and the last geometric feature (null for none) with
    // the current stylus radius in inches.
    void SetContext(int pcsNumber, const ent_tp* lastFeature, double stylusRadius);
    // 1 when all three texts are empty; else 0 with the offsets in inches, the command code and the
    // direction flag word (0x100 +X, 0x200 -X, 0x400 +Y, 0x800 -Y, 0x1000 +Z, 0x2000 -Z).
    int GetValues(double& x, double& y, double& z, int& command, int& directions) const;
    // Fills the edits from a recorded step's values (inches).
    void ShowStep(const ent_tp& step);
    bool IsValid() const { return m_bValid; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnValueChange(UINT nID);
    void OnSource(UINT nID);
    void OnDirection(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    // Enables the direction pairs the last feature's plane character allows.
    void EnableDirections(char plane);
    void Validate();

    int m_nDirections = 0;
    int m_nCommand = kCodeEntered;
    int m_nSource = 0;
    int m_nPcsNumber = 0;
    double m_dSize = 0.0;
    CString m_strSize;
    bool m_bValid = true;
    char m_cFeaturePlane = 0;
    double m_dFeatureSize = 0.0;
    bool m_bHasFeature = false;
    CString m_strUnits;
    CString m_strPcsNumber;
};
