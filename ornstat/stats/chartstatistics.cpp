/*
 * Turns the record list of a COrnStatObject into the figures the charts draw. Each chart method
 * fills its own result struct and returns early with a stop reason when the data cannot carry the
 * chart. The subgroup charts first check the size and record count, then cut the records into
 * whole groups and derive centre, limits and level lines from the group values. The methods other
 * than Range also refill the member buffer points, and the control tests read that buffer, so they
 * must run after it holds the chart's own values.
 */
#include "ornstat/stats/chartstatistics.h"
#include <algorithm>
#include <cmath>
#include <map>
#include "ornstat/model/ornstattext.h"

namespace {
// Entry i belongs to subgroup size i + 2, so the 24 entries cover sizes 2 to 25. kD3 is laid out
// the same way, and the lookup functions rely on both lengths.
const double kD2[] = {1.128, 1.693, 2.059, 2.326, 2.534, 2.704, 2.847, 2.970, 3.078, 3.173, 3.258, 3.336,
                      3.407, 3.472, 3.532, 3.588, 3.640, 3.689, 3.735, 3.778, 3.819, 3.858, 3.895, 3.931};
const double kD3[] = {0.853, 0.888, 0.880, 0.864, 0.848, 0.833, 0.820, 0.808, 0.797, 0.787, 0.778, 0.770,
                      0.763, 0.756, 0.750, 0.744, 0.739, 0.733, 0.729, 0.724, 0.720, 0.716, 0.712, 0.708};

// The messages of failed tests 1 to 4 in OrnStat's string table.
constexpr UINT kFirstTestMessage = 145;

// Collects the records in list order as borrowed pointers, valid only while the header's list
// stays unchanged. A header without a list gives an empty vector, so callers need no null check of
// their own.
std::vector<const COrnStatData*> Records(const COrnStatObject& header) {
    std::vector<const COrnStatData*> list;
    if (header.records)
        for (POSITION pos = header.records->GetHeadPosition(); pos;)
            list.push_back(static_cast<const COrnStatData*>(header.records->GetNext(pos)));
    return list;
}

// The four vectors run parallel, one entry per whole group. The variances divide by n, not n - 1.
// rBar stays 0 when no group was completed.
struct Subgroups {
    int first = 0, last = 0;  // r + 1 and r + u
    std::vector<double> means, ranges, variances;
    std::vector<int> notes;
    double rBar = 0.0, grandMean = 0.0;
};

// Skips the records that do not make a whole subgroup, then cuts the rest in groups of n.
Subgroups FormSubgroups(const COrnStatObject& header, int n, bool inDateRangeOnly) {
    Subgroups s;
    std::vector<const COrnStatData*> records = Records(header);
    // The remainder comes from all the records, before the date filter. 103 records in groups of 5
    // give r = 3, so the fourth record is the first one used. With a date filter the run can end
    // in part of a group: its values count in taken and total but form no group.
    int r = int(records.size()) % n;
    int taken = 0, inGroup = 0, note = 0;
    double sum = 0, squares = 0, low = 0, high = 0, total = 0;
    for (size_t i = size_t(r); i < records.size(); ++i) {
        const COrnStatData* rec = records[i];
        if (inDateRangeOnly && !header.IsInDateRange(rec->date)) continue;
        double v = rec->value;
        ++taken;
        total += v;
        // Each group starts its extremes from its own first value, which is why low and high are
        // not reset with the sums below.
        if (inGroup == 0) low = high = v;
        low = std::min(low, v);
        high = std::max(high, v);
        sum += v;
        squares += v * v;
        // One record with a comment is enough to mark the whole group.
        note |= rec->comment.empty() ? 0 : 1;
        if (++inGroup < n) continue;
        double mean = sum / n;
        double variance = squares / n - mean * mean;
        s.means.push_back(mean);
        s.ranges.push_back(high - low);
        // For equal values the subtraction above can leave a tiny remainder, even a negative one,
        // and Sigma takes the square root of this. Anything up to 1e-9 therefore counts as zero.
        s.variances.push_back(variance <= 1e-9 ? 0.0 : variance);
        s.notes.push_back(note);
        inGroup = 0;
        note = 0;
        sum = squares = 0;
    }
    s.first = r + 1;
    s.last = r + taken;
    // A date filter can leave no whole group, and the average range would then divide by zero.
    if (!s.ranges.empty()) {
        double rs = 0;
        for (double range : s.ranges) rs += range;
        s.rBar = rs / double(s.ranges.size());
    }
    if (taken > 0) s.grandMean = total / taken;
    return s;
}

void SetLevels(ControlLines& lines, double step) {
    lines.levels = {lines.centre + step, lines.centre + 2 * step, lines.centre - step, lines.centre - 2 * step};
}

void SetToleranceLines(ChartFigures& f, const COrnStatObject& header) {
    f.nominal = header.GetNominal();
    f.usl = header.GetUpperSpecLimit();
    f.lsl = header.GetLowerSpecLimit();
}

// The nominal and tolerance lines; false (and the stop) for a subgroup size below 1.
bool Prepare(ChartFigures& f, const COrnStatObject& header) {
    // Set before the size check, so a stopped chart still carries its nominal and tolerance lines.
    SetToleranceLines(f, header);
    if (header.subgroupSize >= 1) return true;
    f.stop = ChartStop::badSubgroupSize;
    return false;
}

// False (and the stop) when the header has too few records for two subgroups.
bool PrepareSubgroups(SubgroupFigures& f, const COrnStatObject& header) {
    if (!Prepare(f, header)) return false;
    // A single value has no range, so size 1 is raised to 2. From here on callers must use
    // f.subgroupSize, not the header's own size.
    f.subgroupSize = std::max(header.subgroupSize, 2);
    // Counts every record, whatever the date range. Nine records at size 5 stop here, ten pass.
    // Without a date filter this guarantees at least two groups to the code that follows.
    if (header.GetRecordCount() >= 2 * f.subgroupSize) return true;
    f.stop = ChartStop::silent;
    return false;
}

void CountSubgroups(SubgroupFigures& f, const Subgroups& s) {
    f.firstUsed = s.first;
    f.lastUsed = s.last;
    f.subgroupCount = int(s.ranges.size());
}

// Passes an empty denominator on as an empty result, so "not available" carries through the
// calculation.
Figure Divide(double num, const Figure& den) {
    if (!den) return std::nullopt;
    return num / *den;
}
}  // namespace

