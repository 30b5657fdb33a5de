/*
 * These tests cover import records and the steps made from them. The ImportTest cases pass records
 * to AddImportedFeatures or LoadFromImportRecord and check the resulting step: its codes,
 * tolerances, outputs and the numbers it takes from the host. The ImportRecords cases check the
 * records themselves: their plane codes, their stored bytes, and loading and copying.
 * SampleRecords supplies one filled record of each class, both for the byte comparisons and for
 * the last test, which stores a whole program that carries them.
 */
#include <gtest/gtest.h>
#include <memory>
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/featimport.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/probe/records/stylus.h"
#include "archivebytes.h"
#include "modelfixture.h"

namespace {
// Returns the first tolerance with the letter, or null if the feature has no list or no match. The
// pointer is into the feature's own list and is valid only as long as that list is.
const tol_tp* FindTol(const ent_tp& f, char letter) {
    if (!f.tolerances) return nullptr;
    for (POSITION pos = f.tolerances->GetHeadPosition(); pos;) {
        auto* t = static_cast<const tol_tp*>(f.tolerances->GetNext(pos));
        if (t->letter == letter) return t;
    }
    return nullptr;
}

CFeatPoint* NewPoint(double x, DWORD output) {
    auto* p = new CFeatPoint;
    Set3(p->position, x, 0.0, 0.0);
    // The direction is deliberately not of unit length, as an imported vector need not be.
    Set3(p->direction, 0.0, 0.0, 2.0);
    p->hits = 1;
    p->output.SetWord(output);
    return p;
}

// The selection goes into the value and into all three output words, so the record says the same
// thing wherever the import looks for it.
CFeatAction* NewAction(std::uint32_t keyword, DWORD selection) {
    auto* a = new CFeatAction;
    a->keyword = keyword;
    a->value = selection;
    a->output.SetWord(selection);
    a->printOutput.SetWord(selection);
    a->exportOutput.SetWord(selection);
    return a;
}

class ImportTest : public ModelTest {
protected:
    // The host keeps a pointer to the fixture's stylus. Its id of 3 and its tip radius of 0.1,
    // half the diameter, reappear in the features that the tests load.
    void SetUp() override {
        ModelTest::SetUp();
        stylus.id = 3;
        stylus.diameter = 0.2;
        host.currentStylus = &stylus;
    }
    MainObject& Program() { return *host.EnsureProgramObject(1); }
    Stylus_tp stylus;
};
}  // namespace

// The program starts with X selected. The first point takes X, the action then changes the
// program's own selection to Z, and the second point takes Z. The selection stays at Z after the
// import, so it would also apply to features added later.
TEST_F(ImportTest, AnOutputStatementAppliesToTheFeaturesAfterIt) {
    Program().outputs1.SetWord(CFeatOutput::X);
    CDataArray records;
    records.AddRecord(NewPoint(1.0, 0));
    records.AddRecord(NewAction(kImportOutput, CFeatOutput::Z));
    records.AddRecord(NewPoint(2.0, 0));
    records.AddRecord(NewAction(28, CFeatOutput::Y));  // VALUE: not a step

    // Four records go in and three become steps, as the VALUE statement is refused.
    EXPECT_EQ(Program().AddImportedFeatures(host, records), 3);
    ASSERT_EQ(Program().steps->GetCount(), 3);
    auto* first = static_cast<ent_tp*>(Program().steps->GetHead());
    auto* action = static_cast<ent_tp*>(Program().steps->GetAt(Program().steps->FindIndex(1)));
    auto* second = static_cast<ent_tp*>(Program().steps->GetTail());
    EXPECT_EQ(first->outputs.GetWord(), DWORD(CFeatOutput::X));
    EXPECT_EQ(second->outputs.GetWord(), DWORD(CFeatOutput::Z));
    // An output statement does become a step, but with kind 0 and no feature of its own.
    EXPECT_EQ(action->kind, 0);
    EXPECT_EQ(Program().outputs1.GetWord(), DWORD(CFeatOutput::Z));
    EXPECT_EQ(Program().dirty, 1);
    // Numbers and ids the import gave them; the refused VALUE statement took one too.
    EXPECT_EQ(first->featureNumber, 1);
    EXPECT_EQ(action->featureNumber, 2);
    EXPECT_EQ(second->featureNumber, 3);
    // The feature number counter stands at 4 because of the refused record, although the last step
    // has number 3.
    EXPECT_EQ(host.lastFeatureNumber, 4);
    EXPECT_EQ(second->uniqueId, 3);
    for (const ent_tp* f : {first, action, second}) EXPECT_EQ(CDataArray::OrEmpty(f->attributes).GetAttribInt(kKeyShown, 0), 1);
}

