// The entry edition's short system options: the fewest hits of each feature type, the multipoint limit,
// the default display toggles and the machine options it offers, in place of the system-options sheet.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class MainWnd;

class PimSysOption : public CDialogDefault {
    DECLARE_DYNAMIC(PimSysOption)
public:
    enum {
        IDD = 367,
        IDC_LINE = 5365,
        IDC_CIRCLE = 5366,
        IDC_PLANE = 5367,
        IDC_SPHERE = 5368,
        IDC_CYLINDER = 5369,
        IDC_CONE = 5370,
        IDC_MULTI_PT = 5371,
        IDC_SKIP_CHECK = 5372,
        IDC_INCH = 2022,
        IDC_METRIC = 2023,
        IDC_DEG_DEC = 2027,
        IDC_DMS = 102,
        IDC_CART = 2024,
        IDC_POLAR = 5223,
        IDC_AUTO_SENSING = 5092,
        IDC_ORNMAGIC = 5093,
        IDC_ORNMAGIC_LIMIT = 5373,
        IDC_NON_LINEAR = 5090,
        IDC_UPDATE = 2003,
        IDC_SET_SPC = 1000,
    };
    enum MinPts { kLine, kCircle, kPlane, kSphere, kCylinder, kCone, kMinPts };

    explicit PimSysOption(MainWnd* pParent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    int m_nMinPts[kMinPts] = {2, 4, 4, 5, 6, 7};
    CString m_strMultiPt;
    int m_bSkipCheck = 0;
    int m_nMetric = 0;
    int m_nDms = 0;
    int m_nPolar = 0;
    int m_bAutoSensing = 0;
    int m_bOrnMagic = 0;
    CString m_strOrnMagic;
    int m_bNonLinear = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnUpdate();
    void OnSetSpc();
    void OnNonLinearComp();
    void OnOrnMagic();
    DECLARE_MESSAGE_MAP()

private:
    MainWnd* m_pFrame;
};
