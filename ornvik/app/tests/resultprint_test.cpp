// Printing from the results list of the main window into a PDF file read back with the poppler tools:
// the rows picked as the operator picks them, the out-of-tolerance report and the margins of File > Page
// Setup; and the scrolling keys of the main window.
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <regex>
#include "framework/gui/menu.h"
#include "framework/gui/modal.h"
#include "framework/gui/pagesetupdialog.h"
#include "framework/gui/printdialog.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/app/mainwndcommands.h"
#include "ornvik/program/programedit.h"
#include "ornvik/report/tests/pdftext.h"
#include "apptest.h"
#include "operator.h"
#include "framework/gui/tests/support/widgetclicks.h"

namespace {
// Counts the places where the word starts. The search moves on by one character, so overlapping
// matches count too: "aa" is found twice in "aaa".
int Count(const CString& text, const char* word) {
    int n = 0;
    for (size_t at = text.find(word); at != CString::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

// The program holds two features that differ in tolerance, so a printout shows by the words
// "Circle" and "Point" which of them it took. PrintInto sends the print to the test's own PDF and
// counts the print dialogs, and the tests read that file back.
class ResultPrintAppTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        // The file carries the test's name, so that tests do not overwrite each other's printouts.
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        m_pdf = std::filesystem::path(ORNVIK_ARTEFACT_DIR) / ("resultprint-" + test + ".pdf");
        // An old file is removed first. Otherwise a test that prints nothing could read the result
        // of an earlier run.
        std::filesystem::remove(m_pdf);
        // A circle in tolerance and a point out of tolerance in X.
        MainObject* program = m_frame->Document().EnsureProgramObject(1);
        auto* circle = new ent_tp;
        circle->kind = kKindCircle;
        circle->method = 'M';
        circle->plane = '2';
        circle->location[0] = circle->block.circle.centre[0] = 1.0;
        circle->block.circle.normal[2] = 1.0;
        circle->block.circle.radius = 0.25;
        circle->block.circle.sizeMode = '2';
        // The nominal 0.5 equals the diameter of the circle, 2 x 0.25, so the deviation is 0 and
        // lies within 0.001.
        circle->SetTolerance('R', 0.5, 0.001, -0.001, 1, false);
        auto* point = new ent_tp;
        point->kind = kKindPoint;
        point->method = 'M';
        point->plane = '5';
        // Puts the point at 3, 4, 5, with the same values in its location and in both point arrays
        // of its block.
        for (int k = 0; k < 3; ++k)
            point->location[k] = point->block.point.point[k] = point->block.point.rawPoint[k] = 3.0 + k;
        // X is 3.0 against a nominal of 2.9. The deviation of 0.1 is ten times the allowed 0.01,
        // which makes the point the only feature out of tolerance.
        point->SetTolerance('X', 2.9, 0.01, -0.01, 1, false);
        // The order sets the numbers that the tests rely on: the circle becomes feature 1 and the
        // point feature 2.
        for (ent_tp* f : {circle, point}) {
            f->featureNumber = ++m_frame->Document().lastFeatureNumber;
            f->AssignUniqueId(m_frame->Document().runStatus.Active());
            program->steps->AddTail(f);
        }
        // The steps went straight into the program's list, so the rows appear only after this
        // fill.
        m_frame->m_ResultWin.FillList(false, 1, false);
    }
    QListWidget* List() const { return qobject_cast<QListWidget*>(m_frame->m_ResultWin.GetSafeHwnd()); }
    // A feature takes several rows, and each one found here carries its number plus the offset as
    // item data. An empty result means that the feature is not listed.
    std::vector<int> RowsOf(int featureNumber) const {
        std::vector<int> rows;
        for (int i = 0; i < m_frame->m_ResultWin.GetCount(); ++i)
            if (int(m_frame->m_ResultWin.GetItemData(i)) == featureNumber + ResultWin::kItemOffset) rows.push_back(i);
        return rows;
    }
    // Scrolls the row into view before measuring it. The point returned is in viewport coordinates
    // and holds only until the list scrolls again.
    QPoint RowCentre(int row) const {
        List()->scrollToItem(List()->item(row));
        return List()->visualItemRect(List()->item(row)).center();
    }
    // Every print dialog answered with the test's PDF file; the other windows by the answer given.
    ModalResponder PrintInto(std::function<INT_PTR(CModalRequest&)> other = nullptr) {
        // The other responder is copied into the lambda, so a temporary may be passed in. The
        // fixture is captured by pointer and outlives the scopes in the test bodies.
        return [this, other](CModalRequest& r) -> INT_PTR {
            if (auto* print = dynamic_cast<CPrintDialog*>(r.window)) {
                ++m_prints;
                print->SetOutputFile(m_pdf.c_str());
                return IDOK;
            }
            // Without another responder, windows that are not print dialogs get their default
            // answer.
            return other ? other(r) : r.defaultResult;
        };
    }
    // The leftmost word of the first page, in points from the paper's edge.
    double LeftmostWord() const {
        // With -bbox, pdftotext writes a rectangle for each word, and the smallest xMin is the
        // left edge of the print. If no word is found, the result stays at 1e9 and the margin
        // check fails.
        const std::string boxes = CommandOutput(FormatString("pdftotext -bbox -f 1 -l 1 '%s' -", m_pdf.c_str()));
        double left = 1e9;
        const std::regex xMin("xMin=\"([0-9.]+)\"");
        for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), xMin); it != std::sregex_iterator(); ++it)
            left = std::min(left, std::stod((*it)[1]));
        return left;
    }
    std::filesystem::path m_pdf;
    int m_prints = 0;
};
}  // namespace

