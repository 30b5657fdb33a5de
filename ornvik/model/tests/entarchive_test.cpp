/*
 * Fixes the archive form of the ent_tp feature record across its schemas. One test spells out
 * schema 5 byte by byte; another fills nearly the whole record, reloads it and separates the
 * fields that survive from those that are dropped. Hand-built buffers for schemas 0 to 3 share
 * ZeroMiddle for the part they have in common and differ in what stands before and after it. The
 * last tests expect loading to throw on a schema that is too new or on a list holding the wrong
 * record class.
 */
#include <cstring>
#include "archivebytes.h"
#include "modelfixture.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/attrib.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"

namespace {
class EntArchiveTest : public ModelTest {};

// The stylus and direction come last here, but the archive stores them ahead of the point, as the
// golden bytes below show.
hit_tp* Hit(double x, double y, double z, std::int16_t stylus, char direction) {
    auto* h = new hit_tp;
    h->point[0] = x;
    h->point[1] = y;
    h->point[2] = z;
    h->stylusId = stylus;
    h->direction = direction;
    return h;
}

Bytes& Vec(Bytes& b, double x, double y, double z) { return b.f64(x).f64(y).f64(z); }

// The fields every schema shares, from the flag words to the point count, all zero but the kind.
// pointCount2 writes the point count in the two bytes of schemas 3 and below.
Bytes& ZeroMiddle(Bytes& b, bool withOutputs, std::int16_t kind, bool pointCount2, int pointCount) {
    b.u32(0).u32(0).u32(0).u32(0);
    // The fifth flag word, the outputs, is absent from schemas 3 and below, so the buffers built
    // with this helper pass false.
    if (withOutputs) b.u32(0);
    b.i32(0).u8(0);
    // Ten doubles cover three offset triples and the polar offset; the eight integers after them
    // are the three of the auxiliary group and the five from the id to the slot.
    for (int i = 0; i < 10; ++i) b.f64(0);
    for (int i = 0; i < 8; ++i) b.i32(0);
    Vec(b, 0, 0, 0);
    // The kind is stored a second time here, after the one that precedes the block. 0xFFFF is a
    // stylus id of -1 in 16 bits.
    b.u8(0).u8(0).u8('M').u16(WORD(kind)).u8(0).u8(0).u16(0xFFFF);
    return pointCount2 ? b.u16(WORD(pointCount)) : b.i32(pointCount);
}
}  // namespace

TEST_F(EntArchiveTest, GoldenBytesOfAPointWithTwoHitsAndATolerance) {
    ent_tp r;
    r.kind = kKindPoint;
    Set3(r.block.point.direction, 0, 0, 1);
    Set3(r.block.point.point, 1, 2, 3);
    Set3(r.block.point.rawPoint, 1, 2, 3.125);
    r.flags.SetWord(0x1);
    r.spcFlags.SetWord(0x2);
    r.printFlags.SetWord(0x4);
    r.offsetFlags.SetWord(0x8);
    r.outputs.SetWord(0x7);
    r.methodId = 2004;
    r.axisCode = '8';
    r.reportOffset[0] = 0.5;
    r.auxInt3 = 5;
    r.uniqueId = 12;
    r.useCount = 1;
    r.featureNumber = 3;
    r.pcsSlot = 9;
    Set3(r.location, 4, 5, 6);
    r.plane = '2';
    r.method = 'M';
    r.approachDirection = '8';
    // Two bytes in memory but one in the archive: 0x102 is written as 0x02.
    r.tolFormat = 0x102;
    r.stylusId = 2;
    r.pointCount = 2;
    r.description = "Pt 3";
    r.hits = new CObList;
    r.hits->AddTail(Hit(1, 2, 3.125, 2, '8'));
    r.hits->AddTail(Hit(1.5, 2, 3.125, 2, '8'));
    r.tolerances = new CObList;
    auto* t = new tol_tp;
    t->letter = 'X';
    t->active = 1;
    t->nominal = 0.5;
    t->plus = 0.01;
    t->minus = -0.02;
    r.tolerances->AddTail(t);
    r.auxInt4 = 77;  // not stored
    r.block.raw[100] = 0xEE;  // past the saved block: not stored

    Bytes b;
    // The kind goes first because the length of the block behind it depends on it.
    b.newClass("ent_tp", 5).u16(1);                                  // kind
    Vec(b, 0, 0, 1);                                                  // block: direction
    Vec(b, 1, 2, 3);                                                  // compensated point
    Vec(b, 1, 2, 3.125);                                              // raw point
    // Nine doubles take 72 bytes, the extra byte and its seven padding bytes bring that to 80, and
    // the last double ends the block at 88, the saved length of kind 1. The 0xEE at raw[100] lies
    // beyond it.
    b.u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).f64(0);         // extra byte, padding, extra value
    b.u32(0x1).u32(0x2).u32(0x4).u32(0x8).u32(0x7);                   // the five flag words
    b.i32(2004).u8('8');                                              // method id, axis code
    Vec(b, 0.5, 0, 0);                                                // reporting offsets XYZ
    Vec(b, 0, 0, 0);                                                  // IJK
    Vec(b, 0, 0, 0);                                                  // planes
    b.f64(0);                                                         // polar
    b.i32(0).i32(0).i32(5);                                           // aux 1, sub-method, aux 3
    b.i32(12).i32(1).i32(3).i32(0).i32(9);                            // id, uses, number, reference, slot
    Vec(b, 4, 5, 6);                                                  // location
    b.u8('2').u8(0).u8('M').u16(1).u8('8').u8(0x02).u16(2).i32(2);    // plane ... point count
    b.newClass("CObList", 0).u16(2);                                  // hits
    b.newClass("hit_tp", 1).u16(2).u8('8');
    Vec(b, 1, 2, 3.125);
    // Counting classes and objects together, ent_tp is class 1 and the record 2, CObList class 3
    // and the list 4, hit_tp class 5. The second hit names class 5 again, and the tolerance list
    // further down names class 3.
    b.classRef(5).u16(2).u8('8');
    Vec(b, 1.5, 2, 3.125);
    b.classRef(3).u16(1);                                             // tolerances
    b.newClass("tol_tp", 1).u8('X').u8(1).f64(0.5).f64(0.01).f64(-0.02);
    b.nullObject().nullObject().nullObject();                         // motion path, offsets, tags
    b.str("Pt 3").nullObject();                                       // description, attributes

    std::vector<BYTE> bytes = StoreObject(&r);
    EXPECT_EQ(bytes, b.data);
    EXPECT_EQ(CountTruncationFailures<ent_tp>(bytes), int(bytes.size()));
}

