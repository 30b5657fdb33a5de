/*
 * Tests the feature record ent_tp in memory: its defaults, its copy constructor, its ids and use
 * counts, and the transfer of hits, offsets and tolerances between records. Several tests first
 * set shared state such as CurrentPcsSlot, masterStep, uniqueIdCounter or systemState, because the
 * record reads it when it is built, numbered or given a tolerance. Tolerances go in through
 * SetTolerance and come out as a flat table, which the tests read row by row through Row.
 */
#include <cstring>
#include "modelfixture.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"

namespace {
class EntTest : public ModelTest {};

// The table is one flat array, so row 3 starts at 3 * kTolTableColumns. Within a row the tests use
// column 0 for the nominal, 1 for the plus tolerance, 3 for the active mark and 4 for the letter.
const double* Row(const double* table, int row) { return table + row * kTolTableColumns; }
}  // namespace

TEST_F(EntTest, ConstructionDefaults) {
    // Has to be set before the record is built, since the constructor takes its slot from here.
    CurrentPcsSlot = 12;
    ent_tp r;
    EXPECT_EQ(r.pcsSlot, 12);
    EXPECT_EQ(r.stylusId, -1);
    EXPECT_EQ(r.flags.GetWord(), 0u);
    EXPECT_EQ(r.uniqueId, 0);
    EXPECT_EQ(r.hits, nullptr);
    EXPECT_EQ(r.attributes, nullptr);
    EXPECT_EQ(r.motionPath, nullptr);
    for (BYTE b : r.block.raw) ASSERT_EQ(b, 0);
}

TEST_F(EntTest, CopyTakesExactlyTheSavedBlockOfEachKind) {
    const std::int16_t kinds[] = {1, 2, 4, 8, 16, 32, 64, 65, 68, 83, 84, 1024, 2048, 4096, 16384, 1000, 2888, 494};
    // Lengths pair with the kinds above by position. The last three kinds have no saved block, so
    // their length is 0 and nothing of the block is copied.
    const int lengths[] = {88, 56, 80, 56, 64, 96, 40, 8, 24, 88, 80, 272, 104, 56, 36, 0, 0, 0};
    for (size_t k = 0; k < std::size(kinds); ++k) {
        ent_tp source;
        source.kind = kinds[k];
        std::memset(source.block.raw, 0xAB, sizeof source.block.raw);
        ent_tp copy(source);
        int n = ent_tp::SavedBlockLength(kinds[k]);
        EXPECT_EQ(n, lengths[k]) << kinds[k];
        // For kind 65 the length is 8: bytes 0 to 7 must hold 0xAB and byte 8 onwards must be 0,
        // although the source is filled to its end.
        for (int i = 0; i < kKindBlockSize; ++i) ASSERT_EQ(copy.block.raw[i], i < n ? 0xAB : 0) << kinds[k] << " " << i;
    }
}

TEST_F(EntTest, DeepCopy) {
    ent_tp source;
    source.kind = kKindCircle;
    source.hits = NewHitList(3);
    source.SetTolerance('R', 0.5, 0.01, -0.01, 1, false);
    // Set after SetTolerance, which may write a default format. The copy keeps both bytes, unlike
    // the archive, which stores the low one.
    source.tolFormat = 0x1234;
    source.spcTags = new CObList;
    auto* tag = new spctag_tp;
    tag->name = "tag";
    source.spcTags->AddTail(tag);
    source.offsets = new CObList;
    source.offsets->AddTail(new offset_tp);
    source.motionPath = new CPmacArray;
    source.motionPath->AddMP(1, 2, 3, 0, 0, 1);
    source.attributes = new CDataArray;
    source.attributes->SetBasicInt(985, 1);
    source.reportOffset[1] = 0.25;
    source.reportOffsetPolar = 0.5;
    source.offsetFlags.SetWord(7);
    source.outputs.SetWord(3);
    source.auxInt4 = 9;
    source.auxVector[2] = 4.0;
    source.uniqueId = 17;
    source.useCount = 2;
    source.description = "Bore";

    ent_tp copy(source);
    ASSERT_NE(copy.hits, source.hits);
    EXPECT_EQ(copy.HitCount(), 3);
    EXPECT_EQ(static_cast<hit_tp*>(copy.hits->GetTail())->point[0], 3.0);
    ASSERT_NE(copy.tolerances, nullptr);
    EXPECT_EQ(copy.tolerances->GetCount(), 1);
    EXPECT_EQ(copy.tolFormat, 0x1234);
    ASSERT_NE(copy.spcTags, nullptr);
    // Comparing the elements and not just the lists shows that the copy owns its own tags and does
    // not point at those of the source.
    EXPECT_NE(copy.spcTags->GetHead(), source.spcTags->GetHead());
    EXPECT_EQ(static_cast<spctag_tp*>(copy.spcTags->GetHead())->name, "tag");
    // The offset list, the offset flags and the output word are deliberately filled in the source,
    // yet the copy starts without them. The reporting offsets are copied, and so is auxInt4, which
    // the archive drops.
    EXPECT_EQ(copy.offsets, nullptr);
    EXPECT_EQ(copy.offsetFlags.GetWord(), 0u);
    EXPECT_EQ(copy.outputs.GetWord(), 0u);
    ASSERT_NE(copy.motionPath, nullptr);
    EXPECT_NE(copy.motionPath->GetAt(0), source.motionPath->GetAt(0));
    EXPECT_EQ(copy.motionPath->CountMP(), 1);
    ASSERT_NE(copy.attributes, nullptr);
    EXPECT_EQ(copy.attributes->GetAttribInt(985, 0), 1);
    EXPECT_EQ(copy.reportOffset[1], 0.25);
    EXPECT_EQ(copy.reportOffsetPolar, 0.5);
    EXPECT_EQ(copy.auxInt4, 9);
    EXPECT_EQ(copy.auxVector[2], 4.0);
    EXPECT_EQ(copy.uniqueId, 17);
    EXPECT_EQ(copy.useCount, 2);
    EXPECT_EQ(copy.description, "Bore");
}

