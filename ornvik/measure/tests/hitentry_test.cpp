/*
 * Feeds table points into CHitEntry as the machine would and checks what reaches the session, the
 * fake host and the taught path. The fixture sets up two styli with a known offset between them,
 * and most tests then choose a command and a hit count, send points and read the results from the
 * logs. Session, system state, coordinate system table and stylus database are shared by the code
 * under test, so tests that alter the wider state put it back or rely on the fixture. The last
 * tests exercise the probe sounds alone, with a player that records what it was asked to play.
 */
#include <map>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "ornvik/machine/comp/machinecomp.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/measure/hitentry.h"
#include "ornvik/measure/measureids.h"
#include "ornvik/measure/probesound.h"
#include "ornvik/probe/stylusdb.h"
#include "measuretest.h"

namespace {
// Allocates the stylus on the heap because the database takes it by pointer. The fixture does not
// delete it afterwards; its teardown resets the database instead.
Stylus_tp* MakeStylus(int id, double x, double y, double z) {
    auto* s = new Stylus_tp;
    s->id = id;
    s->qualType = 0;
    s->diameter = 0.125;
    s->offset[0] = x;
    s->offset[1] = y;
    s->offset[2] = z;
    return s;
}

class HitEntryTest : public MeasureTest {
protected:
    // The base fixture goes first, then the database is emptied and its default tip removed, so
    // that styli 1 and 7 are the ones a test finds. Stylus 1 is both reference and current, which
    // gives hits without a tag a zero offset.
    void SetUp() override {
        MeasureTest::SetUp();
        StylusDb& db = TheStylusDb();
        db.Reset();
        db.RemoveDefaultTip();
        Stylus_tp* reference = MakeStylus(1, 10.0, 20.0, -5.0);
        db.AddOrReplace(reference);
        db.AddOrReplace(MakeStylus(7, 10.5, 19.0, -4.0));  // offset (-0.5, 1, -1) from the reference
        db.SetReferenceStylus(reference);
        db.SetCurrent(reference);
        // The sphere centre equals the offset of the reference stylus. The test that fits the
        // sphere again relies on this starting point and expects both to move together.
        const double centre[3] = {10.0, 20.0, -5.0};
        db.SetRefSphereCentre(centre);
        // Slot 0 means no part coordinate system, a state the quick PCS test depends on. The
        // beeper is on because sounds are otherwise suppressed.
        HighestPcsSlot = 0;
        systemState.beeperOn = 1;
    }
    // A taught path hangs on the host as a raw pointer, so it is freed and cleared here before the
    // base fixture tears down. Tests that taught nothing pass null, which delete accepts.
    void TearDown() override {
        TheStylusDb().Reset();
        delete host.pendingPath;
        host.pendingPath = nullptr;
        MeasureTest::TearDown();
    }
    const hit_tp* LastHit() const { return session.LastHit(); }
    int Hits() const { return session.HitCount(); }
    // Sends a point through the same entry as the machine's. The last three arguments are the
    // approach vector, fixed here at +Z; a test that needs another approach has to build its own
    // CTablePoint.
    bool Hit(double x, double y, double z, short type = kPointMeasured, double tag = 0.0) {
        return entry.OnPoint(CTablePoint(x, y, z, 0.0, type, tag, 0.0, 0.0, 1.0));
    }

