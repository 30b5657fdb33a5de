/*
 * Drives the File commands of the main window and compares the program's records, the files on
 * disk and the questions asked. Modal dialogs are answered by responder scopes, which must be
 * alive while a command runs and end before another way of answering is wanted. The linked block
 * tests build a program, save it, and then have it opened again from the recent list against a
 * library written in between. Opening or starting a program replaces the records, so the tests
 * fetch the program object anew before they look at the result.
 */
#include <gtest/gtest.h>
#include "apptest.h"
#include "framework/core/coll.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/modal.h"
#include "framework/gui/msgbox.h"
#include "ornvik/app/headerdialog.h"
#include "ornvik/app/progheader.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/program/libraryindex.h"

namespace {
// A null program counts as having no points. The callback returns true for every step so that the
// walk goes on to the end of the list.
int CountPoints(const MainObject* program) {
    int n = 0;
    if (program) program->ForEachStep([&](ent_tp& s) {
        n += s.kind == 1;
        return true;
    });
    return n;
}

// File/Save under the name in the inspection folder; the path.
CString SaveInInspections(MainWnd& frame, const char* name) {
    const CString path = PathJoin(AfxGetDefaultInspectionFolder(), name);
    // Name and flag are set before the command, so the save goes to this path instead of one
    // chosen in a dialog.
    frame.Document().programFileName = path;
    frame.Document().askFileName = 0;
    frame.SendMessage(WM_COMMAND, ID_FILE_SAVE);
    return path;
}
// A library whose one entry "Bore" of that date holds the records; then File/New and the program of the
// recent list opened again with every question answered OK. The questions asked while opening.
std::vector<CString> ReopenWithBoreEntry(MainWnd& frame, double date, std::vector<ent_tp*> records) {
    CLibraryIndex library;
    library.AddDefaultTab();
    // A library entry is a list whose first record is a step with the code kCodeLibraryEntry; it
    // carries the entry's name and date, and the contents follow.
    auto* entry = new CObList;
    auto* header = new ent_tp;
    header->kind = kKindStep;
    header->block.step.stepCode = kCodeLibraryEntry;
    header->description = "Bore";
    header->block.step.SetLibraryDate(date);
    entry->AddTail(header);
    // The list takes the pointers themselves: callers make the records with new and do not delete
    // them.
    for (ent_tp* r : records) entry->AddTail(r);
    library.tabs[0].page->InsertEntryAt("Bore", entry);
    {
        // This scope ends before the file is opened, so that questions from writing the library or
        // from File/New get their default answer and stay out of the result.
        CModalResponderScope answer([](CModalRequest& r) -> INT_PTR { return r.defaultResult; });
        EXPECT_TRUE(library.SaveIndex());
        frame.SendMessage(WM_COMMAND, ID_FILE_NEW);
    }
    std::vector<CString> asked;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        asked.push_back(r.text);
        return IDOK;
    });
    // The first file of the recent list. The caller must have saved its program last, or another
    // one would be opened.
    frame.SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1);
    AfxPumpUntilIdle();
    return asked;
}
}  // namespace

TEST_F(AppTest, TheFileMenuSavesAndOpensThePartProgram) {
    ASSERT_NE(Start(), nullptr);
    const double p[3] = {1.0, 2.0, 3.0}, dir[3] = {0.0, 0.0, 1.0};
    PointParams params;
    // All three positions point to the same array: the point is made with no difference between
    // its raw, located and compensated values.
    params.raw = params.location = params.compensated = p;
    params.direction = dir;
    params.approach = '8';
    params.plane = '2';
    ent_tp* point = NewPointFeature(m_frame->Document(), params);
    ASSERT_NE(point, nullptr);
    m_frame->AddFeature(point);
    ASSERT_EQ(CountPoints(m_frame->Document().GetProgramObject(1)), 1);
    EXPECT_TRUE(FileExists(PathJoin(systemState.systemDir, kRecoveryFileName))) << "written with the feature";

    const CString path = SaveInInspections(*m_frame, "Part.OVK");
    ASSERT_TRUE(FileExists(path));

    {
        // File/New on a saved program asks nothing; the new inspection holds no point.
        CModalResponderScope answer([](CModalRequest& r) -> INT_PTR { return r.defaultResult; });
        m_frame->SendMessage(WM_COMMAND, ID_FILE_NEW);
    }
    EXPECT_EQ(CountPoints(m_frame->Document().GetProgramObject(1)), 0);

    // The count was 0 just before, so the one point found now was read from the file.
    ASSERT_TRUE(OpenThroughFileMenu(path, [](CModalRequest& r) -> INT_PTR { return r.defaultResult; }));
    EXPECT_EQ(CountPoints(m_frame->Document().GetProgramObject(1)), 1);
    Close();
}

