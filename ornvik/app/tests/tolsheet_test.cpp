// The main window's "Feature Tolerance" sheet: the program's sheet class with the tolerance pages, shown
// only while tolerancing is on and no run is in progress, and the entry in the edit history.
#include <QLabel>
#include <QTabBar>
#include <cstdlib>
#include "framework/gui/modal.h"
#include "ornvik/app/mydefaultsheet.h"
#include "ornvik/measure/vpeditprofile.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/tolsheet.h"
#include "ornvik/tolerance/profileband.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/program/edithistory.h"
#include "ornvik/program/programpart.h"
#include "apptest.h"

namespace {
// Opens the tolerance windows of features made up on the spot and lets a modal responder act as
// the operator: it notes what the window shows, types where needed and presses a button. The
// ordinary way in is the main window's ShowToleranceSheet, which leads a plain point to the sheet
// with its pages and a vector point to the profile band dialog. What the responder notes is kept
// in fixture members, because the window is gone when the test compares. Bands are stored in
// inches and edited in millimetres for a metric feature. Tolerancing is a global switch, turned
// off again after each test.
class ToleranceSheetTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        // Switches the edit history before anything is edited, so the tests can read the entries
        // through HistoryChanges.
        m_frame->SendMessage(WM_COMMAND, CProgramEdit::ID_TOGGLE_EDIT_HISTORY);
        point.kind = kKindPoint;
        point.plane = '9';
        point.featureNumber = 4;
    }
    void TearDown() override {
        systemState.tolerancingOn = 0;
        // One test leaves a run in progress. The frame is null if the start failed.
        if (m_frame) m_frame->Document().runStatus.Clear();
        AppTest::TearDown();
    }
    // Shows the sheet of the point and notes what it showed; OK closes it.
    void Show(bool force) {
        // Called while the sheet is up. A window of another class is reported and cancelled, so a
        // wrong dialog fails the test without holding it up.
        CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
            auto* sheet = dynamic_cast<MyDefaultSheet*>(r.window);
            EXPECT_NE(sheet, nullptr) << r.Describe();
            if (!sheet) return IDCANCEL;
            caption = CString(sheet->GetSafeHwnd()->windowTitle().toStdString());
            // Appends, so a test that shows the sheet twice must clear the list in between.
            for (int i = 0; i < sheet->GetPageCount(); ++i) titles.push_back(sheet->GetPage(i)->GetCaption());
            CString label;
            sheet->GetActivePage()->GetDlgItemText(5303, label);
            labels.push_back(label);
            PressButton(sheet, IDOK);
            return IDOK;
        });
        // The forced call goes straight to the feature and so passes by the conditions the main
        // window applies.
        if (force) point.ShowFeatureToleranceSheet(true, false);
        else m_frame->Tolerance().ShowToleranceSheet(&point);
    }

    ent_tp point;
    CString caption;
    std::vector<CString> titles, labels;
};

TEST_F(ToleranceSheetTest, AFinishedFeatureGetsItsPagesWhileTolerancingIsOn) {
    systemState.tolerancingOn = 1;
    Show(false);
    EXPECT_EQ(caption, CString("Feature Tolerance"));
    EXPECT_EQ(titles, std::vector<CString>{"BiLateral Tolerance ~ 1D Features"});
    EXPECT_EQ(labels, std::vector<CString>{"Y"});
    EXPECT_EQ(HistoryChanges(), std::vector<CString>{"Edit Tolerance"});
}

TEST_F(ToleranceSheetTest, APointInAPlaneGetsThe2DPageWithTheCoordinatesOfItsPlane) {
    systemState.tolerancingOn = 1;
    point.plane = 'B';
    // Set beforehand as a marker: the sheet also has an RFS page, and the flag must survive as
    // long as that page is not visited.
    point.flags.SetBits(Bitflags::Bilateral, true);
    Show(false);
    EXPECT_EQ(titles, (std::vector<CString>{"BiLateral Tolerance ~ 2D Features", "Tolerance - RFS"}));
    EXPECT_EQ(labels, std::vector<CString>{"Y"});
    EXPECT_TRUE(point.flags.TestBits(Bitflags::Bilateral)) << "the position page was not opened";
}