    // Base class members are constructed first, so host and measuring already exist when they are
    // bound here.
    CHitEntry entry{host, measuring};
};

TEST_F(HitEntryTest, TheRunsMoveTagChoosesTheStylusAndItsOffset) {
    // The stylus number sits in the millionths of the tag: 12.0003 + 0.000007 gives stylus 7 in
    // spite of the larger digits before it. A tag of 0 names no stylus.
    EXPECT_EQ(CHitEntry::StylusFromMoveTag(12.0003 + 7e-6), 7);
    EXPECT_EQ(CHitEntry::StylusFromMoveTag(0.0), 0);
    // The tag is tried during a run, in DCC and with the first part system established; the other
    // hit tests send a tag of 0.
    host.runStatus.Start(1);
    host.dccSetting = 1;
    host.pcs1Established = true;
    session.command = ID_MEASURE_CIRCLE;
    session.requiredHits = 4;
    ASSERT_TRUE(Hit(1.0, 2.0, 3.0, kPointMeasured, 12.0003 + 7e-6));
    const hit_tp* hit = LastHit();
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->stylusId, 7);
    // The offset of stylus 7 from the reference is added to the point: (1, 2, 3) + (-0.5, 1, -1) =
    // (0.5, 3, 2).
    EXPECT_DOUBLE_EQ(hit->point[0], 0.5);
    EXPECT_DOUBLE_EQ(hit->point[1], 3.0);
    EXPECT_DOUBLE_EQ(hit->point[2], 2.0);
}

// Three hits are sent where the command wants four, so the circle stays open and LastHit can be
// read after each one.
TEST_F(HitEntryTest, MillimetresBecomeInchesAndTheAxisFactorsApply) {
    session.command = ID_MEASURE_CIRCLE;
    session.requiredHits = 4;
    host.millimetres = true;
    ASSERT_TRUE(Hit(25.4, 0.0, 0.0));
    EXPECT_NEAR(LastHit()->point[0], 1.0, 1e-15);
    EXPECT_EQ(LastHit()->stylusId, 1);

    // Back to inches, so that the 2.0 below is scaled by the axis factor alone: 2.0 * 1.001 =
    // 2.002, while y keeps its 1.0.
    host.millimetres = false;
    host.compensation.axisFactors[0] = 1.001;
    host.compensation.mode = 7;  // an unknown mode takes the factors
    ASSERT_TRUE(Hit(2.0, 1.0, 0.0));
    EXPECT_DOUBLE_EQ(LastHit()->point[0], 2.002);
    EXPECT_DOUBLE_EQ(LastHit()->point[1], 1.0);
    host.compensation.mode = kCompLinearTable;  // no table loaded: unchanged
    ASSERT_TRUE(Hit(2.0, 1.0, 0.0));
    EXPECT_DOUBLE_EQ(LastHit()->point[0], 2.0);
}

// Two ways of not adding a hit are told apart by the result. A dwell or a pause refuses the point
// and returns false; an open out-of-form question swallows it and returns true, as if it had been
// dealt with.
TEST_F(HitEntryTest, RefusedAndSwallowedHitsAreNotAdded) {
    session.command = ID_MEASURE_CIRCLE;
    session.requiredHits = 4;
    struct Case {
        const char* what;
        bool dwell, paused, suppressed;
        bool result;
    } cases[] = {
        {"point dwell", true, false, false, false},
        {"digitizing pause", false, true, false, false},
        {"out-of-form question open", false, false, true, true},
    };
    // Each round sets all three switches, so none carries over from the case before, and empties
    // the log to judge that one point alone.
    for (const Case& c : cases) {
        host.pointDwell = c.dwell;
        host.digitizingPaused = c.paused;
        hitsSuppressed = c.suppressed;
        host.logged.clear();
        EXPECT_EQ(Hit(1, 2, 3), c.result) << c.what;
        EXPECT_EQ(Hits(), 0) << c.what;
        EXPECT_EQ(session.hitsTaken, 0) << c.what;
        EXPECT_EQ(host.logged.empty(), c.dwell) << c.what;  // the dwell refuses before anything is logged
    }
    // A control code is held back by the dwell as well: the end of feature returns false and is
    // not logged either.
    hitsSuppressed = false;
    host.digitizingPaused = false;
    host.pointDwell = true;
    host.logged.clear();
    EXPECT_FALSE(Hit(0, 0, 0, kPointEndFeature));
    EXPECT_TRUE(host.logged.empty());
}