TEST_F(EntTest, UniqueIdsAndReferences) {
    ent_tp a, b;
    EXPECT_EQ(a.AssignUniqueId(false), 1);
    // A record that already has an id keeps it, and the counter does not move.
    EXPECT_EQ(a.AssignUniqueId(false), 1);
    EXPECT_EQ(uniqueIdCounter, 1u);
    EXPECT_EQ(b.AssignUniqueId(false), 2);

    // In a run.
    ent_tp master;
    master.uniqueId = 40;
    masterStep = &master;
    ent_tp replayed;
    // In a run the record takes the id of the replayed step, and the counter rises from 2 to 40 so
    // that later ids cannot repeat it.
    EXPECT_EQ(replayed.AssignUniqueId(true), 40);
    EXPECT_EQ(uniqueIdCounter, 40u);
    master.uniqueId = 5;
    // Here b gives up its id 2 for 5. The counter stays at 40, as it is raised by a replayed id
    // but not lowered.
    EXPECT_EQ(b.AssignUniqueId(true), 5);
    EXPECT_EQ(uniqueIdCounter, 40u);
    masterStep = nullptr;  // a run without a replayed step gives new ids
    ent_tp fresh;
    EXPECT_EQ(fresh.AssignUniqueId(true), 41);

    ent_tp::AddReference(&a);
    ent_tp::AddReference(nullptr);
    // A single reference blocks deletion until it is released. The lock below blocks it on its
    // own, with no reference held, and a null record does not count as deletable.
    EXPECT_FALSE(ent_tp::IsDeletable(&a));
    ent_tp::ReleaseReference(&a);
    EXPECT_TRUE(ent_tp::IsDeletable(&a));
    a.locked = 1;
    EXPECT_FALSE(ent_tp::IsDeletable(&a));
    EXPECT_FALSE(ent_tp::IsDeletable(nullptr));
}

TEST_F(EntTest, ProbedByKindAndMethod) {
    // Kind and method decide together. Kind 2 with method 'D' is probed with method id 521 but not
    // with 0, kinds 65 and 1024 are not probed even with 'M', and kind 4096 is probed with no
    // method at all.
    struct Case {
        std::int16_t kind;
        char method;
        int methodId;
        bool probed;
    } cases[] = {{1, 'D', 0, true}, {2, 'D', 0, false}, {2, 'D', 521, true}, {2, 'M', 0, true}, {4, 'M', 0, true},
                 {64, 'C', 0, false}, {84, 'D', 0, true}, {4096, 0, 0, true}, {65, 'M', 0, false},
                 {1024, 'M', 0, false}};
    for (const Case& c : cases) {
        ent_tp r;
        r.kind = c.kind;
        r.method = c.method;
        r.methodId = c.methodId;
        EXPECT_EQ(r.IsProbed(), c.probed) << c.kind << c.method;
    }
}

