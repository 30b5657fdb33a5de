/*
 * Checks CDataArray, an owning array of mixed record classes that is searched by key, by index or
 * by record class. Most tests build a small array, call its setters or removers and read the
 * result back, often by position, because the order of the records decides which of several
 * matches is found. Others cover deep copying, the archive bytes and the more specialised records
 * such as exclusion zones, file name indexes and coordinate systems. The system defaults test also
 * changes global settings and puts them back itself.
 */
#include <gtest/gtest.h>
#include <map>
#include "archivebytes.h"
#include "ornvik/geometry/viewattrib.h"
#include "ornvik/geometry/viewtp.h"
#include "ornvik/machine/records/systemdefaultdata.h"
#include "ornvik/model/arraystorage.h"
#include "ornvik/model/attrib.h"
#include "ornvik/model/ballbardata.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/program/records/excludedata.h"
#include "ornvik/program/records/filenameindex.h"

namespace {
// A record class the container does not know how to copy.
class CForeignRecord : public CDataAttrib {
    DECLARE_SERIAL(CForeignRecord)
};
// Gives the class a runtime class of its own. It still is a kind of CDataAttrib, so a copy that
// tested for the base class would quietly turn it into a plain attribute.
IMPLEMENT_SERIAL(CForeignRecord, CDataAttrib, 0)

view_tp* Cs(char type, int number) {
    auto* v = new view_tp;
    v->type = type;
    // The number is stored in 16 bits, so arguments must stay within that range.
    v->number = std::int16_t(number);
    return v;
}

CDataAttrib* Attrib(int key, int index, double x, double y = 0.0, double z = 0.0) {
    auto* a = new CDataAttrib(key, index);
    a->x = x;
    a->y = y;
    a->z = z;
    return a;
}
}  // namespace

TEST(CDataArray, MissingArrayAnswersAsEmpty) {
    // A null pointer is answered with a reference to an empty array, which lets callers query
    // without a null check. An existing array comes back as itself, as the last line of the test
    // verifies by address.
    const CDataArray& none = CDataArray::OrEmpty(nullptr);
    // Preset to 7 to show that a failed FindAttribVector still writes to its output and sets it to
    // zero, unlike the getters that hand back the caller's default.
    double v[3] = {7, 7, 7};
    EXPECT_FALSE(none.HasAttrib(780));
    EXPECT_EQ(none.GetAttribInt(780, 11), 11);
    EXPECT_EQ(none.GetAttribValue(781), 0.0);
    EXPECT_EQ(none.GetNthAttribValue(1268, 1, -2.0), -2.0);
    EXPECT_EQ(none.GetAttribString(1013, "dflt"), "dflt");
    EXPECT_EQ(none.GetIndexedInt(998, 1, 5), 5);
    EXPECT_EQ(none.GetPrecision(4), 4);
    EXPECT_EQ(none.GetThreeLevelFlag(), -1);
    EXPECT_FALSE(none.FindAttribVector(925, 925, v));
    EXPECT_EQ(v[0], 0.0);
    EXPECT_EQ(none.GetUintArrayStorage(), nullptr);
    EXPECT_FALSE(none.HasSystemDefaults());
    // A missing file name gives -7, not -1 or 0.
    EXPECT_EQ(none.FindFileNameIndexId("a.ovk"), -7);

    CDataArray mine;
    EXPECT_EQ(&CDataArray::OrEmpty(&mine), &mine);
}