TEST_F(HitEntryTest, ControlCodesEndTheFeatureOrStopTheRun) {
    session.command = ID_MEASURE_CIRCLE;
    session.requiredHits = 4;
    // Three points on a circle of radius 10, at angles of 0, 1 and 2 radians. That is one short of
    // the required four but enough to define a circle, which the end code below makes use of.
    for (double x : {0.0, 1.0, 2.0}) ASSERT_TRUE(Hit(std::cos(x) * 10, std::sin(x) * 10, 0.0));
    EXPECT_EQ(Hits(), 3);
    // Stopping the run leaves the hits in place, so the feature can still be ended from them.
    EXPECT_TRUE(Hit(0, 0, 0, kPointStopRun));
    EXPECT_EQ(host.runsStopped, 1);
    EXPECT_EQ(Hits(), 3);
    // End of feature: the circle from the three hits taken.
    EXPECT_TRUE(Hit(0, 0, 0, kPointEndFeature));
    ASSERT_TRUE(LastFeature());
    EXPECT_EQ(LastFeature()->kind, 4);
    EXPECT_EQ(Hits(), 0);
}

TEST_F(HitEntryTest, FourHitsOfACircleCommandMakeACircleInMachineCoordinates) {
    session.command = ID_MEASURE_CIRCLE;
    session.requiredHits = 4;
    // Quarter turns on a circle of radius 2 about (3, 4), all at z = 1.
    const double angles[] = {0.0, kPi / 2, kPi, 3 * kPi / 2};
    for (int n = 0; n < 4; ++n) {
        ASSERT_TRUE(Hit(3.0 + 2.0 * std::cos(angles[n]), 4.0 + 2.0 * std::sin(angles[n]), 1.0));
        // The fourth hit completes the circle and clears the hits, so the count and the last hit
        // can be checked only after the first three.
        if (n < 3) {
            EXPECT_EQ(Hits(), n + 1);
            EXPECT_DOUBLE_EQ(LastHit()->point[2], 1.0);
        }
    }
    // Sound 1 marks an ordinary hit and sound 3 the one that finishes the feature, which replaces
    // the hit sound and is not added to it.
    EXPECT_EQ(host.sounds, (std::vector<int>{1, 1, 1, 3}));
    ASSERT_TRUE(LastFeature());
    EXPECT_EQ(LastFeature()->kind, 4);
    EXPECT_EQ(session.hitsTaken, 0);
}

TEST_F(HitEntryTest, HitsStayInMachineCoordinatesAndTheTraceShowsThePartSystem) {
    view_tp& pcs = PcsTable[1];
    // The table is global, so the slot is copied here and written back at the end together with
    // the slot numbers and the log flags.
    const view_tp saved = pcs;
    const double axes[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) pcs.axes[r][c] = axes[r][c];
    // With unit axes the part system is a pure shift of 5 in x. A hit at x = 6 must therefore be
    // stored as 6 and traced as 1.
    pcs.origin[0] = 5.0, pcs.origin[1] = pcs.origin[2] = 0.0;
    CurrentPcsSlot = HighestPcsSlot = 1;
    // The trace line is written only with this flag on; without it there would be nothing to
    // compare.
    systemState.logFlags.SetWord(CLogFlags::PointCapture);
    session.command = ID_MEASURE_CIRCLE;
    session.requiredHits = 4;
    ASSERT_TRUE(Hit(6.0, 0.0, 0.0));
    EXPECT_DOUBLE_EQ(LastHit()->point[0], 6.0);
    ASSERT_EQ(host.traces.size(), 1u);
    EXPECT_EQ(host.traces[0].substr(0, 19), "5 MainWnd::OnPoint ");
    EXPECT_NE(host.traces[0].find("1.00000, 0.00000, 0.00000"), CString::npos) << host.traces[0];
    systemState.logFlags.SetWord(0);
    pcs = saved;
    CurrentPcsSlot = HighestPcsSlot = 0;
}

