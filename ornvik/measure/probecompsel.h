// "Probe Compensation Selector": how to compensate the tip on a fitted cylinder, which has no probing
// direction of its own. The choice sets the size report mode and is remembered in the profile.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class CProbeCompSel : public CDialogDefault {
    DECLARE_DYNAMIC(CProbeCompSel)
public:
    enum {
        IDD = 3645,
        IDC_INSIDE_RADIUS = 5021,
        IDC_OUTSIDE_RADIUS = 5035,
        IDC_INSIDE_DIAMETER = 5036,
        IDC_OUTSIDE_DIAMETER = 5037,
        IDC_NO_COMP = 5352,
    };
    // -1 none yet; 0 inside radius, 1 outside radius, 2 inside diameter, 3 outside diameter, 4 no comp.
    enum { kNone = -1, kInsideRadius, kOutsideRadius, kInsideDiameter, kOutsideDiameter, kNoComp };

    explicit CProbeCompSel(CWnd* pParent = nullptr);
    int GetChoice() const { return m_nChoice; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    int m_nChoice = kNone;
};
