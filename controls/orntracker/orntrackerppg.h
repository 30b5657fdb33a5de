// The tracker control's property page, "General": the control has no properties to edit.
#pragma once
#include "controls/orntracker/trackerids.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/propertypage.h"

class COrnTrackerPropPage : public CPropertyPage {
    DECLARE_DYNAMIC(COrnTrackerPropPage)
public:
    static constexpr UINT IDD = kTrackerStringBase + 200;

    COrnTrackerPropPage();
    static CDialogTemplate Template();
};
