/*
 * Adapts the line and circle fits to the shared accuracy table, with a fixture that sets up the
 * part systems its rows select.
 */
#include <gtest/gtest.h>
#include <vector>
#include "fitcases.h"
#include "ornvik/geometry/fit.h"
#include "ornvik/geometry/pcs.h"

namespace {
using namespace fitcases;

bool FitLineOrCircle(const Case& c, const std::vector<double>& hits, Feature& out) {
    const HitView view(hits.data(), int(hits.size() / 3));
    double a[3], b[3], radius = 0.0;
    if (c.shape == Shape::Circle) {
        int axis = -1;
        if (FitCircleInPcs(view, radius, a, axis, c.slot) != 1 || axis != 2) return false;
        // The table compares centres in slot coordinates, so the centre is converted from the
        // machine here; line ends are used as returned.
        McsToPcs(a, a, c.slot, 1);
    } else {
        const char code = c.shape == Shape::Line ? '2' : '9';
        if (FitLineFromHits(theProcessPcsTable, view, a, b, code, code) != 1) return false;
    }
    for (int k = 0; k < 3; ++k) {
        out.point[k] = a[k];
        out.second[k] = b[k];
    }
    out.radius = radius;
    return true;
}

class FitAccuracy : public testing::Test {
protected:
    void SetUp() override {
        ResetPcsTable(false);
        // Written after the reset, so slot 9 holds the turned system when the rows run.
        UseTurnedSystem();
    }
    void TearDown() override {
        // The table runners leave the last row's slot current, even when an ASSERT ends them
        // early.
        CurrentPcsSlot = 0;
    }
};

TEST_F(FitAccuracy, LinesAndCirclesAreTheLeastSquaresFeature) {
    RunTable({Shape::Line, Shape::Line3d, Shape::Circle}, FitLineOrCircle);
}

TEST_F(FitAccuracy, LinesAndCirclesMoveAndScaleWithTheirHits) {
    RunMotions({Shape::Line, Shape::Line3d, Shape::Circle}, FitLineOrCircle);
}
}  // namespace
