// The stylus on the simulated machine through the main window: the re-qualification on the reference
// sphere and its step, the recovery of the sphere with the primary stylus, and the stylus change and
// the run's stylus check with a stylus change rack that the main window cannot drive yet.
#include <algorithm>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "ornvik/measure/outoftoldlg.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/mainobject.h"
#include "framework/gui/tests/support/widgetclicks.h"
#include "simmeasuretest.h"

namespace {
// The reference sphere of the default scene: centre (4, 4, 6), diameter 1.
constexpr Vec kSphere{4.0, 4.0, 6.0};
constexpr double kTag = 1.0 + 0.0001 + 0.000001;  // feature 1, step 1, stylus 1

// Each touch pairs a point 0.7 from the centre with one 0.4 from it along the same direction. The
// sphere's radius is 0.5, so the path between them always crosses the surface: the first goes from
// z 6.7 to 6.4 above the pole at 6.5. One touch lies on the pole and four are spread around the
// upper half.
std::vector<Touch> SphereTouches() {
    std::vector<Touch> touches;
    for (const Vec& d : {Vec{0, 0, 1}, Vec{1, 0, 0.3}, Vec{0, 1, 0.3}, Vec{-1, 0, 0.3}, Vec{0, -1, 0.3}}) {
        const Vec u = Unit(d);
        touches.push_back({kSphere + 0.7 * u, kSphere + 0.4 * u});
    }
    return touches;
}

// Gives null for a missing program, a missing step list or an empty one, so a test can assert on
// the result. The cast is unchecked and relies on the list holding ent_tp entries.
ent_tp* LastStep(const MainObject* program) {
    return program && program->steps && !program->steps->IsEmpty() ? static_cast<ent_tp*>(program->steps->GetTail())
                                                                     : nullptr;
}

// The step code is compared only for kKindStep entries, because block.step is the part of the
// block that belongs to that kind. For another kind the code argument is ignored. A null program
// counts as 0.
int CountSteps(const MainObject* program, std::int16_t kind, int code) {
    int n = 0;
    if (program) program->ForEachStep([&](ent_tp& s) {
        n += s.kind == kind && (kind != kKindStep || s.block.step.stepCode == code);
        return true;
    });
    return n;
}

class SimStylusTest : public SimMeasureTest {
protected:
    // The stylus as qualified some time ago: a little larger, and the sphere a little lower through it.
    Stylus_tp* AgeStylus() {
        // The database entry itself is changed, not a copy, so the returned pointer shows later
        // whether a re-qualification wrote new values or left these alone.
        Stylus_tp* stylus = TheStylusDb().FindStylus(1);
        stylus->diameter = 0.1003;
        stylus->offset[0] = 4.0, stylus->offset[1] = 4.0, stylus->offset[2] = 5.9996;
        return stylus;
    }
    // A second ball stylus in the database, in the bay (-1 none).
    static void AddBall(int id, int bay) {
        // The new stylus is handed to the database by raw pointer and is not deleted here. A
        // failed assertion leaves only this helper; the calling test goes on.
        auto* ball = new Stylus_tp;
        ball->id = id;
        ball->qualType = 0;
        ball->diameter = kBallDiameter;
        ball->bay = bay;
        ASSERT_TRUE(TheStylusDb().AddOrReplace(ball));
    }
    // Stops at the first touch that fails and reports it by its result instead of asserting, so
    // that a caller can put changed globals back before it ends the test.
    bool ProbeSphere() {
        for (const Touch& t : SphereTouches())
            if (!Probe(t, kTag)) return false;
        return true;
    }
};

TEST_F(SimStylusTest, AReQualificationOnTheSphereRecordsItsStepWithTheZonesAndListsIt) {
    CModalResponderScope answer([](CModalRequest& r) { return r.defaultResult; });
    Stylus_tp* stylus = AgeStylus();
    CProfile& profile = AfxGetProfile();
    // The zones must be in the profile before the re-qualification runs, as the tolerance table
    // checked below is expected to carry them.
    profile.WriteProfileString("PROBE SYSTEM", "ReQual Dia Zone", "0.0004");
    profile.WriteProfileString("PROBE SYSTEM", "ReQual Pos Zone", "0.0008");
    CCmdUI ui;
    ui.m_nID = ID_REQUALIFY;
    ui.DoUpdate(m_frame, FALSE);
    EXPECT_TRUE(ui.m_bEnabled);

    // The command is started from the keyboard here, and the five hits it asks for match the five
    // touches of SphereTouches.
    TypeKey(m_frame->GetClientWidget(), Qt::Key_W, Qt::ControlModifier);
    ASSERT_EQ(m_frame->Document().session.command, ID_MEASURE_REQUALIFY);
    ASSERT_EQ(m_frame->Document().session.requiredHits, 5);
    ASSERT_TRUE(ProbeSphere());

    // The hits are ball centres: the fitted sphere is larger than the reference by the tip radius.
    EXPECT_NEAR(stylus->diameter, kBallDiameter, 4 * kNoise);
    EXPECT_NEAR(stylus->offset[0], kSphere.x, 2 * kNoise);
    EXPECT_NEAR(stylus->offset[2], kSphere.z, 2 * kNoise);
    EXPECT_EQ(m_frame->Document().session.command, 0);
    EXPECT_FALSE(m_frame->Document().session.HasHits());

    const MainObject* program = m_frame->Document().GetProgramObject(1);
    ent_tp* step = LastStep(program);
    ASSERT_NE(step, nullptr);
    ASSERT_EQ(step->kind, kKindStep);
    ASSERT_EQ(step->block.step.stepCode, 200);
    EXPECT_EQ(step->reportOffset[0], stylus->diameter) << "the new diameter";
    EXPECT_EQ(step->block.step.gdtValue[1], 0.1003) << "the old diameter";
    // With the old centre at z 5.9996 and the new one near 6.0, the recorded shift is about
    // -0.0004.
    EXPECT_NEAR(step->location[2], 5.9996 - kSphere.z, 2 * kNoise) << "the centre's shift, old - new";
    EXPECT_NEAR(step->location[0], 0.0, 2 * kNoise);
    EXPECT_EQ(step->pointCount, 5);
    EXPECT_EQ(step->HitCount(), 5);
    EXPECT_GE(step->block.step.gdtValue[0], 0.0) << "the form";
    ASSERT_NE(step->attributes, nullptr);
    const Stylus_tp* archived = nullptr;
    // The attributes may hold other kinds of object; the cast skips those and the loop ends at the
    // first stylus.
    for (int i = 0; i < step->attributes->GetSize() && !archived; ++i)
        archived = dynamic_cast<const Stylus_tp*>(step->attributes->GetAt(i));
    ASSERT_NE(archived, nullptr) << "the stylus as it was";
    EXPECT_EQ(archived->diameter, 0.1003);
    EXPECT_EQ(archived->offset[2], 5.9996);
    double table[kTolTableSize];
    step->GetToleranceTable(table);
    // The table is flat, so a row starts at its index times the column count. Row 3 holds the
    // diameter: nominal 0.1003 and the 0.0004 zone split into +0.0002 and -0.0002. Row 13 holds
    // the position: nominal 0, with the whole 0.0008 as upper limit and 0 as lower.
    const double* r = table + 3 * kTolTableColumns;
    const double* e = table + 13 * kTolTableColumns;
    EXPECT_DOUBLE_EQ(r[0], 0.1003);
    EXPECT_DOUBLE_EQ(r[1], 0.0002);
    EXPECT_DOUBLE_EQ(r[2], -0.0002);
    EXPECT_NE(r[3], 0.0) << "active";
    EXPECT_DOUBLE_EQ(e[0], 0.0);
    EXPECT_DOUBLE_EQ(e[1], 0.0008);
    EXPECT_DOUBLE_EQ(e[2], 0.0);

    const ResultWin& list = m_frame->m_ResultWin;
    bool listed = false;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetText(i, text);
        listed = listed || text.find("Pos. Delta") != CString::npos;
    }
    EXPECT_TRUE(listed) << "the results window lists the step";

