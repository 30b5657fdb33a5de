// The report order: the dialog of File/Custom Reports/Report Control Order, the step that prints the
// ordered report at the end of a run, and the ordered report printed from the order the program keeps.
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTreeWidget>
#include "framework/gui/modal.h"
#include "framework/gui/printdialog.h"
#include "framework/gui/tests/support/widgetclicks.h"
#include "ornvik/model/arraystorage.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/report/reportcontrol.h"
#include "ornvik/report/tests/pdftext.h"
#include "apptest.h"
#include "menudialog.h"

namespace {
constexpr int kCodePrintOrdered = 1017;

// Program 1 has points 1 to 3 and a header step. The dialog edits a working order in the
// document's reportState; saving puts it into the header's attributes, from which
// PrintOrderedReport prints. The tests check both places, the trees and the PDF.
class ReportOrderTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        for (int i = 0; i < 3; ++i) AddTestPoint();
        Program()->CreateHeaderStep();
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        m_pdf = std::filesystem::path(ORNVIK_ARTEFACT_DIR) / ("order-" + test + ".pdf");
        std::filesystem::remove(m_pdf);
    }
    void TearDown() override {
        systemState.reportTaggedOnly = 0;
        AppTest::TearDown();
    }
    MainObject* Program() { return m_frame->Document().GetProgramObject(1); }
    // Creates the attributes on first use, so a test can ask for a stored order before one was
    // saved. A header step has to exist, and the reference lasts no longer than that step.
    CDataArray& Header() {
        ent_tp* header = Program()->GetHeaderStep();
        if (!header->attributes) header->CreateDataArray();
        return *header->attributes;
    }
    int OrderedReportSteps() {
        int count = 0;
        Program()->ForEachStep([&](ent_tp& s) {
            // The comparison gives 0 or 1, which is added to the count. The kind is tested first,
            // so the step code is asked of steps only.
            count += s.kind == kKindStep && s.GetStepCode() == kCodePrintOrdered;
            return true;
        });
        return count;
    }
    // The dialog from its menu item; the questions it asks answered in turn and kept.
    void OpenOrderDialog(const std::function<void(CReportControl&)>& use, std::vector<int> answers = {}) {
        m_questions.clear();
        // Taken before the vector is moved from; afterwards its size can't be relied on. An answer
        // left unused and a question too many both fail the check below.
        const size_t asked = answers.size();
        EXPECT_TRUE(
            OpenFromMenu<CReportControl>(*m_frame, "Report Control Order", use, std::move(answers), &m_questions));
        EXPECT_EQ(m_questions.size(), asked);
    }
    // Counts the print dialogs and prints into the test's PDF file.
    int PrintDialogs(const std::function<void()>& print) {
        int dialogs = 0;
        // Also used while the order dialog is open: this responder lives just for the print and
        // hands other windows their default answer.
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            auto* dialog = dynamic_cast<CPrintDialog*>(r.window);
            if (!dialog) return r.defaultResult;
            ++dialogs;
            dialog->SetOutputFile(m_pdf.c_str());
            return IDOK;
        });
        print();
        return dialogs;
    }
    std::filesystem::path m_pdf;
    std::vector<CString> m_questions;
};

// Joins the top-level items with a bar after each, so one comparison checks texts, order and
// number: points 3 and 1 give "3 -Z Point|1 -Z Point|". An empty tree gives an empty text.
CString TreeText(CTreeCtrl& tree) {
    CString text;
    for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextItem(item, TVGN_NEXT)) {
        CString line = tree.GetItemText(item);
        line.Trim();
        text += line + "|";
    }
    return text;
}

// The numbers of the rows that print a point, in the order printed.
std::vector<int> PrintedPoints(const CString& text) {
    std::vector<int> numbers;
    std::istringstream lines(text);
    // atoi skips leading blanks and stops after the digits, so a row that begins with "3 -Z Point"
    // gives 3. Lines without that text, such as headings, are passed over.
    for (std::string line; std::getline(lines, line);)
        if (line.find("-Z Point") != std::string::npos) numbers.push_back(std::atoi(line.c_str()));
    return numbers;
}

// Counts from 0, so 2 is the third item; past the end it returns null.
HTREEITEM NthItem(CTreeCtrl& tree, int n) {
    HTREEITEM item = tree.GetRootItem();
    while (item && n-- > 0) item = tree.GetNextItem(item, TVGN_NEXT);
    return item;
}

