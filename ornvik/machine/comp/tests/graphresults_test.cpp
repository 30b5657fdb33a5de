// The graph results of the error table: the chart the dialog drives and the pages it prints, read back
// from PDF with pdftotext.
#include <QAction>
#include <QMenu>
#include "framework/gui/tests/support/commandcensus.h"
#include <gtest/gtest.h>
#include <deque>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QCoreApplication>
#include "comptoolstest.h"
#include "framework/gui/controlregistry.h"
#include "framework/gui/dc.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/printdialog.h"
#include "ornvik/app/tests/operator.h"
#include "ornvik/machine/comp/graphresultsdlg.h"
#include "ornvik/report/tests/pdftext.h"
#include "ornvik/ui/dataentry.h"

namespace {
using G = CGraphResultsDlg;

// The editor is found by its object name inside the picker's window. findChild gives null when no
// child has that name, so the lookup rests on the picker naming its line edit "date".
QLineEdit* DateEdit(G& shown) { return shown.GetDlgItem(G::IDC_DATE)->GetSafeHwnd()->findChild<QLineEdit*>("date"); }

// The operator types the date into the picker and presses Enter.
void TypeDate(G& shown, const char* text) {
    // setText replaces the whole text, so the date shown before needs no clearing.
    QLineEdit* edit = DateEdit(shown);
    edit->setFocus();
    edit->setText(text);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so a caller can check the dialog and the
    // picker on its next line.
    QCoreApplication::sendEvent(edit, &enter);
}

// Prints the batch on files of its own in place of the default printer.
class CBatchGraphDlg : public G {
public:
    // Paths in the order the printer was opened; the batch test reads the index as the axis
    // number.
    std::vector<CString> files;

protected:
    BOOL OpenDefaultPrinter(CDC& dc) override {
        // The name takes the count before the push, so the files run batch0.pdf, batch1.pdf,
        // batch2.pdf and no page overwrites another.
        files.push_back(FormatString("%s/batch%d.pdf", TestHome().c_str(), int(files.size())));
        return dc.CreatePdfDC(files.back().c_str());
    }
};

class GraphResultsTest : public CompToolsTest {
protected:
    void SetUp() override {
        // The base runs first because it sets up the test home and the profile. A failed ASSERT
        // below ends the set-up, and gtest then skips the test body, so no dialog opens without
        // its chart control.
        CompToolsTest::SetUp();
        CString error;
        ASSERT_EQ(AfxRegisterControlLibrary(CHART_LIBRARY, &error), CTL_OK) << error;
    }
    // Runs the dialog with the operator's script; prints go to page<n>.pdf, range questions take the answers
    // in turn (nullptr cancels), file choices take the path.
    INT_PTR Run(G& dlg, std::function<void(G&)> operatorScript) {
        CDialogScripts scripts;
        scripts.On<G>([&](G& shown) -> INT_PTR {
                   operatorScript(shown);
                   return IDCANCEL;
               })
            .On<CPrintDialog>([&](CPrintDialog& print) -> INT_PTR {
                // Numbered by the pages printed so far in this test, over all its runs: the first
                // is page0.pdf.
                pages.push_back(FormatString("%s/page%d.pdf", TestHome().c_str(), int(pages.size())));
                print.SetOutputFile(pages.back());
                return IDOK;
            })
            .On<CDataEntry>([&](CDataEntry& entry) -> INT_PTR {
                // The prompt is recorded before the answer is looked at, so a question that gets
                // cancelled is listed too.
                prompts.push_back(Read(&entry, CDataEntry::IDC_PROMPT));
                // Two cases cancel: an empty queue, which has nothing to remove, and a nullptr at
                // the front, which is used up. With {"18", nullptr} the first question gets 18,
                // the second is cancelled and the queue ends empty.
                if (answers.empty() || !answers.front()) {
                    if (!answers.empty()) answers.pop_front();
                    return IDCANCEL;
                }
                Type(&entry, CDataEntry::IDC_VALUE, answers.front());
                answers.pop_front();
                entry.OnOK();
                return IDOK;
            })
            .On<CFileDialog>([&](CFileDialog& files) -> INT_PTR {
                // The file choice must open on the file the dialog shows at that moment, so this
                // compares before the new path is handed over.
                EXPECT_EQ(files.GetInitialFileName(), dlg.m_strFile);
                files.SetSelectedPaths({chosenFile});
                return IDOK;
            });
        // The responder holds a pointer to scripts. Declared after it, the scope is destroyed
        // first, so the responder is never left installed with its scripts gone.
        CModalResponderScope scope(scripts.Responder());
        return dlg.DoModal();
    }
    INT_PTR Run(std::function<void(G&)> operatorScript) {
        // The dialog lives only for this call, so its members must be checked inside the script. A
        // test that needs them afterwards passes a dialog of its own to the other overload.
        G dlg;
        return Run(dlg, std::move(operatorScript));
    }
    // The item of that text chosen from the dialog's menu as the operator chooses it.
    static void Menu(G& dlg, const char* caption) {
        // The ASSERTs here return from this helper only; the calling script goes on after a
        // failure.
        ASSERT_NE(MenuCommandByText(dlg.GetMenu(), caption), 0u) << caption;
        QAction* item = nullptr;
        for (QMenu* popup : dlg.GetSafeHwnd()->findChildren<QMenu*>()) {
            // Emitted by hand because the popup is never really opened: handlers that refresh the
            // items on showing run now, before the enabled state is checked. The text is then
            // compared without the shortcut after the tab and without ampersands, so
            // "&Print\tCtrl+P" counts as "Print".
            emit popup->aboutToShow();
            for (QAction* a : popup->actions())
                if (a->text().section('\t', 0, 0).remove('&') == QString::fromUtf8(caption).remove('&')) item = a;
        }
        ASSERT_NE(item, nullptr) << caption;
        // An operator could not choose a disabled item, so it fails the test instead of being
        // triggered.
        ASSERT_TRUE(item->isEnabled()) << caption << " is disabled";
        item->trigger();
    }
    // The newest page of the test, or an empty text when nothing was printed, which spares back()
    // an empty vector.
    CString LastPage() { return pages.empty() ? CString() : PdfText(pages.back()); }

