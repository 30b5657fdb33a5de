#include <gtest/gtest.h>
#include "apptest.h"
#include "framework/core/coll.h"
#include "framework/core/paths.h"
#include "framework/gui/modal.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"

namespace {
int CountPoints(const MainObject* program) {
    int n = 0;
    if (program) program->ForEachStep([&](ent_tp& s) {
        n += s.kind == 1;
        return true;
    });
    return n;
}
}  // namespace

TEST_F(AppTest, TheFileMenuSavesAndOpensThePartProgram) {
    ASSERT_NE(Start(), nullptr);
    const double p[3] = {1.0, 2.0, 3.0}, dir[3] = {0.0, 0.0, 1.0};
    PointParams params;
    params.raw = params.location = params.compensated = p;
    params.direction = dir;
    params.approach = '8';
    params.plane = '2';
    ent_tp* point = NewPointFeature(*m_frame, params);
    ASSERT_NE(point, nullptr);
    m_frame->AddFeature(point);
    ASSERT_EQ(CountPoints(m_frame->GetProgramObject(1)), 1);
    EXPECT_TRUE(FileExists(PathJoin(systemState.systemDir, kRecoveryFileName))) << "written with the feature";

    const CString path = PathJoin(AfxGetDefaultInspectionFolder(), "Part.OVK");
    m_frame->programFileName = path;
    m_frame->askFileName = 0;
    m_frame->SendMessage(WM_COMMAND, ID_FILE_SAVE);
    ASSERT_TRUE(FileExists(path));

    {
        // File/New on a saved program asks nothing; the new inspection holds no point.
        CModalResponderScope answer([](CModalRequest& r) -> INT_PTR { return r.defaultResult; });
        m_frame->SendMessage(WM_COMMAND, ID_FILE_NEW);
    }
    EXPECT_EQ(CountPoints(m_frame->GetProgramObject(1)), 0);

    m_frame->programFileName = path;
    m_frame->SendMessage(WM_COMMAND, ID_FILE_REOPEN);
    EXPECT_EQ(CountPoints(m_frame->GetProgramObject(1)), 1);
    Close();
}

TEST_F(AppTest, FileMessagesNameTheFileAndTheReasonBelowTheirText) {
    ASSERT_NE(Start(), nullptr);
    AddTestPoint();
    std::vector<CString> boxes;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (r.kind != ModalKind::MessageBox) return r.defaultResult;
        boxes.push_back(r.text);
        return (r.type & 0xF) == MB_YESNOCANCEL ? IDNO : IDOK;
    });

    // Saved into a folder that does not exist: nothing is written, the program stays as it was.
    const CString missing = PathJoin(AfxGetDefaultInspectionFolder(), "gone");
    const CString unsaved = PathJoin(missing, "Part.OVK");
    m_frame->programFileName = unsaved;
    m_frame->askFileName = 0;
    m_frame->SendMessage(WM_COMMAND, ID_FILE_SAVE);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "The file could not be located.\n" + unsaved + ": no such folder: " + missing);
    EXPECT_EQ(boxes[1], "NOT ABLE TO CREATE FILE.");
    EXPECT_FALSE(FolderExists(missing));
    EXPECT_EQ(CountPoints(m_frame->GetProgramObject(1)), 1);

    // A folder opened as a part program.
    const CString folder = PathJoin(AfxGetDefaultInspectionFolder(), "Folder.OVK");
    ASSERT_TRUE(AfxEnsureFolder(folder));
    boxes.clear();
    m_frame->programFileName = folder;
    m_frame->SendMessage(WM_COMMAND, ID_FILE_REOPEN);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Save the active document");
    EXPECT_EQ(boxes[1], "The file could not be accessed.\n" + folder + ": is a folder");
    EXPECT_TRUE(FolderExists(folder));
}
