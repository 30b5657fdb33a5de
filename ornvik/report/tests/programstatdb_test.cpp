/*
 * Checks what a run writes into the statistics database that belongs to a part program. A test
 * builds features in the program and characteristics in made, stores these as the database file,
 * sends the run's results, and then reloads the file to compare the recorded values. A value
 * reaches a characteristic through the pair of feature id and code, so the ids given to both sides
 * must agree. Other tests look at the choice of codes, at files that are new or damaged, and at
 * the holder class on its own.
 */
#include "outputtest.h"
#include "ornstat/model/listfile.h"
#include "ornvik/report/programstatdb.h"

namespace {
class StatOutputTest : public OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        // The path is derived from programPath, so the base SetUp has to run first.
        dbPath = CProgramStatDb::ProgramFilePath(programPath);
        AfxEnsureFolder(PathFolder(dbPath));
    }

    // The order of the calls is the order in the file, and so the index under which a test finds
    // the characteristic after Reload.
    COrnStatObject* Characteristic(int featureId, char code, const char* name = "c") {
        auto* c = new COrnStatObject;
        c->featureId = featureId;
        c->characteristicCode = code;
        c->name = name;
        made.AddTail(c);
        return c;
    }
    void StoreMade() { StoreListFile(made, dbPath); }
    // The stored characteristics in file order.
    std::vector<COrnStatObject*> Reload() {
        // The list is emptied first so that a second call does not add to the first. Pointers
        // returned by an earlier call must not be used after this.
        loaded.DeleteAll();
        LoadListFile(dbPath, RUNTIME_CLASS(COrnStatObject), loaded);
        std::vector<COrnStatObject*> out;
        for (POSITION pos = loaded.GetHeadPosition(); pos;) out.push_back(static_cast<COrnStatObject*>(loaded.GetNext(pos)));
        return out;
    }
    static std::vector<double> Values(const COrnStatObject* c) {
        std::vector<double> v;
        // A characteristic may have no record list at all; it then gives an empty vector, just as
        // one with an empty list does.
        if (c->GetRecords())
            for (POSITION pos = c->GetRecords()->GetHeadPosition(); pos;)
                v.push_back(static_cast<COrnStatData*>(c->GetRecords()->GetNext(pos))->GetValue());
        return v;
    }

    CString dbPath;
    CObList made, loaded;
};
}  // namespace