TEST(CDataArray, SettersUpdateTheFirstMatchOrAppend) {
    CDataArray a;
    // Index, y and z carry values so that the test notices if SetAttribValue replaces the record
    // instead of changing x alone.
    a.AddRecord(Attrib(781, 5, 1.0, 2.0, 3.0));
    a.SetAttribValue(781, 9.0);
    ASSERT_EQ(a.GetSize(), 1);
    auto* r = static_cast<CDataAttrib*>(a.GetAt(0));
    EXPECT_EQ(r->index, 5);
    EXPECT_EQ(r->x, 9.0);
    EXPECT_EQ(r->y, 2.0);
    EXPECT_EQ(r->z, 3.0);

    a.SetAttribValue(709, 4.0);
    ASSERT_EQ(a.GetSize(), 2);
    auto* added = static_cast<CDataAttrib*>(a.GetAt(1));
    EXPECT_EQ(added->key, 709);
    EXPECT_EQ(added->index, 0);
    EXPECT_EQ(added->y, 0.0);

    a.SetBasicInt(985, 0);
    a.SetBasicInt(985, 1);
    a.SetIndexedInt(998, 2, 7);
    a.SetIndexedInt(998, 2, 8);
    a.SetIndexedInt(998, 3, 9);
    a.SetBasicString(1013, "x");
    a.SetBasicString(1013, "y");
    // Two records from above, one for 985, two for 998 because indexes 2 and 3 are separate, and
    // one for 1013: six in all. The repeated calls added nothing.
    EXPECT_EQ(a.GetSize(), 2 + 1 + 2 + 1);
    EXPECT_EQ(a.GetAttribInt(985, -1), 1);
    EXPECT_EQ(a.GetIndexedInt(998, 2, 0), 8);
    EXPECT_EQ(a.GetAttribString(1013, ""), "y");
}

TEST(CDataArray, LookupsTakeTheFirstMatchInArrayOrder) {
    CDataArray a;
    a.AddRecord(new CDataAttrib(1000, 7));
    a.AddRecord(new CBasicDataAttrib(1000, 3));
    // Two record classes can answer the same key: CDataAttrib supplies its index, 7, and
    // CBasicDataAttrib its value, 3. Position decides, not class, as the reversed array b shows.
    EXPECT_EQ(a.GetAttribInt(1000, 0), 7);
    CDataArray b;
    b.AddRecord(new CBasicDataAttrib(1000, 3));
    b.AddRecord(new CDataAttrib(1000, 7));
    EXPECT_EQ(b.GetAttribInt(1000, 0), 3);

    CDataArray c;
    c.AddRecord(Attrib(1268, 0, 11));
    c.AddRecord(nullptr);
    c.AddRecord(new CBasicDoubleDataAttrib(1268, 22));
    c.AddRecord(Attrib(1268, 0, 33));
    // Matches are counted from 1, so 0 yields the default. The null slot takes no number, which
    // makes 22 the second match and 33 the third.
    EXPECT_EQ(c.GetNthAttribValue(1268, 0, -1), -1);
    EXPECT_EQ(c.GetNthAttribValue(1268, 2, -1), 22);
    EXPECT_EQ(c.GetNthAttribValue(1268, 3, -1), 33);
    EXPECT_EQ(c.GetNthAttribValue(1268, 4, -1), -1);
    // The two counts differ by the CBasicDoubleDataAttrib, which CountValueAttribs includes and
    // CountAttribs does not.
    EXPECT_EQ(c.CountAttribs(1268), 2);
    EXPECT_EQ(c.CountValueAttribs(1268), 3);
    EXPECT_EQ(c.CountNullSlots(), 1);
    EXPECT_EQ(c.RemoveNullSlots(), 1);
    EXPECT_EQ(c.GetSize(), 3);
}

TEST(CDataArray, IndexedRecordsAreNoAttributes) {
    CDataArray a;
    a.AddRecord(new CBasicIndexedDataAttrib(998, 1, 4));
    a.AddRecord(new CBasicIndexedDataAttrib(998, 2, 5));
    EXPECT_FALSE(a.HasAttrib(998));
    EXPECT_EQ(a.RemoveAttribs(998), 0);
    EXPECT_EQ(a.GetSize(), 2);
    // HasAttrib and RemoveAttribs pass indexed records over, but GetAttribInt does read them and
    // returns the value of the first one, whatever its index.
    EXPECT_EQ(a.GetAttribInt(998, 0), 4);
}

