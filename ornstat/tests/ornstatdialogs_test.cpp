// The folder check, the file-locations dialog and the help viewer, answered as a user answers them.
#include <gtest/gtest.h>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <fstream>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/folderdialog.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/winapp.h"
#include "ornstat/filelocationsdlg.h"
#include "ornstat/folderverify.h"
#include "ornstat/helpviewerdlg.h"
#include "ornstattest.h"

namespace {
// Scripted replies stand in for the user. VerifyFolderPath gets callbacks that hand out prepared
// answers, while modal windows reach a CModalResponderScope handler that works on them and returns
// a result code. The folder questions and message box texts are recorded, so a test can compare
// what was asked with what ended up on disk, in the profile or in the controls. In the folder and
// file-locations tests a question without a prepared answer fails the test and is refused.
// Expected paths are built on Root(), which ends in a slash.
CString Root() {
    CString root = AfxGetDataRoot();
    // "/x" becomes "/x/" and "/" stays as it is, so callers can append "Data" directly.
    return root.back() == '/' ? root : root + "/";
}

// Answers the questions in turn and records them.
struct Script {
    explicit Script(std::vector<bool> a = {}) : answers(std::move(a)) {}
    std::vector<bool> answers;
    std::vector<CString> asked;
    // Both callbacks hold this, so the Script must stay alive and in place while they are used.
    // The first takes the next answer; the second needs none and only records its text, in the
    // same list.
    CFolderQuestions Questions() {
        return {[this](const CString& text) {
                    asked.push_back(text);
                    // Must come before front(), which is undefined on an empty vector.
                    if (answers.empty()) {
                        ADD_FAILURE() << "unexpected question: " << text;
                        return false;
                    }
                    bool a = answers.front();
                    answers.erase(answers.begin());
                    return a;
                },
                [this](const CString& text) { asked.push_back(text); }};
    }
};

// Binary mode keeps the "\r\n" of the texts as written. A failed assertion leaves this helper
// only, and the calling test goes on.
void WriteFile(const CString& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    ASSERT_TRUE(out.good()) << path;
}
}  // namespace

TEST(FolderCheck, MissingFoldersAreCreatedOnRequest) {
    ASSERT_TRUE(AfxEnsureFolder(Root() + "Data"));
    // Data exists, so two levels are missing, SPC and Deep, and each costs one question.
    Script yes({true, true});
    EXPECT_EQ(VerifyFolderPath(Root() + "Data/SPC/Deep", yes.Questions()), Root() + "Data/SPC/Deep/");
    EXPECT_TRUE(FolderExists(Root() + "Data/SPC/Deep"));
    ASSERT_EQ(yes.asked.size(), 2u);
    EXPECT_EQ(yes.asked[0], "Failed to find " + Root() + "Data/SPC\nDo you want to create the directory SPC");

    // One refusal ends the walk: Deep is not asked about, and the result falls back to Data/, the
    // last folder that exists.
    Script no({false});
    EXPECT_EQ(VerifyFolderPath(Root() + "Data/Other/Deep", no.Questions()), Root() + "Data/");
    EXPECT_FALSE(FolderExists(Root() + "Data/Other"));
}

TEST(FolderCheck, DrivesAndRelativeTextsGoUnderTheDataRoot) {
    Script drive({true, true, true});
    EXPECT_EQ(VerifyFolderPath("d:\\Data\\SPC", drive.Questions()), Root() + "Data/SPC/");
    ASSERT_EQ(drive.asked.size(), 3u);
    EXPECT_EQ(drive.asked[0], "Failed to find drive d:\nChange to current " + Root() + "?");
    // Has no answers, so it relies on the drive case above having left Data/SPC in place.
    Script relative;
    EXPECT_EQ(VerifyFolderPath("Data\\SPC", relative.Questions()), Root() + "Data/SPC/");
    EXPECT_TRUE(relative.asked.empty());
    Script plain;
    EXPECT_EQ(VerifyFolderPath(Root() + "Data", plain.Questions()), Root() + "Data/") << "ends with a separator";
    // Refusing the change of drive gives "/", not the data root.
    Script refused({false});
    EXPECT_EQ(VerifyFolderPath("c:", refused.Questions()), "/");
}

