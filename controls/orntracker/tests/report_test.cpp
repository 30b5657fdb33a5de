// The report figures from the window's records, the precision setting, and both reports printed to
// PDF and read back.
#include <gtest/gtest.h>
#include <QImage>
#include <QWidget>
#include <functional>
#include "controls/orntracker/trackerdlg.h"
#include "controls/orntracker/trackerprofile.h"
#include "controls/orntracker/trackerreport.h"
#include "framework/gui/pagesetupdialog.h"
#include "framework/gui/printdialog.h"
#include "tests/support/testhome.h"
#include "trackerfixture.h"

namespace {
// Runs reports without a user: Report answers the modal report dialog with the test's own
// function, and Print, called from within that function, answers the print dialog.
class ReportTest : public TrackerTest {
protected:
    // The report of the database as the window builds it; inspect sees the report dialog open.
    void Report(const std::vector<RecordRow>& records, int mode, const std::function<INT_PTR(CTrackerReportDlg&)>& inspect) {
        // This window is never opened; it only carries the records, the mode and the filters that
        // BuildReport reads.
        CTrackerDlg window;
        window.m_database = MakeDatabase(records);
        window.m_mode = mode;
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (auto* report = dynamic_cast<CTrackerReportDlg*>(r.window)) return inspect(*report);
            return IDCANCEL;
        });
        window.BuildReport();
    }
    // Prints the open report into a PDF of the test's home; the text of its pages.
    CString Print(CTrackerReportDlg& report, const char* name) {
        const CString pdf = CString(ORNVIK_ARTEFACT_DIR) + "/" + name + ".pdf";
        // Nested inside the responder of Report while the report dialog is still open. It gives
        // the print dialog its output file and confirms whatever is asked.
        CModalResponderScope printer([&](CModalRequest& r) -> INT_PTR {
            if (auto* dialog = dynamic_cast<CPrintDialog*>(r.window)) dialog->SetOutputFile(pdf);
            return IDOK;
        });
        report.OnPrintReport();
        // Leaves each page as a PNG at 50 dots per inch, named after the PDF with a page number
        // added; the margin test measures these images.
        CommandOutput(FormatString("pdftoppm -png -r 50 '%s' '%s/%s' 2>/dev/null", pdf.c_str(), ORNVIK_ARTEFACT_DIR, name));
        return CommandOutput(FormatString("pdftotext -layout '%s' - 2>/dev/null", pdf.c_str()));
    }
};

// One clean part, one with 1 in B and 2 in C, and one with 3 in B and 1 OOT. Each takes 20 minutes
// and follows the one before after a gap of 40 minutes.
const std::vector<RecordRow> kThreeParts = {
    {"01/10/2001 10:00:00", "01/10/2001 10:20:00", 10},
    {"01/10/2001 11:00:00", "01/10/2001 11:20:00", 10, 1, 2},
    {"01/10/2001 12:00:00", "01/10/2001 12:20:00", 10, 3, 0, 0, 1},
};
}  // namespace

TEST_F(ReportTest, PartsAndCharacteristicsByZone) {
    Report(kThreeParts, 0, [](CTrackerReportDlg& r) -> INT_PTR {
        EXPECT_EQ(r.m_partCount, 3);
        EXPECT_EQ(r.m_acceptedParts, 1);
        // A part is counted once, under its worst zone: the second goes to C and the third to OOT
        // although both have B characteristics, so zone B has no part. Each of the other groups
        // gets 1 of 3, or 33.33%.
        EXPECT_EQ(r.m_zoneBParts, 0);
        EXPECT_EQ(r.m_zoneCParts, 1);
        EXPECT_EQ(r.m_zoneDParts, 0);
        EXPECT_EQ(r.m_ootParts, 1);
        EXPECT_EQ(r.FormatPercent(r.m_pctAcceptedParts), "33.33%");
        EXPECT_EQ(r.FormatPercent(r.m_pctZoneBParts), "0.00%");
        EXPECT_EQ(r.FormatPercent(r.m_pctZoneCParts), "33.33%");
        EXPECT_EQ(r.FormatPercent(r.m_pctOotParts), "33.33%");
        // The gaps are 10:20 to 11:00 and 11:20 to 12:00, 40 minutes each.
        EXPECT_EQ(r.m_avgIdleText, "00:40:00");
        return IDCANCEL;
    });
    Report({{"01/10/2001 10:00:00", "01/10/2001 10:20:00", 20, 3, 2, 0, 1},
            {"01/11/2001 10:00:00", "01/11/2001 10:20:00", 20, 2, 1, 0, 1}},
           0, [](CTrackerReportDlg& r) -> INT_PTR {
        // The attribute figures are shares of all 40 characteristics: A 14 + 16 = 30, B 5, C 3, D
        // 0 and OOT 2.
        EXPECT_EQ(r.FormatPercent(r.m_pctZoneAAttributes), "75.00%");
        EXPECT_EQ(r.FormatPercent(r.m_pctZoneBAttributes), "12.50%");
        EXPECT_EQ(r.FormatPercent(r.m_pctZoneCAttributes), "7.50%");
        EXPECT_EQ(r.FormatPercent(r.m_pctZoneDAttributes), "0.00%");
        EXPECT_EQ(r.FormatPercent(r.m_pctOotAttributes), "5.00%");
        // The two parts are on different days, and the night between them is not idle time.
        EXPECT_EQ(r.m_avgIdleText, "00:00:00");
        return IDCANCEL;
    });
}

