// A view larger than its window: it draws in a mapping mode over a total size and shows the part at
// its scroll position, moved by its scroll bars by the line and page sizes, the keys' codes and the wheel.
#pragma once
#include "dc.h"
#include "docview.h"

class QScrollBar;

class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    // Stands for a page of a tenth and a line of a hundredth of the total size.
    static const CSize sizeDefault;

    CScrollView();
    ~CScrollView() override;

    // Sizes in the logical units of nMapMode (positive also where its y points up).
    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                        const SIZE& sizeLine = sizeDefault);
    CSize GetTotalSize() const { return m_totalLog; }
    int GetMapMode() const { return m_nMapMode; }
    // The sizes in pixels of the window.
    void GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const;
    // The logical point at the window's top left (y negative below the top where y points up).
    CPoint GetScrollPosition() const;
    void ScrollToPosition(POINT pt);
    CPoint GetDeviceScrollPosition() const { return m_ptDevScroll; }
    // The position is kept within the total size less the window's.
    void ScrollToDevicePosition(POINT ptDev);

    // The mapping mode, and on screen the origin moved by the scroll position.
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;

protected:
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) override;
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) override;
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;
    void OnSize(UINT nType, int cx, int cy) override;

private:
    // Pixels per logical unit of the mapping mode on this window, both positive.
    double DeviceScale(bool vertical) const;
    CSize ToDevice(SIZE logical) const;
    // The bars shown where the total exceeds the window, with ranges, steps and positions to match.
    void UpdateBars();
    int Scrolled(int pos, UINT nSBCode, UINT nPos, int line, int page, int total, int client) const;
    CSize ClientSize() const;

    int m_nMapMode = MM_TEXT;
    CSize m_totalLog;
    CSize m_totalDev;
    CSize m_pageDev;
    CSize m_lineDev;
    CPoint m_ptDevScroll;
    QScrollBar* m_barH = nullptr;
    QScrollBar* m_barV = nullptr;
    bool m_bUpdatingBars = false;
};
