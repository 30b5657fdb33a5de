/*
 * Scrolls a view in device pixels while callers speak in logical units. SetScrollSizes turns the
 * sizes into pixels; bars, wheel and scroll codes all end in ScrollToDevicePosition, which clamps
 * the position, moves the bars and repaints. OnPrepareDC then shifts the drawing by that position.
 * m_bUpdatingBars is set while the code itself moves the bars, so their signals do not scroll
 * again.
 */
#include "scrollview.h"
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include "dc.h"

IMPLEMENT_DYNAMIC(CScrollView, CView)

const CSize CScrollView::sizeDefault(0, 0);

namespace {
// Wheel notches of 120, three lines each, as the desktop's default.
constexpr int kWheelDelta = 120;
constexpr int kWheelLines = 3;
}  // namespace

CScrollView::CScrollView() = default;

CScrollView::~CScrollView() = default;

// The dpi is divided by the units per inch: at 96 dpi MM_LOENGLISH has 0.96 pixels a unit, so 500
// units are 480 pixels. Without a window 96 dpi is assumed, and modes not listed count one pixel a
// unit.
double CScrollView::DeviceScale(bool vertical) const {
    QWidget* w = GetSafeHwnd();
    double dpi = w ? (vertical ? w->logicalDpiY() : w->logicalDpiX()) : 96.0;
    switch (m_nMapMode) {
    case MM_LOENGLISH: return dpi / 100.0;
    case MM_HIENGLISH: return dpi / 1000.0;
    case MM_LOMETRIC: return dpi / 254.0;
    case MM_HIMETRIC: return dpi / 2540.0;
    case MM_TWIPS: return dpi / 1440.0;
    default: return 1.0;
    }
}

CSize CScrollView::ToDevice(SIZE logical) const {
    return CSize(int(std::lround(std::abs(logical.cx) * DeviceScale(false))),
                 int(std::lround(std::abs(logical.cy) * DeviceScale(true))));
}

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine) {
    m_nMapMode = nMapMode;
    m_totalLog = CSize(std::abs(sizeTotal.cx), std::abs(sizeTotal.cy));
    m_totalDev = ToDevice(m_totalLog);
    m_pageDev = ToDevice(sizePage);
    m_lineDev = ToDevice(sizeLine);
    // A zero page or line is filled in from the total: 2000 pixels give a page of 200 and a line
    // of 20. A total of 50 gives a line of 0, which the maximum below raises to 1 so that a step
    // still moves.
    if (m_pageDev.cx == 0) m_pageDev.cx = m_totalDev.cx / 10;
    if (m_pageDev.cy == 0) m_pageDev.cy = m_totalDev.cy / 10;
    if (m_lineDev.cx == 0) m_lineDev.cx = m_totalDev.cx / 100;
    if (m_lineDev.cy == 0) m_lineDev.cy = m_totalDev.cy / 100;
    m_pageDev = CSize(std::max(m_pageDev.cx, 1), std::max(m_pageDev.cy, 1));
    m_lineDev = CSize(std::max(m_lineDev.cx, 1), std::max(m_lineDev.cy, 1));
    UpdateBars();
    Invalidate(TRUE);
}

void CScrollView::GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const {
    nMapMode = m_nMapMode;
    sizeTotal = m_totalDev;
    sizePage = m_pageDev;
    sizeLine = m_lineDev;
}

// The pixel position counts down from the top, so modes whose y points up get a negative y;
// ScrollToPosition turns the sign back.
CPoint CScrollView::GetScrollPosition() const {
    const bool yUp = m_nMapMode != MM_TEXT && m_nMapMode != MM_ISOTROPIC && m_nMapMode != MM_ANISOTROPIC;
    int x = int(std::lround(m_ptDevScroll.x / DeviceScale(false)));
    int y = int(std::lround(m_ptDevScroll.y / DeviceScale(true)));
    return CPoint(x, yUp ? -y : y);
}

void CScrollView::ScrollToPosition(POINT pt) {
    const bool yUp = m_nMapMode != MM_TEXT && m_nMapMode != MM_ISOTROPIC && m_nMapMode != MM_ANISOTROPIC;
    ScrollToDevicePosition(CPoint(int(std::lround(pt.x * DeviceScale(false))),
                                  int(std::lround((yUp ? -pt.y : pt.y) * DeviceScale(true)))));
}

CSize CScrollView::ClientSize() const {
    QWidget* w = GetSafeHwnd();
    if (!w) return CSize(0, 0);
    int cx = w->width(), cy = w->height();
    // isHidden tells whether the bar itself was hidden, not whether it is on screen, so the size
    // is also right before the window is shown.
    if (m_barV && !m_barV->isHidden()) cx -= m_barV->width();
    if (m_barH && !m_barH->isHidden()) cy -= m_barH->height();
    return CSize(std::max(cx, 0), std::max(cy, 0));
}

void CScrollView::ScrollToDevicePosition(POINT ptDev) {
    const CSize client = ClientSize();
    // With a total of 1000 and a window of 300 the last position is 700. A total smaller than the
    // window gives 0.
    CPoint pos(std::clamp(int(ptDev.x), 0, std::max(0, int(m_totalDev.cx - client.cx))),
               std::clamp(int(ptDev.y), 0, std::max(0, int(m_totalDev.cy - client.cy))));
    if (pos.x == m_ptDevScroll.x && pos.y == m_ptDevScroll.y) return;
    m_ptDevScroll = pos;
    m_bUpdatingBars = true;
    if (m_barH) m_barH->setValue(pos.x);
    if (m_barV) m_barV->setValue(pos.y);
    m_bUpdatingBars = false;
    Invalidate(TRUE);
}

