// The automatic cylinder opened by the main window's command, typed in as an operator does, and measured
// on the simulated machine now (Execute/Close) or recorded as a step (OK).
#include <QLineEdit>
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/autofeature/cylinderedit.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/movetag.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/bitflags.h"
#include "ornvik/model/dataarray.h"
#include "operator.h"
#include "simmeasuretest.h"

namespace {
using C = CCylinderEdit;

struct CylinderCase {
    const char* name;
    double x, y, topZ, bottomZ;  // the end points, the first at the top
    double diameter;
    bool outside;
};
// The bore of the default scene runs from z 1 to the block top at 3, the boss from 3 to 4.
constexpr CylinderCase kBore{"bore", 14.0, 12.0, 2.6, 1.4, 1.5, false};
constexpr CylinderCase kBoss{"boss", 16.5, 14.5, 3.8, 3.2, 1.0, true};

class SimCylinderEditTest : public SimMeasureTest {
protected:
    void TearDown() override {
        PcsTable[kCadPcsSlot].Reset();
        SimMeasureTest::TearDown();
    }
    // Straight up to the safe height; the taught lead-in is one IP over the cylinder.
    void TeachLeadIn(const CylinderCase& c) {
        const Vec at = SimPosition();
        ASSERT_TRUE(MoveTo({at.x, at.y, kSafeZ}));
        delete m_frame->pendingPath;
        m_frame->pendingPath = new CPmacArray;
        m_frame->pendingPath->AddIP(c.x, c.y, kSafeZ, 0, 0, 1);
    }
    void TypeInto(CWnd* dlg, int id, const CString& text) {
        auto* edit = qobject_cast<QLineEdit*>(dlg->GetDlgItem(id)->GetSafeHwnd());
        ASSERT_NE(edit, nullptr) << id;
        edit->setText(QString::fromUtf8(text.c_str()));
    }
    // The operator's entries: three slices of four hits over 0 to 270 degrees.
    void Enter(C& d, const CylinderCase& c) {
        const double ends[6] = {c.x, c.y, c.topZ, c.x, c.y, c.bottomZ};
        for (int i = 0; i < 6; ++i) Type(&d, C::kMarkedFields[i], FormatString("%.4f", ends[i]).c_str());
        EXPECT_TRUE(PressCaption(&d, "Diameter"));
        Type(&d, C::IDC_SIZE, FormatString("%.4f", c.diameter).c_str());
        EXPECT_TRUE(PressCaption(&d, c.outside ? "Outside (OD/OR)" : "Inside (ID/IR)"));
        Type(&d, C::IDC_SWEEP_START, "0.0");
        Type(&d, C::IDC_SWEEP_STOP, "270.0");
        TypeInto(&d, C::IDC_HITS, "4");
        TypeInto(&d, C::IDC_SLICES, "3");
        EXPECT_TRUE(PressCaption(&d, "&Create Path"));
    }
    // Opens the dialog with command 940 and presses the button after the entries.
    void OpenAndPress(const CylinderCase& c, const char* button, INT_PTR& result) {
        TeachLeadIn(c);
        ASSERT_FALSE(HasFatalFailure());
        m_logAtOpen = MoveLogSize();
        bool opened = false;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* d = dynamic_cast<C*>(r.window);
            if (!d) return (r.type & 0xF) == MB_YESNO ? IDYES : IDOK;
            opened = true;
            Enter(*d, c);
            EXPECT_TRUE(PressCaption(d, button));
            result = d->GetModalResult();
            return 0;
        });
        Command(ID_CYLINDER_GENERATOR);
        EXPECT_TRUE(opened);
    }
    void ExpectCylinder(const ent_tp* y, const CylinderCase& c) {
        ASSERT_NE(y, nullptr);
        EXPECT_EQ(y->kind, kKindCylinder);
        for (const double* end : {y->block.cylinder.axisStart, y->block.cylinder.axisEnd}) {
            EXPECT_NEAR(end[0], c.x, 4 * kNoise + kSlack);
            EXPECT_NEAR(end[1], c.y, 4 * kNoise + kSlack);
        }
        const CDataArray& a = CDataArray::OrEmpty(y->attributes);
        EXPECT_EQ(a.GetAttribInt(998, -1), 3);
        EXPECT_EQ(a.GetAttribValue(1001, -1.0), 0.0);
        EXPECT_EQ(a.GetAttribValue(1002, -1.0), 270.0);
        EXPECT_TRUE(a.HasAttrib(999));
    }
    void ExpectRadius(const ent_tp* y, const CylinderCase& c) {
        ASSERT_NE(y, nullptr);
        EXPECT_NEAR(y->block.cylinder.radius, c.diameter / 2, 2 * kNoise + kSlack);
    }
    // The moves of one Execute/Close, the cylinder it appended checked.
    void ExecuteAndCheck(const CylinderCase& c) {
        const int before = FeatureCount();
        const int feature = m_frame->featureCount + 1;
        const size_t logStart = MoveLogSize();
        INT_PTR result = 0;
        OpenAndPress(c, "E&xecute/Close", result);
        EXPECT_EQ(result, IDCANCEL);
        ASSERT_TRUE(RunUntil([&] { return FeatureCount() == before + 1; }, 120000)) << Describe();
        const ent_tp* cylinder = LastFeature();
        ExpectCylinder(cylinder, c);
        // Every move carries the next feature, its element and the stylus.
        const std::vector<CSimMachine::CLoggedMove> moves = MoveLogFrom(logStart);
        int measuring = 0, element = 0;
        for (const CSimMachine::CLoggedMove& m : moves) {
            if (m.tag <= 0.0) continue;
            const MoveTagParts parts = DecodeMoveTag(m.tag);
            EXPECT_EQ(parts.feature, feature);
            EXPECT_EQ(parts.stylus, 1);
            EXPECT_GT(parts.step, element);
            element = parts.step;
            measuring += m.kind == CSimMachine::EMove::Measure;
        }
        EXPECT_EQ(measuring, 12);
        EXPECT_TRUE(RunUntil([&] { return m_frame->m_Stagera.IsDCC() == 0; }, 30000));
        ExpectRadius(cylinder, c);
    }
    CString Describe() {
        const Vec at = SimPosition();
        std::lock_guard lock(m_sim.Core().mutex);
        const CSimMachine::CErrors& e = m_sim.Core().machine.Errors();
        return FormatString("hits %d of %d at %.4f %.4f %.4f, missed %d trip %d general %d, DCC error %d",
                            m_frame->session.hitsTaken, m_frame->session.requiredHits, at.x, at.y, at.z,
                            int(e.missed), int(e.trip), int(e.general), int(m_frame->GetDccErrorDlg() != nullptr));
    }
    size_t m_logAtOpen = 0;
};

