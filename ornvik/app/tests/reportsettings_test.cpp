// The report filter of Report Controls/Apply Filters and the report settings page, alone in its sheet from
// System/Report Configurations and among the system options, driven from their menu items and keys.
#include <QTest>
#include <functional>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/app/mydefaultsheet.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/report/reportconfig.h"
#include "ornvik/report/reportfilter.h"
#include "ornvik/results/resultwin.h"
#include "apptest.h"
#include "menudialog.h"
#include "operator.h"

namespace {
// Profile section under which the tests look up the report page's own keys; the two symbols are
// kept apart from it, under "Tag Defaults".
constexpr const char* kSystem = "SYSTEM SETTINGS";
// Position of the report page among the system options. Alone in its sheet the same page has index
// 0, so the "default page" key ends as 10 or 0 depending on how the page was opened.
constexpr int kReportPageIndex = 10;

// The lines of the results list that list one of the test points.
int ListedPoints(ResultWin& results) {
    // A comparison counts as 0 or 1, so the sum is the number of rows whose text contains "-Z
    // Point"; other rows add nothing. With the fixture's two points shown the result is 2, and an
    // empty list gives 0.
    int points = 0;
    for (int i = 0; i < results.GetCount(); ++i) {
        CString line;
        results.GetText(i, line);
        points += line.find("-Z Point") != CString::npos;
    }
    return points;
}

// Two test points in a filled list, with the filter word taken as it stands. The tests change the
// word through the dialog or directly, then compare both the stored word and the rows that are
// left.
class ReportFilterTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        AddTestPoint();
        AddTestPoint();
        // The tests never fill the list themselves, so a change in their row count has to come
        // from pressing OK in the filter dialog.
        m_frame->m_ResultWin.FillList(false, 1, false);
    }
    void TearDown() override {
        // systemState outlives the fixture. Without this reset a test that leaves the word at 0
        // would make the next one start with no category shown.
        systemState.reportFilter.SetWord(ReportFlags::AllKinds);
        AppTest::TearDown();
    }
    // The callback works on the open dialog, and each caller ends it with OK or Cancel. The checks
    // after the call therefore see the state once the dialog is done.
    void Filter(const std::function<void(CReportFilter&)>& use) {
        EXPECT_TRUE(OpenFromMenu<CReportFilter>(*m_frame, "&Apply Filters", use));
    }
};

// Drives the report page through real typing and button presses, then checks three places
// separately: the controls, the profile keys and the document. A value can be right in one of them
// and wrong in another.
class ReportSettingsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
    }
    void TearDown() override {
        // TearDown runs even when Start() failed in SetUp, so m_frame may be null here. The
        // company name and the watermark flag are put back because the tests check what the page
        // shows when it opens.
        if (m_frame) m_frame->Document().header.companyName.Empty();
        if (m_frame) m_frame->Document().reportState.ootMessageFlag = 0;
        AppTest::TearDown();
    }
    // The page alone in its sheet, from its menu item; messages on the way are kept.
    void OnPage(const std::function<void(CPropertySheet&, CReportConfig&)>& use) {
        // The ASSERT inside the lambda returns from the lambda alone: the callback never gets a
        // null page, but the test itself carries on after OnPage.
        EXPECT_TRUE(OpenFromMenu<MyDefaultSheet>(
            *m_frame, "Report Configurations",
            [&](MyDefaultSheet& sheet) {
                auto* page = dynamic_cast<CReportConfig*>(sheet.GetActivePage());
                ASSERT_NE(page, nullptr);
                use(sheet, *page);
            },
            {}, &messages));
    }
    // The id must belong to a control on the page, since the result of GetDlgItem is used without
    // a check.
    bool Enabled(CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    // Collects over all OnPage calls of one test. GoogleTest builds a new fixture object for each
    // test, so it starts empty.
    std::vector<CString> messages;
};
}  // namespace

