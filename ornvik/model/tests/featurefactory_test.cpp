/*
 * Builds features through the factory functions and checks the records field by field: counts,
 * numbers, flags, hits, motion path and slot. The builders take their input from a parameter
 * struct and from state shared through the host: the session's hits, the pending path, the current
 * stylus and the feature counters. A builder may use up hits or the path, so the order of the
 * calls within a test is part of the test. Records go into the kept list, except those handed to
 * AddFeature, which go into program 1.
 */
#include <fstream>
#include <numbers>
#include <sstream>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "modelfixture.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/ballbardata.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/probe/records/stylus.h"
#include "testhome.h"

namespace {
// The parameter helpers return a struct by value with just enough set for the builder to accept
// it; a test changes its own copy before building.
class FactoryTest : public ModelTest {
protected:
    // Stylus 3 is the id the records are expected to carry. The base SetUp runs first, so the
    // stylus and the slot 9 origin set here are in place when the test body starts.
    void SetUp() override {
        ModelTest::SetUp();
        stylus.id = 3;
        host.currentStylus = &stylus;
        taught = Bitflags::TaughtPath;
        // Slot 9: 10 inches along machine X.
        ResetPcsTable(false);
        // The axes stay as the reset left them, so converting to slot 9 just subtracts 10 from X:
        // a machine X of 12 becomes 2, and a hit at 1 becomes -9.
        PcsTable[9].origin[0] = 10.0;
    }
    // The slot table is global, so the moved origin would shift coordinates in later tests if it
    // were not reset here.
    void TearDown() override {
        ResetPcsTable(false);
        ModelTest::TearDown();
    }
    // Overwrites the host's pointer without releasing what it held, so call it only once a feature
    // has taken the previous path. The returned pointer lets a test tell a path that was handed
    // over from one that was copied.
    CPmacArray* Pending() {
        host.pendingPath = new CPmacArray;
        host.pendingPath->AddMP(12.0, 1.0, 5.0, 0, 0, 3);
        return host.pendingPath;
    }
    // Passing null flags makes the record take the general flags of the system state. The session
    // is attached, so a circle that takes hits empties it for whatever is built next.
    CircleParams Circle(char method, const Bitflags* flags) {
        CircleParams c;
        c.radius = 0.5;
        c.method = method;
        c.flags = flags;
        c.session = &host.session;
        return c;
    }
    // A number of 0 leaves the numbering to the factory. The record is not kept here, so the
    // caller wraps the call in Keep; Cloud does that itself.
    ent_tp* Line(char method, int number, const Bitflags* flags) {
        LinePlaneParams p = LineOrPlane(b);
        p.slot = 9;
        p.method = method;
        p.number = number;
        p.flags = flags;
        p.session = &host.session;
        return NewLinePlaneFeature(host, kKindLine, p);
    }
    // The shapes from a to b (a plane: through a, normal second) without hits; size mode '6', plane '5'.
    LinePlaneParams LineOrPlane(const double* second) {
        LinePlaneParams p;
        p.first = p.location = a;
        p.second = second;
        return p;
    }
    SphereParams Sphere(double radius) {
        SphereParams p;
        p.centre = p.location = a;
        p.radius = radius;
        p.sizeMode = '6';
        p.plane = '5';
        return p;
    }
    CylinderParams Cylinder(double radius) {
        CylinderParams p;
        p.axisStart = p.location = a;
        p.axisEnd = b;
        p.radius = radius;
        p.sizeMode = '6';
        p.plane = '5';
        return p;
    }
    ConeParams Cone(double radius1, double radius2) {
        ConeParams p;
        p.axisStart = p.location = a;
        p.axisEnd = b;
        p.radius1 = radius1;
        p.radius2 = radius2;
        p.sizeMode = '6';
        p.plane = '5';
        p.angleDegrees = 20.0;
        return p;
    }
    // No slot is given, so the record's slot follows CurrentPcsSlot, which the test sets before
    // calling.
    ent_tp* Cloud(const Bitflags* flags) {
        CloudParams p;
        p.location = a;
        p.point = b;
        p.approach = p.plane = '5';
        p.method = 'D';
        p.flags = flags;
        p.session = &host.session;
        return Keep(NewCloudFeature(host, p));
    }
    // Owns what the builders return and the tests do not add.
    ent_tp* Keep(ent_tp* r) {
        // Null passes through and is not listed, so a refused build can be wrapped as well and
        // still be compared with nullptr.
        if (r) kept.AddTail(r);
        return r;
    }
    // Feature numbers in program order, with 0 for a header. Program 1 must exist, since the
    // pointer is used without a check; the callback returns true to go on to the next step.
    std::vector<int> Numbers() const {
        std::vector<int> numbers;
        host.GetProgramObject(1)->ForEachStep([&](ent_tp& s) {
            numbers.push_back(s.featureNumber);
            return true;
        });
        return numbers;
    }

