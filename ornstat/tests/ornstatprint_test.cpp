// Printed pages as the default printer receives them: each job a PDF file in the test's folder, read
// back word by word with pdftotext -bbox and rendered with pdftoppm.
#include <gtest/gtest.h>
#include <filesystem>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPrinterInfo>
#include <QTimer>
#include <functional>
#include <regex>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/printdialog.h"
#include "framework/gui/winapp.h"
#include "ornstat/batchprintdlg.h"
#include "ornstat/processprogress.h"
#include "ornstattest.h"

namespace {
// Drives the print commands of the main dialog and judges them by the PDF files they leave in a
// folder of the test's own. Words turns a PDF into positioned words, Find picks those equal to a
// text, Joined makes one line of them for phrases, and positions are compared with page constants
// in the same unit. PrintTest directs the output and lists the jobs, while BatchPrintTest adds the
// set-up dialog and the chart bits it stores. Jobs sorts by file name, so checks of page order
// rely on names that sort in the order of printing.
struct Word {
    std::string text;
    double x0, y0, x1, y1;  // 0.01 inch from the page's top-left corner
};

// Error output is dropped and a failed command yields an empty list, so tests also look for words
// that must be there.
std::vector<Word> Words(const CString& pdf) {
    std::string html = CommandOutput("pdftotext -bbox '" + std::string(pdf.c_str()) + "' - 2>/dev/null");
    static const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<Word> words;
    // pdftotext measures in points, 72 to the inch: 36 points become 50, the left margin. y grows
    // downwards.
    const double k = 100.0 / 72.0;
    for (std::sregex_iterator it(html.begin(), html.end(), word), end; it != end; ++it) {
        const std::smatch& m = *it;
        std::string text = m[5];
        // Undoes the escapes of the HTML output so that Find can compare plain text. Each
        // replacement is shorter than what it replaces, so the repeated search ends.
        for (auto [from, to] : {std::pair<std::string, std::string>{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}})
            for (size_t p; (p = text.find(from)) != std::string::npos;) text.replace(p, from.size(), to);
        words.push_back({text, std::stod(m[1]) * k, std::stod(m[2]) * k, std::stod(m[3]) * k, std::stod(m[4]) * k});
    }
    return words;
}

// Matches whole words with their punctuation, so a title ending in "Dia]" is not found as "Dia".
// Phrases need Joined or a look at neighbouring words. The result is empty when nothing matches.
std::vector<Word> Find(const std::vector<Word>& words, const std::string& text) {
    std::vector<Word> found;
    for (const Word& w : words)
        if (w.text == text) found.push_back(w);
    return found;
}

// The words in reading order, joined by single spaces.
std::string Joined(const std::vector<Word>& words) {
    std::string text;
    for (const Word& w : words) text += (text.empty() ? "" : " ") + w.text;
    return text;
}

// Twelve values, enough for the histogram's ten cells.
HeaderSpec HistogramHeader() { return {"Dia", 2, 10, {{1}, {3}, {2}, {2}, {4}, {6}, {1}, {3}, {2}, {2}, {4}, {6}}}; }

class PrintTest : public OrnStatTest {
protected:
    void SetUp() override {
        OrnStatTest::SetUp();
        m_folder = TestPath("printed");
        QDir().mkpath(QString::fromStdString(m_folder.c_str()));
        // This setting belongs to the class, not to one dialog, so it outlasts the test unless
        // TearDown clears it.
        CPrintDialog::SetDefaultOutputFolder(m_folder);
    }
    void TearDown() override {
        CPrintDialog::SetDefaultOutputFolder("");
        OrnStatTest::TearDown();
    }
    // Reads the folder anew on each call, so it can be used while a batch is running. The filter
    // leaves out the rendered page.png.
    std::vector<CString> Jobs() {
        std::vector<CString> files;
        for (const QString& f : QDir(QString::fromStdString(m_folder.c_str())).entryList({"*.pdf"}, QDir::Files, QDir::Name))
            files.push_back(PathJoin(m_folder, f.toStdString().c_str()));
        return files;
    }
    // Needs at least one header and selects the first. The closing Calls() discards what opening
    // and selecting recorded, so a later call starts with the print command.
    void OpenAndShow(const std::vector<HeaderSpec>& headers, const char* chart) {
        Open(WriteDatabase("print.OZQ", headers));
        Select(Header(headers.front().name));
        Choose("Chart Selection", chart);
        Calls();
    }
    CString m_folder;
};

// Letter paper at the default margins: L 50, T -50, R 800, B -1050, CX 425, YC -735.
constexpr double kCX = 425, kYC = 735, kB = 1050;
}  // namespace

