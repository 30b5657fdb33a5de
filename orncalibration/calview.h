// The project's window: the standard page of the current chart or a combined view of the group shown,
// laid out as the printed page and drawn on the screen in 0.01 inch.
#pragma once
#include "framework/gui/gdiobjects.h"
#include "framework/gui/scrollview.h"

class COrnCalibrationDoc;

class COrnCalibrationView : public CScrollView {
    DECLARE_DYNCREATE(COrnCalibrationView)
public:
    COrnCalibrationView();
    COrnCalibrationDoc* GetDocument() const;
    void OnDraw(CDC* pDC) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    // The page rectangle of the printer, set by printing.
    CRect m_rectPrint;
    BOOL m_bVertLines = TRUE;
    BOOL m_bShowBars = TRUE;
    BOOL m_bShowUncompensated = FALSE;
    // Passed to the chart on every load and never drawn.
    double m_dLowerLimit = 0.0;
    double m_dUpperLimit = 0.0;

protected:
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) override;
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;

    // The mapping mode of the device, the page rectangle and the page's width and height.
    CRect PreparePage(CDC* pDC, CSize& extents);
    void DrawStandardPage(CDC* pDC, const CRect& page);
    void DrawCombinedPage(CDC* pDC, int count);
    void DrawChartCaption(CDC* pDC, int x1, int y, int x2);
    void DrawChart(CDC* pDC, const CRect& chart);
    void LoadChartData();
    // "Arial" of that many points in the context's logical units.
    static void MakeFont(CFont& font, CDC* pDC, int points, int escapement = 0);

    CPen m_penFrame;

    DECLARE_MESSAGE_MAP()
};