// A click with the mouse on the text of the tree's nth item.
void Click(CTreeCtrl& tree, int n) { ClickTreeItem(qobject_cast<QTreeWidget*>(tree.GetSafeHwnd()), n, false); }

// The press, release, double click and release of a double click on the text of the tree's nth item.
void DoubleClick(CTreeCtrl& tree, int n) {
    auto* widget = qobject_cast<QTreeWidget*>(tree.GetSafeHwnd());
    QWidget* viewport = widget->viewport();
    const QPoint at = widget->visualItemRect(widget->topLevelItem(n)).center();
    const QPoint global = viewport->mapToGlobal(at);
    const Qt::MouseButton left = Qt::LeftButton;
    // Qt reports the second press of a double click as MouseButtonDblClick, so these four events
    // are what a user's double click delivers.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, global, left, type == QEvent::MouseButtonRelease ? Qt::NoButton : left,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
    AfxPumpUntilIdle();
}

// The low words of the program's report order, the entries' own positions.
std::vector<unsigned> Positions(const std::vector<std::uint32_t>& order) {
    std::vector<unsigned> positions;
    // An entry keeps the feature's unique id in its high word and its own place in the low one:
    // 0x00030001 is id 3 at place 1, and the mask leaves 1.
    for (std::uint32_t entry : order) positions.push_back(entry & 0xFFFF);
    return positions;
}

bool Enabled(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
}  // namespace

TEST_F(ReportOrderTest, SavingWithPrintAtEndKeepsOneOrderedReportStepAndSavingWithoutRemovesIt) {
    // Points 3 and 1 into the order, the option on, OK and Yes to saving the list.
    OpenOrderDialog(
        [&](CReportControl& dialog) {
            EXPECT_EQ(dialog.GetSourceTree().GetCount(), 3u);
            // Item 2, the third, is point 3. It is appended first, so the order kept differs from
            // the order of the program.
            dialog.GetSourceTree().SelectItem(NthItem(dialog.GetSourceTree(), 2));
            EXPECT_TRUE(PressCaption(&dialog, "&Append >>"));
            dialog.GetSourceTree().SelectItem(NthItem(dialog.GetSourceTree(), 0));
            EXPECT_TRUE(PressCaption(&dialog, "&Append >>"));
            EXPECT_EQ(dialog.GetOrderTree().GetCount(), 2u);
            EXPECT_TRUE(PressCaption(&dialog, "Print at end of inspection run"));
            EXPECT_TRUE(PressCaption(&dialog, "OK"));
        },
        {IDYES});
    ASSERT_EQ(m_questions.size(), 1u);
    EXPECT_EQ(m_questions[0].find("Do you wish to save the Report Order list?"), 0u) << m_questions[0];
    const CUintArrayStorage* stored = Header().GetUintArrayStorage();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->count, 2);
    ASSERT_EQ(stored->values.size(), 2u);
    // The low words are places in the list, not feature numbers: points 3 and 1 are stored with 0
    // and 1.
    EXPECT_EQ(stored->values[0] & 0xFFFF, 0u);
    EXPECT_EQ(stored->values[1] & 0xFFFF, 1u);
    // The default passed is the opposite of the value expected, 0 here and 1 after the option is
    // turned off, so a key that was not stored fails the check.
    EXPECT_EQ(Header().GetAttribInt(kKeyReportOrder1, 0), 1);
    EXPECT_EQ(OrderedReportSteps(), 1);
    EXPECT_TRUE(m_frame->Document().reportState.order.Entries().empty()) << "the program holds it only while open";

    // Saved again with the option still on: the order reads back, no question, still one step.
    CString order;
    // No answers are passed, so OpenOrderDialog also checks that an unchanged list closes without
    // a question.
    OpenOrderDialog([&](CReportControl& dialog) {
        EXPECT_TRUE(dialog.IsDlgButtonChecked(CReportControl::IDC_PRINT_AT_END));
        order = TreeText(dialog.GetOrderTree());
        EXPECT_TRUE(PressCaption(&dialog, "OK"));
    });
    EXPECT_EQ(order, "3 -Z Point|1 -Z Point|");
    EXPECT_EQ(OrderedReportSteps(), 1);

    // The option off: the step goes, the features keep their numbers.
    OpenOrderDialog([&](CReportControl& dialog) {
        EXPECT_TRUE(PressCaption(&dialog, "Print at end of inspection run"));
        EXPECT_TRUE(PressCaption(&dialog, "OK"));
    });
    EXPECT_EQ(OrderedReportSteps(), 0);
    EXPECT_EQ(Header().GetAttribInt(kKeyReportOrder1, 1), 0);
    for (int n = 1; n <= 3; ++n) EXPECT_NE(Program()->FindFeatureByNumber(n), nullptr) << n;
}

