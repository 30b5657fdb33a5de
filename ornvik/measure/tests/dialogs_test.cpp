#include "framework/core/profile.h"
#include "measuretest.h"
#include "ornvik/measure/outoftoldlg.h"
#include "ornvik/measure/probecompsel.h"

namespace {
using OutOfFormDialog = MeasureTest;

TEST_F(OutOfFormDialog, MetricTextsAndHitsSuppressedWhileOpen) {
    systemState.generalFlags = Bitflags::Metric;
    COutOfTolDlg dlg(0.0015, 4);
    CModalResponderScope answer([](CModalRequest& r) -> INT_PTR {
        CString limit, excess;
        r.window->GetDlgItemText(COutOfTolDlg::IDC_LIMIT, limit);
        r.window->GetDlgItemText(COutOfTolDlg::IDC_EXCESS, excess);
        EXPECT_EQ(limit, "0.0254");
        EXPECT_EQ(excess, "0.0127");
        EXPECT_TRUE(hitsSuppressed);
        PressButton(r.window, IDOK);
        return 0;
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(hitsSuppressed);
}

TEST_F(OutOfFormDialog, ReMeasureEndsWithCancel) {
    COutOfTolDlg dlg(0.002, 99);
    CModalResponderScope answer([](CModalRequest& r) -> INT_PTR {
        PressButton(r.window, COutOfTolDlg::IDC_REMEASURE);
        return 0;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.GetExcessText(), "0.0");  // precision outside 1..20 is 1
    EXPECT_FALSE(hitsSuppressed);
}

using ProbeCompSelTest = MeasureTest;

int ShowSelector(int press, int check = 0) {
    CProbeCompSel dlg;
    int shown = -2;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        const int ids[] = {5021, 5035, 5036, 5037, 5352};
        for (int i = 0; i < 5; ++i)
            if (r.window->IsDlgButtonChecked(ids[i])) shown = i;
        if (check) r.window->CheckDlgButton(check, 1);
        PressButton(r.window, press);
        return 0;
    });
    dlg.DoModal();
    return shown;
}

TEST_F(ProbeCompSelTest, OpensOnTheFlagsThenOnTheRememberedChoice) {
    systemState.insideSize = 0;
    systemState.radiusSize = 0;
    EXPECT_EQ(ShowSelector(IDOK, CProbeCompSel::IDC_NO_COMP), CProbeCompSel::kOutsideDiameter);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("PrSel", "Choice", -1), 4);
    EXPECT_EQ(systemState.insideSize, 0);
    EXPECT_EQ(systemState.radiusSize, 0);
    EXPECT_EQ(ShowSelector(IDOK, CProbeCompSel::IDC_INSIDE_RADIUS), CProbeCompSel::kNoComp);
    EXPECT_EQ(systemState.insideSize, 1);
    EXPECT_EQ(systemState.radiusSize, 1);
}

TEST_F(ProbeCompSelTest, CancelChangesNothing) {
    EXPECT_EQ(ShowSelector(IDCANCEL, CProbeCompSel::IDC_INSIDE_RADIUS), CProbeCompSel::kOutsideDiameter);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("PrSel", "Choice", -1), -1);
    EXPECT_EQ(systemState.insideSize, 0);
}
}  // namespace
