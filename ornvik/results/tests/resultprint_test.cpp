// Printing the picked steps and the out-of-tolerance features from the results list, the page set-up whose
// margins the report keeps, the scrolling commands, the end of a quick zoom under the mouse, and the
// progress of Copy and Append with its stop.
#include <set>
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include "framework/gui/modal.h"
#include "framework/gui/pagesetupdialog.h"
#include "framework/gui/winapp.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/dataentry.h"
#include "ornvik/ui/progress.h"
#include "resulttest.h"

namespace {
// The fixture lists three circles that start in tolerance. Tests pick by feature number, send a
// print or scroll command and compare the rows. Since a print narrows the list only while it runs,
// the host's onPrint hook is where the narrowed list can be seen.
class ResultPrintTest : public ResultWinTest {
protected:
    void SetUp() override {
        ResultWinTest::SetUp();
        Program().steps->AddTail(NewHeaderStep());
        for (int n = 1; n <= 3; ++n) {
            ent_tp* circle = Add(MakeCircle(n, n, 1.0, 0.0, 0.25));
            // The nominal is the circle's own X, so each one starts with no deviation inside plus
            // and minus 0.01. A test puts one out of tolerance by moving its location afterwards.
            circle->SetTolerance('X', circle->location[0], 0.01, -0.01, 1, false);
        }
        m_win.FillList(false, 1, false);
    }
    // Each number has to exist in the program, since the step found is used without a check. A
    // number given twice is added twice, as when two rows of one step are picked.
    void Pick(std::initializer_list<int> numbers) {
        m_host.selection.RemoveAll();
        for (int n : numbers)
            m_host.selection.Add(int(Program().FindFeatureByNumber(n)->GetUniqueId()) + CGraphicSelection::kIdOffset);
    }
    // The feature numbers the list shows, each once.
    std::set<int> Listed() const {
        std::set<int> numbers;
        // Only items above kItemOffset carry a feature number, so the others are skipped. A
        // feature with several rows goes into the set once.
        for (int item : Items())
            if (item > ResultWin::kItemOffset) numbers.insert(item - ResultWin::kItemOffset);
        return numbers;
    }
};
}  // namespace

TEST_F(ResultPrintTest, PrintSelectedItemsListsThePickedFeatureOnceForTheReportAndThenEverything) {
    // Two rows of feature 2 picked, as two entries of one step.
    Pick({2, 2});
    std::set<int> whilePrinting;
    bool selectedOnly = false;
    // Runs inside the print command. After it returns, the full list is back and the selected-only
    // switch is off again, so both have to be noted here.
    m_host.onPrint = [&] {
        whilePrinting = Listed();
        selectedOnly = m_host.program.reportState.printSelectedOnly;
    };
    m_win.SendMessage(WM_COMMAND, 432);
    EXPECT_EQ(m_host.printedKinds, std::vector<int>{57607});
    EXPECT_EQ(m_host.profilerCloses, 1);
    EXPECT_EQ(m_host.program.reportState.selectedForPrint, std::vector<int>{2});
    EXPECT_TRUE(selectedOnly);
    EXPECT_EQ(whilePrinting, std::set<int>{2});
    EXPECT_FALSE(m_host.program.reportState.printSelectedOnly);
    // The switch goes off after printing but the picked numbers stay, so feature 2 is still known
    // as selected.
    EXPECT_TRUE(m_host.program.reportState.IsSelectedForPrint(2));
    EXPECT_FALSE(m_host.program.reportState.IsSelectedForPrint(1));
    EXPECT_EQ(Listed(), (std::set<int>{1, 2, 3}));

    // With nothing picked there is nothing to print.
    m_host.selection.RemoveAll();
    m_win.SendMessage(WM_COMMAND, 432);
    EXPECT_EQ(m_host.printedKinds.size(), 1u);
}

