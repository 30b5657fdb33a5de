/*
 * Draws the calibration report on screen and on paper and runs the dialogs that change its chart
 * settings. OnDraw chooses between a combined page of two to six charts and a standard page with
 * header block, point table and one chart. Both end in DrawChart, which refills the single chart
 * control of the main frame from the document's current chart, so that chart has to be selected
 * first. For printing, OnPrint has to set the page rectangle before drawing starts. The mapping
 * modes count y upward, so heights measured down the page are negative.
 */
#include "calview.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include "framework/gui/docids.h"
#include "framework/gui/printdialog.h"
#include "chartpage.h"
#include "chartsettingsdlg.h"
#include "multichartparameter.h"
#include "mainfrm.h"
#include "orncalibrationdoc.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(COrnCalibrationView, CScrollView)

BEGIN_MESSAGE_MAP(COrnCalibrationView, CScrollView)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrintDirect)
    ON_COMMAND(IDC_PARAMS, OnChartParameters)
    ON_COMMAND(ID_MULTI_CHART_LIMITS, OnMultiChartLimits)
    ON_UPDATE_COMMAND_UI(ID_MULTI_CHART_LIMITS, OnUpdateMultiChartLimits)
END_MESSAGE_MAP()

namespace {

// Header geometry as fractions of the page. Columns 0 and 2 hold labels, 1 and 3 hold values, and
// the fifth entry is the right border; the two y values are the block's top and bottom.
constexpr double kHeaderColumn[5] = {0.05, 0.3, 0.5, 0.75, 0.95};
constexpr double kHeaderY[2] = {0.42, 0.61};
constexpr UINT kLabelFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX;
constexpr UINT kValueFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
constexpr UINT kHeadingFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX;
constexpr UINT kNumberFormat = DT_CENTER | DT_BOTTOM | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX;
constexpr UINT kNoteFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX;
constexpr UINT kWrapFormat = DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX;

// One eighth of the block, negative when y counts upward. A page 1100 units high gives -1100 x
// 0.19 / 8 = -26.125, cut to -26.
int HeaderRowHeight(const CRect& page) { return int((page.bottom - page.top) * (kHeaderY[1] - kHeaderY[0]) / 8); }

// Right-aligned texts keep a gap from the right edge, left-aligned from the left.
void Inset(CRect& rect, UINT format, int gap) {
    const int dx = (format & DT_RIGHT) ? -gap : (format & DT_CENTER) ? 0 : gap;
    rect.left += dx;
    rect.right += dx;
}

}  // namespace

COrnCalibrationView::COrnCalibrationView() {
    // A pen of width 0 draws one device pixel in any mapping mode, so the frame lines don't depend
    // on the units in use.
    m_penFrame.CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    std::copy(std::begin(CPointTable::kSeven), std::end(CPointTable::kSeven), m_dDataColumn);
}

// Gives null when there is no document or it is of another class.
COrnCalibrationDoc* COrnCalibrationView::GetDocument() const {
    return dynamic_cast<COrnCalibrationDoc*>(CScrollView::GetDocument());
}

