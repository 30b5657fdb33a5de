// The host wrapper of the chart control. Where the control takes a boolean the wrapper passes a 32-bit
// flag (non-zero is true); only PlotXY passes a boolean. Without the control, Create fails, queries
// answer 0 and commands answer kControlNotAvailable.
#pragma once
#include "controls/chart/chartids.h"
#include "ornvik/machine/hosts/controlwrapper.h"

class CDC;

class CChart : public CControlWrapper {
    DECLARE_DYNAMIC(CChart)
public:
    static constexpr const char* kClassId = kChartClassId;
    using enum EChartDispid;

    const char* GetClsid() const override { return kClassId; }
    const char* GetWrapperName() const override { return "CChart"; }

    CString GetXLabel() { return GetString(dispidXLabel); }
    LONG SetXLabel(const char* text) { return Put(dispidXLabel, text); }
    CString GetYLabel() { return GetString(dispidYLabel); }
    LONG SetYLabel(const char* text) { return Put(dispidYLabel, text); }
    BOOL GetMetric() { return GetBool(dispidMetric); }
    LONG SetMetric(BOOL metric) { return Put(dispidMetric, metric != FALSE); }
    short Getprecision() { return GetShort(dispidPrecision); }
    LONG Setprecision(short precision) { return Put(dispidPrecision, precision); }

    BOOL AddDataPoint(short index, double x, double y);
    LONG DeleteAll();
    // Draws the chart into the caller's device context, inside a rectangle in its logical units.
    LONG Print(CDC* dc, const RECT* rect);
    LONG DrawUcl(double value, LONG flag);
    LONG DrawLowerControlLimit(double value, LONG flag);
    LONG SetChartToBars(LONG flag);
    LONG SetLowerTol(double value, LONG flag);
    LONG SetUpperTol(double value, LONG flag);
    LONG SetXaxisLow(double value, LONG flag);
    LONG SetXaxisHigh(double value, LONG flag);
    LONG SetYaxisLow(double value, LONG flag);
    LONG SetYaxisHigh(double value, LONG flag);
    LONG HorizontalGridLines(LONG flag);
    LONG ShowGraphBars(LONG flag);
    LONG DrawScatter(LONG flag);
    LONG VertGridLines(LONG flag);
    LONG Xbar(double value, LONG flag);
    LONG PlotPoint(double x, double y, LONG flag);
    LONG SetNominal(double value, LONG flag);
    LONG SetChartForHistogram(LONG flag);
    LONG HistogramCellWidth(double width);
    double HistogramCellStart(double start);
    LONG DrawSigmaLvl(double value, short level, LONG flag);
    BOOL ExceedsLimits(LONG flag);
    BOOL AddDataPt(short index, double x, double y, double z);
    LONG DualPlot(LONG flag);
    LONG UseDblLines(LONG flag);
    LONG SelectedRecord(short first, short second);
    BOOL AddIndexedNote(short index, const char* note);
    LONG ShowNotes(LONG flag);
    LONG PlotXY(bool on);
    LONG AboutBox();

    LONG GetBackColor() { return GetLong(DISPID_BACKCOLOR); }
    LONG SetBackColor(LONG color) { return Put(DISPID_BACKCOLOR, color); }
    LONG GetForeColor() { return GetLong(DISPID_FORECOLOR); }
    LONG SetForeColor(LONG color) { return Put(DISPID_FORECOLOR, color); }
};
