// The capture dialog as the operator fills it, against a main window that records the probe line.
#include <cmath>
#include <cstring>
#include <vector>
#include <functional>
#include "framework/core/profile.h"
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/capturedatapoint.h"
#include "ornvik/model/systemstate.h"

namespace {
using D = CCaptureDataPoint;

struct FakeHost : CCaptureHost {
    void GetMachinePosition(double out[3]) const override {
        for (int i = 0; i < 3; ++i) out[i] = position[i];
    }
    double GetStylusRadius() const override { return 0.1; }
    double GetStandOff() const override { return standOff; }
    bool ProbeAlong(const double a[3], const double e[3]) override {
        ++probes;
        for (int i = 0; i < 3; ++i) approach[i] = a[i], end[i] = e[i];
        return ready;
    }
    double position[3] = {0.0, 0.0, 0.0};
    double standOff = 0.2;
    double approach[3] = {0.0, 0.0, 0.0}, end[3] = {0.0, 0.0, 0.0};
    int probes = 0;
    bool ready = true;
};

class CaptureTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ResetPcsTable(false);
        CurrentPcsSlot = 0;
        inchPrecision[toleranceColumn] = 4;
        metricPrecision[toleranceColumn] = 3;
    }
    void TearDown() override {
        systemState.generalFlags.SetBits(Bitflags::Metric, false);
        ResetPcsTable(false);
        CurrentPcsSlot = 0;
        GuiTest::TearDown();
    }
    // Opens the dialog, lets the operator act on it and returns how it ended; the messages it showed are kept.
    INT_PTR Run(const std::function<void(D&)>& act) {
        CModalResponderScope answer([&](CModalRequest& request) {
            if (request.kind == ModalKind::MessageBox) {
                messages.push_back(request.text);
                return INT_PTR(IDOK);
            }
            auto* dlg = dynamic_cast<D*>(request.window);
            if (!dlg) return INT_PTR(IDCANCEL);
            act(*dlg);
            return INT_PTR(IDCANCEL);
        });
        D dlg(host, theProcessPcsTable, nullptr);
        return dlg.DoModal();
    }
    static void Choose(D& dlg, int id) {
        for (int m : {D::IDC_METHOD_XYZ, D::IDC_METHOD_AXIS, D::IDC_METHOD_VECTOR, D::IDC_METHOD_IR, D::IDC_METHOD_OR})
            dlg.CheckDlgButton(m, m == id ? BST_CHECKED : BST_UNCHECKED);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    }
    static void Inputs(D& dlg, const char* a, const char* b, const char* c) {
        dlg.SetDlgItemText(D::IDC_INPUT1, a);
        dlg.SetDlgItemText(D::IDC_INPUT2, b);
        dlg.SetDlgItemText(D::IDC_INPUT3, c);
    }
    static CString Text(const D& dlg, int id) {
        CString text;
        dlg.GetDlgItemText(id, text);
        return text;
    }
    void ExpectLine(const double a[3], const double e[3]) const {
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(host.approach[i], a[i], 1e-12) << "approach " << i;
            EXPECT_NEAR(host.end[i], e[i], 1e-12) << "end " << i;
        }
    }

    FakeHost host;
    std::vector<CString> messages;
};

TEST_F(CaptureTest, AnXyzTargetIsApproachedFromTheCurrentSideAndSearchedBeyond) {
    struct Case {
        double x;  // the current position's X; the target is the origin
        double standOff;
        double approach, end;
    };
    // The ball (radius 0.1) stops its radius plus the stand-off in front of the target and searches 2.0 from
    // there: 10 away 0.3 in front and 1.7 beyond; 0.05 away the stand-off shrinks to that distance; a
    // stand-off below the radius still keeps the ball clear of the surface.
    for (const Case& c : {Case{10.0, 0.2, 0.3, -1.7}, Case{0.05, 0.2, 0.15, -1.85}, Case{10.0, 0.04, 0.14, -1.86}}) {
        host.standOff = c.standOff;
        host.position[0] = c.x;
        EXPECT_EQ(Run([](D& dlg) {
                      Choose(dlg, D::IDC_METHOD_XYZ);
                      Inputs(dlg, "0", "0", "0");
                      dlg.SetDlgItemText(D::IDC_MAX_SEARCH, "2.0");
                      dlg.SendMessage(WM_COMMAND, IDOK, 0);
                  }),
                  IDOK);
        const double a[3] = {c.approach, 0, 0}, e[3] = {c.end, 0, 0};
        ExpectLine(a, e);
    }
    EXPECT_EQ(AfxGetProfile().GetProfileInt("Capture MP", "Method", -1), 0);
    EXPECT_EQ(AfxGetProfile().GetProfileString("Capture MP", "Max Search", ""), "2.0000000000000000");
    EXPECT_TRUE(messages.empty());
}