    // The host points at this object, so changing a field in a test takes effect on the next
    // record built.
    Stylus_tp stylus;
    Bitflags taught;
    // a and b differ by 3 on each axis, so they are far enough apart for a line or an axis; n is
    // the unit Z normal for planes. The distinct numbers show which input ended up in which field.
    double a[3] = {1, 2, 3}, b[3] = {4, 5, 6}, n[3] = {0, 0, 1};
    CObList kept;
};
}  // namespace

TEST_F(FactoryTest, RequiredHitsComeFromTheSettings) {
    // Five hits are waiting, yet a measured circle without the taught bit reports the required 4
    // and leaves the session alone. Those five hits are still needed by the fitted circle further
    // down.
    TakeHits(host.session, 5);
    ent_tp* measured = Keep(NewCircleFeature(host, Circle('M', nullptr)));
    ASSERT_NE(measured, nullptr);
    EXPECT_EQ(measured->pointCount, 4);
    EXPECT_EQ(measured->hits, nullptr);
    EXPECT_EQ(host.session.HitCount(), 5);

    // The settings are read when a feature is built: the same kind of circle that gave 4 above
    // gives 9 after this write. Kinds without a written setting keep their own defaults, such as 6
    // for a cylinder and 2 for a line.
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Min. Pts Circle", 9);
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Min. Pts Sphere", 11);
    CircleParams none = Circle('M', nullptr);
    // With no session there are no hits to look at, so the count has to come from the setting
    // alone.
    none.session = nullptr;
    EXPECT_EQ(Keep(NewCircleFeature(host, none))->pointCount, 9);
    EXPECT_EQ(Keep(NewSphereFeature(host, Sphere(1.0)))->pointCount, 11);
    EXPECT_EQ(Keep(NewCylinderFeature(host, Cylinder(1.0)))->pointCount, 6);
    EXPECT_EQ(Keep(NewConeFeature(host, Cone(1, 2)))->pointCount, 7);
    EXPECT_EQ(Keep(NewLinePlaneFeature(host, kKindLine, LineOrPlane(b)))->pointCount, 2);
    EXPECT_EQ(Keep(NewPlaneFeature(host, LineOrPlane(n)))->pointCount, 4);

    // Fitted circles and lines take the hits without the taught bit; a fitted sphere does not.
    ent_tp* fitted = Keep(NewCircleFeature(host, Circle('F', nullptr)));
    // The five hits from the start of the test move into the record, and the count follows them:
    // 5, not the 9 from the settings.
    EXPECT_EQ(fitted->HitCount(), 5);
    EXPECT_EQ(fitted->pointCount, 5);
    EXPECT_FALSE(host.session.HasHits());
    // The fitted circle emptied the session, so the sphere cases need new hits. Method 'F' must
    // leave all six in place, or the 'R' sphere after it would have none to take.
    TakeHits(host.session, 6);
    SphereParams sphere = Sphere(1.0);
    sphere.session = &host.session;
    sphere.method = 'F';
    EXPECT_EQ(Keep(NewSphereFeature(host, sphere))->hits, nullptr);
    sphere.method = 'R';
    ent_tp* recalled = Keep(NewSphereFeature(host, sphere));
    EXPECT_EQ(recalled->pointCount, 6);
    EXPECT_FALSE(host.session.HasHits());
}

