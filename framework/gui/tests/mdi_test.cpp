// The multiple-document frame: templates, commands routed to the active document, saving and opening
// through the archive, the recent-file list in the profile, and the save question on closing.
#include <gtest/gtest.h>
#include <QWidget>
#include <fstream>
#include <vector>
#include "framework/core/archive.h"
#include "framework/core/profile.h"
#include "framework/gui/docapp.h"
#include "framework/gui/docids.h"
#include "framework/gui/doctemplate.h"
#include "framework/gui/docview.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/mdiframe.h"
#include "framework/gui/menu.h"
#include "framework/gui/tests/support/guitest.h"
#include "testhome.h"

namespace {
constexpr UINT ID_BUMP = 41001;
constexpr UINT IDR_MAIN = 41100, IDR_NOTE = 41101;

// This menu has a single popup, so nothing stands at position 1 while it is the one on show.
const CMenuRegistration kMainMenu(IDR_MAIN, {{MF_POPUP, 0, "&File"}, {MF_STRING, ID_FILE_NEW, "&New"},
                                             {MF_STRING, ID_FILE_OPEN, "&Open..."},
                                             {MF_STRING, ID_FILE_MRU_FILE1, "Recent File"}, {MF_END, 0, nullptr}});
// Position 1 holds the &Note popup, which kMainMenu does not have. The first test reads the text
// at that position to tell which of the two menus the frame shows.
const CMenuRegistration kNoteMenu(IDR_NOTE, {{MF_POPUP, 0, "&File"}, {MF_STRING, ID_FILE_NEW, "&New"},
                                             {MF_STRING, ID_FILE_CLOSE, "&Close"}, {MF_STRING, ID_FILE_SAVE, "&Save"},
                                             {MF_STRING, ID_FILE_MRU_FILE1, "Recent File"}, {MF_END, 0, nullptr},
                                             {MF_POPUP, 0, "&Note"}, {MF_STRING, ID_BUMP, "&Bump"}, {MF_END, 0, nullptr}});

class CNoteDoc : public CDocument {
    DECLARE_DYNCREATE(CNoteDoc)
public:
    // The whole file format is one LONG, written and read in the same place. A file holding fewer
    // bytes than that cannot be read to its end, which the damaged-file test relies on.
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) ar << m_count;
        else ar >> m_count;
    }
    void DeleteContents() override { m_count = 0; }
    LONG m_count = 0;

protected:
    // Runs only through the message map, when ID_BUMP is routed to this document. The modified
    // flag is what later brings up the save question, and nullptr leaves no view out of the
    // update, so each bump also raises m_updates in the note's view.
    void OnBump() {
        ++m_count;
        SetModifiedFlag();
        UpdateAllViews(nullptr);
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CNoteDoc, CDocument)
BEGIN_MESSAGE_MAP(CNoteDoc, CDocument)
    ON_COMMAND(ID_BUMP, OnBump)
END_MESSAGE_MAP()

class CNoteView : public CView {
    DECLARE_DYNCREATE(CNoteView)
public:
    void OnDraw(CDC*) override {}
    void OnUpdate(CView*, LPARAM, CObject*) override { ++m_updates; }
    // Keeps the history of activations in order. The check inside holds for every call in every
    // test that opens a note: the view is named as the one being activated exactly when bActivate
    // is true.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView*) override {
        EXPECT_EQ(bActivate != FALSE, pActivateView == this);
        m_activations.push_back(bActivate != FALSE);
    }
    int m_updates = 0;
    std::vector<bool> m_activations;
};
IMPLEMENT_DYNCREATE(CNoteView, CView)