// Sizes outside 2 to 25 give 0, which callers must test before dividing by it.
double D2Constant(int n) { return n >= 2 && n <= 25 ? kD2[n - 2] : 0.0; }
double D3Constant(int n) { return n >= 2 && n <= 25 ? kD3[n - 2] : 0.0; }

// Only the end date shows the year, as in "3/1 to 3/4/06". The # flag of the Microsoft runtime
// drops leading zeros.
CString FormatDayRange(const COleDateTime& first, const COleDateTime& last) {
    CString text;
    text.Format("%s to %s", first.Format("%#m/%#d").c_str(), last.Format("%#m/%#d/%y").c_str());
    return text;
}

// Leaves out the same odd records at the head as the subgroups do, but ignores the date range. For
// 1, 3, 2, 2, 4, 6 in pairs the squares sum to 70 and the mean is 3, so the result is sqrt(70 / 6
// - 9) = 1.63299.
Figure CChartStatistics::OverallSigma(const COrnStatObject& header, int n) const {
    if (n < 1) return std::nullopt;
    std::vector<const COrnStatData*> records = Records(header);
    size_t r = records.size() % size_t(n);
    double sum = 0, squares = 0;
    size_t count = 0;
    for (size_t i = r; i < records.size(); ++i, ++count) {
        sum += records[i]->value;
        squares += records[i]->value * records[i]->value;
    }
    // Reached when there are fewer records than one group, since the remainder then skips them
    // all.
    if (count == 0) return 0.0;
    // The mean of whole groups' means is the mean of the values they hold.
    double mean = sum / double(count);
    // Rounding can push the difference slightly below zero for equal values; the clamp keeps the
    // root from giving NaN.
    return std::sqrt(std::max(0.0, squares / double(count) - mean * mean));
}