TEST_F(SimCylinderEditTest, ExecuteCloseMeasuresTheBore) { ExecuteAndCheck(kBore); }

TEST_F(SimCylinderEditTest, ExecuteCloseMeasuresTheBoss) { ExecuteAndCheck(kBoss); }

TEST_F(SimCylinderEditTest, TheStatusWindowCountsDownAndAStopAbortsAtOnce) {
    const int before = FeatureCount();
    const int steps = m_frame->GetProgramObject(1) && m_frame->GetProgramObject(1)->steps
                          ? m_frame->GetProgramObject(1)->steps->GetCount()
                          : 0;
    INT_PTR result = 0;
    OpenAndPress(kBore, "E&xecute/Close", result);
    ASSERT_TRUE(RunUntil([&] { return m_frame->session.hitsTaken >= 3; }, 60000));
    EXPECT_EQ(m_frame->m_StatusWnd.GetCount(), 12 - m_frame->session.hitsTaken);
    const size_t stoppedAt = MoveLogSize();
    {
        CModalResponderScope answer([](CModalRequest&) { return INT_PTR(IDNO); });
        Command(ID_STOP_AUTORUN);
    }
    const int taken = m_frame->session.hitsTaken;
    RunUntil([] { return false; }, 3000);
    EXPECT_EQ(FeatureCount(), before);
    // No hit after the stop (the stop may clear the count).
    EXPECT_LE(m_frame->session.hitsTaken, taken);
    EXPECT_LE(MoveLogSize(), stoppedAt + 1);
    const int after = m_frame->GetProgramObject(1) && m_frame->GetProgramObject(1)->steps
                          ? m_frame->GetProgramObject(1)->steps->GetCount()
                          : 0;
    EXPECT_EQ(after, steps);
}

TEST_F(SimCylinderEditTest, OkRecordsTheStepWithItsPathAndNominalHits) {
    INT_PTR result = 0;
    OpenAndPress(kBore, "OK", result);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(MoveLogSize(), m_logAtOpen) << "OK moves nothing";
    ent_tp* step = LastFeature();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->kind, kKindCylinder);
    EXPECT_EQ(step->method, 'M');
    EXPECT_TRUE(step->flags.TestBits(Bitflags::TaughtPath));
    EXPECT_EQ(step->HitCount(), 12);
    EXPECT_EQ(step->pointCount, 12);
    ASSERT_NE(step->motionPath, nullptr);
    EXPECT_EQ(step->motionPath->CountMP(), 12);
    const CPmacPt* first = step->motionPath->GetFirstPt();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsKind(CPmacPt::kIP)) << "the taught lead-in first";
    EXPECT_NEAR(first->position[2], kSafeZ, 1e-9);
    const CDataArray& a = CDataArray::OrEmpty(step->attributes);
    EXPECT_EQ(a.GetAttribInt(998, -1), 3);
}
}  // namespace
