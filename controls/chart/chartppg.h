// The chart control's property page, "General": it has no fields, since no property of the chart is
// edited there.
#pragma once
#include "controls/chart/chartids.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/propertypage.h"

class CChartPropPage : public CPropertyPage {
    DECLARE_DYNAMIC(CChartPropPage)
public:
    static constexpr UINT IDD = kChartStringBase + 200;

    CChartPropPage();
    // The page's template, registered by the library's module.
    static CDialogTemplate Template();
};
