#include <gtest/gtest.h>
#include "apptest.h"
#include "framework/core/coll.h"
#include "framework/core/paths.h"
#include "framework/gui/modal.h"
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