    std::vector<CString> pages;
    std::vector<CString> prompts;
    // Run takes from the front, one entry per question, so a table of cases has to fill it again
    // before each run.
    std::deque<const char*> answers;
    CString chosenFile;
};

// X: errors 0.0001, -0.0003, 0.0005 at 0, 5 and 10 in; Y: none.
void WriteXTable() {
    // An error is actual minus nominal: 4.9997 - 5 = -0.0003. The range is the largest minus the
    // smallest, 0.0005 + 0.0003 = 0.0008. Temperature and pressure are given for X alone, so the Y
    // page has to show zeros for them.
    WriteText(TestFile("Lerror.DAT"),
              "[Number of Entries]\r\nNumber of Entries 0=3\r\n"
              "[Nominal Data 0]\r\nvalue 0=0\r\nvalue 1=5\r\nvalue 2=10\r\n"
              "[Actual Data 0]\r\nvalue 0=0.0001\r\nvalue 1=4.9997\r\nvalue 2=10.0005\r\n"
              "[ATC]\r\nMaterial Temp X=68.2\r\nAir Pressure X=29.9\r\n");
}

bool Has(const CString& text, const char* part) { return text.find(part) != std::string::npos; }
}  // namespace

TEST_F(GraphResultsTest, TheAxisPageCarriesTitleCaptionsAndTheRangeAtTheChartPrecision) {
    WriteXTable();
    struct Case {
        const char* axis;
        const char* precision;  // menu item, nullptr for the opening 5
        std::vector<const char*> texts;
        const char* absent;
    };
    // The range 0.0008 prints as 0.00080 with five decimals and 0.0008 with four. The shorter text
    // is also the start of the longer, so the line break in "0.0008\n" is what tells them apart.
    // On the Y page the absent 68.2 shows that the X temperature is not carried over.
    const Case cases[] = {
        {"&X Axis", nullptr,
         {"X-Axis Calibration Results", "Error (Inches)", "Distance (Inches)", "AXIS:", "X Axis", "OptoDyne Laser",
          "Maximum Range:", "0.00080", "68.2 °F", "Air Temperature:", "0 °F", "29.9 in.", "FILE:Lerror.DAT"},
         "0.0008\n"},
        {"&X Axis", "4", {"Maximum Range:", "0.0008\n"}, "0.00080"},
        {"&Y Axis", nullptr, {"Y-Axis Calibration Results", "Y Axis", "Maximum Range:", "0.00000", "0 in."}, "68.2"},
    };
    for (const Case& c : cases) {
        Run([&](G& dlg) {
            EXPECT_TRUE(PressCaption(&dlg, c.axis));
            if (c.precision) Menu(dlg, c.precision);
            EXPECT_TRUE(PressCaption(&dlg, "&Print"));
        });
        const CString page = LastPage();
        for (const char* text : c.texts) EXPECT_TRUE(Has(page, text)) << c.axis << ": " << text << "\n" << page;
        EXPECT_FALSE(Has(page, c.absent)) << c.axis << ": " << c.absent;
    }
}

