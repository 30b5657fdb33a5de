/*
 * Shows one angle as centred text on a filled background.
 */
#include "raxiswnd.h"
#include <cmath>
#include "framework/core/cstring.h"
#include "framework/gui/dc.h"

IMPLEMENT_DYNAMIC(CRAxisWnd, CWnd)

void CRAxisWnd::SetAngle(double degrees) {
    // The comparison is with the last accepted angle, so slow drift adds up: from 10.000, 10.006
    // is dropped and 10.012 is taken.
    if (std::fabs(degrees - m_dAngle) < 0.01) return;
    m_dAngle = degrees;
    if (IsWindow()) Invalidate();
}

void CRAxisWnd::OnPaint() {
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    dc.FillSolidRect(&rect, m_crBackground);
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(FormatString("%.2lf", m_dAngle), &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