TEST_F(ReportOrderTest, AModifiedListAsksBeforeClosingAndCancelKeepsTheDialog) {
    int answered = 0;
    OpenOrderDialog(
        [&](CReportControl& dialog) {
            dialog.GetSourceTree().SelectItem(dialog.GetSourceTree().GetRootItem());
            EXPECT_TRUE(PressCaption(&dialog, "&Append >>"));
            EXPECT_TRUE(PressCaption(&dialog, "Cancel"));
            // Noted between the two presses of Cancel: the first is answered with Cancel and has
            // to leave the window and the change, the second with No and closes it.
            answered = dialog.IsModified() && dialog.GetSafeHwnd() ? 1 : 0;
            EXPECT_TRUE(PressCaption(&dialog, "Cancel"));
        },
        {IDCANCEL, IDNO});
    EXPECT_EQ(answered, 1) << "Cancel to the question keeps the dialog and the list";
    EXPECT_EQ(Header().GetUintArrayStorage(), nullptr) << "No saves nothing";
    EXPECT_EQ(OrderedReportSteps(), 0);
}

TEST_F(ReportOrderTest, TheOrderedReportPrintsOnlyAStoredOrderInItsOrderAndRestoresTheTagsFlag) {
    // Without a header step, and with one that keeps no order: nothing is printed.
    ent_tp* header = Program()->GetHeaderStep();
    Program()->steps->RemoveAt(Program()->steps->Find(header));
    delete header;
    EXPECT_EQ(PrintDialogs([&] { m_frame->Program().PrintOrderedReport(); }), 0);
    Program()->CreateHeaderStep();
    EXPECT_EQ(PrintDialogs([&] { m_frame->Program().PrintOrderedReport(); }), 0);
    EXPECT_FALSE(std::filesystem::exists(m_pdf));

    CUintArrayStorage storage;
    for (int n : {3, 1}) {
        const auto id = std::uint32_t(Program()->FindFeatureByNumber(n)->GetUniqueId());
        // The size before the push is the place of the entry: an id of 3 in first place gives
        // 0x00030000, and the next entry ends in 1. The id has to fit in 16 bits to survive the
        // shift.
        storage.values.push_back(DWORD((id << 16) | std::uint32_t(storage.values.size())));
    }
    // Brings the stored count in line with the values, so it has to follow the last push and come
    // before the storage is handed to the header.
    storage.UpdateCount();
    Header().SetUintArrayStorage(storage);
    // The program prints without its tags: none of its features is tagged, and every one prints.
    systemState.reportTaggedOnly = 1;
    EXPECT_EQ(PrintDialogs([&] { m_frame->Program().PrintOrderedReport(); }), 1);
    // Printing works without the tags for its own run and has to leave the flag at the value it
    // found.
    EXPECT_EQ(systemState.reportTaggedOnly, 1);
    ASSERT_TRUE(std::filesystem::exists(m_pdf));
    const CString text = PdfText(m_pdf.c_str());
    EXPECT_EQ(PrintedPoints(text), (std::vector<int>{3, 1})) << text;
}

