// The refill of the whole list: header items, the records in order, the counters, the filters' banner,
// the unique-id counter, the CAD replay of a newly opened program, and the output of single steps.
#include <QListWidget>
#include <QScrollBar>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/winapp.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/file.h"
#include "ornvik/model/systemstate.h"
#include "resulttest.h"

namespace {
CString TestData(const char* name) { return CString(ORNVIK_RESULTS_TESTDATA) + "/" + name; }

// The lines of a text file; empty with a failure naming the file when it cannot be read.
std::vector<CString> ReadLines(const CString& path) {
    // A file that cannot be opened gives the loop nothing to read, so the result is empty and
    // ExpectListing stops at its own check. getline drops the newline, so the entries compare
    // directly with the lines of the list.
    std::ifstream in(path.c_str());
    if (!in) ADD_FAILURE() << "cannot read the expected listing " << path;
    std::vector<CString> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
}  // namespace

// The tests put a program into m_host.program, let m_win refill itself and read the result back
// through Lines() and Items(). The lines of a record carry its unique id plus 1000000 as item
// value, so circle 2 appears as 1000002, while a separator carries 0.
class RefillTest : public ResultWinTest {
protected:
    // The fixture program of the test data, as File/Open loads it.
    bool LoadFixture() {
        const CString path = TestData("fixture.ovk");
        if (!FileExists(path)) {
            ADD_FAILURE() << "the fixture program " << path << " is missing";
            return false;
        }
        // The file-name header item shows the base name of this member, so it is set along with
        // the path handed to LoadProgram.
        m_host.program.programFileName = path;
        return LoadProgram(m_host.program, path, false);
    }
    // A program of its header record, the drawing-number and file-name items and the steps given.
    void MakeProgram(std::initializer_list<ent_tp*> steps) {
        // The header record has to come first. A refill leaves out the first record unless it is
        // selected for print, so without this step the drawing-number item would be the one
        // missing from the list.
        Program().steps->AddTail(NewHeaderStep());
        // The id is zeroed after Add has returned, which replaces whatever value the item had by
        // then. The steps added later are still found under their own numbers, circle 1 for
        // instance as 1000001.
        Add(MakeStep(0, 1061, "DRW-7"))->uniqueId = 0;
        Add(MakeStep(0, 1648))->uniqueId = 0;
        m_host.program.programFileName = "/parts/Bracket.OVK";
        for (ent_tp* step : steps) Add(step);
    }
    static ent_tp* InTolerance(ent_tp* circle) {
        // The nominal is the X the circle has at this moment, so the deviation starts at zero
        // within the band of 0.01 either way. Moving location[0] afterwards leaves the nominal
        // behind and takes the circle out of tolerance.
        circle->SetTolerance('X', circle->location[0], 0.01, -0.01, 1, false);
        return circle;
    }
    // The list equals the reference listing of the test data: item value, a tab and the line as shown.
    void ExpectListing(const char* name) {
        const std::vector<CString> expected = ReadLines(TestData(name));
        // A fatal check in a helper returns from the helper only; the calling test runs on. Here
        // it keeps an unreadable listing from being compared, and the size check below keeps the
        // loop from indexing past the shorter side.
        ASSERT_FALSE(expected.empty()) << name;
        const std::vector<CString> lines = Lines();
        const std::vector<int> items = Items();
        ASSERT_EQ(lines.size(), expected.size()) << name;
        for (size_t i = 0; i < expected.size(); ++i) {
            // For an entry of "1000001", a tab and "Text", atoi stops at the tab and gives
            // 1000001, and the text starts one past it. Without a tab, find returns npos, npos + 1
            // wraps to 0 and the whole entry is compared as text.
            const size_t tab = expected[i].find('\t');
            EXPECT_EQ(items[i], std::atoi(expected[i].c_str())) << name << " line " << i;
            EXPECT_EQ(lines[i], CString(expected[i].substr(tab + 1))) << name << " line " << i;
        }
    }
    // The program written to a file of that name and loaded again in its place.
    bool SaveAndLoad(const char* name) {
        const CString path = CString(::testing::TempDir()) + "/" + name;
        // The image has to be taken while the program still exists, since DeleteProgramObject
        // below clears it before the load. Tests that need a step afterwards look it up again by
        // number instead of keeping the pointer they built it with.
        const std::vector<BYTE> image = StoreProgramImage(m_host.program);
        std::ofstream out(path.c_str(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
        out.close();
        // The state is tested after close because buffered bytes may reach the disk only then. A
        // failed flush sets the stream's fail bit, which a check before close would miss.
        if (!out.good()) {
            ADD_FAILURE() << "cannot write " << path;
            return false;
        }
        m_host.program.DeleteProgramObject(1);
        return LoadProgram(m_host.program, path, false);
    }
    // The lines after the column titles.
    std::vector<CString> FeatureLines() const {
        std::vector<CString> lines = Lines();
        // String 1060 is the last of the three column title lines. If it is not in the list the
        // result is empty, so a caller's comparison fails instead of the iterator being advanced
        // past the end.
        auto overline = std::find(lines.begin(), lines.end(), AfxLoadString(1060));
        return {overline == lines.end() ? lines.end() : overline + 1, lines.end()};
    }
};

TEST_F(RefillTest, TheFixtureProgramListsAsExpectedAndCountsItsCharacteristics) {
    ASSERT_TRUE(LoadFixture());
    // The counter starts at a value far above the ids of the fixture, so the 5 expected below
    // shows that the refill sets it anew. A refill that only raised the counter would leave it at
    // 99.
    uniqueIdCounter = 99;
    m_win.FillList(true, 1, false);
    ExpectListing("fixture.lst");
    // The true position of circle 2 exceeds its tolerance and counts like a length.
    const struct {
        // The value is copied when the array is built, so the array has to come after FillList;
        // built before it, the checks would see the counts from before the refill.
        const char* counter;
        int value, expected;
    } counts[] = {
        {"total", m_host.program.characteristicCounts.total, 13},
        {"zone 1", m_host.program.characteristicCounts.zone1, 0},
        {"zone 2", m_host.program.characteristicCounts.zone2, 1},
        {"zone 3", m_host.program.characteristicCounts.zone3, 0},
        {"out of tolerance", m_host.program.characteristicCounts.outOfTolerance, 2},
    };
    for (const auto& c : counts) EXPECT_EQ(c.value, c.expected) << c.counter;
    EXPECT_EQ(m_host.refillRecordCount, 9);
    EXPECT_EQ(uniqueIdCounter, 5u) << "the highest id listed";
    EXPECT_TRUE(systemState.machineFlags.TestBits(CMMflags::OotExists));
}

TEST_F(RefillTest, TheFirstRecordIsListedOnlyWhenSelectedForPrint) {
    Add(MakeCircle(1, 1.0, 1.0, 0.0, 0.25));
    Add(MakeCircle(2, 2.0, 1.0, 0.0, 0.25));
    m_win.FillList(true, 1, false);
    // No header record is added here, so circle 1 is the first record and is skipped; the list
    // begins with circle 2.
    EXPECT_EQ(Items().front(), 1000002);
    m_host.program.reportState.printSelectedOnly = true;
    m_host.program.reportState.selectedForPrint = {1};
    m_win.FillList(true, 1, false);
    // Circle 1 now fills four lines, the title, the size, X and Y, followed by the separator with
    // value 0. Circle 2 is not selected and drops out, which also brings the id counter down to 1.
    EXPECT_EQ(Items(), (std::vector<int>{1000001, 1000001, 1000001, 1000001, 0}));
    EXPECT_EQ(uniqueIdCounter, 1u);
}

TEST_F(RefillTest, HeaderItemsAreListedUnderTheTagAndSpcFilters) {
    MakeProgram({InTolerance(MakeCircle(1, 1.0, 1.0, 0.0, 0.25))});
    // One filter is on at a time, since each is switched off again before the next pass. The
    // circle is neither tagged nor marked for SPC, so just the seven header and title lines
    // remain.
    for (auto* filter : {&systemState.reportTaggedOnly, &systemState.reportSpcOnly}) {
        *filter = 1;
        m_win.FillList(true, 1, false);
        EXPECT_EQ(Lines(), (std::vector<CString>{"Drawing #       DRW-7", " ", "File Name       Bracket", " ",
                                                 AfxLoadString(1620), AfxLoadString(1059), AfxLoadString(1060)}));
        *filter = 0;
    }
}

// With everything in tolerance the out-of-tolerance filter leaves the header items, the column titles
// and the banner, whichever other filter is on with it.
TEST_F(RefillTest, AnInToleranceProgramShowsTheBannerUnderTheOutOfToleranceFilter) {
    MakeProgram({InTolerance(MakeCircle(1, 1.0, 1.0, 0.0, 0.25)), InTolerance(MakeCircle(2, 3.0, 1.0, 0.0, 0.25))});
    const std::vector<CString> banner{
        "**************************************************", "**                                              **",
        "**       There exists no Out-of-Tolerance       **", "**                   Features                   **",
        "**                                              **", "**************************************************"};
    systemState.reportOotOnly = 1;
    // Pass 0 has the out-of-tolerance filter alone, pass 1 adds the tag filter and pass 2 the SPC
    // filter.
    for (int other = 0; other < 3; ++other) {
        systemState.reportTaggedOnly = other == 1;
        systemState.reportSpcOnly = other == 2;
        m_win.FillList(true, 1, false);
        std::vector<CString> expected = banner;
        // The banner is not tagged: under the tag filter no separator follows it.
        if (other != 1) expected.push_back(" ");
        EXPECT_EQ(FeatureLines(), expected) << "filter " << other;
        // The seven lines are the two header items, each followed by a blank line, and three
        // column title lines. With the six banner lines and the separator that makes 14, or 13
        // under the tag filter.
        EXPECT_EQ(Lines().size(), 7u + expected.size()) << "the header items and the column titles before it";
    }
    // The nominal X stayed at 3.0 when the tolerance was set, so the new value deviates by 0.5
    // against 0.01 allowed. The out-of-tolerance filter is still on, so circle 2 is listed with
    // its X line alone and circle 1 stays hidden.
    Program().FindFeatureByNumber(2)->location[0] = 3.5;
    systemState.reportTaggedOnly = systemState.reportSpcOnly = 0;
    m_win.FillList(true, 1, false);
    const std::vector<CString> lines = FeatureLines();
    ASSERT_EQ(lines.size(), 3u) << "the title and the line out of tolerance, then the separator";
    EXPECT_EQ(m_win.m_ootNumbers, std::vector<int>{2});
}

TEST_F(RefillTest, MotionLinesFollowTheRowsOfTheirStepOnce) {
    ent_tp* circle = MakeCircle(1, 1.0, 1.0, 0.0, 0.25);
    circle->motionPath = new CPmacArray;
    for (int kind : {CPmacPt::kIP, CPmacPt::kMP}) {
        auto* pt = new CPmacPt(kind);
        pt->pcsSlot = 3;
        pt->stylus = 2;
        pt->position[0] = 1.5;
        circle->motionPath->Add(pt);
    }
    MakeProgram({circle});
    // The refill reads this setting from the application's profile, which outlives the test. It is
    // switched off right after the refill and before the first fatal check, so a failure cannot
    // leave it on for later tests.
    AfxGetProfile().WriteProfileInt("Showcode", "Print Motion", 1);
    m_win.FillList(true, 1, false);
    AfxGetProfile().WriteProfileInt("Showcode", "Print Motion", 0);
    const std::vector<CString> lines = FeatureLines();
    ASSERT_EQ(lines.size(), 7u) << "title, size, X, Y, separator, then the two motion lines";
    EXPECT_EQ(lines[4], " ");
    EXPECT_EQ(lines[5], "             IP=   1.50000     0.00000    0.00000   3.0        2.0     FALSE");
    // Counted from zero, the digit 3 stands at position 52 and its decimal point at 53, the column
    // the message names. The stylus in the next check follows the same way, with 2 at 63 and the
    // point at 64.
    EXPECT_EQ(lines[5].substr(52, 3), "3.0") << "the slot's point in column 53";
    EXPECT_EQ(lines[5].substr(63, 3), "2.0") << "the stylus's point in column 64";
    EXPECT_EQ(lines[6].substr(0, 16), "             MP=");
    // Both motion lines belong to one circle, yet their item values differ: the second is one
    // higher than the first.
    EXPECT_EQ(Items()[Items().size() - 1] - Items()[Items().size() - 2], 1) << "the line counter";
}

TEST_F(RefillTest, TheRecordedCadOperationsRunAgainInProgramOrder) {
    // The data array has to exist before an attribute can be stored in it. A key of 0 means no
    // attribute, and then v may be empty; with any other key v needs three values, because v[0] to
    // v[2] are read unchecked.
    auto cadStep = [](int number, int kind, int code, int key, std::vector<double> v) {
        ent_tp* s = MakeStep(number, code);
        s->kind = std::int16_t(kind);
        s->CreateDataArray();
        if (key) s->attributes->SetAttribXYZ(key, v[0], v[1], v[2]);
        return s;
    };
    // Nine steps give nine calls, though not one each. Step 2 holds 2, 0, 0.5 and becomes "rotate
    // 2 0.5", step 3 has zeros after its first value and causes no call, and step 4 causes two,
    // "alignment 4" and "align 2569".
    MakeProgram({cadStep(1, 148, 0, 148, {1, 2, 3}), cadStep(2, 102, 0, 102, {2, 0, 0.5}),
                 cadStep(3, 102, 0, 102, {1, 0, 0}), cadStep(4, 2568, 0, 941, {1, 0, 0}),
                 cadStep(5, kKindStep, 146, 978, {7, 0, 3}), cadStep(6, kKindStep, 979, 0, {}),
                 cadStep(7, kKindStep, 2454, 0, {})});
    ent_tp* translate = Add(cadStep(8, kKindStep, 101, 147, {1, 0, 0}));
    // The step now holds one vector under 147 and another under 148. The expected call "origin 0.5
    // 0 0" carries the one stored under 148.
    translate->attributes->SetAttribXYZ(148, 0.5, 0, 0);
    Add(cadStep(9, 102, 0, 102, {0, 0.25, 0}));
    m_win.FillList(true, 1, true);
    EXPECT_EQ(m_host.cad.calls, (std::vector<CString>{"origin 1 2 3", "rotate 2 0.5", "alignment 4", "align 2569",
                                                      "pick 7 3", "complete", "model 2454", "origin 0.5 0 0",
                                                      "rotate 0 0.25"}));
    // The recorded calls are dropped first, so an empty list afterwards proves that the refill
    // without the flag ran none of them again.
    m_host.cad.calls.clear();
    m_win.FillList(true, 1, false);
    EXPECT_TRUE(m_host.cad.calls.empty()) << "only a refill with the replay flag";
}

TEST_F(RefillTest, AnImportFoundElsewhereKeepsItsNewName) {
    ent_tp* import = MakeStep(2, 950);
    import->SetStepText("/old/part.igs");
    MakeProgram({MakeCircle(1, 1.0, 1.0, 0.0, 0.25), import, MakeCircle(3, 2.0, 1.0, 0.0, 0.25)});
    // With this status the refill takes relocatedName as the step's new text. The sew call still
    // gets the old name, and the adopt call names the step by its number, 2.
    m_host.cad.sewStatus = CCadReplay::kSewnFromElsewhere;
    m_host.cad.relocatedName = "/new/part.igs";
    m_win.FillList(true, 1, true);
    EXPECT_EQ(import->GetStepText(), "/new/part.igs");
    EXPECT_EQ(m_host.cad.calls, (std::vector<CString>{"sew /old/part.igs", "adopt 2"}));
    EXPECT_EQ(Items().back(), 0);
    EXPECT_EQ(Items()[Items().size() - 2], 1000003) << "the records after it are listed";
}

TEST_F(RefillTest, AnImportThatCannotBeReadStopsTheRunAndTheRefill) {
    ent_tp* import = MakeStep(2, 950);
    import->SetStepText("/old/part.igs");
    MakeProgram({MakeCircle(1, 1.0, 1.0, 0.0, 0.25), import, MakeCircle(3, 2.0, 1.0, 0.0, 0.25)});
    m_host.cad.sewStatus = 0;
    std::vector<CModalRequest> boxes;
    {
        // The responder has to be in place before the refill, because the message box opens from
        // within FillList and waits for its answer there. The inner block ends the scope before
        // the checks.
        CModalResponderScope answer([&](CModalRequest& r) {
            boxes.push_back(r);
            return INT_PTR(IDOK);
        });
        m_win.FillList(true, 1, true);
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "NOT ABLE TO READ FILE - UNKNOWN ERROR!");
    EXPECT_EQ(boxes[0].type & MB_ICONEXCLAMATION, UINT(MB_ICONEXCLAMATION));
    EXPECT_EQ(m_host.runStops, 1);
    EXPECT_EQ(import->GetStepText(), "/old/part.igs");
    const std::vector<int> items = Items();
    EXPECT_EQ(std::count(items.begin(), items.end(), 1000003), 0) << "the records after it are not listed";
    // Circle 1 stands before the import and keeps all four of its lines; the stop does not empty
    // the list.
    EXPECT_EQ(std::count(items.begin(), items.end(), 1000001), 4);
}

TEST_F(RefillTest, AHiddenWindowIsRefilledOnlyWhenAsked) {
    MakeProgram({MakeCircle(1, 1.0, 1.0, 0.0, 0.25)});
    m_win.ShowWindow(SW_HIDE);
    // A first argument of true limits the refill to a visible window, so the hidden list stays
    // empty. With false it is filled regardless.
    m_win.FillList(true, 1, false);
    EXPECT_EQ(m_win.GetCount(), 0);
    m_win.FillList(false, 1, false);
    EXPECT_GT(m_win.GetCount(), 0);
}

TEST_F(RefillTest, RefreshKeepsTheTopLineAndWritesTheRecoveryCopy) {
    std::vector<ent_tp*> circles;
    for (int n = 1; n <= 12; ++n) circles.push_back(MakeCircle(n, n, 1.0, 0.0, 0.25));
    // The header record takes the place of the first record, which a refill skips, so that all
    // twelve circles are listed.
    Program().steps->AddTail(NewHeaderStep());
    for (ent_tp* c : circles) Add(c);
    m_win.MoveWindow(0, 0, 880, 60);
    m_win.FillList(true, 1, false);
    m_win.SetTopIndex(7);
    m_win.Refresh(false);
    EXPECT_EQ(m_win.GetTopIndex(), 7);
    EXPECT_EQ(m_host.recoverySaves, 1);
}

TEST_F(RefillTest, AStepOutputAfterTheRefillShowsAtTheEndOfTheView) {
    Program().steps->AddTail(NewHeaderStep());
    for (int n = 1; n <= 40; ++n) Add(MakeCircle(n, n, 1.0, 0.0, 0.25));
    m_win.FillList(true, 1, false);
    // Pending events are worked off so that the list is laid out before the step is added, and
    // again after it so that the scrolling has happened when positions are measured.
    AfxPumpUntilIdle();
    const int before = m_win.GetCount();
    // This circle is never added to the program, so the test owns it. OutputStep takes it by
    // reference, and the pointer must live until the call is over.
    const std::unique_ptr<ent_tp> circle(MakeCircle(41, 41.0, 1.0, 0.0, 0.25));
    m_win.OutputStep(*circle, false);
    AfxPumpUntilIdle();
    auto* list = qobject_cast<QListWidget*>(m_win.GetSafeHwnd());
    ASSERT_GT(m_win.GetCount(), before);
    const QRect viewport = list->viewport()->rect();
    for (int line = before; line < m_win.GetCount(); ++line) {
        // visualItemRect gives viewport coordinates, so a line scrolled out above has a negative
        // top and one below ends past the viewport. The itemAt check then asks the reverse
        // question, which line is found at that height.
        const QRect shown = list->visualItemRect(list->item(line));
        EXPECT_TRUE(shown.top() >= 0 && shown.bottom() <= viewport.bottom()) << "line " << line;
        EXPECT_EQ(list->itemAt(QPoint(20, shown.center().y())), list->item(line)) << "line " << line;
    }
    EXPECT_EQ(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum());
}

TEST_F(RefillTest, OnlyDigitisedLinesAndPointCloudsAreSplineSources) {
    ent_tp* line = MakeStep(1, 0);
    line->kind = kKindLine;
    line->methodId = 521;
    ent_tp* other = MakeStep(2, 0);
    other->kind = kKindLine;
    ent_tp* cloud = MakeStep(3, 0);
    cloud->kind = kKindCloud;
    MakeProgram({line, other, cloud, MakeCircle(4, 1.0, 1.0, 0.0, 0.25)});
    const struct {
        std::vector<int> ids;
        int count;
    } cases[] = {{{1, 3}, 2}, {{1, 2}, 1}, {{2}, 0}, {{1, 4, 3}, 0}, {{1, 77}, 0}, {{}, 0}};
    for (const auto& c : cases) {
        m_host.selection.RemoveAll();
        for (int id : c.ids) m_host.selection.Add(id + 1000000);
        EXPECT_EQ(m_win.CountSplineSources(), c.count) << c.ids.size();
    }
}



namespace {
ent_tp* Coordinates(ent_tp* f, DWORD flags = Bitflags::Bilateral) {
    f->flags.SetWord(flags);
    return f;
}

// One program with a block of each of the kinds the point, measure, slot, line, cylinder and cone
// writers list, in their main variants; inch, without tolerances.
void AddKindsProgram(const std::function<ent_tp*(ent_tp*)>& add) {
    add(Coordinates(MakeFeature(1, kKindPoint, 'A', 1.0, 2.0, 0.0)));
    // This point gets MMC in place of the default Bilateral. The test of the kinds listing expects
    // Bilateral on it after the refill.
    add(Coordinates(MakeFeature(2, kKindPoint, '1', 0.0, 2.5, 0.0), Bitflags::MMC));
    add(Coordinates(MakeFeature(3, kKindPoint, 'A', 3.0, 4.0, 0.0), Bitflags::Bilateral | Bitflags::Polar));
    add(Coordinates(MakeFeature(4, kKindDistance, 'C', 1.0, 2.0, 3.0)));
    ent_tp* average = add(Coordinates(MakeFeature(5, kKindDistance, '5')));
    average->method = 'd';
    average->methodId = 2461;
    average->block.distance.delta[0] = 0.5, average->block.distance.delta[1] = 0.4;
    average->block.distance.delta[2] = 0.6;
    add(Coordinates(MakeFeature(6, kKindAngle, 'B', 0.0, 40.0, 0.0)));
    ent_tp* theta = add(Coordinates(MakeFeature(7, kKindAngle, '5')));
    theta->block.angle.angle = 30.0;
    theta->subMethodId = 1093;
    ent_tp* intersect = add(Coordinates(MakeFeature(8, kKindSlot, 'A', 1.0, 1.0, 0.0)));
    intersect->method = 'I';
    // Taken in pairs, the hits run from the origin along X and from the origin to 0.5, 0.866. The
    // second vector also has length 1, since 0.25 + 0.75 = 1, and lies at 60 degrees to the first.
    AddHit(*intersect, 0.0, 0.0, 0.0);
    AddHit(*intersect, 1.0, 0.0, 0.0);
    AddHit(*intersect, 0.0, 0.0, 0.0);
    AddHit(*intersect, 0.5, std::sqrt(0.75), 0.0);
    ent_tp* slot = add(Coordinates(MakeFeature(9, kKindSlot, '5', 0.0, 1.5, 0.0)));
    slot->method = 'W';
    slot->block.slot.approach1 = '9';
    const double start[3] = {1.0, 0.0, 0.0}, end[3] = {3.0, 2.0, 0.0};
    add(Coordinates(MakeLine(10, start, end, '2', '4')));
    ent_tp* cylinder = add(Coordinates(MakeFeature(11, kKindCylinder, '2', 3.0, 4.0, 0.0)));
    // Start and end share X 3 and Y 4, and the end is at Z 1, so the axis runs parallel to Z at a
    // distance of 5 from the origin.
    cylinder->block.cylinder.axisStart[0] = 3.0, cylinder->block.cylinder.axisStart[1] = 4.0;
    cylinder->block.cylinder.axisEnd[0] = 3.0, cylinder->block.cylinder.axisEnd[1] = 4.0;
    cylinder->block.cylinder.axisEnd[2] = 1.0;
    cylinder->block.cylinder.radius = 0.5;
    cylinder->block.cylinder.sizeMode = '6';
    // The feature numbers follow from the modes: 12 for mode 2 and 17 for mode 7. Nothing is
    // numbered 13 to 16.
    for (int mode : {2, 7}) add(Coordinates(MakeCone(10 + mode, '2', mode, 0.25)));
}
}  // namespace

TEST_F(RefillTest, AProgramOfEveryKindListsAsWrittenOutAfterASaveAndALoad) {
    MakeProgram({});
    AddKindsProgram([this](ent_tp* f) { return Add(f); });
    ASSERT_TRUE(SaveAndLoad("kinds.OVK"));
    m_win.FillList(true, 1, false);
    ExpectListing("kinds.lst");
    EXPECT_TRUE(Program().FindFeatureByNumber(2)->flags.TestBits(Bitflags::Bilateral))
        << "the point on one axis keeps its switch to coordinates";
}

namespace {
ent_tp* TextStep(int number, int code, const CString& text, double x = 0.0, double y = 0.0, double z = 0.0) {
    ent_tp* s = MakeStep(number, code);
    s->SetStepText(text);
    s->location[0] = x, s->location[1] = y, s->location[2] = z;
    return s;
}

// One program of the program-step rows' fixture steps, and a circle with its hit and motion lines.
void AddStepsProgram(const std::function<ent_tp*(ent_tp*)>& add) {
    ent_tp* circle = add(MakeCircle(1, 1.0, 2.0, 0.0, 0.25));
    AddHit(*circle, 1.25, -2.5, 0.0);
    circle->motionPath = new CPmacArray;
    auto* pt = new CPmacPt(CPmacPt::kMP);
    pt->pcsSlot = 3;
    pt->stylus = 2;
    pt->position[0] = 1.5, pt->position[1] = -0.25, pt->position[2] = 10.0;
    circle->motionPath->Add(pt);
    add(TextStep(2, 102, "Rotated", 0.0, 0.5, 0.0));
    add(TextStep(3, 101, "PCS 2 Translated", 0.0, 0.0, 1.25));
    add(TextStep(4, 500, "BLOCK"));
    add(TextStep(5, 501, "BLOCK"));
    add(TextStep(6, 502, "BLOCK"));
    add(TextStep(7, 503, "BLOCK"));
    add(TextStep(8, 755, "Load the part"));
    for (int axis : {52, 9}) {
        ent_tp* pivot = add(TextStep(axis == 52 ? 9 : 10, 103, ""));
        // The pivot stores the id of the circle in 16 bits, so the circle has to be added first
        // and its id must fit that range.
        pivot->block.step.stepValue = std::int16_t(circle->uniqueId);
        pivot->block.step.datumId = axis;
    }
    // The shift binds tighter than the or, so the value is 0x8005: 0x05 in the low byte and 0x80
    // in the high byte. As a signed 16-bit number it is negative, -32763. The next step has
    // 0xFF00, an empty low byte.
    add(TextStep(11, 451, ""))->block.step.stepValue = std::int16_t(0x05 | 0x80 << 8);
    add(TextStep(12, 451, ""))->block.step.stepValue = std::int16_t(0xFF << 8);
    ent_tp* requalify = add(TextStep(13, 200, "", 0.001, -0.002, 0.0005));
    requalify->reportOffset[0] = 0.25;
    requalify->block.step.gdtValue[0] = 0.0002;
    ent_tp* angularity = add(TextStep(14, 324, "", 0.0004));
    angularity->block.step.subKind = kKindLine;
    angularity->block.step.gdtInt[0] = 1;
    angularity->block.step.gdtInt[1] = 8;
    angularity->block.step.gdtValue[0] = 12.5;
    angularity->block.step.gdtValue[2] = 0.75;
}
}  // namespace

TEST_F(RefillTest, AProgramOfEveryStepRowListsAsWrittenOutAfterASaveAndALoad) {
    MakeProgram({});
    AddStepsProgram([this](ent_tp* f) { return Add(f); });
    ASSERT_TRUE(SaveAndLoad("steps.OVK"));
    // The pivot steps name the current coordinate system and the feature they pivot to.
    SetFeatureHost(&m_host.program);
    // The table, the feature host and the profile are shared beyond this test. They are changed
    // only after the load has succeeded, since a failed ASSERT_TRUE above returns at once, and are
    // put back before the listing is compared.
    const auto pcsNumber = PcsTable[CurrentPcsSlot].number;
    PcsTable[CurrentPcsSlot].number = 2;
    AfxGetProfile().WriteProfileInt("Showcode", "Printhits", 1);
    AfxGetProfile().WriteProfileInt("Showcode", "Print Motion", 1);
    m_win.FillList(true, 1, false);
    AfxGetProfile().WriteProfileInt("Showcode", "Printhits", 0);
    AfxGetProfile().WriteProfileInt("Showcode", "Print Motion", 0);
    SetFeatureHost(nullptr);
    PcsTable[CurrentPcsSlot].number = pcsNumber;
    ExpectListing("steps.lst");
}