TEST_F(ReportTest, IdleTimeOnlyWithinADayAndLongDurationsKeepTheirHours) {
    // The gap runs from the first stop at 10:00 to the next start at 10:15.
    Report({{"01/10/2001 09:00:00", "01/10/2001 10:00:00"}, {"01/10/2001 10:15:00", "01/10/2001 10:30:00"}}, 0,
           [](CTrackerReportDlg& r) -> INT_PTR {
        EXPECT_EQ(r.m_avgIdleText, "00:15:00");
        EXPECT_EQ(FormatTrackerDuration(r.m_longestIdle.m_dt), "00:15:00");
        return IDCANCEL;
    });
    Report({{"01/10/2001 09:00:00", "01/11/2001 10:00:00"}}, 0, [](CTrackerReportDlg& r) -> INT_PTR {
        // From 09:00 to 10:00 on the next day is 25 hours; the hours must not wrap at 24.
        EXPECT_EQ(FormatTrackerDuration(r.m_longestInspection.m_dt), "25:00:00");
        return IDCANCEL;
    });
}

// The second report comes from a new window and a new dialog, so the precision has to be kept
// outside both.
TEST_F(ReportTest, PrecisionConfirmedWithOkLastsToTheNextReport) {
    Report(kThreeParts, 0, [](CTrackerReportDlg& r) -> INT_PTR {
        EXPECT_EQ(r.m_precision, 2);
        r.m_slider.SetPos(4);
        // Called directly so that the report takes over the new slider position; OnOK then keeps
        // it.
        r.OnHScroll(0, 0, nullptr);
        r.OnOK();
        return IDOK;
    });
    Report(kThreeParts, 0, [](CTrackerReportDlg& r) -> INT_PTR {
        EXPECT_EQ(r.FormatPercent(r.m_pctAcceptedParts), "33.3333%");
        return IDCANCEL;
    });
}

TEST_F(ReportTest, TheStatisticalReportOnPaper) {
    Report(kThreeParts, 0, [&](CTrackerReportDlg& r) -> INT_PTR {
        // The text is searched piece by piece, so the test depends on the wording and figures but
        // not on where they stand on the page.
        const CString text = Print(r, "tracker_statistics");
        for (const char* expected : {"OrnTracker - Summary Statistical Report", "Company Name", "Report Covering...",
                                     "01/10/2001 - 01/10/2001", "Per Part Statistics", "Total Attributes per Part",
                                     "Cycle Time Efficiency", "33.33%", "Average Idle Time"})
            EXPECT_NE(text.Find(expected), -1) << expected << "\n" << text;
        return IDCANCEL;
    });
}