TEST_F(FactoryTest, DegenerateGeometryIsRefusedBeforeCounting) {
    CircleParams negative = Circle('M', nullptr);
    negative.radius = -0.2;
    EXPECT_EQ(NewCircleFeature(host, negative), nullptr);
    // A radius need not be exactly zero to be refused; 5e-8 already counts as none.
    EXPECT_EQ(NewSphereFeature(host, Sphere(5e-8)), nullptr);
    EXPECT_EQ(NewCylinderFeature(host, Cylinder(0.0)), nullptr);
    // A cone is refused when both radii are zero. With one zero radius it is a cone with a tip,
    // which is accepted below.
    EXPECT_EQ(NewConeFeature(host, Cone(0.0, 0.0)), nullptr);
    // The point lies 5e-8 from a, too near to give a line a direction. The same array passed to
    // the plane builder is read as a normal, with a length of about 3.7, and is accepted.
    double close[3] = {1, 2, 3 + 5e-8};
    EXPECT_EQ(NewLinePlaneFeature(host, kKindLine, LineOrPlane(close)), nullptr);
    // A refusal has to come before the counters move; otherwise each rejected shape would leave a
    // gap in the feature numbers and ids. Four shapes of the kinds tested here must leave both
    // counters at 0.
    EXPECT_EQ(host.featureCount, 0);
    EXPECT_EQ(uniqueIdCounter, 0u);
    EXPECT_NE(Keep(NewPlaneFeature(host, LineOrPlane(close))), nullptr);

    ConeParams apex = Cone(0.0, 0.5);
    apex.slot = 7;
    apex.sizeMode = '8';
    apex.plane = '2';
    apex.angleDegrees = 30.0;
    ent_tp* cone = Keep(NewConeFeature(host, apex));
    ASSERT_NE(cone, nullptr);
    EXPECT_EQ(cone->kind, kKindCone);
    EXPECT_EQ(cone->block.cone.radius1, 0.0);
    EXPECT_EQ(cone->block.cone.radius2, 0.5);
    EXPECT_EQ(cone->block.cone.coneAngle, 30.0);
    EXPECT_EQ(cone->block.cone.sizeMode, '8');
    EXPECT_EQ(cone->block.cone.axisEnd[2], 6.0);
    EXPECT_EQ(cone->plane, '2');
    // The parameters set a plane but no approach, and the record is expected to show the plane's
    // code in both fields.
    EXPECT_EQ(cone->approachDirection, '2');
    EXPECT_EQ(cone->pcsSlot, 7);
}

TEST_F(FactoryTest, CommonCreationSteps) {
    // These defaults must be set before the build, because the builder copies flags, lock and
    // tolerance format into the record at that moment.
    systemState.generalFlags = Bitflags::Metric | Bitflags::LMC;
    host.libraryLock = 1;
    systemState.tolFormatDefault = 2;
    CircleParams c = Circle('M', nullptr);
    c.kind = kKindThread;
    // The start angle is brought into the range of a full turn: -90 degrees becomes 270, which is
    // 1.5 pi. The sweep is not normalised, so its minus sign survives.
    c.startAngle = -std::numbers::pi / 2;
    c.sweepAngle = -1.0;
    c.blockValue = 12;
    c.sizeMode = '6';
    c.slot = 4;
    c.approach = '9';
    c.plane = 'A';
    Set3(c.centre, 7, 8, 9);
    ent_tp* r = Keep(NewCircleFeature(host, c));
    EXPECT_EQ(r->kind, kKindThread);
    EXPECT_EQ(r->uniqueId, 1);
    EXPECT_EQ(r->featureNumber, 1);
    EXPECT_EQ(host.featureCount, 1);
    EXPECT_EQ(r->flags.GetWord(), DWORD(Bitflags::Metric | Bitflags::LMC));
    EXPECT_EQ(r->locked, 1);
    EXPECT_EQ(r->tolFormat, 2);
    EXPECT_EQ(r->stylusId, 3);
    EXPECT_EQ(r->pcsSlot, 4);
    EXPECT_EQ(r->approachDirection, '9');
    EXPECT_EQ(r->plane, 'A');
    EXPECT_DOUBLE_EQ(r->block.circle.startAngle, 1.5 * std::numbers::pi);
    EXPECT_EQ(r->block.circle.sweepAngle, -1.0);
    EXPECT_EQ(r->block.circle.circleValue, 12);
    EXPECT_EQ(r->block.circle.sizeMode, '6');
    EXPECT_EQ(r->block.circle.centre[2], 9.0);

    // Flags passed by the caller replace the general flags and are not merged with them: Metric
    // and LMC are still set in the system state, but the record holds Polar alone.
    Bitflags given;
    given = Bitflags::Polar;
    stylus.id = 150;  // out of range: the default stylus
    SphereParams sphere = Sphere(1.0);
    // A number given by the caller goes into the record, but the running number still advances,
    // here from 1 to 2. The next automatic number therefore does not continue from 40.
    sphere.number = 40;
    sphere.flags = &given;
    ent_tp* numbered = Keep(NewSphereFeature(host, sphere));
    EXPECT_EQ(numbered->featureNumber, 40);
    EXPECT_EQ(host.lastFeatureNumber, 2);
    EXPECT_EQ(numbered->flags.GetWord(), DWORD(Bitflags::Polar));
    EXPECT_EQ(numbered->stylusId, 0);
}

