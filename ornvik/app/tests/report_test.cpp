// The report commands of the main window, printed into a PDF file chosen in the print dialog, read
// back with pdftotext and rendered with pdftoppm.
#include <QImage>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include "framework/core/paths.h"
#include "framework/gui/modal.h"
#include "framework/gui/printdialog.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/app/mydefaultsheet.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/report/printoptions.h"
#include "ornvik/report/reportconfig.h"
#include "ornvik/report/tests/pdftext.h"
#include "apptest.h"
#include "menudialog.h"
#include "operator.h"

namespace {
// Fills the fields the circle and the point share; the caller adds the measured block for the kind
// and the tolerance, then hands the new object to a program with steps->AddTail. The unique id is
// set equal to the feature number, so features of one program need different numbers to keep
// different ids.
ent_tp* Feature(int number, std::int16_t kind, double x, double y, double z) {
    auto* f = new ent_tp;
    f->kind = kind;
    f->method = 'M';
    f->plane = kind == kKindCircle ? '2' : '5';
    f->featureNumber = number;
    f->uniqueId = number;
    f->pcsSlot = 0;
    f->location[0] = x, f->location[1] = y, f->location[2] = z;
    return f;
}
}  // namespace

// The program printed here holds one feature inside its tolerance and one outside, so a test can
// tell the full report from the filtered one by looking for Circle and Point in the PDF text.
class ReportCommandTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        // One file a test: the tests of this fixture run side by side.
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        m_pdf = std::filesystem::path(ORNVIK_ARTEFACT_DIR) / ("report-" + test + ".pdf");
        std::filesystem::remove(m_pdf);
        MainObject* program = m_frame->Document().EnsureProgramObject(1);
        ent_tp* circle = Feature(1, kKindCircle, 1.0, 2.0, 0.0);
        circle->block.circle.centre[0] = 1.0, circle->block.circle.centre[1] = 2.0;
        circle->block.circle.normal[2] = 1.0;
        // Judged against the nominal of 0.5 set below, a radius of 0.25 counts as a diameter: 2 x
        // 0.25 = 0.5, no deviation, accepted.
        circle->block.circle.radius = 0.25;
        circle->block.circle.sizeMode = '2';
        circle->SetTolerance('R', 0.5, 0.001, -0.001, 1, false);
        program->steps->AddTail(circle);
        ent_tp* point = Feature(2, kKindPoint, 3.0, 4.0, 5.0);
        for (int k = 0; k < 3; ++k) point->block.point.point[k] = point->block.point.rawPoint[k] = point->location[k];
        // X was measured at 3.0 against a nominal of 2.9, a deviation of 0.1 where 0.01 is
        // allowed. This is the one OOT the summary line counts.
        point->SetTolerance('X', 2.9, 0.01, -0.01, 1, false);
        program->steps->AddTail(point);
        m_frame->Document().header.partName = "Bracket 7";
    }
    void TearDown() override {
        // TearDown runs even when the assertion in SetUp fails, and then there may be no frame.
        if (m_frame) m_frame->Document().header.partName.Empty();
        AppTest::TearDown();
    }
    // The command, with the print dialog answered by choosing the PDF file.
    void PrintCommand(UINT id) {
        int dialogs = 0;
        // The scope answers modal windows only while it lives. SendMessage returns after the
        // command has been handled, so the print dialog opens and closes inside it and the count
        // is final at the check below. Other windows get their default answer and aren't counted.
        CModalResponderScope scope([&](CModalRequest& request) -> INT_PTR {
            auto* dialog = dynamic_cast<CPrintDialog*>(request.window);
            if (!dialog) return request.defaultResult;
            ++dialogs;
            dialog->SetOutputFile(m_pdf.c_str());
            return IDOK;
        });
        m_frame->SendMessage(WM_COMMAND, id);
        EXPECT_EQ(dialogs, 1);
    }

    std::filesystem::path m_pdf;
};

