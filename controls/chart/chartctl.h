// The chart control: run, control, bar and histogram charts, scatter and X-Y plots of the points its
// host adds, with limit, tolerance and sigma lines, notes and one selectable point. It keeps only what
// the host hands it, draws on its own window and, through Print, into a device context of the host's.
#pragma once
#include "framework/core/coll.h"
#include "framework/gui/olecontrol.h"
#include "framework/gui/wnd.h"

class CDC;

// A line of the chart (limit, tolerance, nominal, x-bar, sigma level, axis end): value and switch.
struct CChartLine {
    double value = 0.0;
    bool enabled = false;
};

class CChartCtrl : public COleControl, public CWnd {
    DECLARE_DYNAMIC(CChartCtrl)
public:
    explicit CChartCtrl(const OrnControlSite* site);
    ~CChartCtrl() override;

    // Hidden and without a parent until the host places it.
    BOOL CreateControlWindow();

    // Properties.
    CString GetXLabel() { return m_xLabel; }
    void SetXLabel(const CString& label);
    CString GetYLabel() { return m_yLabel; }
    void SetYLabel(const CString& label);
    bool GetMetric() { return m_metric; }
    void SetMetric(bool metric);
    short Getprecision() { return m_precision; }
    void Setprecision(short precision);

    // Methods.
    bool AddDataPoint(short pos, double x, double y);
    void DeleteAll();
    // pdc is the host's device context, rect a rectangle in its logical units.
    void Print(CDC* pdc, const RECT* rect);
    void DrawUcl(double value, bool enable);
    void DrawLowerControlLimit(double value, bool enable);
    void SetChartToBars(bool bars);
    void SetLowerTol(double value, bool enable);
    void SetUpperTol(double value, bool enable);
    void SetXaxisLow(double value, bool enable);
    // The x axis switch belongs to SetXaxisLow.
    void SetXaxisHigh(double value, bool);
    void SetYaxisLow(double value, bool enable);
    void SetYaxisHigh(double value, bool enable);
    void HorizontalGridLines(bool on);
    void ShowGraphBars(bool on);
    void DrawScatter(bool on);
    void VertGridLines(bool on);
    void Xbar(double value, bool enable);
    void PlotPoint(double x, double y, bool enable);
    void SetNominal(double value, bool enable);
    void SetChartForHistogram(bool on);
    void HistogramCellWidth(double width);
    double HistogramCellStart(double start);
    void DrawSigmaLvl(double value, short level, bool enable);
    bool ExceedsLimits(bool checkControlLimits);
    bool AddDataPt(short pos, double x, double y, double y2);
    void DualPlot(LONG mode);
    void UseDblLines(bool doubleWidth);
    void SelectedRecord(short record, short style);
    bool AddIndexedNote(short index, const CString& text);
    void ShowNotes(bool show);
    void PlotXY(bool on);

    // Draws the whole chart inside the bounds, given in device pixels of the context.
    void OnDraw(CDC* pdc, const CRect& rcBounds, const CRect& rcInvalid);
    // The text of the first note of the key, cut to maxLength characters with " >>>" after a cut;
    // empty when the key has no note.
    CString GetNoteText(LONG key, int maxLength) const;
    // The host index of the first hit-test record within 4 pixels of the point, else -1.
    LONG HitTest(CPoint point) const;
    INT_PTR ShowPropertyPage();

    const CObList& GetDataPoints() const { return m_dataPoints; }
    const CObList& GetSecondSeries() const { return m_secondSeries; }
    const CObList& GetNotes() const { return m_notes; }
    const CObList& GetPointIndex() const { return m_pointIndex; }
    LONG GetDualPlotMode() const { return m_dualPlot; }
    short GetSelectedRecord() const { return m_selectedRecord; }
    short GetSelectionStyle() const { return m_selectionStyle; }
    bool AreNotesShown() const { return m_notesShown; }

protected:
    void OnPaint() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;

private:
    friend class CChartPainter;

    CObList m_dataPoints;
    CObList m_secondSeries;
    CObList m_notes;
    CObList m_pointIndex;
    bool m_rebuildIndex = true;

    CString m_xLabel = "X Label";
    CString m_yLabel;
    bool m_metric = false;
    short m_precision = 4;

    bool m_plotXY = false;
    bool m_bars = false;
    bool m_histogram = false;
    double m_cellWidth = 0.0;
    double m_cellStart = 0.0;
    bool m_scatter = false;
    bool m_horzGrid = false;
    bool m_vertGrid = false;
    bool m_graphBands = false;
    // Only mode 1 draws the second values.
    LONG m_dualPlot = 0;

    CChartLine m_ucl;
    CChartLine m_lcl;
    CChartLine m_upperTol;
    CChartLine m_lowerTol;
    CChartLine m_nominal;
    CChartLine m_xbar;
    CChartLine m_upperSigma[2];
    CChartLine m_lowerSigma[2];
    bool m_valueScaleShown = true;

    CChartLine m_yLow;
    CChartLine m_yHigh;
    double m_xLow = 0.0;
    double m_xHigh = 0.0;
    bool m_xAxisOn = false;
    // Kept for the host, not drawn.
    double m_plotPointX = 0.0;
    double m_plotPointY = 0.0;
    bool m_plotPointOn = false;

    short m_selectedRecord = -1;
    short m_selectionStyle = 0;
    bool m_notesShown = false;
    int m_lineWidth = 1;
};
