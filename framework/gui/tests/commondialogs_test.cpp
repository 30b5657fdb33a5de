/*
 * Runs the file, colour, font and print dialogs, the clipboard and file dropping without a user at
 * the screen. For a modal dialog, a CModalResponderScope holds a lambda that receives the
 * CModalRequest raised by DoModal, casts its window to the dialog expected, sets the choice and
 * returns the button's result. The scope has to exist before DoModal is called, and where a test
 * opens a second one, that one answers the calls after it. The checks then read the choice back
 * through the dialog's getters.
 */
#include <cstring>
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>
#include <QWidget>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include "framework/gui/clipboard.h"
#include "framework/gui/colordialog.h"
#include "framework/gui/dropfiles.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/fontdialog.h"
#include "framework/gui/modal.h"
#include "framework/gui/printdialog.h"
#include "framework/gui/wnd.h"
#include "framework/gui/tests/support/guitest.h"

namespace {
using CommonDialogsTest = GuiTest;

// Records the paths dropped on the window, in the order of the drop. The list grows with each drop
// and is not cleared between them.
class CDropTarget : public CWnd {
public:
    std::vector<CString> m_files;

protected:
    void OnDropFiles(HDROP hDrop) override {
        // Index 0xFFFFFFFF asks for the number of files instead of a name.
        UINT count = DragQueryFile(hDrop, 0xFFFFFFFFu, nullptr, 0);
        for (UINT i = 0; i < count; ++i) {
            char name[260];
            UINT length = DragQueryFile(hDrop, i, name, sizeof name);
            // With a null buffer the call returns the length needed, without the terminator. The
            // two lengths agree only if the whole name fitted into the 260 bytes.
            EXPECT_EQ(length, DragQueryFile(hDrop, i, nullptr, 0));
            m_files.emplace_back(name);
        }
        // Releases the drop, so it comes after the last name is read and hDrop is not used again.
        DragFinish(hDrop);
    }
};
}  // namespace

TEST_F(CommonDialogsTest, AFileDialogAnsweredByTheResponderGivesThePathItsParts) {
    CFileDialog dlg(FALSE, "OVK", "part", OFN_OVERWRITEPROMPT,
                    "Part Programs (*.ovk)|*.ovk;*.OVK|All Files (*.*)|*.*||");
    // Descriptions and patterns alternate between the "|" signs and "||" ends the list, so the
    // string above gives two pairs.
    auto filters = dlg.GetFilters();
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[0].second, "*.ovk;*.OVK");
    EXPECT_EQ(filters[1].first, "All Files (*.*)");
    EXPECT_EQ(dlg.GetNameFilters(), (std::vector<CString>{"Part Programs (*.ovk *.OVK)", "All Files (*.*)"}))
        << "the patterns in brackets once";
    CModalResponderScope responder([](CModalRequest& r) -> INT_PTR {
        auto* file = dynamic_cast<CFileDialog*>(r.window);
        EXPECT_NE(file, nullptr);
        EXPECT_FALSE(file->IsOpenDialog());
        // The path has no extension, so the default one given to the constructor is added in its
        // own case: "bracket" becomes "bracket.OVK".
        file->SetSelectedPaths({"/data/programs/bracket"});
        return IDOK;
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetPathName(), "/data/programs/bracket.OVK");
    EXPECT_EQ(dlg.GetFileName(), "bracket.OVK");
    EXPECT_EQ(dlg.GetFileTitle(), "bracket");
    EXPECT_EQ(dlg.GetFileExt(), "OVK");
    EXPECT_EQ(dlg.GetFolderPath(), "/data/programs");

    CFileDialog open(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT);
    // The first responder is still in scope here; the newer one takes over, otherwise its
    // IsOpenDialog check would fail for this dialog.
    CModalResponderScope several([](CModalRequest& r) -> INT_PTR {
        dynamic_cast<CFileDialog*>(r.window)->SetSelectedPaths({"/a/1.txt", "/a/2.txt"});
        return IDOK;
    });
    ASSERT_EQ(open.DoModal(), IDOK);
    std::vector<CString> names;
    // GetNextPathName moves pos on to the next path and makes it null after the last, which ends
    // the loop.
    for (POSITION pos = open.GetStartPosition(); pos;) names.push_back(open.GetNextPathName(pos));
    EXPECT_EQ(names, (std::vector<CString>{"/a/1.txt", "/a/2.txt"}));
}