TEST_F(ReportOrderTest, InsertAppendsWithoutAChosenEntryAndRemovingTheSecondOfFourRenumbersTheRest) {
    AddTestPoint();
    OpenOrderDialog(
        [&](CReportControl& dialog) {
            CTreeCtrl& source = dialog.GetSourceTree();
            CTreeCtrl& order = dialog.GetOrderTree();
            ASSERT_EQ(source.GetCount(), 4u);
            // No entry of the order is chosen yet, so Insert adds at the end. Items 0, 1 and 3 are
            // points 1, 2 and 4; point 3 is kept for the insertion in the middle.
            for (int n : {0, 1, 3}) {
                Click(source, n);
                EXPECT_TRUE(PressCaption(&dialog, "&Insert >>")) << n;
            }
            EXPECT_EQ(TreeText(order), "1 -Z Point|2 -Z Point|4 -Z Point|");
            // Point 3 goes before the chosen third entry.
            Click(order, 2);
            // The order entry is clicked first and the source last, because working in the order
            // tree disables Insert. The choice in the order tree survives this click and marks the
            // place.
            Click(source, 2);
            EXPECT_TRUE(PressCaption(&dialog, "&Insert >>"));
            EXPECT_EQ(TreeText(order), "1 -Z Point|2 -Z Point|3 -Z Point|4 -Z Point|");
            EXPECT_EQ(Positions(m_frame->Document().reportState.order.Entries()), (std::vector<unsigned>{0, 1, 2, 3}));
            EXPECT_EQ(order.GetSelectedItem(), nullptr) << "the order choice is cleared";

            Click(order, 1);
            EXPECT_TRUE(PressCaption(&dialog, "&Remove"));
            EXPECT_EQ(TreeText(order), "1 -Z Point|3 -Z Point|4 -Z Point|");
            // Removing point 2 leaves the places 0, 2 and 3; they have to be closed up to 0, 1, 2.
            EXPECT_EQ(Positions(m_frame->Document().reportState.order.Entries()), (std::vector<unsigned>{0, 1, 2}));

            // The last entry up, then the first down.
            Click(order, 2);
            // 1, 3, 4 becomes 1, 4, 3 here, and moving the first entry down then gives 4, 1, 3.
            // The places are numbered anew, so they stay 0, 1, 2.
            EXPECT_TRUE(PressCaption(&dialog, "Move Up"));
            Click(order, 0);
            EXPECT_TRUE(PressCaption(&dialog, "Move Down"));
            EXPECT_EQ(TreeText(order), "4 -Z Point|1 -Z Point|3 -Z Point|");
            EXPECT_EQ(Positions(m_frame->Document().reportState.order.Entries()), (std::vector<unsigned>{0, 1, 2}));
            EXPECT_TRUE(PressCaption(&dialog, "Cancel"));
        },
        {IDNO});
}

TEST_F(ReportOrderTest, TheButtonsFollowTheTreeTheOperatorWorksIn) {
    OpenOrderDialog([&](CReportControl& dialog) {
        CTreeCtrl& source = dialog.GetSourceTree();
        CTreeCtrl& order = dialog.GetOrderTree();
        // The rows run in order on one dialog: the double click adds the entry that the third row
        // clicks on. The append column stands for Append and Insert, the move column for both move
        // buttons.
        const struct {
            const char* when;
            std::function<void()> act;
            bool append, remove, move;
        } steps[] = {
            {"opened", [] {}, true, false, false},
            {"a double click appends",
             [&] {
                 DoubleClick(source, 1);
                 EXPECT_EQ(TreeText(order), "2 -Z Point|");
             },
             true, false, false},
            {"order tree clicked", [&] { Click(order, 0); }, false, true, true},
            {"source tree clicked", [&] { Click(source, 0); }, true, false, false},
        };
        for (const auto& s : steps) {
            s.act();
            EXPECT_EQ(Enabled(dialog, CReportControl::IDC_APPEND), s.append) << s.when;
            EXPECT_EQ(Enabled(dialog, CReportControl::IDC_INSERT), s.append) << s.when;
            EXPECT_EQ(Enabled(dialog, CReportControl::IDC_REMOVE), s.remove) << s.when;
            EXPECT_EQ(Enabled(dialog, CReportControl::IDC_MOVE_UP), s.move) << s.when;
            EXPECT_EQ(Enabled(dialog, CReportControl::IDC_MOVE_DOWN), s.move) << s.when;
        }
        EXPECT_TRUE(PressCaption(&dialog, "&Clear All"));
        EXPECT_EQ(order.GetCount(), 0u);
        EXPECT_TRUE(m_frame->Document().reportState.order.Entries().empty());
        // Nothing was saved and the list is empty again. OpenOrderDialog was given no answer, so
        // OK must close without asking.
        EXPECT_TRUE(PressCaption(&dialog, "OK"));
    });
}

