// The main window's "Feature Tolerance" sheet: the program's sheet class with the tolerance pages, shown
// only while tolerancing is on and no run is in progress, and the entry in the edit history.
#include <QLabel>
#include <QTabBar>
#include <cstdlib>
#include "ornvik/app/mydefaultsheet.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/program/edithistory.h"
#include "apptest.h"

namespace {
class ToleranceSheetTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        m_frame->m_pEditHistory = &m_history;
        point.kind = kKindPoint;
        point.plane = '9';
        point.featureNumber = 4;
    }
    void TearDown() override {
        m_frame->m_pEditHistory = nullptr;
        systemState.tolerancingOn = 0;
        autoRunActive = 0;
        AppTest::TearDown();
    }
    // Shows the sheet of the point and notes what it showed; OK closes it.
    void Show(bool force) {
        CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
            auto* sheet = dynamic_cast<MyDefaultSheet*>(r.window);
            EXPECT_NE(sheet, nullptr) << r.Describe();
            if (!sheet) return IDCANCEL;
            caption = CString(sheet->GetSafeHwnd()->windowTitle().toStdString());
            for (int i = 0; i < sheet->GetPageCount(); ++i) titles.push_back(sheet->GetPage(i)->GetCaption());
            CString label;
            sheet->GetActivePage()->GetDlgItemText(5303, label);
            labels.push_back(label);
            PressButton(sheet, IDOK);
            return IDOK;
        });
        if (force) point.ShowFeatureToleranceSheet(true);
        else m_frame->Tolerance().ShowToleranceSheet(&point);
    }

    ent_tp point;
    CEditHistory m_history;
    CString caption;
    std::vector<CString> titles, labels;
};

TEST_F(ToleranceSheetTest, AFinishedFeatureGetsItsPagesWhileTolerancingIsOn) {
    systemState.tolerancingOn = 1;
    Show(false);
    EXPECT_EQ(caption, CString("Feature Tolerance"));
    EXPECT_EQ(titles, std::vector<CString>{"BiLateral Tolerance ~ 1D Features"});
    EXPECT_EQ(labels, std::vector<CString>{"Y"});
    EXPECT_EQ(m_history.GetEntries(), std::vector<CString>{"Edit Tolerance"});
}

TEST_F(ToleranceSheetTest, APointInAPlaneGetsThe2DPageWithTheCoordinatesOfItsPlane) {
    systemState.tolerancingOn = 1;
    point.plane = 'B';
    point.flags.SetBits(Bitflags::Bilateral, true);
    Show(false);
    EXPECT_EQ(titles, (std::vector<CString>{"BiLateral Tolerance ~ 2D Features", "Tolerance - RFS"}));
    EXPECT_EQ(labels, std::vector<CString>{"Y"});
    EXPECT_TRUE(point.flags.TestBits(Bitflags::Bilateral)) << "the position page was not opened";
}

TEST_F(ToleranceSheetTest, TolerancingOffOrARunShowNothingButTheForcedCallStillShowsTheSheet) {
    Show(false);
    EXPECT_TRUE(titles.empty());
    EXPECT_TRUE(m_history.GetEntries().empty());
    Show(true);
    EXPECT_EQ(titles.size(), 1u);

    titles.clear();
    systemState.tolerancingOn = 1;
    autoRunActive = 1;
    Show(false);
    EXPECT_TRUE(titles.empty());
}
}  // namespace

namespace {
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
            dlg->GetDlgItemText(1001, shownPlus);
            dlg->SetDlgItemText(1001, "0.0254");
            PressButton(dlg, button);
            return button;
        });
        m_frame->Tolerance().ShowToleranceSheet(&vp);
    }
    ent_tp vp;
    CString caption, shownPlus;
};

TEST_F(ProfileBandTest, OkStoresTheBandTypedInMillimetresInInches) {
    Answer(IDOK);
    EXPECT_EQ(caption, CString("Vector Point Profile Band"));
    EXPECT_NEAR(std::atof(shownPlus.c_str()), 0.0508, 1e-9);
    EXPECT_NEAR(vp.GetTolPlus(9), 0.001, 1e-12);
    EXPECT_NEAR(vp.GetTolMinus(9), -0.002, 1e-12);
}

TEST_F(ProfileBandTest, CancelLeavesTheBand) {
    Answer(IDCANCEL);
    EXPECT_NEAR(vp.GetTolPlus(9), 0.002, 1e-12);
    EXPECT_EQ(vp.tolerances->GetCount(), 1);
}
}  // namespace