TEST_F(ImportTest, AVectorPointTakesItsBandFromTheSettingsInProgramUnits) {
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    CFeatPoint record;
    Set3(record.position, 1.0, 2.0, 3.0);
    // The vector has length 5 to show the two ways it is used: it is stored as given, but made a
    // unit vector for the offset below.
    Set3(record.direction, 0.0, 0.0, 5.0);
    record.hits = 4;
    record.motionPath = new CPmacArray;
    record.motionPath->AddMP(1, 2, 3, 0, 0, 3);

    ent_tp f;
    ASSERT_TRUE(f.LoadFromImportRecord(host, record));
    EXPECT_EQ(f.kind, kKindPoint);
    EXPECT_EQ(f.method, 'E');
    EXPECT_EQ(f.approachDirection, 'M');
    EXPECT_EQ(f.plane, '5');
    EXPECT_EQ(f.axisCode, '1');
    EXPECT_EQ(f.pointCount, 4);
    EXPECT_EQ(f.stylusId, 3);
    EXPECT_EQ(f.block.point.direction[2], 5.0);
    // The raw point is the position moved by the tip radius along the unit direction: 3.0 + 0.1 =
    // 3.1. Without scaling the direction to unit length it would be 3.5.
    EXPECT_DOUBLE_EQ(f.block.point.rawPoint[2], 3.1);
    EXPECT_DOUBLE_EQ(f.attributes->GetAttribValue(kKeyTipRadius), 0.1);
    ASSERT_NE(f.motionPath, nullptr);
    EXPECT_EQ(f.motionPath->CountMP(), 1);

    const tol_tp* band = FindTol(f, 'G');
    ASSERT_NE(band, nullptr);
    // 0.0254 mm given, 0.001 inch stored.
    EXPECT_NEAR(band->plus, 0.001, 1e-12);
    EXPECT_NEAR(band->minus, -0.001, 1e-12);
    const tol_tp* probe = FindTol(f, 'R');
    ASSERT_NE(probe, nullptr);
    EXPECT_NEAR(probe->plus, 0.0002, 1e-12);
    EXPECT_NEAR(probe->minus, -0.0002, 1e-12);
}

// The size code depends on the side and on the radius setting: outer circles give '6' or '8',
// inner ones '2' or '4'. The stored radius is 5.0 in each case, and only the nominal of the 'R'
// tolerance switches between the diameter 10 and the radius 5.
TEST_F(ImportTest, ACircleReportsItsSizeAsTheSizeCodeAsks) {
    struct Case {
        std::int32_t side;
        BYTE radiusReport;
        char code;
        double nominal;
    } cases[] = {
        {kImportOuter, 0, '6', 10.0},
        {kImportOuter, 1, '8', 5.0},
        {kImportInner, 0, '2', 10.0},
        {kImportInner, 1, '4', 5.0},
    };
    for (const Case& c : cases) {
        systemState.radiusSize = c.radiusReport;
        CFeatCircle record;
        record.side = c.side;
        record.diameter = 10.0;
        Set3(record.axis, 1.0, 1.0, 0.0);
        Set3(record.centre, 1.0, 2.0, 3.0);
        ent_tp f;
        ASSERT_TRUE(f.LoadFromImportRecord(host, record));
        EXPECT_EQ(f.kind, kKindCircle);
        EXPECT_EQ(f.block.circle.sizeMode, c.code);
        EXPECT_EQ(f.plane, '6');
        EXPECT_DOUBLE_EQ(f.block.circle.radius, 5.0);
        ASSERT_NE(FindTol(f, 'R'), nullptr);
        EXPECT_DOUBLE_EQ(FindTol(f, 'R')->nominal, c.nominal) << c.code;
    }
    // The setting is program-wide, so it is put back for whatever runs next.
    systemState.radiusSize = 0;
}

