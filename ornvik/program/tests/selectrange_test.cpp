// "Select Range" as the library's Export and Update use it: the rows a program's features give, the range
// typed into From and To, and what OK hands back.
#include <memory>
#include <vector>
#include <QTest>
#include <QTreeWidget>
#include "framework/core/stringtable.h"
#include "framework/gui/tests/support/guitest.h"
#include "framework/gui/winapp.h"
#include "ornvik/model/enttp.h"
#include "ornvik/program/selectrangedlg.h"

namespace {
// Builds a small program as the dialog receives it: one library header, features 1 to 6 and a
// stylus record. Only the six features get rows, so row n shows feature n + 1. The list holds
// plain pointers, which the fixture owns and deletes.
class SelectRangeTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        auto* start = Add(kKindStep, 0);
        // The header step gives the dialog its entry name but takes no row of its own.
        start->block.step.stepCode = 501;
        start->description = "Bracket";
        start->SetStepText("Bracket");
        for (int n = 1; n <= 6; ++n) Add(1, n);
        Add(kKindStylus, 7)->methodId = 1455;
    }
    void TearDown() override {
        // GetNext moves pos on before the record is deleted. RemoveAll then drops the pointers,
        // which the list would not delete itself.
        for (POSITION pos = m_features.GetHeadPosition(); pos;) delete static_cast<ent_tp*>(m_features.GetNext(pos));
        m_features.RemoveAll();
        GuiTest::TearDown();
    }
    // The record belongs to m_features from here on; the returned pointer is only for setting
    // further fields.
    ent_tp* Add(int kind, int number) {
        auto* f = new ent_tp;
        f->kind = std::int16_t(kind);
        f->method = 'M';
        f->featureNumber = std::int16_t(number);
        m_features.AddTail(f);
        return f;
    }
    // Walks from -1, which stands for before the first row, until no selected row follows. The
    // rows come out in ascending order, so a test can compare them with a plain vector.
    static std::vector<int> Selected(CSelectRangeDlg& dlg) {
        std::vector<int> rows;
        for (int row = dlg.GetList().GetNextItem(-1, LVNI_SELECTED); row >= 0;
             row = dlg.GetList().GetNextItem(row, LVNI_SELECTED))
            rows.push_back(row);
        return rows;
    }
    // A click on the row's text, as the operator picks a feature; with shift the rows from the last pick.
    static void ClickRow(CSelectRangeDlg& dlg, int row, Qt::KeyboardModifiers modifiers = {}) {
        // The assertions here return from this helper only, not from the test that called it.
        auto* tree = qobject_cast<QTreeWidget*>(dlg.GetList().GetSafeHwnd());
        ASSERT_NE(tree, nullptr);
        QTreeWidgetItem* item = tree->topLevelItem(row);
        ASSERT_NE(item, nullptr) << row;
        const QRect rect = tree->visualItemRect(item);
        // visualItemRect is given in viewport coordinates, so the click goes to the viewport and
        // not to the tree widget itself.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers, QPoint(rect.left() + 40, rect.center().y()));
        // Lets the dialog handle the selection change before the test reads From and To.
        AfxPumpUntilIdle();
    }
    static CString Text(CWnd* dlg, int id) {
        CString text;
        dlg->GetDlgItemText(id, text);
        return text;
    }
    CObList m_features;
};

// The rows picked by hand give From and To, and a typed range picks the rows again.
TEST_F(SelectRangeTest, ClickedRowsGiveTheRangeAndATypedRangeSelectsItsRows) {
    CSelectRangeDlg dlg(CSelectRangeDlg::kExport, &m_features);
    // The responder stands in for the operator: its function runs while DoModal has the dialog
    // open, so it must be in place before DoModal is called.
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        ClickRow(dlg, 1);
        EXPECT_EQ(Text(r.window, CSelectRangeDlg::IDC_FROM), "2");
        EXPECT_EQ(Text(r.window, CSelectRangeDlg::IDC_TO), "2");
        // Shift extends the pick from row 1 to row 3, which is features 2 to 4, so From keeps 2
        // and To becomes 4.
        ClickRow(dlg, 3, Qt::ShiftModifier);
        EXPECT_EQ(Selected(dlg), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(Text(r.window, CSelectRangeDlg::IDC_FROM), "2");
        EXPECT_EQ(Text(r.window, CSelectRangeDlg::IDC_TO), "4");
        r.window->SetDlgItemText(CSelectRangeDlg::IDC_FROM, "5");
        // Zero in To means up to the last feature. The selection is checked only after both fields
        // are written, since From is 5 while To still says 4 in between.
        r.window->SetDlgItemText(CSelectRangeDlg::IDC_TO, "0");
        EXPECT_EQ(Selected(dlg), (std::vector<int>{4, 5})) << "5 to the last";
        // A plain click drops the typed range and starts again with one row, so both ends become
        // feature 1.
        ClickRow(dlg, 0);
        EXPECT_EQ(Selected(dlg), std::vector<int>{0});
        EXPECT_EQ(Text(r.window, CSelectRangeDlg::IDC_TO), "1");
        dlg.OnOK();
        return IDOK;
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    ASSERT_NE(dlg.m_firstPos, nullptr);
    // The dialog hands back positions in the caller's own list, not copies, so they are read
    // through m_features and hold only while those records stay in it.
    EXPECT_EQ(static_cast<ent_tp*>(m_features.GetAt(dlg.m_firstPos))->featureNumber, 1);
    EXPECT_EQ(static_cast<ent_tp*>(m_features.GetAt(dlg.m_lastPos))->featureNumber, 1);
}

TEST_F(SelectRangeTest, InUpdateModeAClickedRowChangesNoRange) {
    CSelectRangeDlg dlg(CSelectRangeDlg::kUpdate, &m_features);
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        ClickRow(dlg, 2);
        EXPECT_EQ(Text(r.window, CSelectRangeDlg::IDC_FROM), "");
        EXPECT_EQ(Text(r.window, CSelectRangeDlg::IDC_TO), "");
        EXPECT_EQ(dlg.GetList().GetItemCount(), 6) << "the whole entry still shows";
        dlg.OnOK();
        return IDOK;
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    ASSERT_NE(dlg.m_firstPos, nullptr) << "the row chosen, for the caller that renames it";
    // Row 2 is feature 3. The clicked row comes back through m_firstPos even though From and To
    // stayed empty.
    EXPECT_EQ(static_cast<ent_tp*>(m_features.GetAt(dlg.m_firstPos))->featureNumber, 3);
    EXPECT_EQ(dlg.m_strName, "Bracket");
}

// The range is typed without a click beforehand, so it alone must make the selection and allow OK.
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
    // Two rows are selected but none is ticked; the count follows the ticks and not the selection.
    EXPECT_EQ(dlg.m_nTicked, 0);
}

// Export refuses OK until something is selected, whereas here a name is enough and the range
// fields are disabled.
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
    // No row was clicked, so no position is handed back and the caller gets only the name.
    EXPECT_EQ(dlg.m_firstPos, nullptr);
}

TEST_F(SelectRangeTest, WithoutAFeatureListItClosesAtOnce) {
    CSelectRangeDlg dlg(CSelectRangeDlg::kExport, nullptr);
    // The responder would answer IDOK, so the IDCANCEL below shows that the missing list decides
    // the result.
    CModalResponderScope answer([](CModalRequest&) -> INT_PTR { return IDOK; });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}
}  // namespace
