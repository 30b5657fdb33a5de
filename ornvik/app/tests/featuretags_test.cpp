// The feature tags and their defaults, opened from the main window's menu as the operator does.
#include <QApplication>
#include <QKeyEvent>
#include "framework/gui/cmdtarget.h"
#include "framework/core/paths.h"
#include "framework/gui/winapp.h"
#include "framework/gui/modal.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/report/ornstatfeattag.h"
#include "ornvik/report/printexception.h"
#include "apptest.h"
#include "operator.h"

namespace {
// Start must yield a main window before a test can use m_frame, hence the fatal assertion in
// SetUp.
class FeatureTagMenuTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
    }
    // A test that stops at a failed assertion may leave a run active, so the run is cleared here,
    // before the base class cleans up. The frame is null if Start failed.
    void TearDown() override {
        if (m_frame) m_frame->Document().runStatus.Clear();
        AppTest::TearDown();
    }
    // Asks the frame's update handlers as the menu would. TRUE disables a command that has no
    // handler, so a true result also shows that the command is handled.
    bool Enabled(UINT id) {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(m_frame, TRUE);
        return ui.m_bEnabled != FALSE;
    }
};

TEST_F(FeatureTagMenuTest, TheMenuOpensTheTagsAtTheLastFeatureAndTheDefaults) {
    MainObject* program = m_frame->Document().GetProgramObject(1);
    ASSERT_NE(program, nullptr);
    for (int n = 1; n <= 2; ++n) {
        auto* p = new ent_tp;
        p->kind = kKindPoint;
        p->method = 'M';
        p->plane = '4';
        p->featureNumber = n;
        p->uniqueId = 500 + n;
        p->pcsSlot = 0;
        // The points go straight into the list, past the document's own bookkeeping; featureCount
        // is therefore set by hand below.
        program->steps->AddTail(p);
    }
    m_frame->Document().featureCount = 2;
    const UINT tags = MenuCommandByText(m_frame->GetMenu(), "&Feature Tag");
    const UINT defaults = MenuCommandByText(m_frame->GetMenu(), "Set Feature Tag &Defaults");
    ASSERT_EQ(tags, 40052u);
    ASSERT_EQ(defaults, 921u);
    // During a run both commands must be off; after Clear the tags are offered again.
    m_frame->Document().runStatus.Start(1);
    EXPECT_FALSE(Enabled(tags));
    EXPECT_FALSE(Enabled(defaults));
    m_frame->Document().runStatus.Clear();
    EXPECT_TRUE(Enabled(tags));

    std::vector<CString> seen;
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        // Message boxes are answered but not noted, so seen holds the titles of dialogs only, in
        // the order they opened.
        if (r.kind == ModalKind::MessageBox) return IDOK;
        seen.push_back(r.window->GetSafeHwnd()->windowTitle().toUtf8().constData());
        if (auto* d = dynamic_cast<CPrintException*>(r.window)) {
            // The dialog opens at the last of the two points, number 2.
            EXPECT_EQ(d->m_featureNumber, 2);
            EXPECT_TRUE(d->Rows().applies[kTagRowX]);
        }
        return IDCANCEL;
    });
    m_frame->SendMessage(WM_COMMAND, tags);
    m_frame->SendMessage(WM_COMMAND, defaults);
    // Fatal, because the next lines index both entries.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "Feature Tags: PE-Print Exception, SPC Export and OrnStat Realtime SPC");
    EXPECT_EQ(seen[1], "Feature Tag Defaults");
}

TEST_F(FeatureTagMenuTest, ShiftF12OpensTheStatisticsTreeOfTheSavedProgram) {
    ASSERT_EQ(MenuCommandByText(m_frame->GetMenu(), "OrnStat - Realtime SPC"), 794u);
    m_frame->Document().programFileName = PathJoin(AfxGetDataRoot(), "parts/Bracket.ovk");
    std::vector<CString> seen;
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        if (r.kind == ModalKind::MessageBox) return IDOK;
        seen.push_back(r.window->GetSafeHwnd()->windowTitle().toUtf8().constData());
        EXPECT_NE(dynamic_cast<COrnStatFeatTag*>(r.window), nullptr);
        return IDCANCEL;
    });
    // The key goes to the client widget instead of sending command 794 directly, so the way from
    // key to command is tested too. The pump then lets anything the key left in the queue run
    // before the titles are counted.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F12, Qt::ShiftModifier);
    QApplication::sendEvent(m_frame->GetClientWidget(), &press);
    AfxPumpUntilIdle();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "OrnStat\u00a9 Feature Selection");
}
}  // namespace