TEST_F(PrintTest, HistogramPageHoldsTitleStatisticsBlockAndCellTable) {
    OpenAndShow({HistogramHeader()}, "Histogram");
    ASSERT_TRUE(dlg->GetDlgItem(1081)->IsWindowEnabled()) << "Q-Print follows the selection";
    PressButton(dlg.get(), 1081);
    // The two calls must be adjacent: the double lines are switched off directly before the chart
    // prints.
    EXPECT_NE(Calls().find("UseDblLines(0)\nPrint("), std::string::npos);
    std::vector<CString> jobs = Jobs();
    ASSERT_EQ(jobs.size(), 1u);
    std::vector<Word> words = Words(jobs[0]);

    std::vector<Word> name = Find(words, "[HistogramChart");
    ASSERT_FALSE(words.empty());
    ASSERT_EQ(name.size(), 1u) << Joined(words);
    EXPECT_LT(name[0].y1, 60) << "the title sits on the margin box's top line";
    ASSERT_EQ(Find(words, "Dia]").size(), 1u);
    // The title starts left of the centre line and ends right of it.
    EXPECT_LT(Find(words, "OrnStat©")[0].x0, kCX);
    EXPECT_GT(Find(words, "Dia]")[0].x1, kCX);

    for (const char* label : {"Feature", "Date", "Fixture(s)"}) {
        std::vector<Word> w = Find(words, label);
        ASSERT_FALSE(w.empty()) << label;
        // The labels belong in the left half of the block between 735 and 1050. The constants drop
        // the minus sign of the page coordinates because Words measures downwards.
        EXPECT_LT(w[0].x1, kCX) << label;
        EXPECT_GT(w[0].y0, kYC) << label;
        EXPECT_LT(w[0].y1, kB) << label;
    }
    // No fixtures are active here, so the fixture row reads "Not Used".
    EXPECT_EQ(Find(words, "Not").size(), 1u);
    EXPECT_EQ(Find(words, "Used").size(), 1u);
    EXPECT_EQ(Find(words, "Count").size(), 3u);
    size_t cellWidth = 0;
    // Only the pairs above kYC count, which keeps to the cell table and leaves out the block below
    // it. Writing i + 1 < size() also holds for an empty list, where size() - 1 would wrap round.
    for (size_t i = 0; i + 1 < words.size(); ++i)
        if (words[i].text == "Cell" && words[i + 1].text == "Width" && words[i].y1 < kYC) ++cellWidth;
    EXPECT_EQ(cellWidth, 3u);
    // Ten cells of the reference values, each "low - high" in the display's precision.
    size_t ranges = 0;
    // A dash counts only between two numbers with four decimals, as in "1.5000 - 2.0000". The loop
    // leaves out both ends because it looks at both neighbours.
    for (size_t i = 1; i + 1 < words.size(); ++i)
        if (words[i].text == "-" && std::regex_match(words[i - 1].text, std::regex(R"(-?\d+\.\d{4})")) &&
            std::regex_match(words[i + 1].text, std::regex(R"(-?\d+\.\d{4})")))
            ++ranges;
    EXPECT_EQ(ranges, 10u);

    // The banner: black near the bottom right of the statistics block, white lettering within it.
    const std::string png = std::string(m_folder.c_str()) + "/page";
    // At 100 dots per inch one pixel equals one unit of Word, so page positions serve as pixel
    // coordinates. With -singlefile the output is named page.png, without a page number.
    CommandOutput("pdftoppm -r 100 -png -singlefile '" + std::string(jobs[0].c_str()) + "' '" + png + "'");
    QImage page(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(page.isNull());
    int black = 0, white = 0;
    // The area has 23 rows of 133 pixels, 3059 in all, so the black limit is about half of it.
    // Greys from 40 to 215, such as smoothed letter edges, count as neither.
    for (int y = 1015; y < 1038; ++y)
        for (int x = 612; x < 745; ++x) {
            QRgb c = page.pixel(x, y);
            if (qGray(c) < 40) ++black;
            else if (qGray(c) > 215) ++white;
        }
    EXPECT_GT(black, 1500);
    EXPECT_GT(white, 100) << "the lettering";
}

TEST_F(PrintTest, FixtureRowNamesTheChosenFixturesOnlyWhileTheyAreUsed) {
    // Stored before Open, so the value is in place when the dialog starts.
    AfxGetProfile().WriteProfileInt("OrnStat", "Fixture Usage", 1);
    HeaderSpec h = ReferenceHeader();
    // All rows carry the same three fixtures, so each list has its name to offer.
    for (RecordRow& r : h.rows) r.fixture1 = "A", r.fixture2 = "B", r.fixture3 = "C";
    Open(WriteDatabase("print.OZQ", {h}));
    Choose("OrnStat Options", "Activate Fixtures");
    for (auto [id, text] : {std::pair{1012, "A"}, {1013, "B"}, {1014, "C"}}) {
        auto* list = qobject_cast<QComboBox*>(dlg->GetDlgItem(id)->GetSafeHwnd());
        ASSERT_TRUE(list);
        int index = list->findText(text);
        ASSERT_GE(index, 0) << text;
        list->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand.
        emit list->activated(index);
        AfxPumpUntilIdle();
    }
    Select(Header("Dia"));
    Choose("Chart Selection", "Raw Data");
    Choose("File", "Print Current Chart");
    std::vector<CString> jobs = Jobs();
    ASSERT_EQ(jobs.size(), 1u);
    std::string text = Joined(Words(jobs[0]));
    EXPECT_NE(text.find("A / B / C"), std::string::npos) << text;
    EXPECT_EQ(text.find("Not Used"), std::string::npos);
}

TEST_F(PrintTest, MovingAveragePageHasNoFixtureRowAndNoDateRange) {
    OpenAndShow({ReferenceHeader()}, "Moving Average");
    Choose("File", "Print Current Chart");
    std::vector<CString> jobs = Jobs();
    ASSERT_EQ(jobs.size(), 1u);
    std::vector<Word> words = Words(jobs[0]);
    EXPECT_TRUE(Find(words, "Fixture(s)").empty());
    EXPECT_TRUE(Find(words, "Not").empty());
    // Besides its own meaning, this count and the title check below keep an unreadable page from
    // passing on the absent words alone.
    EXPECT_EQ(Find(words, "Date").size(), 1u) << "the common label only";
    EXPECT_FALSE(Find(words, "[Moving").empty());
    EXPECT_TRUE(Find(words, "Cell").empty());
}

TEST_F(PrintTest, PrintEntriesFollowTheSelectionAndTheHelpMode) {
    Open();
    EXPECT_FALSE(Item("File", "Print Current Chart").enabled);
    EXPECT_FALSE(dlg->GetDlgItem(1081)->IsWindowEnabled());
    // The window is destroyed before its object, and both go before OpenAndShow opens a second
    // dialog in the same test.
    dlg->DestroyWindow();
    dlg.reset();
    OpenAndShow({ReferenceHeader()}, "X-Bar");
    EXPECT_TRUE(Item("File", "Print Current Chart").enabled);
    // 1062 works as a toggle: the first press turns help on and 1081 prints nothing, the second
    // turns it off and the same button prints one job.
    PressButton(dlg.get(), 1062);
    PressButton(dlg.get(), 1081);
    EXPECT_TRUE(Jobs().empty()) << "help mode prints nothing";
    PressButton(dlg.get(), 1062);
    PressButton(dlg.get(), 1081);
    EXPECT_EQ(Jobs().size(), 1u);
}

TEST_F(PrintTest, XBarAndRangePageCombinesBothDisplaysAndLeavesTheRangeChart) {
    OpenAndShow({ReferenceHeader()}, "Raw Data");
    ASSERT_TRUE(Item("File", "Print X-Bar and Range").enabled);
    Choose("File", "Print X-Bar and Range");
    const std::string calls = Calls();
    EXPECT_NE(calls.find("SelectedRecord(-1,0)\nUseDblLines(0)\nPrint("), std::string::npos) << calls;
    // The display began on Raw Data and ends on the range chart, 111, because this command does
    // not restore it.
    EXPECT_EQ(dlg->GetCurrentChart(), 111u);
    std::vector<CString> jobs = Jobs();
    ASSERT_EQ(jobs.size(), 1u);
    std::vector<Word> words = Words(jobs[0]);
    const std::string text = Joined(words);
    EXPECT_NE(text.find("OrnStat© Realtime SPC[ X-Bar and R Chart -> Dia]"), std::string::npos) << text;
    size_t xbar = 0, range = 0;
    // Find sees single words, so the two chart names are counted as neighbouring pairs.
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        if (words[i].text == "X-Bar" && words[i + 1].text == "Chart") ++xbar;
        if (words[i].text == "Range" && words[i + 1].text == "Chart") ++range;
    }
    EXPECT_EQ(xbar, 2u);
    EXPECT_EQ(range, 2u);
    // Letter paper: r = 19, so the X-bar display's own R3 label stands on YC - 9r = -906.
    std::vector<Word> sigma = Find(words, "Std.");
    ASSERT_EQ(sigma.size(), 1u) << text;
    // 735 + 9 * 19 = 906, measured downwards; the tolerance is 0.04 inch.
    EXPECT_NEAR(sigma[0].y1, 906, 4);
    EXPECT_LT(sigma[0].x1, kCX);
    for (const char* label : {"Average", "Subgroups:", "Cp"}) EXPECT_FALSE(Find(words, label).empty()) << label;
}