TEST_F(ToleranceSheetTest, TolerancingOffOrARunShowNothingButTheForcedCallStillShowsTheSheet) {
    Show(false);
    EXPECT_TRUE(titles.empty());
    EXPECT_TRUE(HistoryChanges().empty());
    // Tolerancing is still off here, yet the sheet must appear with its one page.
    Show(true);
    EXPECT_EQ(titles.size(), 1u);

    titles.clear();
    // With tolerancing on, the run is the one thing left that can keep the sheet away.
    systemState.tolerancingOn = 1;
    m_frame->Document().runStatus.Start(1);
    Show(false);
    EXPECT_TRUE(titles.empty());
}
}  // namespace

namespace {
// Works on a metric vector point whose band is stored as plus and minus 0.002 inches, which the
// dialog should show as 0.002 * 25.4 = 0.0508 millimetres.
class ProfileBandTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        systemState.tolerancingOn = 1;
        vp.kind = kKindPoint;
        vp.plane = '5';
        vp.method = 'E';
        vp.featureNumber = 3;
        vp.flags.SetBits(Bitflags::Metric, true);
        vp.SetTolerance('G', 0.0, 0.002, -0.002, 1, true);
    }
    void TearDown() override {
        systemState.tolerancingOn = 0;
        AppTest::TearDown();
    }
    // The dialog as the operator leaves it: the band plus typed, then OK or Cancel.
    void Answer(int button) {
        CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
            auto* dlg = dynamic_cast<CDialog*>(r.window);
            EXPECT_NE(dlg, nullptr) << r.Describe();
            if (!dlg) return IDCANCEL;
            caption = CString(dlg->GetSafeHwnd()->windowTitle().toStdString());
            // The band and nominal are read before anything is typed. The minus is read after the
            // plus has been replaced, which is how the test sees it follow.
            dlg->GetDlgItemText(CVPEditProfile::IDC_BAND_PLUS, shownPlus);
            dlg->GetDlgItemText(CVPEditProfile::IDC_NOMINAL_X, shownNominal);
            dlg->SetDlgItemText(CVPEditProfile::IDC_BAND_PLUS, "0.0254");
            dlg->GetDlgItemText(CVPEditProfile::IDC_BAND_MINUS, followedMinus);
            PressButton(dlg, button);
            return button;
        });
        m_frame->Tolerance().ShowToleranceSheet(&vp);
    }
    ent_tp vp;
    CString caption, shownPlus, shownNominal, followedMinus;
};

// The 0.0254 typed is millimetres, and 0.0254 / 25.4 = 0.001 inches is what must be stored. The
// minus was never typed and must be stored as well.
TEST_F(ProfileBandTest, OkStoresTheBandTypedInMillimetresInInches) {
    Answer(IDOK);
    EXPECT_EQ(caption, CString("Vector Point Profile Band"));
    EXPECT_EQ(shownPlus, "0.05080");
    EXPECT_EQ(shownNominal, "0.00000") << "one feature: its nominal shown";
    EXPECT_EQ(followedMinus, "-0.02540") << "the minus follows the plus as it is typed";
    EXPECT_NEAR(vp.GetTolPlus(9), 0.001, 1e-12);
    EXPECT_NEAR(vp.GetTolMinus(9), -0.001, 1e-12);
}