// Needs at least two records, because it divides by their number less one. XBar calls it only
// after PrepareSubgroups has made sure of four or more. It takes all the records, including the
// odd ones at the head that the subgroups skip.
double CChartStatistics::SampleSigma(const COrnStatObject& header) const {
    std::vector<const COrnStatData*> records = Records(header);
    double sum = 0;
    for (const COrnStatData* r : records) sum += r->value;
    double mean = sum / double(records.size());
    double squares = 0;
    for (const COrnStatData* r : records) squares += (r->value - mean) * (r->value - mean);
    return std::sqrt(squares / double(records.size() - 1));
}

// Slides a window over the buffer and reports whether at least needed points in it lie beyond the
// limit on the same side. The sides are counted apart, so 2.5 and -2.5 never add up. A point
// exactly on the limit does not count. The result can be true before the window has filled: two
// points of 2.5 already fail 2 of 3 at limit 2.
bool CChartStatistics::Beyond(int count, int window, int needed, double centre, double limit) const {
    count = std::min(count, int(points.size()));
    int above = 0, below = 0;
    for (int i = 0; i < count; ++i) {
        double v = points[size_t(i)].value;
        above += v > centre + limit;
        below += v < centre - limit;
        // The point that leaves the window must be taken out with the same comparison that added
        // it, and before the check below, or the counts would span more than window points.
        if (i >= window) {
            double old = points[size_t(i - window)].value;
            above -= old > centre + limit;
            below -= old < centre - limit;
        }
        if (above >= needed || below >= needed) return true;
    }
    return false;
}

// LevelStep doubles the distance when sigmaLevel is 6, so one point must then lie more than 6
// sigma from the centre to fail.
bool CChartStatistics::ControlTest1(int count, double centre, double sigma) const {
    return Beyond(count, 1, 1, centre, 3 * LevelStep() * sigma);
}

bool CChartStatistics::ControlTest2(int count, double centre, double sigma) const {
    return Beyond(count, 3, 2, centre, 2 * LevelStep() * sigma);
}

// Fails on eight consecutive points on one side. A point on the centre counts as above, so eight
// points equal to the centre fail too, while above == 0 means that all eight lie strictly below.
bool CChartStatistics::ControlTest3(int count, double centre) const {
    count = std::min(count, int(points.size()));
    if (count < 8) return false;
    int above = 0;
    for (int i = 0; i < count; ++i) {
        above += points[size_t(i)].value >= centre;
        if (i >= 8) above -= points[size_t(i - 8)].value >= centre;
        if (i >= 7 && (above == 8 || above == 0)) return true;
    }
    return false;
}

// Unlike test 2 this one waits for a full window: four points beyond the limit do not fail until a
// fifth exists.
bool CChartStatistics::ControlTest4(int count, double centre, double sigma) const {
    if (std::min(count, int(points.size())) < 5) return false;
    return Beyond(count, 5, 4, centre, LevelStep() * sigma);
}

// Test 3 needs only the centre, so it runs even when sigma is not available; the other three are
// then left as not failed.
ControlTests CChartStatistics::RunTests(int count, double centre, const Figure& sigma) const {
    ControlTests t;
    t.failed[2] = ControlTest3(count, centre);
    if (sigma) {
        t.failed[0] = ControlTest1(count, centre, *sigma);
        t.failed[1] = ControlTest2(count, centre, *sigma);
        t.failed[3] = ControlTest4(count, centre, *sigma);
    }
    // Relies on the four messages having consecutive numbers in test order.
    for (int i = 0; i < 4; ++i)
        if (t.failed[size_t(i)]) t.status += OrnStatText(kFirstTestMessage + UINT(i));
    return t;
}