TEST_F(ResultPrintAppTest, PrintSelectedItemsOnTwoRowsOfThePointPrintsItOnceAndListsEverythingAfter) {
    // Feature 2 is the point, and the test needs two of its rows to click.
    const std::vector<int> rows = RowsOf(2);
    ASSERT_GE(rows.size(), 2u);
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(rows[0]));
    // Ctrl adds the second row to the first. A plain click would start a new selection.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::ControlModifier, RowCentre(rows[1]));
    AfxPumpUntilIdle();
    // The point is picked once, whichever of its rows were clicked.
    ASSERT_EQ(m_frame->m_GraphicWin.m_Selection.GetCount(), 1);
    // The popup menu is answered here, and the print dialog that the command then opens is
    // answered by PrintInto itself.
    CModalResponderScope answer(PrintInto([](CModalRequest& r) -> INT_PTR {
        if (r.kind != ModalKind::PopupMenu) return r.defaultResult;
        return INT_PTR(MenuCommandByText(r.menu, "Print Selected Items"));
    }));
    ClickAt(List()->viewport(), RowCentre(rows[1]), Qt::RightButton);
    AfxPumpUntilIdle();
    // Asserted before the PDF is read: SetUp removed the file, so without a print there is nothing
    // to read.
    ASSERT_EQ(m_prints, 1);
    const CString text = PdfText(m_pdf.c_str());
    // The feature was clicked on two rows but may be printed only once. The circle was not picked
    // and must be absent.
    EXPECT_EQ(Count(text, "Point"), 1) << text;
    EXPECT_EQ(Count(text, "Circle"), 0) << text;
    EXPECT_FALSE(RowsOf(1).empty()) << "the circle is listed again";
    EXPECT_FALSE(RowsOf(2).empty());
}

TEST_F(ResultPrintAppTest, TheOutOfToleranceReportPrintsOnlyThePointAndThenListsEverything) {
    CModalResponderScope answer(PrintInto());
    // This command goes to the results window itself, not to the frame.
    m_frame->m_ResultWin.SendMessage(WM_COMMAND, 5774);
    ASSERT_EQ(m_prints, 1);
    const CString text = PdfText(m_pdf.c_str());
    EXPECT_NE(text.find("Point"), CString::npos) << text;
    EXPECT_EQ(text.find("Circle"), CString::npos) << text;
    // The switch that limits the report lies in shared state, so it must be off again once the
    // printing is done.
    EXPECT_EQ(systemState.reportOotOnly, 0);
    EXPECT_FALSE(RowsOf(1).empty());
    EXPECT_FALSE(RowsOf(2).empty());
}