    // A second database object is loaded, so the comparison sees what was stored and not the entry
    // in memory.
    StylusDb saved;
    ASSERT_TRUE(saved.Load());
    ASSERT_NE(saved.FindStylus(1), nullptr);
    EXPECT_EQ(saved.FindStylus(1)->diameter, stylus->diameter) << "the database was saved";
}

TEST_F(SimStylusTest, AnOutOfFormReQualificationMeasuredAgainChangesNothing) {
    int asked = 0;
    CModalResponderScope answer([&](CModalRequest& r) {
        if (dynamic_cast<COutOfTolDlg*>(r.window)) {
            ++asked;
            return INT_PTR(IDCANCEL);  // measure again
        }
        return r.defaultResult;
    });
    Stylus_tp* stylus = AgeStylus();
    const double limit = multipointErrorLimit;
    const int useOot = systemState.useOotError;
    // A limit this small makes the form error of the five hits exceed it, which brings up the
    // out-of-tolerance dialog.
    multipointErrorLimit = 1e-12;
    systemState.useOotError = 1;
    const int steps = StepCount();

    TypeKey(m_frame->GetClientWidget(), Qt::Key_W, Qt::ControlModifier);
    const bool probed = ProbeSphere();
    // The globals go back before the first assertion, since a failed ASSERT returns at once and
    // would leave them changed for the tests that follow.
    multipointErrorLimit = limit;
    systemState.useOotError = useOot;
    ASSERT_TRUE(probed);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(stylus->diameter, 0.1003);
    EXPECT_EQ(stylus->offset[2], 5.9996);
    EXPECT_EQ(CountSteps(m_frame->Document().GetProgramObject(1), kKindStep, 200), 0);
    EXPECT_EQ(StepCount(), steps);
    EXPECT_EQ(m_frame->Document().session.command, ID_MEASURE_REQUALIFY) << "the sphere is measured again";
    EXPECT_EQ(m_frame->Document().session.hitsTaken, 0);
    EXPECT_FALSE(m_frame->Document().session.HasHits());
}