// Calls AddHit directly and takes away one condition at a time, first the beeper and then the
// flag. Both hits still count, which shows that the silence does not come from a hit being
// dropped.
TEST_F(HitEntryTest, SoundsNeedTheBeeperAndTheFlag) {
    session.requiredHits = 2;
    const double p[3] = {1, 2, 3};
    systemState.beeperOn = 0;
    entry.AddHit(1, '5', p, true);
    systemState.beeperOn = 1;
    entry.AddHit(1, '5', p, false);
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_EQ(Hits(), 2);
}

// No command is set beforehand. With automatic direction and no part system in the table, the
// first hit starts the plane of the quick PCS and is also kept as the first of its four hits.
TEST_F(HitEntryTest, QuickPcsStartsOnTheFirstHitWithAutomaticDirection) {
    systemState.machineFlags = CMMflags::AutoDirectionAvailable;
    ASSERT_TRUE(Hit(1, 2, 3));
    EXPECT_EQ(session.command, ID_QUICK_PCS_PLANE);
    EXPECT_EQ(session.requiredHits, 4);
    EXPECT_EQ(Hits(), 1);
}

TEST_F(HitEntryTest, TheRackPlaneAndLineGatherTheirApproachWithAutomaticDirection) {
    systemState.machineFlags = CMMflags::AutoDirectionAvailable;
    host.approachCode = '2';
    for (const auto& [command, required] : {std::pair{ID_RACK_PLANE, 4}, {ID_RACK_LINE, 2}}) {
        SCOPED_TRACE(command);
        session.command = command;
        session.requiredHits = required;
        // Starts from a code other than the host's, so that the change to '2' proves the direction
        // was taken from this hit.
        systemState.approachDir1 = 'E';
        host.approaches.clear();
        // Built by hand because Hit would send +Z; the slanted vector must arrive at the host
        // unchanged and just once.
        ASSERT_TRUE(entry.OnPoint(CTablePoint(1, 2, 3, 0.0, kPointMeasured, 0.0, 0.0, 0.6, -0.8)));
        EXPECT_EQ(systemState.approachDir1, '2');
        EXPECT_EQ(host.approaches, (std::vector<std::array<double, 3>>{{0.0, 0.6, -0.8}}));
        // Without this the second command would begin with the hit of the first.
        measuring.ClearHits();
    }
}

// Both automatic starts are blocked, one by the missing feature aids and the other by a filled
// slot in the table. The hit then has no command to belong to and is dropped quietly.
TEST_F(HitEntryTest, AutoCloseStartsOnlyWhereItsCompletionIsBuilt) {
    host.featureAids = false;
    systemState.machineFlags = CMMflags::AutoDirectionAvailable | CMMflags::OrnMagic;
    // With a coordinate system in the table the quick PCS does not start either.
    const std::int16_t highest = HighestPcsSlot;
    // Raised for a single hit and restored straight after, before the checks, so that a failing
    // check cannot leave it behind.
    HighestPcsSlot = kFirstNewPcsSlot;
    ASSERT_TRUE(Hit(1, 2, 3));
    HighestPcsSlot = highest;
    EXPECT_EQ(session.command, 0);
    EXPECT_EQ(Hits(), 0) << "a hit without a command is dropped";
    EXPECT_TRUE(host.messageIds.empty()) << "no message at every hit";
}