TEST_F(PrintTest, WithoutADefaultPrinterThePrintDialogOffersAPdfFileAndNothingChosenIsSaid) {
    // With a default printer the job would go there and the dialog under test would not appear.
    if (!QPrinterInfo::defaultPrinterName().isEmpty()) GTEST_SKIP() << "this machine has a default printer";
    OpenAndShow({ReferenceHeader()}, "X-Bar");
    // Takes back the folder from SetUp, which would otherwise receive the job without a dialog.
    CPrintDialog::SetDefaultOutputFolder("");
    const CString pdf = PathJoin(m_folder, "chosen.pdf");
    CString proposed;
    std::vector<CString> said;
    {
        // Each responder lives in its own block, so it is gone before the next one with other
        // answers takes over. A message box in this step would land in said.
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (auto* d = dynamic_cast<CPrintDialog*>(r.window)) {
                proposed = d->GetProposedFile();
                d->SetOutputFile(pdf);
                return IDOK;
            }
            said.push_back(r.text);
            return IDOK;
        });
        Choose("File", "Print Current Chart");
    }
    EXPECT_EQ(PathExtension(proposed), ".pdf") << proposed;
    // The chosen file lies in m_folder so that Jobs() can see it. It is removed before the next
    // steps, so an empty list later means nothing new was printed.
    EXPECT_EQ(Jobs(), std::vector<CString>{pdf});
    EXPECT_TRUE(said.empty());

    // Cancel prints nothing and asks nothing more; OK with neither printer nor file says so.
    std::filesystem::remove(pdf.c_str());
    {
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (dynamic_cast<CPrintDialog*>(r.window)) return IDCANCEL;
            said.push_back(r.text);
            return IDOK;
        });
        PressButton(dlg.get(), 1081);
    }
    EXPECT_TRUE(said.empty());
    {
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (auto* d = dynamic_cast<CPrintDialog*>(r.window)) {
                // The cancelled attempt in between has not changed the remembered file.
                EXPECT_EQ(d->GetProposedFile(), pdf) << "the file printed into last";
                d->SetOutputFile("");
                d->SetPrinterName("");
                return IDOK;
            }
            said.push_back(r.text);
            return IDOK;
        });
        Choose("File", "Print X-Bar and Range");
    }
    EXPECT_TRUE(Jobs().empty());
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].Find("Nothing was printed"), -1) << said[0];
    // A successful run of this command ends on 111, as the X-bar and range test shows; here 104
    // stays.
    EXPECT_EQ(dlg->GetCurrentChart(), 104u) << "the display switches only once a page has started";
}