class FileLocations : public OrnStatTest {
protected:
    void SetUp() override {
        OrnStatTest::SetUp();
        // A missing folder would raise a question when the dialog opens, and tests that call
        // Run({}) have no answer for it.
        for (int i = 0; i < CFileLocationsDlg::kFolders; ++i) ASSERT_TRUE(AfxEnsureFolder(CFileLocationsDlg::DefaultFolder(i)));
    }
    // Runs the dialog; questions get the answers in turn, the dialog itself goes to the function.
    void Run(std::vector<int> answers, const std::function<INT_PTR(CFileLocationsDlg&)>& onDialog) {
        // The handler can be entered again while onDialog runs, because a button pressed there may
        // open a message box or the folder picker. It is installed before the dialog exists and
        // outlives it.
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                asked.push_back(r.text);
                if (answers.empty()) {
                    ADD_FAILURE() << "unexpected box: " << r.text;
                    return IDNO;
                }
                int a = answers.front();
                answers.erase(answers.begin());
                return a;
            }
            // browseTo is read when the picker opens, so a test sets it just before pressing the
            // browse button.
            if (auto* folder = dynamic_cast<CFolderDialog*>(r.window)) {
                folder->SetFolderPath(browseTo);
                return IDOK;
            }
            auto* dialog = dynamic_cast<CFileLocationsDlg*>(r.window);
            if (!dialog) return IDCANCEL;
            return onDialog(*dialog);
        });
        CFileLocationsDlg dialog;
        dialog.DoModal();
    }
    std::vector<CString> asked;
    CString browseTo;
};

TEST_F(FileLocations, AStoredFolderWithTwoMissingFoldersIsCreatedOrCut) {
    ASSERT_TRUE(AfxEnsureFolder(Root() + "Keep"));
    AfxGetProfile().WriteProfileString("File Locations", "Default SPC Dir", (Root() + "Keep/One/Two").c_str());
    // Both answers are used up before the callback sees the dialog: One and Two are missing below
    // Keep, and the folder it shows is already the checked one, with a separator added to the
    // stored text.
    Run({IDYES, IDYES}, [&](CFileLocationsDlg& d) {
        EXPECT_EQ(d.m_folders[1], Root() + "Keep/One/Two/");
        CString shown;
        d.GetDlgItemText(1009, shown);
        EXPECT_EQ(shown, d.m_folders[1]);
        return IDCANCEL;
    });
    // The run ended with IDCANCEL, yet the created folders stay.
    EXPECT_TRUE(FolderExists(Root() + "Keep/One/Two"));
    AfxGetProfile().WriteProfileString("File Locations", "Default SPC Dir", (Root() + "Keep/Three/Four").c_str());
    Run({IDNO}, [&](CFileLocationsDlg& d) {
        CString shown;
        d.GetDlgItemText(1009, shown);
        EXPECT_EQ(shown, Root() + "Keep/");
        // Pressing the button runs the dialog's own OK handling, so the shortened path replaces
        // the stored Keep/Three/Four.
        PressButton(&d, IDOK);
        return IDOK;
    });
    EXPECT_EQ(AfxGetProfile().GetProfileString("File Locations", "Default SPC Dir", ""), Root() + "Keep/");
}

TEST_F(FileLocations, BrowsingToTheShownFolderChangesNothing) {
    Run({}, [&](CFileLocationsDlg& d) {
        // Picking the folder already shown must leave m_modified false. Cancel then closes without
        // a box, which Run({}) would report as a failure.
        browseTo = d.m_folders[2];
        PressButton(&d, 1082);
        EXPECT_FALSE(d.m_modified);
        PressButton(&d, IDCANCEL);
        return IDCANCEL;
    });
    EXPECT_TRUE(asked.empty());
    // The first Cancel is answered No and keeps the dialog open, the second is answered Yes, so
    // the same question is recorded twice.
    Run({IDNO, IDYES}, [&](CFileLocationsDlg& d) {
        browseTo = Root();
        PressButton(&d, 1082);
        EXPECT_TRUE(d.m_modified);
        PressButton(&d, IDCANCEL);
        EXPECT_TRUE(d.IsWindowVisible()) << "No keeps the dialog open";
        PressButton(&d, IDCANCEL);
        return IDCANCEL;
    });
    EXPECT_EQ(asked, (std::vector<CString>(2, "Do you wish to close without saving your changes?")));
    // "none" is the fallback for a key that is not stored, so getting it back shows that the
    // abandoned change was not written.
    EXPECT_EQ(AfxGetProfile().GetProfileString("File Locations", "Default ASCII Dir", "none"), "none");
}

TEST_F(FileLocations, TheInterfaceChoosesWhichFolderIsOpen) {
    Run({}, [&](CFileLocationsDlg& d) {
        EXPECT_EQ(d.m_interface, 2);
        EXPECT_FALSE(d.GetDlgItem(1011)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(1012)->IsWindowEnabled());
        // Moves the choice from 2 to 1, which opens 1012 and its button 1088 but leaves 1011
        // closed.
        PressButton(&d, 1085);
        EXPECT_EQ(d.m_interface, 1);
        EXPECT_TRUE(d.GetDlgItem(1012)->IsWindowEnabled());
        EXPECT_TRUE(d.GetDlgItem(1088)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(1011)->IsWindowEnabled());
        // Asking the dialog's widget for its focus child works even when the window is not the
        // active one.
        EXPECT_EQ(d.GetSafeHwnd()->focusWidget(), d.GetDlgItem(1012)->GetSafeHwnd()) << "the focus moves there";
        EXPECT_EQ(d.m_helpLine, "Locate the folder where OrnCAD stores the OrnStat, SPC data.");
        PressButton(&d, IDOK);
        return IDOK;
    });
    EXPECT_EQ(AfxGetProfile().GetProfileInt("File Locations", "Interface", -1), 1);
}

