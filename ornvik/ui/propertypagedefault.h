// The base of the settings pages of the system-options sheet: the pages that want it show their
// static texts and their own background on the button-face colour.
#pragma once
#include "framework/gui/dc.h"
#include "framework/gui/propertypage.h"

class CPropertyPageDefault : public CPropertyPage {
    DECLARE_DYNCREATE(CPropertyPageDefault)
public:
    CPropertyPageDefault();
    explicit CPropertyPageDefault(UINT nIDTemplate);

    // nullptr for the framework's colours.
    CBrush* OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

protected:
    // A page that uses the colouring above calls this from its OnInitDialog.
    void ApplyCtlColors();
};