TEST_F(ReportCommandTest, PrintCommandWritesTheFullReportAndShowsTheOutOfToleranceValueInRed) {
    PrintCommand(ID_FILE_PRINT);
    ASSERT_TRUE(std::filesystem::exists(m_pdf));
    const CString text = PdfText(m_pdf.c_str());
    for (const char* expected :
         {"Bracket 7", "Dev. Tol.", "Page - 1", "Tol. Summary: Total Tested-2, Accepted-1, OOT-1."})
        EXPECT_NE(text.find(expected), CString::npos) << expected << "\n" << text;
    EXPECT_TRUE(m_frame->IsWindowEnabled());

    const std::filesystem::path prefix = std::filesystem::path(ORNVIK_ARTEFACT_DIR) / "report-command";
    CommandOutput(FormatString("pdftoppm -png -r 100 '%s' '%s'", m_pdf.c_str(), prefix.c_str()));
    // pdftoppm adds the page number to the prefix, padded to the width of the last page's number:
    // a report of ten or more pages would start at -01 and this name would not be found.
    const std::filesystem::path page1 = prefix.string() + "-1.png";
    ASSERT_TRUE(std::filesystem::exists(page1)) << page1;
    QImage image(QString::fromStdString(page1.string()));
    ASSERT_FALSE(image.isNull());
    // The rows lie between the header and the footer (half an inch margin, the footer below the frame).
    bool red = false;
    // At 100 dots an inch this skips 1.5 inches at the top and 0.8 at the bottom, so red there
    // doesn't count. Both loops stop at the first red pixel.
    for (int y = 150; y < image.height() - 80 && !red; ++y)
        for (int x = 0; x < image.width() && !red; ++x) {
            const QColor c = image.pixelColor(x, y);
            // The limits let in the blended edges of drawn text: 200, 60, 60 passes, while black
            // fails on its red part and white on its green.
            red = c.red() > 150 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_TRUE(red);
}

TEST_F(ReportCommandTest, ConciseCommandPrintsThreePairsOfColumns) {
    PrintCommand(ID_CONCISE_REPORT);
    const CString text = PdfText(m_pdf.c_str());
    // The full report has this column heading, as the test above shows; its absence tells the
    // concise layout from the full one.
    EXPECT_EQ(text.find("Dev. Tol."), CString::npos) << text;
    const CString info = CommandOutput(FormatString("pdfinfo '%s'", m_pdf.c_str()));
    EXPECT_NE(info.find("Concise Report : "), CString::npos) << info;
}

TEST_F(ReportCommandTest, OutOfToleranceOnlyPrintsTheFeaturesOfTheProgramNowOutOfTolerance) {
    // The results window's own filter is never on: the report asks the features.
    systemState.reportOotOnly = 1;
    PrintCommand(ID_FILE_PRINT);
    const CString earlier = PdfText(m_pdf.c_str());
    EXPECT_NE(earlier.find("Point"), CString::npos) << earlier;
    EXPECT_EQ(earlier.find("Circle"), CString::npos) << earlier;

    // A fresh program: its point of the same number lies on its nominal, its circle is too large.
    m_frame->Document().DeleteProgramObject(1);
    MainObject* program = m_frame->Document().EnsureProgramObject(1);
    ent_tp* point = Feature(2, kKindPoint, 2.9, 4.0, 5.0);
    for (int k = 0; k < 3; ++k) point->block.point.point[k] = point->block.point.rawPoint[k] = point->location[k];
    point->SetTolerance('X', 2.9, 0.01, -0.01, 1, false);
    program->steps->AddTail(point);
    ent_tp* circle = Feature(3, kKindCircle, 1.0, 2.0, 0.0);
    circle->block.circle.normal[2] = 1.0;
    // 2 x 0.26 = 0.52 against 0.5 is 0.02 too large, past the limit of 0.001, while the point's X
    // of 2.9 now equals its nominal. The roles of the two features are thus swapped from the first
    // print.
    circle->block.circle.radius = 0.26;
    circle->block.circle.sizeMode = '2';
    circle->SetTolerance('R', 0.5, 0.001, -0.001, 1, false);
    program->steps->AddTail(circle);
    std::filesystem::remove(m_pdf);
    PrintCommand(ID_FILE_PRINT);
    // The flag is global and this fixture's TearDown doesn't reset it; it is cleared once the
    // second print no longer needs it.
    systemState.reportOotOnly = 0;
    const CString fresh = PdfText(m_pdf.c_str());
    EXPECT_EQ(fresh.find("Point"), CString::npos) << fresh;
    EXPECT_NE(fresh.find("Circle"), CString::npos) << fresh;
}

TEST_F(ReportCommandTest, PrintOffersThePdfBesideTheProgramAndThenTheLastFilePrintedInto) {
    m_frame->Document().programFileName = PathJoin(AfxGetDefaultInspectionFolder(), "Bracket.OVK");
    std::vector<CString> offered;
    CModalResponderScope scope([&](CModalRequest& request) -> INT_PTR {
        auto* dialog = dynamic_cast<CPrintDialog*>(request.window);
        if (!dialog) return request.defaultResult;
        // Read before SetOutputFile, so that it is the program's own proposal and not the test's
        // choice.
        offered.push_back(dialog->GetProposedFile());
        dialog->SetOutputFile(m_pdf.c_str());
        return IDOK;
    });
    m_frame->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    m_frame->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    // Bracket.OVK gives Bracket.pdf in the same folder for the first print; the second proposes
    // the file the first was sent to. Comparing the whole vector also proves that two dialogs came
    // up.
    EXPECT_EQ(offered, (std::vector<CString>{PathJoin(AfxGetDefaultInspectionFolder(), "Bracket.pdf"), m_pdf.c_str()}));
}

TEST_F(ReportCommandTest, TheCompanyNameAndTheWatermarkAppliedOnTheReportSettingsPageArePrinted) {
    EXPECT_TRUE(OpenFromMenu<MyDefaultSheet>(*m_frame, "Report Configurations", [](MyDefaultSheet& sheet) {
        CPropertyPage* page = sheet.GetActivePage();
        Type(page, CReportConfig::IDC_COMPANY, "Acme Gauging");
        PressButton(page, CReportConfig::IDC_WATERMARK);
        Type(page, CReportConfig::IDC_WATERMARK_TEXT, "REJECTED PART");
        PressButton(&sheet, IDOK);
    }));
    PrintCommand(ID_FILE_PRINT);
    // The PDF is already written, so resetting the document here doesn't change the text read
    // below.
    m_frame->Document().header.companyName.Empty();
    m_frame->Document().reportState.ootMessageFlag = 0;
    const CString text = PdfText(m_pdf.c_str());
    for (const char* expected : {"Acme Gauging", "REJECTED PART"})
        EXPECT_NE(text.find(expected), CString::npos) << expected << "\n" << text;
}

TEST_F(ReportCommandTest, TheReportControlCenterPrintsUnderItsChoiceAndStaysOpen) {
    bool open = false;
    int dialogs = 0;
    CModalResponderScope scope([&](CModalRequest& request) -> INT_PTR {
        // Pressing Print Report below opens the print dialog while this function is still
        // answering the control center, so it is entered a second time for the inner window.
        if (auto* print = dynamic_cast<CPrintDialog*>(request.window)) {
            ++dialogs;
            print->SetOutputFile(m_pdf.c_str());
            return IDOK;
        }
        auto* center = dynamic_cast<CPrintOptions*>(request.window);
        if (!center) return request.defaultResult;
        EXPECT_TRUE(PressCaption(center, "&Out of Tolerance"));
        EXPECT_TRUE(PressCaption(center, "&Print Report"));
        // Read between the print and Cancel, the only moment that shows whether printing closed
        // the window.
        open = center->IsWindowVisible() != FALSE;
        EXPECT_TRUE(PressCaption(center, "Cancel"));
        return IDCANCEL;
    });
    QTest::keyClick(m_frame->GetSafeHwnd(), Qt::Key_F8);
    AfxPumpUntilIdle();
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(open) << "printing leaves the choice to OK or Cancel";
    EXPECT_EQ(systemState.reportOotOnly, 0);
    const CString text = PdfText(m_pdf.c_str());
    EXPECT_NE(text.find("Point"), CString::npos) << text;
    EXPECT_EQ(text.find("Circle"), CString::npos) << text;
}
