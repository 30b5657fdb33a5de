// The numbers behind OrnStat's seven charts: subgroups, control limits, level lines, the four
// out-of-control tests, capability indices, histogram cells and the moving day statistics.
//
// Choices where the data leaves the rules open:
// - A subgroup size below 1 (only from a damaged file): the X-bar, range, sigma, raw-data and histogram
//   figures are empty (stop: badSubgroupSize), so nothing divides by it.
// - Subgroup sizes above 25 have no d2 or d3 (both 0): every figure that divides by them comes back
//   empty (std::nullopt, "not available"), and the tests that need that sigma are not run.
// - A histogram whose values are all equal has width 0: all of them go into the first cell.
// - A raw-data chart or histogram with records but none inside the date range has no points; its
//   extremes, mean and cells are empty.
// - The moving charts mark the days after the last full-window day -1 (not drawn), so the line ends
//   at the last moving value.
#pragma once
#include <array>
#include <optional>
#include <vector>
#include "ornstat/model/ornstatdata.h"

double D2Constant(int n);
double D3Constant(int n);

struct ChartPoint {
    double value = 0.0;
    std::int32_t note = 0;  // 1: the point's record, subgroup or day has a note
};

enum class ChartStop {
    none,
    silent,             // too few records: nothing more is drawn, nothing is said
    insufficientData,   // too few records: "There are insufficient data points to create a chart !"
    badSubgroupSize,    // a subgroup size below 1
};

using Figure = std::optional<double>;

// What every display starts from: whether it stops, and the nominal and tolerance lines.
struct ChartFigures {
    ChartStop stop = ChartStop::none;
    double nominal = 0.0, usl = 0.0, lsl = 0.0;
};

// Centre, limits and the four level lines (types 1, 2, -1, -2 in that order).
// The charts of subgroups: the size used (2 for sizes below 2) and the records used, "r + 1 - r + u".
struct SubgroupFigures : ChartFigures {
    int subgroupSize = 0;
    int firstUsed = 0, lastUsed = 0, subgroupCount = 0;
};

struct ControlLines {
    double centre = 0.0;
    Figure sigma, ucl, lcl;
    bool lclShown = true;
    std::array<Figure, 4> levels;
};

struct ControlTests {
    std::array<bool, 4> failed {};
    CString status;  // the failed tests' messages, 1 to 4, joined without separators
};

struct PlotPoint {
    int number = 0;
    double note = 0.0;  // the x argument: 1.0 with a note
    double value = 0.0;
};

struct XBarFigures : SubgroupFigures {
    bool manualLimits = false;
    std::vector<PlotPoint> points;
    double rBar = 0.0;
    ControlLines lines;
    Figure axisHigh, axisLow;
    Figure cpu, cpl, cpk, cp, cr;
    double sampleSigma = 0.0;
    Figure ppu, ppl, ppk;
    ControlTests tests;
};

struct RangeFigures : SubgroupFigures {
    std::vector<PlotPoint> points;  // numbered from 1
    double maximumRange = 0.0;
    ControlLines lines;             // centre R-bar
    Figure axisHigh, axisLow;
};

struct SigmaFigures : SubgroupFigures {
    std::vector<PlotPoint> points;
    ControlLines lines;  // centre s-bar
    double axisHigh = 0.0, axisLow = 0.0;
    ControlTests tests;
};

struct RawDataFigures : ChartFigures {
    bool deleteAll = false;  // fewer values inside the date range than a subgroup
    int firstUsed = 0, lastUsed = 0;
    struct Point {
        PlotPoint plot;
        CString noteText;  // sent as an indexed note when not empty
    };
    std::vector<Point> points;
    int defects = 0;
    Figure totalRange, mean;
};

struct HistogramFigures : ChartFigures {
    int subgroupSize = 0;
    Figure sigma;
    double mean = 0.0, vmin = 0.0, width = 0.0;
    std::vector<double> cells;   // counts
    std::vector<double> bounds;  // cells + 1
    ControlLines lines;          // centre the mean
    double axisHigh = 0.0;
    bool beyondLimits = false;   // a value beyond mean ± L sigma
};

struct MovingFigures : ChartFigures {
    bool average = true;
    int lookback = 0, days = 0;
    CString dayRange;  // "3/1 to 3/4/06"
    struct Day {
        int marker = -1;  // -1 not drawn, -2 a line starts, 1 joined to the previous point
        int note = 0;
        double own = 0.0;     // the day's average or range
        double moving = 0.0;  // the moving value, 0 outside the full-window days
    };
    std::vector<Day> points;
    double axisHigh = 0.0, axisLow = 0.0;
    double mean = 0.0, totalRange = 0.0;
};

// "%#m/%#d to %#m/%#d/%y"
CString FormatDayRange(const COleDateTime& first, const COleDateTime& last);

// The chart statistics that the main window holds and forwards to.
class CChartStatistics {
public:
    int sigmaLevel = 3;         // "Sigma Limits": 3 or 6
    int histogramCells = 10;    // "Histogram Cnt"
    int movingLookback = 3;     // "Moving Average Lookback"

    // Population sigma of the values that whole subgroups of n take; empty for n below 1.
    Figure OverallSigma(const COrnStatObject& header, int n) const;
    double SampleSigma(const COrnStatObject& header) const;

    // Over the first count entries of the point buffer.
    bool ControlTest1(int count, double centre, double sigma) const;
    bool ControlTest2(int count, double centre, double sigma) const;
    bool ControlTest3(int count, double centre) const;
    bool ControlTest4(int count, double centre, double sigma) const;

    XBarFigures XBar(const COrnStatObject& header);
    RangeFigures Range(const COrnStatObject& header);
    SigmaFigures Sigma(const COrnStatObject& header);
    RawDataFigures RawData(const COrnStatObject& header);
    HistogramFigures Histogram(const COrnStatObject& header);
    MovingFigures Moving(const COrnStatObject& header, bool average);

    std::vector<ChartPoint> points;  // the chart point buffer

private:
    int LevelStep() const { return sigmaLevel == 6 ? 2 : 1; }
    ControlTests RunTests(int count, double centre, const Figure& sigma) const;
    bool Beyond(int count, int window, int needed, double centre, double limit) const;
};
