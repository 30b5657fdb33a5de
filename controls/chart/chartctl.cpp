/*
 * Keeps the points, limit lines, axis ranges and notes a host hands over as the state that OnDraw
 * paints. The constructor ties dispatch ids to the methods; most setters store their value and
 * invalidate the window, and the next paint shows it. m_pointIndex holds the drawn positions that
 * HitTest searches for a click, so it is emptied when the first series changes and around a print,
 * which draws at other positions. A click selects a point and tells the host; while the notes
 * show, the selection stays as it is.
 */
#include "chartctl.h"
#include <cmath>
#include "cdatapt.h"
#include "chartppg.h"
#include "controls/chart/chartids.h"
#include "datanote.h"
#include "dataindex.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dc.h"
#include "framework/gui/propertysheet.h"

IMPLEMENT_DYNAMIC(CChartCtrl, CWnd)

namespace {
constexpr UINT IDS_CHART_TYPENAME = kChartStringBase + 1;
constexpr UINT IDS_CHART_PAGE_TYPENAME = kChartStringBase + 2;
// Client pixels, the edge included: a click 2 across and 3 down from a point (3.6) hits it, one 3
// across and 3 down (4.2) misses.
constexpr double kHitRadius = 4.0;

// The first n characters of a UTF-8 text; the whole text when it is not longer.
CString FirstCharacters(const CString& text, int n) {
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut falls
        // before a lead byte. With "é12" and n = 2 the é takes bytes 0 and 1, and the cut at byte
        // 3 leaves "é1".
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (count++ == n) return text.substr(0, i);
    }
    return text;
}
}  // namespace

CChartCtrl::CChartCtrl(const OrnControlSite* site) : COleControl(site) {
    DispProperty(dispidXLabel, &CChartCtrl::GetXLabel, &CChartCtrl::SetXLabel);
    DispProperty(dispidYLabel, &CChartCtrl::GetYLabel, &CChartCtrl::SetYLabel);
    DispProperty(dispidMetric, &CChartCtrl::GetMetric, &CChartCtrl::SetMetric);
    DispProperty(dispidPrecision, &CChartCtrl::Getprecision, &CChartCtrl::Setprecision);
    DispMethod(dispidAddDataPoint, &CChartCtrl::AddDataPoint);
    DispMethod(dispidDeleteAll, &CChartCtrl::DeleteAll);
    DispMethod(dispidPrint, &CChartCtrl::Print);
    DispMethod(dispidDrawUcl, &CChartCtrl::DrawUcl);
    DispMethod(dispidDrawLowerControlLimit, &CChartCtrl::DrawLowerControlLimit);
    DispMethod(dispidSetChartToBars, &CChartCtrl::SetChartToBars);
    DispMethod(dispidSetLowerTol, &CChartCtrl::SetLowerTol);
    DispMethod(dispidSetUpperTol, &CChartCtrl::SetUpperTol);
    DispMethod(dispidSetXaxisLow, &CChartCtrl::SetXaxisLow);
    DispMethod(dispidSetXaxisHigh, &CChartCtrl::SetXaxisHigh);
    DispMethod(dispidSetYaxisLow, &CChartCtrl::SetYaxisLow);
    DispMethod(dispidSetYaxisHigh, &CChartCtrl::SetYaxisHigh);
    DispMethod(dispidHorizontalGridLines, &CChartCtrl::HorizontalGridLines);
    DispMethod(dispidShowGraphBars, &CChartCtrl::ShowGraphBars);
    DispMethod(dispidDrawScatter, &CChartCtrl::DrawScatter);
    DispMethod(dispidVertGridLines, &CChartCtrl::VertGridLines);
    DispMethod(dispidXbar, &CChartCtrl::Xbar);
    DispMethod(dispidPlotPoint, &CChartCtrl::PlotPoint);
    DispMethod(dispidSetNominal, &CChartCtrl::SetNominal);
    DispMethod(dispidSetChartForHistogram, &CChartCtrl::SetChartForHistogram);
    DispMethod(dispidHistogramCellWidth, &CChartCtrl::HistogramCellWidth);
    DispMethod(dispidHistogramCellStart, &CChartCtrl::HistogramCellStart);
    DispMethod(dispidDrawSigmaLvl, &CChartCtrl::DrawSigmaLvl);
    DispMethod(dispidExceedsLimits, &CChartCtrl::ExceedsLimits);
    DispMethod(dispidAddDataPt, &CChartCtrl::AddDataPt);
    DispMethod(dispidDualPlot, &CChartCtrl::DualPlot);
    DispMethod(dispidUseDblLines, &CChartCtrl::UseDblLines);
    DispMethod(dispidSelectedRecord, &CChartCtrl::SelectedRecord);
    DispMethod(dispidAddIndexedNote, &CChartCtrl::AddIndexedNote);
    DispMethod(dispidShowNotes, &CChartCtrl::ShowNotes);
    DispMethod(dispidPlotXY, &CChartCtrl::PlotXY);
}