TEST_F(StatOutputTest, ARunAppendsOneValuePerCharacteristicOfItsFeatures) {
    ent_tp& outside = AddCircle(1, 101, '6', 1.5, 0.25);
    // The offset is added to the measured x in the recorded value: 1.5 + 0.5 = 2.0.
    outside.reportOffset[0] = 0.5;
    AddCircle(2, 102, '8', 3.0, 0.75);
    ent_tp& sphere = Add(kKindSphere, 3, 103);
    sphere.location[0] = sphere.block.sphere.centre[0] = 4.0;
    sphere.block.sphere.radius = 1.0;
    sphere.block.sphere.sizeMode = '6';
    ent_tp& point = Add(kKindPoint, 4, 104);
    point.plane = '3';
    point.location[0] = point.block.point.point[0] = 5.0;
    ent_tp& metric = AddCircle(5, 105, '6', 2.0, 0.5);
    // For a feature with this flag the recorded value is in millimetres, so the x of 2.0 is
    // expected as 50.8.
    metric.flags.SetBits(Bitflags::Metric, true);
    ent_tp& flatness = Add(kKindStep, 6, 106);
    flatness.block.step.stepCode = 303;
    flatness.location[0] = 0.004;
    ent_tp& sphericity = Add(kKindStep, 7, 107);
    sphericity.block.step.stepCode = 304;
    sphericity.location[0] = 0.006;
    AddCircle(8, 108, '6', 7.0, 0.5);

    COrnStatObject* x1 = Characteristic(101, '6');
    COrnStatObject* d1 = Characteristic(101, '2');
    COrnStatObject* g1 = Characteristic(101, 'G');
    Characteristic(102, '2');
    Characteristic(102, '4');
    Characteristic(103, '6');
    Characteristic(103, 'G');
    Characteristic(104, '6');
    Characteristic(105, '6');
    Characteristic(106, 'T');
    Characteristic(107, 'T');
    Characteristic(108, '6', "first");
    Characteristic(108, '6', "second");
    // The older records are numbered 7 and then 3, out of order on purpose. The run's record must
    // get 8, one above the highest, and not 4 (after the last) or 3 (after the count).
    x1->AddRecord(9.0, "", 0, COleDateTime(), "", "", "", "", "", 7);
    x1->AddRecord(9.0, "", 0, COleDateTime(), "", "", "", "", "", 3);
    (void)d1;
    (void)g1;
    StoreMade();

    ASSERT_TRUE(SendRunResults(*program, programPath, Run(), nullptr));
    std::vector<COrnStatObject*> c = Reload();
    ASSERT_EQ(c.size(), 13u);
    struct Case {
        int index;
        std::vector<double> values;
    };
    // The index is the position in the order of the Characteristic calls above. Values are in file
    // order, so the two older 9.0 records come before the new one. Size mode '6' records the
    // diameter under '2', 2 * 0.25 = 0.5, while '8' records the radius 0.75 under '4'.
    const Case cases[] = {
        {0, {9.0, 9.0, outside.GetOutputValue(0, false, false) + 0.5}},
        {1, {0.5}},
        {2, {outside.GetTruePosition()}},
        {3, {}},      // the size of an outside radius goes to '4'
        {4, {0.75}},
        {5, {4.0}},
        {6, {}},      // a sphere has no true position value
        {7, {}},      // a point of plane character '3'
        {8, {2.0 * 25.4}},
        {9, {flatness.GetOutputValue(0, false, false)}},
        {10, {}},     // sphericity is no form step of the run
        {11, {7.0}},
        {12, {}},     // the same feature and code a second time
    };
    for (const Case& k : cases) {
        std::vector<double> got = Values(c[size_t(k.index)]);
        // The sizes must match before the values are compared, since the loop below indexes both
        // vectors by the same i.
        ASSERT_EQ(got.size(), k.values.size()) << "characteristic " << k.index;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], k.values[i], 1e-12) << "characteristic " << k.index;
    }
    // The expected value in the table comes from GetOutputValue itself; this line checks the sum
    // against a plain number.
    EXPECT_NEAR(Values(c[0]).back(), 2.0, 1e-12);

    // The new record is the last in the list, and its date, operator, serial number and fixtures
    // are those that OutputTest::SetUp put into the header.
    auto* r = static_cast<COrnStatData*>(c[0]->GetRecords()->GetTail());
    EXPECT_EQ(r->recordNumber, 8);
    EXPECT_EQ(r->GetDateTime(), COleDateTime(2026, 3, 14, 10, 30, 0));
    EXPECT_EQ(r->GetOperator(), "SMITH");
    EXPECT_EQ(r->GetSerialNumber(), "17");
    EXPECT_EQ(r->GetFixture1(), "F1");
    EXPECT_EQ(r->GetFixture2(), "F2");
    EXPECT_EQ(r->GetFixture3(), "F3");
    EXPECT_TRUE(r->GetComment().empty());
    EXPECT_EQ(r->excluded, 0);
    // A characteristic without earlier records starts its numbering at 1.
    EXPECT_EQ(static_cast<COrnStatData*>(c[1]->GetRecords()->GetHead())->recordNumber, 1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(StatOutputTest, CodesFollowTheKindAndComeInTheFixedOrder) {
    struct Case {
        std::int16_t kind;
        char plane, axis, method, sizeMode;
        DWORD flags;
        const char* codes;
    };
    // The order of the letters matters, because the whole string is compared. In these rows size
    // modes '2' and '6' lead to code '2', and '4' and '8' to code '4'. No row with the Bilateral
    // flag expects a 'G', as the two polar points show: "RP" with it, "RJKLG" without.
    const Case cases[] = {
        {kKindPoint, 'A', 0, 0, 0, 0, "69G"},
        {kKindPoint, 'A', 0, 0, 0, Bitflags::Polar | Bitflags::Bilateral, "RP"},
        {kKindPoint, '5', 0, 0, 0, Bitflags::Polar, "RJKLG"},
        {kKindPoint, '3', 0, 'E', 0, 0, "698"},
        {kKindPoint, '9', 0, 0, 0, 0, "9"},
        {kKindDistance, 'C', 0, 0, 0, Bitflags::Bilateral, "68"},
        {kKindLine, '2', '4', 0, 0, 0, "6A"},
        {kKindCircle, '6', 0, 0, '2', 0, "982G"},
        {kKindCircle, 'D', 0, 0, '4', Bitflags::Bilateral, "6984"},
        {kKindPlane, '2', '8', 0, 0, 0, "8ABC"},
        {kKindCylinder, '5', 0, 0, '6', Bitflags::Bilateral, "ABC2"},
        {kKindCone, '4', 0, 0, '8', Bitflags::Polar, "RPABC4IG"},
        {kKindSphere, 0, 0, 0, '2', Bitflags::Polar, "RJKL2"},
        {kKindAngle, 0, 0, 0, 0, 0, "ABC"},
        {kKindSlot, '2', 0, 0, 0, 0, ""},
    };
    for (const Case& k : cases) {
        ent_tp f;
        f.kind = k.kind;
        f.plane = k.plane;
        f.axisCode = k.axis;
        f.method = k.method;
        f.flags = k.flags;
        // Each of these kinds keeps the size mode in its own part of the block, so only the part
        // matching the kind is written. For the other kinds the column has no effect.
        if (k.kind == kKindCircle) f.block.circle.sizeMode = k.sizeMode;
        if (k.kind == kKindCylinder) f.block.cylinder.sizeMode = k.sizeMode;
        if (k.kind == kKindCone) f.block.cone.sizeMode = k.sizeMode;
        if (k.kind == kKindSphere) f.block.sphere.sizeMode = k.sizeMode;
        EXPECT_EQ(SelectRunCodes(f), k.codes) << "kind " << k.kind << " plane " << k.plane;
    }
}

TEST_F(StatOutputTest, AFirstRunCreatesAnEmptyDatabase) {
    AddCircle(1, 101, '6', 1.0, 0.5);
    ASSERT_TRUE(SendRunResults(*program, programPath, Run(), nullptr));
    // The run creates the file but adds no characteristic for the circle, so the file holds two
    // zero bytes and nothing else.
    EXPECT_EQ(ReadBytes(PathJoin(PathFolder(dbPath), "Bracket.OZQ")), (std::vector<BYTE>{0, 0}));
}

TEST_F(StatOutputTest, ANeverSavedProgramRecordsNothingAndTellsOnlyOutsideARun) {
    AddCircle(1, 101, '6', 1.0, 0.5);
    EXPECT_FALSE(SendRunResults(*program, "", Run(), nullptr));
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(FolderExists(dbPath) || FileExists(dbPath));
    CProgramStatDb db;
    // This call and the one below differ only in the second argument: with true the failure stays
    // silent, with false it raises one message box.
    EXPECT_FALSE(db.LoadStoreProgramFile(false, true, "", false));
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(db.LoadStoreProgramFile(false, false, "", false));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("you must save your Part Program under a unique name"), CString::npos);
}