XBarFigures CChartStatistics::XBar(const COrnStatObject& header) {
    XBarFigures f;
    f.manualLimits = header.flags.UsesManualLimits();
    // Cleared before the checks, so a stopped chart leaves no values of an earlier one. The buffer
    // is longer than the number of groups and the entries beyond them stay 0, so the tests must be
    // given subgroupCount and not the buffer's size.
    points.assign(size_t(header.GetRecordCount()), {});
    if (!PrepareSubgroups(f, header)) return f;
    int n = f.subgroupSize;
    f.sampleSigma = SampleSigma(header);
    Subgroups s = FormSubgroups(header, n, false);
    CountSubgroups(f, s);
    for (size_t g = 0; g < s.means.size(); ++g) {
        points[g] = {s.means[g], s.notes[g]};
        f.points.push_back({int(g), s.notes[g] ? 1.0 : 0.0, s.means[g]});
    }
    f.rBar = s.rBar;
    double d2 = D2Constant(n);
    Figure sigmaHat = d2 > 0 ? Figure(s.rBar / d2) : std::nullopt;
    ControlLines& l = f.lines;
    if (f.manualLimits) {
        // The sigma is read back from the entered limits: 4 and 1 give centre 2.5 and sigma 1.5 /
        // 3 = 0.5. The level lines and the control tests then use these values.
        l.centre = (header.manualUpperControlLimit + header.manualLowerControlLimit) / 2;
        l.sigma = (header.manualUpperControlLimit - l.centre) * 0.3333333333333333;
        l.ucl = header.manualUpperControlLimit;
        l.lcl = header.manualLowerControlLimit;
    } else {
        l.centre = s.grandMean;
        // The spread of subgroup means: sigma-hat / sqrt(n) at every size.
        if (sigmaHat) {
            // Ranges 2, 0, 2 in pairs give rBar 1.33333, sigma-hat 1.33333 / 1.128 = 1.18203 and
            // here 1.18203 / sqrt(2) = 0.83582.
            l.sigma = *sigmaHat / std::sqrt(double(n));
            l.ucl = l.centre + 3 * *l.sigma;
            l.lcl = l.centre - 3 * *l.sigma;
        }
    }
    if (l.sigma) SetLevels(l, *l.sigma);
    if (l.ucl && l.lcl) {
        double pad = (*l.ucl - *l.lcl) * 0.01;
        double largestRange = *std::max_element(s.ranges.begin(), s.ranges.end());
        double top = *l.ucl > largestRange ? *l.ucl : l.centre + largestRange;
        f.axisHigh = top + pad;
        f.axisLow = *l.lcl - pad;
    }
    // The sigma here comes from the ranges even when limits are manual; only the centre follows
    // the manual limits.
    if (sigmaHat) {
        f.cpu = *sigmaHat == 0 ? 0.0 : (f.usl - l.centre) / (3 * *sigmaHat);
        f.cpl = *sigmaHat == 0 ? 0.0 : (l.centre - f.lsl) / (3 * *sigmaHat);
        f.cpk = std::min(*f.cpu, *f.cpl);
        f.cp = Divide(f.usl - f.lsl, 6 * *sigmaHat);
        f.cr = *f.cp == 0 ? 0.0 : 1 / *f.cp;
    }
    // These use the sample sigma, so they exist even for sizes without a d2, where the indices
    // above stay empty.
    f.ppu = (f.usl - l.centre) / (3 * f.sampleSigma);
    f.ppl = (l.centre - f.lsl) / (3 * f.sampleSigma);
    f.ppk = std::min(*f.ppu, *f.ppl);
    f.tests = RunTests(f.subgroupCount, l.centre, l.sigma);
    return f;
}