TEST(CDataArray, RemoveAttribsKeepsTheSurvivorsInOrder) {
    CDataArray a;
    a.AddRecord(Attrib(961, 0, 0));
    a.AddRecord(Attrib(980, 0, 1));
    a.AddRecord(new CBasicDataAttrib(961, 1));
    a.AddRecord(new CBasicIndexedDataAttrib(961, 0, 1));
    a.AddRecord(Attrib(981, 0, 2));
    a.AddRecord(new CBasicCStringDataAttrib(961, "f"));
    // Three record classes with key 961 go, while the indexed record with the same key stays. The
    // survivors close up without changing their order.
    EXPECT_EQ(a.RemoveAttribs(961), 3);
    ASSERT_EQ(a.GetSize(), 3);
    EXPECT_EQ(static_cast<CDataAttrib*>(a.GetAt(0))->key, 980);
    EXPECT_TRUE(a.GetAt(1)->IsKindOf(RUNTIME_CLASS(CBasicIndexedDataAttrib)));
    EXPECT_EQ(static_cast<CDataAttrib*>(a.GetAt(2))->key, 981);
}

TEST(CDataArray, PrecisionAndThreeLevelFlag) {
    CDataArray a;
    EXPECT_EQ(a.GetPrecision(4), 4);
    // Setting 0 leaves the caller's default in force and is not raised to the minimum of 2.
    a.SetPrecision(0);
    EXPECT_EQ(a.GetPrecision(4), 4);
    struct Case {
        int set, stored;
    } cases[] = {{12, 8}, {-1, 2}, {5, 5}, {8, 8}};
    for (const Case& c : cases) {
        a.SetPrecision(c.set);
        EXPECT_EQ(a.GetPrecision(4), c.stored) << c.set;
    }
    // Repeated calls reuse one record under key 761.
    EXPECT_EQ(a.CountAttribs(761), 1);

    // The flag has three answers: -1 while nothing is set, 1 after 592 and 0 after 593.
    EXPECT_EQ(a.GetThreeLevelFlag(), -1);
    a.SetThreeLevelFlag(592);
    EXPECT_EQ(a.GetThreeLevelFlag(), 1);
    a.SetThreeLevelFlag(593);
    EXPECT_EQ(a.GetThreeLevelFlag(), 0);
}

TEST(CDataArray, VectorsByKeyAndIndex) {
    CDataArray a;
    const double zone[3] = {0.0, 0.01, -0.02};
    // The return value is the record's position: 0 for the first, 1 for the second, and 0 again
    // when the first is updated. Key and index together identify a vector.
    EXPECT_EQ(a.SetAttribVector(591, 1088, zone), 0);
    EXPECT_EQ(a.SetAttribVector(591, 3, zone), 1);
    EXPECT_EQ(a.SetAttribVector(591, 1088, zone), 0);
    double v[3];
    ASSERT_TRUE(a.GetAttribVectorUnits(591, 1088, true, false, v));
    // The factor is 2 x 25.4, so 0.01 becomes 0.508. FindAttribVector returns the doubled value
    // without the 25.4, that is 0.02, while the call with both flags true gives the plain 0.01.
    EXPECT_DOUBLE_EQ(v[1], 0.01 * 50.8);
    EXPECT_DOUBLE_EQ(v[2], -0.02 * 50.8);
    ASSERT_TRUE(a.GetAttribVectorUnits(591, 3, true, true, v));
    EXPECT_EQ(v[1], 0.01);
    ASSERT_TRUE(a.FindAttribVector(591, 1088, v));
    EXPECT_EQ(v[1], 0.02);
    EXPECT_EQ(a.FindAttribIndex(591, 3), 3);
    // A missing record yields 0, so the result cannot tell it apart from a record whose index is
    // 0.
    EXPECT_EQ(a.FindAttribIndex(591, 4), 0);

    const double dflt[3] = {1, 2, 3};
    a.GetAttribVectorOr(1015, dflt, v);
    EXPECT_EQ(v[2], 3.0);
    a.SetAttribXYZ(1015, 0.5, 0.25, 1.0);
    a.GetAttribVectorOr(1015, dflt, v);
    EXPECT_EQ(v[1], 0.25);

    a.RemoveAttribVector(591, 3);
    EXPECT_EQ(a.FindAttribIndex(591, 3), 0);

    double t1[3], t2[3] = {9, 9, 9}, t3[3];
    a.SetAttribXYZ(10003, 4, 5, 6);
    // Only the third key has a record. The first triple is set to zero for lack of one, and the
    // third receives 4, 5, 6.
    a.GetVectorTriple(t1, t2, t3);
    EXPECT_EQ(t1[0], 0.0);
    EXPECT_EQ(t2[0], 9.0);  // the second triple is not cleared first
    EXPECT_EQ(t3[2], 6.0);
}

