/*
 * Exercises a program as a list of feature steps: looking steps up, renumbering and deleting them,
 * and writing them to an archive and back. The tests append steps to program 1 of the fixture's
 * host, then call the functions under test, which report through host counters and messages.
 * Loading also touches the global uniqueIdCounter, so the archive tests set or check it around
 * each load. Damaged data is expected to throw, whereas an unknown schema gives a message and a
 * program without steps.
 */
#include <algorithm>
#include "archivebytes.h"
#include "framework/core/stringtable.h"
#include "mixedprogram.h"
#include "modelfixture.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/mainobject.h"

namespace {
class ProgramTest : public ModelTest {
protected:
    // Appends a bare step and assigns no unique id, so tests that need one set it themselves.
    // CObList keeps just the pointer, which is why the step is created on the heap.
    ent_tp* Add(std::int16_t kind, int number = 0, char method = 'M') {
        auto* step = new ent_tp;
        step->kind = kind;
        step->featureNumber = number;
        step->method = method;
        host.EnsureProgramObject(1)->steps->AddTail(step);
        return step;
    }
    MainObject& Program() { return *host.EnsureProgramObject(1); }
};

// Writing through the pointer puts the class name and schema ahead of the object's data, which the
// layout tests rely on. Close flushes the archive's buffer into the file; without it Data() could
// miss the last bytes.
std::vector<BYTE> Store(const MainObject& program) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar << &program;
    ar.Close();
    return file.Data();
}
}  // namespace

TEST_F(ProgramTest, GetFeatureCountsBackFromTheEnd) {
    // Has to come before the first Add, which brings the program object into being.
    EXPECT_EQ(GetFeature(host, -1, true, false), nullptr);  // no program
    Add(kKindHeader);
    ent_tp* p1 = Add(kKindPoint, 1);
    ent_tp* p2 = Add(kKindPoint, 2);
    EXPECT_EQ(GetFeature(host, -1, true, false), p2);
    EXPECT_EQ(GetFeature(host, -2, true, false), p1);
    EXPECT_EQ(GetFeature(host, -3, true, false), nullptr);
    EXPECT_EQ(GetFeature(host, 0, true, false), nullptr);

    ent_tp* circle = Add(kKindCircle, 3);
    EXPECT_EQ(GetFeature(host, 2, false, false), p2);
    p1->kind = kKindCircle;
    p2->kind = kKindPoint;
    circle->kind = kKindCircle;
    EXPECT_EQ(GetFeature(host, 3, false, false), circle);
    // The header is counted too: header, p1, p2 and circle make 4.
    EXPECT_EQ(host.stepCount, 4);

    // A step with method 'P' is passed over even when the third argument is false. A deleted step
    // is passed over only when that argument is true, as the next checks show.
    ent_tp* aux = Add(kKindLine, 4, 'P');
    EXPECT_EQ(GetFeature(host, -1, false, false), circle);
    aux->method = 'M';
    aux->flags.SetBits(Bitflags::Deleted, true);
    EXPECT_EQ(GetFeature(host, -1, false, false), aux);
    EXPECT_EQ(GetFeature(host, -1, true, false), circle);

    // With the motion condition a path needs at least one point.
    p2->motionPath = new CPmacArray;
    p2->motionPath->AddAttrib(-1, 1, 1, 1, 1, 0);
    EXPECT_EQ(GetFeature(host, -1, true, true), nullptr);
    p2->motionPath->AddIP(0, 0, 0, 0, 0, 0);
    // The circle has no motion path and the line is deleted, so the search goes back to p2.
    EXPECT_EQ(GetFeature(host, -1, true, true), p2);
}

TEST_F(ProgramTest, GetFeatureInInsertModeStartsAtTheInsertPosition) {
    Add(kKindHeader);
    ent_tp* p1 = Add(kKindPoint, 1);
    ent_tp* p2 = Add(kKindPoint, 2);
    ent_tp* p3 = Add(kKindPoint, 3);
    host.insertActive = true;
    // Counted with the header as 0, so 2 means p2 and the backward search starts there. stepCount
    // then reads 2 although the list holds four steps.
    host.insertAfter = 2;
    EXPECT_EQ(GetFeature(host, -1, true, false), p2);
    EXPECT_EQ(GetFeature(host, -2, true, false), p1);
    EXPECT_EQ(host.stepCount, 2);
    EXPECT_EQ(GetFeature(host, 2, true, false), p3);
    EXPECT_EQ(GetFeature(host, 3, true, false), nullptr);
    host.insertActive = false;
    // A set insertContinue limits the search in the same way while insertActive is false.
    host.insertContinue = 1;
    host.insertAfter = 1;
    EXPECT_EQ(GetFeature(host, -1, true, false), p1);
}

