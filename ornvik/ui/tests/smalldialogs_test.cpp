/*
 * Drives the small dialogs offscreen through their real controls and reads the results back from
 * the windows and from a recording main window. The fixture's RecordingMainWnd installs itself as
 * the main-window hooks, so whatever a dialog asks of the program ends up in its counters and
 * lists. Modal dialogs are answered by a CModalResponderScope, which has to be in place before the
 * call that opens them. The prompt tests share one run status, since Esc acts differently during a
 * run.
 */
#include <QProgressBar>
#include <QPushButton>
#include "framework/core/stringtable.h"
#include "framework/gui/pictures.h"
#include "framework/gui/messages.h"
#include "ornvik/model/runstatus.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/abortprintjob.h"
#include "ornvik/ui/aboutbox.h"
#include "ornvik/ui/bitmapresource.h"
#include "ornvik/ui/cdib.h"
#include "ornvik/ui/ornmessagedlg.h"
#include "ornvik/ui/progress.h"
#include "ornvik/ui/tavsdream.h"
#include "ornvik/ui/userpromptdlg.h"
#include "testhome.h"
#include "uitest.h"

namespace {
// The hooks object lives as long as the fixture, so dialogs opened in a test body find it
// installed; its destructor puts the previous hooks back.
class SmallDialogTest : public GuiTest {
protected:
    void TearDown() override {
        // A run started by a test ends here, before the base class takes the GUI down.
        runStatus.Clear();
        GuiTest::TearDown();
    }
    RecordingMainWnd mainWnd;
    CRunStatus runStatus;
};

TEST_F(SmallDialogTest, ProgressShowsItsBoundsAndSteps) {
    CProgressDialog progress;
    ASSERT_TRUE(progress.IsWindow());
    EXPECT_TRUE(progress.IsWindowVisible());
    progress.m_nUpper = 12;
    // The bounds are plain fields; the window shows them only after this call.
    progress.ResetRange();
    // String 36 supplies the wording, 3 the current item, and the upper bound 12 the total.
    progress.SetStatusTextFormat(36, 3);
    CString text;
    progress.GetDlgItemText(CProgressDialog::IDC_STATUS, text);
    EXPECT_EQ(text, "Processing 3 of 12");
    progress.GetDlgItemText(CProgressDialog::IDC_UPPER, text);
    EXPECT_EQ(text, "12");
    progress.StepIt();
    progress.StepIt();
    EXPECT_EQ(progress.GetBar().GetPos(), 2);
    progress.SetTitleText(1257);
    progress.GetDlgItemText(CProgressDialog::IDC_TITLE, text);
    EXPECT_EQ(text, "n/a");

    progress.m_nLower = 0;
    progress.m_nUpper = 40000;
    progress.ResetRange();
    // 33000 steps pass 32767, the largest signed 16-bit value, so a position or range held in 16
    // bits would show here.
    for (int i = 0; i < 33000; ++i) progress.StepIt();
    auto* bar = qobject_cast<QProgressBar*>(progress.GetBar().GetSafeHwnd());
    EXPECT_EQ(bar->maximum(), 40000);
    EXPECT_EQ(bar->value(), 33000);
}

// The calls after DestroyWindow must cope with missing controls, and the status text must still be
// stored in its field.
TEST_F(SmallDialogTest, SteppingAProgressWithoutItsWindowDoesNoHarm) {
    CProgressDialog progress;
    progress.DestroyWindow();
    progress.StepIt();
    progress.ResetRange();
    progress.SetStatusText("still here");
    EXPECT_EQ(progress.m_strStatus, "still here");
}

// Neither the Cancel button nor Esc may close this window or alter its page text, so the test has
// to destroy it itself.
TEST_F(SmallDialogTest, TheAbortPrintWindowStaysOnCancel) {
    CAbortPrintDlg dlg;
    ASSERT_TRUE(dlg.Create(CAbortPrintDlg::IDD));
    dlg.ShowWindow(SW_SHOWNOACTIVATE);
    dlg.SetDocumentText("Report\npart.ovk");
    dlg.SetPageText("Starting Page...");
    PressButton(&dlg, IDCANCEL);
    PressKey(&dlg, Qt::Key_Escape);
    EXPECT_TRUE(dlg.IsWindowVisible());
    CString text;
    dlg.GetDlgItemText(CAbortPrintDlg::IDC_PAGE, text);
    EXPECT_EQ(text, "Starting Page...");
    dlg.DestroyWindow();
}

TEST_F(SmallDialogTest, TheAboutBoxShowsTitleVersionAndInterface) {
    CString title, version, interfaceName;
    // The responder runs while the box is open, so the texts are copied out here; after ShowAbout
    // returns there may be no window to ask.
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        r.window->GetDlgItemText(CAboutBox::IDC_TITLE, title);
        r.window->GetDlgItemText(CAboutBox::IDC_VERSION, version);
        r.window->GetDlgItemText(CAboutBox::IDC_INTERFACE, interfaceName);
        return IDOK;
    });
    CAboutBox::ShowAbout(nullptr);
    EXPECT_EQ(title, "Ornvik Test");
    EXPECT_EQ(version, AfxLoadString(1));
    EXPECT_EQ(interfaceName, "Simulator");
    // Showing the box also sends one empty prompt to the main window.
    EXPECT_EQ(mainWnd.prompts, std::vector<CString>{""});
}