TEST_F(GraphResultsTest, TheExtremesStartAtZeroSoPositiveErrorsKeepTheMinimumLineThere) {
    // Only axis 2 has entries, with errors 0.0002 and 0.0003. A minimum taken from the data would
    // be 0.0002; starting at zero gives 0 and makes the range equal to the maximum.
    WriteText(TestFile("Lerror.DAT"), "[Number of Entries]\r\nNumber of Entries 2=2\r\n[Nominal Data 2]\r\nvalue 0=1\r\n"
                                      "value 1=2\r\n[Actual Data 2]\r\nvalue 0=1.0002\r\nvalue 1=2.0003\r\n");
    Run([&](G& dlg) {
        EXPECT_TRUE(PressCaption(&dlg, "&Z Axis"));
        EXPECT_EQ(dlg.GetMinError(), 0.0);
        // The difference 2.0003 - 2 is not exact in doubles, hence the tolerance; the minimum is
        // the untouched starting zero and can be compared exactly.
        EXPECT_NEAR(dlg.GetMaxError(), 0.0003, 1e-12);
        EXPECT_EQ(dlg.GetRange(), dlg.GetMaxError());
        EXPECT_EQ(Read(&dlg, G::IDC_TITLE), "Deviation Results for Z-Axis  Lerror.DAT");
    });
}

TEST_F(GraphResultsTest, TheErrorScaleIsSymmetricUntilTheAxisHasAnErrorRangeOfItsOwn) {
    WriteXTable();
    struct Case {
        const char* name;
        const char* command;
        std::deque<const char*> answers;
        const char* shown;
        const char* notShown;
    };
    // No axis is pressed, as the dialog opens on X. Its larger error is 0.0005, times 1.2 gives
    // 0.0006, so the scale reaches down to -0.00060 although the lowest error is only -0.0003. The
    // last case answers the maximum first, then the minimum.
    const Case cases[] = {
        {"symmetric 1.2 times the larger error", nullptr, {}, "-0.00060", "-0.00100"},
        {"preset", "Error: 0.0005/-0.0005", {}, "-0.00050", "-0.00060"},
        {"own range", "Set Error Range", {"0.001", "-0.001"}, "-0.00100", "-0.00050"},
    };
    for (const Case& c : cases) {
        answers = c.answers;
        Run([&](G& dlg) {
            if (c.command) Menu(dlg, c.command);
            EXPECT_TRUE(PressCaption(&dlg, "&Print"));
        });
        const CString page = LastPage();
        EXPECT_TRUE(Has(page, c.shown)) << c.name << "\n" << page;
        EXPECT_FALSE(Has(page, c.notShown)) << c.name << "\n" << page;
    }
}