class MdiTest : public GuiTest {
protected:
    // The order matters: the profile is chosen before the recent-file settings are loaded from it,
    // and the template is registered before a test can send ID_FILE_NEW. The frame is made the
    // main window last, once it has loaded.
    void SetUp() override {
        GuiTest::SetUp();
        AfxSetProfile("Ornvik Test", "MdiTest");
        app = std::make_unique<CDocWinApp>("MdiTest");
        app->LoadStdProfileSettings(6);
        app->AddDocTemplate(new CMultiDocTemplate(IDR_NOTE, "\nNote\nNote\nNote Files (*.NTE)\n.NTE\nNote.Document\nNote",
                                                  RUNTIME_CLASS(CNoteDoc), RUNTIME_CLASS(CMDIChildWnd),
                                                  RUNTIME_CLASS(CNoteView)));
        frame = new CMDIFrameWnd;
        ASSERT_TRUE(frame->LoadFrame(IDR_MAIN));
        app->m_pMainWnd = frame;
    }
    // A test may end with a modified note open, so the close runs under a responder that answers
    // No and the changes are dropped. The frame object belongs to the fixture and is deleted after
    // its window is closed, while the application still exists.
    void TearDown() override {
        if (frame->IsWindow()) {
            CModalResponderScope no([](CModalRequest&) { return INT_PTR(IDNO); });
            frame->SendMessage(WM_CLOSE);
        }
        delete frame;
        app.reset();
        GuiTest::TearDown();
    }
    void Command(UINT id) { frame->SendMessage(WM_COMMAND, id, 0); }
    // Gives null when no child window is open, and also when the active document is not a
    // CNoteDoc. The tests use null to mean that nothing is open.
    CNoteDoc* Active() {
        CMDIChildWnd* child = frame->MDIGetActive();
        return child ? dynamic_cast<CNoteDoc*>(child->GetActiveDocument()) : nullptr;
    }
    // Asks the frame for the state of a command without running it. TRUE disables a command that
    // nothing on the route handles, so ID_BUMP reads as disabled until a note is active.
    bool Enabled(UINT id) {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(frame, TRUE);
        return ui.m_bEnabled;
    }
    std::unique_ptr<CDocWinApp> app;
    CMDIFrameWnd* frame = nullptr;
};

TEST_F(MdiTest, CommandsReachTheActiveDocumentAndAreDisabledWithoutOne) {
    EXPECT_FALSE(Enabled(ID_BUMP));
    Command(ID_FILE_NEW);
    Command(ID_FILE_NEW);
    ASSERT_EQ(frame->GetChildFrames().size(), 2u);
    CNoteDoc* second = Active();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetTitle(), "Note2");
    CString title;
    frame->GetWindowText(title);
    EXPECT_EQ(title, "MdiTest - Note2");
    EXPECT_TRUE(Enabled(ID_BUMP));
    Command(ID_BUMP);
    EXPECT_EQ(second->m_count, 1);
    // One update comes from opening the note and one from the bump.
    EXPECT_EQ(dynamic_cast<CNoteView*>(second->GetViews().front())->m_updates, 2);
    // The front child is the one opened first, so this moves back to Note1. The next bump must
    // raise Note1 from 0 to 1 and leave the second note at 1.
    frame->MDIActivate(frame->GetChildFrames().front());
    Command(ID_BUMP);
    EXPECT_EQ(Active()->GetTitle(), "Note1");
    EXPECT_EQ(Active()->m_count, 1);
    EXPECT_EQ(second->m_count, 1);
    CString menuText;
    frame->GetMenu()->GetMenuString(1, menuText, MF_BYPOSITION);
    EXPECT_EQ(menuText, "&Note") << "the document type's menu shows while one is active";
}