TEST_F(ReportOrderTest, ShowOnlyReportableFeaturesLeavesOutTheFeaturesOutsideEveryPartSystem) {
    // The bit is set for point 2 and cleared for 1 and 3. A set bit marks the feature the filter
    // leaves out.
    for (int n = 1; n <= 3; ++n) Program()->FindFeatureByNumber(n)->flags.SetBits(Bitflags::PcsStatus, n == 2);
    OpenOrderDialog([&](CReportControl& dialog) {
        EXPECT_EQ(TreeText(dialog.GetSourceTree()), "1 -Z Point|2 -Z Point|3 -Z Point|");
        EXPECT_TRUE(PressCaption(&dialog, "Show Only Reportable Features"));
        EXPECT_EQ(TreeText(dialog.GetSourceTree()), "1 -Z Point|3 -Z Point|");
        // Filtering the source isn't a change to the order, so Cancel closes without a question.
        EXPECT_TRUE(PressCaption(&dialog, "Cancel"));
    });
}

TEST_F(ReportOrderTest, SaveListKeepsTheListWithItsCountAndReadListGivesItBack) {
    OpenOrderDialog([&](CReportControl& dialog) {
        CTreeCtrl& source = dialog.GetSourceTree();
        for (int n : {2, 0}) {
            Click(source, n);
            EXPECT_TRUE(PressCaption(&dialog, "&Append >>"));
        }
        EXPECT_TRUE(dialog.IsModified());
        EXPECT_TRUE(PressCaption(&dialog, "&Save List"));
        EXPECT_FALSE(dialog.IsModified());
        const CUintArrayStorage* stored = Header().GetUintArrayStorage();
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->count, 2);
        EXPECT_EQ(Positions({stored->values.begin(), stored->values.end()}), (std::vector<unsigned>{0, 1}));

        // Point 2 is added after the save and not saved; Read List has to drop it and go back to
        // the stored 3 and 1.
        Click(source, 1);
        EXPECT_TRUE(PressCaption(&dialog, "&Append >>"));
        EXPECT_EQ(TreeText(dialog.GetOrderTree()), "3 -Z Point|1 -Z Point|2 -Z Point|");
        EXPECT_TRUE(PressCaption(&dialog, "R&ead List"));
        EXPECT_EQ(TreeText(dialog.GetOrderTree()), "3 -Z Point|1 -Z Point|");
        EXPECT_FALSE(dialog.IsModified());
        // Nothing changed since: OK asks nothing.
        EXPECT_TRUE(PressCaption(&dialog, "OK"));
    });
    EXPECT_EQ(Header().GetUintArrayStorage()->count, 2);
}

TEST_F(ReportOrderTest, PrintNowPrintsTheListAsItStandsInTheDialogWithItsTagsChoice) {
    std::vector<int> printed;
    int dialogs = 0;
    OpenOrderDialog([&](CReportControl& dialog) {
        // Items 1, 2 and 0 are points 2, 3 and 1, an order that neither rises nor falls
        // throughout, so a sorted report would be noticed.
        for (int n : {1, 2, 0}) {
            Click(dialog.GetSourceTree(), n);
            EXPECT_TRUE(PressCaption(&dialog, "&Append >>"));
        }
        EXPECT_TRUE(PressCaption(&dialog, "Use Print Tags"));
        // None of the points is tagged: with the tags the report lists none of them.
        dialogs = PrintDialogs([&] { EXPECT_TRUE(PressCaption(&dialog, "&Print Now")); });
        ASSERT_TRUE(std::filesystem::exists(m_pdf));
        EXPECT_TRUE(PrintedPoints(PdfText(m_pdf.c_str())).empty());
        EXPECT_EQ(systemState.reportTaggedOnly, 0) << "the tags choice holds for the print only";
        // A second press turns the box off again. The old PDF is then removed so that the points
        // read next can only come from the second print.
        EXPECT_TRUE(PressCaption(&dialog, "Use Print Tags"));
        std::filesystem::remove(m_pdf);
        dialogs += PrintDialogs([&] { EXPECT_TRUE(PressCaption(&dialog, "&Print Now")); });
        ASSERT_TRUE(std::filesystem::exists(m_pdf));
        printed = PrintedPoints(PdfText(m_pdf.c_str()));
        // The list was printed but never saved, so closing asks once; No drops it.
        EXPECT_TRUE(PressCaption(&dialog, "Cancel"));
    }, {IDNO});
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(printed, (std::vector<int>{2, 3, 1}));
}