TEST_F(CaptureTest, AxisVectorAndRadialLinesFollowTheCurrentSystem) {
    // Slot 9 turned: its X along machine Y, its Y along machine -X, origin (1, 2, 3).
    view_tp& turned = PcsTable[9];
    const double rows[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
    std::memcpy(turned.axes, rows, sizeof rows);
    turned.origin[0] = 1, turned.origin[1] = 2, turned.origin[2] = 3;
    CurrentPcsSlot = 9;
    host.position[0] = 5, host.position[1] = 6, host.position[2] = 7;

    // "+X" without the targeting position: from here along the slot's X, machine +Y.
    Run([](D& dlg) {
        Choose(dlg, D::IDC_METHOD_AXIS);
        dlg.SetDlgItemText(D::IDC_MAX_SEARCH, "2");
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(D::IDC_PLUS_X, BN_CLICKED), 0);
        EXPECT_EQ(Text(dlg, D::IDC_DIRECTION_STATUS), "+X Selected");
        dlg.SendMessage(WM_COMMAND, IDOK, 0);
    });
    {
        const double a[3] = {5, 6, 7}, e[3] = {5, 8, 7};
        ExpectLine(a, e);
    }
    // A typed vector (0, 0, 2) is the slot's Z.
    Run([](D& dlg) {
        Choose(dlg, D::IDC_METHOD_VECTOR);
        Inputs(dlg, "0", "0", "2");
        dlg.SendMessage(WM_COMMAND, IDOK, 0);
    });
    {
        const double a[3] = {5, 6, 7}, e[3] = {5, 6, 9};
        ExpectLine(a, e);
    }
    // Straight above the origin there is no radial direction in XY: the search ends where it starts.
    host.position[0] = 1, host.position[1] = 2, host.position[2] = 9;
    Run([](D& dlg) {
        Choose(dlg, D::IDC_METHOD_IR);
        dlg.CheckDlgButton(D::IDC_PLANE_XY, BST_CHECKED);
        dlg.SendMessage(WM_COMMAND, IDOK, 0);
    });
    {
        const double a[3] = {1, 2, 9}, e[3] = {1, 2, 9};
        ExpectLine(a, e);
    }
    // Outward radial from a point beside the origin: towards the origin, across the axis.
    host.position[0] = 4, host.position[1] = 2, host.position[2] = 9;
    Run([](D& dlg) {
        Choose(dlg, D::IDC_METHOD_OR);
        dlg.CheckDlgButton(D::IDC_PLANE_XY, BST_CHECKED);
        dlg.SendMessage(WM_COMMAND, IDOK, 0);
    });
    {
        const double a[3] = {4, 2, 9}, e[3] = {2, 2, 9};
        ExpectLine(a, e);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(CaptureTest, ALineThatCannotBeHadProbesNothingAndTheDialogStays) {
    host.position[0] = 3;
    struct Case {
        int method;
        const char* inputs[3];
        bool withPlane;
        const char* message;
    };
    const Case cases[] = {
        {D::IDC_METHOD_AXIS, {"0", "0", "0"}, false, "Please choose the PCS axis direction."},
        {D::IDC_METHOD_IR, {"0", "0", "0"}, false, "You must select a PCS base plane!"},
        {D::IDC_METHOD_XYZ, {"3", "0", "0"}, false, "The probe line has no direction"},
        {D::IDC_METHOD_VECTOR, {"0", "0", "0"}, false, "The probe line has no direction"},
    };
    for (const Case& c : cases) {
        messages.clear();
        bool stayed = false;
        Run([&](D& dlg) {
            Choose(dlg, c.method);
            Inputs(dlg, c.inputs[0], c.inputs[1], c.inputs[2]);
            dlg.SendMessage(WM_COMMAND, IDOK, 0);
            stayed = dlg.GetModalResult() != IDOK;
        });
        EXPECT_TRUE(stayed) << c.message;
        ASSERT_EQ(messages.size(), 1u) << c.message;
        EXPECT_EQ(messages[0].Find(c.message), 0) << messages[0];
    }
    EXPECT_EQ(host.probes, 0);
    EXPECT_EQ(AfxGetProfile().GetProfileString("Capture MP", "Method", "none"), "none");

    // A machine not ready for DCC gets the line, moves nothing, and the settings stay unwritten.
    host.ready = false;
    bool stayed = false;
    Run([&](D& dlg) {
        Choose(dlg, D::IDC_METHOD_XYZ);
        Inputs(dlg, "0", "0", "0");
        dlg.SendMessage(WM_COMMAND, IDOK, 0);
        stayed = dlg.GetModalResult() != IDOK;
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(host.probes, 1);
    EXPECT_EQ(AfxGetProfile().GetProfileString("Capture MP", "Method", "none"), "none");
}

TEST_F(CaptureTest, EachMethodShowsItsOwnStoredInputsAndLabels) {
    AfxGetProfile().WriteProfileString("Capture MP", "Input 0 1", "1.5");
    AfxGetProfile().WriteProfileString("Capture MP", "Input 2 3", "1");
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    Run([&](D& dlg) {
        EXPECT_EQ(Text(dlg, D::IDC_MAX_SEARCH), "50.800") << "2.0 in at the metric precision";
        EXPECT_EQ(Text(dlg, D::IDC_INPUT1), "38.10000");
        EXPECT_EQ(Text(dlg, D::IDC_LABEL1), "X :");
        EXPECT_FALSE(dlg.GetDlgItem(D::IDC_PLUS_X)->IsWindowVisible());
        Choose(dlg, D::IDC_METHOD_VECTOR);
        EXPECT_EQ(Text(dlg, D::IDC_INPUT3), "1.00000") << "i, j, k as typed";
        EXPECT_EQ(Text(dlg, D::IDC_LABEL1), "i");
        EXPECT_EQ(Text(dlg, D::IDC_LABEL3), "k");
        Choose(dlg, D::IDC_METHOD_AXIS);
        EXPECT_TRUE(dlg.GetDlgItem(D::IDC_PLUS_X)->IsWindowVisible());
        EXPECT_FALSE(dlg.GetDlgItem(D::IDC_INPUT1)->IsWindowVisible()) << "no targeting position";
        EXPECT_EQ(Text(dlg, D::IDC_DIRECTION_STATUS), "Not Choosen");
        dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(host.probes, 0);
}
}  // namespace
