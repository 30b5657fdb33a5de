// The drawing of the chart control: one routine for its window and for a host's page.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>
#include "cdatapt.h"
#include "chartctl.h"
#include "dataindex.h"
#include "framework/gui/dc.h"

namespace {
// An empty range starts inverted, so the first value lying between these two replaces both ends.
constexpr double kNoLow = 1000000.0;
constexpr double kNoHigh = -1000000.0;
constexpr int kNoteLength = 20;
// 1 << 24 is 16,777,216: far outside a real chart, yet with room left in an int for adding margins
// and offsets.
constexpr double kPixelLimit = 1 << 24;

// A pixel from a computed position, truncated toward zero. A value far off the chart (or not a
// number, from a division without result) is held where the device still takes it.
int Pixel(double v) {
    // The comparison is negated on purpose: a NaN fails every comparison, so it ends here and
    // gives -16777216. Converting it to int would be undefined.
    if (!(v > -kPixelLimit)) return -int(kPixelLimit);
    if (!(v < kPixelLimit)) return int(kPixelLimit);
    return int(v);
}
// Unlike Pixel, this goes down for negative values too: -0.5 gives -1, where Pixel gives 0. A line
// just left of the value axis thus does not slip onto it.
int FloorPixel(double v) { return Pixel(std::floor(v)); }
int CeilPixel(double v) { return Pixel(std::ceil(v)); }
// Half away from zero.
int RoundPixel(double v) { return Pixel(std::round(v)); }

// The star takes the decimals from the int argument and the 3 is a minimum width: 7.0 without
// decimals becomes "  7", padded on the left.
CString ValueText(int decimals, double value) { return FormatString("%3.*lf", decimals, value); }

// Copies the list's pointers into a vector, so that the drawing can reach point i directly. The
// points still belong to the list, which must not change while the painter lives.
std::vector<const CDataPoint*> PointsOf(const CObList& list) {
    std::vector<const CDataPoint*> points;
    points.reserve(size_t(list.GetCount()));
    for (POSITION pos = list.GetHeadPosition(); pos;)
        points.push_back(static_cast<const CDataPoint*>(list.GetNext(pos)));
    return points;
}

// The pens, brushes and font of one drawing: the font made for the device being drawn, the pens of
// the line width in force now. A single line is one device pixel, the framework's width 0.
struct CChartTools {
    CChartTools(const CDC& dc, int lineWidth)
        : w(lineWidth == 1 ? 0 : lineWidth),
          limitPen(PS_SOLID, w, RGB(255, 36, 36)),
          sigmaPen(PS_DASHDOTDOT, w, RGB(255, 0, 0)),
          axisPen(PS_SOLID, w, RGB(0, 0, 0)),
          tolerancePen(PS_DASH, w, RGB(0, 192, 0)),
          greenPen(PS_SOLID, w, RGB(0, 192, 0)),
          nominalPen(PS_DASH, 0, RGB(0, 0, 192)),
          bluePen(PS_SOLID, w, RGB(36, 36, 255)),
          gridPen(PS_SOLID, w, RGB(225, 225, 225)),
          whiteBrush(RGB(255, 255, 255)),
          bandBrush(RGB(240, 240, 240)),
          blackBrush(RGB(0, 0, 0)),
          greenBrush(RGB(0, 192, 0)),
          greyBrush(RGB(225, 225, 225)),
          redBrush(RGB(255, 36, 36)),
          blueBrush(RGB(36, 36, 255)) {
        // Eight points at the resolution of the device: 11 pixels at 96 dpi, 67 at 600 dpi. The
        // minus sign below asks for character height, not cell height.
        const int height = int(std::lround(8.0 * dc.GetDeviceCaps(LOGPIXELSY) / 72.0));
        font.CreateFont(-height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
    }
    // Must stay declared before the pens: members are initialised in order of declaration, and the
    // pens read w. The nominal pen has a fixed width of 0 and so stays thin when the other lines
    // are doubled.
    const int w;
    CPen limitPen, sigmaPen, axisPen, tolerancePen, greenPen, nominalPen, bluePen, gridPen;
    CBrush whiteBrush, bandBrush, blackBrush, greenBrush, greyBrush, redBrush, blueBrush;
    CFont font;
};

// A point drawn at the lowest or the highest place of the chart.
struct CExtreme {
    // In device pixels, as drawn, so that ExtremeValues can put label and marker there without
    // working out the place again.
    CPoint position;
    double value = 0.0;
    bool found = false;
};
}  // namespace

// One drawing of the chart's state into a device context, in its device pixels.
class CChartPainter {
public:
    CChartPainter(CChartCtrl& chart, CDC& dc, const CRect& bounds)
        : c(chart), dc(dc), b(bounds), tools(dc, chart.m_lineWidth) {}