void CScrollView::UpdateBars() {
    QWidget* w = GetSafeHwnd();
    if (!w) return;
    if (!m_barH) {
        m_barH = new QScrollBar(Qt::Horizontal, w);
        m_barV = new QScrollBar(Qt::Vertical, w);
        QObject::connect(m_barH, &QScrollBar::valueChanged, w, [this](int value) {
            if (!m_bUpdatingBars) ScrollToDevicePosition(CPoint(value, m_ptDevScroll.y));
        });
        QObject::connect(m_barV, &QScrollBar::valueChanged, w, [this](int value) {
            if (!m_bUpdatingBars) ScrollToDevicePosition(CPoint(m_ptDevScroll.x, value));
        });
    }
    // A bar takes room from the other direction, so one bar may call for the other.
    const int thickV = m_barV->sizeHint().width(), thickH = m_barH->sizeHint().height();
    bool needH = m_totalDev.cx > w->width(), needV = m_totalDev.cy > w->height();
    // With a window of 300 by 200, bars 15 thick and a total of 400 by 190, the bottom bar leaves
    // 185 rows for 190, so the second bar is needed too.
    if (needH && !needV) needV = m_totalDev.cy > w->height() - thickH;
    if (needV && !needH) needH = m_totalDev.cx > w->width() - thickV;
    const int cx = std::max(0, w->width() - (needV ? thickV : 0));
    const int cy = std::max(0, w->height() - (needH ? thickH : 0));
    m_bUpdatingBars = true;
    m_barH->setGeometry(0, cy, cx, thickH);
    m_barV->setGeometry(cx, 0, thickV, cy);
    m_barH->setRange(0, std::max(0, int(m_totalDev.cx) - cx));
    m_barV->setRange(0, std::max(0, int(m_totalDev.cy) - cy));
    m_barH->setPageStep(std::max(1, std::min(int(m_pageDev.cx), cx)));
    m_barV->setPageStep(std::max(1, std::min(int(m_pageDev.cy), cy)));
    m_barH->setSingleStep(m_lineDev.cx);
    m_barV->setSingleStep(m_lineDev.cy);
    m_barH->setVisible(needH);
    m_barV->setVisible(needV);
    m_bUpdatingBars = false;
    CPoint keep = m_ptDevScroll;
    // No clamped position is negative, so this gets past the equality test and the kept position
    // is clamped anew, given to the bars and repainted. The bars must already be shown or hidden,
    // as ClientSize looks at them.
    m_ptDevScroll = CPoint(-1, -1);
    ScrollToDevicePosition(keep);
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    pDC->SetMapMode(m_nMapMode);
    // The origin is in pixels: at a scroll of 120 it is -120, which brings pixel row 120 to the
    // top.
    if (!pDC->IsPrinting()) pDC->SetViewportOrg(-m_ptDevScroll.x, -m_ptDevScroll.y);
    CView::OnPrepareDC(pDC, pInfo);
}

// The result may leave the range, as SB_BOTTOM does by returning the whole total; the callers pass
// it on to be clamped. A page is at most the visible part, so paging skips nothing.
int CScrollView::Scrolled(int pos, UINT nSBCode, UINT nPos, int line, int page, int total, int client) const {
    switch (nSBCode) {
    case SB_LINEUP: return pos - line;
    case SB_LINEDOWN: return pos + line;
    case SB_PAGEUP: return pos - std::min(page, client);
    case SB_PAGEDOWN: return pos + std::min(page, client);
    case SB_TOP: return 0;
    case SB_BOTTOM: return total;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return int(nPos);
    default: return pos;
    }
}

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CWnd*) {
    const CSize client = ClientSize();
    ScrollToDevicePosition(CPoint(Scrolled(m_ptDevScroll.x, nSBCode, nPos, m_lineDev.cx, m_pageDev.cx, m_totalDev.cx,
                                           client.cx),
                                  m_ptDevScroll.y));
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CWnd*) {
    const CSize client = ClientSize();
    ScrollToDevicePosition(CPoint(m_ptDevScroll.x, Scrolled(m_ptDevScroll.y, nSBCode, nPos, m_lineDev.cy,
                                                            m_pageDev.cy, m_totalDev.cy, client.cy)));
}

BOOL CScrollView::OnMouseWheel(UINT, short zDelta, CPoint) {
    const CSize client = ClientSize();
    // Without a vertical range the wheel moves sideways.
    const bool vertical = m_totalDev.cy > client.cy;
    // A notch away from the user is 120 and scrolls back: with a line of 10 pixels the step is
    // -30.
    const int step = -zDelta * kWheelLines * (vertical ? m_lineDev.cy : m_lineDev.cx) / kWheelDelta;
    if (vertical) ScrollToDevicePosition(CPoint(m_ptDevScroll.x, m_ptDevScroll.y + step));
    else ScrollToDevicePosition(CPoint(m_ptDevScroll.x + step, m_ptDevScroll.y));
    return TRUE;
}

void CScrollView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    // A larger window may leave the old position past the end; UpdateBars clamps it again.
    UpdateBars();
}