TEST_F(CommonDialogsTest, TheDialogShowsEachFiltersPatternsOnceAfterItsDescription) {
    // A closing bracket that lists patterns gives way to the filter's real ones: the ASCII text
    // names *.csv but filters on three other patterns, so those three are shown. "(old)" holds no
    // pattern, so it stays and "(*.bmp)" is added after it.
    const struct {
        const char* filter;
        const char* shown;
    } cases[] = {
        {"Ornvik (*.ovk)|*.ovk||", "Ornvik (*.ovk)"},
        {"Stylus db|*.db||", "Stylus db (*.db)"},
        {"Inspection File (*.OVK) |*.OVK||", "Inspection File (*.OVK)"},
        {"ASCII Text (*.ASC, *.lda, *.txt, *.csv)|*.ASC; *.lda;*.txt||", "ASCII Text (*.ASC *.lda *.txt)"},
        {"Pictures (old)|*.bmp||", "Pictures (old) (*.bmp)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFileDialog(TRUE, nullptr, nullptr, 0, c.filter).GetNameFilters(), std::vector<CString>{c.shown})
            << c.filter;
}

TEST_F(CommonDialogsTest, AColourDialogReturnsTheChosenColourOrKeepsItsOwn) {
    CColorDialog dlg(RGB(255, 0, 0));
    CModalResponderScope cancel([](CModalRequest&) -> INT_PTR { return IDCANCEL; });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.GetColor(), RGB(255, 0, 0));
    // The same dialog object runs a second time, so the colour kept after Cancel is also the one
    // this choice replaces.
    CModalResponderScope choose([](CModalRequest& r) -> INT_PTR {
        dynamic_cast<CColorDialog*>(r.window)->SetCurrentColor(RGB(0, 128, 255));
        return IDOK;
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetColor(), RGB(0, 128, 255));
}

// The printer a print set-up chose prints the later direct jobs; a file set up for them still wins.
TEST_F(CommonDialogsTest, TheProgramsPrinterPrintsTheDirectJobs) {
    CPrintDialog::SetProgramPrinter("Shop Printer");
    CPrintDialog direct(FALSE);
    // No responder is in scope, so GetDefaults has to fill in the printer without opening a
    // dialog.
    ASSERT_TRUE(direct.GetDefaults());
    EXPECT_EQ(direct.GetDeviceName(), "Shop Printer");
    EXPECT_EQ(direct.GetOutputFile(), "");
    CPrintDialog::SetDefaultOutputFile("/tmp/job.pdf");
    CPrintDialog toFile(FALSE);
    ASSERT_TRUE(toFile.GetDefaults());
    EXPECT_EQ(toFile.GetOutputFile(), "/tmp/job.pdf");
    // Both settings are static and belong to no single dialog, so they are emptied here to keep
    // them from reaching later tests.
    CPrintDialog::SetDefaultOutputFile("");
    CPrintDialog::SetProgramPrinter("");
}

TEST_F(CommonDialogsTest, AFontDialogWithEffectsTakesItsColourFromTheColourDialogThatFollows) {
    LOGFONT initial;
    initial.lfHeight = -16;
    std::strcpy(initial.lfFaceName, "Arial");
    // The two answers and the flags are the input of a run; the other fields are what it must
    // give, with colourDialogs counting how often a colour dialog opened.
    struct Case {
        INT_PTR fontAnswer, colourAnswer;
        DWORD flags;
        INT_PTR result;
        int colourDialogs;
        COLORREF colour;
        LONG height;
    };
    // The colour dialog follows only when CF_EFFECTS is set and the font was accepted. In the
    // second row its Cancel keeps red, yet the result is IDOK and the height -24. In the last row
    // the font's own Cancel drops the -24 set by the responder and gives back -16.
    const Case cases[] = {
        {IDOK, IDOK, CF_EFFECTS | CF_SCREENFONTS, IDOK, 1, RGB(0, 128, 255), -24},
        {IDOK, IDCANCEL, CF_EFFECTS | CF_SCREENFONTS, IDOK, 1, RGB(255, 0, 0), -24},
        {IDOK, IDOK, CF_SCREENFONTS, IDOK, 0, RGB(255, 0, 0), -24},
        {IDCANCEL, IDOK, CF_EFFECTS | CF_SCREENFONTS, IDCANCEL, 0, RGB(255, 0, 0), -16},
    };
    for (const Case& c : cases) {
        CFontDialog dlg(&initial, c.flags);
        dlg.m_cf.rgbColors = RGB(255, 0, 0);
        int colourDialogs = 0;
        CString shownFace;
        // One responder serves both dialogs and tells them apart by the type of the window.
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (auto* font = dynamic_cast<CFontDialog*>(r.window)) {
                LOGFONT lf;
                font->GetCurrentFont(&lf);
                shownFace = lf.lfFaceName;
                lf.lfHeight = -24;
                font->SetCurrentFont(lf);
                return c.fontAnswer;
            }
            auto* colour = dynamic_cast<CColorDialog*>(r.window);
            EXPECT_NE(colour, nullptr) << r.Describe();
            // EXPECT_NE does not stop the lambda, so an unexpected window has to leave here before
            // the pointer is used.
            if (!colour) return IDCANCEL;
            ++colourDialogs;
            EXPECT_EQ(colour->GetColor(), RGB(255, 0, 0)) << "it opens on the font's colour";
            colour->SetCurrentColor(RGB(0, 128, 255));
            return c.colourAnswer;
        });
        EXPECT_EQ(dlg.DoModal(), c.result);
        EXPECT_EQ(shownFace, "Arial");
        EXPECT_EQ(colourDialogs, c.colourDialogs);
        EXPECT_EQ(dlg.GetColor(), c.colour);
        LOGFONT chosen;
        dlg.GetCurrentFont(&chosen);
        EXPECT_EQ(chosen.lfHeight, c.height);
    }
}

