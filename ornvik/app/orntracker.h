// The host wrapper of the inspection-tracker control, as far as the main window's creation uses it.
#pragma once
#include "framework/gui/wnd.h"

class COrnTracker : public CWnd {
    DECLARE_DYNAMIC(COrnTracker)
public:
    static constexpr const char* kClassId = "{F5A94403-22C7-4937-94EB-A618D078F0DA}";
    enum : DISPID { dispidSetTrackerOn = 2 };

    // The class name is not used: the control is created from kClassId.
    BOOL Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID) override;
    void SetTrackerOn();
};
