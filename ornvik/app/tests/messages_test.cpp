// The program's prepared messages: the rich-text message the end of a run shows for features out of
// tolerance, read back from the view's document, and the message center of the production cell.
#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <fstream>
#include <vector>
#include "autorunfixture.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "operator.h"
#include "ornvik/app/headerdialog.h"
#include "ornvik/app/progheader.h"
#include "ornvik/app/restartoptionsdlg.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/report/ornmsgcenter.h"
#include "ornvik/report/ornrtfmessage.h"

namespace {
// Drives the started program's message windows and checks what an operator would see. For a modal
// message, a CModalResponderScope callback inspects the window while it is up and copies its
// contents into locals, which the test checks after the window has closed. The rich-text file, the
// profile entry and the header attributes are shared state the program reads, so they are set
// before the step that opens the window. The message center is reached by pointer instead, and
// pending events must be pumped after a button press before that pointer is tested for null.
constexpr double kGreen = 65280.0;  // RGB(0, 255, 0) as the header stores it

// A copy of what one fragment shows, so it can still be compared once the window that held the
// document has closed.
struct Shown {
    CString text;
    bool bold = false;
    QColor color;
};

// The formatted runs of the view's document, one a fragment.
std::vector<Shown> Runs(CWnd* view) {
    std::vector<Shown> runs;
    // A null view, or a window that is no QPlainTextEdit, gives an empty list. RunOf then finds
    // nothing and the caller's ASSERT_NE stops the test.
    auto* edit = qobject_cast<QPlainTextEdit*>(view ? view->GetSafeHwnd() : nullptr);
    if (!edit) return runs;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // A fragment ends where the character format changes, so a bold word inside plain text
            // is a run of its own.
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            runs.push_back({CString(fragment.text().toStdString()), format.fontWeight() >= QFont::Bold,
                            format.foreground().color()});
        }
    return runs;
}

// Matches the whole text of a run, not a part of it, and returns the first match. The pointer
// leads into the vector, so it holds only while that vector lives unchanged.
const Shown* RunOf(const std::vector<Shown>& runs, const char* text) {
    for (const Shown& r : runs)
        if (r.text == text) return &r;
    return nullptr;
}

// Buttons the operator sees, by caption.
std::vector<CString> VisibleButtons(CWnd* wnd) {
    std::vector<CString> captions;
    // The search goes through nested child widgets too. isVisibleTo leaves out a button hidden
    // within the window, whether or not the window itself is on the screen.
    for (QAbstractButton* b : wnd->GetSafeHwnd()->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(wnd->GetSafeHwnd())) captions.push_back(CString(b->text().toStdString()));
    return captions;
}

class ProgramMessagesTest : public AutoRunFixture {
protected:
    // Joins folder and name without a separator, so SystemFolder() has to end with one. Returns
    // the full path for comparison.
    CString WriteMessageFile(const char* name, const char* rtf) {
        const CString path = SystemFolder() + name;
        // The unnamed stream closes at the end of this statement, so the file is complete before a
        // dialog reads it.
        std::ofstream(path) << rtf;
        return path;
    }
    // The out-of-tolerance flash and its colour, as the notification dialog stores them.
    void SetOotNotification(double colour) {
        // A program that already has a header step keeps it, and only the attributes are changed.
        if (!Program().GetHeaderStep()) m_frame->AddFeature(NewHeaderStep());
        ent_tp* header = Program().GetHeaderStep();
        if (!header->attributes) header->CreateDataArray();
        header->attributes->SetBasicInt(1026, 1);
        header->attributes->SetBasicDouble(1027, colour);
    }
};

// The system folder's setting without its separator still names the folder the file is in.
TEST_F(ProgramMessagesTest, TheEndOfARunShowsTheOotMessageOfTheSystemFolderWithItsBoldAndColouredRuns) {
    CString folder = SystemFolder();
    folder.TrimRight("/");
    AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Default System Dir", folder.c_str());
    // The colour table starts with an empty entry 0, the bare semicolon, so \cf1 selects the entry
    // with red 200.
    const CString file = WriteMessageFile(
        "OotToMon.rtf", "{\\rtf1{\\colortbl;\\red200\\green0\\blue0;}Parts {\\b out} of {\\cf1 tolerance}\\par}");
    SetOotNotification(kGreen);
    m_frame->m_ProgramRun.SetRunOutputs(nullptr);
    AddOutOfToleranceCircle();
    int shown = 0;
    CString path;
    std::vector<Shown> runs;
    QColor background;
    // In place before Run is chosen, because the windows of the run are answered from this
    // callback. A window it does not know fails the test but still gets an answer, so the run does
    // not hang on it.
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (dynamic_cast<CProgHeader*>(r.window)) return IDOK;
        if (auto* dlg = dynamic_cast<COrnRtfMessage*>(r.window)) {
            ++shown;
            path = dlg->GetFilePath();
            // Read here because the document is gone with the dialog, while the copied runs
            // outlive it.
            runs = Runs(dlg->GetDlgItem(COrnRtfMessage::IDC_MESSAGE));
            background = dlg->GetDlgItem(COrnRtfMessage::IDC_MESSAGE)->GetSafeHwnd()->palette().color(QPalette::Base);
            EXPECT_TRUE(PressCaption(dlg, "OK"));
            return IDOK;
        }
        if (dynamic_cast<CRestartOptionsDlg*>(r.window)) return IDCANCEL;
        ADD_FAILURE() << r.Describe();
        return r.defaultResult;
    });
    m_frame->UpdateCmdUI();
    m_frame->SendMessage(WM_COMMAND, MenuCommandByText(m_frame->GetMenu(), "&Run"));
    // Choosing Run need not finish the run, so events are pumped until it is no longer active.
    // Running into the limit ends the test here.
    ASSERT_TRUE(PumpUntil([this] { return !m_frame->Document().runStatus.Active(); }, 10000));
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(path, file);
    const Shown* bold = RunOf(runs, "out");
    ASSERT_NE(bold, nullptr);
    EXPECT_TRUE(bold->bold);
    const Shown* coloured = RunOf(runs, "tolerance");
    ASSERT_NE(coloured, nullptr);
    // The coloured word must not pick up the bold of the earlier group, whose closing brace ends
    // it.
    EXPECT_FALSE(coloured->bold);
    EXPECT_EQ(coloured->color, QColor(200, 0, 0));
    // 65280 is 255 * 256, which is green 255 with red and blue 0.
    EXPECT_EQ(background, QColor(0, 255, 0)) << "the colour of attribute 1027";
}