TEST_F(FactoryTest, NumberingExceptions) {
    // A step with code -1 is left out of the numbering: its number is 0 and neither counter moves,
    // so the next step still gets number 1.
    ent_tp* unnumbered = Keep(NewStepRecord(host, -1, "Old field", 0, 'C', nullptr));
    EXPECT_EQ(unnumbered->featureNumber, 0);
    EXPECT_EQ(host.featureCount, 0);
    EXPECT_EQ(host.lastFeatureNumber, 0);
    // Step text holds 79 characters at most; the 80th is cut off.
    ent_tp* step = Keep(NewStepRecord(host, 100, CString('x', 80), 5, 'I', nullptr));
    EXPECT_EQ(step->featureNumber, 1);
    EXPECT_EQ(step->method, 'I');
    EXPECT_EQ(step->block.step.stepValue, 5);
    EXPECT_EQ(step->GetStepText(), CString('x', 79));

    // A line with method 'P' and no number of its own repeats the last number, 1, and gets no
    // unique id. It still adds to the feature count, so the count reaches 2 while the last number
    // stays at 1.
    ent_tp* aux = Keep(Line('P', 0, nullptr));
    EXPECT_EQ(aux->uniqueId, 0);
    EXPECT_EQ(aux->featureNumber, 1);
    EXPECT_EQ(host.featureCount, 2);
    EXPECT_EQ(host.lastFeatureNumber, 1);
    EXPECT_EQ(Keep(Line('P', 6, nullptr))->featureNumber, 6);

    // The line parameters name no plane, axis or approach, so the record falls back to these three
    // system values. Each has a different code, so a swap would show.
    systemState.workingPlane = '3';
    systemState.secondPlane = '6';
    systemState.approachDir1 = '5';
    ent_tp* line = Keep(Line('M', 0, nullptr));
    EXPECT_EQ(line->plane, '3');
    EXPECT_EQ(line->axisCode, '6');
    EXPECT_EQ(line->approachDirection, '5');
    EXPECT_EQ(line->block.line.end[0], 4.0);

    // The header stays outside the numbering, with number 0 and id 0, but it comes with its
    // attribute array already created.
    ent_tp* header = Keep(NewHeaderRecord(host));
    EXPECT_EQ(header->kind, kKindHeader);
    EXPECT_EQ(header->featureNumber, 0);
    EXPECT_EQ(header->uniqueId, 0);
    ASSERT_NE(header->attributes, nullptr);
    EXPECT_EQ(GetBlockText(header->block.header.tag, kHeaderTagLength), "6");
}

TEST_F(FactoryTest, PointHitsAndPointSources) {
    host.session.command = ID_MEASURE_POINT;
    TakeHits(host.session, 2);
    // The Z values 3.0, 2.9 and 6.0 of the raw, compensated and location points differ, so the
    // checks show that each went to its own field.
    double dir[3] = {0, 0, -1}, comp[3] = {1, 2, 2.9};
    PointParams p;
    p.raw = a;
    p.location = b;
    p.compensated = comp;
    p.direction = dir;
    p.slot = 5;
    p.approach = p.plane = '2';
    p.flags = &taught;
    p.session = &host.session;
    // A non-zero source stores its value as an attribute and leaves the hits in the session, even
    // though the taught bit is set. The record counts one point.
    p.pointSource = 77;
    ent_tp* sourced = Keep(NewPointFeature(host, p));
    EXPECT_EQ(sourced->pointCount, 1);
    EXPECT_EQ(host.session.HitCount(), 2);
    ASSERT_NE(sourced->attributes, nullptr);
    EXPECT_EQ(sourced->attributes->GetAttribInt(kKeyPointListOwner, 0), 77);
    EXPECT_EQ(sourced->methodId, ID_MEASURE_POINT);
    EXPECT_EQ(sourced->block.point.rawPoint[2], 3.0);
    EXPECT_EQ(sourced->block.point.point[2], 2.9);
    EXPECT_EQ(sourced->block.point.direction[2], -1.0);
    EXPECT_EQ(sourced->location[0], 4.0);

    p.raw = p.location = p.compensated = a;
    p.slot = 0;
    // Without a source the taught bit moves both waiting hits into the record. The count still
    // stays 1, because a point counts as one whatever the number of hits.
    p.pointSource = 0;
    ent_tp* probed = Keep(NewPointFeature(host, p));
    EXPECT_EQ(probed->HitCount(), 2);
    EXPECT_EQ(probed->pointCount, 1);
    EXPECT_FALSE(host.session.HasHits());
}

