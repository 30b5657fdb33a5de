// The up-down control: two arrow buttons that step a whole number within a range, optionally shown in
// a buddy edit beside it. Each step is first offered to the parent as UDN_DELTAPOS, then reaches it as
// WM_VSCROLL (WM_HSCROLL with UDS_HORZ) with SB_THUMBPOSITION and the new position, then SB_ENDSCROLL.
#pragma once
#include "wnd.h"

constexpr DWORD UDS_WRAP = 0x0001;
constexpr DWORD UDS_SETBUDDYINT = 0x0002;
constexpr DWORD UDS_ALIGNRIGHT = 0x0004;
constexpr DWORD UDS_ALIGNLEFT = 0x0008;
constexpr DWORD UDS_AUTOBUDDY = 0x0010;
constexpr DWORD UDS_ARROWKEYS = 0x0020;
constexpr DWORD UDS_HORZ = 0x0040;
constexpr DWORD UDS_NOTHOUSANDS = 0x0080;

// Sent to the parent before a step moves the position; a non-zero answer refuses the step.
constexpr int UDN_DELTAPOS = -722;
struct NMUPDOWN {
    NMHDR hdr;
    int iPos = 0;    // the position before the step
    int iDelta = 0;  // +1 up, -1 down
};

class CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    // Its object name is the id, as a dialog's controls have. UDS_AUTOBUDDY takes the control created
    // just before it in the parent as its buddy.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID);
    // The previous buddy. With UDS_ALIGNRIGHT or UDS_ALIGNLEFT the control moves to that side of the
    // buddy, at its height, and the buddy gives up the width.
    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const;
    // Up counts from lower towards upper, also when upper is the smaller.
    void SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }
    void SetRange32(int nLower, int nUpper);
    void GetRange32(int& lower, int& upper) const;
    // The previous position; the position is held within the range and shown in an integer buddy.
    int SetPos(int nPos);
    // With UDS_SETBUDDYINT the buddy's number, when it holds one within the range, is the position.
    int GetPos() const;
    // One step up (positive) or down, as a press of the arrow; the parent may refuse it, else is told.
    void Step(int delta);
};