TEST_F(GraphResultsTest, TheDistanceRangeScalesXOnlyWhenItsMinimumLiesBelowItsMaximum) {
    std::string table = "[Number of Entries]\r\nNumber of Entries 0=10\r\n[Nominal Data 0]\r\n", actual = "[Actual Data 0]\r\n";
    // Ten points at 0 to 9 in, each 0.0001 too long, so without a range of its own the distance
    // scale ends at 9.00.
    for (int i = 0; i < 10; ++i) {
        table += FormatString("value %d=%d\r\n", i, i);
        actual += FormatString("value %d=%d.0001\r\n", i, i);
    }
    WriteText(TestFile("Lerror.DAT"), table + actual);
    struct Case {
        const char* name;
        std::deque<const char*> answers;
        const char* shown;
        const char* notShown;
    };
    // The maximum is asked first. {"20", "30"} therefore means 30 to 20, and the page keeps the
    // data's 9.00. Cancelling the second question also drops the first answer: 18 is not used in
    // the third case, and in the fourth the 5 leaves the earlier 0 to 18 standing.
    const Case cases[] = {
        {"0 to 18", {"18", "0"}, "18.00", "9.00"},
        {"minimum above maximum", {"20", "30"}, "9.00", "20.00"},
        {"second question cancelled", {"18", nullptr}, "9.00", "18.00"},
        {"cancelled after a range", {"18", "0", "5", nullptr}, "18.00", "5.00"},
    };
    for (const Case& c : cases) {
        answers = c.answers;
        // Prompts pile up over the cases; cleared here, entries 0 and 1 belong to this one. Each
        // menu choice below uses two answers, so the last case chooses the item twice.
        prompts.clear();
        Run([&](G& dlg) {
            while (!answers.empty()) Menu(dlg, "Set Distance Range");
            EXPECT_TRUE(PressCaption(&dlg, "&Print"));
        });
        ASSERT_GE(prompts.size(), 2u) << c.name;
        EXPECT_EQ(prompts[0], "Maximum distance value for report.") << c.name;
        EXPECT_EQ(prompts[1], "Minimum distance value for report.") << c.name;
        const CString page = LastPage();
        EXPECT_TRUE(Has(page, c.shown)) << c.name << "\n" << page;
        EXPECT_FALSE(Has(page, c.notShown)) << c.name << "\n" << page;
    }
}

TEST_F(GraphResultsTest, TheErrorPresetAppliesToTheShownAxisOnly) {
    WriteXTable();
    Run([&](G& dlg) {
        Menu(dlg, "Error: 0.0005/-0.0005");
        EXPECT_EQ(dlg.m_dErrorHigh[0], 0.0005);
        EXPECT_EQ(dlg.m_dErrorLow[0], -0.0005);
        EXPECT_TRUE(PressCaption(&dlg, "&Y Axis"));
        // Both limits at 0.0 are the state of an axis that was given no error range.
        EXPECT_EQ(dlg.m_dErrorHigh[1], 0.0);
        EXPECT_EQ(dlg.m_dErrorLow[1], 0.0);
        // Filled only now, inside the running script, because the questions read the queue when
        // they are asked.
        answers = {"0.002", "-0.001"};
        Menu(dlg, "Set Error Range");
        EXPECT_EQ(dlg.m_dErrorHigh[1], 0.002);
        EXPECT_EQ(dlg.m_dErrorHigh[0], 0.0005);
    });
    // Comparing the whole list also proves that the preset asked no question, and that the prompts
    // name the axis shown.
    EXPECT_EQ(prompts, (std::vector<CString>{"Y-Axis: Maximum error value for report.", "Y-Axis: Minimum error value for report."}));
}

