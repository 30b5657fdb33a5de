// The identity of the chart control for its hosts: class identifier, dispatch ids of its properties
// and methods (their place in the interface) and of its event.
#pragma once
#include "framework/gui/wintypes.h"

inline constexpr const char* kChartClassId = "{0ADA6E03-B34C-43C1-AD0F-47B673B230DD}";

enum EChartDispid : DISPID {
    // Properties.
    dispidXLabel = 1,
    dispidYLabel = 2,
    dispidMetric = 3,
    dispidPrecision = 4,
    // Methods.
    dispidAddDataPoint = 5,
    dispidDeleteAll = 6,
    dispidPrint = 7,
    dispidDrawUcl = 8,
    dispidDrawLowerControlLimit = 9,
    dispidSetChartToBars = 10,
    dispidSetLowerTol = 11,
    dispidSetUpperTol = 12,
    dispidSetXaxisLow = 13,
    dispidSetXaxisHigh = 14,
    dispidSetYaxisLow = 15,
    dispidSetYaxisHigh = 16,
    dispidHorizontalGridLines = 17,
    dispidShowGraphBars = 18,
    dispidDrawScatter = 19,
    dispidVertGridLines = 20,
    dispidXbar = 21,
    dispidPlotPoint = 22,
    dispidSetNominal = 23,
    dispidSetChartForHistogram = 24,
    dispidHistogramCellWidth = 25,
    dispidHistogramCellStart = 26,
    dispidDrawSigmaLvl = 27,
    dispidExceedsLimits = 28,
    dispidAddDataPt = 29,
    dispidDualPlot = 30,
    dispidUseDblLines = 31,
    dispidSelectedRecord = 32,
    dispidAddIndexedNote = 33,
    dispidShowNotes = 34,
    dispidPlotXY = 35,
};

// ReturnSelectedID(short host index): a left click selected a point.
inline constexpr DISPID eventidReturnSelectedID = 1;

// Bit 15 of a point number sends AddDataPoint's point to the second series; precision takes it as
// the switch to dual plot mode 2.
inline constexpr short kChartSecondSeriesBit = short(0x8000);

// The control's texts in the string table: its own numbers plus this.
inline constexpr UINT kChartStringBase = 6300000;
