#include "calview.h"
#include <cstdlib>
#include "chartpage.h"
#include "mainfrm.h"
#include "orncalibrationdoc.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(COrnCalibrationView, CScrollView)

BEGIN_MESSAGE_MAP(COrnCalibrationView, CScrollView)
END_MESSAGE_MAP()

COrnCalibrationView::COrnCalibrationView() { m_penFrame.CreatePen(PS_SOLID, 0, RGB(0, 0, 0)); }

COrnCalibrationDoc* COrnCalibrationView::GetDocument() const {
    return dynamic_cast<COrnCalibrationDoc*>(CScrollView::GetDocument());
}

void COrnCalibrationView::MakeFont(CFont& font, CDC* pDC, int points, int escapement) {
    font.CreateFont(-(points * pDC->GetDeviceCaps(LOGPIXELSY) + 36) / 72, 0, escapement, 0, FW_NORMAL, FALSE, FALSE,
                    FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
}

CRect COrnCalibrationView::PreparePage(CDC* pDC, CSize& extents) {
    if (pDC->IsPrinting()) {
        pDC->SetMapMode(MM_HIENGLISH);
        CRect page = m_rectPrint;
        page.top = -std::abs(page.top);
        page.bottom = -std::abs(page.bottom);
        const CSize paper = GetDocument()->GetPaperSize();
        extents = CSize(std::abs(paper.cx), std::abs(paper.cy));
        return page;
    }
    pDC->SetMapMode(MM_LOENGLISH);
    const int dx = pDC->GetDeviceCaps(LOGPIXELSX), dy = pDC->GetDeviceCaps(LOGPIXELSY);
    extents = ScreenPageExtents(dx, dy);
    return ScreenPageRect(dx, dy);
}

void COrnCalibrationView::OnDraw(CDC* pDC) {
    COrnCalibrationDoc* doc = GetDocument();
    if (!doc) return;
    CFont pageFont;
    MakeFont(pageFont, pDC, 12);
    CFont* old = pDC->SelectObject(&pageFont);
    CSize extents;
    const CRect page = PreparePage(pDC, extents);
    if (doc->m_nCombinedCount >= 2 && doc->m_nCombinedCount <= 6) {
        DrawCombinedPage(pDC, doc->m_nCombinedCount);
    } else {
        doc->UpdateCalibrationSpread();
        doc->UpdateValidationSpread();
        DrawStandardPage(pDC, page);
        pDC->SelectObject(&pageFont);
        DrawChart(pDC, CStandardPage::ChartRect(page));
    }
    pDC->SelectObject(&pageFont);
    doc->SetViewExtent(0, extents.cy);
    // Only a change of size sets them: setting them repaints.
    if (!pDC->IsPrinting() && GetTotalSize() != doc->GetViewExtent()) SetScrollSizes(MM_LOENGLISH, doc->GetViewExtent());
    pDC->SelectObject(old);
}

void COrnCalibrationView::DrawStandardPage(CDC* pDC, const CRect& page) {
    CFont vertical;
    MakeFont(vertical, pDC, 12, 2700);
    CPen* oldPen = pDC->SelectObject(&m_penFrame);
    pDC->Rectangle(&page);
    const int divider = CStandardPage::DividingLineY(page);
    pDC->MoveTo(page.left, divider);
    pDC->LineTo(page.right, divider);
    const int gap = pDC->GetDeviceCaps(LOGPIXELSX) / 12;
    const int W = page.right - page.left;
    // Measured boxes in a y-up mapping: the measured height comes back negative.
    auto centred = [&](UINT id, int top, bool centreOnTop) {
        const CString text = OcLoadString(id);
        CRect box(0, 0, 0, 0);
        pDC->DrawText(text, &box, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        const int w = box.right - box.left, h = box.bottom - box.top;
        box.left = page.left + W / 2 - w / 2;
        box.right = box.left + w;
        box.top = centreOnTop ? top - h / 2 : top;
        box.bottom = box.top + h;
        pDC->DrawText(text, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
    };
    centred(IDS_CHART_TITLE, page.top - gap, false);
    centred(IDS_X_AXIS_LABEL, PageY(page, CStandardPage::kXLabelY), true);
    CFont* oldFont = pDC->SelectObject(&vertical);
    const CString yLabel = OcLoadString(IDS_Y_AXIS_LABEL);
    CRect measure(0, 0, 0, 0);
    pDC->DrawText(yLabel, &measure, DT_CALCRECT | DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
    const int h = std::abs(measure.bottom - measure.top);
    CRect box(page.left + gap, PageY(page, CStandardPage::kY[0]), page.left + gap + h, PageY(page, CStandardPage::kY[1]));
    pDC->DrawText(yLabel, &box, DT_BOTTOM | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
    pDC->SelectObject(oldFont);
    pDC->SelectObject(oldPen);
}

void COrnCalibrationView::DrawCombinedPage(CDC* pDC, int count) {
    COrnCalibrationDoc* doc = GetDocument();
    CSize extents;
    const CRect page = PreparePage(pDC, extents);
    const CCombinedPage layout = CombinedPageLayout(page, count, doc->GetCurrentLayout());
    pDC->Rectangle(&page);
    for (int y : layout.strips) {
        pDC->MoveTo(page.left, y);
        pDC->LineTo(page.right, y);
    }
    if (layout.verticalLine) {
        const int xv = PageX(page, 0.5);
        pDC->MoveTo(xv, page.top);
        pDC->LineTo(xv, page.bottom);
    }
    const int entry = doc->GetCurrentChartNumber();
    const std::int32_t* group = doc->GetShownGroup();
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t k = 0; k < layout.places.size(); ++k) {
            // An empty slot draws the chart current at that moment.
            if (group[k] != -1) doc->SetCurrentChart(group[k]);
            const CChartPlace& place = layout.places[k];
            if (pass == 0) DrawChartCaption(pDC, place.captionX1, place.captionY, place.captionX2);
            else DrawChart(pDC, place.chart);
        }
        doc->SetCurrentChart(entry);
    }
}

void COrnCalibrationView::DrawChartCaption(CDC* pDC, int x1, int y, int x2) {
    CDocData* chart = GetDocument()->GetCurrentChart();
    if (!chart) return;
    CFont font;
    MakeFont(font, pDC, 12);
    CFont* old = pDC->SelectObject(&font);
    CRect measure(0, 0, 0, 0);
    pDC->DrawText(chart->m_strName, &measure, DT_CALCRECT | DT_NOPREFIX);
    const int h = measure.bottom - measure.top;
    CRect box(x1, y - 2, x2, y + h - 2);
    pDC->DrawText(chart->m_strName, &box, DT_CENTER | DT_TOP | DT_NOPREFIX);
    pDC->SelectObject(old);
}

void COrnCalibrationView::DrawChart(CDC* pDC, const CRect& rect) {
    CMainFrame* frame = GetMainFrame();
    CDocData* chart = GetDocument()->GetCurrentChart();
    if (!frame || !chart) return;
    CChart& c = frame->m_Chart;
    c.PlotXY(true);
    c.ShowGraphBars(m_bShowBars);
    c.VertGridLines(m_bVertLines);
    c.SetNominal(0.0, TRUE);
    c.SetYaxisLow(chart->m_dLowerError, TRUE);
    c.SetYaxisHigh(chart->m_dUpperError, TRUE);
    c.SetXaxisHigh(chart->m_dUpperDistance, TRUE);
    c.SetXaxisLow(chart->m_dLowerDistance, TRUE);
    LoadChartData();
    c.DrawLowerControlLimit(m_dLowerLimit, FALSE);
    c.DrawUcl(m_dUpperLimit, FALSE);
    c.Setprecision(short(GetDocument()->m_nPrecision));
    c.Print(pDC, &rect);
}

void COrnCalibrationView::LoadChartData() {
    CMainFrame* frame = GetMainFrame();
    CDocData* chart = GetDocument()->GetCurrentChart();
    if (!frame || !chart) return;
    CChart& c = frame->m_Chart;
    c.DeleteAll();
    if (chart->m_CalList.empty()) return;
    std::vector<CPlotRow> rows;
    chart->m_CalList.CopyPlotRows(rows);
    for (size_t i = 0; i < rows.size(); ++i) c.AddDataPt(short(i), rows[i].m_dLaser, rows[i].m_dDifference, 0.0);
    m_dLowerLimit = m_dUpperLimit = 0.0;
    if (chart->m_ValList.empty()) return;
    chart->m_ValList.CopyPlotRows(rows);
    // A negative index puts the point into the control's second series.
    for (size_t i = 0; i < rows.size(); ++i) c.AddDataPoint(short(-int(i + 1)), rows[i].m_dLaser, rows[i].m_dDifference);
    GetDocument()->UpdateCalibrationSpread();
    GetDocument()->UpdateValidationSpread();
}

void COrnCalibrationView::OnUpdate(CView*, LPARAM, CObject*) {
    COrnCalibrationDoc* doc = GetDocument();
    if (!doc) return;
    CRect client;
    GetClientRect(&client);
    doc->SetViewExtent(client.right - client.left, client.bottom - client.top);
    doc->AutoFitLimits();
    SetScrollSizes(MM_LOENGLISH, CSize(client.right - client.left, client.bottom - client.top));
    Invalidate();
}

void COrnCalibrationView::OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
    CScrollView::OnVScroll(nSBCode, nPos, pScrollBar);
    Invalidate();
}

BOOL COrnCalibrationView::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    Invalidate();
    return CScrollView::OnMouseWheel(nFlags, zDelta, pt);
}
