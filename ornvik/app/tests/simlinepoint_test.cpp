// The automatic line and the automatic point grid opened by the main window's commands, typed in as an
// operator does, and measured on the simulated machine's block.
#include <cmath>
#include "framework/gui/msgbox.h"
#include "ornvik/autofeature/lineedit.h"
#include "ornvik/autofeature/pointedit.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/coordsys/dialogs/selectaxisdlg.h"
#include "operator.h"
#include "simmeasuretest.h"

namespace {
class SimLinePointTest : public SimMeasureTest {
protected:
    // Straight up to the safe height; the taught lead-in is one IP over the feature.
    void TeachLeadIn(double x, double y) {
        const Vec at = SimPosition();
        ASSERT_TRUE(MoveTo({at.x, at.y, kSafeZ}));
        delete m_frame->pendingPath;
        m_frame->pendingPath = new CPmacArray;
        m_frame->pendingPath->AddIP(x, y, kSafeZ, 0, 0, 1);
    }
    // The program's steps of that kind.
    std::vector<ent_tp*> StepsOfKind(int kind) const {
        std::vector<ent_tp*> out;
        if (const MainObject* program = m_frame->GetProgramObject(1))
            program->ForEachStep([&](ent_tp& step) {
                if (step.kind == kind) out.push_back(&step);
                return true;
            });
        return out;
    }
    // Opens the command's dialog, lets the operator act and keeps its result.
    template <class D>
    void Open(UINT command, const std::function<void(D&)>& act, INT_PTR& result) {
        bool opened = false;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* d = dynamic_cast<D*>(r.window);
            if (!d) return (r.type & 0xF) == MB_YESNO ? IDYES : IDOK;
            opened = true;
            act(*d);
            result = d->GetModalResult();
            return 0;
        });
        Command(command);
        EXPECT_TRUE(opened);
    }
};

// The block's face at x = 18, probed in -X along Y at half the block's height.
TEST_F(SimLinePointTest, TheAutomaticLineMeasuresALineOnTheBlocksFace) {
    TeachLeadIn(18.5, 11.0);
    ASSERT_FALSE(HasFatalFailure());
    INT_PTR result = 0;
    Open<CLineEdit>(
        ID_LINE_GENERATOR,
        [](CLineEdit& d) {
            EXPECT_TRUE(PressCaption(&d, "XY"));
            EXPECT_TRUE(PressCaption(&d, "-X"));
            const char* ends[6] = {"18", "11", "1.5", "18", "15", "1.5"};
            for (int i = 0; i < 6; ++i) Type(&d, CLineEdit::kEndFields[i], ends[i]);
            Type(&d, CLineEdit::IDC_HITS, "4");
            EXPECT_TRUE(PressCaption(&d, "Execute/Close"));
        },
        result);
    EXPECT_EQ(result, IDCANCEL);
    // The operator puts the line along Y.
    CModalResponderScope answer([](CModalRequest& r) -> INT_PTR {
        if (auto* axis = dynamic_cast<CSelectAxisDlg*>(r.window)) {
            PressButton(axis, CSelectAxisDlg::IDC_AXIS_Y);
            return 0;
        }
        ADD_FAILURE() << r.Describe();
        return IDCANCEL;
    });
    ASSERT_TRUE(RunUntil([&] { return StepsOfKind(kKindLine).size() == 1; }, 120000));
    const ent_tp* line = StepsOfKind(kKindLine).front();
    EXPECT_EQ(line->HitCount(), 4);
    for (const double* end : {line->block.line.start, line->block.line.end})
        EXPECT_NEAR(end[0], 18.0, kNoise + kSlack) << "the tip radius behind the ball centres";
    EXPECT_TRUE(RunUntil([&] { return m_frame->m_Stagera.IsDCC() == 0; }, 30000));
}

// A 2 x 2 grid on the block's top at z = 3, measured one point after the other.
TEST_F(SimLinePointTest, TheAutomaticPointGridMeasuresEveryPointOnTheBlocksTop) {
    TeachLeadIn(15.0, 11.0);
    ASSERT_FALSE(HasFatalFailure());
    INT_PTR result = 0;
    std::vector<CString> statuses;
    Open<CPointEdit>(
        ID_POINT_GENERATOR,
        [&](CPointEdit& d) {
            EXPECT_TRUE(PressCaption(&d, "Minus Z"));
            const char* texts[6] = {"15", "11", "3", "0", "0", "1"};
            const int ids[6] = {CPointEdit::IDC_X, CPointEdit::IDC_Y, CPointEdit::IDC_Z,
                                CPointEdit::IDC_I, CPointEdit::IDC_J, CPointEdit::IDC_K};
            for (int i = 0; i < 6; ++i) Type(&d, ids[i], texts[i]);
            EXPECT_TRUE(PressCaption(&d, "Use Grid :"));
            for (auto [id, text] : {std::pair{CPointEdit::IDC_ROWS, "2"}, std::pair{CPointEdit::IDC_ROW_SPACING, "1"},
                                    std::pair{CPointEdit::IDC_COLUMNS, "2"}, std::pair{CPointEdit::IDC_COLUMN_SPACING, "1"}})
                Type(&d, id, text);
            EXPECT_TRUE(PressCaption(&d, "E&xecute"));
            // The dialog stays up while its grid is measured, and closes after the last point.
            EXPECT_TRUE(RunUntil([&] {
                const CString status = Read(&d, CPointEdit::IDC_STATUS);
                if (statuses.empty() || statuses.back() != status) statuses.push_back(status);
                return !d.IsWindowVisible();
            }, 240000));
        },
        result);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(statuses, (std::vector<CString>{"1/4", "2/4", "3/4", "4/4"}));
    const std::vector<ent_tp*> points = StepsOfKind(kKindPoint);
    EXPECT_EQ(points.size(), 4u);
    for (const ent_tp* point : points) EXPECT_NEAR(point->block.point.point[2], 3.0, kNoise + kSlack);
}
}  // namespace
