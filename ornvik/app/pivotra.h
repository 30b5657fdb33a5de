// The host wrapper of the probe-head control, as far as the main window's creation uses it: the head type
// and the head's status flags. Without a control, the flags read false and the head type is not set.
#pragma once
#include "framework/gui/wnd.h"

class CPivotra : public CWnd {
    DECLARE_DYNAMIC(CPivotra)
public:
    static constexpr const char* kClassId = "{D217CE03-0C75-42AE-A941-017A4079F3D5}";
    enum : DISPID { dispidHeadType = 3, dispidGetC = 11, dispidGetE = 12, dispidGetM = 13 };

    // The class name is not used: the control is created from kClassId.
    BOOL Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID) override;
    // 0 to 2 motorised heads, 3 a manual head.
    void SetHeadType(short type);
    BOOL GetC();
    BOOL GetE();
    BOOL GetM();
};