namespace {
class BatchPrintTest : public PrintTest {
protected:
    // Opens the batch set-up for the selected characteristic; the dialog is handed to act, which
    // closes it.
    void Setup(const std::function<void(CBatchPrintDlg&)>& act) {
        // Shows that act really ran. Without it a set-up dialog that did not open would skip the
        // checks inside act unnoticed.
        bool shown = false;
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            // Another window, such as an error box, fails the test with its description and is
            // cancelled so the run can go on.
            auto* d = dynamic_cast<CBatchPrintDlg*>(r.window);
            if (!d) {
                ADD_FAILURE() << r.Describe();
                return IDCANCEL;
            }
            shown = true;
            act(*d);
            return IDOK;
        });
        Choose("Control Attributes", "Batch Printing");
        EXPECT_TRUE(shown);
    }
    // Checks the boxes of the texts and presses OK.
    void Choosing(std::vector<int> boxes) {
        // A press toggles a box, so a box that is already checked would be cleared. The tests
        // choose for characteristics whose bits are still clear.
        Setup([&](CBatchPrintDlg& d) {
            for (int id : boxes) PressButton(&d, id);
            PressButton(&d, IDOK);
        });
    }
    // 0x3FC keeps bits 2 to 9, so 0x101 gives 0x100 and the two lowest bits do not disturb the
    // comparison. The name must exist, as the result is dereferenced.
    DWORD Bits(COrnStatDb* db, const char* name) { return db->FindHeaderObject(name)->flags.word & 0x3FC; }
};
}  // namespace