TEST_F(SimStylusTest, RecoveringTheSphereChangesToTheFirstStylusBeforeItAsksForHits) {
    StylusDb& db = TheStylusDb();
    AddBall(2, -1);
    // Stylus 2 has to be current first; otherwise the recovery would have no change to stylus 1 to
    // make and record.
    ASSERT_TRUE(db.SelectStylus(2, 0));
    CModalResponderScope answer([](CModalRequest& r) { return r.defaultResult; });

    Command(ID_RECOVER_REF_SPHERE);
    EXPECT_EQ(db.GetCurrentId(), 1);
    EXPECT_EQ(m_frame->Document().session.command, ID_RECOVER_REF_SPHERE);
    ent_tp* step = LastStep(m_frame->Document().GetProgramObject(1));
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->kind, kKindStylus) << "the change is recorded";
    EXPECT_EQ(step->methodId, 1121);
    EXPECT_EQ(step->block.stylus.stylusId, 1);
}

TEST_F(SimStylusTest, WithARackAnEmptyBayRefusesTheChangeAndTheRunCheckStopsAtCancel) {
    StylusDb& db = TheStylusDb();
    AddBall(2, 3);
    // The rack is set up in two places, the machine flag and the profile's on-line entry.
    systemState.machineFlags.SetBits(CMMflags::Scr200, true);
    AfxGetProfile().WriteProfileInt("SCR200", "Rack 0 OnLine", 1);
    std::vector<CString> messages;
    CModalResponderScope answer([&](CModalRequest& r) {
        messages.push_back(r.text);
        return INT_PTR(IDCANCEL);
    });
    const int steps = StepCount();

    EXPECT_FALSE(db.ChangeStylus(2, false, true, true)) << "the bay is empty: no pick-up";
    EXPECT_EQ(db.GetCurrentId(), 1) << "the stylus before stays";
    EXPECT_EQ(StepCount(), steps) << "nothing recorded";

    MainObject* program = m_frame->Document().EnsureProgramObject(1);
    // The stylus change is put into the program directly, because the refused change above
    // recorded no step for the run to check.
    auto* change = new ent_tp;
    change->kind = kKindStylus;
    change->stylusId = 2;
    program->steps->AddTail(change);
    Command(ID_FILE_RUN);
    // The expected message is loaded from the string table, so the check does not depend on its
    // wording. Other messages may come before or after it.
    EXPECT_NE(std::find(messages.begin(), messages.end(), AfxLoadString(211)), messages.end());
    EXPECT_LE(m_frame->Document().runStatus.Value(), 0) << "Cancel: the run does not start";
    EXPECT_EQ(db.GetCurrentId(), 1);
    AfxGetProfile().WriteProfileInt("SCR200", "Rack 0 OnLine", 0);
}
}  // namespace