// Each case sends five hits. The first sends the same point five times, which defines no sphere
// and must change nothing; the second sends points on a sphere 0.5 above the old centre. The
// failing case comes first, so the good one still starts from the fixture's values.
TEST_F(HitEntryTest, TheReferenceSphereIsFittedAgainOrLeftAsItWasWhenNoSphereFits) {
    const double sphere[3] = {10.0, 20.0, -4.5}, r = 0.6;
    // Unit vectors, the last one included since 0.36 + 0.64 = 1, so every hit lies exactly r from
    // the centre.
    const double dirs[5][3] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -0.6, 0.8}};
    struct Case {
        bool fits;
        UINT message;
    } cases[] = {{false, kIdsUnwellDefinedSphere}, {true, 791}};
    ASSERT_TRUE(AfxEnsureFolder(StylusDb::SystemFolder())) << "the database is saved there";
    for (const Case& c : cases) {
        std::vector<CString> boxes;
        // Success is announced in a modal box, which this scope answers with OK and records;
        // failure goes through the host's messages instead. Without the answer the test would have
        // nobody to close the box.
        CModalResponderScope answer([&](CModalRequest& m) {
            boxes.push_back(m.text);
            return INT_PTR(IDOK);
        });
        StylusDb& db = TheStylusDb();
        double before[3];
        db.GetRefSphereCentre(before);
        host.messageIds.clear();
        // Set again for each case because the recovery clears the command when it ends, whether or
        // not a sphere was found.
        session.command = ID_RECOVER_REF_SPHERE;
        session.requiredHits = 5;
        for (const auto& d : dirs) {
            const double at[3] = {sphere[0] + r * d[0], sphere[1] + r * d[1], sphere[2] + r * d[2]};
            ASSERT_TRUE(c.fits ? Hit(at[0], at[1], at[2]) : Hit(1.0, 1.0, 1.0));
        }
        double after[3];
        db.GetRefSphereCentre(after);
        EXPECT_EQ(session.command, 0) << c.fits;
        EXPECT_FALSE(session.HasHits()) << c.fits;
        EXPECT_TRUE(host.output.empty()) << "no feature " << c.fits;
        if (!c.fits) {
            EXPECT_EQ(host.messageIds, std::vector<UINT>{c.message});
            for (int k = 0; k < 3; ++k) EXPECT_EQ(after[k], before[k]);
            EXPECT_EQ(db.FindStylus(7)->offset[2], -4.0);
            continue;
        }
        EXPECT_EQ(boxes, std::vector<CString>{AfxLoadString(c.message)});
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(after[k], sphere[k], 1e-6);
        // The centre moves from -5.0 to -4.5, and stylus 7 moves by the same 0.5, from -4.0 to
        // -3.5. Its distance to the reference stays as it was.
        EXPECT_NEAR(db.FindStylus(7)->offset[2], -4.0 + 0.5, 1e-6) << "moved with the sphere";
        EXPECT_EQ(db.FindStylus(1)->offset[2], after[2]) << "the reference sits on it";
        // A second database object reads the values from disk, so the match cannot come from what
        // the first one holds in memory.
        StylusDb saved;
        ASSERT_TRUE(saved.Load());
        double stored[3];
        saved.GetRefSphereCentre(stored);
        EXPECT_EQ(stored[2], after[2]) << "the database was saved";
    }
}

TEST_F(HitEntryTest, TaughtPathGetsIpsAndStandOffsBeforeTheHit) {
    session.command = ID_MEASURE_CIRCLE;
    session.requiredHits = 4;
    standOff = 0.2;
    // An intermediate point is no hit. It is remembered as the last IP and becomes the first entry
    // of the path.
    ASSERT_TRUE(Hit(0.0, 0.0, 1.0, kPointIntermediate));
    EXPECT_EQ(Hits(), 0);
    EXPECT_DOUBLE_EQ(entry.lastIp[2], 1.0);
    ASSERT_TRUE(Hit(0.0, 0.0, 0.9));  // 0.1 from the IP: the stand-off lies on the IP
    ASSERT_TRUE(host.pendingPath);
    const CPmacArray& path = *host.pendingPath;
    // The order is IP, stand-off, measured point, stand-off. A full 0.2 back from 0.9 would be
    // 1.1, beyond the IP at 1.0, so the first stand-off is held at 1.0.
    ASSERT_EQ(path.GetSize(), 4);
    EXPECT_EQ(path.PointAt(0)->GetKind(), CPmacPt::kIP);
    EXPECT_EQ(path.PointAt(1)->GetKind(), CPmacPt::kSO);
    EXPECT_NEAR(path.PointAt(1)->position[2], 1.0, 1e-12);
    EXPECT_EQ(path.PointAt(2)->GetKind(), CPmacPt::kMP);
    EXPECT_NEAR(path.PointAt(2)->position[2], 0.9, 1e-12);
    EXPECT_EQ(path.PointAt(3)->GetKind(), CPmacPt::kSO);
}

