// The cone helpers and the three cone analyses.
#include <cmath>
#include <cstdlib>
#include "constructtest.h"
#include "ornvik/model/constructgeom.h"

namespace {
// Each test builds a cone, answers the one number the analysis asks for, and reads the derived
// cone from the end of the program.
class ConeTest : public ConstructTest {
protected:
    void SetUp() override {
        ConstructTest::SetUp();
        displayPrecision = 4;
    }
    // A 90-degree cone along +Z from z 0 to z 5 with radius 1 at its narrow end: its apex is at z 6.
    ent_tp* UpwardCone() {
        const double p1[3] = {0, 0, 0}, p2[3] = {0, 0, 5};
        return AddCone(p1, p2, 1, 90);
    }
    // Answers the entry dialog with the text and keeps the limits it showed.
    CModalResponderScope Answer(const char* text) {
        // The answer holds only while the returned scope lives, hence the inner blocks in the
        // tests. The text is kept as a pointer and must outlive the scope.
        return CModalResponderScope([this, text](CModalRequest& r) -> INT_PTR {
            CString low, high;
            r.window->GetDlgItemText(CDataEntry::IDC_MINIMUM, low);
            r.window->GetDlgItemText(CDataEntry::IDC_MAXIMUM, high);
            shownMinimum = std::strtod(low.c_str(), nullptr);
            shownMaximum = std::strtod(high.c_str(), nullptr);
            ++asked;
            r.window->SetDlgItemText(CDataEntry::IDC_VALUE, text);
            PressButton(r.window, IDOK);
            return IDOK;
        });
    }
    // The limits are those of the latest dialog, in the units it showed; asked counts the dialogs
    // answered.
    double shownMinimum = 0, shownMaximum = 0;
    int asked = 0;
};
}  // namespace

TEST_F(ConeTest, ApexAndTheAxisPointOfADiameter) {
    const double p1[3] = {0, 0, 0}, p2[3] = {3, 0, 0};
    ent_tp* cone = AddCone(p1, p2, 1, 90);
    double apex[3];
    ConeApex(apex, cone->block.cone);
    // Half of 90 degrees is 45, so the radius 1 at x 3 shrinks to nothing 1 further along: 3 + 1 =
    // 4.
    EXPECT_NEAR(apex[0], 4, 1e-12);
    const int before = StepCount();
    {
        auto answer = Answer("1");
        constructing.OnAnalysisConeDiameter();
    }
    ASSERT_EQ(StepCount(), before + 1);
    ent_tp* derived = LastStep();
    EXPECT_EQ(derived->method, 'R');
    EXPECT_EQ(derived->reference, cone->uniqueId);
    EXPECT_EQ(derived->block.cone.coneMode, 2);
    // A diameter cone stores the radius as its offset: 1 entered gives 0.5. At 45 degrees the
    // radius equals the distance from the apex, so the axis point found below lies 0.5 from it.
    EXPECT_DOUBLE_EQ(derived->block.cone.coneOffset, 0.5);
    double at[3];
    ConeOffsetAtRadius(derived->block.cone, derived->block.cone.coneOffset, 0, at);
    EXPECT_NEAR(PointDistance(at, apex, 3), 0.5, 1e-12);
    EXPECT_EQ(host.output.back(), derived);
}

TEST_F(ConeTest, ConeOffsetOffersOffsetsUpToTheApex) {
    UpwardCone();
    {
        auto answer = Answer("6");
        constructing.OnAnalysisConeOffset();
    }
    // The cone is open away from its apex, so that side gets only the wide fixed limit, while the
    // apex at z 6 bounds the other.
    EXPECT_EQ(shownMinimum, -32767);
    EXPECT_NEAR(shownMaximum, 6, 1e-4);
    ent_tp* derived = LastStep();
    ASSERT_EQ(derived->block.cone.coneMode, 1);
    EXPECT_NEAR(derived->block.cone.coneOffset, 6, 1e-12);
    double centre[3];
    // The returned value is the section's radius: 0 at the apex, and 6 at offset 0, which is 6
    // below it.
    EXPECT_NEAR(ConeSectionAtOffset(derived->block.cone, derived->block.cone.coneOffset, 0, centre), 0, 1e-12);
    EXPECT_NEAR(ConeSectionAtOffset(derived->block.cone, 0, 0, centre), 6, 1e-12);
    EXPECT_NEAR(centre[2], 0, 1e-12);
}