// Prints once with the margins as they are, changes the left margin in the dialog, prints again
// and compares the leftmost words of the two printouts.
TEST_F(ResultPrintAppTest, FilePageSetupGivesTheNextPrintoutItsMargins) {
    {
        // The block ends this responder before the next one is installed. The page setup needs a
        // different answer.
        CModalResponderScope answer(PrintInto());
        m_frame->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    }
    const double before = LeftmostWord();
    int setups = 0;
    {
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* dialog = dynamic_cast<CPageSetupDialog*>(r.window);
            if (!dialog) return r.defaultResult;
            ++setups;
            // RECT takes left, top, right and bottom, here in thousandths of an inch. Only the
            // left differs from the other 500s, and the 1000 more that it has are the inch
            // expected below.
            dialog->m_psd.rtMargin = RECT{1500, 500, 500, 500};
            return IDOK;
        });
        ChooseFromMenu(*m_frame, "P&age Setup...");
    }
    EXPECT_EQ(setups, 1);
    // The first printout goes away, so the second measurement cannot read the old file by mistake.
    std::filesystem::remove(m_pdf);
    {
        CModalResponderScope answer(PrintInto());
        m_frame->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    }
    ASSERT_EQ(m_prints, 2);
    // One inch more on the left: 72 points.
    EXPECT_NEAR(LeftmostWord() - before, 72.0, 72.0 * 0.05);
}

TEST_F(ResultPrintAppTest, TheScrollingKeysOfTheInsertModeMoveTheResultsList) {
    ResultWin& list = m_frame->m_ResultWin;
    list.ResetContent();
    for (int i = 0; i < 300; ++i) list.AddString(FormatString("line %d", i).c_str());
    // The scrolling keys come from this accelerator table, so it is loaded before the first key is
    // sent.
    m_frame->LoadAccelTable(CProgramEdit::kInsertModeKeys);
    // Sends the key to the frame's client widget, not to the list, lets the messages run and
    // returns the list's first visible line. The list has to move without the key being sent to
    // it.
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(m_frame->GetClientWidget(), &event);
        AfxPumpUntilIdle();
        return list.GetTopIndex();
    };
    // Each step goes on from the position left by the one before: a page of 15 lines, one more to
    // 16, then a page back to 1.
    EXPECT_EQ(press(Qt::Key_PageDown, Qt::NoModifier), 15);
    EXPECT_EQ(press(Qt::Key_Down, Qt::NoModifier), 16);
    EXPECT_EQ(press(Qt::Key_PageUp, Qt::NoModifier), 1);
    // The exact first line at the end depends on how many lines fit in the window. With 300 lines,
    // anything above 200 shows that the list went to its end.
    EXPECT_GT(press(Qt::Key_End, Qt::ControlModifier), 200);
    EXPECT_EQ(press(Qt::Key_Home, Qt::ControlModifier), 0);
    // With fewer lines than a page the last lines start at the first.
    list.ResetContent();
    for (int i = 0; i < 10; ++i) list.AddString(FormatString("line %d", i).c_str());
    EXPECT_EQ(press(Qt::Key_End, Qt::ControlModifier), 0);
}

TEST_F(ResultPrintAppTest, TheMouseBackOverTheResultsGivesThemTheirHalfOfTheFrameAgainAfterAQuickZoom) {
    QWidget* results = m_frame->m_ResultWin.GetSafeHwnd();
    // The two flags together bring on the narrow results pane. LayoutPanes then applies them, so
    // the width read next is the zoomed one.
    systemState.machineFlags.SetBits(CMMflags::QuickZooms | CMMflags::OnGraphic, true);
    m_frame->m_pCommands->Layout().LayoutPanes();
    const int zoomed = results->width();
    QWidget* viewport = List()->viewport();
    // The move is made by hand and sent straight to the viewport, so the test does not depend on
    // where the real pointer is.
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), viewport->mapToGlobal(QPointF(20, 20)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    // At once, not at the frame's next idle time.
    const int normal = results->width();
    AfxPumpUntilIdle();
    // systemState is shared, so the test takes back the flag that it set itself. OnGraphic is not
    // cleared here, because the mouse move must have done that.
    systemState.machineFlags.SetBits(CMMflags::QuickZooms, false);
    EXPECT_FALSE(systemState.machineFlags.TestBits(CMMflags::OnGraphic));
    // A tenth of the width while the graphics are zoomed, half of it again after.
    EXPECT_GT(normal, 3 * zoomed) << zoomed << " " << normal;
}