// Destroys the window while the object is still a CChartCtrl; in the base class's destructor the
// members and overrides of this class would already be gone.
CChartCtrl::~CChartCtrl() {
    if (IsWindow()) DestroyWindow();
}

BOOL CChartCtrl::CreateControlWindow() {
    // Created without a parent and at a token size; the handle exists from here on and can be
    // handed to SetControlWidget. On failure no widget is set.
    if (!Create(nullptr, AfxLoadString(IDS_CHART_TYPENAME).c_str(), WS_CHILD, CRect(0, 0, 2, 2), nullptr, 0))
        return FALSE;
    SetControlWidget(GetSafeHwnd());
    return TRUE;
}

INT_PTR CChartCtrl::ShowPropertyPage() {
    // The page comes before the sheet that refers to it, so it outlives the sheet; both live until
    // DoModal returns.
    CChartPropPage page;
    CPropertySheet sheet(AfxLoadString(IDS_CHART_PAGE_TYPENAME).c_str(), this);
    sheet.AddPage(&page);
    return sheet.DoModal();
}

// Properties. The labels and the unit flag are kept for the host; the chart does not draw them.

void CChartCtrl::SetXLabel(const CString& label) {
    m_xLabel = label;
    Invalidate();
}

void CChartCtrl::SetYLabel(const CString& label) {
    m_yLabel = label;
    Invalidate();
}

void CChartCtrl::SetMetric(bool metric) {
    m_metric = metric;
    Invalidate();
}

void CChartCtrl::Setprecision(short precision) {
    // A negative precision works as a mode switch: -1 sets m_dualPlot to 2, keeps the stored
    // precision and asks for no repaint.
    if (precision < 0) {
        m_dualPlot = 2;
        return;
    }
    m_precision = precision;
    Invalidate();
}

// Methods.

bool CChartCtrl::AddDataPoint(short pos, double x, double y) {
    m_rebuildIndex = true;
    auto* point = new CDataPoint(pos, x, y, 0.0);
    // The bit in pos picks the second series, whose points carry the negated index. The negation
    // is done on the point's LONG, so even -32768, the lowest short, becomes 32768 without
    // overflow.
    if (pos & kChartSecondSeriesBit) {
        point->m_index = -point->m_index;
        m_secondSeries.AddTail(point);
    } else {
        m_dataPoints.AddTail(point);
        // The recorded positions belong to the old set of points, so none may answer a click
        // before the next drawing.
        m_pointIndex.DeleteAll();
    }
    Invalidate();
    return true;
}

// Unlike AddDataPoint, this does not look at the series bit: the point joins the first series with
// pos as its index, whatever pos is.
bool CChartCtrl::AddDataPt(short pos, double x, double y, double y2) {
    m_rebuildIndex = true;
    m_dataPoints.AddTail(new CDataPoint(pos, x, y, y2));
    m_pointIndex.DeleteAll();
    Invalidate();
    return true;
}

// Clears the data and what refers to it: notes, selection, control limits and the dual plot mode.
// Tolerances, nominal, mean and sigma lines, axis ranges and grid settings stay for the next set
// of points. The control limits are switched off but keep their values.
void CChartCtrl::DeleteAll() {
    m_dataPoints.DeleteAll();
    m_secondSeries.DeleteAll();
    m_notes.DeleteAll();
    m_pointIndex.DeleteAll();
    m_selectedRecord = -1;
    m_selectionStyle = 0;
    m_notesShown = false;
    m_ucl.enabled = false;
    m_lcl.enabled = false;
    m_dualPlot = 0;
    Invalidate();
}