TEST_F(ResultPrintTest, TheOutOfToleranceReportListsOnlyTheFeaturesOutOfToleranceWhileItPrints) {
    // The nominal of circle 3 is 3.0 with 0.01 either way, so 3.5 is out by far while circles 1
    // and 2 stay on theirs.
    Program().FindFeatureByNumber(3)->location[0] = 3.5;
    // Runs with the operator's filter off and on: the report has to switch it on for the print and
    // put back whichever value it found.
    for (BYTE before : {BYTE(0), BYTE(1)}) {
        systemState.reportOotOnly = before;
        std::set<int> whilePrinting;
        m_host.onPrint = [&] {
            whilePrinting = Listed();
            EXPECT_EQ(systemState.reportOotOnly, 1);
            EXPECT_TRUE(m_win.IsOotFeature(3));
            EXPECT_FALSE(m_win.IsOotFeature(2));
        };
        m_win.SendMessage(WM_COMMAND, 5774);
        EXPECT_EQ(whilePrinting, std::set<int>{3}) << int(before);
        // The operator's own filter is back, and the list follows it.
        EXPECT_EQ(systemState.reportOotOnly, before);
        EXPECT_EQ(Listed(), (before ? std::set<int>{3} : std::set<int>{1, 2, 3}));
    }
    EXPECT_EQ(m_host.printedKinds, (std::vector<int>{57607, 57607}));
}

TEST_F(ResultPrintTest, AnOutOfToleranceNumberIsAPositiveFeatureNumberKeptOnce) {
    // Starts empty so that the result comes from these five calls alone. 0 and -4 are refused and
    // the second 7 is dropped, and the rest stay in order of arrival, 7 before 2, not sorted.
    m_win.m_ootNumbers.clear();
    for (int n : {0, -4, 7, 7, 2}) m_win.AddOotFeature(n);
    EXPECT_EQ(m_win.m_ootNumbers, (std::vector<int>{7, 2}));
}

TEST_F(ResultPrintTest, ClearSelectionClosesTheProfilerAndDeselectsEveryRow) {
    // Every other row is selected, so the rows to clear are not one block. The check below makes
    // sure that there are at least two.
    for (int row = 0; row < m_win.GetCount(); row += 2) m_win.SetSel(row, TRUE);
    ASSERT_GT(m_win.GetSelCount(), 1);
    m_win.ClearSelection();
    EXPECT_EQ(m_win.GetSelCount(), 0);
    EXPECT_EQ(m_host.profilerCloses, 1);
}

TEST_F(ResultPrintTest, PageSetupShowsTheKeptMarginsAndKeepsThoseChosen) {
    const RECT chosen{1000, 750, 600, 1250};
    // Cancel comes first on purpose: if it kept the chosen margins, the second round would open
    // with 1000 and not 500.
    for (INT_PTR answer : {IDCANCEL, IDOK}) {
        RECT shown{};
        CModalResponderScope respond([&](CModalRequest& r) -> INT_PTR {
            auto* dialog = dynamic_cast<CPageSetupDialog*>(r.window);
            if (!dialog) return r.defaultResult;
            // The offered margins are read before they are replaced. The new ones are written
            // whatever the answer is, so only OK or Cancel decides whether they are kept.
            shown = dialog->m_psd.rtMargin;
            dialog->m_psd.rtMargin = chosen;
            return answer;
        });
        m_win.OnPageSetup();
        EXPECT_EQ(shown.left, 500);
        EXPECT_EQ(shown.bottom, 500);
    }
    const RECT kept = m_host.program.reportState.pageMargins;
    EXPECT_EQ((std::vector<LONG>{kept.left, kept.top, kept.right, kept.bottom}),
              (std::vector<LONG>{1000, 750, 600, 1250}));
    // One close for each call, the cancelled one included.
    EXPECT_EQ(m_host.profilerCloses, 2);
}

