// A vector point along an entered direction, set up in its dialog on the main window and taken by a DCC
// measuring move on the simulated machine's block.
#include <QComboBox>
#include "framework/core/stringtable.h"
#include "framework/gui/filedialog.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/measure/vectordccpoint.h"
#include "ornvik/measure/vectorptdrive.h"
#include "ornvik/measure/vpfileviewer.h"
#include "operator.h"
#include "simmeasuretest.h"

namespace {
ent_tp* LastPoint(MainObject* program) {
    ent_tp* point = nullptr;
    program->ForEachStep([&](ent_tp& s) {
        if (s.kind == kKindPoint) point = &s;
        return true;
    });
    return point;
}

// The drive's own moves under DCC, at the speeds and over-travel of the set-up.
class SimVectorPointTest : public SimMeasureTest {
protected:
    void UseDcc(bool on) {
        m_frame->Document().dccSetting = on;
        m_frame->Settings().m_bDcc = on;
        overTravel = 0.1;
        traverseSpeed = 20.0;
        probingSpeed = kProbingSpeed;
    }
};
}  // namespace

TEST_F(SimMeasureTest, AVectorPointAlongAnEnteredDirectionGivesTheTopFaceOfTheBlock) {
    CModalResponderScope unexpected([](CModalRequest& r) {
        ADD_FAILURE() << "unexpected: " << r.text;
        return r.defaultResult;
    });
    Command(ID_VECTOR_POINT);
    CVectorDccPoint* dlg = m_frame->Measure().VectorPointDialog();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(PressCaption(dlg, "IJK"));
    Type(dlg, 249, "0");
    Type(dlg, 250, "0");
    Type(dlg, 251, "1");
    ASSERT_TRUE(PressCaption(dlg, "OK"));
    ASSERT_EQ(m_frame->Document().session.command, ID_VECTOR_POINT_ENTERED);

    // The block's top face z = 3, clear of the bore and the cone; every further hit is one more point.
    const double tag = 1.0 + 0.0001 + 0.000001;
    for (double x : {16.5, 17.0}) {
        const int steps = StepCount();
        ASSERT_TRUE(Probe({{x, 11.0, 3.2}, {x, 11.0, 2.9}}, tag));
        ASSERT_EQ(StepCount(), steps + 1);
        ent_tp* point = LastPoint(m_frame->Document().GetProgramObject(1));
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->method, 'E');
        EXPECT_NEAR(point->block.point.point[2], 3.0, kNoise + kSlack);
        EXPECT_EQ(m_frame->Document().session.command, ID_VECTOR_POINT_ENTERED);
    }
}

// The position and direction both known: the drive's AutoRun measures it from its stand-off point.
TEST_F(SimVectorPointTest, AKnownVectorPointOnTheTopFaceIsDrivenFromItsStandOffAndDeviatesByTheNoise) {
    CModalResponderScope unexpected([](CModalRequest& r) {
        ADD_FAILURE() << "unexpected: " << r.text;
        return r.defaultResult;
    });
    UseDcc(true);
    ASSERT_TRUE(MoveTo({16.5, 11.0, kSafeZ}));
    Command(ID_VECTOR_POINT);
    CVectorDccPoint* dlg = m_frame->Measure().VectorPointDialog();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(PressCaption(dlg, "IJK / XYZ"));
    for (auto [id, text] : {std::pair{249, "0"}, {250, "0"}, {251, "1"}, {252, "16.5"}, {253, "11"}, {254, "3"},
                            {5673, "0.2"}})
        Type(dlg, id, text);
    ASSERT_TRUE(PressCaption(dlg, "OK"));
    ASSERT_EQ(m_frame->Document().session.command, ID_VECTOR_POINT_TARGETED_DCC);
    CVectorPtDrive* drive = m_frame->Measure().VectorDrive();
    ASSERT_NE(drive, nullptr);
    EXPECT_TRUE(drive->IsWindowVisible());
    EXPECT_EQ(drive->m_strNote, "Move CMM to Standoff Target Position and Press AutoRun.");

    const int steps = StepCount();
    RunUntil([] { return false; }, kSettleMs);
    PressButton(drive, CVectorPtDrive::kAutoRun);
    ASSERT_TRUE(RunUntil([&] { return StepCount() == steps + 1; }, 30000));
    ent_tp* point = LastPoint(m_frame->Document().GetProgramObject(1));
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->method, 'E');
    EXPECT_NEAR(point->GetVectorPointDeviation(274), 0.0, kNoise + kSlack);
    EXPECT_NEAR(point->block.point.point[2], 3.0, kNoise + kSlack);
    // The point taken, the drive is gone and the dialog stays for the next one.
    EXPECT_EQ(m_frame->Measure().VectorDrive(), nullptr);
    EXPECT_NE(m_frame->Measure().VectorPointDialog(), nullptr);
    ASSERT_TRUE(WaitInPosition());
    UseDcc(false);
}

