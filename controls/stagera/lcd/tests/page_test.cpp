// The property page with "Download Code", the program download and its checks, the status window
// before any report, the face of the control and the about box.
#include <fstream>
#include "controls/stagera/lcd/programdownload.h"
#include "controls/stagera/lcd/queueresources.h"
#include "controls/stagera/lcd/stagerapage.h"
#include "controls/stagera/lcd/statuswnd.h"
#include "controls/stagera/tablepoint.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/propertysheet.h"
#include "scriptedtest.h"

namespace {
// Checks what the control queues and shows, on a scripted line in place of the simulated machine.
// The link writes its first line and the tests then count on queued commands staying where they
// are, so QueuedTexts gives the whole download in order. Dialogs are answered by a responder that
// must be in place before the call that opens them. The state starts with a settings question in
// the queue, which most download tests empty first.
class PageTest : public ScriptedTest {
protected:
    void SetUp() override {
        ScriptedTest::SetUp();
        if (HasFatalFailure()) return;
        m_lcd = CreateSilent();
        ASSERT_NE(m_lcd, nullptr);
        // The first line is out and unanswered from here on, so the link does not take commands
        // away while a test compares the queue.
        ASSERT_TRUE(RunUntil([&] { return m_line->LineCount() == 1; }));
    }
    static void WriteProgram(const CString& path, const std::string& text) {
        // Binary mode keeps the line endings exactly as given. The temporary stream closes at the
        // end of the statement, so the file is complete before the control reads it.
        std::ofstream(path, std::ios::binary) << text;
    }
    CLcdCtrl* m_lcd = nullptr;
};

// The p lets these lines go even during a hold, the - says that no report comes back, and the ^
// lets them go whatever the status flags are.
const std::vector<CString> kFramed = {"p-^A", "p-^DISABLE PLC 0..31"};
const std::vector<CString> kClosing = {"p-^SAVE", "p-^ENABLE PLC 1"};

std::vector<CString> Download(std::initializer_list<const char*> lines) {
    std::vector<CString> out = kFramed;
    for (const char* l : lines) out.push_back(CString("p-^") + l);
    out.insert(out.end(), kClosing.begin(), kClosing.end());
    return out;
}
}  // namespace

TEST_F(PageTest, TheDownloadQueuesEachLineOnceBetweenTheAbortAndTheSave) {
    // The text mixes both kinds of line ending, has blank lines and ends without a line break.
    // Four commands are to come out of it, the last one "X".
    WriteProgram(CProgramFileSetting().GetPath(), "CLOSE\r\n\nOPEN PLC 1 CLEAR\n\nP100=1\nX");
    // Insert mode does not apply: the download goes behind what is queued.
    m_lcd->BufferInsertModeOn();
    m_lcd->DownloadCode();
    // The settings question was queued before the download, so it must still be in front, even
    // with insert mode on.
    std::vector<CString> expected = {kAskSettings};
    for (const CString& s : Download({"CLOSE", "OPEN PLC 1 CLEAR", "P100=1", "X"})) expected.push_back(s);
    EXPECT_EQ(m_lcd->QueuedTexts(), expected);
    // If the flag stayed set, the link would send no more idle polls.
    EXPECT_FALSE(m_lcd->State().download);
}

TEST_F(PageTest, TheProgramFileComesFromTheSetting) {
    const CString path = PathJoin(AfxGetDataRoot(), "elsewhere.pmc");
    WriteProgram(path, "P1=2\n");
    CProgramFileSetting().SetPath(path);
    // This drops the settings question, so the expected list holds the download alone.
    m_lcd->State().queue.Empty();
    m_lcd->DownloadCode();
    EXPECT_EQ(m_lcd->QueuedTexts(), Download({"P1=2"}));
}