TEST_F(ResultPrintTest, ScrollingCommandsMoveTheTopLineByLinesAndPages) {
    // Few lines fit, so that every top line asked for can be the top.
    m_win.MoveWindow(0, 0, 880, 90);
    struct Case {
        int lines, top;
        UINT id;
        int expected;
    };
    const Case cases[] = {
        {200, 50, ResultWin::ID_SCROLL_END, 185}, {10, 0, ResultWin::ID_SCROLL_END, 0},
        {200, 50, ResultWin::ID_LINE_UP, 49},     {200, 0, ResultWin::ID_LINE_UP, 0},
        {200, 50, ResultWin::ID_LINE_DOWN, 51},   {200, 50, ResultWin::ID_PAGE_UP, 35},
        {200, 5, ResultWin::ID_PAGE_UP, 0},       {200, 50, ResultWin::ID_PAGE_DOWN, 65},
        {200, 50, ResultWin::ID_SCROLL_HOME, 0},
    };
    for (const Case& c : cases) {
        m_win.ResetContent();
        for (int i = 0; i < c.lines; ++i) m_win.AddString(FormatString("line %d", i).c_str());
        m_win.SetTopIndex(c.top);
        // A list cannot scroll a line to the top when too few lines follow it. The check stops the
        // test if the starting position was not reached.
        ASSERT_EQ(m_win.GetTopIndex(), c.top);
        EXPECT_TRUE(m_win.OnScrollResults(c.id));
        EXPECT_EQ(m_win.GetTopIndex(), c.expected) << c.lines << " lines from " << c.top << ", command " << c.id;
    }
    // An id that is no scrolling command is reported as not handled.
    EXPECT_FALSE(m_win.OnScrollResults(919 + 1));
}

