// The fast-start pages hosted in a property sheet, with their entries in the test's profile.
#include <QLabel>
#include <QTabBar>
#include <functional>
#include <memory>
#include <vector>
#include "framework/core/profile.h"
#include "framework/gui/modal.h"
#include "framework/gui/propertysheet.h"
#include "framework/gui/tests/support/widgetclicks.h"
#include "ornvik/app/page1dlg.h"
#include "apptest.h"
#include "operator.h"

// Puts the fast-start pages into a real property sheet and compares what their labels and tabs
// show with what the profile holds. Each test writes its entries first, builds the pages and then
// works on them through Host while the sheet is open. A page counts from zero but its profile
// section and keys count from one, so page 0, row 0 is "File 1" in "FastStart Page 1". A page
// writes changes to its rows at once, and its whole set of twenty entries when it is destroyed.
class Page1DlgTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
    }
    // The pages shown in a sheet; act sees them open.
    void Host(std::vector<Page1Dlg*> pages, const std::function<void(CPropertySheet&)>& act) {
        // The sheet lives just for this call, while the pages belong to the caller and outlast it.
        // act runs inside DoModal, when the page's controls exist, and the sheet is then
        // cancelled.
        CPropertySheet sheet("Fast Start", m_frame);
        for (Page1Dlg* page : pages) sheet.AddPage(page);
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (auto* shown = dynamic_cast<CPropertySheet*>(r.window)) act(*shown);
            return IDCANCEL;
        });
        sheet.DoModal();
    }
    static void Write(int section, const char* key, const char* text) {
        AfxGetProfile().WriteProfileString(FormatString("FastStart Page %d", section).c_str(), key, text);
    }
    // The default tells a key that is absent from one that is stored empty: an emptied "File 1"
    // reads as "", an entry never written as "<missing>".
    static CString Stored(int section, const char* key) {
        return AfxGetProfile().GetProfileString(FormatString("FastStart Page %d", section).c_str(), key, "<missing>");
    }
};

TEST_F(Page1DlgTest, TheTitlesFollowTheirRulesOnTheTabs) {
    // An empty title, a missing one and exactly "Page" are replaced by "Page" and the number. The
    // comparison minds case and length, so "page" and "Pages" stay as titles of their own. Section
    // 11 belongs to the control file page, whose fixed title wins over the stored one.
    Write(2, "PageTitle", "");
    Write(3, "PageTitle", "Page");
    Write(4, "PageTitle", "page");
    Write(5, "PageTitle", "Pages");
    Write(11, "PageTitle", "Other");
    std::vector<std::unique_ptr<Page1Dlg>> pages;
    for (int index : {0, 1, 2, 3, 4}) pages.push_back(std::make_unique<Page1Dlg>(index, m_frame));
    pages.push_back(std::make_unique<Page1Dlg>(Page1Dlg::kControlFilePage, "Control Files", m_frame));
    const std::vector<CString> expected = {"Page 1", "Page 2", "Page 3", "page", "Pages", "Control Files"};
    std::vector<Page1Dlg*> shown;
    for (auto& page : pages) shown.push_back(page.get());
    std::vector<CString> tabs;
    Host(shown, [&](CPropertySheet& sheet) {
        auto* bar = sheet.GetSafeHwnd()->findChild<QTabBar*>();
        ASSERT_NE(bar, nullptr);
        for (int i = 0; i < bar->count(); ++i) tabs.emplace_back(bar->tabText(i).toStdString());
    });
    EXPECT_EQ(tabs, expected);
    // Destroys the pages, which makes them write their entries back, so this has to come before
    // the profile is read.
    pages.clear();
    EXPECT_EQ(Stored(11, "PageTitle"), "Control Files");
    EXPECT_EQ(Stored(1, "PageTitle"), "Page 1");
    EXPECT_EQ(Stored(1, "File 20"), "") << "all twenty entries are written back";
    EXPECT_EQ(Stored(1, "SN Bool 20"), "0");

    Page1Dlg controlFiles(Page1Dlg::kControlFilePage, m_frame);
    EXPECT_EQ(controlFiles.GetTitle(), "Control Files") << "whichever way it is built";
}