TEST_F(CommonDialogsTest, UnansweredCommonDialogsFailTheTest) {
    CColorDialog dlg;
    INT_PTR result = 0;
    // Passes only if the call adds exactly one non-fatal failure whose text contains the class
    // name. The result starts at 0, so the IDCANCEL below must come from DoModal.
    EXPECT_NONFATAL_FAILURE(result = dlg.DoModal(), "CColorDialog");
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(CommonDialogsTest, TheClipboardKeepsTextAndPrivateFormats) {
    ASSERT_TRUE(AfxSetClipboardText("X 1.0000, Y 2.0000"));
    EXPECT_EQ(AfxGetClipboardText(), "X 1.0000, Y 2.0000");
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    UINT library = RegisterClipboardFormat("Library");
    // Registered formats are numbered from 0xC000 up, clear of the standard ones such as CF_TEXT,
    // and the same name gives the same number again.
    EXPECT_GE(library, 0xC000u);
    EXPECT_EQ(RegisterClipboardFormat("Library"), library);
    EXPECT_FALSE(IsClipboardFormatAvailable(library));
    // The zero inside the data shows that it is kept by its length and not cut off like a string.
    std::vector<BYTE> data{1, 2, 0, 255};
    ASSERT_TRUE(AfxSetClipboardData(library, data));
    std::vector<BYTE> back;
    ASSERT_TRUE(AfxGetClipboardData(library, back));
    EXPECT_EQ(back, data);
    EXPECT_FALSE(AfxGetClipboardData(RegisterClipboardFormat("Other"), back));
}

TEST_F(CommonDialogsTest, FilesDroppedOntoAWindowReachOnDropFiles) {
    CDropTarget target;
    ASSERT_TRUE(target.Create(nullptr, "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 200), nullptr, 0));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile("/parts/a b.ovk"), QUrl::fromLocalFile("/parts/c.OVK")});
    // A drag enters the window before it drops there.
    auto dragAndDrop = [&] {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target.GetSafeHwnd(), &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target.GetSafeHwnd(), &drop);
    };
    dragAndDrop();
    // Until DragAcceptFiles is called, the same drag and drop must not reach OnDropFiles.
    EXPECT_TRUE(target.m_files.empty());
    target.DragAcceptFiles();
    dragAndDrop();
    // Exactly two names also shows that the refused drop was not delivered late.
    EXPECT_EQ(target.m_files, (std::vector<CString>{"/parts/a b.ovk", "/parts/c.OVK"}));
}