TEST_F(StatOutputTest, ADamagedDatabaseGetsNothingAndStaysAsItWas) {
    AddCircle(1, 101, '6', 1.0, 0.5);
    Characteristic(101, '6');
    StoreMade();
    std::vector<BYTE> bytes = ReadBytes(dbPath);
    // Cutting the last nine bytes leaves a file that ends too early. The shortened bytes are also
    // what the final comparison uses, so the run may neither repair nor replace the file.
    bytes.resize(bytes.size() - 9);
    WriteBytes(dbPath, bytes);
    std::vector<CString> messages;
    // The message goes to the callback passed here, and exactly one is expected.
    EXPECT_FALSE(SendRunResults(*program, programPath, Run(), [&](const CString& m) { messages.push_back(m); }));
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(ReadBytes(dbPath), bytes);
}

TEST_F(StatOutputTest, AHolderProposesTheSerialOneUntilARunSetsIt) {
    Characteristic(101, '6');
    StoreMade();
    CProgramStatDb db;
    ASSERT_TRUE(db.LoadStoreProgramFile(false, true, programPath, false));
    EXPECT_TRUE(db.HasFeature(101));
    EXPECT_FALSE(db.HasFeature(102));
    EXPECT_TRUE(db.HasCharacteristic(101, '6'));
    EXPECT_FALSE(db.HasCharacteristic(101, '9'));
    // Names are matched with their case: the default name "c" is found and "C" is not.
    EXPECT_TRUE(db.HasHeaderNamed("c"));
    EXPECT_FALSE(db.HasHeaderNamed("C"));
    EXPECT_EQ(db.GetSerialNumber(), "1");
    ent_tp& f = AddCircle(1, 101, '6', 1.0, 0.5);
    CRunStamp outside = Run();
    // The two stamps differ only in the running mark. The first leaves the proposed serial number
    // at "1", and the second replaces it with the header's "17".
    outside.running = false;
    db.AddRunValues(f, outside);
    EXPECT_EQ(db.GetSerialNumber(), "1");
    db.AddRunValues(f, Run());
    EXPECT_EQ(db.GetSerialNumber(), "17");
}
