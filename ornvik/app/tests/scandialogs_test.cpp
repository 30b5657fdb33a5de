// The radius and line scans and the spline settings opened from their menu entries of the real main window,
// the spline settings on the program's scan lines.
#include "framework/core/profile.h"
#include "framework/gui/listctrl.h"
#include "ornvik/autofeature/linescan.h"
#include "ornvik/autofeature/radiusscan.h"
#include "ornvik/autofeature/splineparameters.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "apptest.h"
#include "menudialog.h"

namespace {
using S = CSplineParameters;

class ScanDialogsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
    }
    // A scan line of the open program, as the scans store them.
    ent_tp* AddScanLine() {
        m_frame->Measure().CreateScanFeature(ID_PROBE_SCAN);
        return static_cast<ent_tp*>(m_frame->Document().GetProgramObject(1)->steps->GetTail());
    }
    static CListCtrl& List(S& d) { return *static_cast<CListCtrl*>(d.GetDlgItem(S::IDC_FEATURES)); }
    static std::vector<bool> Selected(S& d) {
        std::vector<bool> rows;
        for (int i = 0; i < List(d).GetItemCount(); ++i) rows.push_back(List(d).GetItemState(i, LVIS_SELECTED) != 0);
        return rows;
    }
    static bool Vector(const ent_tp* f, int key, double v[3]) {
        return f->attributes && f->attributes->FindAttribVector(key, 0, v);
    }
    bool HasCadKeys() const { return AfxGetProfile().HasKey("CAD", "Cardinal Spline Tension"); }
};

TEST_F(ScanDialogsTest, TheScansAndTheSplineSettingsOpenFromTheirMenuEntries) {
    EXPECT_TRUE(OpenFromMenu<CRadiusScan>(*m_frame, "Teach Auto-Radius Scan", [&](CRadiusScan& d) {
        EXPECT_EQ(m_frame->Document().session.command, int(CRadiusScan::kCommand));
        EXPECT_FALSE(d.GetDlgItem(IDOK)->IsWindowVisible()) << "nothing taught";
    }));
    EXPECT_TRUE(OpenFromMenu<CLineScan>(*m_frame, "Polyline Line Scan", [](CLineScan& d) {
        EXPECT_FALSE(d.GetDlgItem(CLineScan::IDC_EXECUTE)->IsWindowVisible());
    }));
    EXPECT_TRUE(OpenFromMenu<S>(*m_frame, "Build Cardinal Splines", [](S&) {}));
}

TEST_F(ScanDialogsTest, SplineSettingsGoToThePickedScanLinesOrAllAndChangesToTheProfile) {
    // No scan line: an empty list, and OK writes nothing.
    AddTestPoint();
    ASSERT_TRUE(OpenFromMenu<S>(*m_frame, "Build Cardinal Splines", [](S& d) {
        EXPECT_EQ(List(d).GetItemCount(), 0);
        d.SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_EQ(d.GetModalResult(), IDOK);
    }));
    EXPECT_FALSE(HasCadKeys());

    // Nothing picked: every scan line is selected; a new tension goes to both and to the profile.
    ent_tp* first = AddScanLine();
    ent_tp* second = AddScanLine();
    ASSERT_TRUE(OpenFromMenu<S>(*m_frame, "Build Cardinal Splines", [](S& d) {
        EXPECT_EQ(Selected(d), (std::vector<bool>{true, true}));
        EXPECT_EQ(Read(&d, S::IDC_LOCATION_FILTER).Left(3), "0.3");
        Type(&d, S::IDC_TENSION, "0.5");
        d.CheckDlgButton(S::IDC_CLOSED_PATH, BST_CHECKED);
        EXPECT_TRUE(PressCaption(&d, "OK"));
        EXPECT_TRUE(d.m_bChanged);
    }));
    for (const ent_tp* f : {first, second}) {
        double a[3], b[3];
        ASSERT_TRUE(Vector(f, kKeySpline1, a) && Vector(f, kKeySpline2, b));
        EXPECT_DOUBLE_EQ(a[0], 0.05);
        EXPECT_DOUBLE_EQ(a[1], 0.5);
        EXPECT_EQ(int(a[2]), int(S::kClosedPath)) << "closed path has its own bit";
        EXPECT_DOUBLE_EQ(b[1], 0.3);
    }
    EXPECT_EQ(ProfileText("CAD", "Cardinal Spline Tension").Left(3), "0.5");

    // The one picked line is loaded: its stored filter of 0 shows as 0.3; OK unchanged leaves the profile.
    first->attributes->SetAttribXYZ(kKeySpline2, 0.0, 0.0, 0.0);
    AfxGetProfile().DeleteSection("CAD");
    m_frame->m_GraphicWin.m_Selection.Add(1000000 + first->GetUniqueId());
    ASSERT_TRUE(OpenFromMenu<S>(*m_frame, "Build Cardinal Splines", [](S& d) {
        EXPECT_EQ(Selected(d), (std::vector<bool>{true, false}));
        EXPECT_EQ(Read(&d, S::IDC_LOCATION_FILTER).Left(3), "0.3");
        EXPECT_EQ(Read(&d, S::IDC_TENSION).Left(3), "0.5");
        EXPECT_TRUE(d.IsDlgButtonChecked(S::IDC_CLOSED_PATH));
        EXPECT_FALSE(d.IsDlgButtonChecked(S::IDC_EXPORT_DATA_POINTS)) << "export data points keeps bit 6";
        EXPECT_TRUE(PressCaption(&d, "OK"));
        EXPECT_FALSE(d.m_bChanged);
    }));
    EXPECT_FALSE(HasCadKeys());

    // Remove Spline takes both attributes off the picked line only.
    ASSERT_TRUE(OpenFromMenu<S>(*m_frame, "Build Cardinal Splines", [](S& d) {
        EXPECT_TRUE(PressCaption(&d, "&Remove Spline"));
        EXPECT_EQ(d.GetModalResult(), IDOK);
    }));
    double v[3];
    EXPECT_FALSE(Vector(first, kKeySpline1, v) || Vector(first, kKeySpline2, v));
    EXPECT_TRUE(Vector(second, kKeySpline1, v) && Vector(second, kKeySpline2, v));
    m_frame->m_GraphicWin.m_Selection.RemoveAll();
}
}  // namespace
