// The tolerancing wizard end to end: a plane measured on the simulated block's top face, its flatness
// chosen in the wizard opened with the key t, is recorded as a result step of the evaluator's value on the
// plane's own points and listed by the results window.
#include <QTest>
#include "framework/gui/propertysheet.h"
#include "ornvik/tolerance/orntol.h"
#include "ornvik/tolerance/orntolpages.h"
#include "ornvik/tolerance/orntolwizard.h"
#include "simmeasuretest.h"

namespace {
// Four hits from above on the top face z = 3, clear of the bore, the boss and the cone.
std::vector<Touch> TopFaceTouches() {
    std::vector<Touch> touches;
    for (const auto& xy : {std::pair{12.5, 10.5}, {17.5, 10.5}, {17.5, 13.0}, {15.0, 13.5}})
        touches.push_back({{xy.first, xy.second, 3.2}, {xy.first, xy.second, 2.9}});
    return touches;
}
}  // namespace

TEST_F(SimMeasureTest, TheFlatnessOfTheTopFaceChosenInTheWizardIsRecordedAndListed) {
    ent_tp* plane = Measure(ID_MEASURE_PLANE, TopFaceTouches());
    ASSERT_NE(plane, nullptr);
    ASSERT_EQ(plane->kind, kKindPlane);
    const int steps = StepCount();
    int opened = 0;
    {
        CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
            auto* w = dynamic_cast<COrnTolWizard*>(r.window);
            if (!w) return r.defaultResult;
            ++opened;
            PressButton(w->GetActivePage(), COrnTolPage::IDC_FLATNESS);
            PressButton(w, ID_WIZFINISH);
            return IDCANCEL;
        });
        QTest::keyClick(m_frame->GetSafeHwnd(), Qt::Key_T);
        AfxPumpUntilIdle();
    }
    ASSERT_EQ(opened, 1);
    ASSERT_EQ(StepCount(), steps + 1);
    const auto* step = static_cast<const ent_tp*>(m_frame->Document().GetProgramObject(1)->steps->GetTail());
    ASSERT_EQ(step->GetStepCode(), 303);
    double lo = 0.0, hi = 0.0;
    const double flatness = EvalFlatness(*plane, lo, hi, true);
    EXPECT_GT(flatness, 0.0) << "the read-out's noise";
    EXPECT_LT(flatness, 8 * kNoise);
    EXPECT_EQ(step->location[0], flatness);

    const ResultWin& list = m_frame->m_ResultWin;
    bool listed = false;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString line;
        list.GetText(i, line);
        if (line.find("Flatness=") != CString::npos && line.find(FormatString("%.4f", flatness)) != CString::npos)
            listed = true;
    }
    EXPECT_TRUE(listed) << "the value row of the step";
}