// A first hit without an IP raises a question when the IP test is on. Cancel drops the hit and
// leaves the path empty, yet the point still counts as handled and returns true; with OK the same
// point is added to both the hits and the path.
TEST_F(HitEntryTest, CancelOnTheIpQuestionDropsTheFirstHitOfAPath) {
    session.command = ID_MEASURE_CIRCLE;
    session.requiredHits = 4;
    host.dccSetting = 1;
    host.ipTest = true;
    host.yes = false;
    EXPECT_TRUE(Hit(1.0, 2.0, 3.0));
    EXPECT_EQ(host.messageIds, std::vector<UINT>{kIdsNoIpRegistered});
    EXPECT_EQ(Hits(), 0);
    ASSERT_TRUE(host.pendingPath);
    EXPECT_EQ(host.pendingPath->GetSize(), 0);
    host.yes = true;
    EXPECT_TRUE(Hit(1.0, 2.0, 3.0));
    EXPECT_EQ(Hits(), 1);
    EXPECT_EQ(host.pendingPath->GetSize(), 1);
}

TEST_F(HitEntryTest, AnIpWithoutACommandIsTaught) {
    ASSERT_TRUE(Hit(1.0, 2.0, 3.0, kPointIntermediate));
    ASSERT_TRUE(host.pendingPath);
    EXPECT_EQ(host.pendingPath->GetSize(), 1);
    EXPECT_EQ(Hits(), 0);
}

TEST_F(HitEntryTest, OvalSlotPromptNamesTheRadiusHit) {
    session.command = ID_OVAL_SLOT;
    session.requiredHits = 6;
    // Six hits make two radii of three. With four taken, the next is the second hit of the second
    // radius, hence "Rad 2 (2/3)", and 6 - 4 = 2 remain.
    session.hitsTaken = 4;
    entry.ShowRadiusHitPrompt();
    EXPECT_EQ(host.prompts.back(), "Measure Oval/Slot [ Rad 2 (2/3) ]");
    EXPECT_EQ(host.remaining, 2);
}

// A circle may be ended early with three of its four hits, but here two of four are not accepted:
// the call leaves both the hits and the command standing.
TEST_F(HitEntryTest, EndFeatureWaitsForAllHitsOfAFourPointIntersect) {
    session.command = ID_FOUR_POINT_INTERSECT;
    session.requiredHits = 4;
    AddHit(1, 1, 1);
    AddHit(2, 2, 2);
    entry.OnEndFeature();
    EXPECT_EQ(Hits(), 2);
    EXPECT_EQ(session.command, ID_FOUR_POINT_INTERSECT);
}

TEST_F(HitEntryTest, PointCommandsSetTheDirectionAndOneHit) {
    EXPECT_EQ(measuring.OnPointCommand(ID_POINT_MINUS_Z), 1);
    EXPECT_EQ(systemState.approachDir1, '2');
    EXPECT_EQ(session.command, ID_MEASURE_POINT);
    EXPECT_EQ(session.requiredHits, 1);
    // The two parts join with two spaces between them, and the comparison is exact, so the spacing
    // counts.
    const CString expected = CString("Measure ") + " -Z Point";
    EXPECT_NE(std::find(host.prompts.begin(), host.prompts.end(), expected), host.prompts.end());

    // With automatic direction the same command leaves the direction open as 'E' where it set '2'
    // before.
    systemState.machineFlags = CMMflags::AutoDirectionAvailable;
    EXPECT_EQ(measuring.OnPointCommand(ID_POINT_MINUS_Z), 1);
    EXPECT_EQ(systemState.approachDir1, 'E');
    systemState.machineFlags = 0;

    // For a 3D point the key from the pad becomes the working plane and the direction turns to
    // 'C'.
    host.padKey = '4';
    EXPECT_EQ(measuring.OnPointCommand(ID_POINT_3D), 1);
    EXPECT_EQ(systemState.approachDir1, 'C');
    EXPECT_EQ(systemState.workingPlane, '4');

    // 'E' on the pad asks for target entry. The command is cleared first because the calls above
    // left one set; it must still be 0 afterwards, as the request is only posted.
    host.padKey = 'E';
    session.command = 0;
    EXPECT_EQ(measuring.OnPointCommand(ID_POINT_3D), 1);
    EXPECT_EQ(host.posted, std::vector<UINT>{ID_TARGET_ENTRY});
    EXPECT_EQ(session.command, 0);

    // A cancelled pad still returns 1, since the command was recognised; 0 is for an unknown id or
    // a missing stylus, as below.
    host.padResult = -1;
    EXPECT_EQ(measuring.OnPointCommand(ID_POINT_IR), 1);
    EXPECT_EQ(session.command, 0);

    EXPECT_EQ(measuring.OnPointCommand(12345), 0);
    host.stylusType = -1;
    EXPECT_EQ(measuring.OnPointCommand(ID_POINT_MINUS_Y), 0);
    EXPECT_EQ(host.messageIds.back(), kIdsNoQualifiedStylus);
}