TEST_F(GraphResultsTest, TheThreeUpPageShortensALongPathWhichTheAxisPagePrintsWhole) {
    WriteXTable();
    chosenFile = "calibration/tables/lerror0042.dat";
    // The three-up page keeps the last 32 characters behind three dots. At 33 the path is one too
    // long, so just its leading "c" is lost.
    ASSERT_EQ(chosenFile.GetLength(), 33);
    Run([&](G& dlg) {
        dlg.SetDlgItemText(G::IDC_MODEL, "CMM 2000");
        dlg.SetDlgItemText(G::IDC_SERIAL, "SN-17");
        Menu(dlg, "File Open");
        EXPECT_EQ(dlg.m_strFile, chosenFile);
        // The table opened first had a range of 0.0008 on X, so zero shows that the old entries
        // were dropped.
        EXPECT_EQ(dlg.GetRange(), 0.0) << "a missing file has no entries";
        EXPECT_TRUE(PressCaption(&dlg, "Print 3 Up"));
        EXPECT_TRUE(PressCaption(&dlg, "&Print"));
    });
    // Both pages are indexed below, in the order of the two buttons: three-up first, then the axis
    // page.
    ASSERT_EQ(pages.size(), 2u);
    const CString threeUp = PdfText(pages[0]), axisPage = PdfText(pages[1]);
    for (const char* text : {"Calibration Results CMM 2000 SN-17", "X-Axis Calibration Results", "Y-Axis Calibration Results",
                             "Z-Axis Calibration Results", "Max. Range: 0.00000", "CMM Model: CMM 2000", "CMM Serial #: SN-17",
                             "Laser: OptoDyne Laser", "FILE:...alibration/tables/lerror0042.dat"})
        EXPECT_TRUE(Has(threeUp, text)) << text << "\n" << threeUp;
    EXPECT_FALSE(Has(threeUp, "FILE:calibration")) << threeUp;
    EXPECT_TRUE(Has(axisPage, "FILE:calibration/tables/lerror0042.dat")) << axisPage;
}

TEST_F(GraphResultsTest, BatchPrintPrintsEveryAxisOnTheDefaultPrinterAndShowsTheAxisAgain) {
    WriteXTable();
    CBatchGraphDlg dlg;
    // Set before the dialog opens, so it starts on Y. The batch goes through all three axes, and a
    // start other than the first or last shows that the axis is really put back.
    dlg.m_nAxis = 1;
    Run(dlg, [&](G& shown) {
        Menu(shown, "&Batch Print...");
        EXPECT_EQ(shown.ShownAxis(), 1);
        EXPECT_EQ(Read(&shown, G::IDC_TITLE), "Deviation Results for Y-Axis  Lerror.DAT");
    });
    ASSERT_EQ(dlg.files.size(), 3u);
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_TRUE(Has(PdfText(dlg.files[size_t(axis)]), FormatString("%c-Axis Calibration Results", "XYZ"[axis]).c_str()))
            << axis;
    EXPECT_TRUE(pages.empty()) << "no print dialog";
}

TEST_F(GraphResultsTest, OkStoresTheFiveTextsAsTyped) {
    G dlg;
    CDialogScripts scripts;
    scripts.On<G>([](G& shown) -> INT_PTR {
        // The laser text is never typed, so the stored value must be this opening one.
        EXPECT_EQ(Read(&shown, G::IDC_LASER), "OptoDyne Laser");
        Type(&shown, G::IDC_MODEL, "Model 7");
        Type(&shown, G::IDC_SERIAL, "0815");
        Type(&shown, G::IDC_TECHNICIAN, "R. Vale");
        Type(&shown, G::IDC_NOTES, "after service");
        TypeDate(shown, "3/14/2026");
        // The members follow the typing at once, before OK is pressed.
        EXPECT_EQ(shown.m_strModel, "Model 7");
        EXPECT_EQ(shown.m_date.GetDay(), 14);
        EXPECT_TRUE(PressCaption(&shown, "OK"));
        return IDCANCEL;
    });
    CModalResponderScope scope(scripts.Responder());
    // The script returns IDCANCEL, yet the result must be IDOK: what the OK button set counts over
    // the script's answer.
    EXPECT_EQ(dlg.DoModal(), IDOK);
    const CProfile& profile = AfxGetProfile();
    EXPECT_EQ(profile.GetProfileString("COMP SETTINGS", "CMM Model"), "Model 7");
    EXPECT_EQ(profile.GetProfileString("COMP SETTINGS", "CMM Serial No"), "0815");
    EXPECT_EQ(profile.GetProfileString("COMP SETTINGS", "Technician"), "R. Vale");
    EXPECT_EQ(profile.GetProfileString("COMP SETTINGS", "Laser"), "OptoDyne Laser");
    EXPECT_EQ(profile.GetProfileString("COMP SETTINGS", "Notes"), "after service");
}