TEST_F(EntArchiveTest, SchemaFiveRoundTripKeepsAllButTheUnsavedFields) {
    ent_tp r;
    // SetTolerance can write tolFormat and the MMC flag, so it runs before both are assigned
    // below; called after them it could overwrite the values under test.
    r.SetTolerance('A', 0.5, 0.1, -0.1, 1, false);
    r.kind = kKindCone;
    // The whole block is filled, not just the 96 bytes a cone saves, so that the zeros expected
    // past byte 96 after loading prove the tail was not stored.
    std::memset(r.block.raw, 0x5A, sizeof r.block.raw);
    r.method = 'F';
    r.methodId = 521;
    r.description = "Cone";
    r.approachDirection = '6';
    r.featureNumber = 8;
    r.reference = 33;
    r.pcsSlot = 14;
    Set3(r.location, 1, -2, 3);
    r.plane = '4';
    r.axisCode = '9';
    r.stylusId = 7;
    // Too large for the two-byte count of the older schemas, which would keep 70000 - 65536 =
    // 4464.
    r.pointCount = 70000;
    Set3(r.reportOffset, 0.1, 0.2, 0.3);
    Set3(r.reportOffsetIJK, 0.4, 0.5, 0.6);
    Set3(r.reportOffsetPlane, 0.7, 0.8, 0.9);
    r.reportOffsetPolar = 1.1;
    r.locked = 1;
    r.flags.SetWord(0x80001013);
    r.spcFlags.SetWord(0x4001);
    r.printFlags.SetWord(0x402);
    r.offsetFlags.SetWord(0x100);
    r.outputs.SetWord(0x2001);
    r.tolFormat = 0x7F01;
    r.auxInt1 = 3;
    r.subMethodId = 684;
    r.auxInt3 = -4;
    // auxInt4 and auxVector are given values so that the zeros found after loading show they are
    // not stored.
    r.auxInt4 = 9;
    r.auxVector[0] = 5.0;
    r.useCount = 2;
    r.uniqueId = 1001;
    r.hits = NewHitList(3);
    r.offsets = new CObList;
    auto* o = new offset_tp;
    o->code1 = 1;
    o->vector[2] = 2.5;
    o->text = "off";
    o->code6 = 6;
    r.offsets->AddTail(o);
    r.spcTags = new CObList;
    auto* tag = new spctag_tp;
    tag->tagKind = 4;
    // Entry 2 is switched off but keeps a value, while entry 3 is left as constructed, which is
    // enabled. The checks below look at both to show that the flags are stored per entry.
    tag->limits[2] = {0, 3.5};
    tag->settings[6] = 9;
    tag->name = "spc";
    r.spcTags->AddTail(tag);
    r.motionPath = new CPmacArray;
    r.motionPath->AddMP(1, 2, 3, 0, 14, 7);
    r.motionPath->AddAttrib(-1, 1, 2, 3, 4, 1);
    r.attributes = new CDataArray;
    r.attributes->SetBasicInt(985, 1);
    r.attributes->SetAttribText(1013, "note");

    auto back = RoundTrip(r);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::memcmp(back->block.raw, r.block.raw, 96), 0);
    for (int i = 96; i < kKindBlockSize; ++i) ASSERT_EQ(back->block.raw[i], 0);
    EXPECT_EQ(back->kind, r.kind);
    EXPECT_EQ(back->method, 'F');
    EXPECT_EQ(back->methodId, 521);
    EXPECT_EQ(back->description, "Cone");
    EXPECT_EQ(back->approachDirection, '6');
    EXPECT_EQ(back->featureNumber, 8);
    EXPECT_EQ(back->reference, 33);
    EXPECT_EQ(back->pcsSlot, 14);
    EXPECT_EQ(back->location[1], -2.0);
    EXPECT_EQ(back->plane, '4');
    EXPECT_EQ(back->axisCode, '9');
    EXPECT_EQ(back->stylusId, 7);
    EXPECT_EQ(back->pointCount, 70000);
    EXPECT_EQ(back->reportOffset[2], 0.3);
    EXPECT_EQ(back->reportOffsetIJK[0], 0.4);
    EXPECT_EQ(back->reportOffsetPlane[1], 0.8);
    EXPECT_EQ(back->reportOffsetPolar, 1.1);
    EXPECT_EQ(back->locked, 1);
    // The top bit is set, so a word cut to 31 or 16 bits on the way would not compare equal.
    EXPECT_EQ(back->flags.GetWord(), 0x80001013u);
    EXPECT_EQ(back->spcFlags.GetWord(), 0x4001u);
    EXPECT_EQ(back->printFlags.GetWord(), 0x402u);
    EXPECT_EQ(back->offsetFlags.GetWord(), 0x100u);
    EXPECT_EQ(back->outputs.GetWord(), 0x2001u);
    EXPECT_EQ(back->tolFormat, 0x01);  // the low byte only
    EXPECT_EQ(back->auxInt1, 3);
    EXPECT_EQ(back->subMethodId, 684);
    EXPECT_EQ(back->auxInt3, -4);
    EXPECT_EQ(back->auxInt4, 0);
    EXPECT_EQ(back->auxVector[0], 0.0);
    EXPECT_EQ(back->useCount, 2);
    EXPECT_EQ(back->uniqueId, 1001);
    EXPECT_EQ(back->HitCount(), 3);
    EXPECT_EQ(static_cast<hit_tp*>(back->hits->GetTail())->stylusId, 3);
    ASSERT_NE(back->tolerances, nullptr);
    EXPECT_EQ(static_cast<tol_tp*>(back->tolerances->GetHead())->letter, 'A');
    ASSERT_NE(back->offsets, nullptr);
    auto* bo = static_cast<offset_tp*>(back->offsets->GetHead());
    EXPECT_EQ(bo->vector[2], 2.5);
    EXPECT_EQ(bo->text, "off");
    EXPECT_EQ(bo->code6, 6);
    ASSERT_NE(back->spcTags, nullptr);
    auto* bt = static_cast<spctag_tp*>(back->spcTags->GetHead());
    EXPECT_EQ(bt->limits[2].enabled, 0);
    EXPECT_EQ(bt->limits[2].value, 3.5);
    EXPECT_EQ(bt->limits[3].enabled, 1);
    EXPECT_EQ(bt->settings[6], 9);
    EXPECT_EQ(bt->name, "spc");
    ASSERT_NE(back->motionPath, nullptr);
    // The attribute entry counts towards the size just as the motion point does.
    EXPECT_EQ(back->motionPath->GetSize(), 2);
    EXPECT_TRUE(*back->motionPath->GetFirstPt() == *r.motionPath->GetFirstPt());
    ASSERT_NE(back->attributes, nullptr);
    EXPECT_EQ(back->attributes->GetAttribString(1013, ""), "note");
    // The two records differ in memory, in tolFormat, auxInt4 and the tail of the block, yet they
    // must store to identical bytes because none of those differences reaches the archive.
    EXPECT_EQ(StoreObject(back.get()), StoreObject(&r));
}

