#include "framework/core/profile.h"
#include "measuretest.h"
#include "ornvik/measure/outoftoldlg.h"
#include "ornvik/measure/probecompsel.h"
#include "ornvik/measure/selectaxisdlg.h"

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

namespace {
using SelectAxisTest = MeasureTest;

TEST_F(SelectAxisTest, EachAxisShowsItsPierceCoordinateAndTheNormalAxisHasNone) {
    const double p[3] = {1.25, -2.5, 3.0}, none[3] = {0.0, 0.0, 0.0}, alongX[3] = {1.0, 0.0, 0.0};
    const int savedPrecision = displayPrecision;
    displayPrecision = 3;
    struct Case {
        char plane;
        const double* d;
        bool metric;
        const char* captions[3];
        bool enabled[3];
    } cases[] = {
        {'2', none, false, {"&X = 1.250", "&Y = -2.500", "&Z = n/a"}, {true, true, false}},
        {'B', none, false, {"&X = n/a", "&Y = -2.500", "&Z = 3.000"}, {false, true, true}},
        {'5', alongX, false, {"&X = ( Parallel )", "&Y = -2.500", "&Z = 3.000"}, {true, true, true}},
        {'4', none, true, {"&X = 31.750", "&Y = n/a", "&Z = 76.200"}, {true, false, true}},
    };
    for (const Case& c : cases) {
        systemState.generalFlags = c.metric ? DWORD(Bitflags::Metric) : DWORD(0);
        CSelectAxisDlg dlg;
        dlg.SetupForFeature(p, c.d, c.plane, true);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_EQ(dlg.GetCaption(axis), c.captions[axis]) << c.plane << axis;
            EXPECT_EQ(dlg.IsAxisEnabled(axis), c.enabled[axis]) << c.plane << axis;
        }
    }
    displayPrecision = savedPrecision;
}

TEST_F(SelectAxisTest, AnAxisButtonAnswersItsCodeAndCancelNone) {
    const double p[3] = {1.0, 2.0, 3.0}, none[3] = {0.0, 0.0, 0.0};
    struct Case {
        int button;
        char axis;
        bool zEnabled;
    } cases[] = {
        {CSelectAxisDlg::IDC_AXIS_X, '6', false},
        {CSelectAxisDlg::IDC_AXIS_Y, '9', false},
        {IDCANCEL, 0, false},
    };
    for (const Case& c : cases) {
        CSelectAxisDlg dlg;
        dlg.SetupForFeature(p, none, '2', true);
        bool zEnabled = true;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            zEnabled = r.window->GetDlgItem(CSelectAxisDlg::IDC_AXIS_Z)->IsWindowEnabled() != FALSE;
            PressButton(r.window, c.button);
            return 0;
        });
        dlg.DoModal();
        EXPECT_EQ(dlg.GetAxis(), c.axis);
        EXPECT_EQ(zEnabled, c.zEnabled);
    }
}
}  // namespace