TEST_F(AppTest, FileMessagesNameTheFileAndTheReasonBelowTheirText) {
    ASSERT_NE(Start(), nullptr);
    AddTestPoint();
    std::vector<CString> boxes;
    // Notes each message box. The mask 0xF leaves the button set of the type without its icon
    // bits; a Yes/No/Cancel question gets No, so unsaved changes are dropped, and other boxes get
    // OK. Other dialogs take their default result.
    const ModalResponder note = [&](CModalRequest& r) -> INT_PTR {
        if (r.kind != ModalKind::MessageBox) return r.defaultResult;
        boxes.push_back(r.text);
        return (r.type & 0xF) == MB_YESNOCANCEL ? IDNO : IDOK;
    };
    CModalResponderScope answer(note);

    // Saved into a folder that does not exist: nothing is written, the program stays as it was.
    const CString missing = PathJoin(AfxGetDefaultInspectionFolder(), "gone");
    const CString unsaved = PathJoin(missing, "Part.OVK");
    m_frame->Document().programFileName = unsaved;
    m_frame->Document().askFileName = 0;
    m_frame->SendMessage(WM_COMMAND, ID_FILE_SAVE);
    // A single box holds the whole report: the general text, the reason, and the path with the
    // folder that is missing.
    EXPECT_EQ(boxes, std::vector<CString>{"NOT ABLE TO CREATE FILE.\nThe file could not be located.\n" + unsaved +
                                          ": no such folder: " + missing});
    // The failed save must not create the folder on its way.
    EXPECT_FALSE(FolderExists(missing));
    EXPECT_EQ(CountPoints(m_frame->Document().GetProgramObject(1)), 1);

    // A folder opened as a part program.
    const CString folder = PathJoin(AfxGetDefaultInspectionFolder(), "Folder.OVK");
    ASSERT_TRUE(AfxEnsureFolder(folder));
    boxes.clear();
    // The point was never saved, so the save question comes first. It is answered with No, and
    // only then does opening fail with the second box.
    ASSERT_TRUE(OpenThroughFileMenu(folder, note));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Save the active document");
    EXPECT_EQ(boxes[1], "The file could not be accessed.\n" + folder + ": is a folder");
    EXPECT_TRUE(FolderExists(folder));
}