// Opens the dialog three times in a row, each time from the state the last one left: Clear All
// with OK gives 0, Select All with Cancel leaves 0, Select All with OK gives AllKinds.
TEST_F(ReportFilterTest, ClearAllAndOkLeaveEveryCategoryOutOfTheResultsAndSelectAllSetsEveryBit) {
    // Both points must be listed beforehand, or the count of 0 further down would prove nothing
    // about the filter.
    ASSERT_EQ(ListedPoints(m_frame->m_ResultWin), 2);
    Filter([](CReportFilter& dlg) {
        for (int id : CReportFilter::kBoxIds) EXPECT_TRUE(dlg.IsDlgButtonChecked(id)) << id;
        EXPECT_TRUE(PressCaption(&dlg, "&Clear All"));
        for (int id : CReportFilter::kBoxIds) EXPECT_FALSE(dlg.IsDlgButtonChecked(id)) << id;
        EXPECT_TRUE(PressCaption(&dlg, "OK"));
    });
    EXPECT_EQ(systemState.reportFilter.GetWord(), 0u);
    EXPECT_EQ(ListedPoints(m_frame->m_ResultWin), 0);

    // Cancel changes nothing.
    Filter([](CReportFilter& dlg) {
        // Starting from a word of 0 makes a wrongly stored Cancel visible: it would show up as
        // AllKinds.
        EXPECT_TRUE(PressCaption(&dlg, "&Select All"));
        EXPECT_TRUE(PressCaption(&dlg, "Cancel"));
    });
    EXPECT_EQ(systemState.reportFilter.GetWord(), 0u);

    Filter([](CReportFilter& dlg) {
        EXPECT_TRUE(PressCaption(&dlg, "&Select All"));
        for (int id : CReportFilter::kBoxIds) EXPECT_TRUE(dlg.IsDlgButtonChecked(id)) << id;
        EXPECT_TRUE(PressCaption(&dlg, "OK"));
    });
    // Compared for equality, so a box that fails to set its bit is noticed as well as a stray bit.
    EXPECT_EQ(systemState.reportFilter.GetWord(), DWORD(ReportFlags::AllKinds));
    EXPECT_EQ(ListedPoints(m_frame->m_ResultWin), 2);
}

TEST_F(ReportFilterTest, OneBoxShowsItsCategoryAlone) {
    // The presses toggle the boxes, so they must start cleared. From AllKinds the same two presses
    // would switch these categories off.
    systemState.reportFilter.SetWord(0);
    Filter([](CReportFilter& dlg) {
        EXPECT_TRUE(PressCaption(&dlg, "Points"));
        EXPECT_TRUE(PressCaption(&dlg, "Probes/Sensors"));
        EXPECT_TRUE(PressCaption(&dlg, "OK"));
    });
    EXPECT_EQ(systemState.reportFilter.GetWord(), DWORD(ReportFlags::Points | ReportFlags::ProbesSensors));
    EXPECT_EQ(ListedPoints(m_frame->m_ResultWin), 2);
}

TEST_F(ReportSettingsTest, TheSymbolsAreCutToThreeCharactersAndTheResetsPutBackTheBulletAndTheSectionSign) {
    OnPage([&](CPropertySheet& sheet, CReportConfig& page) {
        EXPECT_EQ(Read(&page, CReportConfig::IDC_PE_SYMBOL), CString("\u2022"));
        EXPECT_EQ(Read(&page, CReportConfig::IDC_SPC_SYMBOL), CString("\u00A7"));
        Type(&page, CReportConfig::IDC_PE_SYMBOL, "ABCD");
        EXPECT_EQ(Read(&page, CReportConfig::IDC_PE_SYMBOL), CString("ABC"));
        // The limit counts characters, not bytes. Each pilcrow takes two bytes in UTF-8, so the
        // four typed are eight bytes and the three kept are six; a cut after three bytes would
        // split the second one.
        Type(&page, CReportConfig::IDC_SPC_SYMBOL, "\u00B6\u00B6\u00B6\u00B6");
        EXPECT_EQ(Read(&page, CReportConfig::IDC_SPC_SYMBOL), CString("\u00B6\u00B6\u00B6"));
        // Apply writes the profile while the sheet stays open, so the resets below start from
        // symbols that are already stored.
        PressButton(&sheet, ID_APPLY_NOW);
        EXPECT_EQ(AfxGetProfile().GetProfileString("Tag Defaults", "PE Symbol"), CString("ABC"));
        // Three bytes here against six on the page: the profile holds one Windows-1252 byte for
        // each character.
        EXPECT_EQ(AfxGetProfile().GetProfileString("Tag Defaults", "SPC Symbol"), CString("\xB6\xB6\xB6"));

        PressButton(&page, CReportConfig::IDC_RESET_PE);
        PressButton(&page, CReportConfig::IDC_RESET_SPC);
        EXPECT_EQ(Read(&page, CReportConfig::IDC_PE_SYMBOL), CString("\u2022"));
        EXPECT_EQ(Read(&page, CReportConfig::IDC_SPC_SYMBOL), CString("\u00A7"));
        // A reset has to leave the page marked as changed, for it alters the symbols without any
        // typing.
        EXPECT_TRUE(page.IsModified());
        PressButton(&sheet, IDOK);
    });
    // Windows-1252 in the profile, UTF-8 on the screen.
    EXPECT_EQ(AfxGetProfile().GetProfileString("Tag Defaults", "PE Symbol"), CString("\x95"));
    EXPECT_EQ(AfxGetProfile().GetProfileString("Tag Defaults", "SPC Symbol"), CString("\xA7"));
    // The document keeps the UTF-8 form, as the screen does; the single-byte form belongs to the
    // profile.
    EXPECT_EQ(m_frame->Document().reportState.peSymbol, CString("\u2022"));
    EXPECT_EQ(m_frame->Document().reportState.spcSymbol, CString("\u00A7"));
    // Opening again covers the way back: the stored byte \x95 has to become U+2022 on the page.
    OnPage([&](CPropertySheet& sheet, CReportConfig& page) {
        EXPECT_EQ(Read(&page, CReportConfig::IDC_PE_SYMBOL), CString("\u2022")) << "read back from the profile";
        PressButton(&sheet, IDCANCEL);
    });
}