TEST_F(ReportTest, TheDailySummaryRunsOverPages) {
    std::vector<std::string> days;
    std::vector<RecordRow> records;
    // The rows are given c_str() pointers into these strings. With room reserved for all of them
    // the vector does not reallocate, so the strings stay where they are while more are added.
    days.reserve(81);
    for (int d = 0; d < 81; ++d) {
        // Leaves out day 40, which is 02/10/2001, to show that a day without parts gets no row. 80
        // days remain, the last being day 80, 03/22/2001.
        if (d == 40) continue;
        days.push_back(COleDateTime(Date("01/01/2001 10:00:00").m_dt + d).Format("%m/%d/%Y %H:%M:%S"));
        // Day 5 has a part with one characteristic in B and one in D; the parts of the other days
        // are clean.
        records.push_back({days.back().c_str(), days.back().c_str(), 10, d == 5 ? 1 : 0, 0, d == 5 ? 1 : 0});
    }
    Report(records, 1, [&](CTrackerReportDlg& r) -> INT_PTR {
        const CString text = Print(r, "tracker_daily");
        EXPECT_GT(r.m_pagesPrinted, 1);
        int titles = 0;
        for (int at = text.Find("OrnTracker - Daily Summary"); at != -1; at = text.Find("OrnTracker - Daily Summary", at + 1))
            ++titles;
        // The title must be repeated at the top of each page, so its count equals the number of
        // pages.
        EXPECT_EQ(titles, r.m_pagesPrinted);
        EXPECT_NE(text.Find("03/22/2001"), -1);
        EXPECT_EQ(text.Find("02/10/2001"), -1);
        EXPECT_NE(text.Find("OrnTracker - inspection records"), -1);
        EXPECT_NE(text.Find("OOT"), -1);
        EXPECT_EQ(r.m_dailyRows, 80);
        return IDCANCEL;
    });
}

TEST_F(ReportTest, ThePreviewShowsTheReportOnWhite) {
    Report(kThreeParts, 1, [](CTrackerReportDlg& r) -> INT_PTR {
        EXPECT_FALSE(r.m_slider.IsWindowEnabled());
        CWnd* preview = r.GetDlgItem(121);
        EXPECT_NE(preview, nullptr);
        // An ASSERT cannot be used in a function that returns a value, so the null case is left by
        // hand.
        if (!preview) return IDCANCEL;
        const QImage image = preview->GetSafeHwnd()->grab().toImage();
        int white = 0, blue = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                white += c == Qt::white;
                // The wide limits also catch the softened edges of the letters, not just one exact
                // blue.
                blue += c.blue() > 120 && c.red() < 80 && c.green() < 80;
            }
        EXPECT_GT(white, image.width() * image.height() / 2);
        EXPECT_GT(blue, 20) << "the title";
        // All three parts fall on one day.
        EXPECT_EQ(r.m_dailyRows, 1);
        return IDCANCEL;
    });
}

TEST_F(ReportTest, TheCoveringTextFollowsTheDateFilter) {
    CTrackerDlg window;
    window.m_database = MakeDatabase(kThreeParts);
    window.m_filterDate = TRUE;
    window.m_filterFrom = Date("01/01/2001 00:00:00");
    window.m_filterTo = Date("01/31/2001 00:00:00");
    window.m_filterSerial = "S7";
    CString covering, serial;
    // Starts at -1, so that the 0 expected below proves that the report was opened.
    int parts = -1;
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        if (auto* report = dynamic_cast<CTrackerReportDlg*>(r.window)) {
            covering = report->m_coveringText;
            serial = report->m_serialText;
            parts = report->m_partCount;
        }
        return IDCANCEL;
    });
    window.BuildReport();
    EXPECT_EQ(covering, "01/01/2001 - 01/31/2001");
    EXPECT_EQ(serial, "S7");
    // No record has the serial S7. The report still opens, with no parts, since the database
    // itself is not empty; the covering text comes from the filter dates and not from the records.
    EXPECT_EQ(parts, 0);
}

TEST_F(ReportTest, AnEmptyDatabaseHasNoReport) {
    CTrackerDlg window;
    window.m_database = MakeDatabase({});
    std::vector<CString> shown;
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        // Anything other than a message box is noted as "dialog", so a report that opened anyway
        // would fail the comparison.
        shown.push_back(r.kind == ModalKind::MessageBox ? r.text : CString("dialog"));
        return IDOK;
    });
    window.BuildReport();
    EXPECT_EQ(shown, std::vector<CString>{"There are no records in the database."});
}

