/*
 * Tests the common dialog base class and the colouring of settings pages, on small dialog
 * templates registered here. The fixture supplies a recording main window, so that help requests
 * and view refreshes can be checked without the real program. Some tests set the global
 * systemState or write to the profile and the test home folder; they set the values they rely on
 * themselves. The media tests make their own picture, video and noise files.
 */
#include <QImage>
#include <QFile>
#include <QLabel>
#include <QPalette>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"
#include "framework/gui/winapp.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/cdialogdefault.h"
#include "ornvik/ui/ctlcolor.h"
#include "ornvik/ui/propertypagedefault.h"
#include "testhome.h"
#include "uitest.h"

namespace {
constexpr UINT kColouredDialog = 64001;
constexpr UINT kPlainDialog = 64002;
constexpr UINT kMediaDialog = 64003;
// Ids for controls that the base class is expected to leave in the framework's colours.
constexpr int kCombo = 300;
constexpr int kLabel = 301;
constexpr int kEdit = 302;
constexpr int kTop = 310, kBottom = 311, kAcross = 312;

// Holds the controls the base class treats by id: the notes 5147 and 5282, the warning 5671 and
// the slider 5196. The label kLabel is there for contrast and must stay uncoloured.
const CDialogTemplateRegistration kColoured({kColouredDialog,
                                             "Coloured",
                                             200,
                                             120,
                                             {
                                                 {DlgItemKind::LText, 5147, "note", 5, 5, 80, 10},
                                                 {DlgItemKind::LText, 5282, "note 2", 5, 20, 80, 10},
                                                 {DlgItemKind::LText, 5671, "warning", 5, 35, 80, 10},
                                                 {DlgItemKind::Slider, 5196, "", 5, 50, 80, 10},
                                                 {DlgItemKind::LText, kLabel, "other", 5, 65, 80, 10},
                                                 {DlgItemKind::ComboBox, kCombo, "", 100, 5, 60, 60, CBS_DROPDOWNLIST},
                                                 {DlgItemKind::Edit, kEdit, "text", 100, 30, 60, 12},
                                             }});
// The heights matter to the shrinking test: top covers 20 to 34, across 40 to 60 and bottom 80 to
// 94. A cut at 50 therefore shows the first, halves the second and hides the third.
const CDialogTemplateRegistration kPlain({kPlainDialog,
                                          "Plain",
                                          200,
                                          100,
                                          {
                                              {DlgItemKind::LText, kLabel, "other", 5, 5, 80, 10},
                                              {DlgItemKind::PushButton, kTop, "top", 5, 20, 40, 14},
                                              {DlgItemKind::PushButton, kBottom, "bottom", 5, 80, 40, 14},
                                              {DlgItemKind::PushButton, kAcross, "across", 60, 40, 40, 20},
                                          }});
const CDialogTemplateRegistration kMedia({kMediaDialog,
                                          "Media",
                                          220,
                                          200,
                                          {{DlgItemKind::Picture, 5807, "", 5, 5, 160, 120, SS_BLACKRECT}}});

// The fixture is built anew for each test, so the counts and lists of the recording window start
// fresh. The dialogs are locals of the test bodies and are gone before that window is.
class DialogDefaultTest : public GuiTest {
protected:
    // Creates the dialog modeless so a test can look at it as long as it likes.
    void Open(CDialogDefault& dlg, UINT id) {
        ASSERT_TRUE(dlg.Create(id));
        dlg.ShowWindow(SW_SHOW);
    }
    RecordingMainWnd mainWnd;
};

// A COLORREF keeps red in its lowest byte, unlike a QColor's packed value, so the channels are
// moved one by one.
QColor Colour(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Notes become blue and warnings red, and these and the slider are filled with the button face.
TEST_F(DialogDefaultTest, NoteWarningAndSliderControlsTakeTheirColours) {
    CDialogDefault dlg;
    Open(dlg, kColouredDialog);
    QColor face = Colour(AfxGetButtonFaceColor());
    auto palette = [&](int id) { return dlg.GetDlgItem(id)->GetSafeHwnd()->palette(); };
    auto filled = [&](int id) { return dlg.GetDlgItem(id)->GetSafeHwnd()->autoFillBackground(); };
    EXPECT_EQ(palette(5147).color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(palette(5282).color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(palette(5671).color(QPalette::WindowText), QColor(255, 0, 0));
    for (int id : {5147, 5282, 5671, 5196}) {
        EXPECT_TRUE(filled(id)) << id;
        EXPECT_EQ(palette(id).color(QPalette::Window), face) << id;
    }
    // The slider shares the background only; its text colour must not turn into that of the notes.
    EXPECT_NE(palette(5196).color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_FALSE(filled(kLabel));
    CDC dc;
    // The kind of control counts as well as the id: 5147 gets no brush when it is asked for as an
    // edit control.
    EXPECT_EQ(dlg.OnCtlColor(&dc, dlg.GetDlgItem(5147), CTLCOLOR_EDIT), nullptr);
    EXPECT_EQ(dlg.OnCtlColor(&dc, nullptr, CTLCOLOR_STATIC), nullptr);
    dlg.DestroyWindow();
}

// Calls OnCtlColor directly, without a page window. The CWnd only has to be non-null, since the
// function looks no further at it.
TEST_F(DialogDefaultTest, SettingsPagesColourStaticsAndTheirOwnBackground) {
    CPropertyPageDefault page;
    CWnd any;
    CDC dc;
    COLORREF face = AfxGetButtonFaceColor();
    CBrush* statics = page.OnCtlColor(&dc, &any, CTLCOLOR_STATIC);
    ASSERT_NE(statics, nullptr);
    EXPECT_EQ(statics->m_color, face);
    // The call has to set the device context's background colour besides returning the brush.
    EXPECT_EQ(dc.GetBkColor(), face);
    CBrush* background = page.OnCtlColor(&dc, &any, CTLCOLOR_DLG);
    ASSERT_NE(background, nullptr);
    // Statics and page background have the same colour but separate brush objects.
    EXPECT_NE(background, statics);
    EXPECT_EQ(page.OnCtlColor(&dc, &any, CTLCOLOR_EDIT), nullptr);
    EXPECT_EQ(page.OnCtlColor(&dc, nullptr, CTLCOLOR_STATIC), nullptr);
}

// Guards against colouring by control type: this label is a static text like the notes, but its id
// is not one of theirs.
TEST_F(DialogDefaultTest, ADialogWithoutThoseControlsKeepsTheFrameworksColours) {
    CDialogDefault dlg;
    Open(dlg, kPlainDialog);
    EXPECT_FALSE(dlg.GetDlgItem(kLabel)->GetSafeHwnd()->autoFillBackground());
    EXPECT_FALSE(dlg.GetSafeHwnd()->autoFillBackground());
    dlg.DestroyWindow();
}

TEST_F(DialogDefaultTest, NoteAndWarningTexts) {
    CDialogDefault dlg;
    Open(dlg, kColouredDialog);
    // The suffix makes the argument an exact match for a UINT parameter, which matters most for 0u
    // below, as a zero could also convert to a null pointer.
    dlg.SetNoteText(1257u);
    CString text;
    dlg.GetDlgItemText(5147, text);
    EXPECT_EQ(text, "n/a");
    EXPECT_EQ(dlg.GetNoteText(), "n/a");
    // String id 0 empties the text.
    dlg.SetNoteText(0u);
    dlg.GetDlgItemText(5147, text);
    EXPECT_EQ(text, "");
    dlg.SetWarningTextFormat(36, "7");
    // The second call replaces the formatted text completely, so only string 1447 is left to be
    // read back.
    dlg.SetWarningText(1447);
    dlg.GetDlgItemText(5671, text);
    EXPECT_EQ(text, "[+X]");
    dlg.SetWarningText(0u);
    dlg.GetDlgItemText(5671, text);
    EXPECT_EQ(text, "");
    dlg.DestroyWindow();
}

// Each item's data is a direction character. Choosing '6' gives string 1447 and stores the
// direction; choosing '5' gives 1257, the "n/a" text, and stores nothing.
TEST_F(DialogDefaultTest, DirectionChoiceGivesItsLabelAndBecomesTheCurrentDirection) {
    CDialogDefault dlg;
    Open(dlg, kColouredDialog);
    EXPECT_EQ(dlg.AddComboItem(kCombo, "+X", '6'), 0);
    EXPECT_EQ(dlg.AddComboItem(kCombo, "3D", '5'), 1);
    // A combo box that does not exist gives -1 and no item.
    EXPECT_EQ(dlg.AddComboItem(999, "none", 1), -1);
    auto* combo = dynamic_cast<CComboBox*>(dlg.GetDlgItem(kCombo));
    ASSERT_NE(combo, nullptr);
    // Starts from a value that neither item has, so the '6' found later must come from the call.
    systemState.approachDir1 = '2';
    combo->SetCurSel(0);
    EXPECT_EQ(dlg.GetDirectionStringId(kCombo), 1447u);
    EXPECT_EQ(systemState.approachDir1, '6');
    combo->SetCurSel(1);
    EXPECT_EQ(dlg.GetDirectionStringId(kCombo), 1257u);
    // Still the '6' of the first choice, which shows that '5' left the current direction alone.
    EXPECT_EQ(systemState.approachDir1, '6');
    dlg.DestroyWindow();
}

TEST_F(DialogDefaultTest, ToolTipsFollowTheOption) {
    for (bool on : {true, false}) {
        // Set before the dialog is opened, because the option has to be in force when the tips are
        // added in OnInitDialog.
        systemState.machineFlags.SetBits(CMMflags::ToolTips, on);
        struct TipDialog : CDialogDefault {
            BOOL OnInitDialog() override {
                // The base class goes first so that its own initialisation is done before
                // m_toolTip gets a tool.
                CDialogDefault::OnInitDialog();
                m_toolTip.AddTool(GetDlgItem(kLabel), "the tip");
                return TRUE;
            }
        } dlg;
        Open(dlg, kPlainDialog);
        EXPECT_EQ(dlg.GetDlgItem(kLabel)->GetSafeHwnd()->toolTip(), on ? "the tip" : "");
        dlg.DestroyWindow();
    }
}

// The same command takes two ways: with a main window the topic goes there, without one a web
// address is opened.
TEST_F(DialogDefaultTest, WebHelpAsksTheMainWindowOrOpensTheWebSite) {
    CDialogDefault dlg;
    dlg.SetHelpTopic(852);
    Open(dlg, kPlainDialog);
    dlg.SendMessage(WM_COMMAND, CDialogDefault::IDC_WEBHELP);
    EXPECT_EQ(mainWnd.topics, std::vector<short>{852});
    dlg.DestroyWindow();

    // From here the recorder acts as if there were no main window.
    mainWnd.mainWindow = false;
    CDialogDefault alone;
    Open(alone, kPlainDialog);
    alone.SendMessage(WM_COMMAND, CDialogDefault::IDC_WEBHELP);
    // Ends the test when the count is wrong, since the next check reads the first element.
    ASSERT_EQ(mainWnd.urls.size(), 1u);
    EXPECT_EQ(mainWnd.urls[0].Left(8), "https://");
    alone.DestroyWindow();
}

TEST_F(DialogDefaultTest, MovingTheDialogRedrawsTheGraphicsView) {
    CDialogDefault dlg;
    Open(dlg, kPlainDialog);
    // Opening the dialog may already have refreshed the view, so the test compares with this count
    // and not with zero.
    int before = mainWnd.refreshes;
    dlg.MoveWindow(40, 50, 300, 200);
    // Lets queued move and paint events arrive before the count is read.
    AfxPumpUntilIdle();
    EXPECT_GT(mainWnd.refreshes, before);
    dlg.DestroyWindow();
}

TEST_F(DialogDefaultTest, EnableVisibleControlsDisablesWhatTheShrunkDialogHides) {
    CDialogDefault dlg;
    Open(dlg, kPlainDialog);
    CRect across;
    dlg.GetDlgItem(kAcross)->GetWindowRect(&across);
    // GetWindowRect gives screen coordinates, while the new height is measured from the top of the
    // client area.
    dlg.ScreenToClient(&across);
    CRect client;
    dlg.GetClientRect(&client);
    // The upper part down to the middle of the button that crosses the edge.
    dlg.GetSafeHwnd()->resize(client.Width(), (across.top + across.bottom) / 2);
    dlg.EnableVisibleControls();
    EXPECT_TRUE(dlg.GetDlgItem(kTop)->IsWindowEnabled());
    // A control that is only partly cut off stays enabled; just the one wholly outside is
    // disabled.
    EXPECT_TRUE(dlg.GetDlgItem(kAcross)->IsWindowEnabled());
    EXPECT_FALSE(dlg.GetDlgItem(kBottom)->IsWindowEnabled());
    dlg.DestroyWindow();
}

// The placement is stored as ten numbers separated by commas, and a missing or shortened entry
// ends the test at the sscanf count. The last four are the window's left, top, right and bottom.
TEST_F(DialogDefaultTest, PlacementIsSavedInTheProfile) {
    CDialogDefault dlg;
    Open(dlg, kPlainDialog);
    dlg.MoveWindow(10, 20, 300, 200);
    dlg.SaveWindowPlacement("Settings", "TestPoint");
    CString saved = AfxGetProfile().GetProfileString("Settings", "TestPoint", "");
    int n[10];
    ASSERT_EQ(std::sscanf(saved.c_str(), "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", &n[0], &n[1], &n[2], &n[3], &n[4], &n[5],
                          &n[6], &n[7], &n[8], &n[9]),
              10)
        << saved;
    EXPECT_EQ(n[0], 0);
    // Right minus left must be the width of 300 given to MoveWindow.
    EXPECT_EQ(n[8] - n[6], 300);
    dlg.DestroyWindow();
}

// Covers the choice between native size, fitting to width and fitting to height. In the first case
// 640 x 360 is scaled to the width of 320, which gives a height of 180; the remaining 60 rows are
// halved, so the picture runs from 30 to 210.
TEST(FitMediaRect, PlacesTheSourceAsTheProgramAlwaysDid) {
    struct Case {
        int W, H, w, h;
        BOOL fit;
        CRect expected;
    } cases[] = {
        {320, 240, 640, 360, FALSE, CRect(0, 30, 320, 210)},   // both larger, wider: to width
        {320, 240, 100, 50, FALSE, CRect(110, 95, 210, 145)},  // smaller, native size centred
        {320, 240, 100, 50, TRUE, CRect(0, 40, 320, 200)},     // smaller, fitted to width
        {320, 240, 50, 100, TRUE, CRect(100, 0, 220, 240)},    // smaller and taller: to height
        {320, 240, 100, 480, FALSE, CRect(135, 0, 185, 240)},  // taller only: to height
        {320, 240, 640, 120, FALSE, CRect(0, 90, 320, 150)},   // wider only: to width
        {320, 240, 320, 100, TRUE, CRect(0, 0, 320, 240)},     // a side equal: the whole area
        {320, 240, 400, 600, FALSE, CRect(80, 0, 240, 240)},   // both larger, taller: to height
    };
    for (const Case& c : cases) {
        CRect r = CDialogDefault::FitMediaRect(c.W, c.H, c.w, c.h, c.fit);
        EXPECT_EQ(r, c.expected) << c.w << "x" << c.h << " fit " << c.fit << ": " << r.left << "," << r.top << ","
                                 << r.right << "," << r.bottom;
    }
}

// The picture is smaller than the area and fitting is off, so it must keep its 100 pixels of width
// and be centred.
TEST_F(DialogDefaultTest, APictureIsShownInThePictureArea) {
    CString path = CString(TestHome()) + "/part.png";
    QImage image(100, 50, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QString::fromUtf8(path.c_str())));
    CDialogDefault dlg;
    Open(dlg, kMediaDialog);
    // ShowMedia returns 0 for success and 1 for a file it cannot show.
    EXPECT_EQ(dlg.ShowMedia(path.c_str(), FALSE), 0);
    ASSERT_NE(dlg.GetMediaGraph(), nullptr);
    CRect area;
    dlg.GetDlgItem(5807)->GetClientRect(&area);
    CRect shown = dlg.GetMediaGraph()->GetWindowPosition();
    EXPECT_EQ(shown.Width(), 100);
    EXPECT_EQ(shown.left, (area.Width() - 100) / 2);
    EXPECT_STREQ(dlg.GetMediaPath(), path.c_str());
    // Releasing also drops the graph pointer, so a caller must not keep one from GetMediaGraph
    // beyond this.
    EXPECT_EQ(dlg.ReleaseMediaGraph(), 0);
    EXPECT_EQ(dlg.GetMediaGraph(), nullptr);
    dlg.DestroyWindow();
}

// A YUV4MPEG2 video of 640 x 360 pixels whose first frame is white and whose later ones are black.
CString WriteVideo(const CString& path) {
    QFile f(QString::fromUtf8(path.c_str()));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    const int w = 640, h = 360;
    // The plain-text header gives the size, 25 frames a second and 4:2:0 colour, which fixes the
    // number of bytes in each frame below.
    f.write("YUV4MPEG2 W640 H360 F25:1 Ip A1:1 C420jpeg\n");
    for (int frame = 0; frame < 3; ++frame) {
        f.write("FRAME\n");
        // One brightness byte for each pixel, 230400 in all; 235 is white and 16 is black in video
        // range.
        f.write(QByteArray(w * h, char(frame == 0 ? 235 : 16)));
        // Both colour planes together, each a quarter of the picture size, so 115200 bytes; 128 is
        // neutral and leaves the frame grey.
        f.write(QByteArray(w * h / 2, char(128)));
    }
    return path;
}

// Only the first frame is white, so a bright pixel proves that the video stands at its start and
// has not played on.
TEST_F(DialogDefaultTest, AVideoShowsItsFirstFrameFittedInThePictureArea) {
    const CString path = WriteVideo(CString(TestHome()) + "/clip.y4m");
    CDialogDefault dlg;
    Open(dlg, kMediaDialog);
    EXPECT_EQ(dlg.ShowMedia(path.c_str(), FALSE), 0);
    ASSERT_NE(dlg.GetMediaGraph(), nullptr);
    LONG w = 0, h = 0;
    ASSERT_TRUE(dlg.GetMediaGraph()->GetSourceSize(w, h));
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 360);
    CRect area;
    dlg.GetDlgItem(5807)->GetClientRect(&area);
    // The expected place comes from FitMediaRect, whose arithmetic has its own table test, because
    // the area's pixel size depends on the dialog's font.
    EXPECT_EQ(dlg.GetMediaGraph()->GetWindowPosition(),
              CDialogDefault::FitMediaRect(area.Width(), area.Height(), 640, 360, FALSE));
    auto* view = dlg.GetDlgItem(5807)->GetSafeHwnd()->findChild<QLabel*>();
    ASSERT_NE(view, nullptr);
    EXPECT_GT(qGray(view->pixmap().toImage().pixel(10, 10)), 200) << "the first frame, paused";
    dlg.DestroyWindow();
}

TEST_F(DialogDefaultTest, AFileThatCannotBeRenderedIsReportedAndGivesOne) {
    CDialogDefault dlg;
    Open(dlg, kMediaDialog);
    // Must exist before the first failing call, so that the messages are recorded for the checks.
    MessageBoxLog boxes;
    EXPECT_EQ(dlg.ShowMedia((CString(TestHome()) + "/missing.avi").c_str(), FALSE), 1);
    EXPECT_EQ(boxes.texts, std::vector<CString>{"Render File Failed - PrepareMedia"});
    // This file exists but holds only one repeated byte, so the failure comes from decoding and
    // not from opening.
    QFile noise(QString::fromUtf8((CString(TestHome()) + "/noise.mpg").c_str()));
    ASSERT_TRUE(noise.open(QIODevice::WriteOnly));
    noise.write(QByteArray(8192, '\x33'));
    // Closing writes the buffered bytes out before ShowMedia opens the file.
    noise.close();
    EXPECT_EQ(dlg.ShowMedia(noise.fileName().toUtf8().constData(), FALSE), 1) << "no decoder takes it";
    EXPECT_EQ(boxes.texts.size(), 2u);
    // A name of 400 characters must fail in the ordinary way, with 1 as the result; the message is
    // not checked here.
    EXPECT_EQ(dlg.ShowMedia(CString('a', 400).c_str(), FALSE), 1);
    dlg.DestroyWindow();
}
}  // namespace