// Opens the dialog directly, without a feature. The numbers go in and out without conversion here:
// 0.01 typed gives a minus of exactly -0.01.
TEST_F(ProfileBandTest, SeveralFeaturesLeaveTheNominalsEmptyAndABlankBandKeepsTheDialogOpen) {
    const struct {
        int features;
        const char* bandPlus;
        bool closes;
    } cases[] = {{3, "0.01", true}, {1, "0.01", true}, {3, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.features);
        CVPEditProfile dlg;
        dlg.m_nFeatureCount = c.features;
        dlg.m_dNominal[0] = 2.0;
        int ended = 0;
        CString minus, nominal;
        bool nominalEnabled = true;
        CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
            CWnd* w = r.window;
            nominalEnabled = w->GetDlgItem(CVPEditProfile::IDC_NOMINAL_X)->IsWindowEnabled();
            w->GetDlgItemText(CVPEditProfile::IDC_NOMINAL_X, nominal);
            w->SetDlgItemText(CVPEditProfile::IDC_BAND_PLUS, c.bandPlus);
            w->GetDlgItemText(CVPEditProfile::IDC_BAND_MINUS, minus);
            // The blank case empties both fields explicitly, so the refusal does not depend on
            // what the minus makes of an empty plus.
            if (!c.bandPlus[0]) w->SetDlgItemText(CVPEditProfile::IDC_BAND_MINUS, "");
            PressButton(w, IDOK);
            // A window still visible after OK has refused the entry. It is then cancelled so that
            // DoModal can return.
            ended = w->IsWindowVisible() ? 0 : 1;
            if (!ended) PressButton(w, IDCANCEL);
            // The closing cases expect IDOK from DoModal although this returns IDCANCEL, so the
            // result of the button press has to take precedence over the responder's.
            return IDCANCEL;
        });
        const INT_PTR result = dlg.DoModal();
        EXPECT_EQ(result == IDOK, c.closes);
        EXPECT_EQ(nominalEnabled, c.features == 1);
        EXPECT_EQ(nominal, c.features == 1 ? "2.00000" : "");
        if (c.bandPlus[0]) {
            EXPECT_EQ(minus, "-0.01000");
        }
        if (c.closes) {
            EXPECT_DOUBLE_EQ(dlg.m_dBandMinus, -0.01);
            EXPECT_EQ(dlg.m_dNominal[0], c.features == 1 ? 2.0 : 0.0) << "empty nominals read as 0";
        }
    }
}

// The new plus was typed before Cancel, so the old 0.002 and the single tolerance entry show that
// typing alone stores nothing.
TEST_F(ProfileBandTest, CancelLeavesTheBand) {
    Answer(IDCANCEL);
    EXPECT_NEAR(vp.GetTolPlus(9), 0.002, 1e-12);
    EXPECT_EQ(vp.tolerances->GetCount(), 1);
}
}  // namespace

namespace {
// The whisker-plot band of a feature, opened through its attributes as the results window does.
TEST_F(ToleranceSheetTest, TheWhiskerBandOfAMetricFeatureIsEditedInMillimetresAndStoredInInches) {
    ent_tp plane;
    plane.kind = kKindPlane;
    // The attributes have to exist before the band can be written to them.
    plane.CreateDataArray();
    // The first two values are the limits in inches. The third has no field in this test and must
    // come through the edit unchanged.
    const double band[3] = {0.002, -0.001, 200.0};
    plane.attributes->SetAttribVector(kKeyProfileBand, kKeyProfileBand, band);
    CString shown, caption;
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        auto* dlg = dynamic_cast<CProfileBand*>(r.window);
        EXPECT_NE(dlg, nullptr) << r.Describe();
        if (!dlg) return IDCANCEL;
        dlg->GetDlgItemText(CProfileBand::IDC_UPPER, shown);
        dlg->GetWindowText(caption);
        // Converted on OK: 0.127 / 25.4 = 0.005 replaces the upper limit, while -0.0254 / 25.4 =
        // -0.001 equals the lower one already stored.
        dlg->SetDlgItemText(CProfileBand::IDC_UPPER, "0.127");
        dlg->SetDlgItemText(CProfileBand::IDC_LOWER, "-0.0254");
        PressButton(dlg, IDOK);
        return IDOK;
    });
    EXPECT_TRUE(EditProfileBand(*plane.attributes, true));
    EXPECT_EQ(shown, CString("0.050800"));
    // Compares the beginning alone, position 0 meaning the caption starts with this text. What
    // follows the parenthesis is left open.
    EXPECT_EQ(caption.Find("Whisker Plot - Profile Band ("), 0);
    double v[3];
    ASSERT_TRUE(plane.attributes->FindAttribVector(kKeyProfileBand, kKeyProfileBand, v));
    EXPECT_NEAR(v[0], 0.005, 1e-12);
    EXPECT_NEAR(v[1], -0.001, 1e-12);
    EXPECT_EQ(v[2], 200.0);
}
}  // namespace