// The order of the checks shows in the counter: a plane is refused before a number is taken, a
// cylinder and a line only afterwards. The refused cylinder therefore keeps number 1, and the
// feature count reaches 2 although no record was accepted.
TEST_F(ImportTest, RefusedRecordsTakeAFeatureNumberOnlyPastThePlane) {
    CFeatPlane plane;
    CFeatCylinder cylinder;
    CFeatLine line;
    ent_tp a, b, c;
    EXPECT_FALSE(a.LoadFromImportRecord(host, plane));
    EXPECT_EQ(host.lastFeatureNumber, 0);
    EXPECT_FALSE(b.LoadFromImportRecord(host, cylinder));
    EXPECT_EQ(host.lastFeatureNumber, 1);
    EXPECT_EQ(b.featureNumber, 1);
    EXPECT_FALSE(c.LoadFromImportRecord(host, line));
    EXPECT_EQ(host.featureCount, 2);
}

// The argument selects between two sets of codes for the same axis: along z they are '2' and 'A'.
// An axis that leans mostly along negative y gives 'C', and one halfway between x and y gives '6'.
TEST(ImportRecords, PlaneAndSizeCodesOfACircle) {
    CFeatCircle c;
    Set3(c.axis, 0.0, 0.0, 1.0);
    EXPECT_EQ(c.GetPlaneCode(false), '2');
    EXPECT_EQ(c.GetPlaneCode(true), 'A');
    Set3(c.axis, 0.0, -1.0, 0.5);
    EXPECT_EQ(c.GetPlaneCode(true), 'C');
    Set3(c.axis, 1.0, 1.0, 0.0);
    EXPECT_EQ(c.GetPlaneCode(false), '6');
}

namespace {
// The three output words get different values, so a store or load that swaps two of them changes
// the bytes. The seed goes into the motion path, which makes each record's path different.
void Fill(CFeatCommon& c, double seed) {
    c.output.SetWord(1);
    c.printOutput.SetWord(2);
    c.exportOutput.SetWord(4);
    c.name = "F1";
    c.hits = 7;
    c.motionPath = new CPmacArray;
    c.motionPath->AddMP(seed, 2, 3, 0, 0, 1);
}

// One record for each of the eight classes. The last test counts on eight, so a new class added
// here changes the count there as well.
std::vector<std::unique_ptr<CFeatCommon>> SampleRecords() {
    std::vector<std::unique_ptr<CFeatCommon>> v;
    auto action = std::make_unique<CFeatAction>();
    action->keyword = 20028;
    action->value = 21000;
    for (int i = 0; i < 5; ++i) action->motionValues.Add(i + 0.5);
    v.push_back(std::move(action));
    auto point = std::make_unique<CFeatPoint>();
    point->a = 30;
    point->coordMode = kImportPolar;
    Set3(point->position, 1, 2, 3);
    v.push_back(std::move(point));
    auto plane = std::make_unique<CFeatPlane>();
    Set3(plane->direction, 0, 0, 1);
    v.push_back(std::move(plane));
    auto line = std::make_unique<CFeatLine>();
    // Only the first polar input is filled, because the second one does not survive loading.
    line->a1 = 1;
    line->r1 = 2;
    line->extent = kImportUnbounded;
    Set3(line->point2, 4, 5, 6);
    v.push_back(std::move(line));
    auto circle = std::make_unique<CFeatCircle>();
    circle->diameter = 2.5;
    circle->side = kImportInner;
    Set3(circle->centre, 1, 1, 1);
    v.push_back(std::move(circle));
    auto sphere = std::make_unique<CFeatSphere>();
    sphere->h = 3;
    sphere->diameter = 4;
    v.push_back(std::move(sphere));
    auto cone = std::make_unique<CFeatCone>();
    cone->includedAngle = 30;
    cone->r2 = 9;
    Set3(cone->axis, 0, 1, 0);
    v.push_back(std::move(cone));
    auto cylinder = std::make_unique<CFeatCylinder>();
    cylinder->referenceLength = 2;
    cylinder->topDiameter = 1.5;
    Set3(cylinder->point2, 0, 0, 2);
    v.push_back(std::move(cylinder));
    double seed = 1.0;
    // The shared fields are filled last, with seeds from 1.0 for the action to 8.0 for the
    // cylinder.
    for (auto& r : v) Fill(*r, seed++);
    return v;
}
}  // namespace