TEST_F(EntTest, HitsAreCopiedFromListsAndMovedOutOfTheSession) {
    ent_tp r;
    CObList* other = NewHitList(3);
    r.CopyHits(other);
    EXPECT_EQ(other->GetCount(), 3) << "a list is copied";
    EXPECT_EQ(r.HitCount(), 3);
    other->DeleteAll();
    r.CopyHits(other);  // an empty source keeps the record's hits
    EXPECT_EQ(r.HitCount(), 3);
    delete other;
    // Source and target are the same list here, so emptying the target before copying would lose
    // the three hits.
    r.CopyHits(r.hits);
    EXPECT_EQ(r.HitCount(), 3);

    CMeasureSession session;
    TakeHits(session, 2);
    r.TakeHits(session);
    // The two hits from the session replace the three the record had; they are not added to them.
    EXPECT_EQ(r.HitCount(), 2);
    EXPECT_FALSE(session.HasHits());
    EXPECT_EQ(session.hitsTaken, 2) << "the count is the measuring code's";
    r.TakeHits(session);  // an empty session keeps the record's hits
    EXPECT_EQ(r.HitCount(), 2);
}

TEST_F(EntTest, ReportOffsetsCopy) {
    ent_tp a, b;
    a.reportOffsetIJK[2] = 0.5;
    a.reportOffsetPlane[1] = 0.25;
    b.CopyReportOffsets(&a);
    EXPECT_EQ(b.reportOffsetIJK[2], 0.5);
    EXPECT_EQ(b.reportOffsetPlane[1], 0.25);
    b.CopyReportOffsets(nullptr);
    EXPECT_EQ(b.reportOffsetIJK[2], 0.5);
}

TEST_F(EntTest, DeleteFeatureRecordRemovesItFromItsList) {
    CObList list;
    auto* r = new ent_tp;
    r->hits = NewHitList(2);
    r->motionPath = new CPmacArray;
    r->motionPath->AddMP(0, 0, 0, 0, 0, 0);
    list.AddTail(r);
    // The address of the pointer is passed so that the function can set it to null, and the
    // position has to belong to this list.
    DeleteFeatureRecord(&list, &r, list.GetHeadPosition());
    EXPECT_EQ(r, nullptr);
    EXPECT_TRUE(list.IsEmpty());
    // The pointer and the position are both null now, and the call must do nothing.
    DeleteFeatureRecord(&list, &r, nullptr);
}

TEST_F(EntTest, TolerancesFollowTheReportingOffsets) {
    ent_tp r;
    r.reportOffset[0] = 0.5;
    r.SetTolerance('X', 2.0, 0.1, -0.1, 1, false);
    auto* t = static_cast<tol_tp*>(r.tolerances->GetHead());
    // The nominal is stored without the offset, 2.0 - 0.5 = 1.5, and the table adds the offset in
    // force when it is read. With 0.7 that gives 1.5 + 0.7 = 2.2, so the reported nominal follows
    // later changes.
    EXPECT_DOUBLE_EQ(t->nominal, 1.5);
    double table[kTolTableSize];
    r.GetToleranceTable(table);
    EXPECT_DOUBLE_EQ(Row(table, 0)[0], 2.0);
    EXPECT_EQ(Row(table, 0)[3], 1.0);
    EXPECT_EQ(Row(table, 0)[4], double('X'));
    r.reportOffset[0] = 0.7;
    r.GetToleranceTable(table);
    EXPECT_DOUBLE_EQ(Row(table, 0)[0], 2.2);

    r.plane = '5';
    r.reportOffsetPlane[0] = 0.3;
    r.SetTolerance('W', 1.0, 0, 0, 1, false);
    r.GetToleranceTable(table);
    // With plane '5' the 0.3 plays no part and the nominal is stored as 1.0. Changing the plane to
    // 'A' brings it in when the table is read, giving 1.3.
    EXPECT_DOUBLE_EQ(Row(table, 16)[0], 1.0);
    r.plane = 'A';
    r.GetToleranceTable(table);
    EXPECT_DOUBLE_EQ(Row(table, 16)[0], 1.3);
}

