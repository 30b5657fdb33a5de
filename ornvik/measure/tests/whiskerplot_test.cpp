/*
 * Runs the whisker plot dialog through a modal responder that plays the operator, with a view that
 * records what the dialog hands to the graphics. Defaults are read first, then the manual offset
 * is switched on, values are typed, and fit, clear and OK are pressed in that order. Afterwards
 * the recorded view and the profile entries are checked.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/gui/modal.h"
#include "measuretest.h"
#include "ornvik/measure/whiskerplot.h"

namespace {
// Keeps the values of the latest SetWhiskerPlot and counts redraws and clears, so an extra call
// shows up as well as a lacking one.
struct RecordingView : CWhiskerPlotView {
    void SetWhiskerPlot(double l, double p, double m, double o, bool manual) override {
        length = l, plus = p, minus = m, offset = o, manualOffset = manual;
    }
    void RedrawWhiskerPlot() override { ++redraws; }
    void ClearWhiskerPlot() override { ++clears; }
    double length = 0, plus = 0, minus = 0, offset = 0;
    bool manualOffset = false;
    int redraws = 0, clears = 0;
};

using WhiskerPlotTest = MeasureTest;

TEST_F(WhiskerPlotTest, AnEmptySectionShowsTheDefaultsAndFitHandsInchesToTheGraphics) {
    RecordingView view;
    CWhiskerPlot dlg(view);
    // With millimetres on display, 0.254 typed as offset must reach the view as 0.01 inches and
    // 0.0508 as 0.002.
    dlg.m_dUnitFactor = 25.4;
    dlg.m_nPrecision = 3;
    CString length, plus, minus;
    bool offsetEnabled = true;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        CWnd* w = r.window;
        w->GetDlgItemText(CWhiskerPlot::IDC_LENGTH, length);
        w->GetDlgItemText(CWhiskerPlot::IDC_PLUS, plus);
        w->GetDlgItemText(CWhiskerPlot::IDC_MINUS, minus);
        offsetEnabled = w->GetDlgItem(CWhiskerPlot::IDC_OFFSET)->IsWindowEnabled();
        PressButton(w, CWhiskerPlot::IDC_MANUAL_OFFSET);
        EXPECT_TRUE(w->GetDlgItem(CWhiskerPlot::IDC_OFFSET)->IsWindowEnabled());
        w->SetDlgItemText(CWhiskerPlot::IDC_OFFSET, "0.254");
        w->SetDlgItemText(CWhiskerPlot::IDC_PLUS, "0.0508");
        PressButton(w, CWhiskerPlot::IDC_PERFORM_FIT);
        PressButton(w, CWhiskerPlot::IDC_CLEAR_ALL);
        PressButton(w, IDOK);
        // OK has already ended the dialog, so DoModal gives IDOK; IDCANCEL would come through if
        // OK had been refused.
        return IDCANCEL;
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(length, "100.0");
    EXPECT_EQ(plus, "0.002");
    EXPECT_EQ(minus, "-0.002");
    EXPECT_FALSE(offsetEnabled) << "without the manual offset";
    EXPECT_DOUBLE_EQ(view.length, 100.0);
    EXPECT_NEAR(view.plus, 0.002, 1e-12);
    EXPECT_NEAR(view.offset, 0.01, 1e-12);
    EXPECT_TRUE(view.manualOffset);
    EXPECT_EQ(view.redraws, 1);
    EXPECT_EQ(view.clears, 1);
    // The two stored lengths differ in unit: the offset is written in inches, the tolerance as
    // typed.
    CProfile& p = AfxGetProfile();
    EXPECT_NEAR(p.GetProfileDouble("Profile Eval", "Offset", 0.0), 0.01, 1e-12) << "inches";
    EXPECT_NEAR(p.GetProfileDouble("Profile Eval", "PlusTol", 0.0), 0.0508, 1e-12) << "as entered";
    EXPECT_EQ(p.GetProfileInt("Profile Eval", "Man Probe", 0), 1);
    EXPECT_FALSE(p.GetProfileString("Settings", "WhiskerPos", "").empty());
}
}  // namespace