void CChartCtrl::Print(CDC* pdc, const RECT* rect) {
    if (!pdc || !pdc->IsValid() || !rect) return;
    // The drawing works in device pixels.
    CRect bounds(*rect);
    pdc->LPtoDP(&bounds);
    // A mapping mode whose y axis points up can swap top and bottom in the conversion; the drawing
    // gets them in order.
    bounds.NormalizeRect();
    // Positions recorded for the screen do not fit this device, so the drawing starts with an
    // empty index.
    m_pointIndex.DeleteAll();
    m_rebuildIndex = true;
    OnDraw(pdc, bounds, bounds);
    // The next paint on screen records the points where the screen shows them.
    m_pointIndex.DeleteAll();
    m_rebuildIndex = true;
    Invalidate();
}

void CChartCtrl::DrawUcl(double value, bool enable) {
    m_ucl = {value, enable};
    Invalidate();
}

void CChartCtrl::DrawLowerControlLimit(double value, bool enable) {
    m_lcl = {value, enable};
    Invalidate();
}

void CChartCtrl::SetChartToBars(bool bars) {
    m_bars = bars;
    Invalidate();
}

void CChartCtrl::SetLowerTol(double value, bool enable) {
    m_lowerTol = {value, enable};
    Invalidate();
}

void CChartCtrl::SetUpperTol(double value, bool enable) {
    m_upperTol = {value, enable};
    Invalidate();
}

// The range turns on when the stored high is above the new low, so the high must be set first.
// With m_xHigh at 10, a low of 0 turns it on and a low of 10 turns it off. Neither x setter asks
// for a repaint.
void CChartCtrl::SetXaxisLow(double value, bool enable) {
    m_xLow = value;
    m_xAxisOn = enable && m_xHigh > value;
}

// The flag is ignored, and m_xAxisOn stays as SetXaxisLow left it.
void CChartCtrl::SetXaxisHigh(double value, bool) { m_xHigh = value; }

// Compares with the high value already stored, whether or not that is enabled, so SetYaxisHigh
// comes first here too. A later change of the high does not test the low again.
void CChartCtrl::SetYaxisLow(double value, bool enable) {
    m_yLow = {value, enable && value < m_yHigh.value};
    Invalidate();
}

void CChartCtrl::SetYaxisHigh(double value, bool enable) {
    m_yHigh = {value, enable};
    Invalidate();
}

void CChartCtrl::HorizontalGridLines(bool on) {
    m_horzGrid = on;
    Invalidate();
}

void CChartCtrl::ShowGraphBars(bool on) {
    m_graphBands = on;
    Invalidate();
}

void CChartCtrl::DrawScatter(bool on) {
    m_scatter = on;
    Invalidate();
}

void CChartCtrl::VertGridLines(bool on) {
    m_vertGrid = on;
    Invalidate();
}

void CChartCtrl::Xbar(double value, bool enable) {
    m_xbar = {value, enable};
    Invalidate();
}

void CChartCtrl::PlotPoint(double x, double y, bool enable) {
    m_plotPointX = x;
    m_plotPointY = y;
    m_plotPointOn = enable;
    Invalidate();
}

void CChartCtrl::SetNominal(double value, bool enable) {
    m_nominal = {value, enable};
    Invalidate();
}

// This and the two cell setters below store without a repaint, so the host can set all three
// before a drawing uses them.
void CChartCtrl::SetChartForHistogram(bool on) { m_histogram = on; }

void CChartCtrl::HistogramCellWidth(double width) { m_cellWidth = width; }

// Returns 0.0 whatever was stored before; the result is not the previous start.
double CChartCtrl::HistogramCellStart(double start) {
    m_cellStart = start;
    return 0.0;
}

// Levels 1 and 2 set an upper line, -1 and -2 a lower one: level -2 with 1.9 stores 1.9 in
// m_lowerSigma[1]. Level 3 switches all four on with the values they have, and another level, such
// as 0, switches them off; both ignore the value passed. The value scale is shown when enable is
// false, whatever the level.
void CChartCtrl::DrawSigmaLvl(double value, short level, bool enable) {
    m_valueScaleShown = !enable;
    switch (level) {
    case 1: m_upperSigma[0] = {value, enable}; break;
    case 2: m_upperSigma[1] = {value, enable}; break;
    case -1: m_lowerSigma[0] = {value, enable}; break;
    case -2: m_lowerSigma[1] = {value, enable}; break;
    case 3:
        for (int i = 0; i < 2; ++i) m_upperSigma[i].enabled = m_lowerSigma[i].enabled = true;
        break;
    default:
        for (int i = 0; i < 2; ++i) m_upperSigma[i].enabled = m_lowerSigma[i].enabled = false;
        break;
    }
    Invalidate();
}

