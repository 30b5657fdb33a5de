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
}  // namespace

int ProfileHistogramCell(double deviation, double width, int cells) {
    int cell;
    if (deviation < 0.0) {
        const double steps = std::ceil(deviation / width);
        cell = steps <= -kSideCells ? 0 : int(steps) + kSideCells;
    } else {
        const double steps = std::floor(deviation / width);
        cell = steps > kSideCells ? cells - 1 : int(steps) + kSideCells + 1;
    }
    return std::clamp(cell, 0, cells - 1);
}

int ent_tp::EvaluateProfileHistogram(const CProfileModel* model, double lowest[3], double highest[3], int cells,
                                     int* counts, int* bands, double* edges) const {
    const CDataArray& a = CDataArray::OrEmpty(attributes);
    if (!model || !model->body || cells < 2 || !a.HasAttrib(kKeyProfileBand)) return -1;
    double band[3];
    a.GetAttribVector(kKeyProfileBand, band);
    const double upper = band[0], lower = band[1];
    const double w = (upper - lower) / 8.0;
    // An empty or inverted band has no cells to sort into.
    if (!(w > 0.0) || !std::isfinite(w)) return -1;
    std::fill(counts, counts + cells, 0);
    std::fill(bands, bands + kProfileBands, 0);
    edges[0] = -kSideCells * w;
    for (int i = 1; i < cells; ++i) edges[i] = -kSideCells * w + (i - 1) * w;
    const double control = a.GetAttribValue(kKeyBandWarning);
    const double filter = a.HasAttrib(kKeyBandFiltering) ? a.GetAttribValue(kKeyBandFilter) : 0.0;
    const double radius = GetStylusRadius(stylusId);
    double smallest = std::numeric_limits<double>::infinity(), largest = -smallest;
    int counted = 0;
    for (POSITION pos = hits ? hits->GetHeadPosition() : nullptr; pos;) {
        const auto* hit = static_cast<const hit_tp*>(hits->GetNext(pos));
        IwPoint3d p;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) p[i] += model->axes[i][j] * (hit->point[j] - model->origin[j]);
        IwSolutionArray solutions;
        if (IwTopologySolver::BrepPointSolve(*model->body, p, IW_SO_MINIMIZE, IW_SR_SINGLE, kSolveTolerance, kSolveBound,
                                             nullptr, solutions) != IW_SUCCESS ||
            solutions.GetSize() == 0)
            continue;
        const double d = solutions[0].distance - radius;
        if (filter > 0.0 && ((d >= 0.0 && d > filter * upper) || (d < 0.0 && d < filter * lower))) {
            ++bands[4];
            continue;
        }
        ++counts[ProfileHistogramCell(d, w, cells)];
        if (d < 0.0) {
            if (d < control * lower) ++bands[1];
            if (d < lower) ++bands[0];
        } else {
            if (d > control * upper) ++bands[2];
            if (d > upper) ++bands[3];
        }
        if (d <= smallest) {
            smallest = d;
            std::copy(hit->point, hit->point + 3, lowest);
        }
        if (d >= largest) {
            largest = d;
            std::copy(hit->point, hit->point + 3, highest);
        }
        ++counted;
    }
    return counted;
}
