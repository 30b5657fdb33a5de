// "Select Range" as the library's Export and Update use it: the rows a program's features give, the range
// typed into From and To, and what OK hands back.
#include <memory>
#include <vector>
#include "framework/core/stringtable.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/model/enttp.h"
#include "ornvik/program/selectrangedlg.h"

namespace {
class SelectRangeTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        auto* start = Add(kKindStep, 0);
        start->block.step.stepCode = 501;
        start->description = "Bracket";
        for (int n = 1; n <= 6; ++n) Add(1, n);
        Add(kKindStylus, 7)->methodId = 1455;
    }
    void TearDown() override {
        for (POSITION pos = m_features.GetHeadPosition(); pos;) delete static_cast<ent_tp*>(m_features.GetNext(pos));
        m_features.RemoveAll();
        GuiTest::TearDown();
    }
    ent_tp* Add(int kind, int number) {
        auto* f = new ent_tp;
        f->kind = std::int16_t(kind);
        f->method = 'M';
        f->featureNumber = std::int16_t(number);
        m_features.AddTail(f);
        return f;
    }
    static std::vector<int> Selected(CSelectRangeDlg& dlg) {
        std::vector<int> rows;
        for (int row = dlg.GetList().GetNextItem(-1, LVNI_SELECTED); row >= 0;
             row = dlg.GetList().GetNextItem(row, LVNI_SELECTED))
            rows.push_back(row);
        return rows;
    }
    CObList m_features;
};

TEST_F(SelectRangeTest, FromFiveToZeroSelectsFeatureFiveToTheLast) {
    CSelectRangeDlg dlg(CSelectRangeDlg::kExport, &m_features);
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        EXPECT_EQ(dlg.GetList().GetItemCount(), 6) << "the stylus check has no row";
        CString name;
        r.window->GetDlgItemText(CSelectRangeDlg::IDC_NAME, name);
        EXPECT_EQ(name, "Bracket");
        EXPECT_FALSE(dlg.IsOkAllowed()) << "nothing selected";
        r.window->SetDlgItemText(CSelectRangeDlg::IDC_FROM, "5");
        r.window->SetDlgItemText(CSelectRangeDlg::IDC_TO, "0");
        EXPECT_EQ(Selected(dlg), (std::vector<int>{4, 5}));
        EXPECT_TRUE(dlg.IsOkAllowed());
        dlg.OnOK();
        return IDOK;
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    ASSERT_NE(dlg.m_firstPos, nullptr);
    ASSERT_NE(dlg.m_lastPos, nullptr);
    EXPECT_EQ(static_cast<ent_tp*>(m_features.GetAt(dlg.m_firstPos))->featureNumber, 5);
    EXPECT_EQ(static_cast<ent_tp*>(m_features.GetAt(dlg.m_lastPos))->featureNumber, 6);
    EXPECT_EQ(dlg.m_nTicked, 0);
}

TEST_F(SelectRangeTest, InUpdateModeTheWholeEntryShowsAndOnlyTheNameChanges) {
    CSelectRangeDlg dlg(CSelectRangeDlg::kUpdate, &m_features);
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        EXPECT_EQ(dlg.GetList().GetItemCount(), 6);
        EXPECT_FALSE(r.window->GetDlgItem(CSelectRangeDlg::IDC_FROM)->IsWindowEnabled());
        EXPECT_FALSE(r.window->GetDlgItem(CSelectRangeDlg::IDC_TO)->IsWindowEnabled());
        CString ok;
        r.window->GetDlgItemText(IDOK, ok);
        EXPECT_EQ(ok, AfxLoadString(CSelectRangeDlg::IDS_UPDATE));
        r.window->SetDlgItemText(CSelectRangeDlg::IDC_NAME, "Bracket B");
        EXPECT_TRUE(dlg.IsOkAllowed()) << "a name is enough";
        dlg.OnOK();
        return IDOK;
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strName, "Bracket B");
    EXPECT_EQ(dlg.m_firstPos, nullptr);
}

TEST_F(SelectRangeTest, WithoutAFeatureListItClosesAtOnce) {
    CSelectRangeDlg dlg(CSelectRangeDlg::kExport, nullptr);
    CModalResponderScope answer([](CModalRequest&) -> INT_PTR { return IDOK; });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}
}  // namespace