void COrnCalibrationView::MakeFont(CFont& font, CDC* pDC, int points, int escapement) {
    // A negative height asks for the character height without internal leading. Adding 36 rounds
    // the division by 72: 8 points at 96 per inch give (768 + 36) / 72 = 11, where plain division
    // would give 10.
    font.CreateFont(-(points * pDC->GetDeviceCaps(LOGPIXELSY) + 36) / 72, 0, escapement, 0, FW_NORMAL, FALSE, FALSE,
                    FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
}

CRect COrnCalibrationView::PreparePage(CDC* pDC, CSize& extents) {
    if (pDC->IsPrinting()) {
        pDC->SetMapMode(MM_HIENGLISH);
        CRect page = m_rectPrint;
        // m_rectPrint measures down the paper in positive numbers, but MM_HIENGLISH counts upward
        // from the top. Edges at 500 and 10500 therefore become -500 and -10500.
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
    // Any count outside 2 to 6 gives the standard page. Its spreads are updated first because the
    // header block prints them, and the page font is selected again between the parts so that a
    // font left by one part doesn't carry over into the next.
    if (doc->m_nCombinedCount >= 2 && doc->m_nCombinedCount <= 6) {
        DrawCombinedPage(pDC, doc->m_nCombinedCount);
    } else {
        doc->UpdateCalibrationSpread();
        doc->UpdateValidationSpread();
        DrawStandardPage(pDC, page);
        DrawHeaderBlock(pDC, page, pageFont);
        pDC->SelectObject(&pageFont);
        DrawPointTable(pDC, doc->m_nPrecision, page);
        pDC->SelectObject(&pageFont);
        DrawChart(pDC, CStandardPage::ChartRect(page));
    }
    pDC->SelectObject(&pageFont);
    doc->SetViewExtent(0, extents.cy);
    // Only a change of size sets them: setting them repaints.
    if (!pDC->IsPrinting() && GetTotalSize() != doc->GetViewExtent()) SetScrollSizes(MM_LOENGLISH, doc->GetViewExtent());
    // The page font is local, so it must leave the device context before it is destroyed at the
    // end of this function.
    pDC->SelectObject(old);
}

void COrnCalibrationView::DrawStandardPage(CDC* pDC, const CRect& page) {
    CFont vertical;
    // The escapement counts tenths of a degree counterclockwise, so 2700 makes the text run from
    // top to bottom.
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
        // With a negative h, subtracting half of it moves the box up. For h = -16 the box runs
        // from top + 8 to top - 8 and so is centred on the given y.
        box.top = centreOnTop ? top - h / 2 : top;
        box.bottom = box.top + h;
        pDC->DrawText(text, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
    };
    // Subtracting the gap moves down, so the title hangs just below the upper frame line.
    centred(IDS_CHART_TITLE, page.top - gap, false);
    centred(IDS_X_AXIS_LABEL, PageY(page, CStandardPage::kXLabelY), true);
    CFont* oldFont = pDC->SelectObject(&vertical);
    // Running down beside the chart, centred on its height: a text box would lay it flat under the chart.
    const CString yLabel = OcLoadString(IDS_Y_AXIS_LABEL);
    const int h = std::abs(pDC->GetTextExtent(yLabel).cy);
    const int middle = (PageY(page, CStandardPage::kY[0]) + PageY(page, CStandardPage::kY[1])) / 2;
    const UINT oldAlign = pDC->SetTextAlign(TA_CENTER | TA_TOP);
    // Text running downward has its upper side facing right, so TA_TOP puts the reference point at
    // the right edge of the label. Adding the text height h to x leaves exactly the gap between
    // the page frame and the label.
    pDC->TextOut(page.left + gap + h, middle, yLabel);
    pDC->SetTextAlign(oldAlign);
    pDC->SelectObject(oldFont);
    pDC->SelectObject(oldPen);
}

// Measures a text in the currently selected font and returns its box at x 0 with the top at y. An
// empty text is measured as one blank so that it still has the height of a line.
void COrnCalibrationView::MeasureText(CDC* pDC, CRect& rect, int y, const CString& text, UINT format, int extra) {
    rect = CRect(0, 0, 0, 0);
    pDC->DrawText(text.IsEmpty() ? CString(" ") : text, &rect, format | DT_CALCRECT);
    rect = CRect(0, y, rect.right - rect.left, y + (rect.bottom - rect.top) + extra);
}

void COrnCalibrationView::DrawHeaderBlock(CDC* pDC, const CRect& page, CFont& pageFont) {
    COrnCalibrationDoc* doc = GetDocument();
    CDocData* chart = doc->GetCurrentChart();
    if (!chart) return;
    CPen* oldPen = pDC->SelectObject(&m_penFrame);
    const int top = PageY(page, kHeaderY[0]), rowH = HeaderRowHeight(page);
    pDC->Rectangle(PageX(page, kHeaderColumn[0]), top, PageX(page, kHeaderColumn[4]), PageY(page, kHeaderY[1]));
    for (int k = 1; k <= 7; ++k) {
        pDC->MoveTo(PageX(page, kHeaderColumn[0]), top + k * rowH);
        pDC->LineTo(PageX(page, kHeaderColumn[4]), top + k * rowH);
    }
    pDC->MoveTo(PageX(page, kHeaderColumn[1]), top);
    pDC->LineTo(PageX(page, kHeaderColumn[1]), PageY(page, kHeaderY[1]));
    // These two dividers stop after the seventh row because the notes in the eighth run across the
    // full width beside their label.
    for (int c : {2, 3}) {
        pDC->MoveTo(PageX(page, kHeaderColumn[c]), top);
        pDC->LineTo(PageX(page, kHeaderColumn[c]), top + 7 * rowH);
    }
    pDC->SelectObject(oldPen);
    const int gap = pDC->GetDeviceCaps(LOGPIXELSX) / 12;
    CString date;
    date.Format("%d/%d/%d", chart->m_Date.GetMonth(), chart->m_Date.GetDay(), chart->m_Date.GetYear());
    const CString left[8][2] = {
        {OcLoadString(IDS_HDR_AXIS), doc->GetAxisCaption()},
        {OcLoadString(IDS_HDR_CUSTOMER), doc->m_strCustomer},
        {OcLoadString(IDS_HDR_LASER), doc->m_strCalTool},
        {OcLoadString(IDS_HDR_MODEL), doc->m_strCMMModel},
        {OcLoadString(IDS_HDR_SERIAL), doc->m_strCMMSerial},
        {OcLoadString(IDS_HDR_DATE), date},
        {OcLoadString(IDS_HDR_TECHNICIAN), doc->m_strTechnician},
        {OcLoadString(IDS_HDR_NOTES), chart->m_strNotes},
    };
    for (int row = 0; row < 8; ++row) {
        DrawHeaderCell(pDC, left[row][0], 0, row, gap, kLabelFormat, page);
        DrawHeaderCell(pDC, left[row][1], 1, row, gap, kValueFormat, page);
    }
    // Long notes in the last row leave the smaller m_fontNotes selected, so the page font has to
    // come back before the right half is drawn.
    pDC->SelectObject(&pageFont);
    // The validation spread stays blank for a chart without validation points. There are seven
    // rows here, not eight, because the notes take up the right half of the last one.
    const CString right[7][2] = {
        {OcLoadString(IDS_HDR_RANGE), doc->FormatTotalRange()},
        {OcLoadString(IDS_HDR_MATERIAL_TEMP), doc->FormatMaterialTemperature()},
        {OcLoadString(IDS_HDR_AIR_TEMP), doc->FormatAirTemperature()},
        {OcLoadString(IDS_HDR_AIR_PRESSURE), doc->FormatAirPressure()},
        {OcLoadString(IDS_HDR_CAL_SPREAD), doc->FormatCalibrationSpread()},
        {OcLoadString(IDS_HDR_VAL_SPREAD), chart->m_ValList.empty() ? CString() : doc->FormatValidationSpread()},
        {OcLoadString(IDS_HDR_CHART_ID), chart->m_strName},
    };
    for (int row = 0; row < 7; ++row) {
        DrawHeaderCell(pDC, right[row][0], 2, row, gap, kLabelFormat, page);
        DrawHeaderCell(pDC, right[row][1], 3, row, gap, kValueFormat, page);
    }
    pDC->SelectObject(&pageFont);
}

void COrnCalibrationView::DrawHeaderCell(CDC* pDC, const CString& text, int column, int row, int gap, UINT format,
                                         const CRect& page) {
    const int W = page.right - page.left, H = page.bottom - page.top;
    const int rowH = HeaderRowHeight(page);
    // Both terms are negative on a y-up page. With H = -1000 the block starts at -420 and a row is
    // -23 high, so row 2 starts at -466.
    int y = int(H * kHeaderY[0]) + rowH * row;
    const int x = int(W * kHeaderColumn[column]);
    // One width serves both columns of a kind: labels span 0.05 to 0.3 and 0.5 to 0.75, values 0.3
    // to 0.5 and 0.75 to 0.95.
    int w = column % 2 ? int(W * (0.5 - 0.3)) : int(W * (0.3 - 0.05));
    if (row == 7 && column == 1) {
        w = int(W * 0.95) - int(W * 0.3) - 2 * gap;
        CRect measured;
        MeasureText(pDC, measured, y, text, format, 0);
        // The notes are tried in the font already selected, then at 8 points, then at 6, and the
        // loop ends once they fit. At 6 points the format changes to word wrapping, which lets a
        // text that is still too wide continue on further lines. The font is a member because it
        // stays selected after this function returns.
        for (int points : {8, 6}) {
            if (measured.right - measured.left <= w) break;
            m_fontNotes.DeleteObject();
            MakeFont(m_fontNotes, pDC, points);
            pDC->SelectObject(&m_fontNotes);
            if (points == 6) {
                format = kWrapFormat;
                y -= 1;
            }
            MeasureText(pDC, measured, y, text, format, 0);
        }
    }
    CRect cell(x, y, x + w, y + rowH);
    Inset(cell, format, gap);
    // Up to here the cell is relative to the page corner; the shift adds the margins of a printed
    // page.
    cell.OffsetRect(page.left, page.top);
    pDC->DrawText(text, &cell, format);
}

// Lists the current chart's validation points, not its calibration points, as groups of laser, DRO
// and difference side by side: three groups in nine columns, or two groups with an empty column
// between them in seven.
void COrnCalibrationView::DrawPointTable(CDC* pDC, int precision, const CRect& page) {
    CDocData* chart = GetDocument()->GetCurrentChart();
    if (!chart) return;
    const int H = page.bottom - page.top;
    const int n = chart->m_ValList.CountPoints();
    const int rowH = CPointTable::RowHeight(page);
    const bool nine = CPointTable::NineColumns(page, n);
    const int columns = nine ? 9 : 7;
    const int points = nine ? (pDC->IsPrinting() ? 10 : 6) : (pDC->IsPrinting() ? 14 : 10);
    const double* bounds = nine ? CPointTable::kNine : CPointTable::kSeven;
    // DrawTableCell takes its x positions from m_dDataColumn, so the bounds of the chosen layout
    // must be copied before any divider or cell is drawn. Ten entries are copied for either
    // layout.
    std::copy(bounds, bounds + 10, m_dDataColumn);
    CFont tableFont;
    MakeFont(tableFont, pDC, points);
    CPen* oldPen = pDC->SelectObject(&m_penFrame);
    const int headTop = PageY(page, CPointTable::kHeadingY[0]), headBottom = PageY(page, CPointTable::kHeadingY[1]);
    pDC->Rectangle(PageX(page, 0.05), headTop, PageX(page, 0.95), headBottom);
    for (int c = 1; c < columns; ++c) {
        pDC->MoveTo(PageX(page, m_dDataColumn[c]), headTop);
        pDC->LineTo(PageX(page, m_dDataColumn[c]), headBottom);
    }
    pDC->SelectObject(oldPen);
    CFont* oldFont = pDC->SelectObject(&tableFont);
    const UINT headings[3] = {IDS_TABLE_LASER, IDS_TABLE_DRO, IDS_TABLE_DIFFERENCE};
    for (int c = 0; c < columns; ++c) {
        // Column 3 is the gap between the two groups. Counting it in the remainder by 4 makes
        // columns 4, 5 and 6 reuse headings 0, 1 and 2.
        if (!nine && c == 3) continue;
        const int pairColumn = nine ? c % 3 : c % 4;
        DrawTableCell(pDC, OcLoadString(headings[pairColumn]), c, 0, kHeadingFormat, int(H * CPointTable::kHeadingY[0]),
                      rowH, page);
    }
    int y = CPointTable::FirstRowY(page), printed = 0;
    for (int i = 0; i < n; ++i) {
        // Keeps room for one more row, since rowH is negative. With page.top 0, page.bottom -1000
        // and rowH -20, a row at -980 is still drawn, while one at -981 is replaced by the line
        // that tells how many points were printed.
        if (page.top + y < page.bottom - rowH) {
            DrawTableCell(pDC, OcLoadString(IDS_TABLE_MORE), 0, 0, kHeadingFormat, y, rowH, page);
            CString line;
            line.Format("Printed %d of %d Total Data Points.", printed, n);
            DrawTableCell(pDC, line, 2, 0, kNoteFormat, y, rowH, page);
            break;
        }
        const CCalDataPoint& p = chart->m_ValList[size_t(i)];
        const int c = CPointTable::PairColumn(nine, i);
        DrawValueCell(pDC, p.m_dLaser, precision, c, 0, kNumberFormat, y, 0, page);
        DrawValueCell(pDC, p.m_dDRO, precision, c + 1, 0, kNumberFormat, y, 0, page);
        const int bottom = DrawValueCell(pDC, p.m_dDifference, precision, c + 2, 0, kNumberFormat, y, 0, page);
        ++printed;
        // Moves down only after the last pair of a row: after indexes 2, 5, 8 with three groups,
        // or 1, 3, 5 with two. The next row starts where the measured cell ended.
        if (nine ? (i + 1) % 3 == 0 : i % 2 == 1) y = bottom;
    }
    pDC->SelectObject(oldFont);
}

int COrnCalibrationView::DrawTableCell(CDC* pDC, const CString& text, int column, int gap, UINT format, int y,
                                       int rowH, const CRect& page) {
    const int W = page.right - page.left;
    CRect cell;
    MeasureText(pDC, cell, y, text, format, 0);
    // A row height of 0 means the measured height of the text, which is how the number cells are
    // drawn; headings and notes pass a fixed height.
    const int height = rowH ? rowH : cell.bottom - cell.top;
    const int x = int(W * m_dDataColumn[column]);
    // The width of the first column is used for every column, so the layouts count on evenly wide
    // columns.
    cell = CRect(x, y, x + int(W * (m_dDataColumn[1] - m_dDataColumn[0])), y + height);
    Inset(cell, format, gap);
    // Taken before the shift to the page corner, so the caller gets a page-relative y that it can
    // pass in for the next row.
    const int bottom = cell.bottom;
    cell.OffsetRect(page.left, page.top);
    pDC->DrawText(text, &cell, format);
    return bottom;
}

int COrnCalibrationView::DrawValueCell(CDC* pDC, double value, int decimals, int column, int gap, UINT format, int y,
                                       int rowH, const CRect& page) {
    CString text;
    // A decimal count outside 1 to 20 falls back to 1, so 0.123 with 0 decimals prints as 0.1.
    text.Format("%.*lf", decimals >= 1 && decimals <= 20 ? decimals : 1, value);
    return DrawTableCell(pDC, text, column, gap, format, y, rowH, page);
}

BOOL COrnCalibrationView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void COrnCalibrationView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    COrnCalibrationDoc* doc = GetDocument();
    // The printer's own paper, in 0.001 inch.
    const int dx = pDC->GetDeviceCaps(LOGPIXELSX), dy = pDC->GetDeviceCaps(LOGPIXELSY);
    // Dots divided by dots per inch give inches: 5100 dots at 600 per inch become 8500. If the
    // device reports no resolution, the document keeps its earlier paper size and the division by
    // zero is avoided.
    if (dx > 0 && dy > 0)
        doc->m_sizePaper = CSize(int(std::lround(pDC->GetDeviceCaps(PHYSICALWIDTH) * 1000.0 / dx)),
                                 int(std::lround(pDC->GetDeviceCaps(PHYSICALHEIGHT) * 1000.0 / dy)));
    const CRect& m = doc->m_rectMargins;
    // Must be set before the base class call, which leads to OnDraw and from there to PreparePage.
    // Paper 8500 wide with side margins of 500 gives a page from 500 to 8000.
    m_rectPrint = CRect(m.left, m.top, doc->m_sizePaper.cx - m.right, doc->m_sizePaper.cy - m.bottom);
    CScrollView::OnPrint(pDC, pInfo);
}

void COrnCalibrationView::OnFilePrintDirect() {
    // TRUE asks for the printer setup dialog instead of the full print dialog; cancelling it
    // prints nothing.
    CPrintDialog setup(TRUE);
    if (setup.DoModal() == IDOK) PrintView(FALSE);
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
    // The group is read by place index, so it must hold at least as many entries as the layout has
    // places; -1 marks an empty slot.
    const std::int32_t* group = doc->GetShownGroup();
    // The first pass writes the captions and the second draws the charts. Both helpers read the
    // document's current chart, which is why it is switched for each place.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t k = 0; k < layout.places.size(); ++k) {
            // An empty slot draws the chart current at that moment.
            if (group[k] != -1) doc->SetCurrentChart(group[k]);
            const CChartPlace& place = layout.places[k];
            if (pass == 0) DrawChartCaption(pDC, place.captionX1, place.captionY, place.captionX2);
            else DrawChart(pDC, place.chart);
        }
        // Going back to the entry chart after each pass makes an empty slot resolve to the same
        // chart in both, so its caption and drawing agree. It also leaves the document's selection
        // as it was found.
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
    // The measured height is negative, so the box extends downward from two units below y.
    CRect box(x1, y - 2, x2, y + h - 2);
    pDC->DrawText(chart->m_strName, &box, DT_CENTER | DT_TOP | DT_NOPREFIX);
    pDC->SelectObject(old);
}

