// The study index from DataBase > Select Gage R&R Study on the index fixture: its tree as it shows, the
// choice of a study, the feature header edit and the tolerance band of its buttons.
#include "ornrepro/featureheaderview.h"
#include "ornrepro/headerindex.h"
#include "ornrepro/progress.h"
#include "ornrepro/tolband.h"
#include "reprodialogtest.h"

namespace ornrepro {
namespace {
using namespace ornrepro::test;

using ReproStudyIndexTest = ReproDialogTest;

// The readings of the index fixture's study 1.
CString StudyOneReading(int appraiser, int trial, int part) {
    // The appraiser counts from 0, the trial and the part from 1, and the text has five decimals:
    // appraiser 2, trial 2, part 3 gives 2.0 + 0.2 + 0.002 + 0.03, which reads "2.23200".
    return FormatString("%.*lf", 5, 2.0 + appraiser * 0.1 + trial * 0.001 + part * 0.01);
}

QString Q(const char* text) { return QString::fromUtf8(text); }

// A missing row is reported here, but ASSERT_NE leaves just this helper, so the calling handler
// runs on with the tree's earlier current row.
void Select(QTreeWidget* tree, QTreeWidgetItem* item) {
    ASSERT_NE(item, nullptr);
    tree->setCurrentItem(item);
}
// The row is made current first, as a real double click would do, and Qt's signal is then emitted
// directly, so no mouse position has to be worked out.
void DoubleClick(QTreeWidget* tree, QTreeWidgetItem* item) {
    Select(tree, item);
    emit tree->itemDoubleClicked(item, 0);
}

// The tree is checked inside the handler, while Pick is still waiting for the dialog to close. The
// read flag, asserted afterwards, tells a dialog that passed its checks from one that did not open
// at all.
TEST_F(ReproStudyIndexTest, TheTreeListsEachStudysFactsAndItsReadingsByTrialAppraiserAndPart) {
    StartWithIndex();
    const CString created = Db().FindStudyHeader(1)->FormatCreatedDate();
    // A window already up is the one the index uses, so its last text stays to be read.
    auto* progress = new CProgress;
    g_pProgress = progress;
    bool read = false;
    {
        // The enclosing block ends these answers before the second set further down is made.
        DialogAnswers answers;
        answers.On<CHeaderIndex>([&](CHeaderIndex& dlg) {
            read = true;
            QTreeWidget* tree = TreeWidget(dlg, CHeaderIndex::IDC_TREE);
            EXPECT_EQ(DlgText(dlg, CHeaderIndex::IDC_PROMPT), "Select a Gage R&R Study Record to review or to set active.");
            EXPECT_EQ(DlgText(dlg, CHeaderIndex::IDC_PATH), Doc()->m_strDbPath);
            EXPECT_FALSE(dlg.GetDlgItem(CHeaderIndex::IDC_UPDATE)->IsWindowVisible());
            // Key 2 has no header and so gets no row.
            EXPECT_EQ(ChildTexts(tree, nullptr), (std::vector<QString>{"1 [ Bracket ]", "3 [ S-300 ]"}));
            EXPECT_EQ(ChildTexts(tree, Walk(tree, {"1 [ Bracket ]"})),
                      (std::vector<QString>{"gage R&R Header", "Gage R&R Study Data"}));
            // Total Runs is trials x parts x operators, here 2 x 5 x 3 = 30; the study's five
            // characteristics do not enter into it.
            EXPECT_EQ(ChildTexts(tree, Walk(tree, {"1 [ Bracket ]", "gage R&R Header"})),
                      (std::vector<QString>{"Date - " + QString(created.c_str()), "Part Name - Bracket",
                                            "Drawing Number - DW-9", "Trials 2", "Parts 5", "Total Runs 30",
                                            "Operator 1 - Anna", "Operator 2 - Bert", "Operator 3 - Cleo",
                                            "Notes - First run"}));
            const std::vector<QString> facts3 = ChildTexts(tree, Walk(tree, {"3 [ S-300 ]", "gage R&R Header"}));
            EXPECT_EQ(facts3.size(), 9u) << "no third operator";
            EXPECT_EQ(facts3.back(), "Notes - None");

            QTreeWidgetItem* data = Walk(tree, {"1 [ Bracket ]", "Gage R&R Study Data"});
            // Within feature 7 the X row comes ahead of Diameter, which is also the order of their
            // attribute codes, 115 and 118.
            EXPECT_EQ(ChildTexts(tree, data), (std::vector<QString>{"0007 - X", "0007 - Diameter (Bore)", "0009 - Y",
                                                                    "0012 - Z", "0014 - Width"}));
            // ASSERT_NE cannot be used in a lambda that returns a value, so the loop itself guards
            // against a missing row. That case has been reported by then: with a null parent
            // ChildTexts lists the studies, and the comparison above fails.
            for (int i = 0; data && i < data->childCount(); ++i)
                EXPECT_EQ(data->child(i)->font(0).bold(), data->child(i)->text(0) == "0007 - Diameter (Bore)")
                    << data->child(i)->text(0).toStdString() << ": bold with a band and the batch-print flag";

            // The rows are spelled "Trail" on the screen, and the paths given to Walk have to
            // match that text.
            QTreeWidgetItem* z = Walk(tree, {"1 [ Bracket ]", "Gage R&R Study Data", "0012 - Z"});
            EXPECT_EQ(ChildTexts(tree, z), (std::vector<QString>{"Trail 1", "Trail 2"}));
            for (const char* trial : {"Trail 1", "Trail 2"})
                EXPECT_EQ(ChildTexts(tree, Child(tree, z, Q(trial))), (std::vector<QString>{"Anna", "Bert", "Cleo"}));
            std::vector<QString> cleo;
            // Cleo is the third operator and therefore appraiser 2 in StudyOneReading.
            for (int p = 1; p <= 5; ++p) cleo.push_back(StudyOneReading(2, 2, p).c_str());
            EXPECT_EQ(ChildTexts(tree, Walk(tree, {"1 [ Bracket ]", "Gage R&R Study Data", "0012 - Z", "Trail 2", "Cleo"})),
                      cleo);
            // Study 3 has ten parts, so one operator's row in one trial holds ten readings.
            EXPECT_EQ(ChildTexts(tree, Walk(tree, {"3 [ S-300 ]", "Gage R&R Study Data", "0004 - X (Slot)", "Trail 3",
                                                   "Bert"})).size(), 10u);
            return INT_PTR(IDCANCEL);
        });
        Pick({"DataBase", "&Select Gage R&&R Study"});
    }
    ASSERT_TRUE(read);
    // Keys 1 to 3, key 2 without a header too, and 5 x 2 x 3 x 5 and 2 x 3 x 10 readings.
    const int count = 3 + 150 + 60;
    // The last text has to carry the final count of 213 and its share of GetSize. The share is
    // computed here because the size takes in the feature headers as well as the study headers and
    // readings.
    EXPECT_EQ(progress->m_strText, FormatString("Loading DataBase Index....%d (%s)", count,
                                                FormatString("%.*lf%%", 0, count * 100.0 / Db().GetSize()).c_str()));
    // The index leaves a window it did not make, so the test deletes it. The global has to be
    // cleared too, or the next opening would take the dead window for one that is up.
    delete progress;
    g_pProgress = nullptr;

    // Without a study name the part description stands in, and without that the drawing number.
    Db().FindStudyHeader(1)->m_strPartDescription = "";
    std::vector<QString> studies;
    DialogAnswers answers;
    answers.On<CHeaderIndex>([&](CHeaderIndex& dlg) {
        studies = ChildTexts(TreeWidget(dlg, CHeaderIndex::IDC_TREE), nullptr);
        return INT_PTR(IDCANCEL);
    });
    Pick({"DataBase", "&Select Gage R&&R Study"});
    EXPECT_EQ(studies, (std::vector<QString>{"1 [ DW-9 ]", "3 [ S-300 ]"}));
    EXPECT_EQ(g_pProgress, nullptr) << "the index's own window goes with it";
}

// Two dialogs are nested here: pressing Edit Feature inside the index handler opens the feature
// header dialog, whose handler runs before that press returns. Both handlers must therefore be set
// before Pick.
TEST_F(ReproStudyIndexTest, EditFeatureOnAReadingEditsItsCharacteristicAndUpdateShowsTheNewName) {
    StartWithIndex();
    CString feature, attribute;
    bool updateShown = false, updateHiddenAgain = false;
    std::vector<QString> rebuilt;
    DialogAnswers answers;
    answers.On<CFeatureHeaderView>([&](CFeatureHeaderView& dlg) {
        feature = DlgText(dlg, CFeatureHeaderView::IDC_FEATURE);
        attribute = DlgText(dlg, CFeatureHeaderView::IDC_ATTRIBUTE);
        TypeInto(dlg, CFeatureHeaderView::IDC_NAME, "Top");
        PressButton(&dlg, IDOK);
        return INT_PTR(IDOK);
    });
    answers.On<CHeaderIndex>([&](CHeaderIndex& dlg) {
        QTreeWidget* tree = TreeWidget(dlg, CHeaderIndex::IDC_TREE);
        QTreeWidgetItem* reading = Walk(tree, {"1 [ Bracket ]", "Gage R&R Study Data", "0012 - Z", "Trail 2", "Cleo"});
        // Children count from 0, so this is the reading of part 4. If the path was not found, the
        // null goes on to Select, which reports it.
        Select(tree, reading ? reading->child(3) : nullptr);
        PressButton(&dlg, CHeaderIndex::IDC_EDIT_FEATURE);
        updateShown = dlg.GetDlgItem(CHeaderIndex::IDC_UPDATE)->IsWindowVisible();
        PressButton(&dlg, CHeaderIndex::IDC_UPDATE);
        updateHiddenAgain = !dlg.GetDlgItem(CHeaderIndex::IDC_UPDATE)->IsWindowVisible();
        // The update rebuilds the rows, so item pointers fetched before it must not be used again.
        // The paths are walked afresh, and the one below needs the new text "0012 - Z (Top)".
        rebuilt = ChildTexts(tree, Walk(tree, {"1 [ Bracket ]", "Gage R&R Study Data"}));
        Select(tree, Walk(tree, {"1 [ Bracket ]", "Gage R&R Study Data", "0012 - Z (Top)", "Trail 1"}));
        PressButton(&dlg, IDOK);
        return INT_PTR(IDOK);
    });
    Pick({"DataBase", "&Select Gage R&&R Study"});
    // The selected row was a reading four levels down, yet the dialog opened on the characteristic
    // above it, feature 12 with attribute Z.
    EXPECT_EQ(feature, "12");
    EXPECT_EQ(attribute, "Z");
    EXPECT_EQ(Db().FindFeatureHeader(1, 12, 117)->m_strFeatureName, "Top");
    EXPECT_TRUE(updateShown);
    EXPECT_TRUE(updateHiddenAgain);
    EXPECT_EQ(rebuilt, (std::vector<QString>{"0007 - X", "0007 - Diameter (Bore)", "0009 - Y", "0012 - Z (Top)",
                                             "0014 - Width"}));
    // The current study stays at the 3 it had before, while the changed flag below comes from the
    // feature name alone.
    EXPECT_EQ(Doc()->m_nCurrentStudy, 3u) << "OK on a data row chooses no study";
    EXPECT_TRUE(Doc()->m_bChanged);
}

TEST_F(ReproStudyIndexTest, DoubleClickingAHeaderFactChoosesItsStudyAndAReadingDoesNothing) {
    StartWithIndex();
    bool stayedOnReading = false;
    DialogAnswers answers;
    answers.On<CHeaderIndex>([&](CHeaderIndex& dlg) {
        QTreeWidget* tree = TreeWidget(dlg, CHeaderIndex::IDC_TREE);
        QTreeWidgetItem* anna = Walk(tree, {"1 [ Bracket ]", "Gage R&R Study Data", "0009 - Y", "Trail 1", "Anna"});
        DoubleClick(tree, anna ? anna->child(0) : nullptr);
        // The result is looked at between the two double clicks, because the second one sets it.
        stayedOnReading = dlg.GetModalResult() != IDOK;
        // This double click has already settled the dialog's result, so the IDCANCEL returned
        // below does not undo the choice of study 1.
        DoubleClick(tree, Walk(tree, {"1 [ Bracket ]", "gage R&R Header", "Parts 5"}));
        return INT_PTR(IDCANCEL);
    });
    Pick({"DataBase", "&Select Gage R&&R Study"});
    EXPECT_TRUE(stayedOnReading);
    EXPECT_EQ(Doc()->m_nCurrentStudy, 1u);
    EXPECT_EQ(Doc()->m_nCurrentFeature, 7u) << "the study's smallest feature number";
    EXPECT_FALSE(Doc()->m_bChanged);
}

TEST_F(ReproStudyIndexTest, TolBandGivesTheSelectedStudysFeaturesTheBandOrSaysNoneWereUpdated) {
    StartWithIndex();
    std::vector<CString> afterStudy3, afterStudy1;
    // Starting at true makes the later check for false fail if the handler did not run.
    bool changedAfter3 = true;
    DialogAnswers answers;
    // The band dialog is accepted untouched, so the band given is the 0.002 it opens with.
    answers.On<CTolBand>([](CTolBand& dlg) {
        PressButton(&dlg, IDOK);
        return INT_PTR(IDOK);
    });
    answers.On<CHeaderIndex>([&](CHeaderIndex& dlg) {
        QTreeWidget* tree = TreeWidget(dlg, CHeaderIndex::IDC_TREE);
        Select(tree, Walk(tree, {"3 [ S-300 ]"}));
        PressButton(&dlg, CHeaderIndex::IDC_TOL_BAND);
        // The box texts pile up over both presses, so this copy holds one text and the later one
        // holds two, with study 1's at index 1. The changed flag is likewise read before the
        // second press can set it.
        afterStudy3 = answers.boxes;
        changedAfter3 = dlg.m_bChanged;
        Select(tree, Walk(tree, {"1 [ Bracket ]", "Gage R&R Study Data"}));
        PressButton(&dlg, CHeaderIndex::IDC_TOL_BAND);
        afterStudy1 = answers.boxes;
        PressButton(&dlg, IDOK);
        return INT_PTR(IDOK);
    });
    Pick({"DataBase", "&Select Gage R&&R Study"});
    EXPECT_EQ(afterStudy3, std::vector<CString>{"No Feature were Updated"});
    EXPECT_FALSE(changedAfter3);
    ASSERT_EQ(afterStudy1.size(), 2u);
    EXPECT_EQ(afterStudy1[1], "Updated 2 Features with the\ntolerance band of 0.00200");
    EXPECT_EQ(Db().GetToleranceBand(1, 9, 116), 0.002);
    EXPECT_EQ(Doc()->m_nCurrentStudy, 1u) << "a group row chooses its study";
    EXPECT_TRUE(Doc()->m_bChanged);
}

TEST_F(ReproStudyIndexTest, StudiesWithKeysAmongTheRowMarksCanBeChosen) {
    StartWithIndex();
    for (DWORD key : {135u, 140u}) {
        AddHeader(Db(), key, StudyShape{2, 2, 2});
        Db().FindStudyHeader(key)->m_strStudyName = FormatString("K%u", unsigned(key));
        // The feature number is derived from the key, 155 for study 135 and 160 for study 140, so
        // the check on the current feature shows that it came from the chosen study.
        AddReadings(Db(), key, StudyShape{2, 2, 2}, 20 + key, 116, [](int, int, int) { return 1.0; });
    }
    struct Case {
        const char* study;
        bool doubleClick;
        DWORD key;
    };
    // Both ways of choosing are covered: a double click on the header group for 140, and a
    // selected study row with OK for 135. The two keys differ, so the second pass cannot succeed
    // on what the first one left behind.
    for (const Case& c : {Case{"140 [ K140 ]", true, 140}, Case{"135 [ K135 ]", false, 135}}) {
        DialogAnswers answers;
        answers.On<CHeaderIndex>([&](CHeaderIndex& dlg) {
            QTreeWidget* tree = TreeWidget(dlg, CHeaderIndex::IDC_TREE);
            if (c.doubleClick) {
                DoubleClick(tree, Walk(tree, {c.study, "gage R&R Header"}));
                return INT_PTR(IDCANCEL);
            }
            Select(tree, Walk(tree, {c.study}));
            PressButton(&dlg, IDOK);
            return INT_PTR(IDOK);
        });
        Pick({"DataBase", "&Select Gage R&&R Study"});
        EXPECT_EQ(Doc()->m_nCurrentStudy, c.key) << c.study;
        EXPECT_EQ(Doc()->m_nCurrentFeature, 20 + c.key) << c.study;
    }
}

}  // namespace
}  // namespace ornrepro
