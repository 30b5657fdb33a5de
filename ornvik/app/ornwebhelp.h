// The host wrapper of the web-help control, a control from outside the suite: topics by message number,
// the table of contents and the rebuild of its index.
#pragma once
#include "framework/gui/wnd.h"

class COrnWebHelp : public CWnd {
    DECLARE_DYNAMIC(COrnWebHelp)
public:
    static constexpr const char* kClassId = "{792BF200-12E9-41D1-AED5-3DDD8F10ABCB}";
    enum : DISPID { dispidContents = 1, dispidShowTopic = 2, dispidRebuildIndex = 3 };

    // The class name is not used: the control is created from kClassId.
    BOOL Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID) override;
    void ShowTopic(short topic);
    // The table of contents.
    void CallMethod1();
    // The rebuild of the index.
    void CallMethod3();
};