TEST_F(ProgramTest, ObListGetAtByPosition) {
    CObList list;
    CObject* a = new ent_tp;
    CObject* b = new ent_tp;
    CObject* c = new ent_tp;
    list.AddTail(a);
    list.AddTail(b);
    list.AddTail(c);
    // Positions run from 1 at the head, or from -1 at the tail. For three entries, 0, 4 and -4
    // fall outside and give null.
    EXPECT_EQ(ObListGetAt(&list, 0), nullptr);
    EXPECT_EQ(ObListGetAt(&list, 4), nullptr);
    EXPECT_EQ(ObListGetAt(&list, -4), nullptr);
    EXPECT_EQ(ObListGetAt(&list, 1), a);
    EXPECT_EQ(ObListGetAt(&list, 2), b);
    EXPECT_EQ(ObListGetAt(&list, -1), c);
    EXPECT_EQ(ObListGetAt(&list, -3), a);
    EXPECT_EQ(ObListGetAt(nullptr, 1), nullptr);
}

TEST_F(ProgramTest, RenumberingSkipsUnnumberedSteps) {
    // Zero marks an unnumbered step and stays zero; the others close up in list order, so 3, 7, 8
    // become 1, 2, 3. Unique ids are not renumbered, and featureCount is 3 against a stepCount of
    // 5.
    const int numbers[] = {0, 3, 0, 7, 8};
    std::vector<ent_tp*> steps;
    for (int n : numbers) steps.push_back(Add(kKindPoint, n));
    steps[3]->uniqueId = 44;
    RenumberFeatures(host);
    const int expected[] = {0, 1, 0, 2, 3};
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i]->featureNumber, expected[i]);
    EXPECT_EQ(steps[3]->uniqueId, 44);
    EXPECT_EQ(host.featureCount, 3);
    EXPECT_EQ(host.lastFeatureNumber, 3);
    EXPECT_EQ(host.stepCount, 5);
}

TEST_F(ProgramTest, ClearHits) {
    TakeHits(host.session, 3);
    host.session.command = ID_MEASURE_CIRCLE;
    // A non-zero start value, so that the later check for 0 proves the directions were reset. The
    // command must survive the reset.
    systemState.probeDirections.SetWord(0x1100);
    ClearHits(host);
    EXPECT_FALSE(host.session.HasHits());
    EXPECT_EQ(host.session.hitsTaken, 0);
    EXPECT_EQ(host.session.command, ID_MEASURE_CIRCLE) << "the next hits make the next circle";
    EXPECT_EQ(systemState.probeDirections.GetWord(), 0u);
    EXPECT_EQ(host.profilerRedraws, 1);
    ASSERT_EQ(host.prompts.size(), 1u);
    EXPECT_EQ(host.prompts[0], "");
}

TEST_F(ProgramTest, DeleteFeaturesDropsEmptyEntries) {
    Add(kKindPoint, 1)->motionPath = new CPmacArray;
    // A null entry between two real steps must not stop the deletion. Afterwards the list pointer
    // itself is null, so code that uses steps has to check it first.
    Program().steps->AddTail(static_cast<CObject*>(nullptr));
    Add(kKindPoint, 2);
    Program().DeleteFeatures();
    EXPECT_EQ(Program().steps, nullptr);
    EXPECT_TRUE(host.IsProgramEmpty(0));
}

