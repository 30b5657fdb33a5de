#include "ornwebhelp.h"

IMPLEMENT_DYNAMIC(COrnWebHelp, CWnd)

BOOL COrnWebHelp::Create(const char*, const char* lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                         UINT nID) {
    return CreateControl(kClassId, lpszWindowName, dwStyle, rect, pParentWnd, nID);
}

void COrnWebHelp::ShowTopic(short topic) { InvokeMethod(dispidShowTopic, {topic}); }

void COrnWebHelp::CallMethod1() { InvokeMethod(dispidContents); }

void COrnWebHelp::CallMethod3() { InvokeMethod(dispidRebuildIndex); }
