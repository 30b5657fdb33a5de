// A stand-in chart under the chart's class identifier: logs every call by the chart's member names with
// its arguments, answers ExceedsLimits as scripted and fires ReturnSelectedID on request.
#include <QLabel>
#include <map>
#include "controls/chart/chartids.h"
#include "framework/gui/olecontrol.h"
#include "recordingchart.h"

namespace {
// The map is built on the first call and the same one is returned from then on, so an iterator
// from one call can be compared with end() of another, as Invoke does.
const std::map<DISPID, const char*>& Names() {
    static const std::map<DISPID, const char*> names = {
        {dispidXLabel, "XLabel"}, {dispidYLabel, "YLabel"}, {dispidMetric, "Metric"},
        {dispidPrecision, "precision"}, {dispidAddDataPoint, "AddDataPoint"}, {dispidDeleteAll, "DeleteAll"},
        {dispidPrint, "Print"}, {dispidDrawUcl, "DrawUcl"}, {dispidDrawLowerControlLimit, "DrawLowerControlLimit"},
        {dispidSetChartToBars, "SetChartToBars"}, {dispidSetLowerTol, "SetLowerTol"},
        {dispidSetUpperTol, "SetUpperTol"}, {dispidSetXaxisLow, "SetXaxisLow"}, {dispidSetXaxisHigh, "SetXaxisHigh"},
        {dispidSetYaxisLow, "SetYaxisLow"}, {dispidSetYaxisHigh, "SetYaxisHigh"},
        {dispidHorizontalGridLines, "HorizontalGridLines"}, {dispidShowGraphBars, "ShowGraphBars"},
        {dispidDrawScatter, "DrawScatter"}, {dispidVertGridLines, "VertGridLines"}, {dispidXbar, "Xbar"},
        {dispidPlotPoint, "PlotPoint"}, {dispidSetNominal, "SetNominal"},
        {dispidSetChartForHistogram, "SetChartForHistogram"}, {dispidHistogramCellWidth, "HistogramCellWidth"},
        {dispidHistogramCellStart, "HistogramCellStart"}, {dispidDrawSigmaLvl, "DrawSigmaLvl"},
        {dispidExceedsLimits, "ExceedsLimits"}, {dispidAddDataPt, "AddDataPt"}, {dispidDualPlot, "DualPlot"},
        {dispidUseDblLines, "UseDblLines"}, {dispidSelectedRecord, "SelectedRecord"},
        {dispidAddIndexedNote, "AddIndexedNote"}, {dispidShowNotes, "ShowNotes"}, {dispidPlotXY, "PlotXY"}};
    return names;
}

// Renders one argument for the log. %g keeps six significant digits, so 2.0 logs as 2 and
// 0.1234567 as 0.123457. Strings get quotes, which tells "5" from 5; the remaining types go
// through ToLong.
CString Argument(const COleVariant& v) {
    switch (v.vt) {
    case VT_R8: return FormatString("%g", v.ToDouble());
    case VT_BSTR: return "\"" + v.ToString() + "\"";
    default: return FormatString("%ld", long(v.ToLong()));
    }
}

class CRecordingChart : public COleControl {
public:
    explicit CRecordingChart(const OrnControlSite* site) : COleControl(site) { SetControlWidget(new QLabel("chart")); }

    LONG Invoke(DISPID dispid, WORD kind, const COleVariantArray& args, COleVariant& result) override {
        switch (dispid) {
        case kChartLogDispid:
            // The log is handed over before it is cleared; a second read straight after gives an
            // empty string.
            result = COleVariant(m_log);
            m_log.clear();
            return S_OK;
        case kChartExceedsDispid:
            m_exceeds = !args.empty() && args[0].ToLong() != 0;
            return S_OK;
        case kChartFireDispid:
            FireEvent(eventidReturnSelectedID, {COleVariant(args.empty() ? short(0) : args[0].ToShort())});
            return S_OK;
        }
        // An id missing from the table is logged as its number instead of being dropped.
        auto name = Names().find(dispid);
        CString line = name == Names().end() ? FormatString("%d", int(dispid)) : CString(name->second);
        // The kind decides the form: putting "Time" to XLabel logs XLabel="Time", a get logs the
        // bare name, and a method call with 1.5 and 2 logs AddDataPoint(1.5,2).
        if (kind == DISPATCH_PROPERTYPUT) line += "=" + (args.empty() ? CString() : Argument(args[0]));
        else if (kind != DISPATCH_PROPERTYGET) {
            line += "(";
            for (size_t i = 0; i < args.size(); ++i) line += (i ? "," : "") + Argument(args[i]);
            line += ")";
        }
        m_log += line + "\n";
        // ExceedsLimits is logged like the rest, then answers the flag last scripted, 0 until
        // then. Ids not listed here leave the caller's result as it was.
        if (dispid == dispidExceedsLimits) result = COleVariant(LONG(m_exceeds ? 1 : 0));
        else if (dispid == dispidAddDataPoint || dispid == dispidAddDataPt || dispid == dispidAddIndexedNote)
            result = COleVariant(LONG(1));
        else if (dispid == dispidHistogramCellStart) result = COleVariant(0.0);
        return S_OK;
    }

private:
    CString m_log;
    bool m_exceeds = false;
};

// The caller receives the new control; no pointer to it is kept here.
COleControl* Make(const OrnControlSite* site) { return new CRecordingChart(site); }

const COleControlClass kClasses[] = {{kChartClassId, &Make}};
}  // namespace

ORNVIK_CONTROL_MODULE(kClasses)