TEST_F(BatchPrintTest, SetupShowsTheCharacteristicAndWritesItsBits) {
    Open(WriteDatabase("batch.OZQ", {ReferenceHeader("D1"), ReferenceHeader("D2")}));
    Select(Header("D1"));
    Choose("Chart Selection", "X-Bar");
    dlg->GetDatabase()->FindHeaderObject("D1")->flags.word = 0x101;  // sigma bit and manual limits
    // The dialog keeps two copies of the data, and both get the same starting value.
    dlg->GetWorkingCopy()->FindHeaderObject("D1")->flags.word = 0x101;
    Setup([](CBatchPrintDlg& d) {
        CString group;
        d.GetDlgItemText(1076, group);
        EXPECT_EQ(group, "Feat. ID : D1");
        // Box 1021 shows its state but cannot be changed: disabled, yet checked from the stored
        // word.
        EXPECT_FALSE(d.GetDlgItem(1021)->IsWindowEnabled());
        EXPECT_EQ(d.IsDlgButtonChecked(1021), 1u);
        EXPECT_EQ(d.IsDlgButtonChecked(1015), 0u);
        PressButton(&d, IDOK);
    });
    // Compares the whole word, not Bits(), so the lowest bit must survive the rewrite too.
    EXPECT_EQ(dlg->GetDatabase()->FindHeaderObject("D1")->flags.word, 0x101u) << "rewritten as stored";
    EXPECT_TRUE(dlg->GetDatabase()->modified);

    // Cleared so that the last check of this flag reports the later set-ups and not the first.
    dlg->GetDatabase()->modified = 0;
    Setup([](CBatchPrintDlg& d) {
        PressButton(&d, 1015);
        // Two presses switch "all features" on and off again, so the note is empty and D2 stays at
        // 0. Box 1015 adds 0x004 to the stored 0x100, giving 0x104.
        PressButton(&d, 1080);
        PressButton(&d, 1080);
        CString note;
        d.GetDlgItemText(1010, note);
        EXPECT_TRUE(note.IsEmpty());
        PressButton(&d, IDOK);
    });
    EXPECT_EQ(Bits(dlg->GetDatabase(), "D1"), 0x104u);
    EXPECT_EQ(Bits(dlg->GetDatabase(), "D2"), 0u) << "applied to D1 only";

    Setup([](CBatchPrintDlg& d) {
        // One press suffices because the box opens unchecked each time. 1015 is not pressed: it
        // opens checked from D1's 0x104, and that value goes to D2.
        PressButton(&d, 1080);
        CString note;
        d.GetDlgItemText(1010, note);
        EXPECT_EQ(note, "Apply these setting to all features.");
        PressButton(&d, IDOK);
    });
    EXPECT_EQ(Bits(dlg->GetDatabase(), "D2"), 0x104u) << "written into every characteristic";
    EXPECT_EQ(Bits(dlg->GetWorkingCopy(), "D2"), 0x104u);
    EXPECT_TRUE(dlg->GetDatabase()->modified);

    Setup([](CBatchPrintDlg& d) {
        // Would clear 0x004 and leave 0x100 if Cancel stored anything.
        PressButton(&d, 1015);
        PressButton(&d, IDCANCEL);
    });
    EXPECT_EQ(Bits(dlg->GetDatabase(), "D1"), 0x104u) << "Cancel changes nothing";
}

