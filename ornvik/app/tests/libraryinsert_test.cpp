#include <gtest/gtest.h>
#include <set>
#include "apptest.h"
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/app/mainwndrunhost.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/program/librarypage.h"
#include "ornvik/program/offsetdialog.h"

namespace {
ent_tp* Rec(CObject* o) { return static_cast<ent_tp*>(o); }
}  // namespace

TEST_F(AppTest, APatternOfThreeGoesInAtOneTwoAndThreeOffsetsWithItsOwnNumbersAndNoLinkMarkers) {
    ASSERT_NE(Start(), nullptr);
    AddTestPoint();
    MainObject* program = m_frame->GetProgramObject(1);
    ASSERT_NE(program, nullptr);
    const ent_tp* point = Rec(program->steps->GetTail());
    const double x = point->location[0];

    CObList entry;
    auto* header = new ent_tp;
    header->kind = kKindStep;
    header->block.step.stepCode = kCodeLibraryEntry;
    header->description = "Pin";
    entry.AddTail(header);
    auto* body = new ent_tp(*point);
    body->featureNumber = 1;
    body->uniqueId = 1;
    entry.AddTail(body);
    const int before = program->steps->GetCount();

    CMainWndRunHost host(*m_frame);
    double offset[3] = {0.0, 0.0, 0.0};
    {
        CModalResponderScope answer([](CModalRequest& r) -> INT_PTR {
            if (auto* dlg = dynamic_cast<COffsetDialog*>(r.window)) {
                dlg->SetDlgItemText(COffsetDialog::IDC_X, "1");
                dlg->SetDlgItemText(COffsetDialog::IDC_PATTERN, "3");
                dlg->CheckDlgButton(COffsetDialog::IDC_AUTO_UPDATE, BST_CHECKED);
                dlg->CheckDlgButton(COffsetDialog::IDC_METRIC, BST_UNCHECKED);
                PressButton(dlg, IDOK);
                return IDOK;
            }
            return r.defaultResult;
        });
        CLibraryPage::InsertEntry(host, nullptr, &entry, 0, 0, offset);
    }
    ASSERT_EQ(program->steps->GetCount(), before + 3);
    std::set<int> numbers, ids;
    POSITION pos = program->steps->GetTailPosition();
    for (int i = 3; i >= 1; --i) {
        const ent_tp* copy = Rec(program->steps->GetPrev(pos));
        EXPECT_EQ(copy->kind, kKindPoint);
        EXPECT_NEAR(copy->location[0], x + i, 1e-12) << i;
        EXPECT_EQ(copy->locked, 0);
        numbers.insert(copy->featureNumber);
        ids.insert(copy->uniqueId);
    }
    EXPECT_EQ(numbers.size(), 3u);
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(program->GetLibraryBlockStart(0), nullptr) << "a pattern is never linked";
    EXPECT_EQ(systemState.libraryReplay, 0);
}