TEST_F(FactoryTest, TaughtMotionPath) {
    CPmacArray* pending = Pending();
    // Without the taught bit the path stays with the host, ready for the next feature that asks
    // for it.
    ent_tp* plain = Keep(Line('M', 0, nullptr));
    EXPECT_EQ(plain->motionPath, nullptr);
    EXPECT_EQ(host.pendingPath, pending);

    // The path itself is handed over, not a copy: the pointer is the same and the host's is
    // cleared, so there is one owner. Its points are converted to the feature's slot on the way,
    // 12 - 10 = 2 in X.
    ent_tp* line = Keep(Line('M', 0, &taught));
    ASSERT_EQ(line->motionPath, pending);
    EXPECT_EQ(host.pendingPath, nullptr);
    EXPECT_EQ(line->motionPath->GetFirstPt()->pcsSlot, 9);
    EXPECT_DOUBLE_EQ(line->motionPath->GetFirstPt()->position[0], 2.0);

    // The step being repeated in a run. It is a local object behind a global pointer, so
    // masterStep has to be cleared before this test returns.
    ent_tp master;
    master.uniqueId = 55;
    master.subMethodId = 31;
    master.printFlags.SetWord(0x6);
    master.spcFlags.SetWord(0x9);
    master.motionPath = new CPmacArray;
    master.motionPath->AddIP(1, 1, 1, 0, 0, 2);
    masterStep = &master;
    host.runStatus.Start(1);
    // A path is pending during the run to show that the replayed line ignores it: the line gets
    // its own copy of the master's single move and the master's unique id, and the pending path
    // stays with the host.
    pending = Pending();
    ent_tp* replay = Keep(Line('M', 0, &taught));
    EXPECT_EQ(host.pendingPath, pending);
    ASSERT_NE(replay->motionPath, nullptr);
    EXPECT_NE(replay->motionPath, master.motionPath);
    EXPECT_EQ(replay->motionPath->CountPts(true), 1);
    EXPECT_EQ(replay->uniqueId, 55);
    EXPECT_EQ(Keep(NewStepRecord(host, 105, "", 0, 'C', nullptr))->subMethodId, 31);
    // The print and SPC flags are checked on a feature that has gone through AddFeature, read back
    // from the end of the program.
    AddFeature(host, NewType65Feature(host, 0.5, a, '2', 0, 0, 0, nullptr));
    ent_tp* added = static_cast<ent_tp*>(host.GetProgramObject(1)->steps->GetTail());
    EXPECT_EQ(added->printFlags.GetWord(), 0x6u);
    EXPECT_EQ(added->spcFlags.GetWord(), 0x9u);
    masterStep = nullptr;
    host.runStatus.Clear();

    // Prompts, comments, re-qualifications and stylus steps take the path without the bit.
    ent_tp* prompt = Keep(NewStepRecord(host, 755, "Load the part", 0, 'C', nullptr));
    // This is the path left over from the run above; the prompt takes it although no flags were
    // passed.
    EXPECT_EQ(prompt->motionPath, pending);
    pending = Pending();
    // Step code 300 does not take the path even with the taught bit set, so the same path is still
    // there for the stylus step that follows.
    EXPECT_EQ(Keep(NewStepRecord(host, 300, "", 0, 'C', &taught))->motionPath, nullptr);
    EXPECT_EQ(Keep(NewType2048Record(host, ID_STYLUS_CHANGE, &stylus))->motionPath, pending);
}

