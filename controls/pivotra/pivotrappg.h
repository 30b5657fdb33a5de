// The probe-head control's property page, "General", which the properties verb shows: the control's
// settings are its properties, so the page has no fields of its own.
#pragma once
#include "controls/pivotra/pivotraids.h"
#include "framework/gui/propertypage.h"

class CPivotraPropPage : public CPropertyPage {
    DECLARE_DYNAMIC(CPivotraPropPage)
public:
    static constexpr UINT IDD = kPivotraStringBase + 200;
    CPivotraPropPage();
};