TEST_F(HitEntryTest, PointCommandInARunNamesTheStep) {
    ent_tp step;
    step.featureNumber = 12;
    // The global points at a local record, so it has to be set back to null before the test
    // returns.
    masterStep = &step;
    host.runStatus.Start(1);
    measuring.OnPointCommand(ID_POINT_MINUS_Y);
    bool found = false;
    // The step's feature number closes the prompt, and " {12}" is five characters long. Prompts of
    // that length or less are skipped, which also keeps the subtraction from going below zero.
    for (const CString& p : host.prompts) found = found || (p.size() > 5 && p.substr(p.size() - 5) == " {12}");
    EXPECT_TRUE(found);
    masterStep = nullptr;
    host.runStatus.Clear();
}

// Four hits lie on a radius of 10 and a fifth arrives at 45 degrees. At 10.4 it still belongs and
// makes five hits; at 10.6 it closes the circle of the first four and stays behind as the first
// hit of the next feature.
TEST_F(HitEntryTest, AutoBoxClosesTheCircleWhenAHitNoLongerFits) {
    struct Case {
        double distance;
        bool closes;
    } cases[] = {{10.4, false}, {10.6, true}};
    for (const Case& c : cases) {
        measuring.ClearHits();
        host.output.clear();
        session.command = ID_AUTO_FEATURE;
        // Far above the number of hits sent, so the feature can close only because a hit does not
        // fit.
        session.requiredHits = 999;
        measuring.State().candidateBits = 4;
        for (int n = 0; n < 4; ++n) AddHit(10.0 * std::cos(n * kPi / 2), 10.0 * std::sin(n * kPi / 2), 0.0);
        ASSERT_TRUE(Hit(c.distance * std::cos(kPi / 4), c.distance * std::sin(kPi / 4), 0.0)) << c.distance;
        EXPECT_EQ(host.output.size(), c.closes ? 1u : 0u) << c.distance;
        EXPECT_EQ(Hits(), c.closes ? 1 : 5) << c.distance;
        if (c.closes) {
            ASSERT_EQ(host.output.size(), 1u);
            EXPECT_EQ(host.output[0]->kind, 4);
        }
    }
}

// Pins the limit from both sides: three hits run along the x axis, and a fourth beside them is
// kept at 0.1 but closes the line at 0.1001, leaving itself as the single new hit.
TEST_F(HitEntryTest, AutoBoxClosesTheLineBeyondATenthOfAnInch) {
    struct Case {
        double offset;
        bool closes;
    } cases[] = {{0.1, false}, {0.1001, true}};
    for (const Case& c : cases) {
        measuring.ClearHits();
        host.output.clear();
        session.command = ID_AUTO_FEATURE;
        session.requiredHits = 999;
        measuring.State().candidateBits = 2;
        systemState.approachDir1 = '1';
        systemState.machineFlags = CMMflags::AutoDirectionAvailable;  // the projection plane follows the hits
        for (int n = 0; n < 3; ++n) AddHit(n * 1.0, 0.0, 0.0, '1');
        ASSERT_TRUE(Hit(1.5, c.offset, 0.0)) << c.offset;
        EXPECT_EQ(Hits(), c.closes ? 1 : 4) << c.offset;
    }
}