TEST_F(PageTest, AProgramThatCannotBeSentIsReportedAndNothingIsQueued) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file
        const char* message;
    };
    // Both strings must outlive the table below, which keeps a bare pointer to the text.
    const std::string longLine(300, 'P');
    const std::string tooLong = "P1=1\n" + longLine + "\n";
    const Case cases[] = {
        {"no file", nullptr, "cannot be read"},
        {"a line too long", tooLong.c_str(), "Line 2 of the controller program"},
        {"a tab", "P1=1\nP2=\t2\n", "Line 2 of the controller program"},
        {"a character beyond ASCII", "P1=1 ; \xc2\xb0\n", "Line 1 of the controller program"},
    };
    const CString path = CProgramFileSetting().GetPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file of the case before must not serve the one without a file. The result is
        // ignored, as there may be nothing to remove.
        std::remove(path.c_str());
        if (c.text) WriteProgram(path, c.text);
        m_lcd->State().queue.Empty();
        CString text, caption;
        UINT type = 0;
        // The responder answers the message box in place of a user and keeps what it showed; it
        // has to exist before DownloadCode runs.
        CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
            text = r.text;
            caption = r.caption;
            type = r.type;
            return IDOK;
        });
        m_lcd->DownloadCode();
        EXPECT_NE(text.Find(c.message), -1) << text;
        EXPECT_NE(text.Find(path.c_str()), -1) << text;
        EXPECT_EQ(caption, "Download Code");
        // The type also carries the buttons, so the mask leaves just the icon to compare.
        EXPECT_EQ(type & MB_ICONMASK, MB_ICONSTOP);
        // Neither the abort nor the stop of the PLCs went out.
        EXPECT_TRUE(m_lcd->QueuedTexts().empty());
    }
}

TEST_F(PageTest, ThePagesDownloadButtonSendsTheProgramAndItsBoxesChangeNothing) {
    WriteProgram(CProgramFileSetting().GetPath(), "P1=1\n");
    m_lcd->State().queue.Empty();
    int port = -1;
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        auto* sheet = dynamic_cast<CPropertySheet*>(r.window);
        auto* page = sheet ? dynamic_cast<CStageraPropPage*>(sheet->GetPage(0)) : nullptr;
        // Any other window is cancelled, which then fails the test through the result of
        // ShowPropertyPage.
        if (!page) return IDCANCEL;
        EXPECT_EQ(page->GetCaption(), "General");
        auto* ports = dynamic_cast<CComboBox*>(page->GetDlgItem(CStageraPropPage::IDC_PORT));
        auto* bauds = dynamic_cast<CComboBox*>(page->GetDlgItem(CStageraPropPage::IDC_BAUD));
        EXPECT_EQ(ports->GetCount(), 4);
        EXPECT_EQ(bauds->GetCount(), 5);
        // Nothing is selected to begin with, so the 2 read back later can come only from the
        // selection made here.
        EXPECT_EQ(ports->GetCurSel(), -1);
        ports->SetCurSel(2);
        bauds->SetCurSel(0);
        // The download is queued while the sheet is still open and does not wait for OK.
        PressButton(page, CStageraPropPage::IDC_DOWNLOAD);
        PressButton(sheet, IDOK);
        // The selection is in m_port after OK has been pressed, and it is read here while the page
        // still exists.
        port = page->m_port;
        return IDOK;
    });
    EXPECT_EQ(m_lcd->ShowPropertyPage(), IDOK);
    EXPECT_EQ(port, 2);
    EXPECT_EQ(m_lcd->QueuedTexts(), Download({"P1=1"}));
    // The line stays where it was.
    EXPECT_TRUE(m_lcd->IsRunning());
    // No second line was written, so neither the chosen port nor the chosen speed opened the
    // connection again.
    EXPECT_EQ(m_line->LineCount(), 1u);
}