TEST_F(GraphResultsTest, TheDatePickerTakesADateTypedOrPickedAndRefusesOneThatIsNone) {
    G dlg;
    std::vector<CString> messages;
    // This test needs a responder of its own, since CDialogScripts fails on a message box and here
    // the refusals arrive as message boxes.
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        if (r.kind == ModalKind::MessageBox) {
            messages.push_back(r.text);
            return IDOK;
        }
        auto* shown = dynamic_cast<G*>(r.window);
        if (!shown) {
            ADD_FAILURE() << r.Describe();
            return IDCANCEL;
        }
        CDateTimeCtrl& picker = shown->m_dateCtrl;
        COleDateTime date;
        EXPECT_TRUE(picker.GetTime(date));
        EXPECT_EQ(date.GetDay(), COleDateTime::GetCurrentTime().GetDay()) << "it opens on today";

        EXPECT_TRUE(picker.SetTime(COleDateTime(2024, 2, 29, 0, 0, 0)));
        EXPECT_TRUE(picker.GetTime(date));
        EXPECT_EQ(date.Format("%m/%d/%Y"), "02/29/2024");
        EXPECT_EQ(DateEdit(*shown)->text(), "02/29/2024");
        COleDateTime invalid;
        invalid.SetStatus(COleDateTime::invalid);
        // An invalid date is refused by the return value; the loop below shows that the picker
        // still holds 02/29/2024.
        EXPECT_FALSE(picker.SetTime(invalid));

        // A typed text that is no date is refused and the last date stays; Enter then leaves the dialog open.
        const COleDateTime before = shown->m_date;
        // Three ways to be no date: a month and day out of range, a day that February lacks, and a
        // text without numbers.
        for (const char* wrong : {"13/40/2024", "2/30/2023", "soon"}) {
            TypeDate(*shown, wrong);
            EXPECT_TRUE(picker.GetTime(date));
            EXPECT_EQ(date.Format("%m/%d/%Y"), "02/29/2024") << wrong;
            EXPECT_EQ(DateEdit(*shown)->text(), "02/29/2024") << wrong;
            EXPECT_EQ(shown->m_date, before) << "no change reached the dialog";
        }
        EXPECT_EQ(messages.size(), 3u);
        if (!messages.empty()) { EXPECT_NE(messages[0].Find("13/40/2024"), -1) << messages[0]; }
        if (!messages.empty()) { EXPECT_NE(messages[0].Find("month/day/year"), -1) << messages[0]; }
        // OK stores the laser text, so the missing key shows that Enter did not also press the
        // default button.
        EXPECT_FALSE(AfxGetProfile().HasKey("COMP SETTINGS", "Laser")) << "a refused Enter is no OK";
        // A date typed reaches the dialog.
        TypeDate(*shown, "3/14/2026");
        EXPECT_EQ(shown->m_date.Format("%m/%d/%Y"), "03/14/2026");
        // Still the three refusals: a valid date brings no message.
        EXPECT_EQ(messages.size(), 3u);

        // The calendar drops down on the shown date; a click on a day takes it.
        QWidget* w = shown->GetDlgItem(G::IDC_DATE)->GetSafeHwnd();
        w->findChild<QToolButton*>("drop")->click();
        EXPECT_TRUE(picker.IsCalendarShown());
        auto* calendar = w->findChild<QCalendarWidget*>("calendar");
        if (!calendar) {
            ADD_FAILURE() << "no calendar";
            return IDCANCEL;
        }
        EXPECT_EQ(calendar->selectedDate(), QDate(2026, 3, 14));
        // The calendar's own signal stands in for the mouse click. The day lies in another month
        // than the selected one, so the checks below cannot pass on the old date.
        emit calendar->clicked(QDate(2026, 4, 2));
        EXPECT_FALSE(picker.IsCalendarShown());
        EXPECT_EQ(shown->m_date.Format("%m/%d/%Y"), "04/02/2026");
        EXPECT_EQ(DateEdit(*shown)->text(), "04/02/2026");
        return IDCANCEL;
    });
    dlg.DoModal();
}

TEST_F(GraphResultsTest, EveryMenuItemReachesAHandlerThatTakesIt) {
    // Compared with an empty list instead of testing for emptiness, so a failure prints the gaps
    // found.
    Run([](G& d) { EXPECT_EQ(MenuGaps(d, d.GetMenu()), std::vector<std::string>{}); });
}