TEST_F(BatchPrintTest, RunPrintsEveryChosenPageInOrderAndRestoresTheDisplay) {
    Open(WriteDatabase("batch.OZQ", {ReferenceHeader("D1"), ReferenceHeader("D2")}));
    Choose("File", "Batch Print");
    EXPECT_TRUE(Jobs().empty()) << "no bits anywhere";

    // D2 is set up before D1, yet D1's two pages are expected first: the run follows the
    // characteristics, not the order of choosing.
    Select(Header("D2"));
    Choose("Chart Selection", "Raw Data");
    Choosing({1018});
    Select(Header("D1"));
    Choose("Chart Selection", "Raw Data");
    Choosing({1015, 1022});
    // Sets the display that must come back, different from Raw Data and from the range chart that
    // a combined page leaves.
    Choose("Chart Selection", "X-Bar");
    Choose("File", "Batch Print");
    std::vector<CString> jobs = Jobs();
    ASSERT_EQ(jobs.size(), 3u);
    // One word marks each title. The combined page has a blank after its bracket, "SPC[ X-Bar", so
    // its word is "SPC[" and not "[X-Bar".
    const char* first[] = {"[HistogramChart", "SPC[", "[Raw"};
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(Find(Words(jobs[i]), first[i]).empty()) << i;
    EXPECT_NE(Joined(Words(jobs[1])).find("X-Bar and R Chart -> D1"), std::string::npos);
    EXPECT_NE(Joined(Words(jobs[2])).find("Chart -> D2]"), std::string::npos);
    EXPECT_EQ(dlg->GetCurrentChart(), 104u);
    EXPECT_EQ(dlg->GetTree().GetItemText(dlg->GetTree().GetSelectedItem()), "D1");
    EXPECT_EQ(dlg->GetTitleLine(), "X-Bar Chart / D1");
}

TEST_F(BatchPrintTest, CancelAfterTheFirstPageLeavesOneFileAndTheDisplayRestored) {
    Open(WriteDatabase("batch.OZQ", {ReferenceHeader("D1"), ReferenceHeader("D2")}));
    Select(Header("D1"));
    Choose("Chart Selection", "Raw Data");
    Choosing({1015, 1022});
    Select(Header("D2"));
    Choose("Chart Selection", "Moving Average");
    // A timer with interval 0 fires whenever the running batch handles events, so Cancel can be
    // pressed from inside the blocking command.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // The progress window exists only during the run, hence the null check. Waiting for one
        // finished file puts the Cancel between D1's two pages.
        if (CProcessProgress* p = dlg->GetProgress(); p && Jobs().size() == 1) PressButton(p, IDCANCEL);
    });
    // Must start before the command, which returns only when the batch is over.
    watch.start(0);
    Choose("File", "Batch Print");
    watch.stop();
    EXPECT_EQ(Jobs().size(), 1u);
    EXPECT_EQ(dlg->GetProgress(), nullptr);
    // The moving average, 113, and D2 were on display before the run, while the printed page
    // belonged to D1.
    EXPECT_EQ(dlg->GetCurrentChart(), 113u);
    EXPECT_EQ(dlg->GetTree().GetItemText(dlg->GetTree().GetSelectedItem()), "D2");
}