// A read-out quiet enough that three hits 0.15 from the centre give the normal within 1e-4.
class SimVectorSearchTest : public SimVectorPointTest {
protected:
    static constexpr double kQuietNoise = 0.000004;
    void Configure(CSimulatorOptions& options) override { options.settings.noise = kQuietNoise; }
};

// Only the position known: the drive searches the face around it and turns to measure along the normal it
// found, with the search's coordinate system gone again, and the point taken along it.
TEST_F(SimVectorSearchTest, APositionAloneGivesTheNormalThreeSearchHitsFindAndThePointAlongIt) {
    CModalResponderScope unexpected([](CModalRequest& r) {
        ADD_FAILURE() << "unexpected: " << r.text;
        return r.defaultResult;
    });
    UseDcc(true);
    const std::int16_t current = CurrentPcsSlot, latest = LatestPcsSlot, highest = HighestPcsSlot;
    const view_tp cad = PcsTable[kCadPcsSlot];
    ASSERT_TRUE(MoveTo({16.5, 11.0, 3.5}));
    Command(ID_VECTOR_POINT);
    CVectorDccPoint* dlg = m_frame->Measure().VectorPointDialog();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(PressCaption(dlg, "XYZ"));
    for (auto [id, text] : {std::pair{252, "16.5"}, {253, "11"}, {254, "3"}, {247, "3"}, {248, "0.3"}, {5673, "0.2"}})
        Type(dlg, id, text);
    ASSERT_TRUE(PressCaption(dlg, "OK"));
    ASSERT_EQ(m_frame->Document().session.command, ID_VECTOR_DRIVE_APPROACH);
    ASSERT_NE(m_frame->Measure().VectorDrive(), nullptr);

    // The operator's intermediate point above the target starts the search.
    RunUntil([] { return false; }, kSettleMs);
    m_frame->Measure().OnPoint(16.5, 11.0, 3.5, 0.0, 2, 0.0, 0.0, 0.0, 1.0);
    ASSERT_TRUE(RunUntil([&] { return m_frame->Document().session.command == ID_VECTOR_POINT_SEARCH; }, 30000))
        << "command " << m_frame->Document().session.command << " hits " << m_frame->Document().session.hitsTaken;
    EXPECT_EQ(m_frame->Document().session.requiredHits, 1);
    double nominal[3];
    m_frame->Measure().GetNominalVector(nominal);
    EXPECT_NEAR(nominal[0], 0.0, 1e-4);
    EXPECT_NEAR(nominal[1], 0.0, 1e-4);
    EXPECT_NEAR(nominal[2], 1.0, 1e-4);
    EXPECT_EQ(CurrentPcsSlot, current);
    EXPECT_EQ(LatestPcsSlot, latest);
    EXPECT_EQ(HighestPcsSlot, highest);
    EXPECT_EQ(PcsTable[kCadPcsSlot].number, cad.number);

    // The final hit along the normal is the vector point, at the position asked for.
    const int steps = StepCount();
    ASSERT_TRUE(RunUntil([&] { return StepCount() == steps + 1; }, 30000)) << "the final hit";
    ent_tp* point = LastPoint(m_frame->Document().GetProgramObject(1));
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->method, 'E');
    EXPECT_NEAR(point->GetVectorPointDeviation(274), 0.0, kQuietNoise + kSlack);
    EXPECT_NEAR(point->block.point.point[0], 16.5, 1e-4 * 0.25 + kQuietNoise + kSlack);
    EXPECT_NEAR(point->block.point.point[1], 11.0, 1e-4 * 0.25 + kQuietNoise + kSlack);
    EXPECT_NEAR(point->block.point.point[2], 3.0, kQuietNoise + kSlack);
    EXPECT_EQ(m_frame->Measure().VectorDrive(), nullptr);
    EXPECT_EQ(CurrentPcsSlot, current);
    EXPECT_EQ(LatestPcsSlot, latest);
    EXPECT_EQ(HighestPcsSlot, highest);
    // Back at the stand-off above the point, ball radius and stand-off out, and on the joystick again.
    ASSERT_TRUE(RunUntil([&] {
        const Vec at = SimPosition();
        std::lock_guard lock(m_sim.Core().mutex);
        return std::fabs(at.z - (3.0 + 0.5 * kBallDiameter + 0.2)) < 1e-3 && !m_sim.Core().machine.Moving();
    }, 30000));
    EXPECT_FALSE(m_frame->m_Stagera.IsDCC());
    m_frame->Measure().CloseVectorPointWindows();
    UseDcc(false);
}