// Uses only records inside the date range, unlike XBar and Sigma. It leaves the points buffer as
// it was and runs no control tests.
RangeFigures CChartStatistics::Range(const COrnStatObject& header) {
    RangeFigures f;
    if (!PrepareSubgroups(f, header)) return f;
    int n = f.subgroupSize;
    Subgroups s = FormSubgroups(header, n, true);
    CountSubgroups(f, s);
    for (size_t g = 0; g < s.ranges.size(); ++g) {
        f.points.push_back({int(g) + 1, s.notes[g] ? 1.0 : 0.0, s.ranges[g]});
        f.maximumRange = g == 0 ? s.ranges[g] : std::max(f.maximumRange, s.ranges[g]);
    }
    ControlLines& l = f.lines;
    l.centre = s.rBar;
    double d2 = D2Constant(n);
    if (d2 > 0) {
        // This is the spread of the ranges themselves: 0.853 * 1.33333 / 1.128 = 1.00827.
        double sigma = D3Constant(n) * s.rBar / d2;
        l.sigma = sigma;
        l.ucl = l.centre + sigmaLevel * sigma;
        // A range cannot be negative, so the lower limit stops at 0 and is then not shown. The
        // level lines are not clamped and may fall below 0.
        l.lcl = std::max(0.0, l.centre - sigmaLevel * sigma);
        l.lclShown = *l.lcl != 0.0;
        SetLevels(l, LevelStep() * sigma);
        double top = std::max(*l.ucl, f.maximumRange);
        f.axisHigh = top + 0.05 * (top - *l.lcl);
        f.axisLow = *l.lcl;
    }
    return f;
}

// Plots one population deviation per subgroup. For the groups {1, 3}, {2, 2}, {4, 6} these are 1,
// 0, 1, so the centre is 0.66667 and the sigma is sqrt(2 / 3 - 4 / 9) = 0.47140.
SigmaFigures CChartStatistics::Sigma(const COrnStatObject& header) {
    SigmaFigures f;
    points.assign(size_t(header.GetRecordCount()), {});
    if (!PrepareSubgroups(f, header)) return f;
    Subgroups s = FormSubgroups(header, f.subgroupSize, false);
    CountSubgroups(f, s);
    double sumDev = 0, sumVar = 0;
    for (size_t g = 0; g < s.variances.size(); ++g) {
        double dev = std::sqrt(s.variances[g]);
        points[g] = {dev, s.notes[g]};
        f.points.push_back({int(g), s.notes[g] ? 1.0 : 0.0, dev});
        sumDev += dev;
        sumVar += s.variances[g];
    }
    ControlLines& l = f.lines;
    double count = double(s.variances.size());
    // Count is at least 2 here, because PrepareSubgroups passed and no date filter is applied.
    l.centre = sumDev / count;
    // Equal deviations can leave a radicand a rounding below zero.
    double sigma = std::sqrt(std::max(0.0, sumVar / count - l.centre * l.centre));
    l.sigma = sigma;
    l.ucl = l.centre + sigmaLevel * sigma;
    // Not clamped at 0, unlike the range chart, so this line can be negative.
    l.lcl = l.centre - sigmaLevel * sigma;
    SetLevels(l, LevelStep() * sigma);
    double pad = 0.05 * (*l.ucl - *l.lcl);
    f.axisLow = *l.lcl - pad;
    f.axisHigh = *l.ucl + pad;
    f.tests = RunTests(f.subgroupCount, l.centre, l.sigma);
    return f;
}

