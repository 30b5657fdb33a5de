/*
 * Opens the recall dialog on hand-built features and checks the captions, labels, values and
 * working copy it previews. The tests append their features first, because Preview takes the
 * dialog's range from lastNumber, and then name a feature by its number. Number and option are
 * entered inside the modal responder, the checks run while the dialog is still open, and it is
 * then cancelled. The expected texts rest on global precisions, which the fixture sets to four
 * places and restores afterwards.
 */
#include "constructtest.h"
#include "ornvik/construct/featurerecall.h"
#include "ornvik/model/constructgeom.h"

namespace {
using R = CFeatureRecall;

class FeatureRecallDialogTest : public ConstructTest {
protected:
    void SetUp() override {
        ConstructTest::SetUp();
        savedPrecision = displayPrecision;
        savedInch = inchPrecision[0];
        savedMetric = metricPrecision[0];
        displayPrecision = inchPrecision[0] = metricPrecision[0] = 4;
        toleranceColumn = 0;
    }
    void TearDown() override {
        displayPrecision = savedPrecision;
        inchPrecision[0] = savedInch;
        metricPrecision[0] = savedMetric;
        // One test switches the system to metric; the bit is global and would change the values
        // shown in later tests.
        systemState.generalFlags.SetBits(Bitflags::Metric, false);
        ConstructTest::TearDown();
    }
    // The dialog opened on the feature number with the option clicked; test reads it before Cancel.
    template <class F>
    void Preview(int number, int option, F test) {
        // The responder must exist before DoModal below, which calls it. It refers to test, number
        // and option in this frame, which is still alive at that time.
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* d = dynamic_cast<R*>(r.window);
            if (!d) return IDCANCEL;
            // The number goes in before the option is clicked, so that the click acts on the
            // wanted feature.
            d->SetDlgItemText(R::IDC_NUMBER, std::to_string(number).c_str());
            PressButton(d, R::kOptionIds[option]);
            test(*d);
            PressButton(d, IDCANCEL);
            return IDCANCEL;
        });
        R dialog(host.pcs, nullptr, &host, &host, &host);
        dialog.SetRange(1, lastNumber, 1409);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
    int savedPrecision = 0, savedInch = 0, savedMetric = 0;
};
}  // namespace

TEST_F(FeatureRecallDialogTest, ACircleOffersItsFourTangentPointsAndItsProjections) {
    AddCircle(1, 2, 0, 0.5, '2');
    AddCircle(1, 2, 3, 0.5, '4');
    Preview(1, 0, [](R& d) {
        // Centre (1, 2) and radius 0.5, clockwise from the top: 2 + 0.5, then 1 + 0.5, 2 - 0.5 and
        // 1 - 0.5.
        EXPECT_EQ(d.m_strTangentCaption[0], CString("1.0000, 2.5000"));
        EXPECT_EQ(d.m_strTangentCaption[1], CString("1.5000, 2.0000"));
        EXPECT_EQ(d.m_strTangentCaption[2], CString("1.0000, 1.5000"));
        EXPECT_EQ(d.m_strTangentCaption[3], CString("0.5000, 2.0000"));
        EXPECT_EQ(d.m_strChangeCaption, CString("XY Circle"));
    });
    Preview(2, 2, [](R& d) {
        EXPECT_EQ(d.m_strChangeCaption, CString("ZX Circle"));
        ASSERT_NE(d.WorkingCopy(), nullptr);
        // Projecting onto ZX drops the Y of 2 to zero, while the Z of 3 is kept.
        EXPECT_EQ(d.WorkingCopy()->location[1], 0.0);
        EXPECT_EQ(d.m_strChangeLabel[1], CString("Z"));
        EXPECT_EQ(d.m_strChangeValue[1], CString("3.0000"));
    });
}

TEST_F(FeatureRecallDialogTest, ACylinderAlongZPiercesTheCurrentXyPlane) {
    const double a[3] = {1, 2, 4}, b[3] = {1, 2, 9};
    AddCylinder(a, b, 0.5);
    Preview(1, 1, [](R& d) {
        ASSERT_NE(d.WorkingCopy(), nullptr);
        // The cylinder runs from Z 4 to 9 and never reaches the plane, so the piercing point lies
        // on its axis extended to Z 0.
        EXPECT_NEAR(d.WorkingCopy()->location[2], 0.0, 1e-12);
        EXPECT_EQ(d.m_strChangeLabel[2], CString("Z"));
        EXPECT_EQ(d.m_strChangeValue[2], CString("0.0000"));
    });
}

TEST_F(FeatureRecallDialogTest, AnApexConeShowsItsApexAndAMetricConeItsSizeInMillimetres) {
    const double base[3] = {0, 0, 0}, top[3] = {0, 0, 1};
    ent_tp* apex = AddCone(base, top, 0.25, 20.0);
    apex->block.cone.coneMode = kConeApexPoint;
    ent_tp* metric = AddCone(base, top, 0.25, 20.0);
    metric->flags.SetBits(Bitflags::Metric, true);
    double apexPoint[3];
    ConeApex(apexPoint, apex->block.cone);
    Preview(1, 3, [&](R& d) {
        EXPECT_EQ(d.m_strChangeCaption, CString("Cone Apex"));
        EXPECT_EQ(d.m_strChangeLabel[2], CString("Z"));
        EXPECT_EQ(d.m_strChangeValue[2], FormatString("%.4f", apexPoint[2]));
    });
    // The diameter at offset 0, turned from inches into millimetres. The cone's own metric flag is
    // enough for this; the system stays in inches.
    const double mm = 2.0 * ConeRadiusAtOffset(metric->block.cone, 0.0) * 25.4;
    Preview(2, 0, [&](R& d) {
        EXPECT_EQ(d.m_strChangeLabel[0], CString("Diameter"));
        EXPECT_EQ(d.m_strChangeValue[0], FormatString("%.4f", mm));
    });
}

TEST_F(FeatureRecallDialogTest, APolarDistanceShowsItsRadiusInSystemUnitsAndAGapShowsNothing) {
    ent_tp* distance = Append(Base(kKindDistance, 'A'));
    Set3(distance->block.distance.delta, 3, 4, 0);
    Set3(distance->location, 3, 4, 0);
    // The feature's flag chooses the polar form and the system's flag the units: the radius of (3,
    // 4) is 5 inches, shown as 5 * 25.4 = 127 mm.
    distance->flags.SetBits(Bitflags::Polar, true);
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    Preview(1, 0, [](R& d) {
        EXPECT_EQ(d.m_strChangeLabel[0], CString("Pol-R"));
        EXPECT_EQ(d.m_strChangeValue[0], CString("127.0000"));
    });
    // Raised so that 2 falls inside the range given to the dialog, although no feature answers to
    // it.
    ++lastNumber;  // a number no feature carries
    Preview(2, 0, [](R& d) {
        EXPECT_EQ(d.m_strChangeCaption, CString(" N/A for Recall "));
        EXPECT_TRUE(d.m_strText[5].IsEmpty());
    });
}