TEST_F(FactoryTest, AddFeatureAppendsOrInserts) {
    host.libraryLock = 1;
    ent_tp* first = AddFeature(host, NewHeaderRecord(host));
    ASSERT_NE(first, nullptr);
    MainObject* program = host.GetProgramObject(1);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->dirty, 1);
    EXPECT_EQ(first->locked, 1);
    EXPECT_EQ(first->stylusId, 3);
    EXPECT_EQ(first->attributes->GetAttribInt(kKeyShown, 0), 1);
    EXPECT_EQ(AddFeature(host, nullptr), nullptr);
    // The header holds number 0, so these three are numbered 1 to 3, and the new features join at
    // the end.
    for (int i = 0; i < 3; ++i) AddFeature(host, NewType65Feature(host, i, a, '2', 0, 0, 0, nullptr));
    EXPECT_EQ(Numbers(), (std::vector<int>{0, 1, 2, 3}));

    host.insertActive = true;
    host.insertAfter = 9;  // no such feature: appended, and renumbered all the same
    ent_tp* appended = AddFeature(host, NewType65Feature(host, 9, a, '2', 0, 0, 0, nullptr));
    EXPECT_EQ(program->steps->GetTail(), appended);
    EXPECT_EQ(appended->featureNumber, 4);
    EXPECT_EQ(host.menuReloads, 1);
    host.insertActive = false;

    // Library insertion places features after a given number even with insertActive off.
    // insertAfter moves on with each feature, from 1 to 4, which keeps the three in the order they
    // were added; without that they would end up reversed. They become 2, 3 and 4, and the old 2,
    // 3 and 4 become 5, 6 and 7.
    host.libraryInsertion = 1;
    host.insertAfter = 1;
    std::vector<ent_tp*> library;
    for (int i = 0; i < 3; ++i) library.push_back(AddFeature(host, NewType65Feature(host, 10 + i, a, '2', 0, 0, 0, nullptr)));
    EXPECT_EQ(host.insertAfter, 4);
    EXPECT_EQ(Numbers(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(library[0]->featureNumber, 2);
    EXPECT_EQ(library[2]->featureNumber, 4);
    // Seven features: three, one appended and three from the library. The header is not counted.
    EXPECT_EQ(host.featureCount, 7);
}

TEST_F(FactoryTest, CopyHitsByRange) {
    CObList* ten = NewHitList(10);
    CObList all, some;
    // A range of -1 to -1 means the whole list. Otherwise both ends are zero-based and included: 3
    // to 5 copies three hits, the first with X = 4 because hit i of the list has X = i + 1.
    CopyHits(&all, ten, -1, -1);
    CopyHits(&some, ten, 3, 5);
    EXPECT_EQ(all.GetCount(), 10);
    ASSERT_EQ(some.GetCount(), 3);
    EXPECT_EQ(static_cast<hit_tp*>(some.GetHead())->point[0], 4.0);
    EXPECT_EQ(ten->GetCount(), 10);
    DeleteObList(&ten, 'H');
}

TEST_F(FactoryTest, RecordsOfTheOtherKinds) {
    stylus.diameter = 0.08;
    stylus.angleA = 90.0;
    stylus.angleB = -180.0;
    stylus.rack = 2;
    stylus.bay = 4;
    stylus.qualType = 21;
    ent_tp* change = Keep(NewType2048Record(host, ID_STYLUS_CHANGE, &stylus));
    EXPECT_EQ(change->kind, kKindStylus);
    EXPECT_EQ(change->methodId, ID_STYLUS_CHANGE);
    EXPECT_EQ(change->stylusId, 3);
    EXPECT_EQ(change->block.stylus.stylusId, 3);
    EXPECT_EQ(change->block.stylus.diameter, 0.08);
    EXPECT_EQ(change->block.stylus.headB, -180.0);
    EXPECT_EQ(change->block.stylus.bay, 4);
    EXPECT_EQ(change->auxInt1, 21);

    // Set to 1 so that the 0 expected of the six-point record shows it ignores the default; the
    // angle further down does take the 1.
    systemState.tolFormatDefault = 1;
    TakeHits(host.session, 6);
    // This kind takes the session's hits with no flags passed at all, and its count follows the
    // six hits.
    ent_tp* six = Keep(NewType2888Record(host, 5, 3, 4, 2, nullptr, &host.session));
    EXPECT_EQ(six->HitCount(), 6);
    EXPECT_EQ(six->pointCount, 6);
    EXPECT_EQ(six->method, 'P');
    EXPECT_EQ(six->plane, '9');
    EXPECT_EQ(six->tolFormat, 0);
    EXPECT_EQ(six->attributes->GetAttribInt(kKeySixPoint2, 0), 3);

    BallBarParams bar;
    bar.value = 12.5;
    // Each value equals its index, so reading back 9 at the end shows that all ten were stored in
    // order.
    for (int i = 0; i < 10; ++i) bar.values[i] = i;
    bar.slot = 3;
    ent_tp* ball = Keep(NewType1000Record(host, bar));
    EXPECT_EQ(ball->pointCount, 10);
    EXPECT_EQ(ball->location[0], 12.5);
    EXPECT_EQ(ball->block.ballBar.head[0], 12.5);
    double values[10];
    ASSERT_TRUE(ball->attributes->GetBallBarData(values));
    EXPECT_EQ(values[9], 9.0);

    ent_tp* angle = Keep(NewType65Feature(host, 0.25, a, '4', 6, 0, 12, nullptr));
    EXPECT_EQ(angle->block.angle.angle, 0.25);
    EXPECT_EQ(angle->subMethodId, 1093);
    EXPECT_EQ(angle->reference, 12);
    EXPECT_EQ(angle->tolFormat, 1);

    ent_tp* distance = Keep(NewType68Feature(host, b, '2', 1, 0, 0, 'C', nullptr, nullptr));
    // The vector b goes both into the distance itself and into the record's location.
    EXPECT_EQ(distance->block.distance.delta[1], 5.0);
    EXPECT_EQ(distance->location[2], 6.0);
    EXPECT_EQ(distance->pointCount, 0);

    Bitflags flags;
    // The taught bit only steers the build and is not stored: the concentricity step at the end of
    // this test keeps MMC alone.
    flags = Bitflags::TaughtPath | Bitflags::MMC;
    ent_tp* line = Keep(NewAngularityStepLine(host, 0.02, 1, 2, 0.5, 0.05, &flags));
    EXPECT_EQ(line->GetStepCode(), 324);
    EXPECT_EQ(line->GetStepText(), AfxLoadString(1110));
    EXPECT_EQ(line->block.step.subKind, kKindLine);
    EXPECT_EQ(line->block.step.gdtInt[1], 2);
    EXPECT_EQ(line->block.step.gdtValue[2], 0.05);
    EXPECT_EQ(line->location[0], 0.02);
    EXPECT_EQ(line->featureNumber, host.lastFeatureNumber);
    ent_tp* parallel = Keep(NewParallelismStep(host, 0.01, 8, 6, 0.03, nullptr, 44));
    EXPECT_EQ(parallel->GetStepText(), "Parallelism");
    EXPECT_EQ(parallel->block.step.datumId, 44);
    EXPECT_EQ(parallel->block.step.gdtValue[2], 0.03);
    ent_tp* concentric = Keep(NewConcentricityStep(host, 0.004, 4, &flags, 45));
    EXPECT_EQ(concentric->GetStepCode(), 323);
    EXPECT_EQ(concentric->flags.GetWord(), DWORD(Bitflags::MMC));
}

TEST_F(FactoryTest, PointCloudFile) {
    // The cloud gets no slot of its own, so this decides both the slot in the record and the
    // coordinates written to the file.
    CurrentPcsSlot = 9;
    TakeHits(host.session, 2);
    // No file name has been given yet, which counts as a cancelled save. The feature is still
    // built and counts its two hits.
    ent_tp* cancelled = Cloud(&taught);
    EXPECT_EQ(cancelled->pcsSlot, 9);
    EXPECT_EQ(cancelled->pointCount, 2);
    EXPECT_EQ(cancelled->block.point.point[0], 4.0);

    host.saveFileName = CString(TestHome()) + "/cloud.txt";
    TakeHits(host.session, 2);
    Cloud(&taught);
    std::ifstream in(host.saveFileName);
    std::stringstream text;
    text << in.rdbuf();
    // One line per hit, in slot 9 coordinates with six decimals: X = 1 and 2 become -9 and -8.
    EXPECT_EQ(text.str(), "-9.000000, 0.000000, 0.000000\n-8.000000, 0.000000, 0.000000\n");

    // The folder does not exist, so the file cannot be written. That gives one message, but the
    // feature is not lost.
    host.saveFileName = CString(TestHome()) + "/missing/cloud.txt";
    TakeHits(host.session, 1);
    EXPECT_NE(Cloud(&taught), nullptr);
    EXPECT_EQ(host.messages.size(), 1u);
    // Without the taught bit the cloud takes no hits and its count is 0.
    ent_tp* noHits = Cloud(nullptr);
    EXPECT_EQ(noHits->pointCount, 0);
}
