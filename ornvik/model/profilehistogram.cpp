/*
 * Sorts the distances between measured hits and the CAD model into histogram cells and limit
 * counters. Both public methods run the same analysis with a different DeviationRule. It takes the
 * zone from the feature's attributes, moves each hit into the model's system, asks the solver for
 * nearest points and counts what comes back. A result of -1 means that no analysis was made.
 */
#include "profilehistogram.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include "attribkeys.h"
#include "dataarray.h"
#include "enttp.h"
#include "featrecords.h"
#include "featurehost.h"
#include "platform/kernel/iwsolver.h"

namespace {
constexpr double kSolveTolerance = 1e-6;
constexpr double kSolveBound = 1e20;
constexpr int kSideCells = 6;

// The cell of a deviation before it is held to the cells there are; -1 for a width that has no cells.
// Quotients beyond the outer cells never become integers.
long RawCell(double deviation, double width, int cells) {
    // Negative deviations use cells 0 to 6 and the others 7 to 13. With width 0.1, -0.05 rounds up
    // to step 0 and lands in cell 6, 0.05 rounds down to step 0 and lands in cell 7, and -0.75
    // goes to cell 0.
    if (!(width > 0.0) || !std::isfinite(width)) return -1;
    if (deviation < 0.0) {
        const double steps = std::ceil(deviation / width);
        return steps <= -kSideCells ? 0 : long(steps) + kSideCells;
    }
    const double steps = std::floor(deviation / width);
    return steps > kSideCells ? cells - 1 : long(steps) + kSideCells + 1;
}

// How the results window's histogram and the whisker analysis differ.
struct DeviationRule {
    bool clearWithoutZone;  // counts cleared before a missing zone is refused
    bool refuseEmptyZone;   // else each deviation of an empty zone reports that it has no cell
    long requested;         // the solver's IW_SR_SINGLE takes one nearest point, IW_SR_ALL every one
};

int AnalyseDeviations(const ent_tp& f, const CProfileModel& model, const DeviationRule& rule, double lowest[3],
                      double highest[3], int cells, int* counts, int* bands, double* edges) {
    const CDataArray& a = CDataArray::OrEmpty(f.attributes);
    if (!model.body || cells < 2) return -1;
    auto clear = [&] {
        std::fill(counts, counts + cells, 0);
        std::fill(bands, bands + kProfileBands, 0);
    };
    // Without a zone the two rules part: one caller finds its counts zeroed, the other finds them
    // as they were. Neither gets edges.
    if (!a.HasAttrib(kKeyProfileBand)) {
        if (rule.clearWithoutZone) clear();
        return -1;
    }
    double band[3];
    a.GetAttribVector(kKeyProfileBand, band);
    const double upper = band[0], lower = band[1];
    // A zone from 0.4 to -0.4 gives w = 0.1. The edges are then -0.6, -0.6, -0.5 and so on up to
    // 0.6 for 14 cells; the first repeats because cell 0 is open downwards.
    const double w = (upper - lower) / 8.0;
    const bool hasCells = w > 0.0 && std::isfinite(w);
    if (!hasCells && rule.refuseEmptyZone) return -1;
    clear();
    edges[0] = -kSideCells * w;
    for (int i = 1; i < cells; ++i) edges[i] = -kSideCells * w + (i - 1) * w;
    const double control = a.GetAttribValue(kKeyBandWarning);
    // A filter of 0 switches the filtering off.
    const double filter = a.HasAttrib(kKeyBandFiltering) ? a.GetAttribValue(kKeyBandFilter) : 0.0;
    const double radius = GetStylusRadius(f.stylusId);
    // Infinite start values let the first counted deviation set both extremes. Equal deviations
    // replace the earlier point, so the last hit of a tie is kept.
    double smallest = std::numeric_limits<double>::infinity(), largest = -smallest;
    int counted = 0;
    for (POSITION pos = f.hits ? f.hits->GetHeadPosition() : nullptr; pos;) {
        const auto* hit = static_cast<const hit_tp*>(f.hits->GetNext(pos));
        IwPoint3d p;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) p[i] += model.axes[i][j] * (hit->point[j] - model.origin[j]);
        IwSolutionArray solutions;
        if (IwTopologySolver::BrepPointSolve(*model.body, p, IW_SO_MINIMIZE, rule.requested, kSolveTolerance,
                                             kSolveBound, nullptr, solutions) != IW_SUCCESS)
            continue;
        const std::size_t taken = rule.requested == IW_SR_SINGLE ? std::min<std::size_t>(solutions.GetSize(), 1)
                                                                  : solutions.GetSize();
        // With IW_SR_ALL one hit can add several deviations, so the returned number may exceed the
        // number of hits. A hit whose solve failed adds none.
        for (std::size_t s = 0; s < taken; ++s) {
            const double d = solutions[s].distance - radius;
            // A filtered deviation raises only bands[4] and reaches neither cells nor extremes.
            // With filter 3 and upper 0.1, that is anything above 0.3.
            if (filter > 0.0 && ((d >= 0.0 && d > filter * upper) || (d < 0.0 && d < filter * lower))) {
                ++bands[4];
                continue;
            }
            ++counted;
            if (d <= smallest) {
                smallest = d;
                std::copy(hit->point, hit->point + 3, lowest);
            }
            if (d >= largest) {
                largest = d;
                std::copy(hit->point, hit->point + 3, highest);
            }
            const long cell = RawCell(d, w, cells);
            // A zone without width gives cell -1 here, and a caller with fewer than 14 cells can
            // get one past its array. The limit counters below are still updated after the
            // message.
            if (cell >= 0 && cell < cells)
                ++counts[cell];
            else if (!rule.refuseEmptyZone)
                ShowModelText("Outside Array limit");
            else
                ++counts[std::clamp<long>(cell, 0, cells - 1)];
            // The counters overlap. With control 0.75 and upper 0.1, a deviation of 0.12 raises
            // bands[2] and bands[3], while 0.08 raises only bands[2].
            if (d < 0.0) {
                if (d < control * lower) ++bands[1];
                if (d < lower) ++bands[0];
            } else {
                if (d > control * upper) ++bands[2];
                if (d > upper) ++bands[3];
            }
        }
    }
    return counted;
}
}  // namespace

// The clamp turns the -1 of an unusable width into cell 0; cells must be at least 1.
int ProfileHistogramCell(double deviation, double width, int cells) {
    return int(std::clamp<long>(RawCell(deviation, width, cells), 0, cells - 1));
}

int ent_tp::EvaluateProfileHistogram(const CProfileModel* model, double lowest[3], double highest[3], int cells,
                                     int* counts, int* bands, double* edges) const {
    if (!model) return -1;
    return AnalyseDeviations(*this, *model, {false, true, IW_SR_SINGLE}, lowest, highest, cells, counts, bands,
                             edges);
}

int ent_tp::AnalyseCadDeviations(const CFeatureHost& host, double nearest[3], double farthest[3], int binCount,
                                 int* binCounts, int counters[5], double* edges) const {
    const CProfileModel* model = host.GetProfileModel();
    if (!model) return -1;
    return AnalyseDeviations(*this, *model, {true, false, IW_SR_ALL}, nearest, farthest, binCount, binCounts,
                             counters, edges);
}