RawDataFigures CChartStatistics::RawData(const COrnStatObject& header) {
    RawDataFigures f;
    if (!Prepare(f, header)) return f;
    int n = header.subgroupSize;
    std::vector<const COrnStatData*> records = Records(header);
    if (int(records.size()) < n) {
        f.stop = ChartStop::insufficientData;
        return f;
    }
    int inRange = 0;
    if (records.size() > 1)
        for (const COrnStatData* r : records) inRange += header.IsInDateRange(r->date);
    int r = inRange % n;
    f.deleteAll = inRange < n;
    points.assign(size_t(inRange), {});
    f.firstUsed = r + 1;
    f.lastUsed = inRange;
    // Only subgroup size 1 lets a single record get this far. It was not counted above, so the
    // buffer is empty.
    if (records.size() == 1) {
        f.stop = ChartStop::silent;
        return f;
    }
    double sum = 0, low = 0, high = 0;
    size_t stored = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        const COrnStatData* rec = records[i];
        if (int(i) < r || !header.IsInDateRange(rec->date)) continue;
        double v = rec->value;
        // A value exactly on a tolerance limit is not a defect.
        f.defects += v > f.usl || v < f.lsl;
        // The number is the record's position in the whole list, from 0, so filtered records leave
        // gaps in the numbering.
        f.points.push_back({{int(i), rec->comment.empty() ? 0.0 : 1.0, v}, rec->comment});
        if (stored == 0) low = high = v;
        low = std::min(low, v);
        high = std::max(high, v);
        sum += v;
        if (stored < points.size()) points[stored] = {v, rec->comment.empty() ? 0 : 1};
        ++stored;
    }
    // With nothing plotted the range and mean stay empty, which tells them apart from a true 0.
    if (stored > 0) {
        f.totalRange = high - low;
        // The values plotted; without a date range they are the N - r after the skipped head.
        f.mean = sum / double(stored);
    }
    return f;
}

HistogramFigures CChartStatistics::Histogram(const COrnStatObject& header) {
    HistogramFigures f;
    f.subgroupSize = header.subgroupSize;
    if (!Prepare(f, header)) return f;
    // Taken from the whole groups of all records, while the mean and the cells below use only the
    // values inside the date range.
    f.sigma = OverallSigma(header, header.subgroupSize);
    // At least one cell, since the width divides by m.
    int m = std::max(histogramCells, 1);
    std::vector<const COrnStatData*> records = Records(header);
    std::vector<double> values;
    for (const COrnStatData* r : records)
        if (header.IsInDateRange(r->date)) values.push_back(r->value);
    if (records.empty() || values.empty()) {
        f.stop = ChartStop::silent;
        return f;
    }
    auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    double sum = 0;
    for (double v : values) sum += v;
    f.mean = sum / double(values.size());
    f.vmin = *lo;
    f.width = (*hi - *lo) / m;
    for (int j = 0; j <= m; ++j) f.bounds.push_back(f.vmin + j * f.width);
    f.cells.assign(size_t(m), 0.0);
    double highest = 0;
    for (double v : values) {
        // Clamped while still a double: a position beyond the int range, or none at all (an infinite
        // width), must not reach the conversion.
        const double position = f.width > 0 ? std::floor((v - f.vmin) / f.width) : 0.0;
        // The largest value falls exactly on the upper bound and is clamped into the last cell:
        // with vmin 1 and width 0.5, a 6 gives position 10 and goes to cell 9.
        const int cell = std::isfinite(position) ? int(std::clamp(position, 0.0, double(m - 1))) : 0;
        highest = std::max(highest, ++f.cells[size_t(cell)]);
    }
    // From here the buffer holds cell counts, not measurements, and its length is the number of
    // cells.
    points.assign(size_t(m), {});
    for (int j = 0; j < m; ++j) points[size_t(j)].value = f.cells[size_t(j)];
    f.axisHigh = 1.1 * highest;
    ControlLines& l = f.lines;
    l.centre = f.mean;
    l.sigma = f.sigma;
    double sigma = *f.sigma;
    l.ucl = f.mean + sigmaLevel * sigma;
    l.lcl = f.mean - sigmaLevel * sigma;
    SetLevels(l, LevelStep() * sigma);
    for (double v : values) f.beyondLimits |= v > *l.ucl || v < *l.lcl;
    return f;
}

