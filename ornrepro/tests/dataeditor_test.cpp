// The measurement data editor from DataBase > View / Edit Data on the index fixture's study 3 (two
// appraisers, three trials, ten parts): its rows, the walk through them and what OK and Cancel keep.
#include <QApplication>
#include <QKeyEvent>
#include "ornrepro/dataeditor.h"
#include "reprodialogtest.h"

namespace ornrepro {
namespace {
using namespace ornrepro::test;

using ReproDataEditorTest = ReproDialogTest;

double StudyThreeValue(int appraiser, int trial, int part) { return 1.0 + appraiser * 0.002 + trial * 0.0001 + part * 0.1; }

QTreeWidget* ListWidget(CDataEditor& dlg) { return qobject_cast<QTreeWidget*>(dlg.m_list.GetSafeHwnd()); }

std::vector<CString> Row(CDataEditor& dlg, int row) {
    std::vector<CString> cells;
    for (int c = 0; c < 4; ++c) cells.push_back(dlg.m_list.GetCellText(row, c));
    return cells;
}
std::vector<std::vector<CString>> Rows(CDataEditor& dlg) {
    std::vector<std::vector<CString>> rows;
    for (int i = 0; i < dlg.m_list.GetItemCount(); ++i) rows.push_back(Row(dlg, i));
    return rows;
}
std::vector<CString> Fields(CDataEditor& dlg) {
    return {DlgText(dlg, CDataEditor::IDC_TRIAL), DlgText(dlg, CDataEditor::IDC_PART),
            DlgText(dlg, CDataEditor::IDC_APPRAISER), DlgText(dlg, CDataEditor::IDC_MEASUREMENT)};
}
void ClickRow(CDataEditor& dlg, int row) {
    QTreeWidget* list = ListWidget(dlg);
    QTreeWidgetItem* item = list->topLevelItem(row);
    list->setCurrentItem(item);
    emit list->itemClicked(item, 0);
}
void PressEnter(CDataEditor& dlg) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(dlg.GetSafeHwnd(), &press);
}
int SelectedRow(CDataEditor& dlg) { return dlg.m_list.GetNextItem(-1, LVNI_SELECTED); }

TEST_F(ReproDataEditorTest, TheRowsFollowTrialAppraiserAndPartAndEnterWalksThemStoringTheValue) {
    StartWithIndex();
    std::vector<std::vector<CString>> rows;
    std::vector<CString> clicked, afterEnter, row5;
    int selected = -1;
    bool measurementFocused = false;
    DialogAnswers answers;
    answers.On<CDataEditor>([&](CDataEditor& dlg) {
        rows = Rows(dlg);
        ClickRow(dlg, 5);
        clicked = Fields(dlg);
        TypeInto(dlg, CDataEditor::IDC_MEASUREMENT, "0.5");
        PressEnter(dlg);
        row5 = Row(dlg, 5);
        selected = SelectedRow(dlg);
        afterEnter = Fields(dlg);
        auto* edit = qobject_cast<QLineEdit*>(dlg.GetDlgItem(CDataEditor::IDC_MEASUREMENT)->GetSafeHwnd());
        measurementFocused = dlg.GetSafeHwnd()->focusWidget() == edit && edit->selectedText() == edit->text();
        EXPECT_FALSE(dlg.GetDlgItem(CDataEditor::IDC_APPEND)->IsWindowVisible());
        return INT_PTR(IDCANCEL);
    });
    Pick({"DataBase", "View / Edit Data"});
    ASSERT_EQ(rows.size(), 60u);
    for (int i = 0; i < 60; ++i) {
        const int trial = i / 20 + 1, appraiser = i % 20 / 10, part = i % 10 + 1;
        EXPECT_EQ(rows[size_t(i)], (std::vector<CString>{FormatString("%d", trial), FormatString("%d", part),
                                                          kAppraiserNames[appraiser],
                                                          FormatString("%.*lf", 5, StudyThreeValue(appraiser, trial, part))}))
            << "row " << i;
    }
    EXPECT_EQ(clicked, rows[5]);
    EXPECT_EQ(row5, (std::vector<CString>{"1", "6", "Anna", "0.50000"}));
    EXPECT_EQ(selected, 6);
    EXPECT_EQ(afterEnter, rows[6]);
    EXPECT_TRUE(measurementFocused);
    EXPECT_EQ(Db().GetReading(3, 4, 115, 1, 6, "Anna"), StudyThreeValue(0, 1, 6)) << "Cancel keeps the database";
    EXPECT_FALSE(Doc()->m_bChanged);
}

TEST_F(ReproDataEditorTest, UpdateNextWithoutASelectionStoresNothingAndSortingGroupsByName) {
    StartWithIndex();
    std::vector<std::vector<CString>> before, after, byAppraiser, byMeasurement;
    int selected = -1;
    DialogAnswers answers;
    answers.On<CDataEditor>([&](CDataEditor& dlg) {
        before = Rows(dlg);
        TypeInto(dlg, CDataEditor::IDC_MEASUREMENT, "9");
        PressButton(&dlg, CDataEditor::IDC_UPDATE_NEXT);
        after = Rows(dlg);
        selected = SelectedRow(dlg);
        emit ListWidget(dlg)->header()->sectionClicked(2);
        byAppraiser = Rows(dlg);
        emit ListWidget(dlg)->header()->sectionClicked(3);
        byMeasurement = Rows(dlg);
        for (int i = 0; i + 1 < dlg.m_list.GetItemCount(); ++i)
            EXPECT_EQ(dlg.m_list.CompareItems(dlg.m_list.GetDataItem(i), dlg.m_list.GetDataItem(i + 1), 3), 0);
        return INT_PTR(IDCANCEL);
    });
    Pick({"DataBase", "View / Edit Data"});
    EXPECT_EQ(after, before);
    EXPECT_EQ(selected, 1);
    ASSERT_EQ(byAppraiser.size(), 60u);
    for (size_t i = 0; i < 60; ++i) EXPECT_EQ(byAppraiser[i][2], i < 30 ? "Anna" : "Bert") << i;
    std::sort(byMeasurement.begin(), byMeasurement.end());
    std::sort(before.begin(), before.end());
    EXPECT_EQ(byMeasurement, before) << "sorting keeps every row";
}

TEST_F(ReproDataEditorTest, OKWritesTheEditedValuesIntoTheDatabaseAndTheReportShowsThem) {
    StartWithIndex();
    DialogAnswers answers;
    answers.On<CDataEditor>([&](CDataEditor& dlg) {
        ClickRow(dlg, 15);
        TypeInto(dlg, CDataEditor::IDC_MEASUREMENT, "0.5");
        PressEnter(dlg);
        TypeInto(dlg, CDataEditor::IDC_MEASUREMENT, "abc");
        PressEnter(dlg);
        PressButton(&dlg, IDOK);
        return INT_PTR(IDOK);
    });
    Pick({"DataBase", "View / Edit Data"});
    // Rows 15 and 16 are Bert's trial 1, parts 6 and 7.
    EXPECT_EQ(Db().GetReading(3, 4, 115, 1, 6, "Bert"), 0.5);
    EXPECT_EQ(Db().GetReading(3, 4, 115, 1, 7, "Bert"), 0.0) << "a text that is not a number stores 0";
    EXPECT_EQ(Db().GetReading(3, 4, 115, 1, 8, "Bert"), StudyThreeValue(1, 1, 8));
    EXPECT_TRUE(Doc()->m_bChanged);

    const CString pdf = Path("edited.pdf");
    DialogAnswers print;
    print.On<CPrintDialog>([&](CPrintDialog& dlg) {
        dlg.SetOutputFile(pdf);
        return INT_PTR(IDOK);
    });
    Pick({"&File", "&Print..."});
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("0.50000"), std::string::npos) << text;
}

}  // namespace
}  // namespace ornrepro