// U+2713 has no place in Windows-1252. The symbols must be checked before the first write, because
// one bad symbol has to hold back the other fields too.
TEST_F(ReportSettingsTest, ASymbolTheProfileCannotHoldIsNamedAndNothingIsWritten) {
    OnPage([&](CPropertySheet& sheet, CReportConfig& page) {
        Type(&page, CReportConfig::IDC_PE_SYMBOL, "\u2713");
        // A valid company name next to the bad symbol shows whether a part of the page gets stored
        // despite the refusal.
        Type(&page, CReportConfig::IDC_COMPANY, "Acme");
        PressButton(&sheet, IDOK);
        EXPECT_TRUE(sheet.IsWindow()) << "the sheet stays";
        // Leaves the lambda when the count is wrong, so messages[0] is not read from an empty
        // vector.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], AfxFormatStringId(CReportConfig::IDS_SYMBOL_CODE_PAGE, "\u2713"));
        EXPECT_EQ(Read(&page, CReportConfig::IDC_PE_SYMBOL), CString("\u2713")) << "nothing typed is lost";
        PressButton(&sheet, IDCANCEL);
    });
    // HasKey tells a key that was never written from one written with an empty value, which
    // comparing strings would not.
    EXPECT_FALSE(AfxGetProfile().HasKey("Tag Defaults", "PE Symbol"));
    EXPECT_FALSE(AfxGetProfile().HasKey(kSystem, "Rprt Comp Name"));
    EXPECT_TRUE(m_frame->Document().header.companyName.IsEmpty());
}