TEST_F(AppTest, ANewInspectionOpensTheReportHeaderWhoseAcceptStoresTheHeaderAndOpensTheStylusManager) {
    ASSERT_NE(Start(), nullptr);
    // A new inspection reads the header texts from the profile again.
    AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Part Name", "Bracket");
    CString caption, shownPart;
    // What comes up after or beside the header dialog: the class name of a window, or the text of
    // a message box, which has no window here.
    std::vector<CString> after;
    bool header = false;
    {
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (auto* dlg = dynamic_cast<CHeaderDialog*>(r.window)) {
                header = true;
                // Caption and part name are read before the field is overwritten; shownPart must
                // be the name from the profile.
                dlg->GetWindowText(caption);
                dlg->GetDlgItemText(CProgHeader::IDC_PART, shownPart);
                dlg->SetDlgItemText(CProgHeader::IDC_PART, "Bracket 9");
                PressButton(dlg, IDOK);
                return IDOK;
            }
            after.push_back(r.window ? CString(r.window->GetRuntimeClass()->m_lpszClassName) : r.text);
            return IDCANCEL;
        });
        m_frame->SendMessage(WM_COMMAND, ID_FILE_NEW);
        // Pumped inside the scope, so that a dialog opened from a queued message still meets the
        // responder.
        AfxPumpUntilIdle();
    }
    ASSERT_TRUE(header);
    EXPECT_EQ(caption, CString("Inspection Report Header - Ornvik Version 1.0"));
    EXPECT_EQ(shownPart, CString("Bracket"));
    // OK stores the new name in three places: the document's header, the profile, and the
    // program's own header step, found by its code 1062.
    EXPECT_EQ(m_frame->Document().header.partName, CString("Bracket 9"));
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Part Name"), CString("Bracket 9"));
    const ent_tp* field = m_frame->Document().GetProgramObject(1)->FindStep(1062);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->description, CString("Bracket 9")) << "the program's header field";
    EXPECT_FALSE(after.empty()) << "the stylus manager follows the header";

    // "&Load Part File" leaves the header for File/Open's dialog.
    int openDialogs = 0;
    {
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (auto* dlg = dynamic_cast<CHeaderDialog*>(r.window)) {
                PressButton(dlg, CHeaderDialog::IDC_LOAD_PART);
                return IDCANCEL;
            }
            // Adds 1 for a file dialog and 0 for anything else, so the check for 1 below also
            // rules out a second opening.
            openDialogs += dynamic_cast<CFileDialog*>(r.window) != nullptr;
            return IDCANCEL;
        });
        m_frame->SendMessage(WM_COMMAND, ID_FILE_NEW);
        AfxPumpUntilIdle();
    }
    EXPECT_EQ(openDialogs, 1);
    EXPECT_EQ(m_frame->Document().header.partName, CString("Bracket 9")) << "Cancel keeps the header";
}

TEST_F(AppTest, ExitRightAfterOpeningAFileFromTheRecentListAsksNothing) {
    ASSERT_NE(Start(), nullptr);
    AddTestPoint();
    // The save also puts the file at the head of the recent list, from which it is opened below.
    ASSERT_TRUE(FileExists(SaveInInspections(*m_frame, "Opened.OVK")));
    {
        CModalResponderScope answer([](CModalRequest& r) -> INT_PTR { return r.defaultResult; });
        m_frame->SendMessage(WM_COMMAND, ID_FILE_NEW);
    }
    m_frame->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1);
    ASSERT_EQ(CountPoints(m_frame->Document().GetProgramObject(1)), 1);

    // Cancel would keep the window open if a save question came up, so such a question would show
    // twice: in the list and in a main window that is still there.
    std::vector<CString> asked;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        asked.push_back(r.text);
        return IDCANCEL;
    });
    m_app->m_pMainWnd->SendMessage(WM_CLOSE);
    AfxPumpUntilIdle();
    EXPECT_EQ(asked, std::vector<CString>{});
    EXPECT_EQ(m_app->m_pMainWnd, nullptr) << "the program ended";
    // The window went with the program, so the fixture must not keep a pointer to it.
    m_frame = nullptr;
}

TEST_F(AppTest, OpeningAProgramWithAChangedLinkedBlockAsksOnceAndReplacesTheBlock) {
    ASSERT_NE(Start(), nullptr);
    AddTestPoint();
    MainObject* program = m_frame->Document().GetProgramObject(1);
    ASSERT_NE(program, nullptr);
    const int last = program->GetMaxFeatureNumber();
    // Code 502 begins a linked block and bears the library entry's name and date; 503 ends it,
    // with an empty label and the date 0.
    auto addStep = [&](int code, int number, double date) {
        auto* step = new ent_tp;
        step->kind = kKindStep;
        step->block.step.stepCode = std::int16_t(code);
        step->featureNumber = number;
        step->description = code == 502 ? "Bore" : "";
        step->block.step.SetLibraryDate(date);
        program->steps->AddTail(step);
    };
    // Two blocks of the same entry, dated 100 and 250. The library entry gets the date 250, so
    // only the first block differs from it.
    addStep(502, last + 1, 100.0);
    addStep(503, last + 2, 0.0);
    addStep(502, last + 3, 250.0);
    addStep(503, last + 4, 0.0);
    const int steps = program->steps->GetCount();
    ASSERT_TRUE(FileExists(SaveInInspections(*m_frame, "Linked.OVK")));
    // The entry holds no records beyond its header, just as the blocks hold none between their two
    // steps. The step count must therefore be the same after the replacement.
    const std::vector<CString> asked = ReopenWithBoreEntry(*m_frame, 250.0, {});
    // Only the block of the older date is out of step with the library; on OK it is replaced once.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], AfxLoadString(35));
    // The pointer from before belongs to the program that File/New and the opening have replaced.
    program = m_frame->Document().GetProgramObject(1);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->steps->GetCount(), steps);
    // Both blocks now bear 250: block 0 because it was refreshed, block 1 because it had that date
    // from the start.
    for (int n = 0; n < 2; ++n) {
        const ent_tp* start = program->GetLibraryBlockStart(n);
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->block.step.LibraryDate(), 250.0) << n;
    }
    EXPECT_EQ(program->GetLibraryBlockStart(0)->locked, 1) << "the refreshed block is locked";
    // The lock needed for the refresh must not remain on the document.
    EXPECT_EQ(m_frame->Document().libraryLock, 0);
}