// Notes each request with a prefix that tells aliases from files. The note is made before the
// result is returned, so an attempt that fails is in the list too.
class RecordingPlayer : public CSoundPlayer {
public:
    bool PlayAlias(const char* alias) override {
        played.push_back(CString("alias:") + alias);
        return true;
    }
    bool PlayFile(const CString& path) override {
        played.push_back("file:" + path);
        return fileWorks;
    }
    bool HasOutput() const override { return output; }
    std::vector<CString> played;
    bool fileWorks = true;
    bool output = true;
};

TEST(ProbeSoundTest, EventsMapToAliasesOrTheirFiles) {
    RecordingPlayer player;
    CProbeSound sound(&player);
    EXPECT_FALSE(sound.NoSoundSystem());
    EXPECT_EQ(sound.PlayProbeSound(1), 1);
    EXPECT_EQ(sound.PlayProbeSound(3), 1);
    EXPECT_EQ(sound.PlayProbeSound(9), 1);
    EXPECT_EQ(player.played, (std::vector<CString>{"alias:MPPoint", "alias:FeatureDone", "alias:Critical Stop"}));

    player.played.clear();
    // From here on the sounds are played from files. Without an entry for the event, the built-in
    // file of the same name is used.
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Use DirectX Sounds", 1);
    EXPECT_EQ(sound.PlayProbeSound(1), 1) << "no setting: the suite's own sound";
    AfxGetProfile().WriteProfileString("AppEvents\\Schemes\\Apps\\.Default\\MPPoint", ".current", "/snd/mp.wav");
    AfxGetProfile().WriteProfileString("AppEvents\\Schemes\\Apps\\.Default\\SystemHand", ".current", "/snd/hand.wav");
    EXPECT_EQ(sound.PlayProbeSound(1), 1);
    EXPECT_EQ(sound.PlayProbeSound(5), 1);
    // A file that fails gives 0 and no alias is tried here, so the failed attempt is the last
    // entry in the list.
    player.fileWorks = false;
    EXPECT_EQ(sound.PlayProbeSound(1), 0) << "the caller falls back to the alias";
    EXPECT_EQ(player.played, (std::vector<CString>{"file::/sounds/MPPoint.wav", "file:/snd/mp.wav", "file:/snd/hand.wav",
                                                   "file:/snd/mp.wav"}));
    // An alias plays the file of its event; one of no event the stop sound.
    EXPECT_EQ(CProbeSound::AliasFile("MPPoint"), CString("/snd/mp.wav"));
    EXPECT_EQ(CProbeSound::AliasFile("FeatureDone"), CString(":/sounds/FeatureDone.wav"));
    EXPECT_EQ(CProbeSound::AliasFile("Critical Stop"), CString("/snd/hand.wav"));
}

// With no output, the number is answered with 0 before the player is asked for anything, which is
// why its list stays empty.
TEST(ProbeSoundTest, WithoutAnAudioOutputNoProbingSoundIsPlayed) {
    RecordingPlayer player;
    player.output = false;
    CProbeSound sound(&player);
    EXPECT_TRUE(sound.NoSoundSystem());
    EXPECT_FALSE(sound.InitDirectSound());
    EXPECT_EQ(sound.PlayProbeSound(1), 0);
    EXPECT_TRUE(player.played.empty());
}

// No player is attached at all. The second call has no result to check; it passes by returning
// normally.
TEST(ProbeSoundTest, WithoutAPlayerEverythingIsSilent) {
    CProbeSound sound;
    EXPECT_EQ(sound.PlayProbeSound(1), 0);
    sound.PlaySystemSound("MPPoint");
}
}  // namespace
