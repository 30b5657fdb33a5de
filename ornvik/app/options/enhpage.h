// "Enhanced Features": tool tips, fast menus, DCC, the line scanner, the compensation mode, recovery files,
// fixture reporting, the full read-out, auto sensing, OrnMagic, IP generation and the GD&T precision.
#pragma once
#include "systemoptionpage.h"

class DefaultEnhPage : public CSystemOptionsPage {
    DECLARE_DYNCREATE(DefaultEnhPage)
public:
    enum {
        IDD = 4025,
        IDC_TOOL_TIPS = 303,
        IDC_FAST_MENUS = 304,
        IDC_LASER_CAL = 5048,
        IDC_DCC = 5087,
        IDC_NON_LINEAR = 5090,
        IDC_SKIP_RECOVER = 5091,
        IDC_AUTO_SENSING = 5092,
        IDC_ORNMAGIC = 5093,
        IDC_FIXTURES = 5094,
        IDC_FULL_DRO = 5095,
        IDC_IP_GENERATION = 5097,
        IDC_ORNMAGIC_LIMIT = 5373,
        IDC_IP_ZONE = 5374,
        IDC_FULL_PRECISION = 5739,
        IDC_LDI = 5748,
        IDC_ORNMAGIC_LABEL = 5375,
    };
    static constexpr double kMinimumIpZone = 0.01;  // inch
    // The question before the non-linear compensation is switched off: true on Yes.
    static bool ConfirmNonLinearOff(CWnd* parent);

    DefaultEnhPage() : CSystemOptionsPage(IDD) {}

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    void OnDcc();
    void OnNonLinear();
    void OnLaserCal();
    void OnLdi();
    void OnAutoSensing();
    void OnOrnMagic();

    int m_bToolTips = 0, m_bFastMenus = 0, m_bDcc = 0, m_bLdi = 0, m_bNonLinear = 0, m_bLaserCal = 0,
        m_bSkipRecover = 0, m_bFixtures = 0, m_bFullDro = 0, m_bAutoSensing = 0, m_bOrnMagic = 0,
        m_bIpGeneration = 0, m_bFullPrecision = 0;
    // In display units.
    double m_dOrnMagicLimit = 0.0;
    double m_dIpZone = 0.0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void LoadValues();
    void ApplyIpRule();
    // Auto sensing and OrnMagic go off on an interface that reports no approach directions.
    void CheckAutoSensing();
    void OnChange() { SetModified(); }
};
