/*
 * Runs the import pass over short statement lists and test files, then checks the records, motion
 * paths and display rows it produces. Import and ImportFile put the text into a
 * CStringArrayStorage, and BuildRecords reads it together with the host and fills pass.records and
 * pass.rows. The pass starts from the system's stand-off, speeds and stylus, which the fixture
 * sets first and which must be unchanged by the statements. A last test, outside the fixture,
 * covers copying and storing single records.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacattrib.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/featimport.h"
#include "ornvik/model/featimportpass.h"
#include "ornvik/model/statementstore.h"
#include "ornvik/probe/records/stylus.h"
#include "archivebytes.h"
#include "modelfixture.h"

namespace {
const char* const kMiscount =
    "There was a parsing error in the ASCII text. Possible miscount in required number of columns.";
const char* const kMismatch = "Missing or Mis-matched MEAS/XXXX Token.";

class FeatImportTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        stylus.id = 3;
        // Diameter 0.2 gives a tip radius of 0.1, which with the stand-off of 0.1 makes the
        // distance of 0.2 that the path tests expect.
        stylus.diameter = 0.2;
        host.currentStylus = &stylus;
        host.styli = {&stylus};
        standOff = 0.1;
        overTravel = 0.05;
        traverseSpeed = 4.0;
        probingSpeed = 0.5;
        systemState.blending = 0;
        displayPrecision = 4;
    }
    void TearDown() override {
        // The system's values are put back to zero so that they don't carry over into a later
        // test.
        displayPrecision = 0;
        standOff = overTravel = traverseSpeed = probingSpeed = 0.0;
        ModelTest::TearDown();
    }

    // The pass over the statements; the store stays with the test for the records to read.
    void Import(std::initializer_list<const char*> lines) {
        store = std::make_unique<CStringArrayStorage>();
        for (const char* l : lines) store->AddStatement(l);
        // Keywords are loaded once the last statement is in and before the pass runs.
        store->LoadKeywords();
        pass.BuildRecords(host, *store);
    }
    void ImportFile(const char* name) {
        const CString path = CString(ORNVIK_MODEL_TESTDATA) + "/" + name;
        store = ReadStatementFile(path);
        // In a helper ASSERT_NE ends the helper alone, and the calling test goes on. A missing
        // file therefore shows up again in the caller's own checks of pass.records.
        ASSERT_NE(store, nullptr) << "missing test file " << path;
        pass.BuildRecords(host, *store);
    }
    template <class R>
    R* Record(int n) {
        // Null stands for no records, an index past the end or a record of another type, so a test
        // that asserts non-null checks the type as well. The index must not be negative.
        if (!pass.records || n >= pass.records->GetSize()) return nullptr;
        return dynamic_cast<R*>(pass.records->GetAt(n));
    }
    static CPmacPt* Point(const CPmacArray& path, int n) { return dynamic_cast<CPmacPt*>(path.GetAt(n)); }

    Stylus_tp stylus;
    std::unique_ptr<CStringArrayStorage> store;
    CFeatImportPass pass;
};

void ExpectNear3(const double* v, double x, double y, double z, double tol = 1e-12) {
    EXPECT_NEAR(v[0], x, tol);
    EXPECT_NEAR(v[1], y, tol);
    EXPECT_NEAR(v[2], z, tol);
}

std::vector<CString> Texts(const std::vector<CImportRow>& rows) {
    std::vector<CString> t;
    for (const CImportRow& r : rows) t.push_back(r.text);
    return t;
}

// Looks at direct children and takes the first whose text matches exactly. The result points into
// the row, so it is valid as long as the rows don't change.
const CImportRow* Child(const CImportRow& row, const char* text) {
    for (const CImportRow& c : row.children)
        if (c.text == text) return &c;
    return nullptr;
}
}  // namespace

TEST_F(FeatImportTest, AFileOfBlocksGivesRecordsWithPathsAndTreeRows) {
    ImportFile("blocks.txt");
    ASSERT_NE(pass.records, nullptr);
    EXPECT_EQ(pass.GetRecordCountText(), "4");
    // The database name gets a row but no record, so in this file record n belongs to row n + 1:
    // the circle is record 1 and row 2.
    EXPECT_EQ(Texts(pass.rows), (std::vector<CString>{"Database Name", "OUTPUT", "Circle", "OUTPUT", "Point"}));
    EXPECT_EQ(pass.rows[0].children[0].text, "Bracket 7");

    auto* circle = Record<CFeatCircle>(1);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->GetName(false), "C1");
    EXPECT_EQ(circle->GetHits(), 4);
    // The mask comes from the OUTPUT statement ahead of the circle; the point further down has a
    // different one, ID.
    EXPECT_EQ(circle->output.GetWord(), DWORD(CFeatOutput::X | CFeatOutput::Y));
    EXPECT_EQ(circle->status, 1);
    ASSERT_NE(circle->motionPath, nullptr);
    EXPECT_EQ(circle->motionPath->GetSize(), 13);  // an IP, then three points for each of the four hits
    EXPECT_EQ(circle->motionPath->CountMP(), 4);

    const CImportRow& root = pass.rows[2];
    EXPECT_TRUE(root.bold);
    EXPECT_EQ(Texts(root.children), (std::vector<CString>{"Feature Name : C1", "Nominal Characteristics", "Motion Map"}));
    const CImportRow* motion = Child(root, "Motion Map");
    ASSERT_NE(motion, nullptr);
    // One line for the hit count plus one for each of the 13 path entries.
    ASSERT_EQ(motion->children.size(), 14u);
    EXPECT_EQ(motion->children[0].text, "Number of hits specified : 4");
    EXPECT_EQ(motion->children[1].text.Left(4), "IP :");
    EXPECT_EQ(motion->children[2].text.Left(4), "SO :");
    EXPECT_EQ(motion->children[3].text.Left(4), "MP :");
    const CImportRow* nominal = Child(root, "Nominal Characteristics");
    ASSERT_NE(nominal, nullptr);
    EXPECT_EQ(nominal->children.front().text, "OUTPUT : X, Y");
    EXPECT_EQ(Child(*nominal, "Feature Type INNER") != nullptr, true);

    auto* point = Record<CFeatPoint>(3);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->output.GetWord(), DWORD(CFeatOutput::ID));
    ASSERT_NE(point->motionPath, nullptr);
    EXPECT_EQ(point->motionPath->GetSize(), 4);
}

TEST_F(FeatImportTest, FaultyBlocksGiveTheirMessageAndTheirStatementsBecomeRowsOfTheirOwn) {
    ImportFile("faults.txt");
    // When no block succeeds there is no array at all, and the count text is empty instead of "0".
    EXPECT_EQ(pass.records, nullptr);
    EXPECT_EQ(pass.GetRecordCountText(), "");
    // A failed block keeps its FEAT row, and the statements after it are then read one by one,
    // each giving a "Not Defined" row.
    EXPECT_EQ(Texts(pass.rows),
              (std::vector<CString>{"FEAT/PLANE", "Not Defined", "Not Defined", "Not Defined", "FEAT/POINT",
                                    "Not Defined", "Not Defined", "FEAT/POINT", "Not Defined", "Not Defined",
                                    "FEAT/CIRCLE"}));
    // Each failed block says why and where, by its line in the file.
    const struct {
        const char* message;
        const char* line;
    } failures[] = {{kMismatch, "Line 1 : FEAT/PLANE,CART,0,0,0,0,0,1"},
                    {kMiscount, "Line 5 : FEAT/POINT,CART,1,2,3,0,0"},
                    {kMiscount, "Line 8 : FEAT/POINT,CART,1,2,3,0,0,1"},
                    {kMismatch, "Line 12 : FEAT/CIRCLE,INNER,CART,0,0,0,0,0,1,1"}};
    // Counts the failed blocks in order, skipping the "Not Defined" rows, so that row and expected
    // message stay paired.
    int m = 0;
    for (const CImportRow& row : pass.rows) {
        EXPECT_FALSE(row.bold) << row.text;
        if (row.text == "Not Defined") {
            EXPECT_EQ(row.children.size(), 1u);
            continue;
        }
        // Stops before the four expected failures are overrun.
        ASSERT_LT(m, 4);
        EXPECT_EQ(Texts(row.children), (std::vector<CString>{failures[m].message, failures[m].line})) << row.text;
        ++m;
    }
    // A statement that isn't recognised keeps its full text as its child row.
    EXPECT_EQ(pass.rows[1].children[0].text, "MEAS/POINT,P1,3");
}

TEST_F(FeatImportTest, FeatureStatementsReadTheirLayouts) {
    // Seven blocks without motion statements, so row n and record n match here. Lower-case "outer"
    // and "pol" have to be accepted.
    Import({"FEAT/CIRCLE,outer,pol,2,30,1,0,0,1,10", "MEAS/CIRCLE,C1,3", "ENDMEAS",
            "FEAT/POINT,POL,2,90,5,0,0,1", "MEAS/POINT,P1,1", "ENDMEAS",
            "FEAT/CYLNDR,INNER,CART,1,1,1,0,0,1,0.5,", "MEAS/CYLNDR,Y1,8", "ENDMEAS",
            "FEAT/CYLNDR,INNER,CART,1,1,1,0,0,2,0.5,3", "MEAS/CYLNDR,Y2,8", "ENDMEAS",
            "FEAT/LINE,BND,CART,1,0,0,4,4,0", "MEAS/LINE,L1,2", "ENDMEAS",
            "FEAT/LINE,UNBND,POL,2,90,0,0,2,0", "MEAS/LINE,L2,2", "ENDMEAS",
            "FEAT/CONE,OUTER,CART,0,0,0,0,0,1,30", "MEAS/CONE,K1,6", "ENDMEAS"});
    ASSERT_EQ(pass.records ? pass.records->GetSize() : 0, 7);

    auto* c = Record<CFeatCircle>(0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetSide(), kImportOuter);
    EXPECT_EQ(c->GetCoordMode(), kImportPolar);
    EXPECT_EQ(c->r, 2.0);
    EXPECT_EQ(c->a, 30.0);
    EXPECT_EQ(c->h, 1.0);
    // Radius 2 at 30 degrees and height 1 gives x = 2 cos 30 = 1.732, y = 2 sin 30 = 1 and z = 1.
    ExpectNear3(c->centre, std::sqrt(3.0), 1.0, 1.0);
    ExpectNear3(c->axis, 0, 0, 1);
    EXPECT_EQ(c->diameter, 10.0);
    // A block with nothing between MEAS and ENDMEAS gets no path, not an empty one.
    EXPECT_EQ(c->motionPath, nullptr);

    auto* p = Record<CFeatPoint>(1);
    ASSERT_NE(p, nullptr);
    ExpectNear3(p->position, 0, 2, 5);

    // Empty tokens drop out: the first cylinder has ten.
    auto* y1 = Record<CFeatCylinder>(2);
    ASSERT_NE(y1, nullptr);
    // With no length given, the second point stays at the origin, and the one diameter serves both
    // ends.
    EXPECT_EQ(y1->referenceLength, 0.0);
    ExpectNear3(y1->point2, 0, 0, 0);
    EXPECT_EQ(y1->bottomDiameter, 0.5);
    EXPECT_EQ(y1->topDiameter, 0.5);
    auto* y2 = Record<CFeatCylinder>(3);
    ASSERT_NE(y2, nullptr);
    EXPECT_EQ(y2->referenceLength, 3.0);
    // The axis (0,0,2) is brought to unit length before the reference length is applied: 1 + 3 =
    // 4, where the raw vector would give 7.
    ExpectNear3(y2->point2, 1, 1, 4);

    auto* l1 = Record<CFeatLine>(4);
    ASSERT_NE(l1, nullptr);
    EXPECT_EQ(l1->GetExtent(), kImportBounded);
    EXPECT_EQ(l1->GetCoordMode(), kImportCartesian);
    // The direction is the plain difference of the end points, (4,4,0) - (1,0,0), and is not
    // scaled to length 1.
    ExpectNear3(l1->direction, 3, 4, 0);
    auto* l2 = Record<CFeatLine>(5);
    ASSERT_NE(l2, nullptr);
    EXPECT_EQ(l2->GetExtent(), kImportUnbounded);
    EXPECT_EQ(l2->GetCoordMode(), kImportPolar);
    ExpectNear3(l2->point1, 0, 2, 0);
    // An unbounded line has a point and a direction, so its second point stays zero and the
    // direction is kept as read.
    ExpectNear3(l2->point2, 0, 0, 0);
    ExpectNear3(l2->direction, 0, 2, 0);

    auto* k = Record<CFeatCone>(6);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->includedAngle, 30.0);
    EXPECT_EQ(k->GetSide(), kImportOuter);

    // The polar circle shows its input; the cartesian cylinder has none.
    const CImportRow* cn = Child(pass.rows[0], "Nominal Characteristics");
    ASSERT_NE(cn, nullptr);
    EXPECT_NE(Child(*cn, "rah : 2.0000, 30.0000, 1.0000"), nullptr);
    const CImportRow* yn = Child(pass.rows[3], "Nominal Characteristics");
    ASSERT_NE(yn, nullptr);
    // Comparing the complete list fixes the order of the rows as well. IJK shows the axis as read,
    // with length 2, although the second point was worked out from the unit vector.
    EXPECT_EQ(Texts(yn->children),
              (std::vector<CString>{"Cartesian / Polar : Cart", "Feature Type INNER", "X1Y1Z1 : 1.0000, 1.0000, 1.0000",
                                    "X2Y2Z2 : 1.0000, 1.0000, 4.0000", "Reference Length : 3.0000",
                                    "IJK : 0.0000, 0.0000, 2.0000"}));
}

TEST_F(FeatImportTest, MotionStatementsBuildThePath) {
    // Many of these statements must leave no trace: the GOTO with two numbers, the PTMEAS with
    // five, the one with a zero vector, and the three VALUE lines, none of which adds an entry to
    // the path.
    Import({"FEAT/POINT,CART,0,0,0,0,0,1", "MEAS/POINT,P1,2", "GOTO/1,2,3", "GOTO,1,2,3", " GOTO/1,2,3",
            "PTMEAS/CART,1,2,3,0,0,1", "PTMEAS,1,2,3,0,0", "PTMEAS,1,2,3,0,0,0", "VALUE,fedrat,posvel,5",
            "VALUE,FEDRAT,POSVEL,0", "VALUE,FEDRAT,POSVEL,x", "GOTO,1,2", "PTMEAS,0,0,1,0,0,2", "ENDMEAS"});
    auto* p = Record<CFeatPoint>(0);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->motionPath, nullptr);
    const CPmacArray& path = *p->motionPath;
    // Two IP entries come from the GOTO statements and three points from the last PTMEAS. The
    // three complete GOTO lines share one position, so the count shows that one of them is
    // dropped.
    ASSERT_EQ(path.GetSize(), 5);
    for (int n : {0, 1}) {
        CPmacPt* ip = Point(path, n);
        ASSERT_NE(ip, nullptr);
        EXPECT_EQ(ip->GetKind(), CPmacPt::kIP);
        ExpectNear3(ip->position, 1, 2, 3);
    }
    // Stand-off, measure and stand-off again at the stand-off plus the tip radius along the vector.
    const int kinds[] = {CPmacPt::kSO, CPmacPt::kMP, CPmacPt::kSO};
    const double z[] = {1.2, 1.0, 1.2};
    for (int n = 0; n < 3; ++n) {
        CPmacPt* pt = Point(path, 2 + n);
        ASSERT_NE(pt, nullptr);
        EXPECT_EQ(pt->GetKind(), kinds[n]);
        // The vector (0,0,2) is scaled to length 1 first: 1 + 0.1 + 0.1 = 1.2, where the raw
        // vector would give 1.4.
        ExpectNear3(pt->position, 0, 0, z[n]);
        EXPECT_EQ(pt->stylus, 3);
    }
    EXPECT_EQ(traverseSpeed, 4.0);
}

TEST_F(FeatImportTest, MetricFilesAreReadInTheirUnit) {
    // The flag has to be set before the import, since the pass converts lengths while it reads.
    systemState.generalFlags = Bitflags::Metric;
    Import({"FEAT/POINT,CART,25.4,0,0,1,0,0", "MEAS/POINT,P1,1", "VALUE,FEDRAT,MESVEL,2.54", "PTMEAS,25.4,0,0,1,0,0",
            "ENDMEAS"});
    auto* p = Record<CFeatPoint>(0);
    ASSERT_NE(p, nullptr);
    // 25.4 mm becomes 1 inch, while the direction is a plain ratio and stays 1.
    ExpectNear3(p->position, 1, 0, 0);
    ExpectNear3(p->direction, 1, 0, 0);
    ASSERT_NE(p->motionPath, nullptr);
    ASSERT_EQ(p->motionPath->GetSize(), 4);
    // The speed entry comes ahead of the three points it applies to. 2.54 is divided by 25.4 like
    // a length, which gives 0.1.
    auto* attrib = dynamic_cast<CPmacAttrib*>(p->motionPath->GetAt(0));
    ASSERT_NE(attrib, nullptr);
    EXPECT_NEAR(attrib->probingSpeed, 0.1, 1e-15);
    // The stand-off is held in inches already, so 0.2 is added to 1 after the conversion.
    ExpectNear3(Point(*p->motionPath, 1)->position, 1.2, 0, 0);
    ExpectNear3(Point(*p->motionPath, 2)->position, 1, 0, 0);
    const CImportRow* nominal = Child(pass.rows[0], "Nominal Characteristics");
    ASSERT_NE(nominal, nullptr);
    // The rows turn the value back into the file's unit, while the vector below is shown unscaled.
    EXPECT_NE(Child(*nominal, "XYZ : 25.4000, 0.0000, 0.0000"), nullptr);
    EXPECT_NE(Child(*nominal, "IJK : 1.0000, 0.0000, 0.0000"), nullptr);
}

TEST_F(FeatImportTest, ActionStatementsSetTheImportsMotionButNotTheSystems) {
    Import({"VALUE,fedrat,posvel,5", "FLY/RADIUS,1", "FEAT/POINT,CART,0,0,0,0,0,1", "MEAS/POINT,P1,1", "FLY,off",
            "PTMEAS,0,0,0,0,0,1", "ENDMEAS", "VALUE,FEDRAT,MESVEL,-1", "value,fedrat,mesvel,0.25", "OUTPUTPE,ATH,bogus"});
    ASSERT_NE(pass.records, nullptr);
    // Five action statements and one feature block make six records; FLY,off and PTMEAS belong to
    // the block and get no record of their own.
    ASSERT_EQ(pass.records->GetSize(), 6);
    auto* value = Record<CFeatAction>(0);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->keyword, 20028u);
    EXPECT_EQ(value->value, 21000u);
    // The order is over-travel, stand-off, traverse speed, probing speed, blending. Just the third
    // differs from the system's values.
    EXPECT_EQ(value->motionValues.values, (std::vector<double>{0.05, 0.1, 5.0, 0.5, 0.0}));
    auto* fly = Record<CFeatAction>(1);
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->value, 21002u);
    // The 5.0 set by the statement before is still there: changes add up over the import.
    EXPECT_EQ(fly->motionValues.values, (std::vector<double>{0.05, 0.1, 5.0, 0.5, 1.0}));

    auto* point = Record<CFeatPoint>(2);
    ASSERT_NE(point, nullptr);
    ASSERT_NE(point->motionPath, nullptr);
    auto* attrib = dynamic_cast<CPmacAttrib*>(point->motionPath->GetAt(0));
    ASSERT_NE(attrib, nullptr);
    // The path starts from the import's current motion, so it has the traverse speed 5, and
    // FLY,off inside the block has cancelled the blending set before it.
    EXPECT_EQ(attrib->traverseSpeed, 5.0);
    EXPECT_EQ(attrib->blend, 0);

    auto* refused = Record<CFeatAction>(3);
    ASSERT_NE(refused, nullptr);
    // A negative speed is refused, but its record remains, with value 0 and no motion values, so
    // the later records keep their places.
    EXPECT_EQ(refused->value, 0u);
    EXPECT_TRUE(refused->motionValues.values.empty());
    auto* mesvel = Record<CFeatAction>(4);
    ASSERT_NE(mesvel, nullptr);
    EXPECT_EQ(mesvel->motionValues.values[3], 0.25);
    // The unknown word "bogus" is passed over and ATH still counts.
    EXPECT_EQ(Record<CFeatAction>(5)->printOutput.GetWord(), DWORD(CFeatOutput::ATH));

    EXPECT_EQ(Texts(pass.rows[0].children), (std::vector<CString>{"Traverse Velocity : 5.0000"}));
    EXPECT_EQ(Texts(pass.rows[1].children), (std::vector<CString>{"Motion Blending : Enabled"}));
    // The refused statement shows one child with an empty text.
    EXPECT_EQ(Texts(pass.rows[3].children), (std::vector<CString>{""}));
    EXPECT_EQ(Texts(pass.rows[5].children), (std::vector<CString>{"ATH"}));
    EXPECT_TRUE(pass.rows[5].bold);

    // The import works on its own motion values; the system's must be as SetUp left them.
    EXPECT_EQ(traverseSpeed, 4.0);
    EXPECT_EQ(probingSpeed, 0.5);
    EXPECT_EQ(systemState.blending, 0);
}

TEST_F(FeatImportTest, ADamagedOrMissingFileReadsAsNone) {
    EXPECT_EQ(ReadStatementFile(CString(ORNVIK_MODEL_TESTDATA) + "/no such file.txt"), nullptr);
    // A folder in place of a file also gives null, not an empty store.
    EXPECT_EQ(ReadStatementFile(CString(ORNVIK_MODEL_TESTDATA)), nullptr);
}

TEST(ImportRecords, ACopyOwnsItsPathAndAnUnnamedRecordShowsThePlaceholder) {
    auto source = std::make_unique<CFeatCircle>();
    // The record takes over the path and frees it, so the test has no delete of its own.
    source->motionPath = new CPmacArray;
    source->motionPath->AddMP(1, 2, 3, 0, 0, 1);
    CFeatCircle copy(*source);
    // The source goes before the copy is read: had the two shared one path, the checks below would
    // read freed memory.
    source.reset();
    ASSERT_NE(copy.motionPath, nullptr);
    EXPECT_EQ(copy.motionPath->CountMP(), 1);
    // With true an unnamed record gives the placeholder for display; with false the name itself,
    // which is empty.
    EXPECT_EQ(copy.GetName(true), "--- Not Assigned ---");
    EXPECT_EQ(copy.GetName(false), "");
    copy.SetName("C9");
    EXPECT_EQ(copy.GetName(true), "C9");

    // After storing and loading, the new record has a path of its own with the same measuring
    // point.
    std::unique_ptr<CFeatCircle> unnamed = LoadObject<CFeatCircle>(StoreObject(&copy));
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(unnamed->motionPath->CountMP(), 1);
    CFeatPoint bare;
    std::unique_ptr<CFeatPoint> loaded = LoadObject<CFeatPoint>(StoreObject(&bare));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->motionPath, nullptr) << "the null reference loads as no path";

    copy.side = kImportInner;
    // One side gives two codes, and the argument chooses between them: '2' or '4' for an inner
    // circle.
    EXPECT_EQ(copy.GetSizeReportCode(false), '2');
    EXPECT_EQ(copy.GetSizeReportCode(true), '4');
}