TEST_F(AppTest, ReferencesToARefreshedLinkedBlockFollowItsNewCopies) {
    ASSERT_NE(Start(), nullptr);
    AddTestPoint();
    MainObject* program = m_frame->Document().GetProgramObject(1);
    ASSERT_NE(program, nullptr);
    // The test point just added is the last record; it serves as the pattern for the copies below.
    const ent_tp* point = static_cast<ent_tp*>(program->steps->GetTail());
    // Gives each record the next feature number and an id of its own. A copy of the point bears
    // the point's id until then, and a reference to that id could not tell the two apart.
    auto add = [&](ent_tp* r) {
        r->featureNumber = program->GetMaxFeatureNumber() + 1;
        r->uniqueId = std::int32_t(++uniqueIdCounter);
        program->steps->AddTail(r);
        return r;
    };
    auto step = [](int code, const char* label, double date) {
        auto* s = new ent_tp;
        s->kind = kKindStep;
        s->block.step.stepCode = std::int16_t(code);
        s->description = label;
        s->block.step.SetLibraryDate(date);
        return s;
    };
    add(step(502, "Bore", 100.0));
    // The point inside the block. Its id is kept because the refresh replaces this very record.
    const std::int32_t oldId = add(new ent_tp(*point))->uniqueId;
    add(step(503, "", 0.0));
    ent_tp* recall = add(new ent_tp(*point));
    // The list holds the record itself, so changes made after add still reach the program, but
    // they must be made before the save.
    recall->method = 'R';
    recall->reference = oldId;
    ASSERT_TRUE(FileExists(SaveInInspections(*m_frame, "Referenced.OVK")));
    auto* body = new ent_tp(*point);
    // The entry's point has its own numbering, starting at 1, unlike that of the program it is
    // copied into.
    body->featureNumber = 1;
    body->uniqueId = 1;
    const std::vector<CString> asked = ReopenWithBoreEntry(*m_frame, 250.0, {body});
    EXPECT_EQ(asked, std::vector<CString>{AfxLoadString(35)});
    program = m_frame->Document().GetProgramObject(1);
    ASSERT_NE(program, nullptr);
    const ent_tp* start = program->GetLibraryBlockStart(0);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->block.step.LibraryDate(), 250.0);
    const ent_tp* copy = nullptr;
    const ent_tp* last = nullptr;
    bool inBlock = false;
    // One walk finds both records: the first point after the block's start is the new copy, and
    // last ends on the program's final record, the recall.
    program->ForEachStep([&](ent_tp& s) {
        if (&s == start) inBlock = true;
        else if (inBlock && s.kind == kKindPoint && !copy) copy = &s;
        last = &s;
        return true;
    });
    ASSERT_NE(copy, nullptr);
    // The copy got a new id, so the recall's reference must have been changed from oldId; left as
    // it was, it would name a record that is gone.
    EXPECT_NE(copy->uniqueId, oldId);
    EXPECT_EQ(last->method, 'R');
    EXPECT_EQ(last->reference, copy->uniqueId) << "the recall follows the block's new copy";
}