TEST(CDataArray, ValueListsAndOnceOnlyAdds) {
    CDataArray a;
    a.AddAttribValue(1268, 4);
    a.AddAttribValue(1268, 9);
    a.AddAttribIndexOnce(939, 1162);
    a.AddAttribIndexOnce(939, 1162);
    a.AddAttribIndexOnce(939, 1163);
    // The flag true means add only if the pair is not there yet, so the second call does nothing;
    // false appends regardless. That makes two records under 111.
    a.AddBasicInt(111, 1198, true);
    a.AddBasicInt(111, 1198, true);
    a.AddBasicInt(111, 1198, false);
    EXPECT_EQ(a.CountAttribs(1268), 2);
    EXPECT_EQ(a.CountAttribs(939), 2);
    EXPECT_EQ(a.CountValueAttribs(111), 2);
    EXPECT_TRUE(a.HasBasicInt(111, 1198));
    EXPECT_TRUE(a.HasAttribValue(1268, 9));
    // Adds 10 to the stored references, turning 4 and 9 into 14 and 19. Removing 14 therefore
    // moves 19 up to the first match.
    a.ShiftRefFeatureNumbers(10);
    EXPECT_TRUE(a.HasAttribValue(1268, 19));
    a.RemoveAttribValue(1268, 14);
    EXPECT_EQ(a.GetNthAttribValue(1268, 1, 0), 19);
}

TEST(CDataArray, FormatFeatureRefs) {
    const std::map<int, int> numbers = {{101, 3}, {102, 5}, {103, 7}, {104, 0}};
    auto numberOf = [&](int id) {
        auto it = numbers.find(id);
        // Id 104 maps to 0 and stands for a feature that no longer has a number; unknown ids are
        // treated alike.
        return it == numbers.end() ? 0 : it->second;
    };
    CDataArray refs;
    for (int id : {101, 102, 103}) refs.AddAttribValue(1268, id);
    CDataArray gone;
    for (int id : {104, 101, 102}) gone.AddAttribValue(1268, id);
    CDataArray none;
    struct Case {
        const CDataArray* array;
        UINT label;
        int most;
        bool paren;
        const char* text;
    } cases[] = {
        {&refs, 1302, 2, true, "(Fit 3,5...)"},
        {&refs, 0, 5, false, "3,5,7"},
        {&none, 1302, 5, true, "(Fit)"},
        {&none, 0, 5, true, ""},
        {&gone, 0, 5, false, ",3,5"},  // a deleted source still counts as the first reference
        {&gone, 0, 1, false, "..."},
    };
    // The limit counts references, not printed numbers: in the last case 104 uses up the single
    // place without printing anything, so just the dots remain. A label is printed even without
    // references, and the parentheses vanish when there is nothing to enclose.
    for (const Case& c : cases)
        EXPECT_EQ(c.array->FormatFeatureRefs(c.label, 1268, c.most, c.paren, numberOf), c.text) << c.text;
}

