/*
 * Tests the help dialog from its topic table through to the text on screen, and the conversion
 * from RTF to plain text on its own. The fixture points the system directory in the profile at a
 * folder under the test home, and each test writes the table and documents there before the dialog
 * reads them.
 */
#include <fstream>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/controls.h"
#include "framework/gui/messages.h"
#include "ornvik/ui/ornhelperdlg.h"
#include "ornvik/ui/rtftext.h"
#include "testhome.h"
#include "uitest.h"

namespace {
class HelperTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // Ends with a slash because Write joins folder and file name directly.
        folder = CString(TestHome()) + "/system/";
        AfxEnsureFolder(folder);
        AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Default System Dir", folder.c_str());
    }
    void Write(const char* name, const std::string& text) {
        // Binary mode keeps the line ends exactly as given. The temporary stream closes at the end
        // of the statement, so the file is complete before it is read.
        std::ofstream(CString(folder + name).c_str(), std::ios::binary) << text;
    }
    CString folder;
};

TEST_F(HelperTest, TheTableGivesTitlesAndDocumentsByIndex) {
    // Rows before the ARRAY line are skipped, and the index in the second field decides the place.
    // Index 2 is given twice and the later row wins; lower-case "array" is an ordinary title.
    // Index 9 lies outside the count of 3 and is dropped.
    Write("OrnHelp.csv",
          "Before,0,early.rtf\r\n"
          "ARRAY,3\r\n"
          "Second , 1 , second.rtf ,extra\r\n"
          "First,0,first.rtf\r\n"
          "Old,2,old.rtf\r\n"
          "array,2,lower.rtf\r\n"
          "Outside,9,far.rtf\r\n");
    COrnHelperDlg dlg;
    EXPECT_EQ(dlg.LoadHelpTable(), 1);
    EXPECT_EQ(dlg.GetEntryCount(), 3u);
    // The list has one empty element beyond the three entries. Leading blanks are removed and
    // trailing ones kept.
    EXPECT_EQ(dlg.GetTitles(), (std::vector<CString>{"First", "Second ", "array", ""}));
    EXPECT_EQ(dlg.GetDocuments(), (std::vector<CString>{"first.rtf", "second.rtf ", "lower.rtf", ""}));
}

TEST_F(HelperTest, AMissingTableOrACountOfZeroLoadsNothing) {
    COrnHelperDlg dlg;
    // Needs a folder without a table, so it comes before the first Write.
    EXPECT_EQ(dlg.LoadHelpTable(), -1);
    for (const char* table : {"ARRAY,0\nFirst,0,first.rtf\n", "ARRAY,none\n", "ARRAY,-4\n", "ARRAY,999999999\n"}) {
        Write("OrnHelp.csv", table);
        EXPECT_EQ(dlg.LoadHelpTable(), -1) << table;
        EXPECT_EQ(dlg.GetEntryCount(), 0u);
        EXPECT_TRUE(dlg.GetTitles().empty());
    }
}

TEST_F(HelperTest, ChoosingATopicShowsItsDocument) {
    Write("OrnHelp.csv", "ARRAY,2\nProbe change,2,probe.rtf\nGone,1,missing.rtf\nNo file,0,\n");
    Write("probe.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Probe \\'e4nderung\\par Second\\tab line}");
    std::vector<CString> listed, shown;
    std::vector<CString> messages;
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        // Choosing a topic can raise a message box while the dialog is still open, so this
        // responder is entered again from within itself.
        if (r.kind == ModalKind::MessageBox) {
            messages.push_back(r.text);
            return IDOK;
        }
        auto* combo = dynamic_cast<CComboBox*>(r.window->GetDlgItem(COrnHelperDlg::IDC_TOPICS));
        for (int i = 0; i < combo->GetCount(); ++i) {
            CString t;
            combo->GetLBText(i, t);
            listed.push_back(t);
        }
        for (int i = 0; i < combo->GetCount(); ++i) {
            combo->SetCurSel(i);
            // The selection is set from code, so the notice that a user's choice would send is
            // sent by hand.
            r.window->SendMessage(WM_COMMAND, MAKEWPARAM(COrnHelperDlg::IDC_TOPICS, CBN_SELCHANGE),
                                  LPARAM(combo->GetSafeHwnd()));
            CString text;
            r.window->GetDlgItemText(COrnHelperDlg::IDC_TEXT, text);
            shown.push_back(text);
        }
        return IDCANCEL;
    });
    COrnHelperDlg dlg;
    dlg.DoModal();
    EXPECT_EQ(listed, (std::vector<CString>{"No file", "Gone", "Probe change"}));
    CString probe = "Probe änderung\nSecond\tline";
    // Topics follow their index, not the file order. An empty document name shows nothing and
    // stays silent; a missing file also raises the one message.
    EXPECT_EQ(shown, (std::vector<CString>{"", "", probe}));
    EXPECT_EQ(messages.size(), 1u);  // the missing document
}

TEST(RtfToPlainText, KeepsTheTextAndDropsTheMarkup) {
    EXPECT_EQ(RtfToPlainText("plain, not rich"), "plain, not rich");
    // The generator and colour groups vanish, escaped braces and backslashes become plain
    // characters, and the line break comes from \par alone, not from the raw CR LF after it.
    EXPECT_EQ(RtfToPlainText("{\\rtf1{\\*\\generator x;}{\\colortbl;\\red0;}A\\{b\\}\\\\c\\par\r\nd}"), "A{b}\\c\nd");
}
}  // namespace
