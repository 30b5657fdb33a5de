#include "orntracker.h"

IMPLEMENT_DYNAMIC(COrnTracker, CWnd)

BOOL COrnTracker::Create(const char*, const char* lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                         UINT nID) {
    return CreateControl(kClassId, lpszWindowName, dwStyle, rect, pParentWnd, nID);
}

void COrnTracker::SetTrackerOn() { InvokeMethod(dispidSetTrackerOn); }