    // True when the x-bar line widened the y axis, so that this drawing used the narrower one.
    bool Draw();

private:
    // The steps below rely on each other in the order in which Draw calls them: ValueRange settles
    // ymin and ymax, PlotArea turns them into scale, and XLabels settles the x range and nPos
    // before a point is placed.
    void ValueRange();
    void PlotArea();
    void ValueScale();
    void XLabels();
    void MainSeries();
    void SecondValues();
    void SecondSeries();
    bool ReferenceLines();
    void ExtremeValues();
    void Frame();
    void SelectionAndNotes();

    // The value at the top of the count axis. It is a divisor in ValueScale and MainSeries, hence
    // 1 in place of 0.
    double HistogramHigh() const { return c.m_yHigh.value == 0.0 ? 1.0 : c.m_yHigh.value; }
    int Px(int i) const;
    // Pixel rows grow downward, so the distance is taken from bottom. With bottom 400, ymin 0 and
    // 0.025 units per pixel, 2.5 lies 100 pixels up, in row 300.
    int YPixel(double v) const { return Pixel(bottom - (v - ymin) / scale); }
    // The x range must not be empty here; XLabels spreads an X-Y plot's range by 1 to each side
    // when all x values are equal.
    int XyPixel(double x) const { return Pixel(left + (x - xmin) / (xmax - xmin) * W); }
    void Line(CPen& pen, int x1, int y1, int x2, int y2);
    void ContinueLine(int x, int y);
    void Text(UINT align, int x, int y, const CString& text);
    void Square(CBrush& brush, CPoint p);
    void Disc(CBrush& brush, CPoint p, int radius);
    void Ring(CPen& pen, CPoint p, int radius);
    // The marker colours of a value: red above an enabled upper tolerance, blue below an enabled lower.
    std::pair<CPen*, CBrush*> MarkerTools(double value, bool* outOfTolerance);
    void Box(CPoint at, const CString& first, const CString& second);
    bool VerticalX(double value, int& x) const;
    void HorizontalLimit(CPen& pen, double value);
    void HorizontalTolerance(CPen& pen, double value, bool label);
    void Vertical(CPen& pen, int x);
    // The rows of the labels that the horizontal limit and level lines put left of the plot.
    std::vector<int> LimitLabelRows() const;
    // The top of a label at the right end of a line: below the line, else above it, else further down,
    // where it meets no label already placed there and stays off the x labels.
    int RightLabelTop(int y, const CSize& size);

    CChartCtrl& c;
    CDC& dc;
    const CRect b;
    CChartTools tools;