// Without its file the message closes as cancelled before anyone sees it; shown, a message whose new
// file cannot be read keeps the text it shows and says why.
TEST_F(ProgramMessagesTest, WithoutItsFileTheMessageClosesAtOnceAndAFailedReloadKeepsTheTextShown) {
    {
        // Any modal window that comes up in this block is a failure, so both DoModal calls must
        // return IDCANCEL without reaching the callback.
        CModalResponderScope none([](CModalRequest& r) -> INT_PTR {
            ADD_FAILURE() << r.Describe();
            return IDOK;
        });
        COrnRtfMessage dlg(m_frame);
        dlg.ShowMessage(COrnRtfMessage::kOotMessage);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        COrnRtfMessage other(m_frame);
        other.ShowMessage(2779);
        EXPECT_TRUE(other.GetFilePath().IsEmpty()) << "only 1026 has a file";
        EXPECT_EQ(other.DoModal(), IDCANCEL);
    }
    WriteMessageFile("OotToMon.rtf", "{\\rtf1 Parts out of tolerance\\par}");
    CString before, after;
    std::vector<CString> told;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        // This test comes first because the box about the unreadable file arrives while the
        // callback is still busy with the message window.
        if (r.kind == ModalKind::MessageBox) {
            told.push_back(r.text);
            return IDOK;
        }
        auto* dlg = dynamic_cast<COrnRtfMessage*>(r.window);
        if (!dlg) return IDCANCEL;
        before = Read(dlg, COrnRtfMessage::IDC_MESSAGE);
        // The profile entry now names a file that does not exist. The next ShowMessage looks the
        // name up again and fails to load it.
        AfxGetProfile().WriteProfileString("Msg IDs", "OOT_Msg", "Gone.rtf");
        dlg->ShowMessage(COrnRtfMessage::kOotMessage);
        after = Read(dlg, COrnRtfMessage::IDC_MESSAGE);
        return IDOK;
    });
    m_frame->Program().ShowRtfMessage(COrnRtfMessage::kOotMessage);
    EXPECT_EQ(before.Trim(), CString("Parts out of tolerance"));
    EXPECT_EQ(after.Trim(), before);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].Find((SystemFolder() + "Gone.rtf").c_str()), -1) << told[0];
}

// Command 2769, the safety door: only "Clear Error Message" closes it. Any other message: only OK.
TEST_F(ProgramMessagesTest, TheMessageCenterShowsClearErrorMessageForTheSafetyDoorAndOKForAnyOtherMessage) {
    m_frame->SendMessage(WM_COMMAND, CProgramPart::ID_MESSAGE_CENTER, 0);
    // The window stays open after the command returns, so the test works on it directly and needs
    // no responder.
    COrnMsgCenter* center = m_frame->Program().GetMessageCenter();
    ASSERT_NE(center, nullptr);
    EXPECT_EQ(VisibleButtons(center), std::vector<CString>{"Clear Error Message"});
    auto* label = qobject_cast<QLabel*>(center->GetDlgItem(COrnMsgCenter::IDC_TEXT)->GetSafeHwnd());
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->font().pixelSize(), 18);
    EXPECT_EQ(label->font().family(), QString("Arial"));
    EXPECT_TRUE(PressCaption(center, "Clear Error Message"));
    // The click alone does not clear the program's pointer; the pending events have to run first.
    AfxPumpUntilIdle();
    EXPECT_EQ(m_frame->Program().GetMessageCenter(), nullptr);

    m_frame->Program().OnMessageCenter(2784);
    center = m_frame->Program().GetMessageCenter();
    ASSERT_NE(center, nullptr);
    // The message number is also the number of its string, so 2784 shows string 2784.
    EXPECT_EQ(Read(center, COrnMsgCenter::IDC_TEXT), AfxLoadString(2784));
    EXPECT_EQ(VisibleButtons(center), std::vector<CString>{"OK"});
    EXPECT_TRUE(PressCaption(center, "OK"));
    AfxPumpUntilIdle();
    EXPECT_EQ(m_frame->Program().GetMessageCenter(), nullptr) << "OK closes a message that is no error";
    EXPECT_EQ(m_frame->Program().m_nMsgCenterResult, int(COrnMsgCenter::kOk));
}

TEST(IsSingleCharTest, OnlyThatOneCharacterAlone) {
    struct Case {
        const char* text;
        char c;
        bool single;
    };
    // "AB" begins with the right character but is too long, and an empty text has no character to
    // match.
    for (const Case& c : {Case{"A", 'A', true}, Case{"AB", 'A', false}, Case{"", 'A', false}, Case{"B", 'A', false}})
        EXPECT_EQ(IsSingleChar(c.text, c.c), c.single) << '"' << c.text << "\" '" << c.c << "'";
}
}  // namespace
