// The frame's status bar: panes by indicator id, the first one stretching, with texts set by index.
#pragma once
#include "wnd.h"

constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;
constexpr UINT ID_INDICATOR_CAPS = 0xE001;
constexpr UINT ID_INDICATOR_NUM = 0xE002;
constexpr UINT ID_INDICATOR_SCRL = 0xE003;
constexpr UINT SBPS_NORMAL = 0x0000;
constexpr UINT SBPS_NOBORDERS = 0x0100;
constexpr UINT SBPS_POPOUT = 0x0200;
constexpr UINT SBPS_STRETCH = 0x0800;

class CStatusBar : public CWnd {
    DECLARE_DYNAMIC(CStatusBar)
public:
    // In a frame (CFrameWnd) the bar sits at the bottom; in another window it is a child the window places.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE, UINT nID = AFX_IDW_STATUS_BAR);
    // One pane per id: ID_SEPARATOR the stretching message pane, the key indicators, or an id whose
    // string is the pane's text.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    int GetCount() const;
    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    BOOL SetPaneText(int nIndex, const char* text, BOOL bUpdate = TRUE);
    CString GetPaneText(int nIndex) const;
};