TEST_F(PageTest, BeforeTheFirstReportTheStatusWindowAndTheFaceShowNothingSet) {
    m_lcd->ToggleStatusWindow();
    ASSERT_NE(m_lcd->StatusWindow(), nullptr);
    const std::vector<CStatusCell> cells = m_lcd->StatusWindow()->Cells(350);
    // One direction line, a label and a value for each of 32 flags, and the clear-sent pair: 1 +
    // 64 + 2 = 67 cells.
    ASSERT_EQ(cells.size(), 1u + 2 * 32 + 2);
    EXPECT_EQ(cells[0].text, "i:0.000000  j:0.000000  k:0.000000");
    for (int k = 0; k < 32; ++k) EXPECT_EQ(cells[2 + 2 * size_t(k)].text, " ") << k;
    // The blank at the end belongs to the label, so the comparison includes it.
    EXPECT_EQ(cells[1 + 2 * 24].text, "B/Z SW (ZERO) ");
    EXPECT_EQ(cells[65].text, "Clear Sent");
    EXPECT_EQ(cells[65].x, 330);
    EXPECT_EQ(cells[66].text, " ");
    // The control is destroyed with its status window open; the test passes if that ends without a
    // crash.
    m_control.reset();
    SUCCEED() << "the control closes its status window";
}

TEST_F(PageTest, TheFaceShowsTagFlagsAndPosition) {
    RunFor(400, 200);
    // The whole text is compared, so the padding and the three decimals are part of what is
    // checked.
    EXPECT_EQ(m_lcd->FaceText(), "F:  0 S:   0 <P> < > < > < > X:0.000 Y:0.000 Z:0.000 A:0.000");
}

TEST_F(PageTest, TheAboutBoxAndThePageNameTheBuild) {
    CString caption;
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        // The caption is read while the box is open. A request can come without a window, hence
        // the check.
        if (r.window) r.window->GetWindowText(caption);
        return IDOK;
    });
    COleVariant result;
    EXPECT_EQ(m_lcd->Invoke(DISPID_ABOUTBOX, DISPATCH_METHOD, {}, result), S_OK);
    EXPECT_EQ(caption, "About Stagera Control");
    // These look into the dialog templates, so no dialog has to be opened for them.
    EXPECT_TRUE(TemplateHasText(kLcdResourceBase + kBuildAboutDialog, "Stagera Control (PMAC1 - Serial), Version 6.2.5.3"));
    EXPECT_TRUE(TemplateHasText(kLcdResourceBase + kBuildPropertyPage, "PMAC Settings"));
    EXPECT_EQ(AfxLoadString(kLcdResourceBase + kBuildTypeName), "Stagera Control (PMAC)");
}

TEST_F(PageTest, UnderJoystickControlPointsGoOutOnePerTickInTheOrderTaken) {
    {
        // The points are added by hand as the link would add them, under the lock that guards the
        // table. The lock is released at the end of the block, before the control's timer needs
        // it.
        CSingleLock lock(&m_lcd->State().statusLock, true);
        m_lcd->State().points.Add(new CTablePoint(1, 2, 3, 0, kPointMeasured, 11.0001, 0, 0, -1));
        m_lcd->State().points.Add(new CTablePoint(4, 5, 6, 0, kPointIntermediate, 11.0002, 1, 0, 0));
    }
    // Steps of 50 are short enough to stop after the first point and before the second, so the
    // count of one shows one point a tick. No ReqPts is needed, since the DCC flag is not set.
    ASSERT_TRUE(RunUntil([&] { return !Events(eventidPoint).empty(); }, 50));
    EXPECT_EQ(Events(eventidPoint).size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return Events(eventidPoint).size() == 2; }, 50));
    const std::vector<CFiredEvent> points = Events(eventidPoint);
    EXPECT_EQ(points[0].Arg(0), 1);
    EXPECT_EQ(points[0].Arg(5), 11.0001) << "the tag the point was taken with";
    EXPECT_EQ(points[1].args[4].ToShort(), kPointIntermediate);
    EXPECT_EQ(points[1].Arg(5), 11.0002);
    EXPECT_EQ(points[1].Arg(6), 1);
}