TEST_F(ConeTest, AMetricConeShowsMillimetresAndStoresInches) {
    UpwardCone()->flags.SetBits(Bitflags::Metric, true);
    {
        auto answer = Answer("25.4");
        constructing.OnAnalysisConeOffset();
    }
    EXPECT_NEAR(shownMaximum, 6 * 25.4, 1e-4);
    // Only the entry and its limits are in millimetres: 25.4 is stored as 1.0, and the apex at 6
    // is shown as 152.4.
    EXPECT_NEAR(LastStep()->block.cone.coneOffset, 1.0, 1e-12);
}

TEST_F(ConeTest, DropTestSeatsTheBall) {
    ent_tp* cone = UpwardCone();
    {
        auto answer = Answer("0.5");
        constructing.ConeDropTest(cone->uniqueId);
    }
    ent_tp* derived = LastStep();
    ASSERT_NE(derived, cone);
    EXPECT_EQ(derived->block.cone.coneMode, 4);
    const CDataArray& a = CDataArray::OrEmpty(derived->attributes);
    double centre[3], top[3];
    a.GetAttribVector(kKeyConstructionPoint1, centre);
    a.GetAttribVector(kKeyConstructionPoint2, top);
    // A ball of radius 0.5 touching a 45-degree wall has its centre 0.5 / sin 45 = 0.7071 from the
    // apex. The second point is one radius further, 1.2071, and the contact circle has the radius
    // 0.5 * cos 45 = 0.3536.
    EXPECT_NEAR(6 - centre[2], 0.7071, 1e-4);
    EXPECT_NEAR(6 - top[2], 1.2071, 1e-4);
    EXPECT_NEAR(a.GetAttribValue(kKeyTangentRadius), 0.3536, 1e-4);
    EXPECT_NEAR(a.GetAttribValue(kKeyBallDropRadius), 0.5, 1e-12);
    EXPECT_EQ(host.redraws, 1);
}

TEST_F(ConeTest, DropTestTakesTheBallInTheConesUnits) {
    ent_tp* cone = UpwardCone();
    cone->flags.SetBits(Bitflags::Metric, true);
    {
        auto answer = Answer("12.7");
        constructing.ConeDropTest(cone->uniqueId);
    }
    EXPECT_NEAR(CDataArray::OrEmpty(LastStep()->attributes).GetAttribValue(kKeyBallDropRadius), 0.5, 1e-12);
}

TEST_F(ConeTest, DropTestOnAnotherKindDoesNothing) {
    ent_tp* sphere = AddSphere(0, 0, 0, 1);
    const int before = StepCount();
    {
        auto answer = Answer("0.5");
        constructing.ConeDropTest(sphere->uniqueId);
    }
    // No dialog at all, so the kind is checked before the ball size is asked for.
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(StepCount(), before);
}

TEST_F(ConeTest, ADownwardConeOffersOffsetsFromItsApexUp) {
    // Narrowing downwards from z 10 to z 5: the apex lies at z 4, below the axis's direction of travel.
    const double p1[3] = {0, 0, 10}, p2[3] = {0, 0, 5};
    AddCone(p1, p2, 1, 90);
    {
        auto answer = Answer("7");
        constructing.OnAnalysisConeOffset();
    }
    // The limits swap sides against the upward cone: the apex is now the minimum. Offset 7 is 3
    // above it, which at 45 degrees gives the radius 3.
    EXPECT_NEAR(shownMinimum, 4, 1e-4);
    EXPECT_EQ(shownMaximum, 32767);
    double centre[3];
    EXPECT_NEAR(ConeSectionAtOffset(LastStep()->block.cone, 7, 0, centre), 3, 1e-12);
    EXPECT_NEAR(centre[2], 7, 1e-12);
}

TEST_F(ConeTest, CancelledOrZeroEntriesAddNothing) {
    UpwardCone();
    const int before = StepCount();
    {
        CModalResponderScope cancel([](CModalRequest&) -> INT_PTR { return IDCANCEL; });
        constructing.OnAnalysisConeOffset();
        // The cancelled offset added nothing, so the last step is still the source cone.
        constructing.ConeDropTest(LastStep()->uniqueId);
    }
    {
        auto answer = Answer("0");
        constructing.OnAnalysisConeDiameter();
    }
    EXPECT_EQ(StepCount(), before);
}
