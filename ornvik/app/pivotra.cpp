#include "pivotra.h"

IMPLEMENT_DYNAMIC(CPivotra, CWnd)

BOOL CPivotra::Create(const char*, const char* lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                      UINT nID) {
    return CreateControl(kClassId, lpszWindowName, dwStyle, rect, pParentWnd, nID);
}

void CPivotra::SetHeadType(short type) { SetProperty(dispidHeadType, type); }

BOOL CPivotra::GetC() { return InvokeMethod(dispidGetC).ToBool(); }

BOOL CPivotra::GetE() { return InvokeMethod(dispidGetE).ToBool(); }

BOOL CPivotra::GetM() { return InvokeMethod(dispidGetM).ToBool(); }