// A block of three records on the top face, imported and run by AutoRun: each point taken starts the
// next record's moves until the block's STOP.
TEST_F(SimVectorPointTest, AnImportedBlockRunByAutoRunMeasuresEachRecordOnTheTopFace) {
    const CString file = CString(ORNVIK_APP_TEST_DATA) + "/topblock.txt";
    int listed = -1;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (auto* files = dynamic_cast<CFileDialog*>(r.window)) {
            files->SetSelectedPaths({file});
            return IDOK;
        }
        if (auto* viewer = dynamic_cast<CVectorPointFileEditTools*>(r.window)) {
            listed = std::atoi(Read(viewer, CVectorPointFileEditTools::IDC_POINTS).c_str());
            return IDOK;
        }
        ADD_FAILURE() << "unexpected: " << r.Describe();
        return r.defaultResult;
    });
    UseDcc(true);
    ASSERT_TRUE(MoveTo({16.0, 11.0, kSafeZ}));
    Command(ID_VECTOR_POINT);
    CVectorDccPoint* dlg = m_frame->Measure().VectorPointDialog();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(PressCaption(dlg, "Import File"));
    ASSERT_TRUE(PressCaption(dlg, "..."));
    ASSERT_TRUE(PressCaption(dlg, "OK"));
    ASSERT_TRUE(dlg->m_bFileOpen);
    auto* blocks = qobject_cast<QComboBox*>(dlg->GetDlgItem(5684)->GetSafeHwnd());
    ASSERT_NE(blocks, nullptr);
    ASSERT_EQ(blocks->count(), 1);
    EXPECT_EQ(blocks->itemText(0).toStdString(), " TOP OF THE BLOCK");
    blocks->setCurrentIndex(0);
    emit blocks->activated(0);
    ASSERT_TRUE(PressCaption(dlg, "View File"));
    EXPECT_EQ(listed, 3);

    const int steps = StepCount();
    RunUntil([] { return false; }, kSettleMs);
    PressButton(dlg, 28);
    ASSERT_TRUE(RunUntil([&] { return StepCount() == steps + 3; }, 60000)) << "points " << StepCount() - steps;
    EXPECT_EQ(Read(dlg, CDialogDefault::IDC_NOTE), AfxLoadString(235));
    std::vector<ent_tp*> points;
    m_frame->Document().GetProgramObject(1)->ForEachStep([&](ent_tp& s) {
        if (s.kind == kKindPoint && s.method == 'E') points.push_back(&s);
        return true;
    });
    ASSERT_EQ(points.size(), 3u);
    for (size_t n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(points[n]->methodId, ID_VECTOR_POINT_TARGETED_DCC);
        EXPECT_NEAR(points[n]->block.point.point[0], 16.0 + 0.5 * double(n), kNoise + kSlack);
        EXPECT_NEAR(points[n]->GetVectorPointDeviation(274), 0.0, kNoise + kSlack);
    }
    ASSERT_TRUE(RunUntil([&] {
        std::lock_guard lock(m_sim.Core().mutex);
        return !m_sim.Core().machine.Moving();
    }, 30000));
    m_frame->Measure().CloseVectorPointWindows();
    UseDcc(false);
}