TEST_F(Page1DlgTest, FreeRowsAreDisabledUntilAssignModeAndTheLabelsCountFromZero) {
    Page1Dlg page(0, m_frame);
    Host({&page}, [&](CPropertySheet&) {
        // The mnemonic counts the rows from 1 and the record number counts from 0, so the fifth
        // row reads "&5 Rec. 4". After ShowRows(15) the same row shows record 15 + 4 = 19 and
        // keeps its 5.
        EXPECT_EQ(Read(&page, Page1Dlg::IDC_LABEL1), "&1 Rec. 0");
        EXPECT_EQ(Read(&page, Page1Dlg::IDC_LABEL1 + 4), "&5 Rec. 4");
        for (int k = 0; k < Page1Dlg::kRows; ++k) EXPECT_FALSE(page.GetDlgItem(Page1Dlg::IDC_LABEL1 + k)->IsWindowEnabled());
        // A file enables its own row and leaves the neighbour disabled.
        page.SetFile(2, "/parts/bracket.opg");
        EXPECT_TRUE(page.GetDlgItem(Page1Dlg::IDC_LABEL1 + 2)->IsWindowEnabled());
        EXPECT_FALSE(page.GetDlgItem(Page1Dlg::IDC_LABEL1 + 1)->IsWindowEnabled());
        // Assign mode comes before the scroll on purpose: rows 15 to 19 have no files and must
        // still be enabled.
        page.EnableAllRows();
        page.ShowRows(15);
        for (int k = 0; k < Page1Dlg::kRows; ++k) EXPECT_TRUE(page.GetDlgItem(Page1Dlg::IDC_LABEL1 + k)->IsWindowEnabled());
        EXPECT_EQ(Read(&page, Page1Dlg::IDC_LABEL1 + 4), "&5 Rec. 19");
    });
}

TEST_F(Page1DlgTest, RowsReadTheProfileAgainAndWriteAtOnce) {
    Write(1, "File 1", "/parts/a.opg");
    Write(1, "Desc 1", "Housing");
    Write(1, "File 7", "/parts/g.opg");
    Page1Dlg page(0, m_frame);
    Host({&page}, [&](CPropertySheet&) {
        EXPECT_EQ(Read(&page, Page1Dlg::IDC_TEXT1), "Housing");
        page.ShowFileNames();
        EXPECT_EQ(Read(&page, Page1Dlg::IDC_TEXT1), "/parts/a.opg");
        // GetFileAt takes an index into the twenty entries, so 6 finds "File 7". GetFile takes one
        // of the five visible rows, and 6 is out of its range.
        EXPECT_EQ(page.GetFileAt(6), "/parts/g.opg");
        EXPECT_EQ(page.GetFile(6), "") << "a row outside the five";

        // Changed behind the page's back: GetFile must return the new text and not one remembered
        // from when the page was built.
        Write(1, "File 1", "/parts/changed.opg");
        EXPECT_EQ(page.GetFile(0), "/parts/changed.opg");
        page.ClearRow(0);
        EXPECT_EQ(page.GetFile(0), "");
        EXPECT_EQ(Stored(1, "File 1"), "");
        // Row 1 is stored under key number 2, and the value is in the profile while the sheet is
        // still open.
        page.SetSerialFlag(1, 1);
        EXPECT_EQ(Stored(1, "SN Bool 2"), "1");
        page.SetDescription(1, "Cover");
        EXPECT_EQ(Stored(1, "Desc 2"), "Cover");
        page.ShowDescriptions();
        EXPECT_EQ(Read(&page, Page1Dlg::IDC_TEXT1 + 1), "Cover");
        page.SetFile(7, "/parts/x.opg");
    });
    // Read while the page is still alive. Its destruction would write "File 8" as an empty entry
    // and hide the difference.
    EXPECT_EQ(Stored(1, "File 8"), "<missing>") << "a row outside the five is ignored";
}

// A row's number is its mnemonic, shown underlined without its "&"; names and descriptions show as they are.
TEST_F(Page1DlgTest, TheRowNumbersAreMnemonicsAndTheDescriptionsShowTheirAmpersands) {
    Write(1, "Desc 1", "Nuts & Bolts");
    Write(1, "File 2", "/parts/r&d.opg");
    Page1Dlg page(0, m_frame);
    Host({&page}, [&](CPropertySheet&) {
        // The check needs the Qt label itself, since reading the text would give the "&" and not
        // show whether it is drawn as an underline.
        auto label = [&](int id) { return qobject_cast<QLabel*>(page.GetDlgItem(id)->GetSafeHwnd()); };
        bool underlined = false;
        EXPECT_TRUE(LabelShows(label(Page1Dlg::IDC_LABEL1), "1 Rec. 0", &underlined));
        EXPECT_TRUE(underlined) << "the 1 is the mnemonic";
        EXPECT_TRUE(LabelShows(label(Page1Dlg::IDC_LABEL1 + 4), "5 Rec. 4"));
        // Here the ampersand is part of the text and has to appear, whereas in the row number it
        // marks the key.
        EXPECT_TRUE(LabelShows(label(Page1Dlg::IDC_TEXT1), "Nuts & Bolts"));
        page.ShowFileNames();
        EXPECT_TRUE(LabelShows(label(Page1Dlg::IDC_TEXT1 + 1), "/parts/r&d.opg"));
    });
}
