// Points, sizes, rectangles, colours and the handle and message records of the window side.
#pragma once
#include <cstdint>
#include <utility>
#include "framework/core/types.h"

class QWidget;
class CWnd;

using DWORD_PTR = std::uintptr_t;
using UINT_PTR = std::uintptr_t;
using INT_PTR = std::intptr_t;
using LONG_PTR = std::intptr_t;
using SHORT = std::int16_t;
using COLORREF = DWORD;
using DISPID = LONG;
using VARTYPE = WORD;
// Calling-convention marker of callbacks written for the Win32 framework; nothing here.
#define CALLBACK

// A window handle is the widget itself.
using HWND = QWidget*;

// Red sits in the lowest byte: RGB(1, 2, 3) is 0x030201. Each argument is cut to its low byte, so
// 256 becomes 0.
constexpr COLORREF RGB(int r, int g, int b) {
    return COLORREF(BYTE(r)) | (COLORREF(BYTE(g)) << 8) | (COLORREF(BYTE(b)) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return BYTE(c); }
constexpr BYTE GetGValue(COLORREF c) { return BYTE(c >> 8); }
constexpr BYTE GetBValue(COLORREF c) { return BYTE(c >> 16); }

constexpr WORD LOWORD(DWORD_PTR v) { return WORD(v & 0xFFFF); }
// Bits above the lower 32 are ignored where the parameter is 64 bits wide.
constexpr WORD HIWORD(DWORD_PTR v) { return WORD((v >> 16) & 0xFFFF); }
constexpr DWORD MAKELONG(WORD lo, WORD hi) { return DWORD(lo) | (DWORD(hi) << 16); }
constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) { return WPARAM(MAKELONG(lo, hi)); }
// Coordinates are kept as 16-bit halves: -5 is stored as 0xFFFB. Values outside -32768 to 32767 do
// not survive the packing.
constexpr LPARAM MAKELPARAM(int lo, int hi) { return LPARAM(MAKELONG(WORD(lo), WORD(hi))); }
// LOWORD yields an unsigned value; the cast to SHORT brings the sign back, so 0xFFFB reads as -5
// again.
constexpr int GET_X_LPARAM(LPARAM l) { return SHORT(LOWORD(DWORD_PTR(l))); }
constexpr int GET_Y_LPARAM(LPARAM l) { return SHORT(HIWORD(DWORD_PTR(l))); }

struct POINT {
    LONG x = 0;
    LONG y = 0;
};
struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
};
struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};

// Adds arithmetic but no fields, so it converts to and from the plain record freely.
class CPoint : public POINT {
public:
    CPoint() = default;
    CPoint(int x_, int y_) { x = x_; y = y_; }
    CPoint(const POINT& p) : POINT(p) {}
    void Offset(int dx, int dy) { x += dx; y += dy; }
    bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
    CPoint operator+(const CPoint& o) const { return {int(x + o.x), int(y + o.y)}; }
    CPoint operator-(const CPoint& o) const { return {int(x - o.x), int(y - o.y)}; }
};

class CSize : public SIZE {
public:
    CSize() = default;
    CSize(int cx_, int cy_) { cx = cx_; cy = cy_; }
    CSize(const SIZE& s) : SIZE(s) {}
    bool operator==(const CSize& o) const { return cx == o.cx && cy == o.cy; }
};

// Right and bottom lie just outside the area, so a width is a plain difference. Nothing keeps the
// edges in order: with swapped edges the width is negative and the rectangle counts as empty until
// NormalizeRect is called.
class CRect : public RECT {
public:
    CRect() = default;
    CRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    CRect(const RECT& r) : RECT(r) {}
    // The corner (10, 20) with a size of 30 by 40 ends at (40, 60).
    CRect(const CPoint& topLeft, const CSize& size)
        : CRect(topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy) {}
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return {Width(), Height()}; }
    CPoint TopLeft() const { return {int(left), int(top)}; }
    CPoint BottomRight() const { return {int(right), int(bottom)}; }
    // Halves are cut toward zero: edges 0 and 5 give 2, edges -5 and 0 give -2.
    CPoint CenterPoint() const { return {int((left + right) / 2), int((top + bottom) / 2)}; }
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    // The left and top edges belong to the rectangle, the right and bottom ones do not, so
    // neighbours that share an edge share no point.
    bool PtInRect(const POINT& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    // Both sides move, so the width shrinks by twice dx. Too large a step crosses the edges: 10 to
    // 20 deflated by 6 becomes 16 to 14, which is empty.
    void DeflateRect(int dx, int dy) { left += dx; right -= dx; top += dy; bottom -= dy; }
    void InflateRect(int dx, int dy) { DeflateRect(-dx, -dy); }
    void NormalizeRect();
    // True when the two rectangles overlap; this becomes the overlap (empty when none).
    bool IntersectRect(const RECT& a, const RECT& b);
    bool operator==(const CRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

inline void CRect::NormalizeRect() {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
}

// The overlap runs from the larger left and top to the smaller right and bottom: 0 to 10 and 5 to
// 20 give 5 to 10, while 0 to 5 and 5 to 9 only touch and do not overlap. Each edge is computed
// from the same edge of both inputs, so this rectangle may itself be one of them.
inline bool CRect::IntersectRect(const RECT& a, const RECT& b) {
    left = a.left > b.left ? a.left : b.left;
    top = a.top > b.top ? a.top : b.top;
    right = a.right < b.right ? a.right : b.right;
    bottom = a.bottom < b.bottom ? a.bottom : b.bottom;
    if (IsRectEmpty()) {
        SetRect(0, 0, 0, 0);
        return false;
    }
    return true;
}

// The placement record stored in the profile as "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d".
struct WINDOWPLACEMENT {
    UINT length = sizeof(WINDOWPLACEMENT);
    UINT flags = 0;
    UINT showCmd = 0;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};
constexpr UINT WPF_SETMINPOSITION = 0x0001;
constexpr UINT WPF_RESTORETOMAXIMIZED = 0x0002;

// One message as the pre-translation sees it.
struct MSG {
    // The framework object, not an HWND, which is a widget here.
    CWnd* hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// The header of every WM_NOTIFY.
struct NMHDR {
    // Also a framework object. AfxNotifyParent fills in this field and idFrom, so the sender of a
    // notification supplies the code.
    CWnd* hwndFrom = nullptr;
    UINT_PTR idFrom = 0;
    int code = 0;
};
