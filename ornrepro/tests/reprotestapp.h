// OrnRepro started as the program starts, in a fresh home, with a study database of three appraisers,
// three trials and ten parts on disk; menus picked through the menu bar, reports read back from PDF files.
#pragma once
#include <gtest/gtest.h>
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <regex>
#include <string>
#include <vector>
#include "framework/core/profile.h"
#include "framework/gui/docids.h"
#include "framework/gui/modal.h"
#include "framework/gui/printdialog.h"
#include "framework/gui/tests/support/guitest.h"
#include "framework/gui/tests/support/widgetclicks.h"
#include "ornrepro/mainfrm.h"
#include "ornrepro/ornrepro.h"
#include "ornrepro/ornreprodoc.h"
#include "ornrepro/ornreproview.h"
#include "ornrepro/resource.h"
#include "ornrepro/strings.h"
#include "reprotest.h"
#include "testhome.h"

namespace ornrepro::test {

inline std::string RunCommand(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[4096];
    size_t n;
    while (pipe && (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0) out.append(buffer, n);
    return out;
}

inline std::string PdfText(const CString& path) { return RunCommand("pdftotext -layout '" + path + "' -"); }

struct PdfWord {
    std::string text;
    double xMin, yMin, xMax, yMax;
};

// The words of the first page with their boxes in points from the page's top left.
inline std::vector<PdfWord> PdfWords(const CString& path) {
    const std::string html = RunCommand("pdftotext -f 1 -l 1 -bbox '" + path + "' -");
    static const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it)
        words.push_back({(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
    return words;
}

inline std::vector<PdfWord> WordsOf(const std::vector<PdfWord>& words, const std::string& text) {
    std::vector<PdfWord> found;
    for (const PdfWord& w : words)
        if (w.text == text) found.push_back(w);
    return found;
}

// The first page at 72 dots per inch, so that a pixel is a point of the word boxes.
inline QImage PdfImage(const CString& path) {
    const std::string base = std::string(path.c_str()) + "-page";
    RunCommand("pdftoppm -f 1 -l 1 -r 72 -png -singlefile '" + path + "' '" + base + "'");
    return QImage(QString::fromStdString(base + ".png"));
}

// Pixels in the box (grown by margin points) that the test counts.
template <class Pred>
int CountPixels(const QImage& image, const PdfWord& box, double margin, Pred pred) {
    int n = 0;
    for (int y = int(box.yMin - margin); y <= int(box.yMax + margin); ++y)
        for (int x = int(box.xMin - margin); x <= int(box.xMax + margin); ++x)
            if (x >= 0 && y >= 0 && x < image.width() && y < image.height() && pred(image.pixelColor(x, y))) ++n;
    return n;
}
inline bool IsRed(const QColor& c) { return c.red() > 120 && c.green() < 80 && c.blue() < 80; }
inline bool IsYellow(const QColor& c) { return c.red() > 230 && c.green() > 230 && c.blue() < 60; }
inline bool IsBlack(const QColor& c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; }

// A value of appraiser a, trial t and part p; appraiser 0's part 3 has one far reading.
inline double FixtureValue(int a, int t, int p) {
    double v = 1.0 + p * 0.01 + a * 0.0005 + t * 0.0002 + ((p * 7 + a * 3 + t) % 5) * 0.00003;
    if (a == 0 && p == 3 && t == 3) v += 0.004;
    return v;
}

// Study 1 "S-100" of 3 x 3 x 10: feature 7 Diameter (band 0.05, batch printing), feature 7 X (band 0,
// batch printing), feature 9 Y without feature header, feature 12 Z (band 0.05, batch printing).
inline void BuildFixtureStudy(CDataArray& db) {
    StudyShape shape{3, 10, 3};
    AddHeader(db, 1, shape, 45000.0);
    CHeaderAttrib* h = db.FindStudyHeader(1);
    h->m_strStudyName = "S-100";
    h->m_strDrawingNumber = "DW-9";
    h->m_strPartDescription = "Bracket";
    h->m_strPreparedBy = "Eve";
    h->m_strGageId = "G-4";
    AddReadings(db, 1, shape, 7, 118, FixtureValue);
    AddReadings(db, 1, shape, 7, 115, FixtureValue);
    AddReadings(db, 1, shape, 9, 116, FixtureValue);
    AddReadings(db, 1, shape, 12, 117, FixtureValue);
    AddFeature(db, 1, 7, 118, 0.05);
    AddFeature(db, 1, 7, 115, 0.0);
    AddFeature(db, 1, 12, 117, 0.05);
    for (auto [f, c] : {std::pair<DWORD, DWORD>{7, 118}, {7, 115}, {12, 117}}) db.FindFeatureHeader(1, f, c)->m_bBatchPrint = 1;
    db.SetCurrentStudy(1);
    db.SetCurrentFeature(7);
    db.SetCurrentAttribute(118);
}

class ReproAppTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        AfxSetProfile(kRegistryRoot, kProfileName);
        m_app = std::make_unique<COrnReproApp>();
    }
    void TearDown() override {
        CPrintDialog::SetDefaultOutputFile("");
        if (m_app && m_app->m_pMainWnd && m_app->m_pMainWnd->IsWindow()) {
            CModalResponderScope no([](CModalRequest&) { return INT_PTR(IDNO); });
            m_app->m_pMainWnd->SendMessage(WM_CLOSE);
            AfxPumpUntilIdle();
        }
        m_app.reset();
        GuiTest::TearDown();
    }
    CString Path(const char* name) const { return CString(TestHome()) + "/" + name; }
    // The fixture database saved under the name.
    CString WriteFixture(const char* name) {
        CDataArray db;
        BuildFixtureStudy(db);
        CString message;
        EXPECT_TRUE(db.Store(Path(name), message)) << message;
        return Path(name);
    }
    void Start(std::vector<CString> arguments = {}) {
        m_app->m_arguments = std::move(arguments);
        ASSERT_TRUE(m_app->InitInstance());
        m_frame = m_app->m_pMainFrame;
        ASSERT_NE(m_frame, nullptr);
        AfxPumpUntilIdle();
    }
    COrnReproDoc* Doc() const {
        CMDIChildWnd* child = m_frame->MDIGetActive();
        return child ? dynamic_cast<COrnReproDoc*>(child->GetActiveDocument()) : nullptr;
    }
    COrnReproView* View() const { return Doc() ? Doc()->GetReportView() : nullptr; }
    CString FrameTitle() const {
        CString t;
        m_frame->GetWindowText(t);
        return t;
    }

    // The item as the user sees it once the menu opens: path is the menu titles, then the item's text.
    QAction* MenuItem(std::vector<const char*> path) { return MenuBarItem(m_frame, path); }
    bool MenuEnabled(std::vector<const char*> path) {
        QAction* a = MenuItem(path);
        EXPECT_NE(a, nullptr) << path.back();
        return a && a->isEnabled();
    }
    void Pick(std::vector<const char*> path) {
        QAction* a = MenuItem(path);
        ASSERT_NE(a, nullptr) << path.back();
        ASSERT_TRUE(a->isEnabled()) << path.back() << " is disabled";
        a->trigger();
        AfxPumpUntilIdle();
    }

    std::unique_ptr<COrnReproApp> m_app;
    CMainFrame* m_frame = nullptr;
};

}  // namespace ornrepro::test