TEST_F(EntTest, MetricTolerancesAreStoredInInchesWhereTheyAreLengths) {
    ent_tp r;
    // The flag must be set before the tolerances, because SetTolerance converts as it stores: 25.4
    // / 25.4 = 1.0 for 'D'. 'I' is not a length and keeps 0.5, and 'R' passes true to be taken as
    // inches already.
    r.flags.SetBits(Bitflags::Metric, true);
    r.SetTolerance('D', 25.4, 0.254, -0.254, 1, false);
    r.SetTolerance('I', 0.5, 0.01, -0.01, 1, false);
    r.SetTolerance('R', 1.0, 0.0, 0.0, 1, true);  // entered in inches
    double table[kTolTableSize];
    r.GetToleranceTable(table);
    EXPECT_DOUBLE_EQ(Row(table, 11)[0], 1.0);
    EXPECT_DOUBLE_EQ(Row(table, 11)[1], 0.01);
    EXPECT_DOUBLE_EQ(Row(table, 4)[0], 0.5);
    EXPECT_DOUBLE_EQ(Row(table, 3)[0], 1.0);
}

TEST_F(EntTest, ToleranceListRules) {
    systemState.generalFlags.SetBits(Bitflags::MMC, true);
    systemState.tolFormatDefault = 3;
    ent_tp r;
    r.SetTolerance('X', 1.0, 0, 0, 1, false);
    r.SetTolerance('Y', 1.0, 0, 0, 1, false);
    r.SetTolerance('X', 2.0, 0, 0, 0, false);
    ASSERT_EQ(r.tolerances->GetCount(), 2);
    // The new 'X' takes the place of the old one but goes to the tail, so the order is now Y, X.
    EXPECT_EQ(static_cast<tol_tp*>(r.tolerances->GetTail())->nominal, 2.0);
    EXPECT_EQ(r.tolFormat, 3);
    EXPECT_TRUE(r.flags.TestBits(Bitflags::MMC));

    r.SetTolerance('B', 1.0, 0, 0, 1, false);  // no row: refused
    EXPECT_EQ(r.tolerances->GetCount(), 2);
    auto* fromFile = new tol_tp;  // a letter without a row, as a damaged file may hold
    fromFile->letter = 'S';
    r.tolerances->AddTail(fromFile);
    double table[kTolTableSize];
    r.GetToleranceTable(table);
    EXPECT_DOUBLE_EQ(Row(table, 0)[0], 2.0);
    r.SetTolerance('S', 1.0, 0, 0, 1, false);  // removes it and adds nothing
    EXPECT_EQ(r.tolerances->GetCount(), 2);
    r.RemoveTolerance('Y');
    // No tolerance has this letter, so the call changes nothing and 'X' is the one left.
    r.RemoveTolerance('Q');
    EXPECT_EQ(r.tolerances->GetCount(), 1);

    ent_tp many;
    many.tolerances = new CObList;
    for (int i = 0; i < 30; ++i) {
        auto* t = new tol_tp;
        // Records 0 to 25 share row 0, so the last of them, nominal 25, wins. The 'U' records
        // start at index 26, beyond the reading limit, and their row stays zero.
        t->letter = i < 26 ? 'X' : 'U';
        t->nominal = i;
        many.tolerances->AddTail(t);
    }
    many.GetToleranceTable(table);
    EXPECT_EQ(Row(table, 0)[0], 25.0);  // a later record of a row overwrites
    EXPECT_EQ(Row(table, 25)[4], 0.0);  // the records past the 26th are not read

    ent_tp target;
    target.CopyTolerances(&r);
    ASSERT_NE(target.tolerances, nullptr);
    EXPECT_EQ(target.tolerances->GetCount(), 1);
    EXPECT_EQ(target.tolFormat, 3);
    ent_tp empty;
    empty.tolFormat = 6;
    target.CopyTolerances(&empty);
    EXPECT_EQ(target.tolerances, nullptr);
    // Copying from a record without tolerances removes the list but leaves the format at 3, not
    // the 6 of the source.
    EXPECT_EQ(target.tolFormat, 3);
}

TEST_F(EntTest, StepTextIsCutToItsBlock) {
    ent_tp step;
    step.kind = kKindStep;
    // The text is 84 characters long; 79 are kept and the terminator takes index 79, the last one
    // the test allows.
    step.SetStepText(CString('a', 80) + "tail");
    EXPECT_EQ(step.GetStepText(), CString('a', 79));
    EXPECT_EQ(step.block.step.text[79], 0);
    step.SetStepText("Ø");  // held as the files' single-byte code page
    // 0xD8 is this letter in Windows-1252, where it takes one byte; in UTF-8 it takes two, so the
    // text is converted on the way in and back again on the way out.
    EXPECT_EQ(BYTE(step.block.step.text[0]), 0xD8);
    EXPECT_EQ(step.GetStepText(), "Ø");
}
