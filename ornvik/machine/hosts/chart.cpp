/*
 * Forwards each chart method to the control as a call by dispatch id, with the arguments packed
 * into variants in the order the control expects. Call returns a status, while CallBool and
 * CallDouble return the control's answer in its place. No chart data is kept on this side.
 */
#include "ornvik/machine/hosts/chart.h"

IMPLEMENT_DYNAMIC(CChart, CControlWrapper)

BOOL CChart::AddDataPoint(short index, double x, double y) { return CallBool(dispidAddDataPoint, {index, x, y}); }

// The empty argument list comes from the default of Call.
LONG CChart::DeleteAll() { return Call(dispidDeleteAll); }

// Both arguments travel as bare pointers, so the device context and the rectangle must stay valid
// until the call returns.
LONG CChart::Print(CDC* dc, const RECT* rect) {
    return Call(dispidPrint, {COleVariant::FromPointer(dc), COleVariant::FromPointer(rect)});
}

LONG CChart::DrawUcl(double value, LONG flag) { return Call(dispidDrawUcl, {value, flag}); }

LONG CChart::DrawLowerControlLimit(double value, LONG flag) { return Call(dispidDrawLowerControlLimit, {value, flag}); }

LONG CChart::SetChartToBars(LONG flag) { return Call(dispidSetChartToBars, {flag}); }

LONG CChart::SetLowerTol(double value, LONG flag) { return Call(dispidSetLowerTol, {value, flag}); }

LONG CChart::SetUpperTol(double value, LONG flag) { return Call(dispidSetUpperTol, {value, flag}); }

LONG CChart::SetXaxisLow(double value, LONG flag) { return Call(dispidSetXaxisLow, {value, flag}); }

LONG CChart::SetXaxisHigh(double value, LONG flag) { return Call(dispidSetXaxisHigh, {value, flag}); }

LONG CChart::SetYaxisLow(double value, LONG flag) { return Call(dispidSetYaxisLow, {value, flag}); }

LONG CChart::SetYaxisHigh(double value, LONG flag) { return Call(dispidSetYaxisHigh, {value, flag}); }

LONG CChart::HorizontalGridLines(LONG flag) { return Call(dispidHorizontalGridLines, {flag}); }

LONG CChart::ShowGraphBars(LONG flag) { return Call(dispidShowGraphBars, {flag}); }

LONG CChart::DrawScatter(LONG flag) { return Call(dispidDrawScatter, {flag}); }

LONG CChart::VertGridLines(LONG flag) { return Call(dispidVertGridLines, {flag}); }

LONG CChart::Xbar(double value, LONG flag) { return Call(dispidXbar, {value, flag}); }

LONG CChart::PlotPoint(double x, double y, LONG flag) { return Call(dispidPlotPoint, {x, y, flag}); }

LONG CChart::SetNominal(double value, LONG flag) { return Call(dispidSetNominal, {value, flag}); }

LONG CChart::SetChartForHistogram(LONG flag) { return Call(dispidSetChartForHistogram, {flag}); }

LONG CChart::HistogramCellWidth(double width) { return Call(dispidHistogramCellWidth, {width}); }

// The return value is the control's answer, not a status, so a 0 can also mean that there is no
// control.
double CChart::HistogramCellStart(double start) { return CallDouble(dispidHistogramCellStart, {start}); }

LONG CChart::DrawSigmaLvl(double value, short level, LONG flag) {
    return Call(dispidDrawSigmaLvl, {value, level, flag});
}

// FALSE is also the answer without a control, so it does not prove that the data lie within the
// limits; ask IsAvailable first where that matters.
BOOL CChart::ExceedsLimits(LONG flag) { return CallBool(dispidExceedsLimits, {flag}); }

// Unlike AddDataPoint this carries a third coordinate and has its own dispatch id, so the two are
// not interchangeable.
BOOL CChart::AddDataPt(short index, double x, double y, double z) {
    return CallBool(dispidAddDataPt, {index, x, y, z});
}

LONG CChart::DualPlot(LONG flag) { return Call(dispidDualPlot, {flag}); }

LONG CChart::UseDblLines(LONG flag) { return Call(dispidUseDblLines, {flag}); }

LONG CChart::SelectedRecord(short first, short second) { return Call(dispidSelectedRecord, {first, second}); }

BOOL CChart::AddIndexedNote(short index, const char* note) { return CallBool(dispidAddIndexedNote, {index, note}); }

LONG CChart::ShowNotes(LONG flag) { return Call(dispidShowNotes, {flag}); }

// The parameter type decides the variant type: bool here, a 32-bit integer in the methods with a
// LONG flag. Changing one changes what the control receives.
LONG CChart::PlotXY(bool on) { return Call(dispidPlotXY, {on}); }

LONG CChart::AboutBox() { return Call(DISPID_ABOUTBOX); }