TEST_F(ProgramTest, StoredLayoutAndTheUniqueIdCounter) {
    Add(kKindHeader);
    Add(kKindAngle, 1)->uniqueId = 70;
    Add(kKindAngle, 2)->uniqueId = 9;
    std::vector<BYTE> bytes = Store(Program());
    Bytes start;
    // Only the start of the stream is compared: program class and schema, list class and its count
    // of 3, then the first step's class and first word.
    start.newClass("MainObject", 3).newClass("CObList", 0).u16(3).newClass("ent_tp", 5).u16(16384);
    ASSERT_GT(bytes.size(), start.data.size());
    EXPECT_TRUE(std::equal(start.data.begin(), start.data.end(), bytes.begin()));

    // Loading raises the counter to the highest stored id but never lowers it: 3 becomes 70, so
    // the next id is 71, while 90 stays 90.
    uniqueIdCounter = 3;
    auto back = LoadObject<MainObject>(bytes);
    ASSERT_NE(back->steps, nullptr);
    EXPECT_EQ(back->steps->GetCount(), 3);
    EXPECT_EQ(back->dirty, 0);
    EXPECT_EQ(uniqueIdCounter, 70u);
    ent_tp fresh;
    EXPECT_EQ(fresh.AssignUniqueId(false), 71);
    uniqueIdCounter = 90;
    LoadObject<MainObject>(bytes);
    EXPECT_EQ(uniqueIdCounter, 90u);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ProgramTest, UnknownSchemasLeaveTheProgramWithoutSteps) {
    const CString refused = AfxLoadString(2874);
    ASSERT_FALSE(refused.IsEmpty());
    auto other = LoadObject<MainObject>(Bytes().newClass("MainObject", 2).u16(0).data);
    EXPECT_EQ(other->steps, nullptr);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], refused);

    // A step of a newer schema cannot be read past.
    Add(kKindPoint, 1);
    Add(kKindPoint, 2)->uniqueId = 5;
    std::vector<BYTE> bytes = Store(Program());
    Bytes firstStep;
    firstStep.newClass("ent_tp", 5);
    auto at = std::search(bytes.begin(), bytes.end(), firstStep.data.begin(), firstStep.data.end());
    ASSERT_NE(at, bytes.end());
    // The tag takes two bytes, so index 2 is the low byte of the schema word, and 5 becomes 6. The
    // second step is lost with the first, and its id 5 does not reach the counter.
    at[2] = 6;  // the schema word after the new-class tag
    auto newer = LoadObject<MainObject>(bytes);
    EXPECT_EQ(newer->steps, nullptr);
    EXPECT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(uniqueIdCounter, 0u);
}

TEST_F(ProgramTest, DamagedStreamsThrow) {
    Add(kKindHeader)->attributes = new CDataArray;
    ent_tp* p = Add(kKindPoint, 1);
    p->hits = NewHitList(2);
    p->SetTolerance('X', 1, 0.1, -0.1, 1, false);
    p->motionPath = new CPmacArray;
    p->motionPath->AddMP(1, 2, 3, 0, 0, 1);
    std::vector<BYTE> bytes = Store(Program());
    // A stream of n bytes has n shorter prefixes, from empty to n - 1 bytes, so the expected count
    // is one failure per cut. Attributes, hits, tolerance and motion path let cuts fall inside
    // nested data as well.
    EXPECT_EQ(CountTruncationFailures<MainObject>(bytes), int(bytes.size()));

    // An entry of the step list that is no step.
    Bytes foreign;
    // The hit record is complete, so it is its type that gets it rejected. Unlike an unknown
    // schema, this throws and adds no message.
    foreign.newClass("MainObject", 3).newClass("CObList", 0).u16(1).newClass("hit_tp", 1).u16(1).u8('8');
    foreign.f64(0).f64(0).f64(0);
    EXPECT_THROW(LoadObject<MainObject>(foreign.data), CArchiveException);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ProgramTest, TenThousandMixedFeaturesLoadBackEqual) {
    MainObject* program = BuildMixedProgram(host, 10000);
    // The 10000 features plus one more step, which is why the highest feature number checked below
    // is 10000 and not 10001.
    ASSERT_EQ(program->steps->GetCount(), 10001);
    EXPECT_FALSE(host.session.HasHits()) << "every feature took its hits";
    std::vector<BYTE> bytes = Store(*program);
    auto back = LoadObject<MainObject>(bytes);
    // Storing the loaded copy must reproduce the same bytes; the loop then compares the objects
    // themselves, step by step.
    EXPECT_EQ(Store(*back), bytes);
    ASSERT_EQ(back->steps->GetCount(), 10001);
    POSITION a = program->steps->GetHeadPosition(), b = back->steps->GetHeadPosition();
    while (a && b) {
        auto* x = static_cast<ent_tp*>(program->steps->GetNext(a));
        auto* y = static_cast<ent_tp*>(back->steps->GetNext(b));
        ASSERT_EQ(x->kind, y->kind);
        ASSERT_EQ(x->uniqueId, y->uniqueId);
        ASSERT_EQ(x->featureNumber, y->featureNumber);
        ASSERT_EQ(x->HitCount(), y->HitCount());
        ASSERT_EQ(x->pointCount, y->pointCount);
        ASSERT_EQ(x->motionPath != nullptr, y->motionPath != nullptr);
        ASSERT_EQ(x->description, y->description);
    }
    EXPECT_EQ(back->GetMaxFeatureNumber(), 10000);
    // 1250 of 10000 means that one feature in eight is a circle with method 'M'.
    EXPECT_EQ(back->CountSteps(kKindCircle, 'M', true), 1250);
}