TEST_F(ReportTest, AReportThatCannotStartSaysSoAndStaysOpen) {
    Report(kThreeParts, 0, [&](CTrackerReportDlg& r) -> INT_PTR {
        std::vector<CString> shown;
        CModalResponderScope printer([&](CModalRequest& request) -> INT_PTR {
            if (auto* dialog = dynamic_cast<CPrintDialog*>(request.window))
                dialog->SetOutputFile(CString(TestHome()) + "/no/such/folder/report.pdf");
            if (request.kind == ModalKind::MessageBox) shown.push_back(request.text);
            return IDOK;
        });
        // The folder of the output file does not exist, so the print job cannot start. One message
        // is expected, and the modal result of -1 means that the report dialog has not been ended.
        r.OnPrintReport();
        EXPECT_EQ(shown.size(), 1u);
        EXPECT_EQ(r.GetModalResult(), -1);
        return IDCANCEL;
    });
}

// Only parts with zone B characteristics pass this filter: the first on 01/10 and the one on
// 01/12. The clean part on 01/10 does not.
TEST_F(ReportTest, TheDailySummaryCountsWithTheWindowsFilter) {
    CTrackerDlg window;
    window.m_database = MakeDatabase({{"01/10/2001 10:00:00", "01/10/2001 10:20:00", 10, 2},
                                      {"01/10/2001 11:00:00", "01/10/2001 11:20:00", 10},
                                      {"01/12/2001 11:00:00", "01/12/2001 11:20:00", 10, 1, 0, 1}});
    window.m_filterZoneB = 1;
    int rows = -1;
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        if (auto* report = dynamic_cast<CTrackerReportDlg*>(r.window)) {
            // Painting the preview lays out the daily rows, so the row count is read only after
            // grab().
            report->GetDlgItem(121)->GetSafeHwnd()->grab();
            rows = report->m_dailyRows;
        }
        return IDCANCEL;
    });
    window.OnDailySummary();
    // OnDailySummary must not leave the window in daily mode once its report is closed.
    EXPECT_EQ(window.m_mode, 0);
    EXPECT_EQ(rows, 2) << "one row a day with a zone B part, none for 01/11";
    EXPECT_EQ(window.Database()->m_filterZoneB, 1);
    int count = 0, accepted = 0, b = 0, c = 0, d = 0, oot = 0;
    // The filter has reached the database too: it counts one of the two parts of 01/10.
    EXPECT_EQ(window.Database()->CountDayRecords(Date("01/10/2001 00:00:00"), count, accepted, b, c, d, oot), 1);
}

TEST_F(ReportTest, PageSetupMarginsMoveThePrintedReport) {
    // The leftmost inked column of the printed page at 50 dots per inch.
    auto leftInk = [](const char* name) {
        // A missing image has width 0, so the loop does not run and the function returns -1, which
        // the checks below reject.
        const QImage page(QString::fromStdString(CString(ORNVIK_ARTEFACT_DIR) + "/" + name + "-1.png"));
        // Scans column by column from the left; the first column with a dark pixel in any row is
        // the answer.
        for (int x = 0; x < page.width(); ++x)
            for (int y = 0; y < page.height(); ++y)
                if (page.pixelColor(x, y).lightness() < 128) return x;
        return -1;
    };
    Report(kThreeParts, 0, [&](CTrackerReportDlg& r) -> INT_PTR {
        Print(r, "tracker_margin_default");
        CModalResponderScope setup([](CModalRequest& request) -> INT_PTR {
            if (auto* dialog = dynamic_cast<CPageSetupDialog*>(request.window)) {
                EXPECT_TRUE(dialog->m_psd.Flags & PSD_DISABLEORIENTATION);
                EXPECT_EQ(dialog->m_psd.rtMargin.left, 500);
                // Margins are in thousandths of an inch, so the left one goes from half an inch to
                // one and a half. At 50 dots per inch that moves the ink from column 25 to about
                // 75.
                dialog->m_psd.rtMargin = {1500, 500, 500, 500};
            }
            return IDOK;
        });
        r.OnPageSetup();
        // Printed from the same open report, so the new margins must take effect without
        // rebuilding it.
        Print(r, "tracker_margin_wide");
        return IDCANCEL;
    });
    const int narrow = leftInk("tracker_margin_default"), wide = leftInk("tracker_margin_wide");
    // The tolerance of 3 dots leaves room for the space beside the first letter and for rounding
    // at this coarse resolution.
    EXPECT_NEAR(narrow, 25, 3) << "half an inch";
    EXPECT_NEAR(wide - narrow, 50, 3) << "one inch more";
}