void COrnCalibrationView::DrawChart(CDC* pDC, const CRect& rect) {
    CMainFrame* frame = GetMainFrame();
    CDocData* chart = GetDocument()->GetCurrentChart();
    if (!frame || !chart) return;
    // The control is shared by all the charts on a combined page, so ranges, options and points
    // are set anew on each call; otherwise the previous chart's values would remain.
    CChart& c = frame->m_Chart;
    c.PlotXY(true);
    c.ShowGraphBars(m_bShowBars);
    c.VertGridLines(m_bVertLines);
    c.SetNominal(0.0, TRUE);
    c.SetYaxisLow(chart->m_dLowerError, TRUE);
    c.SetYaxisHigh(chart->m_dUpperError, TRUE);
    c.SetXaxisHigh(chart->m_dUpperDistance, TRUE);
    c.SetXaxisLow(chart->m_dLowerDistance, TRUE);
    // Loading comes before the two limit calls because it can reset m_dLowerLimit and
    // m_dUpperLimit, which they pass to the control.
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
    // Without calibration points the control stays empty, even if the chart has validation points.
    if (chart->m_CalList.empty()) return;
    std::vector<CPlotRow> rows;
    chart->m_CalList.CopyPlotRows(rows);
    for (size_t i = 0; i < rows.size(); ++i) c.AddDataPt(short(i), rows[i].m_dLaser, rows[i].m_dDifference, 0.0);
    m_dLowerLimit = m_dUpperLimit = 0.0;
    if (chart->m_ValList.empty()) return;
    // Validation indexes start at -1 because 0 has no negative form and already belongs to the
    // first calibration point: points 0, 1 and 2 become -1, -2 and -3.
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
    // The client size is provisional. The next OnDraw stores the page height as the view extent
    // and sets the scroll sizes again if they differ.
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

void COrnCalibrationView::OnChartParameters() {
    COrnCalibrationDoc* doc = GetDocument();
    if (!doc) return;
    // On a combined page the command goes to the group dialog, because the settings below belong
    // to a single chart.
    if (doc->IsCombinedView()) {
        OnMultiChartLimits();
        return;
    }
    CDocData* chart = doc->GetCurrentChart();
    if (!chart) return;
    CChartSettingsDlg dlg(GetMainFrame());
    dlg.m_bShowBars = m_bShowBars;
    dlg.m_bVertLines = m_bVertLines;
    dlg.m_dLowerError = chart->m_dLowerError;
    dlg.m_dUpperError = chart->m_dUpperError;
    dlg.m_dLowerDistance = chart->m_dLowerDistance;
    dlg.m_dUpperDistance = chart->m_dUpperDistance;
    dlg.m_strCustomer = doc->m_strCustomer;
    dlg.m_strCMMModel = doc->m_strCMMModel;
    dlg.m_strCMMSerial = doc->m_strCMMSerial;
    dlg.m_strTechnician = doc->m_strTechnician;
    dlg.m_strCalTool = doc->m_strCalTool;
    dlg.m_Date = chart->m_Date;
    // The dialog counts the precision from zero, so 3 is passed as 2 and gets its 1 back after OK.
    dlg.m_nPrecision = doc->m_nPrecision - 1;
    dlg.m_bShowUncompensated = m_bShowUncompensated;
    dlg.m_bAutoFitY = chart->m_bAutoFitY;
    dlg.m_bAutoFitX = chart->m_bAutoFitX;
    dlg.m_strChartName = chart->m_strName;
    dlg.m_strNotes = chart->m_strNotes;
    // These copies let the name and notes setters run only when the user has changed the text.
    const CString name = chart->m_strName, notes = chart->m_strNotes;
    if (dlg.DoModal() != IDOK) return;
    m_bShowBars = dlg.m_bShowBars;
    m_bVertLines = dlg.m_bVertLines;
    doc->m_strCustomer = dlg.m_strCustomer;
    doc->SetMachineTexts(dlg.m_strCMMModel, dlg.m_strCMMSerial, dlg.m_strTechnician, dlg.m_strCalTool);
    chart->m_Date = dlg.m_Date;
    doc->SetAutoFit(dlg.m_bAutoFitY, dlg.m_bAutoFitX);
    if (dlg.m_strChartName != name) doc->SetChartName(dlg.m_strChartName);
    if (dlg.m_strNotes != notes) doc->SetChartNotes(dlg.m_strNotes);
    const int number = doc->GetCurrentChartNumber();
    double upperError = dlg.m_dUpperError, lowerError = dlg.m_dLowerError;
    double upperDistance = dlg.m_dUpperDistance, lowerDistance = dlg.m_dLowerDistance;
    // An axis set to fit automatically ignores the typed limits and takes the extremes of the
    // chart's data; the other axis keeps what was typed.
    if (dlg.m_bAutoFitX) {
        lowerDistance = doc->m_Charts.GetMinLaser(number);
        upperDistance = doc->m_Charts.GetMaxLaser(number);
    }
    if (dlg.m_bAutoFitY) {
        upperError = doc->m_Charts.GetMaxDifference(number);
        lowerError = doc->m_Charts.GetMinDifference(number);
    }
    doc->SetLimits(upperError, lowerError, upperDistance, lowerDistance);
    // Runs after SetLimits so that the factor applies to the fitted range. Only the error axis is
    // widened; a fitted distance axis ends at the data.
    if (dlg.m_bAutoFitY) doc->WidenErrorRange(1.1);
    doc->SetPrecision(dlg.m_nPrecision + 1);
    m_bShowUncompensated = dlg.m_bShowUncompensated;
    doc->m_strWorkingNotes = dlg.m_strNotes;
    doc->UpdateAllViews(nullptr);
    Invalidate();
}

void COrnCalibrationView::OnMultiChartLimits() {
    COrnCalibrationDoc* doc = GetDocument();
    CDocData* chart = doc ? doc->GetCurrentChart() : nullptr;
    // A missing document also makes chart null, so the first test protects the call through doc
    // after it.
    if (!chart || !doc->IsCombinedView()) return;
    CMultiChartParameter dlg(GetMainFrame());
    dlg.SetValues(chart->m_dUpperError, chart->m_dLowerError, chart->m_dUpperDistance, chart->m_dLowerDistance,
                  chart->m_bAutoFitY, chart->m_bAutoFitX);
    if (dlg.DoModal() != IDOK) return;
    doc->SetLimitsOfGroup(dlg.GetUpperY(), dlg.GetLowerY(), dlg.GetUpperX(), dlg.GetLowerX(), dlg.GetAutoFitY(),
                          dlg.GetAutoFitX());
    doc->UpdateAllViews(nullptr);
}

void COrnCalibrationView::OnUpdateMultiChartLimits(CCmdUI* pCmdUI) {
    COrnCalibrationDoc* doc = GetDocument();
    // Uses the same condition under which OnMultiChartLimits would return without a dialog, so the
    // command is greyed outside the combined view.
    pCmdUI->Enable(doc && doc->IsCombinedView());
}