// Needs both limits of the chosen pair enabled, otherwise the answer is false. Looks at y of the
// first series, not at y2 or the second series. A value on a limit is within: with limits 1.0 and
// 2.0, 2.0 passes and 2.001 exceeds. An empty chart gives false.
bool CChartCtrl::ExceedsLimits(bool checkControlLimits) {
    const CChartLine& upper = checkControlLimits ? m_ucl : m_upperTol;
    const CChartLine& lower = checkControlLimits ? m_lcl : m_lowerTol;
    if (!upper.enabled || !lower.enabled) return false;
    for (POSITION pos = m_dataPoints.GetHeadPosition(); pos;) {
        const auto* point = static_cast<const CDataPoint*>(m_dataPoints.GetNext(pos));
        if (point->m_y > upper.value || point->m_y < lower.value) return true;
    }
    return false;
}

// Stores the mode without a repaint; it replaces a mode set through a negative precision.
void CChartCtrl::DualPlot(LONG mode) { m_dualPlot = mode; }

// From the next drawing on, on screen and on paper alike.
void CChartCtrl::UseDblLines(bool doubleWidth) { m_lineWidth = doubleWidth ? 2 : 1; }

// Ignored while the notes show, as a click is, so the selection made before them remains.
void CChartCtrl::SelectedRecord(short record, short style) {
    if (m_notesShown) return;
    m_selectedRecord = record;
    m_selectionStyle = style;
    Invalidate();
}

// An index may be used more than once; GetNoteText then finds the note added first.
bool CChartCtrl::AddIndexedNote(short index, const CString& text) {
    m_notes.AddTail(new CDataNote(index, text));
    Invalidate();
    return true;
}

void CChartCtrl::ShowNotes(bool show) {
    m_notesShown = show;
    Invalidate();
}

void CChartCtrl::PlotXY(bool on) { m_plotXY = on; }

CString CChartCtrl::GetNoteText(LONG key, int maxLength) const {
    for (POSITION pos = m_notes.GetHeadPosition(); pos;) {
        const auto* note = static_cast<const CDataNote*>(m_notes.GetNext(pos));
        if (note->m_index != key) continue;
        CString text = FirstCharacters(note->m_text, maxLength);
        // A shorter size means the text was cut. The mark comes on top of maxLength: "Worn tip"
        // with a maxLength of 4 gives "Worn >>>".
        if (text.size() < note->m_text.size()) text += " >>>";
        return text;
    }
    return {};
}

// Returns the index of the first recorded point within the radius, not the nearest, so where
// points overlap the earlier record wins. -1 stands for no hit.
LONG CChartCtrl::HitTest(CPoint point) const {
    for (POSITION pos = m_pointIndex.GetHeadPosition(); pos;) {
        const auto* record = static_cast<const CDataIndex*>(m_pointIndex.GetNext(pos));
        const double dx = point.x - record->m_position.x;
        const double dy = point.y - record->m_position.y;
        if (std::sqrt(dx * dx + dy * dy) <= kHitRadius) return record->m_index;
    }
    return -1;
}

// The window.

void CChartCtrl::OnPaint() {
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    // The whole client area is passed for both rectangles, not just the part that needs painting.
    OnDraw(&dc, rect, rect);
}

void CChartCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    CWnd::OnLButtonDown(nFlags, point);
    if (m_notesShown) return;
    const LONG hit = HitTest(point);
    m_selectedRecord = short(hit);
    // A click beside the points clears the selection, with record -1 and style 0, and sends no
    // event.
    m_selectionStyle = hit == -1 ? 0 : 2;
    // Sent after the selection is stored, so a host that calls back into the control from its
    // handler finds the new state.
    if (hit != -1) FireEvent(eventidReturnSelectedID, {COleVariant(short(hit))});
    Invalidate();
}

void CChartCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) {
    // With bars on, a double-click leaves the notes as they are.
    if (!m_bars) {
        m_notesShown = !m_notesShown;
        Invalidate();
    }
    CWnd::OnLButtonDblClk(nFlags, point);
}