// Stands in for the main window: the message map sends the whole measure command range to one
// handler, which logs the ids in order of arrival.
class MeasureOwner : public CWnd {
public:
    void OnMeasure(UINT id) { commands.push_back(id); }
    std::vector<UINT> commands;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(MeasureOwner, CWnd)
    ON_COMMAND_RANGE(ID_MEASURE_LINE, ID_MEASURE_CONE, OnMeasure)
END_MESSAGE_MAP()

TEST_F(SmallDialogTest, MeasureButtonsSendTheirCommandsToTheMainWindow) {
    // A bitmap held under the circle's id gives way to the suite's own drawing of it.
    CDib bitmap(50, 50, 24);
    bitmap.CreateDibSection(nullptr);
    CMemFile file;
    {
        // The archive is closed and its block left before the bytes are read, so nothing written
        // is still waiting in its buffer.
        CArchive ar(&file, CArchive::store);
        bitmap.Write(ar);
        ar.Close();
    }
    for (UINT id : {353u, 10044u, 752u}) AfxRegisterBitmapResource(id, file.Data());
    MeasureOwner owner;
    ASSERT_TRUE(owner.Create(nullptr, "main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 400), nullptr, 0));
    CMeasureButtonsBar bar;
    ASSERT_TRUE(bar.Create(&owner));
    bar.CreateButtons();
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(bar.GetButton(i).HasBitmaps()) << i;
    // The size is compared in device-independent pixels, the unit of QWidget::size, so screen
    // scaling does not matter.
    EXPECT_EQ(bar.GetButton(0).GetSafeHwnd()->size(), AfxRenderPicture(353).deviceIndependentSize().toSize());
    PressButton(&bar, ID_MEASURE_CIRCLE);
    PressButton(&bar, ID_MEASURE_CONE);
    EXPECT_EQ(owner.commands, (std::vector<UINT>{ID_MEASURE_CIRCLE, ID_MEASURE_CONE}));
    owner.DestroyWindow();
}

// The limit is 25 characters: 25 stay as they are, while 26 become four dots and the last 25.
TEST(UserPromptLabel, ShowsTheEndOfALongPath) {
    CString path25('p', 25);
    EXPECT_EQ(CUserPromptDlg::MediaLabel(path25), path25);
    CString path26 = "x" + path25;
    EXPECT_EQ(CUserPromptDlg::MediaLabel(path26), "...." + path25);
}

class UserPromptTest : public SmallDialogTest {
protected:
    // Fields that shape the window, such as the media path, must be set before this call. Pumping
    // until idle lets the work queued by showing the window finish before a test looks at it. A
    // false return means the window was not created, and the caller's ASSERT_TRUE ends the test.
    bool Open(CUserPromptDlg& prompt) {
        if (!prompt.Create()) return false;
        prompt.SetPromptText("Load the part.");
        prompt.ShowWindow(SW_SHOW);
        AfxPumpUntilIdle();
        return true;
    }
    // The id must belong to a control of the dialog, as the pointer is used unchecked.
    static bool Enabled(CWnd& w, int id) { return w.GetDlgItem(id)->IsWindowEnabled(); }
};

// With no media path the resize button and media area stay disabled, while text, OK and help work.
// Opening sets the main window's prompt flag and stops the watchdog once; destroying clears the
// flag.
TEST_F(UserPromptTest, APromptWithoutMediaStaysCollapsed) {
    CUserPromptDlg prompt(runStatus);
    ASSERT_TRUE(Open(prompt));
    EXPECT_TRUE(mainWnd.promptShown);
    EXPECT_EQ(mainWnd.watchdogStops, 1);
    EXPECT_EQ(prompt.GetHelpTopic(), CUserPromptDlg::IDD);
    EXPECT_EQ(prompt.m_nExpanded, 0);
    EXPECT_TRUE(Enabled(prompt, CUserPromptDlg::IDC_PROMPT));
    EXPECT_TRUE(Enabled(prompt, IDOK));
    EXPECT_TRUE(Enabled(prompt, CDialogDefault::IDC_WEBHELP));
    EXPECT_FALSE(Enabled(prompt, CUserPromptDlg::IDC_RESIZE));
    EXPECT_FALSE(Enabled(prompt, CDialogDefault::IDC_MEDIA));
    CString text;
    prompt.GetDlgItemText(CUserPromptDlg::IDC_PROMPT, text);
    EXPECT_EQ(text, "Load the part.");
    prompt.DestroyWindow();
    EXPECT_FALSE(mainWnd.promptShown);
}

TEST_F(UserPromptTest, ContinueWaitsWhileTheMachineIsInDcc) {
    CUserPromptDlg prompt(runStatus);
    ASSERT_TRUE(Open(prompt));
    mainWnd.dcc = true;
    // While the machine reports DCC, OK does nothing: the window stays and no step is counted.
    PressButton(&prompt, IDOK);
    EXPECT_TRUE(prompt.IsWindow());
    EXPECT_EQ(mainWnd.stepsCompleted, 0);
    mainWnd.dcc = false;
    // With single-step motion on, the accepted press also sets port configuration 1, besides
    // completing the step.
    mainWnd.singleStep = true;
    PressButton(&prompt, IDOK);
    EXPECT_FALSE(prompt.IsWindow());
    EXPECT_EQ(mainWnd.stepsCompleted, 1);
    EXPECT_EQ(mainWnd.portCodes, std::vector<int>{1});
    EXPECT_FALSE(mainWnd.promptShown);
}

// Cancel keeps the prompt open, No closes it and completes the step, Yes closes it and stops the
// run. One question, string 2832, is asked each time.
TEST_F(UserPromptTest, EscInARunAsksWhatTheOperatorMeans) {
    runStatus.Start(1);
    for (INT_PTR answer : {IDCANCEL, IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        // A fresh recorder per answer starts the counters at zero and covers the fixture's one.
        // Declared before the prompt, it is destroyed after it and so still receives the prompt's
        // closing calls.
        RecordingMainWnd run;
        CUserPromptDlg prompt(runStatus);
        ASSERT_TRUE(Open(prompt));
        std::vector<CString> asked;
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            asked.push_back(static_cast<COrnMessageDlg*>(r.window)->GetMessage());
            return answer;
        });
        PressKey(&prompt, Qt::Key_Escape);
        EXPECT_EQ(asked, std::vector<CString>{AfxLoadString(2832)});
        // IsWindow comes first because the prompt's window may already be gone.
        EXPECT_EQ(prompt.IsWindow() && prompt.IsWindowVisible(), answer == IDCANCEL);
        EXPECT_EQ(run.stepsCompleted, answer == IDNO ? 1 : 0);
        EXPECT_EQ(run.runsStopped, answer == IDYES ? 1 : 0);
        EXPECT_EQ(run.promptShown, answer == IDCANCEL);
    }
}

// No run is active, so no question is expected and no responder is installed.
TEST_F(UserPromptTest, EscOutsideARunClosesAtOnce) {
    CUserPromptDlg prompt(runStatus);
    ASSERT_TRUE(Open(prompt));
    PressKey(&prompt, Qt::Key_Escape);
    EXPECT_FALSE(prompt.IsWindowVisible());
    EXPECT_EQ(mainWnd.runsStopped, 0);
}

TEST_F(UserPromptTest, APictureExpandsThePrompt) {
    // The file name alone has 30 characters, so the label is cut to 25 whatever the home folder
    // is.
    CString path = CString(TestHome()) + "/a-rather-long-picture-name.png";
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(QString::fromUtf8(path.c_str())));
    CUserPromptDlg prompt(runStatus);
    prompt.m_strMediaPath = path;
    ASSERT_TRUE(Open(prompt));
    EXPECT_EQ(prompt.m_nExpanded, 1);
    EXPECT_EQ(prompt.m_bMediaShown, 1);
    CString label;
    prompt.GetDlgItemText(CUserPromptDlg::IDC_MEDIA_LABEL, label);
    EXPECT_EQ(label, "...." + path.Right(25));
    EXPECT_TRUE(Enabled(prompt, CUserPromptDlg::IDC_RESIZE));
    // One press switches fitting on, and the picture must then be as wide as the media area.
    PressButton(&prompt, CUserPromptDlg::IDC_RESIZE);
    EXPECT_TRUE(prompt.m_bFit);
    ASSERT_NE(prompt.GetMediaGraph(), nullptr);
    CRect area;
    prompt.GetDlgItem(CDialogDefault::IDC_MEDIA)->GetClientRect(&area);
    EXPECT_EQ(prompt.GetMediaGraph()->GetWindowPosition().Width(), area.Width());
    prompt.DestroyWindow();
}
}  // namespace