TEST_F(ReportSettingsTest, TheWatermarkTextIsEditableOnlyWithTheWatermarkAndApplyWritesEveryKey) {
    OnPage([&](CPropertySheet& sheet, CReportConfig& page) {
        EXPECT_EQ(Read(&page, CReportConfig::IDC_LABEL), CString("Enter Company Name :"));
        EXPECT_EQ(Read(&page, CReportConfig::IDC_WATERMARK_TEXT), CString("Out-of-Tolerance Reported"));
        for (int id : {CReportConfig::IDC_BARS, CReportConfig::IDC_LINES, CReportConfig::IDC_SUMMARY,
                       CReportConfig::IDC_TOL_BARS})
            EXPECT_TRUE(page.IsDlgButtonChecked(id)) << id;
        EXPECT_FALSE(page.IsDlgButtonChecked(CReportConfig::IDC_WATERMARK));
        EXPECT_FALSE(Enabled(page, CReportConfig::IDC_WATERMARK_TEXT));
        // Three presses in all take the watermark from off to on, off and on again. It has to end
        // on, so that its text can be typed and the flag is stored as 1.
        PressButton(&page, CReportConfig::IDC_WATERMARK);
        EXPECT_TRUE(Enabled(page, CReportConfig::IDC_WATERMARK_TEXT));
        PressButton(&page, CReportConfig::IDC_WATERMARK);
        EXPECT_FALSE(Enabled(page, CReportConfig::IDC_WATERMARK_TEXT));
        PressButton(&page, CReportConfig::IDC_WATERMARK);

        Type(&page, CReportConfig::IDC_COMPANY, "Acme Gauging");
        Type(&page, CReportConfig::IDC_WATERMARK_TEXT, "REJECTED PART");
        // Bars, lines and summary start checked, so one press each clears them and 0 is expected
        // under their keys. Pressing the signs control leads to the 2 under "Rprt dev nom".
        for (int id : {CReportConfig::IDC_BARS, CReportConfig::IDC_LINES, CReportConfig::IDC_SUMMARY,
                       CReportConfig::IDC_SIGNS})
            PressButton(&page, id);
        PressButton(&sheet, ID_APPLY_NOW);
        // Cancel after Apply must not take back what has been applied; the checks below rely on
        // that.
        PressButton(&sheet, IDCANCEL);
    });
    const CProfile& profile = AfxGetProfile();
    const struct {
        const char* key;
        int value;
    } numbers[] = {{"Rprt bars", 0}, {"Rprt Lines", 0}, {"RprtSummary", 0}, {"Rprt dev nom", 2},
                   {"OOT Msg Flag", 1}, {"default page", 0}};
    // The default of -1 is none of the expected values, so a missing key cannot pass for a stored
    // 0.
    for (const auto& n : numbers) EXPECT_EQ(profile.GetProfileInt(kSystem, n.key, -1), n.value) << n.key;
    EXPECT_EQ(profile.GetProfileString(kSystem, "Rprt Comp Name"), CString("Acme Gauging"));
    EXPECT_EQ(profile.GetProfileString(kSystem, "OOT Msg Text"), CString("REJECTED PART"));
    EXPECT_EQ(m_frame->Document().header.companyName, CString("Acme Gauging"));
    EXPECT_EQ(m_frame->Document().reportState.ootMessageFlag, 1);
    EXPECT_FALSE(m_frame->Document().reportState.summary);

    OnPage([&](CPropertySheet& sheet, CReportConfig& page) {
        EXPECT_TRUE(page.IsDlgButtonChecked(CReportConfig::IDC_WATERMARK)) << "the program-wide flag";
        EXPECT_TRUE(Enabled(page, CReportConfig::IDC_WATERMARK_TEXT));
        EXPECT_TRUE(page.IsDlgButtonChecked(CReportConfig::IDC_SIGNS));
        EXPECT_FALSE(page.IsDlgButtonChecked(CReportConfig::IDC_BARS));
        EXPECT_EQ(Read(&page, CReportConfig::IDC_COMPANY), CString("Acme Gauging"));
        PressButton(&sheet, IDCANCEL);
    });
}

TEST_F(ReportSettingsTest, AmongTheSystemOptionsThePageKeepsWhatWasTypedAcrossTabsAndNotesItsIndex) {
    int opened = 0;
    // The lambda returns a value, and a GoogleTest ASSERT needs a void function. It therefore uses
    // EXPECT with an explicit null check. Requests for other windows are answered with IDOK.
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        auto* sheet = dynamic_cast<MyDefaultSheet*>(r.window);
        if (!sheet) return IDOK;
        ++opened;
        EXPECT_TRUE(sheet->SetActivePage(kReportPageIndex));
        auto* page = dynamic_cast<CReportConfig*>(sheet->GetActivePage());
        EXPECT_NE(page, nullptr);
        if (!page) return IDCANCEL;
        Type(page, CReportConfig::IDC_COMPANY, "Acme Gauging");
        // Leaving the page and coming back must not reload it from the document, which would lose
        // the name not yet stored.
        EXPECT_TRUE(sheet->SetActivePage(0));
        EXPECT_TRUE(sheet->SetActivePage(kReportPageIndex));
        EXPECT_EQ(Read(page, CReportConfig::IDC_COMPANY), CString("Acme Gauging"));
        // The report page is active when OK is pressed, and that is the index expected under
        // "default page".
        PressButton(sheet, IDOK);
        return IDOK;
    });
    QTest::keyClick(m_frame->GetSafeHwnd(), Qt::Key_F9);
    AfxPumpUntilIdle();
    // The checks inside the responder run only if the sheet opens; without this count a dead key
    // would go unnoticed there.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(m_frame->Document().header.companyName, CString("Acme Gauging"));
    EXPECT_EQ(AfxGetProfile().GetProfileInt(kSystem, "default page", -1), kReportPageIndex);
}
