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
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    // The page rectangle from the printer's paper and the project's margins, then the page.
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    // The print set-up first, then the page shown, as Print prints it.
    void OnFilePrintDirect();
    // In a combined view the limits of the whole group instead.
    void OnChartParameters();
    void OnMultiChartLimits();
    void OnUpdateMultiChartLimits(CCmdUI* pCmdUI);
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) override;
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;

    // The mapping mode of the device, the page rectangle and the page's width and height.
    CRect PreparePage(CDC* pDC, CSize& extents);
    void DrawStandardPage(CDC* pDC, const CRect& page);
    void DrawHeaderBlock(CDC* pDC, const CRect& page, CFont& pageFont);
    void DrawHeaderCell(CDC* pDC, const CString& text, int column, int row, int gap, UINT format, const CRect& page);
    void DrawPointTable(CDC* pDC, int precision, const CRect& page);
    // The bottom of the cell drawn, relative to the page top; a row height of 0 is the text's own.
    int DrawTableCell(CDC* pDC, const CString& text, int column, int gap, UINT format, int y, int rowH,
                      const CRect& page);
    int DrawValueCell(CDC* pDC, double value, int decimals, int column, int gap, UINT format, int y, int rowH,
                      const CRect& page);
    // The text's measured rectangle (a space for an empty text) with its top at y and extra added below.
    static void MeasureText(CDC* pDC, CRect& rect, int y, const CString& text, UINT format, int extra);
    void DrawCombinedPage(CDC* pDC, int count);
    void DrawChartCaption(CDC* pDC, int x1, int y, int x2);
    void DrawChart(CDC* pDC, const CRect& chart);
    void LoadChartData();
    // "Arial" of that many points in the context's logical units.
    static void MakeFont(CFont& font, CDC* pDC, int points, int escapement = 0);

    CPen m_penFrame;
    // The smaller font a long Notes text is fitted with; it stays selected until the page font returns.
    CFont m_fontNotes;
    // The point table's column boundaries as last drawn.
    double m_dDataColumn[10];

    DECLARE_MESSAGE_MAP()
};
