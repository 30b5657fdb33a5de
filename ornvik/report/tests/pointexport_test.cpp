// The point exports' texts and files, on small programs built here.
#include <gtest/gtest.h>
#include <cstring>
#include <fstream>
#include <sstream>
#include "framework/core/coll.h"
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/viewtp.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/report/pointexport.h"
#include "tests/support/testhome.h"

namespace {
// Appends a feature whose number and unique id are both id, with its hits one unit apart in x: x0
// = 1.0 and four hits give x = 1, 2, 3 and 4.
ent_tp* Feature(MainObject& program, std::int16_t kind, int id, int hits, double x0) {
    auto* f = new ent_tp;
    f->kind = kind;
    f->method = 'M';
    f->featureNumber = id;
    f->uniqueId = id;
    // Without hits the list itself is left unset, so the exports also meet features that have no
    // list at all.
    if (hits > 0) f->hits = new CObList;
    for (int n = 0; n < hits; ++n) {
        auto* hit = new hit_tp;
        hit->point[0] = x0 + n;
        // Subtracting from 0.0 keeps the first hit at plain zero; -0.5 * 0 would be negative zero,
        // which prints with a minus sign.
        hit->point[1] = 0.0 - 0.5 * n;
        hit->point[2] = 0.125;
        f->hits->AddTail(hit);
    }
    if (!program.steps) program.steps = new CObList;
    program.steps->AddTail(f);
    return f;
}

std::string ReadText(const CString& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Ascii(const MainObject& program, const std::vector<int>& selection, int decimals, bool noLineBreak = false,
                  bool metric = false, std::int16_t slot = 0) {
    std::string text;
    EXPECT_TRUE(PointsAsciiText(program, {&selection, slot}, decimals, noLineBreak, metric, text, nullptr));
    return text;
}
}  // namespace

TEST(PointExport, TheDxfHoldsAPointEntityForEveryHitOfTheSelectedFeatures) {
    MainObject program;
    Feature(program, kKindCircle, 1, 4, 1.0);
    Feature(program, kKindCircle, 2, 5, 10.0);
    Feature(program, kKindCircle, 3, 3, 20.0);
    Feature(program, kKindPlane, 4, 0, 0.0);
    Feature(program, kKindStep, 5, 2, 0.0);
    // The entries are indexed by feature number, so index 0 stands for no feature here. Circle 3
    // is left out by its 0, plane 4 is selected but has no hits, and step 5 is selected with hits.
    const std::vector<int> selection = {0, 1, 1, 0, 1, 1};
    const std::string text = DigitizedDxfText(program, {&selection, -1}, 1.0);
    const CString golden = CString(ORNVIK_REPORT_TESTDATA) + "/twocircles.dxf";
    ASSERT_TRUE(FileExists(golden)) << "missing test file " << golden;
    EXPECT_EQ(text, ReadText(golden));
    // The counts take no selection: three circles and the plane make 4, and their hits 4 + 5 + 3 +
    // 0 make 12. The step adds to neither.
    EXPECT_EQ(CountPointExportable(program), 4);
    EXPECT_EQ(CountPointExportHits(program), 12);

    // With circle 1 deleted, only the five hits of circle 2 are left. Its first x becomes 10 *
    // 25.4 = 254, and the entity handles, group code 5 in a DXF, reach 5 but not 6.
    static_cast<ent_tp*>(program.steps->GetHead())->flags.SetBits(Bitflags::Deleted, true);
    const std::string withoutFirst = DigitizedDxfText(program, {&selection, -1}, 25.4);
    EXPECT_EQ(withoutFirst.find("1.000000\r\n"), std::string::npos);
    EXPECT_NE(withoutFirst.find("254.000000\r\n"), std::string::npos) << "every coordinate in the unit asked for";
    EXPECT_NE(withoutFirst.find(" 5\r\n5\r\n"), std::string::npos);
    EXPECT_EQ(withoutFirst.find(" 5\r\n6\r\n"), std::string::npos);
}

TEST(PointExport, TheTextFileWritesALinePerHitAndASeparatorAfterEachFeature) {
    MainObject program;
    Feature(program, kKindPoint, 1, 2, 1.0);
    Feature(program, kKindLine, 2, 0, 0.0);
    ent_tp* vector = Feature(program, kKindPoint, 3, 2, 7.0);
    // With this method the point is written once, from its own block, and its two hits at x = 7
    // and 8 do not appear in the expected texts.
    vector->method = 'E';
    const double at[3] = {3.0, 4.0, 5.0};
    std::memcpy(vector->block.point.point, at, sizeof at);
    const std::vector<int> all = {0, 1, 1, 1};
    // Decimals of 0 and of 25 both come out as one decimal. The metric case multiplies by 25.4, so
    // z = 0.125 gives 3.175. The line, having no hits, leaves neither a row nor a separator.
    const struct {
        int decimals;
        bool noLineBreak, metric;
        const char* text;
    } cases[] = {
        {0, false, false, "1.0, 0.0, 0.1\r\n2.0, -0.5, 0.1\r\n  \r\n3.0, 4.0, 5.0\r\n  \r\n"},
        {25, true, false, "1.0, 0.0, 0.1\r\n2.0, -0.5, 0.1\r\n3.0, 4.0, 5.0\r\n"},
        {3, false, true, "25.400, 0.000, 3.175\r\n50.800, -12.700, 3.175\r\n  \r\n76.200, 101.600, 127.000\r\n  \r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(Ascii(program, all, c.decimals, c.noLineBreak, c.metric), c.text) << c.decimals;
    EXPECT_EQ(Ascii(program, {0, 0, 1, 0}, 4), "");
    // A feature whose number lies beyond the end of the selection counts as not selected.
    EXPECT_EQ(Ascii(program, {}, 4), "");

    int steps = 0;
    std::string stopped;
    // The callback allows the first step and refuses the second. The count of exactly 2 shows that
    // it is not called again after refusing.
    EXPECT_FALSE(PointsAsciiText(program, {&all, 0}, 4, false, false, stopped, [&] { return ++steps < 2; }));
    EXPECT_EQ(steps, 2);
}

TEST(PointExport, TheTargetSystemMovesThePositionsAndANegativeSlotKeepsThemAsStored) {
    // The table and the highest slot are shared by the whole process, so both are put back at the
    // end of the test.
    const view_tp saved = PcsTable[9];
    const std::int16_t highest = HighestPcsSlot;
    view_tp& cs = PcsTable[9];
    const double origin[3] = {1, 1, 1}, axes[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
    std::memcpy(cs.origin, origin, sizeof origin);
    std::memcpy(cs.axes, axes, sizeof axes);
    // Slot 9 must lie within the range of slots in use; std::max leaves an already higher value
    // alone.
    HighestPcsSlot = std::max<std::int16_t>(HighestPcsSlot, 9);
    MainObject program;
    Feature(program, kKindPoint, 1, 1, 2.0);
    EXPECT_EQ(Ascii(program, {0, 1}, 2, true, false, -1), "2.00, 0.00, 0.12\r\n");
    // The point (2, 0, 0.125) less the origin is (1, -1, -0.875). Its products with the three rows
    // of axes are -1, -1 and -0.875, and the last is printed as -0.88.
    EXPECT_EQ(Ascii(program, {0, 1}, 2, true, false, 9), "-1.00, -1.00, -0.88\r\n");
    PcsTable[9] = saved;
    HighestPcsSlot = highest;
}

TEST(PointExport, AFileIsReplacedWholeOrLeftAsItWas) {
    const CString path = CString(TestHome()) + "/points.ASC";
    ASSERT_TRUE(WritePointFile(path, "first content that is longer\r\n"));
    // The second content is shorter than the first, so a file overwritten in place would still
    // show the tail of the old one.
    ASSERT_TRUE(WritePointFile(path, "second\r\n"));
    EXPECT_EQ(ReadText(path), "second\r\n");
    EXPECT_FALSE(WritePointFile(CString(TestHome()) + "/no such folder/points.ASC", "x"));
    // Here an existing file stands where a folder is needed. The write must fail and leave that
    // file's content alone.
    EXPECT_FALSE(WritePointFile(path + "/inside", "x"));
    EXPECT_EQ(ReadText(path), "second\r\n");
}
