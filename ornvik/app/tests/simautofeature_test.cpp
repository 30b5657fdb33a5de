#include <memory>
#include "ornvik/app/mainwndautofeature.h"
#include "ornvik/autofeature/autofeaturesubclass.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacpt.h"
#include "simmeasuretest.h"

namespace {
class SimAutoFeatureTest : public SimMeasureTest {
protected:
    void SetUp() override {
        SimMeasureTest::SetUp();
        if (HasFatalFailure()) return;
        host = std::make_unique<CMainWndAutoFeatureHost>(*m_frame);
        dialog = std::make_unique<CAutoFeatureSubClass>(0, *host);
    }
    void TearDown() override {
        dialog.reset();
        host.reset();
        PcsTable[kCadPcsSlot].Reset();
        SimMeasureTest::TearDown();
    }
    // Straight up to the safe height, then the taught lead-in of the dialog: one IP over the feature.
    void LeadInOver(double x, double y) {
        const Vec at = SimPosition();
        ASSERT_TRUE(MoveTo({at.x, at.y, kSafeZ}));
        delete m_frame->pendingPath;
        m_frame->pendingPath = new CPmacArray;
        m_frame->pendingPath->AddIP(x, y, kSafeZ, 0, 0, 1);
        dialog->TakeTaughtPath();
    }
    // The generated path run under DCC for the measure command; the feature it appended.
    ent_tp* Run(UINT command) {
        Command(command);
        const int before = FeatureCount();
        EXPECT_TRUE(dialog->RunPath());
        const bool done = RunUntil([&] { return FeatureCount() == before + 1; }, 120000);
        const Vec at = SimPosition();
        EXPECT_TRUE(done) << "hits " << m_frame->session.hitsTaken << " of " << m_frame->session.requiredHits << " at "
                          << at.x << " " << at.y << " " << at.z << ", DCC error " << (m_frame->GetDccErrorDlg() != nullptr);
        // The path ends in joystick mode, once its last move is done.
        EXPECT_TRUE(RunUntil([&] { return m_frame->m_Stagera.IsDCC() == 0; }, 30000));
        return done ? LastFeature() : nullptr;
    }
    // A cylinder of three slices of four hits over 0 to 270 degrees, in its own frame: origin on the axis
    // at the first slice, Z along the axis.
    ent_tp* MeasureCylinder(double x, double y, double z, double length, double radius, bool outside = false) {
        LeadInOver(x, y);
        PcsTable[kCadPcsSlot].Reset();
        PcsTable[kCadPcsSlot].origin[0] = x;
        PcsTable[kCadPcsSlot].origin[1] = y;
        PcsTable[kCadPcsSlot].origin[2] = z;
        dialog->ResetCylinderParams();
        dialog->m_strSize = FormatString("%.4f", radius);
        dialog->m_strStartAngle = "0";
        dialog->m_strStopAngle = "270";
        dialog->m_nDirection = 0;
        dialog->m_bOutside = outside;
        dialog->m_nHits = 4;
        dialog->m_nLevels = 3;
        dialog->m_dLength = length;
        dialog->m_dStandOff = 0.2;
        dialog->m_nPlane = 0;
        // As the cylinder dialog leaves the size-report side for the measuring routine.
        systemState.insideSize = outside ? 0 : 1;
        EXPECT_TRUE(dialog->GenerateCylinderPath(true, true));
        EXPECT_EQ(m_frame->pendingPath->CountMP(), 12);
        return Run(ID_MEASURE_CYLINDER);
    }
    void ExpectCylinder(const ent_tp* y, double x0, double y0, double radius) {
        ASSERT_NE(y, nullptr);
        EXPECT_EQ(y->kind, kKindCylinder);
        for (const double* end : {y->block.cylinder.axisStart, y->block.cylinder.axisEnd}) {
            EXPECT_NEAR(end[0], x0, 4 * kNoise + kSlack);
            EXPECT_NEAR(end[1], y0, 4 * kNoise + kSlack);
        }
        EXPECT_NEAR(y->block.cylinder.radius, radius, 2 * kNoise + kSlack);
    }

    std::unique_ptr<CMainWndAutoFeatureHost> host;
    std::unique_ptr<CAutoFeatureSubClass> dialog;
};

TEST_F(SimAutoFeatureTest, AGeneratedCirclePathMeasuresTheBore) {
    LeadInOver(14.0, 12.0);
    dialog->ResetCircleParams();
    dialog->m_strCentre[0] = "14.0";
    dialog->m_strCentre[1] = "12.0";
    dialog->m_strCentre[2] = "2.5";
    dialog->m_strSize = "0.75";
    dialog->m_strStopAngle = "270";
    dialog->m_nHits = 4;
    dialog->m_dStandOff = 0.2;
    ASSERT_TRUE(dialog->GenerateCirclePath(false));
    ent_tp* c = Run(ID_MEASURE_CIRCLE);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind, kKindCircle);
    EXPECT_NEAR(c->block.circle.centre[0], 14.0, kNoise + kSlack);
    EXPECT_NEAR(c->block.circle.centre[1], 12.0, kNoise + kSlack);
    EXPECT_NEAR(2 * c->block.circle.radius, 1.5, 2 * kNoise + kSlack);
}

TEST_F(SimAutoFeatureTest, AGeneratedCylinderPathMeasuresTheBoreFromInside) {
    ExpectCylinder(MeasureCylinder(14.0, 12.0, 1.5, 1.0, 0.75), 14.0, 12.0, 0.75);
}
}  // namespace