TEST_F(ResultPrintTest, TheMouseOverTheListEndsAQuickZoomOnlyWhenQuickZoomsAreOn) {
    QWidget* viewport = qobject_cast<QListWidget*>(m_win.GetSafeHwnd())->viewport();
    // Qt sends mouse moves with no button pressed only to widgets that have tracking switched on.
    EXPECT_TRUE(viewport->hasMouseTracking()) << "moves with no button held reach the window";
    struct Case {
        bool quickZooms, zoomed, zoomedAfter;
        int layouts;
    };
    // The zoom ends, with one return to the normal view, only when quick zooms are on and a zoom
    // is active. With quick zooms off the zoomed state stays, and with no zoom active no view is
    // set.
    for (const Case c : {Case{true, true, false, 1}, Case{true, false, false, 0}, Case{false, true, true, 0}}) {
        m_host.normalViews = 0;
        // The flags are shared by the whole program, so they are zeroed first and just the two
        // bits under test are set.
        systemState.machineFlags.SetWord(0);
        systemState.machineFlags.SetBits(CMMflags::QuickZooms, c.quickZooms);
        systemState.machineFlags.SetBits(CMMflags::OnGraphic, c.zoomed);
        // The move carries no button, as when the mouse only passes over the list, and goes
        // straight to the viewport. sendEvent handles it before returning.
        QMouseEvent move(QEvent::MouseMove, QPointF(30, 10), viewport->mapToGlobal(QPointF(30, 10)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        EXPECT_EQ(systemState.machineFlags.TestBits(CMMflags::OnGraphic), c.zoomedAfter) << c.quickZooms << c.zoomed;
        EXPECT_EQ(m_host.normalViews, c.layouts) << c.quickZooms << c.zoomed;
    }
}

namespace {
// The host clicks the progress window's Cancel while the copy of that count is listed.
class StoppingHost : public CFakeResultHost {
public:
    // Called for each copy as it is listed, which is when the progress window can be observed. The
    // base host does its recording first.
    void OutputFeature(ent_tp* feature, int noHistory, bool replay) override {
        CFakeResultHost::OutputFeature(feature, noHistory, replay);
        ++outputs;
        if (pCurrentProgress) {
            // Once false it stays false, so a single output with the window hidden or absent fails
            // the test.
            progressShown = progressShown && pCurrentProgress->IsWindowVisible();
            upper = pCurrentProgress->m_nUpper;
            positions.push_back(pCurrentProgress->m_nPos);
        } else {
            progressShown = false;
        }
        // Outputs are counted from 1, so the default stopAt of 0 never presses the button.
        if (outputs != stopAt) return;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* cancel = top->findChild<QPushButton*>("Cancel"); cancel && cancel->isVisible()) cancel->click();
    }
    int outputs = 0, stopAt = 0, upper = 0;
    bool progressShown = true;
    std::vector<int> positions;
};

// Uses a host of its own in place of the base fixture's, attached to the same window. Its program
// holds a header and two picked circles at X 1 and 2, which lets a test tell from its X which
// circle a copy was made from.
class CopyAndAppendProgressTest : public ResultWinTest {
protected:
    void SetUp() override {
        ResultWinTest::SetUp();
        m_stopping.Attach(m_win);
        m_stopping.window = &m_win;
        MainObject& program = *m_stopping.program.EnsureProgramObject(1);
        program.steps->AddTail(NewHeaderStep());
        for (int n = 1; n <= 2; ++n) {
            ent_tp* f = MakeCircle(n, n, 1.0, 0.0, 0.25);
            program.steps->AddTail(f);
            m_stopping.selection.Add(int(f->GetUniqueId()) + CGraphicSelection::kIdOffset);
        }
        // Both counters are set to the two circles just added, so that the copies are numbered
        // from 3.
        m_stopping.program.lastFeatureNumber = 2;
        uniqueIdCounter = 2;
    }
    void TearDown() override {
        // This program belongs to the second host, so it is deleted here, before the base fixture
        // takes down the rest.
        m_stopping.program.DeleteProgramObject(1);
        ResultWinTest::TearDown();
    }
    StoppingHost m_stopping;
};
}  // namespace

TEST_F(CopyAndAppendProgressTest, TheStopKeepsTheCopiesAppendedSoFarAndWritesOneRecoveryCopy) {
    m_stopping.stopAt = 5;
    // Types 1000 as the number of copies; other dialogs get their default answer.
    CModalResponderScope respond([&](CModalRequest& r) -> INT_PTR {
        auto* entry = dynamic_cast<CDataEntry*>(r.window);
        if (!entry) return r.defaultResult;
        entry->SetDlgItemText(CDataEntry::IDC_VALUE, "1000");
        entry->OnOK();
        return IDOK;
    });
    m_win.SendMessage(WM_COMMAND, 2879);
    AfxPumpUntilIdle();
    EXPECT_EQ(m_stopping.outputs, 5);
    EXPECT_TRUE(m_stopping.progressShown);
    // 1000 copies of 2 picked steps make 2000.
    EXPECT_EQ(m_stopping.upper, 2000);
    // The position counts the copies already done: the first is listed at 0 and the fifth, where
    // Cancel is pressed, at 4.
    EXPECT_EQ(m_stopping.positions, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(pCurrentProgress, nullptr);
    std::vector<int> numbers, sources;
    m_stopping.program.GetProgramObject(1)->ForEachStep([&](ent_tp& f) {
        if (f.kind == kKindCircle) {
            numbers.push_back(f.featureNumber);
            sources.push_back(int(f.location[0]));
        }
        // True lets the walk go on to the next step.
        return true;
    });
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // Copies run through the picks in order, so after the originals 1 and 2 come 1, 2, 1, 2, 1.
    // The stop falls in the middle of the third round, and its first copy stays.
    EXPECT_EQ(sources, (std::vector<int>{1, 2, 1, 2, 1, 2, 1}));
    // One save for the whole run, not one for each of the five copies.
    EXPECT_EQ(m_stopping.recoverySaves, 1);
    EXPECT_EQ(m_stopping.selectionSyncs, 1);
}
