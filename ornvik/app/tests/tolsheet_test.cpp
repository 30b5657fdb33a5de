// The main window's "Feature Tolerance" sheet: the program's sheet class with the tolerance pages, shown
// only while tolerancing is on and no run is in progress, and the entry in the edit history.
#include <QLabel>
#include <QTabBar>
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
        else m_frame->ShowToleranceSheet(&point);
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