TEST_F(MdiTest, AViewHearsWhenItBecomesActiveAndWhenAnotherDoes) {
    Command(ID_FILE_NEW);
    auto* first = dynamic_cast<CNoteView*>(Active()->GetViews().front());
    Command(ID_FILE_NEW);
    auto* second = dynamic_cast<CNoteView*>(Active()->GetViews().front());
    ASSERT_NE(first, second);
    frame->MDIActivate(frame->GetChildFrames().front());
    // The first view is activated on opening, deactivated when the second note opens, and
    // activated again by MDIActivate. The second view sees only its opening and that last switch.
    EXPECT_EQ(first->m_activations, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(second->m_activations, (std::vector<bool>{true, false}));
    // Closing the active window makes the other one active.
    frame->GetChildFrames().front()->SendMessage(WM_CLOSE);
    EXPECT_EQ(second->m_activations, (std::vector<bool>{true, false, true}));
}

TEST_F(MdiTest, ANewDocumentsWindowTakesThreeQuartersOfTheFrame) {
    // The frame gets its size before the note is opened, because the child's size is taken from
    // it. Three quarters of 1000 by 720 is 750 by 540; the limits of 700 and 500 below leave room
    // for the frame's own borders and bars.
    frame->MoveWindow(0, 0, 1000, 720);
    Command(ID_FILE_NEW);
    frame->ShowWindow(SW_SHOW);
    AfxPumpUntilIdle();
    CMDIChildWnd* child = frame->MDIGetActive();
    ASSERT_NE(child, nullptr);
    // The child sits inside a wrapping widget, and it is the outer size of that widget that is
    // measured.
    const QWidget* sub = child->GetSafeHwnd()->parentWidget();
    EXPECT_GE(sub->width(), 700);
    EXPECT_GE(sub->height(), 500);
}

TEST_F(MdiTest, SaveOpenAndTheRecentFileListInTheProfile) {
    const CString path = CString(TestHome()) + "/one.NTE";
    Command(ID_FILE_NEW);
    Command(ID_BUMP);
    Command(ID_BUMP);
    {
        // The first save of an untitled note asks for a file name. The responder puts the path
        // into the dialog before answering OK. It lasts only for this block, so no later step can
        // lean on it to answer a question.
        CModalResponderScope save([&](CModalRequest& r) {
            if (auto* dlg = dynamic_cast<CFileDialog*>(r.window)) dlg->SetSelectedPaths({path});
            return INT_PTR(IDOK);
        });
        Command(ID_FILE_SAVE);
    }
    // Saving clears the modified flag, which is why the close below goes through with no responder
    // in place.
    EXPECT_FALSE(Active()->IsModified());
    EXPECT_EQ(Active()->GetTitle(), "one.NTE");
    EXPECT_EQ(AfxGetProfile().GetProfileString("Recent File List", "File1", ""), path);
    Command(ID_FILE_CLOSE);
    EXPECT_EQ(Active(), nullptr);
    // No note is open here, so the frame or the application has to handle the command. The count
    // of 2 can then come only from the file, since a new note starts at 0.
    Command(ID_FILE_MRU_FILE1);
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->m_count, 2);
    // The same file again activates the open document.
    CDocument* open = Active();
    // The pointers are compared, so a second document with equal contents would not pass.
    EXPECT_EQ(app->OpenDocumentFile(path.c_str()), open);
    EXPECT_EQ(frame->GetChildFrames().size(), 1u);
}

TEST_F(MdiTest, ADamagedFileGivesItsMessageAndOpensNothing) {
    const CString path = CString(TestHome()) + "/bad.NTE";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is opened below. Its single byte is too short for the LONG that Serialize reads.
    std::ofstream(path.c_str()) << "x";
    CString shown;
    CModalResponderScope answer([&](CModalRequest& r) {
        shown = r.text;
        return INT_PTR(IDOK);
    });
    EXPECT_EQ(app->OpenDocumentFile(path.c_str()), nullptr);
    EXPECT_FALSE(shown.empty());
    EXPECT_TRUE(frame->GetChildFrames().empty());
}

TEST_F(MdiTest, ClosingAModifiedDocumentAsksAndCancelKeepsIt) {
    Command(ID_FILE_NEW);
    Command(ID_BUMP);
    CString asked;
    // The responder captures this by reference, so changing it later changes the reply without
    // installing another responder.
    INT_PTR answer = IDCANCEL;
    CModalResponderScope respond([&](CModalRequest& r) {
        asked = r.text;
        return answer;
    });
    // One Cancel stops the closing of the whole frame: its window and the note both stay.
    frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(asked, "Save changes to Note1?");
    ASSERT_TRUE(frame->IsWindow());
    EXPECT_NE(Active(), nullptr);
    // With No the same unsaved note closes and its change is dropped.
    answer = IDNO;
    Command(ID_FILE_CLOSE);
    EXPECT_EQ(Active(), nullptr);
}
}  // namespace
