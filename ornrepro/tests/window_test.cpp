/*
 * Runs the progress window, the import of ASCII study files and the statistics dialog directly on
 * a document, without the application or its main frame. WriteStudy turns a study id, a shape and
 * characteristics into a text file in the test home, ImportFile reads it into the document's data
 * array, and the tests compare records, counts and current selection. A Responder plays the user:
 * it has to be alive while an import runs, because a finished import opens the statistics dialog.
 * The global g_pProgress is shared by all this: an operation uses the window it finds there, or
 * makes one and takes it away again.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include "framework/core/archive.h"
#include "framework/core/paths.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornrepro/dbstats.h"
#include "ornrepro/featurestudy.h"
#include "ornrepro/ornreprodoc.h"
#include "ornrepro/progress.h"
#include "ornrepro/strings.h"
#include "reprotest.h"
#include "testhome.h"

namespace ornrepro {
namespace {
using namespace ornrepro::test;

CString ControlText(CWnd* wnd, int id) {
    CString text;
    wnd->GetDlgItemText(id, text);
    return text;
}

struct StatsSeen {
    CString path, studies, features, readings, size, message;
    // Gives the four figures in the order studies, features, readings, size; path and message are
    // left out and checked by themselves.
    std::vector<CString> asString() const { return {studies, features, readings, size}; }
};

// Answers the statistics dialog, reading its controls as they show, and the message boxes.
struct Responder {
    // The handler keeps a pointer to this object and writes into its lists, so a Responder must
    // stay where it was made for as long as it answers.
    explicit Responder(INT_PTR answer = IDOK)
        : scope([this, answer](CModalRequest& r) -> INT_PTR {
              if (r.kind == ModalKind::MessageBox) {
                  boxes.push_back(r.text);
                  return answer;
              }
              if (auto* dlg = dynamic_cast<CDbStats*>(r.window)) {
                  // The controls are read now because the dialog is closed by the IDCANCEL
                  // returned below.
                  StatsSeen s;
                  s.path = ControlText(dlg, CDbStats::IDC_PATH);
                  s.studies = ControlText(dlg, CDbStats::IDC_STUDIES);
                  s.features = ControlText(dlg, CDbStats::IDC_FEATURES);
                  s.readings = ControlText(dlg, CDbStats::IDC_READINGS);
                  s.size = ControlText(dlg, CDbStats::IDC_SIZE);
                  s.message = ControlText(dlg, CDbStats::IDC_MESSAGE);
                  stats.push_back(s);
                  return IDCANCEL;
              }
              // Any other modal window fails the test but still gets its default result, so the
              // run goes on instead of waiting for a user.
              ADD_FAILURE() << "unexpected " << r.Describe();
              return r.defaultResult;
          }) {}
    std::vector<CString> boxes;
    std::vector<StatsSeen> stats;
    // Declared last so that it is built after the two lists its handler fills and destroyed before
    // them; members follow the order of declaration.
    CModalResponderScope scope;
};

class ReproWindowTest : public GuiTest {
protected:
    CString Path(const char* name) const { return CString(TestHome()) + "/" + name; }
    // The default shape has 2 trials, 10 parts and 2 appraisers, which makes 40 readings for one
    // characteristic. The values tell the positions apart: appraiser 0, trial 1, part 2 reads 2 +
    // 0 + 0.001 = 2.001.
    CString WriteStudy(const char* name, const char* studyId, StudyShape shape = {},
                       std::vector<Characteristic> chars = {{5, "Bore", "DIA"}}) {
        CString path = Path(name);
        WriteText(path, GaugeStudyText(studyId, shape, chars,
                                       [](int a, int t, int p) { return p + 0.01 * a + 0.001 * t; }));
        return path;
    }
};

TEST_F(ReproWindowTest, ProgressInPercentModeShowsTheCountAndThePercentage) {
    CProgress progress;
    ASSERT_TRUE(progress.IsWindow());
    progress.Begin(143, true, 40.0);
    EXPECT_TRUE(progress.IsWindowVisible());
    EXPECT_EQ(ControlText(&progress, CProgress::IDC_TEXT), "Loading DataBase Index....0 (0%)");
    // The count is cut to a whole number, but the percentage is taken from the full value: 10.9 of
    // 40 is 27.25, shown as 27%, where the cut count would give the 25% seen next.
    progress.SetProgress(10.9);
    EXPECT_EQ(ControlText(&progress, CProgress::IDC_TEXT), "Loading DataBase Index....10 (27%)");
    progress.SetProgress(10);
    EXPECT_EQ(ControlText(&progress, CProgress::IDC_TEXT), "Loading DataBase Index....10 (25%)");
    EXPECT_EQ(progress.m_strPercent, "25%");
    // The same window is begun again without percent mode, and its text then takes two counts.
    progress.Begin(190);
    progress.SetCounts(3, 17);
    EXPECT_EQ(ControlText(&progress, CProgress::IDC_TEXT), "Adding Feature Headers : 3 from 17 records.");
}

TEST_F(ReproWindowTest, AnOperationUsesTheWindowThatIsThereAndLeavesIt) {
    CDataArray db;
    db.AddReading(1, "5", 118, "1", "1", "1.0", "Anna", "", "Bore");
    auto* mine = new CProgress;
    g_pProgress = mine;
    db.BuildFeatureHeaders(1);
    EXPECT_EQ(g_pProgress, mine);
    ASSERT_TRUE(mine->IsWindow());
    EXPECT_EQ(ControlText(mine, CProgress::IDC_TEXT), "Adding Feature Headers : 1 from 1 records.");
    // A control's widget is named after its id, so counting the top-level windows that hold the
    // text control shows whether a second progress window was opened.
    int progressWindows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->findChild<QWidget*>(QString::number(CProgress::IDC_TEXT))) ++progressWindows;
    EXPECT_EQ(progressWindows, 1);
    delete mine;
    // With the global cleared the next call finds no window, makes its own and must leave the
    // pointer null again.
    g_pProgress = nullptr;
    db.BuildFeatureHeaders(1);
    EXPECT_EQ(g_pProgress, nullptr);
}

// The study file as the main program writes it over a whole study (its own test writes the same file).
TEST_F(ReproWindowTest, ImportOfTheMainProgramsStudyFile) {
    const CString source = CString(ORNVIK_STUDY_TESTDATA) + "/ornvik-study.SPC";
    ASSERT_TRUE(FileExists(source)) << "missing test data " << source;
    CString path = Path("ornvik-study.SPC");
    // The import works on a copy in the test home, so the test data itself is not touched.
    std::filesystem::copy_file(source.c_str(), path.c_str());
    COrnReproDoc doc;
    Responder answers;
    ASSERT_TRUE(doc.ImportFile(path));
    ASSERT_TRUE(doc.m_pDataArray);
    CDataArray& db = *doc.m_pDataArray;
    const CHeaderAttrib* h = db.FindStudyHeader(1);
    ASSERT_TRUE(h);
    EXPECT_EQ(std::make_tuple(h->m_nTrials, h->m_nParts, h->m_nAppraisers, h->m_strAppraiser1, h->m_strAppraiser2,
                              h->m_strPartDescription, h->m_strDrawingNumber, h->m_dCreatedDate),
              std::make_tuple(2, 10, 2, CString("Anna"), CString("Bert"), CString("Bracket"), CString("DW-77"),
                              38854.5625));
    // A full study of 2 trials, 10 parts and 2 appraisers has 40 readings, so 80 stands for two
    // characteristics.
    EXPECT_EQ(db.CountReadings(1), 80);
    // Readings start at record 1, after the study header. In this file the characteristic changes
    // fastest, so records 1 and 2 are the two characteristics of trial 1, and record 3 is back at
    // feature 5 in trial 2.
    const auto* r = db.RecordAt<CDataAttrib>(3);
    ASSERT_TRUE(r);
    EXPECT_EQ(std::make_tuple(r->m_nFeatureNumber, r->m_strAppraiserName, r->m_nTrial, r->m_nPart),
              std::make_tuple(DWORD(5), CString("Anna"), 2, 1));
}

TEST_F(ReproWindowTest, ImportOfAStudyFile) {
    // The study id becomes the header's created date. Its fraction, 9/16, is exact in binary,
    // which lets the tests compare the doubles with EXPECT_EQ.
    CString path = WriteStudy("study.SPC", "38854.5625");
    COrnReproDoc doc;
    Responder answers;
    ASSERT_TRUE(doc.ImportFile(path));
    ASSERT_TRUE(doc.m_pDataArray);
    CDataArray& db = *doc.m_pDataArray;
    const CHeaderAttrib* h = db.FindStudyHeader(1);
    ASSERT_TRUE(h);
    EXPECT_EQ(std::make_tuple(h->m_nTrials, h->m_nParts, h->m_nAppraisers, h->m_strAppraiser1, h->m_strAppraiser2,
                              h->m_strAppraiser3, h->m_strPartDescription, h->m_strDrawingNumber, h->m_dCreatedDate),
              std::make_tuple(2, 10, 2, CString("Anna"), CString("Bert"), CString(""), CString("Bracket"),
                              CString("DW-77"), 38854.5625));
    EXPECT_EQ(db.CountReadings(1), 40);
    EXPECT_EQ(db.CountFeatureHeaders(1), 1);
    bool batch;
    EXPECT_EQ(db.GetFeatureName(1, 5, 118, batch), "Bore");
    const auto* r = db.RecordAt<CDataAttrib>(1);
    ASSERT_TRUE(r);
    EXPECT_EQ(std::make_tuple(r->m_nFeatureNumber, r->m_nAttributeCode, r->m_strAppraiserName, r->m_nTrial, r->m_nPart),
              std::make_tuple(DWORD(5), DWORD(118), CString("Anna"), 1, 1));
    EXPECT_EQ(r->m_measuredAt.Format("%m/%d/%Y %H:%M:%S"), "03/14/2006 10:00:00");
    // The trial cycles fastest, then the appraiser, then the part.
    EXPECT_EQ(db.RecordAt<CDataAttrib>(2)->m_nTrial, 2);
    EXPECT_EQ(db.RecordAt<CDataAttrib>(3)->m_strAppraiserName, "Bert");
    EXPECT_EQ(db.RecordAt<CDataAttrib>(5)->m_nPart, 2);
    ASSERT_EQ(answers.stats.size(), 1u);
    // The size counts records of all kinds: 1 study header, 1 feature header and 40 readings make
    // 42.
    EXPECT_EQ(answers.stats[0].asString(), (std::vector<CString>{"1", "1", "40", "42"}));
    EXPECT_EQ(answers.stats[0].path, path);
    EXPECT_EQ(answers.stats[0].message, LoadString(140));
    EXPECT_EQ(std::make_tuple(doc.m_nCurrentStudy, doc.m_nCurrentFeature, doc.m_nCurrentAttribute, doc.m_bChanged,
                              doc.m_bImportFileOpen),
              std::make_tuple(DWORD(1), DWORD(5), DWORD(118), true, true));
    EXPECT_EQ(doc.m_importFile->GetFilePath(), path);
    EXPECT_EQ(g_pProgress, nullptr);

    CFeatureStudy study;
    study.ComputeFeatureStudy(&db, 1, 5, 118);
    // Part 2 in the first appraiser's first trial: 2 + 0.01 x 0 + 0.001 x 1 = 2.001.
    EXPECT_EQ(study.m_strTable[0][1], "2.00100");
    // The two trials of a part differ by 0.001, so the mean range is 0.001 as well.
    EXPECT_EQ(study.m_strTable[4][CFeatureStudy::kSummaryCell], "0.00100");
    // The appraisers' values differ by 0.01 at each part and trial, and so do their averages; the
    // tolerance takes up rounding in the sums.
    EXPECT_NEAR(study.m_dXBarDiff, 0.01, 1e-9);
}

TEST_F(ReproWindowTest, TheSameFileAgainAsksAndMakesAFurtherStudyOnlyOnOk) {
    CString path = WriteStudy("study.SPC", "38854.5625");
    COrnReproDoc doc;
    {
        Responder answers;
        ASSERT_TRUE(doc.ImportFile(path));
        EXPECT_TRUE(answers.boxes.empty());
    }
    {
        Responder answers(IDCANCEL);
        // The first import set the flag; it is cleared here so that a refused import can be seen
        // to leave it alone.
        doc.m_bChanged = false;
        EXPECT_FALSE(doc.ImportFile(path));
        EXPECT_EQ(answers.boxes, std::vector<CString>{LoadString(114)});
        EXPECT_EQ(doc.m_pDataArray->GetSize(), 42);
        EXPECT_FALSE(doc.m_bChanged);
    }
    Responder answers(IDOK);
    ASSERT_TRUE(doc.ImportFile(path));
    EXPECT_EQ(answers.boxes.size(), 1u);
    const CHeaderAttrib* second = doc.m_pDataArray->FindStudyHeader(2);
    ASSERT_TRUE(second);
    // The further study keeps the date of the first, so two studies with the same created date can
    // stand side by side under different keys.
    EXPECT_EQ(second->m_dCreatedDate, 38854.5625);
    EXPECT_EQ(doc.m_pDataArray->CountReadings(2), 40);
    EXPECT_EQ(doc.m_nCurrentStudy, 2u);
}

TEST_F(ReproWindowTest, WhichLinesAreHeaderAndRecordLines) {
    CString path = Path("lines.TXT");
    // Of the four lines that begin with a number and commas or a bare number, the one with feature
    // 0 is passed over and the other three become records. Blanks before the number do no harm.
    WriteText(path,
              "* STUDY ID  777\n"
              "* Trials    2\n"
              "0000,zero,X,03/14/2006, 10:30:00,x,Anna,1,1,9\n"
              "  12,   Hole , y ,03/14/2006, 10:30:00,x,Anna,2,3,4.25\n"
              "0001\n"
              "0002, Slot,WIDT,,,x,Bert,1,1,1,extra,fields\n");
    COrnReproDoc doc;
    Responder answers;
    ASSERT_TRUE(doc.ImportFile(path));
    CDataArray& db = *doc.m_pDataArray;
    // The id 777 does not end up as a date; the created date stays 0 while the trials line is
    // still taken.
    EXPECT_EQ(db.FindStudyHeader(1)->m_dCreatedDate, 0.0);
    EXPECT_EQ(db.FindStudyHeader(1)->m_nTrials, 2);
    ASSERT_EQ(db.CountReadings(1), 3);
    const auto* r = db.RecordAt<CDataAttrib>(1);
    EXPECT_EQ(std::make_tuple(r->m_nFeatureNumber, r->m_strFeatureName, r->m_nAttributeCode, r->m_nTrial, r->m_nPart,
                              r->m_dValue, r->m_measuredAt.GetStatus()),
              std::make_tuple(DWORD(12), CString("Hole"), DWORD(116), 2, 3, 4.25, COleDateTime::valid));
    EXPECT_EQ(r->m_measuredAt.Format("%m/%d/%Y %H:%M:%S"), "03/14/2006 10:30:00");
    // The bare "0001" counts as a record: its missing fields read as empty or 0, the empty
    // characteristic gets code 134 and the time of measurement is invalid.
    r = db.RecordAt<CDataAttrib>(2);
    EXPECT_EQ(std::make_tuple(r->m_nFeatureNumber, r->m_strFeatureName, r->m_nAttributeCode, r->m_nTrial, r->m_nPart,
                              r->m_dValue, r->m_measuredAt.GetStatus()),
              std::make_tuple(DWORD(1), CString(""), DWORD(134), 0, 0, 0.0, COleDateTime::invalid));
    // Fields past the value are dropped, so "extra" and "fields" change nothing.
    r = db.RecordAt<CDataAttrib>(3);
    EXPECT_EQ(std::make_tuple(r->m_nAttributeCode, r->m_strAppraiserName, r->m_dValue), std::make_tuple(DWORD(133), CString("Bert"), 1.0));
    // The first record line chose the current characteristic.
    EXPECT_EQ(std::make_pair(doc.m_nCurrentFeature, doc.m_nCurrentAttribute), std::make_pair(DWORD(12), DWORD(116)));
}

TEST_F(ReproWindowTest, SplitRecordLineJoinsDateAndTimeAndKeepsBlanks) {
    CString f[9];
    // Ten comma parts go into nine fields, because date and time are joined with a blank. The time
    // brings a leading blank of its own, hence the two blanks in the result.
    COrnReproDoc::SplitRecordLine("0003,  Bore ,DIA ,03/14/2006, 10:30:00,x,Anna,1,2,3.5,tail", f);
    EXPECT_EQ(std::vector<CString>(f, f + 9), (std::vector<CString>{"0003", "  Bore ", "DIA ", "03/14/2006  10:30:00", "x",
                                                                     "Anna", "1", "2", "3.5"}));
    // The array is used again on purpose of the check below: fields the short line lacks must be
    // emptied, not keep the values of the call before. The date field is a single blank, as the
    // joining blank is put in even between two empty parts.
    COrnReproDoc::SplitRecordLine("0003,a", f);
    EXPECT_EQ(std::vector<CString>(f, f + 9), (std::vector<CString>{"0003", "a", "", " ", "", "", "", "", ""}));
}

TEST_F(ReproWindowTest, EveryImportIsAStudyOfItsOwnAlsoWithoutHeaderLines) {
    CString path = Path("bare.TXT");
    WriteText(path, "0004,Pin,X,03/14/2006, 10:30:00,x,Anna,1,1,2.0\n");
    CString empty = Path("empty.TXT");
    WriteText(empty, "nothing to read here\n");
    COrnReproDoc doc;
    Responder answers;
    ASSERT_TRUE(doc.ImportFile(path));
    ASSERT_TRUE(doc.ImportFile(path));
    CDataArray& db = *doc.m_pDataArray;
    EXPECT_EQ(db.CountStudyHeaders(0), 2);
    EXPECT_EQ(db.CountReadings(1), 1);
    EXPECT_EQ(db.CountReadings(2), 1);
    // A file without a single usable line still makes a study header, so it becomes study 3.
    ASSERT_TRUE(doc.ImportFile(empty));
    EXPECT_EQ(doc.m_nCurrentStudy, 3u);
    ASSERT_EQ(answers.stats.size(), 3u);
    // The first three figures describe the study just imported, the size the whole database: 3
    // study headers, 2 feature headers and 2 readings make 7.
    EXPECT_EQ(answers.stats[2].asString(), (std::vector<CString>{"1", "0", "0", "7"}));
}

TEST_F(ReproWindowTest, AFileThatCannotBeOpenedChangesNothing) {
    COrnReproDoc doc;
    Responder answers;
    EXPECT_FALSE(doc.ImportFile(Path("missing.SPC")));
    EXPECT_EQ(answers.boxes, std::vector<CString>{"Not a Valid ASCII Import File"});
    // The data array is not even created when the file fails to open.
    EXPECT_FALSE(doc.m_pDataArray);
    EXPECT_FALSE(doc.m_bChanged);
    EXPECT_EQ(doc.m_nCurrentStudy, 0u);
}

// Gives the database as the bytes it would be saved as, so two states can be compared whole.
// Serialize is not const because it also loads, hence the cast; the archive is closed before the
// bytes are taken so that nothing is left in its buffer.
std::vector<BYTE> Stored(const CDataArray& db) {
    CMemFile mem;
    CArchive ar(&mem, CArchive::store);
    const_cast<CDataArray&>(db).Serialize(ar);
    ar.Close();
    return mem.Data();
}

TEST_F(ReproWindowTest, TheImportShowsItsCountAndEscStopsItWithNothingChanged) {
    CString first = WriteStudy("first.SPC", "38000.5");
    // Long enough to run through several looks for the key.
    std::vector<Characteristic> many(300, Characteristic{7, "Pin", "X"});
    // Distinct feature numbers make 300 characteristics, and with 3 trials, 10 parts and 3
    // appraisers the file holds 27000 readings.
    for (size_t i = 0; i < many.size(); ++i) many[i].feature = int(i + 1);
    CString second = WriteStudy("second.SPC", "39000.5", {3, 10, 3}, many);
    COrnReproDoc doc;
    {
        Responder answers;
        ASSERT_TRUE(doc.ImportFile(first));
    }
    std::vector<CString> shown;
    bool pressed = false;
    QTimer watcher;
    // An interval of 0 fires whenever events are processed, so the timer gets its turn each time
    // the import pumps the event queue.
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        // Ticks before the window is up or after the key was sent are ignored, so the list ends
        // with the text seen just before Esc.
        if (!g_pProgress || !g_pProgress->IsWindow() || pressed) return;
        shown.push_back(ControlText(g_pProgress, CProgress::IDC_TEXT));
        if (shown.size() == 3) {
            pressed = true;
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(g_pProgress->GetSafeHwnd(), &esc);
        }
    });
    watcher.start();
    // The snapshot is taken after the first import, as a stopped import has to bring back that
    // state and not an empty database.
    std::vector<BYTE> before = Stored(*doc.m_pDataArray);
    doc.m_bChanged = false;
    Responder answers;
    EXPECT_FALSE(doc.ImportFile(second));
    watcher.stop();
    // Without this check an import too quick for three ticks would run to its end and the test
    // would not have tried Esc.
    ASSERT_TRUE(pressed) << "the import ended before Esc";
    EXPECT_EQ(shown.front(), FormatStringId(189, 1));
    int last = 0;
    for (const CString& text : shown) {
        // The count follows the last blank and atoi skips that blank. Formatting it again must
        // give the whole text back, and the counts have to rise from one look to the next.
        int count = std::atoi(text.c_str() + text.rfind(' '));
        EXPECT_EQ(text, FormatStringId(189, count));
        EXPECT_GT(count, last);
        last = count;
    }
    EXPECT_EQ(Stored(*doc.m_pDataArray), before);
    EXPECT_EQ(std::make_tuple(doc.m_nCurrentStudy, doc.m_nCurrentFeature, doc.m_nCurrentAttribute, doc.m_bChanged),
              std::make_tuple(DWORD(1), DWORD(5), DWORD(118), false));
    // The import file of the first study stays the document's, and the statistics dialog is not
    // shown for the stopped one.
    EXPECT_EQ(doc.m_importFile->GetFilePath(), first);
    EXPECT_TRUE(answers.stats.empty());
    EXPECT_EQ(g_pProgress, nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->findChild<QWidget*>(QString::number(CProgress::IDC_TEXT)));
}

TEST_F(ReproWindowTest, TheStatisticsDialogCountsTheDatabaseAndTheImport) {
    COrnReproDoc doc;
    doc.m_pDataArray = std::make_unique<CDataArray>();
    CDataArray& db = *doc.m_pDataArray;
    StudyShape shape{2, 5, 2};
    for (DWORD key = 1; key <= 2; ++key) {
        AddHeader(db, key, shape);
        for (DWORD c = 0; c < 6; ++c) {
            AddReadings(db, key, shape, 1 + c, 115, [](int, int, int) { return 1.0; });
            AddFeature(db, key, 1 + c, 115, 0.1);
        }
    }
    db.SetCurrentStudy(1);
    doc.m_strDbPath = "/data/studies.ORS";
    Responder answers;
    doc.OnDbStatistics();
    ASSERT_EQ(answers.stats.size(), 1u);
    // Two studies with 6 characteristics of 2 x 5 x 2 readings give 12 feature headers and 240
    // readings. The size is one record above the sum of the three counts, 254.
    EXPECT_EQ(answers.stats[0].asString(), (std::vector<CString>{"2", "12", "240", "255"}));
    EXPECT_EQ(answers.stats[0].path, "/data/studies.ORS");
    // Statistics on the database show string 139, those after an import string 140.
    EXPECT_EQ(answers.stats[0].message, LoadString(139));
    CString third = WriteStudy("third.SPC", "39500.25", shape, {{1, "A", "X"}, {2, "B", "Y"}, {3, "C", "Z"}});
    ASSERT_TRUE(doc.ImportFile(third));
    ASSERT_EQ(answers.stats.size(), 2u);
    // Again the counts are the imported study's, 3 x 20 = 60 readings, while the size grows by its
    // 1 + 3 + 60 records from 255 to 319.
    EXPECT_EQ(answers.stats[1].asString(), (std::vector<CString>{"1", "3", "60", "319"}));

    COrnReproDoc imported;
    ASSERT_TRUE(imported.ImportFile(third));
    imported.OnDbStatistics();
    // The import itself added the third entry and the menu command the fourth. In a document that
    // holds nothing but the import, the size is 1 + 3 + 60 = 64.
    ASSERT_EQ(answers.stats.size(), 4u);
    EXPECT_EQ(answers.stats[3].asString(), (std::vector<CString>{"1", "3", "60", "64"}));
}

}  // namespace
}  // namespace ornrepro