TEST(CDataArray, DeepCopyClonesKnownClassesExactly) {
    CDataArray a;
    a.AddRecord(Attrib(1268, 0, 4));
    a.AddRecord(nullptr);
    a.AddRecord(new CForeignRecord);
    a.AddRecord(new CBasicCStringDataAttrib(1013, "c"));
    auto* stylus = new Stylus_tp;
    stylus->id = 3;
    a.AddRecord(stylus);

    // Self-assignment must be recognised, since clearing the target first would destroy the
    // source. All five slots, the null one included, are still there.
    a = a;
    EXPECT_EQ(a.GetSize(), 5);

    CDataArray b;
    b.AddBasicInt(985, 0, false);
    b = a;
    // Of five slots three arrive: the null slot and the foreign record are dropped, and the value
    // b held before is replaced.
    ASSERT_EQ(b.GetSize(), 3);
    EXPECT_EQ(b.GetRuntimeClass(), RUNTIME_CLASS(CDataArray));
    EXPECT_EQ(b.GetAt(0)->GetRuntimeClass(), RUNTIME_CLASS(CDataAttrib));
    EXPECT_NE(b.GetAt(0), a.GetAt(0));
    EXPECT_EQ(b.GetAttribString(1013, ""), "c");
    ASSERT_NE(b.FindStylus(3), nullptr);
    EXPECT_NE(b.FindStylus(3), stylus);
    // Changing the copy must leave the source at 4, which proves that the records are not shared.
    b.SetAttribValue(1268, 99);
    EXPECT_EQ(a.GetAttribValue(1268), 4.0);

    b.Append(a);
    // Append clones by the same rules and adds three records to the three present.
    EXPECT_EQ(b.GetSize(), 6);
    EXPECT_FALSE(CDataArray::RegisterCloneable<CForeignRecord>());
}

TEST(CDataArray, ArchiveFormIsTheObjectArray) {
    CDataArray a;
    a.AddRecord(new CDataAttrib(5, 7));
    a.AddRecord(nullptr);
    a.AddRecord(new CBasicDataAttrib(985, 0));
    a.AddRecord(Attrib(1268, 0, 12));
    Bytes expected;
    // Each class is written with its name and schema number when it first occurs; the count of 4
    // includes the null slot.
    expected.newClass("CDataArray", 0).u16(4);
    expected.newClass("CDataAttrib", 0).i32(5).str("").i32(7).f64(0).f64(0).f64(0);
    expected.nullObject();
    expected.newClass("CBasicDataAttrib", 0).i32(985).i32(0);
    // Map indexes: 1 CDataArray class, 2 the array, 3 CDataAttrib class, 4 the record, 5 CBasicDataAttrib ...
    expected.classRef(3).i32(1268).str("").i32(0).f64(12).f64(0).f64(0);
    // The second CDataAttrib is written as a reference to map index 3 instead of its name. Classes
    // and objects share one numbering, so an extra or missing object would shift each later
    // reference.
    ASSERT_EQ(StoreObject(&a), expected.data);

    auto back = LoadObject<CDataArray>(expected.data);
    ASSERT_EQ(back->GetSize(), 4);
    // Loading preserves the null slot and with it the positions, whereas copying an array drops
    // it.
    EXPECT_EQ(back->GetAt(1), nullptr);
    EXPECT_EQ(back->GetAttribInt(5, 0), 7);
    EXPECT_EQ(back->GetAttribInt(985, 1), 0);
    EXPECT_EQ(back->GetAttribValue(1268), 12.0);
}

TEST(CDataArray, DamagedArrayThrowsArchiveException) {
    CDataArray a;
    a.AddRecord(Attrib(1268, 0, 12));
    a.AddRecord(new CBasicCStringDataAttrib(1013, "text"));
    a.AddRecord(new CBasicDataAttrib(985, 0));
    std::vector<BYTE> bytes = StoreObject(&a);
    // As many failures as there are bytes: cutting the stream at any length short of the full one
    // must end in an exception.
    EXPECT_EQ(CountTruncationFailures<CDataArray>(bytes), int(bytes.size()));

    CBasicDataAttrib single(985, 0);
    // The stream itself is intact but holds another class, which has to be refused as well.
    EXPECT_THROW(LoadObject<CDataArray>(StoreObject(&single)), CArchiveException);
}