class HelpViewer : public OrnStatTest {
protected:
    void SetUp() override {
        OrnStatTest::SetUp();
        folder = Root() + "help/";
        ASSERT_TRUE(AfxEnsureFolder(folder));
        // The first line is not a topic, so two entries are listed. Gone names a file that is not
        // written, for the failure case.
        WriteFile(folder + "Index.csv", "Array,3\r\nCharts, 1, charts.rtf\r\nGone,2,gone.rtf\r\n");
        WriteFile(folder + "charts.rtf",
                  "{\\rtf1{\\colortbl ;\\red0\\green0\\blue255;}Charts \\b bold\\b0  and {\\cf1 blue}\\par}");
    }
    QTextDocument* Document(CHelpViewerDlg& d) {
        return qobject_cast<QPlainTextEdit*>(d.GetDlgItem(1093)->GetSafeHwnd())->document();
    }
    void Run(const std::function<void(CHelpViewerDlg&)>& onDialog) {
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                boxes.push_back(r.text);
                return IDOK;
            }
            if (auto* d = dynamic_cast<CHelpViewerDlg*>(r.window)) onDialog(*d);
            return IDOK;
        });
        CHelpViewerDlg viewer;
        // Set before DoModal, so the viewer looks for Index.csv in the test's folder.
        viewer.m_helpFolder = folder;
        viewer.DoModal();
    }
    CString folder;
    std::vector<CString> boxes;
};

TEST_F(HelpViewer, ShowsATopicWithItsFormats) {
    Run([&](CHelpViewerDlg& d) {
        CTreeCtrl* tree = static_cast<CTreeCtrl*>(d.GetDlgItem(1001));
        ASSERT_EQ(tree->GetCount(), 2u);
        HTREEITEM charts = tree->GetRootItem();
        EXPECT_EQ(tree->GetItemText(charts), "Charts");
        tree->SelectItem(charts);
        PressButton(&d, 1080);
        QTextDocument* doc = Document(d);
        EXPECT_EQ(doc->firstBlock().text(), "Charts bold and blue");
        bool bold = false, blue = false;
        // Qt splits a block into fragments of equal format, so the bold and the blue word each
        // form one. In the source "\b0  and" has two blanks: the first ends the control word, the
        // second is text.
        for (QTextBlock::iterator it = doc->firstBlock().begin(); !it.atEnd(); ++it) {
            bold |= it.fragment().text() == "bold" && it.fragment().charFormat().fontWeight() == QFont::Bold;
            blue |= it.fragment().text() == "blue" && it.fragment().charFormat().foreground().color() == QColor(0, 0, 255);
        }
        EXPECT_TRUE(bold);
        EXPECT_TRUE(blue);

        // The second topic, Gone, has no file: one box appears and the earlier text stays.
        tree->SelectItem(tree->GetNextSiblingItem(charts));
        PressButton(&d, 1080);
        EXPECT_EQ(boxes, (std::vector<CString>{"Can not locate help file"}));
        EXPECT_EQ(doc->firstBlock().text(), "Charts bold and blue") << "the view keeps its text";
    });
}

TEST_F(HelpViewer, AMissingIndexIsToldAndListsNothing) {
    // SetUp has written the index, so it is removed again before the viewer opens.
    ASSERT_EQ(std::remove((folder + "Index.csv").c_str()), 0);
    Run([&](CHelpViewerDlg& d) { EXPECT_EQ(static_cast<CTreeCtrl*>(d.GetDlgItem(1001))->GetCount(), 0u); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Index.csv"), CString::npos);
}

TEST_F(HelpViewer, TheHelpPointerAsksForTheTreesTopic) {
    Open(WriteDatabase("ref.OZQ", {ReferenceHeader()}));
    PressButton(dlg.get(), 1062);
    // Stays -1 if no viewer opens, so the final check also proves that one did.
    int startTopic = -1;
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        if (auto* d = dynamic_cast<CHelpViewerDlg*>(r.window)) startTopic = d->m_startTopic;
        return IDOK;
    });
    // With help switched on by 1062, selecting a tree entry opens the viewer on topic 10.
    Select(Child(Header("Dia"), 2));
    EXPECT_EQ(startTopic, 10);
}