    std::vector<const CDataPoint*> mainSeries;
    std::vector<const CDataPoint*> secondSeries;
    int n = 0;
    // The point count that places positions; X-Y plots place ten label positions.
    int nPos = 0;
    // Ranges in chart values. The four edges that follow are pixels of the plot without its
    // margins, and scale is chart units per pixel.
    double xmin = kNoLow, xmax = kNoHigh, ymin = kNoLow, ymax = kNoHigh;
    int left = 0, right = 0, top = 0, bottom = 0;
    double W = 0.0, H = 0.0, scale = 0.0;
    // Half the side of a marker square; rings and discs take their radius from it too.
    int m = 0;
    int barOffset = 0;
    // Half the width of a bar, in whole pixels.
    int half = 0;
    CExtreme lowest, highest;
    // Filled by RightLabelTop during this drawing; a new painter starts without any.
    std::vector<CRect> rightLabels;
};

// Sets the device up, runs the steps in their fixed order, later ones painting over earlier ones,
// and puts the mapping and the selected objects back. It also changes the control: precision, axis
// limits and point records.
bool CChartPainter::Draw() {
    // A precision outside 1 to 6 is replaced in the control itself, so the host then reads 3 as
    // well.
    if (c.m_precision < 1 || c.m_precision > 6) c.m_precision = 3;
    // The bounds are device pixels. With MM_TEXT and both origins at 0 one logical unit is one
    // device pixel, whatever mapping the host had set.
    const int oldMapMode = dc.SetMapMode(MM_TEXT);
    const CPoint oldViewportOrg = dc.SetViewportOrg(0, 0);
    const CPoint oldWindowOrg = dc.SetWindowOrg(0, 0);
    // Labels and the gaps of dashed lines let the grid and the bands show through.
    dc.SetBkMode(TRANSPARENT);
    // The marker size follows the chart's width: 600 pixels give 4, so squares 8 pixels across.
    m = RoundPixel(b.Width() / 150.0);

    // The caller's selections come back at the end: these objects live only as long as this drawing.
    CPen* oldPen = dc.SelectObject(&tools.axisPen);
    CBrush* oldBrush = dc.SelectObject(&tools.whiteBrush);
    dc.FillRect(&b, &tools.whiteBrush);
    CFont* oldFont = dc.SelectObject(&tools.font);
    barOffset = 0;

    // A drawing that records its points starts afresh: a point of the second series leaves the last
    // drawing's records in place, which may have stood on another scale.
    if (c.m_rebuildIndex) c.m_pointIndex.DeleteAll();
    mainSeries = PointsOf(c.m_dataPoints);
    secondSeries = PointsOf(c.m_secondSeries);
    n = nPos = int(mainSeries.size());
    ValueRange();
    PlotArea();
    if (c.m_valueScaleShown || c.m_histogram) ValueScale();
    // With W 600 and 10 points a cell is 60 pixels wide and half is 30, so neighbouring bars
    // touch. The max keeps an empty chart from dividing by zero.
    half = (int(W) / std::max(n, 1)) / 2;
    XLabels();
    MainSeries();
    // The y2 values of the main points give way to a separate second series, which needs two
    // points to be drawn.
    if (c.m_dualPlot == 1 && secondSeries.empty()) SecondValues();
    if (secondSeries.size() >= 2) SecondSeries();
    const bool widened = ReferenceLines();
    if (n > 1) ExtremeValues();
    Frame();
    // The charts drawn as bars have no point markers to ring or annotate.
    if (!c.m_bars) SelectionAndNotes();

    dc.SelectObject(oldFont);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    dc.SetMapMode(oldMapMode);
    dc.SetViewportOrg(oldViewportOrg.x, oldViewportOrg.y);
    dc.SetWindowOrg(oldWindowOrg.x, oldWindowOrg.y);
    // The records stand for later drawings, which reuse their positions until the switch is set
    // again.
    c.m_rebuildIndex = false;
    return widened;
}

// Works out the y range from the points and from the lines that are to be visible, then lets the
// user's limits stretch it.
void CChartPainter::ValueRange() {
    auto widen = [this](double v) {
        ymin = std::min(ymin, v);
        ymax = std::max(ymax, v);
    };
    for (const CDataPoint* p : mainSeries) widen(p->m_y);
    // Points with a negative index do not stretch the range with their second value.
    if (c.m_dualPlot == 1 && secondSeries.empty())
        for (const CDataPoint* p : mainSeries)
            if (p->m_index >= 0) widen(p->m_y2);
    for (const CDataPoint* p : secondSeries) widen(p->m_y);
    // In bar charts the control and sigma lines run vertically, so their values have no place on
    // the y axis.
    if (!c.m_bars) {
        for (const CChartLine& level : c.m_upperSigma)
            if (level.enabled) ymax = std::max(ymax, level.value);
        for (const CChartLine& level : c.m_lowerSigma)
            if (level.enabled) ymin = std::min(ymin, level.value);
        if (c.m_ucl.enabled) ymax = std::max(ymax, c.m_ucl.value);
        if (c.m_lcl.enabled) ymin = std::min(ymin, c.m_lcl.value);
    }
    if (c.m_upperTol.enabled) ymax = std::max(ymax, c.m_upperTol.value);
    if (c.m_lowerTol.enabled) ymin = std::min(ymin, c.m_lowerTol.value);

    // Too few points for a range: a fixed frame of 0 to 2 by 0 to 5 is shown, and the limits
    // gathered above are dropped.
    if (n < 2) {
        xmin = 0.0;
        xmax = 2.0;
        ymin = 0.0;
        ymax = 5.0;
        return;
    }
    if (c.m_xAxisOn) {
        xmax = std::max(xmax, c.m_xHigh);
    } else {
        c.m_xLow = xmin;
        c.m_xHigh = xmax;
    }
    // User limits only widen the automatic range.
    if (c.m_yLow.enabled) ymin = std::min(ymin, c.m_yLow.value);
    else c.m_yLow.value = ymin;
    // A limit that is switched off takes over the automatic value, because ReferenceLines compares
    // the x-bar with both limits and HistogramHigh reads the upper one.
    if (c.m_yHigh.enabled) ymax = std::max(ymax, c.m_yHigh.value);
    else c.m_yHigh.value = ymax;
    // Bars stand on the axis, so it has to be zero. This comes after the limits, which could
    // otherwise move it.
    if (c.m_bars) ymin = 0.0;
    // A flat series would make scale 0 and YPixel divide by it. Points that are all 3.0 get the
    // range 2 to 4 and run through the middle.
    if (ymin == ymax) {
        ymin -= 1.0;
        ymax += 1.0;
    }
}

// Margins come from a wide sample number: its full width at the left for the scale, half of it at
// the right for labels centred on the edge, and two text rows above and below. Needs the chart's
// font selected.
void CChartPainter::PlotArea() {
    const CSize text = dc.GetTextExtent("-999.9999");
    left = b.left + text.cx;
    right = b.right - text.cx / 2;
    bottom = b.bottom - 2 * text.cy;
    top = b.top + 2 * text.cy;
    W = right - left;
    H = bottom - top;
    scale = std::fabs(ymax - ymin) / H;
    // Half a cell, which moves Px from the left edge of a bar's cell to its centre.
    if (c.m_bars) barOffset = FloorPixel(W / (2.0 * n));
}

// Puts the ticks, labels, bands and grid lines of the y axis: ten equal steps, or whole counts for
// a histogram.
void CChartPainter::ValueScale() {
    dc.SetTextAlign(TA_RIGHT | TA_BASELINE);
    const double step = (ymax - ymin) / 10.0;
    const double high = HistogramHigh();
    int k = 1;
    int lines = 10;
    if (c.m_histogram) {
        // Counts per tick, kept whole. With high 47, k is 5 and there are 9 steps, labelled 0 to
        // 45; with high 7, k is 1 and the labels run from 0 to 7.
        k = high < 10.0 ? 1 : RoundPixel(high / 10.0);
        lines = FloorPixel(high / k);
    }
    const int band = int(H) / 10;
    // A limit's own label says more than the scale's beside it.
    const std::vector<int> limitRows = c.m_histogram ? std::vector<int>() : LimitLabelRows();
    const int textHeight = dc.GetTextExtent("0").cy;
    for (int i = 0; i <= lines; ++i) {
        const int y = c.m_histogram ? bottom - CeilPixel(H / high * k * i) : bottom - band * i;
        CString label;
        if (c.m_histogram) label = FormatString("%d", k * i);
        else label = ValueText(c.m_bars ? 2 : c.m_precision, ymin + i * step);
        Line(tools.gridPen, left, y, left - 3, y);
        // A scale label is dropped when a limit's label is less than one text height away, but its
        // tick and grid line stay. With text 13 pixels high, a distance of 12 hides it and 13 does
        // not.
        const bool covered =
            std::any_of(limitRows.begin(), limitRows.end(), [&](int row) { return std::abs(row - y) < textHeight; });
        if (!covered) dc.TextOut(left - 3, y, label);
        // Shades every second strip, the one below the odd tick. FillRect leaves out the bottom
        // row, so outside histograms the grid line of the tick below survives; this tick's own
        // line is drawn after the fill.
        if (c.m_graphBands && i % 2 == 1) {
            const CRect shaded(left, y, right, y + band);
            dc.FillRect(&shaded, &tools.bandBrush);
        }
        if (c.m_horzGrid) Line(tools.gridPen, left, y, right, y);
    }
}

// Bars divide the width into nPos cells, other points into nPos - 1 gaps. Five bars over 400
// pixels have their centres at 40, 120, 200, 280 and 360; five points of a line stand at 0, 100,
// 200, 300 and 400, on both edges.
int CChartPainter::Px(int i) const {
    if (c.m_bars) return FloorPixel(double(i) / nPos * W) + left + barOffset;
    // A single point stands where every longer series starts.
    if (nPos < 2) return left + barOffset;
    return FloorPixel(double(i) / (nPos - 1) * W) + left + barOffset;
}

// Besides labelling the axis, this settles xmin, xmax and nPos for X-Y plots, so it has to run
// before the series are drawn.
void CChartPainter::XLabels() {
    if (n < 2) return;
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    // Neighbouring labels sit on two rows, so that long ones do not run into each other.
    int previous = 0;
    auto label = [&](int i, const CString& text) {
        // Switches between 2 pixels and one text height below the axis: the first label sits high,
        // the second low, the third high again.
        const int offset = previous != 2 ? 2 : dc.GetTextExtent(text).cy;
        previous = offset;
        const int x = Px(i);
        Line(tools.axisPen, x, bottom, x, bottom + 3);
        dc.TextOut(x, bottom + offset, text);
        if (c.m_vertGrid && i > 0) Line(tools.gridPen, x, bottom, x, top);
    };
    if (c.m_plotXY) {
        // The user's x limits are taken as they are, not widened by the points as the y limits
        // are.
        if (c.m_xAxisOn) {
            xmin = c.m_xLow;
            xmax = c.m_xHigh;
        } else {
            xmin = kNoLow;
            xmax = kNoHigh;
            for (const CDataPoint* p : mainSeries) {
                xmin = std::min(xmin, p->m_x);
                xmax = std::max(xmax, p->m_x);
            }
            // A second series of one point is not drawn, so it does not stretch the axis either.
            if (secondSeries.size() >= 2)
                for (const CDataPoint* p : secondSeries) {
                    xmin = std::min(xmin, p->m_x);
                    xmax = std::max(xmax, p->m_x);
                }
        }
        // Points of one x value: a range to place them in, as the y axis has.
        if (xmin == xmax) {
            xmin -= 1.0;
            xmax += 1.0;
        }
        nPos = 10;
        // Ten labels enclose nine steps: a range of 0 to 18 is labelled 0, 2, 4 and so on up to
        // 18.
        for (int i = 0; i < 10; ++i) label(i, FormatString("%.*lf", 2, xmin + i * (xmax - xmin) / 9.0));
        return;
    }
    // Keeps long series to at most nine labels: 25 points give a step of 3 and the labels 1, 4, 7
    // up to 25; 100 points give a step of 12, from 1 to 97.
    const int step = n > 10 ? int(std::ceil(n / 9.0)) : 1;
    for (int i = 0; i < n; i += step)
        label(i, c.m_histogram ? FormatString("%.*lf", int(c.m_precision), i * c.m_cellWidth + c.m_cellStart)
                               : FormatString("%d", i + 1));
    // The last point may have no label when some are skipped, so a longer tick marks the end of
    // the axis.
    if (step > 1) Line(tools.axisPen, right, bottom, right, bottom + 8);
}

// Draws each point in the style of the chart and notes the lowest and highest place for
// ExtremeValues. Both line styles rely on the device's current position staying at the previous
// point, which the markers and rectangles leave alone.
void CChartPainter::MainSeries() {
    const double high = HistogramHigh();
    for (int i = 0; i < n; ++i) {
        const CDataPoint& p = *mainSeries[size_t(i)];
        int y = YPixel(p.m_y);
        const int x = c.m_plotXY ? XyPixel(p.m_x) : Px(i);
        if (c.m_bars && !c.m_histogram) {
            dc.SelectObject(&tools.bluePen);
            // Three sides are enough; Frame draws the axis that closes the bar below.
            dc.MoveTo(x - half, bottom);
            dc.LineTo(x - half, y);
            dc.LineTo(x + half, y);
            dc.LineTo(x + half, bottom);
        } else if (c.m_histogram) {
            // Counts are measured from zero against HistogramHigh, as ValueScale places its ticks,
            // not with YPixel. With H 400 and high 10, a count of 3 is 120 pixels tall; rounding
            // up keeps a tiny count visible.
            y = bottom - CeilPixel(H / high * p.m_y);
            dc.SelectObject(&tools.bluePen);
            dc.SelectObject(&tools.whiteBrush);
            dc.Rectangle(x - half, y, x + half, bottom);
            dc.SelectObject(&tools.axisPen);
            dc.SelectObject(&tools.blackBrush);
            // Joins the tops of the cells at their centres. The line follows its cell's rectangle,
            // whose white fill would otherwise cover it.
            if (i == 0) dc.MoveTo(x, y);
            else dc.LineTo(x, y);
            dc.Ellipse(x - m, y - m, x + m, y + m);
        } else if (c.m_scatter) {
            const int d = FloorPixel(W / 75.0);
            Line(tools.axisPen, x - d, y + d, x + d, y - d);
            Line(tools.axisPen, x + d, y + d, x - d, y - d);
        } else {
            if (i == 0) dc.MoveTo(x, y);
            else ContinueLine(x, y);
            bool outside = false;
            auto [pen, brush] = MarkerTools(p.m_y, &outside);
            // Shape and colour both tell the state: a disc is out of tolerance, a square is
            // within.
            if (outside) Disc(*brush, {x, y}, m);
            else Square(*brush, {x, y});
            if (p.m_x == 1.0) Ring(*pen, {x, y}, 2 * m);
            // Main points are recorded in this style alone; bars, histograms and scatter plots
            // leave no record of them to hit or select.
            if (c.m_rebuildIndex) c.m_pointIndex.AddTail(new CDataIndex(p.m_index, CDataIndex::kValue, {x, y}, p.m_y));
        }
        // On ties the first stays.
        if (!lowest.found || y > lowest.position.y) lowest = {{x, y}, p.m_y, true};
        // Smaller rows are higher. Rows are compared, not values, so two values that fall into the
        // same pixel row count as a tie.
        if (!highest.found || y < highest.position.y) highest = {{x, y}, p.m_y, true};
    }
}

// Draws the y2 of each main point as a green line at the x positions of the main series, recording
// each place under its point's index.
void CChartPainter::SecondValues() {
    for (int i = 0; i < n; ++i) {
        const CDataPoint& p = *mainSeries[size_t(i)];
        dc.SelectObject(&tools.greenPen);
        dc.SelectObject(&tools.greenBrush);
        const CPoint at(Px(i), YPixel(p.m_y2));
        if (c.m_rebuildIndex) c.m_pointIndex.AddTail(new CDataIndex(p.m_index, CDataIndex::kSecondValue, at, p.m_y2));
        // Marker -1 breaks the line without a mark, -2 starts a new stretch with one.
        if (i == 0 || p.m_index == -1) {
            // The first point takes this way too: the line starts there without a mark.
            dc.MoveTo(at);
            continue;
        }
        if (p.m_index == -2) dc.MoveTo(at);
        else dc.LineTo(at);
        Square(tools.greenBrush, at);
    }
}

// Places the points by their own x value, in the range XLabels finds for an X-Y plot. They leave
// no records, so they cannot be hit or selected.
void CChartPainter::SecondSeries() {
    for (size_t i = 0; i < secondSeries.size(); ++i) {
        const CPoint at(XyPixel(secondSeries[i]->m_x), YPixel(secondSeries[i]->m_y));
        dc.SelectObject(&tools.bluePen);
        if (i == 0) dc.MoveTo(at);
        else dc.LineTo(at);
        Square(tools.blueBrush, at);
    }
}

// Turns a value on the cell axis into a pixel column. The cell start is the centre of the first
// cell, so the axis begins half a cell earlier. With start 10, width 2 and 5 cells it runs from 9
// to 19: over 500 pixels the value 14 lies 250 from the left, the centre of the third cell. On
// false, x is left unchanged.
bool CChartPainter::VerticalX(double value, int& x) const {
    const double cells = nPos * c.m_cellWidth;
    // Without cells there is no place for the line.
    if (cells == 0.0) return false;
    const double firstEdge = c.m_cellStart - c.m_cellWidth / 2.0;
    x = left + FloorPixel((value - firstEdge) / cells * W);
    return true;
}

void CChartPainter::Vertical(CPen& pen, int x) { Line(pen, x, bottom, x, top); }

void CChartPainter::HorizontalLimit(CPen& pen, double value) {
    // Truncates the distance from the bottom, not the row, and so can differ from YPixel by one
    // pixel. LimitLabelRows uses the same formula and has to be changed with it.
    const int y = bottom - Pixel((value - ymin) / scale);
    Line(pen, left, y, right - 3, y);
    Text(TA_RIGHT | TA_BASELINE, left - 7, y, ValueText(c.m_precision, value));
}

// Lets ValueScale, which runs before the lines are drawn, know where their labels will stand. Bar
// charts return no rows, as these lines do not run horizontally there.
std::vector<int> CChartPainter::LimitLabelRows() const {
    std::vector<int> rows;
    if (c.m_bars) return rows;
    auto add = [&](const CChartLine& line) {
        if (line.enabled) rows.push_back(bottom - Pixel((line.value - ymin) / scale));
    };
    add(c.m_ucl);
    add(c.m_lcl);
    for (int level = 0; level < 2; ++level) {
        add(c.m_upperSigma[level]);
        add(c.m_lowerSigma[level]);
    }
    return rows;
}

// Tries the rows in turn and records the one taken. With labels 13 high and one placed at 200 to
// 213, a line at 205 finds 205 and 192 blocked and gets 218.
int CChartPainter::RightLabelTop(int y, const CSize& size) {
    auto fits = [&](int top) {
        // This top is the row being tried and hides the member, the plot's upper edge; the local
        // one below does the same.
        const CRect r(right - size.cx / 2, top, right + size.cx / 2, top + size.cy);
        // The x labels begin two pixels below the axis, so a label may end at the axis row itself
        // but no lower.
        if (r.bottom > bottom + 1) return false;
        for (const CRect& placed : rightLabels) {
            CRect common;
            if (common.IntersectRect(r, placed)) return false;
        }
        return true;
    };
    int top = y;
    if (!fits(top)) top = y - size.cy;
    for (int k = 1; !fits(top) && k <= int(rightLabels.size()) + 1; ++k) top = y + k * size.cy;
    // Without a free row the label goes below its line after all: overlapping is preferred to
    // losing it.
    if (!fits(top)) top = y;
    rightLabels.push_back(CRect(right - size.cx / 2, top, right + size.cx / 2, top + size.cy));
    return top;
}

// The label is centred on the right edge; PlotArea keeps half a sample label's width free there.
void CChartPainter::HorizontalTolerance(CPen& pen, double value, bool label) {
    const int y = YPixel(value);
    Line(pen, left, y, right, y);
    if (!label) return;
    const CString text = ValueText(c.m_precision, value);
    Text(TA_CENTER | TA_TOP, right, RightLabelTop(y, dc.GetTextExtent(text)), text);
}

// Outside bar charts the lines run horizontally on the y axis; in a histogram drawn with bars they
// run vertically, where VerticalX finds their value among the cells.
bool CChartPainter::ReferenceLines() {
    const bool barLines = c.m_bars;
    const bool cellLines = c.m_bars && c.m_histogram;
    int x = 0;
    // An upper line stands anywhere, a lower one only right of the value axis.
    auto upper = [&](CPen& pen, const CChartLine& line) {
        if (!line.enabled) return;
        if (!barLines) HorizontalLimit(pen, line.value);
        else if (VerticalX(line.value, x)) Vertical(pen, x);
    };
    auto lower = [&](CPen& pen, const CChartLine& line) {
        if (!line.enabled) return;
        if (!barLines) HorizontalLimit(pen, line.value);
        else if (VerticalX(line.value, x) && x - left > 0) Vertical(pen, x);
    };
    upper(tools.limitPen, c.m_ucl);
    lower(tools.limitPen, c.m_lcl);
    for (int level = 0; level < 2; ++level) {
        upper(tools.sigmaPen, c.m_upperSigma[level]);
        lower(tools.sigmaPen, c.m_lowerSigma[level]);
    }
    if (c.m_lowerTol.enabled) {
        if (!barLines) HorizontalTolerance(tools.tolerancePen, c.m_lowerTol.value, true);
        else if (VerticalX(c.m_lowerTol.value, x) && x - left > 0) Vertical(tools.tolerancePen, x);
    }
    if (c.m_nominal.enabled) {
        if (!cellLines) {
            HorizontalTolerance(tools.nominalPen, c.m_nominal.value, false);
        } else if (VerticalX(c.m_nominal.value, x)) {
            Vertical(tools.nominalPen, x);
            const CString label = ValueText(c.m_precision, c.m_nominal.value);
            // Bottom-aligned one text height above the plot, in the upper of the two margin rows,
            // so the row next to the plot stays free.
            Text(TA_CENTER | TA_BOTTOM, x, top - dc.GetTextExtent(label).cy, label);
        }
    }
    if (c.m_upperTol.enabled) {
        if (!cellLines) HorizontalTolerance(tools.tolerancePen, c.m_upperTol.value, true);
        else if (VerticalX(c.m_upperTol.value, x)) Vertical(tools.tolerancePen, x);
    }
    bool widened = false;
    if (c.m_xbar.enabled) {
        const double value = c.m_xbar.value;
        if (!cellLines) {
            // An x-bar outside the axis becomes its new limit in the control. For points from 10
            // to 20 and an x-bar of 25 the upper limit turns into 25, but this drawing keeps its
            // old scale; the result tells OnDraw to draw again.
            if (value < c.m_yLow.value) {
                c.SetYaxisLow(value, true);
                widened = true;
            }
            if (value > c.m_yHigh.value) {
                c.SetYaxisHigh(value, true);
                widened = true;
            }
            HorizontalTolerance(tools.bluePen, value, true);
        } else if (VerticalX(value, x) && x - left > 0) {
            Vertical(tools.bluePen, x);
        }
    }
    return widened;
}

// Labels the highest and lowest point, 5 pixels clear of each. Bars get the highest alone, without
// decimals. Draw calls this for two points or more, so both places have been found.
void CChartPainter::ExtremeValues() {
    if (c.m_bars) {
        Text(TA_CENTER | TA_BOTTOM, highest.position.x, highest.position.y - 5, ValueText(0, highest.value));
        return;
    }
    Text(TA_CENTER | TA_TOP, lowest.position.x, lowest.position.y + 5, ValueText(c.m_precision, lowest.value));
    Text(TA_CENTER | TA_BOTTOM, highest.position.x, highest.position.y - 5, ValueText(c.m_precision, highest.value));
    for (const CExtreme* extreme : {&lowest, &highest}) {
        // The reference lines were drawn after the series and may cross these two markers, so they
        // are painted once more on top.
        Square(*MarkerTools(extreme->value, nullptr).second, extreme->position);
    }
}

// Drawn late, because the white fill of the histogram cells and the grid lines touch the axes.
void CChartPainter::Frame() {
    Line(tools.axisPen, left, bottom, right, bottom);
    Line(tools.axisPen, left, bottom, left, top);
}

// Goes through the records, not the points. The key of a note is the record's position in that
// list, while the selection is matched by the host's index; a point and its second value share
// one, so both are marked.
void CChartPainter::SelectionAndNotes() {
    LONG key = 0;
    for (POSITION pos = c.m_pointIndex.GetHeadPosition(); pos; ++key) {
        const auto* record = static_cast<const CDataIndex*>(c.m_pointIndex.GetNext(pos));
        const CPoint at = record->m_position;
        const CString note = c.GetNoteText(key, kNoteLength);
        if (record->m_index == c.m_selectedRecord) {
            const short style = c.m_selectionStyle;
            // Style 1 is a black ring, style 2 a wider blue ring with the value in a box, and
            // style 3 both.
            if (style == 1 || style == 3) Ring(tools.axisPen, at, 2 * m);
            if (style == 2 || style == 3) {
                Ring(tools.bluePen, at, 3 * m);
                const CString value = ValueText(c.m_precision, record->m_value);
                // The note joins the value as a second line only while notes are hidden; when they
                // are shown, the line below draws it in a box of its own.
                Box(at, value, !note.IsEmpty() && !c.m_notesShown ? note : CString());
            }
        }
        if (c.m_notesShown && !note.IsEmpty()) Box(at, note, {});
    }
}

// Draws one or two centred lines in a white box that hangs down from the point, with a grey margin
// around it.
void CChartPainter::Box(CPoint at, const CString& first, const CString& second) {
    const CSize firstSize = dc.GetTextExtent(first);
    const CSize secondSize = second.IsEmpty() ? CSize(0, 0) : dc.GetTextExtent(second);
    // Half the width of the box: 0.6 of the wider text, so a text of 100 pixels gets a box of 120.
    const int h = RoundPixel(0.6 * std::max(firstSize.cx, secondSize.cx));
    const int t = second.IsEmpty() ? firstSize.cy : secondSize.cy;
    CRect firstLine(at.x - h, at.y, at.x + h, at.y + t);
    CRect secondLine(at.x - h, at.y + t, at.x + h, at.y + 2 * t);
    const CRect box(at.x - h, at.y, at.x + h, second.IsEmpty() ? firstLine.bottom : secondLine.bottom);
    const int d = box.Height() / 3;
    CRect margin = box;
    margin.InflateRect(d, d);
    dc.SelectObject(&tools.gridPen);
    dc.SelectObject(&tools.greyBrush);
    dc.Rectangle(&margin);
    dc.SelectObject(&tools.whiteBrush);
    dc.Rectangle(&box);
    dc.FrameRect(&box, &tools.blackBrush);
    // DT_NOPREFIX keeps an ampersand in a note as a character instead of underlining the next one.
    dc.DrawText(first, &firstLine, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (!second.IsEmpty()) dc.DrawText(second, &secondLine, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// A value equal to a tolerance is still within it. The flag starts as true and the last branch
// clears it, so a new out-of-tolerance case has to come before that branch.
std::pair<CPen*, CBrush*> CChartPainter::MarkerTools(double value, bool* outOfTolerance) {
    bool outside = true;
    std::pair<CPen*, CBrush*> chosen{&tools.greenPen, &tools.greenBrush};
    if (c.m_upperTol.enabled && value > c.m_upperTol.value) chosen = {&tools.limitPen, &tools.redBrush};
    else if (c.m_lowerTol.enabled && value < c.m_lowerTol.value) chosen = {&tools.bluePen, &tools.blueBrush};
    else outside = false;
    if (outOfTolerance) *outOfTolerance = outside;
    return chosen;
}

void CChartPainter::Line(CPen& pen, int x1, int y1, int x2, int y2) {
    dc.SelectObject(&pen);
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

// The series line in the axis pen. Dense series stack their points in one pixel column: there a
// one-pixel segment is a run of that column, and filling the run draws the same pixels in half the time.
void CChartPainter::ContinueLine(int x, int y) {
    // MoveTo returns the position it leaves, which is the previous point of the series; that is
    // how the start of the segment is known without storing it.
    const CPoint from = dc.MoveTo(x, y);
    if (from.x == x && tools.w == 0) {
        // FillRect leaves out the right column and the bottom row, hence the two + 1: from row 100
        // to 103 the run fills 100 to 103. The current position already stands at the new point
        // for the next segment.
        const CRect run(x, std::min(from.y, y), x + 1, std::max(from.y, y) + 1);
        dc.FillRect(&run, &tools.blackBrush);
        return;
    }
    // Not a run of one column: go back to the start and draw the segment as a normal line.
    dc.MoveTo(from);
    dc.SelectObject(&tools.axisPen);
    dc.LineTo(x, y);
}

void CChartPainter::Text(UINT align, int x, int y, const CString& text) {
    dc.SetTextAlign(align);
    dc.TextOut(x, y, text);
}

// A marker's pen and brush have one colour, so the fill alone draws it: thousands of markers stay quick.

void CChartPainter::Square(CBrush& brush, CPoint p) {
    // The square is 2 * m pixels on each side. FillRect uses neither the selected pen nor brush,
    // so the caller's selections stay.
    const CRect square(p.x - m, p.y - m, p.x + m, p.y + m);
    dc.FillRect(&square, &brush);
}

void CChartPainter::Disc(CBrush& brush, CPoint p, int radius) {
    // Leaves the null pen selected, so whatever draws an outline next has to select its own pen,
    // as Line, Ring and ContinueLine do.
    dc.SelectStockObject(NULL_PEN);
    dc.SelectObject(&brush);
    dc.Ellipse(p.x - radius, p.y - radius, p.x + radius, p.y + radius);
}

void CChartPainter::Ring(CPen& pen, CPoint p, int radius) {
    dc.SelectObject(&pen);
    // Coincident ends: the whole circle.
    dc.Arc(p.x - radius, p.y - radius, p.x + radius, p.y + radius, p.x + radius, p.y, p.x + radius, p.y);
}

// Draws the whole chart whatever part is invalid, in one pass or two.
void CChartCtrl::OnDraw(CDC* pdc, const CRect& rcBounds, const CRect&) {
    if (!pdc) return;
    if (!CChartPainter(*this, *pdc, rcBounds).Draw()) return;
    // The x-bar widened the y axis: what was drawn and recorded used the narrower one.
    m_pointIndex.DeleteAll();
    // Draw switched recording off at its end; without this the second pass would leave the emptied
    // index empty.
    m_rebuildIndex = true;
    // The result can be ignored: the x-bar now is the limit itself, no longer outside it, so the
    // axis does not widen again.
    CChartPainter(*this, *pdc, rcBounds).Draw();
}