TEST(CDataArray, StoragesAndBallBarValues) {
    CDataArray a;
    CUintArrayStorage u;
    u.values = {1, 2, 3};
    a.SetUintArrayStorage(u);
    ASSERT_NE(a.GetUintArrayStorage(), nullptr);
    // Only values was assigned in the test, yet the stored record reports a count of 3.
    EXPECT_EQ(a.GetUintArrayStorage()->count, 3);
    a.AddRecord(new CUintArrayStorage);
    u.values = {7};
    u.count = 1;
    a.SetUintArrayStorage(u);
    EXPECT_EQ(a.CountOf<CUintArrayStorage>(), 2);
    // The second setter call reached both storages: none was added, and each now holds the single
    // 7.
    a.ForEachOf<CUintArrayStorage>([](CUintArrayStorage& s) { EXPECT_EQ(s.values, std::vector<DWORD>{7}); });

    double in[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    double out[10] = {};
    EXPECT_FALSE(a.GetBallBarData(out));
    a.SetBallBarData(in);
    auto* b = a.FindFirstOf<CBallBarData>();
    ASSERT_NE(b, nullptr);
    // The ten fields are not filled in the order of their numbers, for example in[1] goes to
    // value9 and in[9] to value8. The round trip below would pass with any consistent mapping, so
    // a few fields are checked directly.
    EXPECT_EQ(b->value9, 2.0);
    EXPECT_EQ(b->value2, 3.0);
    EXPECT_EQ(b->value10, 7.0);
    EXPECT_EQ(b->value8, 10.0);
    ASSERT_TRUE(a.GetBallBarData(out));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(out[i], in[i]);
}

TEST(CDataArray, SystemDefaultsSnapshotTheCurrentSettings) {
    CDataArray a;
    a.AddBasicInt(967, 1, false);
    sizeTest = 0.01;
    traverseSpeed = 12.0;
    systemState.blending = 1;
    systemState.machineFlags = 0x80001002u;
    // Returns the position of the snapshot, 1 behind the record added first. The second call
    // refreshes that same record, so the position and the count stay as they are.
    EXPECT_EQ(a.StoreSystemDefaults(), 1);
    traverseSpeed = 14.0;
    EXPECT_EQ(a.StoreSystemDefaults(), 1);
    ASSERT_TRUE(a.HasSystemDefaults());
    const CSystemDefaultData* d = a.GetSystemDefaults();
    EXPECT_EQ(d->sizeTest, 0.01);
    EXPECT_EQ(d->traverseSpeed, 14.0);
    EXPECT_EQ(d->blending, 1);
    EXPECT_EQ(d->optionWord, 0x80001002u);
    EXPECT_EQ(a.CountOf<CSystemDefaultData>(), 1);
    // These are globals shared with other tests, so they are put back by hand.
    sizeTest = traverseSpeed = 0.0;
    systemState.blending = 0;
    systemState.machineFlags = 0x1002u;
}

TEST(CDataArray, ExclusionZonesAreNumberedPerKind) {
    CDataArray a;
    const double centre[3] = {1, 2, 3};
    const double corners[4][3] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    a.SetExcludeKind1(0, 1, 1, 0.25, centre);
    a.SetExcludeKind1(0, 2, 0, 0.5, centre);
    a.SetExcludeKind2(0, 1, corners);
    // Number 1 exists already, so its record is overwritten: the size becomes 0.75 and the value
    // 7, and the count of the first kind stays at 2.
    a.SetExcludeKind1(7, 1, 0, 0.75, centre);
    EXPECT_EQ(a.CountExcludeKind1(), 2);
    EXPECT_EQ(a.CountExcludeKind2(), 1);
    EXPECT_EQ(a.FindExcludeData(1, 1)->size, 0.75);
    EXPECT_EQ(a.FindExcludeData(1, 1)->value, 7u);
    EXPECT_EQ(a.FindExcludeData(2, 1)->points[3][0], 4.0);
    EXPECT_TRUE(a.RemoveExcludeData(1, 1));
    EXPECT_FALSE(a.RemoveExcludeData(1, 5));
    ASSERT_NE(a.FindExcludeData(1, 1), nullptr);
    EXPECT_EQ(a.FindExcludeData(1, 1)->size, 0.5);  // the survivor renumbered
    // Numbering runs separately for each kind, so the removal leaves number 1 of the second kind
    // untouched.
    EXPECT_EQ(a.FindExcludeData(2, 1)->kind, 2u);
}

TEST(CDataArray, FileNameIndex) {
    CDataArray a;
    EXPECT_EQ(a.GetFirstFreeFileNameIndex(), 0);
    a.SetFileNameIndex("/p/a.ovk", "A", 0);
    a.SetFileNameIndex("/p/c.ovk", "C", 2);
    // The lowest unused id is offered: 1 fills the gap between 0 and 2, and once 0 to 2 are taken
    // the next is 3.
    EXPECT_EQ(a.GetFirstFreeFileNameIndex(), 1);
    a.SetFileNameIndex("/p/b.ovk", "B", 1);
    EXPECT_EQ(a.GetFirstFreeFileNameIndex(), 3);
    // Id 1 is in use, so its path and name are replaced and the count stays at 3.
    a.SetFileNameIndex("/p/b2.ovk", "B2", 1);
    EXPECT_EQ(a.CountFileNameIndexes(), 3);
    EXPECT_EQ(a.GetFileNameIndexName(1), "/p/b2.ovk");
    EXPECT_EQ(a.FindFileNameIndexId("/p/c.ovk"), 2);
    EXPECT_EQ(a.FindFileNameIndexId("/p/x.ovk"), -7);
    EXPECT_TRUE(a.SetFileNameIndexId(5, "/p/c.ovk"));
    // GetFileNameIndexAt goes by position, not id. The records stand in the order a, c, b, so
    // position 1 is c with its new id 5.
    EXPECT_EQ(a.GetFileNameIndexAt(1)->id, 5);
    a.RemoveFileNameIndex(0);
    EXPECT_EQ(a.GetFileNameIndexName(0), "");
    EXPECT_EQ(a.RemoveAllFileNameIndexes(), 2);
}

TEST(CDataArray, ClearanceCoordinateSystems) {
    CDataArray a;
    EXPECT_EQ(a.GetMaxWorkingCsNumber(), 0);
    a.AddRecord(Cs('P', 9));
    a.AddRecord(Cs('W', 3));
    a.AddRecord(Cs('W', 5));
    a.AddRecord(Cs('W', 3));
    EXPECT_EQ(a.GetFirstViewRecord()->type, 'P');
    // The type 'P' record has the higher number 9 but does not count, since just type 'W' is
    // considered here.
    EXPECT_EQ(a.GetMaxWorkingCsNumber(), 5);
    EXPECT_EQ(a.FindWorkingCs(3), a.GetAt(1));
    EXPECT_EQ(a.FindWorkingCs(9), nullptr);

    CDataArray copy;
    copy = a;
    ASSERT_EQ(copy.GetSize(), 4);
    EXPECT_EQ(copy.GetAt(2)->GetRuntimeClass(), RUNTIME_CLASS(view_tp));
    EXPECT_EQ(static_cast<view_tp*>(copy.GetAt(2))->number, 5);

    a.RemoveWorkingCs(3);
    EXPECT_EQ(a.GetSize(), 3);
    // One call removes the first match only. The second record with number 3 remains and moves up
    // from position 3 to 2.
    EXPECT_EQ(a.FindWorkingCs(3), a.GetAt(2));
    // -1 empties the array, including the 'P' record that the lookup by number never matches.
    a.RemoveWorkingCs(-1);
    EXPECT_EQ(a.GetSize(), 0);
}

TEST(CDataArray, SavedViews) {
    CDataArray a;
    auto* v = new CViewAttrib;
    v->m_nNumber = 2;
    a.AddRecord(v);
    EXPECT_EQ(a.FindViewAttrib(2), v);
    EXPECT_EQ(a.SetViewAttribName(2, "Top"), 2);
    // Renaming does not create a view: an unknown number gives -1, a known one is returned.
    EXPECT_EQ(a.SetViewAttribName(3, "Side"), -1);
    CDataArray copy;
    copy = a;
    ASSERT_NE(copy.FindViewAttrib(2), nullptr);
    EXPECT_EQ(copy.FindViewAttrib(2)->m_strName, "Top");
    EXPECT_EQ(a.RemoveViewAttrib(2), 1);
    // The second removal finds nothing and reports -1, so the first one really took the record
    // out.
    EXPECT_EQ(a.RemoveViewAttrib(2), -1);
}