TEST_F(EntArchiveTest, OlderSchemasLoadAsTheyWereWritten) {
    // Schema 3: no output word, a two-byte point count, and the attribute array.
    Bytes s3;
    s3.newClass("ent_tp", 3).u16(8);
    // Kind 8 saves 56 bytes, which is seven doubles.
    for (int i = 0; i < 7; ++i) s3.f64(1.0);
    // The five null objects stand for the hits, tolerances, motion path, offsets and tags, in that
    // order, with the description behind them.
    ZeroMiddle(s3, false, 8, true, 5).nullObject().nullObject().nullObject().nullObject().nullObject().str("P");
    s3.newClass("CDataArray", 0).u16(1).newClass("CBasicDataAttrib", 0).i32(985).i32(1);
    auto r3 = LoadObject<ent_tp>(s3.data);
    EXPECT_EQ(r3->pointCount, 5);
    EXPECT_EQ(r3->outputs.GetWord(), 0u);
    EXPECT_EQ(r3->block.plane.extraValue, 1.0);
    EXPECT_EQ(r3->description, "P");
    ASSERT_NE(r3->attributes, nullptr);
    EXPECT_EQ(r3->attributes->GetAttribInt(985, 0), 1);

    // Schema 2: as 3, with nothing after the description.
    Bytes s2;
    // Kind 65 saves 8 bytes, so the single double is its whole block.
    s2.newClass("ent_tp", 2).u16(65).f64(0.25);
    ZeroMiddle(s2, false, 65, true, 65535).nullObject().nullObject().nullObject().nullObject().nullObject().str("A");
    auto r2 = LoadObject<ent_tp>(s2.data);
    // The two-byte count is read as unsigned; a signed read would give -1.
    EXPECT_EQ(r2->pointCount, 65535);
    EXPECT_EQ(r2->block.angle.angle, 0.25);
    EXPECT_EQ(r2->attributes, nullptr);

    // Schema 1: a slot stores no block at all.
    Bytes s1;
    // The flag words follow the kind directly. A loader that expected the 56 bytes
    // SavedBlockLength gives for kind 4096 would take them from the fields behind and lose its
    // place.
    s1.newClass("ent_tp", 1).u16(4096);
    ZeroMiddle(s1, false, 4096, true, 2).nullObject().nullObject().nullObject().nullObject().nullObject().str("S");
    auto r1 = LoadObject<ent_tp>(s1.data);
    EXPECT_EQ(r1->kind, kKindSlot);
    EXPECT_EQ(r1->pointCount, 2);
    EXPECT_EQ(r1->description, "S");

    // Schema 0: no statistics tags either; the description follows the offsets.
    Bytes s0;
    s0.newClass("ent_tp", 0).u16(4096);
    // Four null objects instead of five, since the tags are missing.
    ZeroMiddle(s0, false, 4096, true, 0).nullObject().nullObject().nullObject().nullObject().str("Z");
    EXPECT_EQ(LoadObject<ent_tp>(s0.data)->description, "Z");

    // A newer schema than this program writes is not guessed at.
    Bytes s6;
    // Apart from the schema number and the kind's repeat of it in no way, the body equals that of
    // schema 0, so the refusal has to come from the number 6.
    s6.newClass("ent_tp", 6).u16(4096);
    ZeroMiddle(s6, false, 4096, true, 0).nullObject().nullObject().nullObject().nullObject().str("Z");
    try {
        LoadObject<ent_tp>(s6.data);
        // FAIL records the failure and returns from the test, so a load that succeeds by mistake
        // is reported and not passed over.
        FAIL();
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
    }
}

TEST_F(EntArchiveTest, ListsOfTheWrongRecordsAreRefused) {
    ent_tp r;
    r.kind = kKindPoint;
    r.tolerances = NewHitList(1);  // hits where the tolerances belong
    // Storing does not check the element class; the mismatch is found on loading.
    std::vector<BYTE> bytes = StoreObject(&r);
    try {
        LoadObject<ent_tp>(bytes);
        FAIL();
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badClass);
    }

    ent_tp withGap;
    withGap.kind = kKindPoint;
    withGap.hits = NewHitList(2);
    // The list becomes hit, null, hit. With the gap in the middle, a count of 2 shows that the hit
    // behind it survives as well.
    withGap.hits->InsertAfter(withGap.hits->GetHeadPosition(), nullptr);
    auto back = RoundTrip(withGap);
    EXPECT_EQ(back->HitCount(), 2);  // the empty entry is dropped
}