MovingFigures CChartStatistics::Moving(const COrnStatObject& header, bool average) {
    MovingFigures f;
    f.average = average;
    // Takes only the tolerance lines and not the size check, because the moving charts use no
    // subgroups.
    SetToleranceLines(f, header);
    if (header.GetRecordCount() == 0) {
        f.stop = ChartStop::silent;
        return f;
    }
    int lookback = movingLookback;
    f.lookback = lookback;
    // Days on each side of the centre day. Integer division makes lookbacks 3 and 4 both give 1,
    // so both sum three days, while the divisor below stays the lookback itself.
    int h = (lookback - 1) / 2;
    COleDateTime first = header.GetFirstDate(), last = header.GetLastDate();
    double span = (last - first).GetTotalDays();
    // Counts both end days: 3/1 to 3/4 at the same hour spans 3 and gives 4 days. A chart needs
    // more days than the lookback.
    f.days = int(std::floor(span)) + 1;
    if (f.days <= lookback) {
        f.stop = ChartStop::insufficientData;
        return f;
    }
    f.dayRange = FormatDayRange(first, last);
    points.assign(size_t(f.days), {});
    f.points.assign(size_t(f.days), {});

    // Each day's count, sum and extremes once, in place of a scan of every record per day.
    struct DayStats {
        int count = 0;
        double sum = 0, low = 0, high = 0;
        int note = 0;
    };
    std::map<long, DayStats> byDay;
    for (POSITION pos = header.records->GetHeadPosition(); pos;) {
        auto* r = static_cast<const COrnStatData*>(header.records->GetNext(pos));
        // Records with a negative number or an invalid date take no part in the day statistics.
        if (r->recordNumber < 0 || r->date.GetStatus() != COleDateTime::valid) continue;
        DayStats& d = byDay[DayNumber(r->date)];
        if (d.count++ == 0) d.low = d.high = r->value;
        d.low = std::min(d.low, r->value);
        d.high = std::max(d.high, r->value);
        d.sum += r->value;
        d.note |= r->comment.empty() ? 0 : 1;
    }
    // Looks up without inserting, so days without records give a count of 0 and the map does not
    // grow.
    auto statsOf = [&](long day) {
        auto it = byDay.find(day);
        return it == byDay.end() ? DayStats() : it->second;
    };
    long firstDay = DayNumber(first);
    double divisor = lookback == 0 ? 1.0 : double(lookback);
    double sum = 0, low = 0, high = 0;
    int full = 0, lastFull = -1, firstFull = -1;
    COleDateTime limit = last - COleDateTimeSpan(double(h));
    for (int i = 0;; ++i) {
        COleDateTime day = first + COleDateTimeSpan(double(h + i));
        // Ends where the window would pass the last date; the second condition also keeps the
        // entry inside the two day buffers.
        if (day > limit || h + i >= f.days) break;
        double a = 0, r = 0;
        bool any = false;
        for (long d = firstDay + h + i - h; d <= firstDay + h + i + h; ++d) {
            DayStats s = statsOf(d);
            // An empty day adds nothing, yet the divisor does not shrink. Day averages 2, none, 5
            // at lookback 3 give 7 / 3 = 2.33333.
            if (s.count == 0) continue;
            any = true;
            a += s.sum / s.count;
            r += s.high - s.low;
        }
        double value = any ? (average ? a : r) / divisor : 0.0;
        int entry = h + i;
        points[size_t(entry)].value = value;
        f.points[size_t(entry)].moving = value;
        if (full == 0) low = high = value;
        low = std::min(low, value);
        high = std::max(high, value);
        sum += value;
        if (firstFull < 0) firstFull = entry;
        lastFull = entry;
        ++full;
    }
    for (int j = 0; j < f.days; ++j) {
        DayStats s = statsOf(firstDay + j);
        MovingFigures::Day& d = f.points[size_t(j)];
        d.note = s.note;
        d.own = s.count == 0 ? 0.0 : average ? s.sum / s.count : s.high - s.low;
        // The first full-window day starts the line and the later ones join it. If there was none,
        // both indices are still -1 and every day stays undrawn.
        d.marker = j == firstFull ? -2 : (j > firstFull && j <= lastFull) ? 1 : -1;
    }
    f.axisHigh = f.usl + 0.1 * f.usl;
    f.axisLow = f.lsl - 0.1 * f.lsl;
    f.mean = full ? sum / full : 0.0;
    f.totalRange = high - low;
    return f;
}