// Records are compared through their bytes: storing the loaded record again must give the bytes it
// was loaded from. The copy has to pass the same check, and its runtime class must match too, so a
// clone cut down to the base class would fail.
TEST(ImportRecords, EachClassStoresLoadsAndCopiesWhole) {
    for (const auto& record : SampleRecords()) {
        const char* name = record->GetRuntimeClass()->m_lpszClassName;
        std::vector<BYTE> bytes = StoreObject(record.get());
        std::unique_ptr<CFeatCommon> loaded = LoadObject<CFeatCommon>(bytes);
        ASSERT_NE(loaded, nullptr) << name;
        EXPECT_EQ(loaded->GetRuntimeClass(), record->GetRuntimeClass()) << name;
        EXPECT_EQ(StoreObject(loaded.get()), bytes) << name;
        ASSERT_NE(loaded->motionPath, nullptr) << name;

        std::unique_ptr<CObject> copy(CDataArray::CloneElement(*record));
        ASSERT_NE(copy, nullptr) << name;
        EXPECT_EQ(copy->GetRuntimeClass(), record->GetRuntimeClass()) << name;
        EXPECT_EQ(StoreObject(copy.get()), bytes) << name;
        // The copy needs a motion path of its own; sharing the pointer would tie two records to
        // one array.
        EXPECT_NE(static_cast<CFeatCommon*>(copy.get())->motionPath, record->motionPath) << name;
    }
}

// The fields hold different values, so the expected bytes fix their order. The null object in
// front is the motion path that was never set, and the direction is written before the position.
TEST(ImportRecords, APointIsStoredInItsFieldOrder) {
    CFeatPoint p;
    p.output.SetWord(1);
    p.printOutput.SetWord(2);
    p.exportOutput.SetWord(3);
    p.name = "P";
    p.hits = 4;
    p.a = 5;
    p.h = 6;
    p.r = 7;
    p.coordMode = kImportPolar;
    Set3(p.direction, 8, 9, 10);
    Set3(p.position, 11, 12, 13);
    Bytes expected;
    expected.newClass("CFeatPoint", 0).nullObject().u32(1).u32(2).u32(3).str("P").i32(4);
    expected.f64(5).f64(6).f64(7).i32(kImportPolar).f64(8).f64(9).f64(10).f64(11).f64(12).f64(13);
    EXPECT_EQ(StoreObject(&p), expected.data);
}

// The second polar input is lost in an archive but kept by the copy constructor, so a copy and a
// reloaded line are not interchangeable.
TEST(ImportRecords, ALineLoadsItsSecondPolarInputAsZero) {
    CFeatLine line;
    line.a2 = line.h2 = line.r2 = 3.0;
    line.h1 = 1.0;
    std::unique_ptr<CFeatLine> loaded = LoadObject<CFeatLine>(StoreObject(&line));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->h1, 1.0);
    EXPECT_EQ(loaded->a2 + loaded->h2 + loaded->r2, 0.0);
    CFeatLine copy(line);
    EXPECT_EQ(copy.r2, 3.0);
    EXPECT_EQ(copy.motionPath, nullptr);
}

TEST_F(ImportTest, AProgramKeepsImportRecordsInAnAttributeArray) {
    MainObject& program = Program();
    if (!program.steps) program.steps = new CObList;
    auto* step = new ent_tp;
    step->kind = kKindPoint;
    step->CreateDataArray();
    // The array takes over each record, which is why it is released from its unique_ptr.
    for (auto& r : SampleRecords()) step->attributes->AddRecord(r.release());
    program.steps->AddTail(step);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << &program;
        // Closing the archive completes the file before its bytes are taken for loading.
        ar.Close();
    }
    std::vector<BYTE> bytes = file.Data();
    CMemFile in(bytes);
    CArchive ar(&in, CArchive::load);
    MainObject* reopened = nullptr;
    ar >> reopened;
    // The loaded program gets its owner before the first ASSERT, so a failing check that leaves
    // the test early still frees it.
    std::unique_ptr<MainObject> owned(reopened);
    ASSERT_NE(reopened, nullptr);
    ASSERT_NE(reopened->steps, nullptr);
    ASSERT_EQ(reopened->steps->GetCount(), 1);
    const CDataArray* records = static_cast<ent_tp*>(reopened->steps->GetHead())->attributes;
    ASSERT_NE(records, nullptr);
    ASSERT_EQ(records->GetSize(), 8);
    // Each record is stored on its own for the comparison, so its place in the program's archive
    // does not affect the bytes.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(StoreObject(records->GetAt(i)), StoreObject(step->attributes->GetAt(i)));
}
