/*
 * Sets up a results window for each fixture test, clears up after it, and builds the steps the
 * tests feed it. SetUp and TearDown share the saved copy of the global settings, so one test's
 * changes do not reach the next. Builders return a heap step that either goes to the program
 * through Add or stays with the test. Lines, Items and Cells then read back what the window made
 * of it.
 */
#include "resulttest.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/systemstate.h"

namespace {
struct SavedState {
    double maxLimit;
    int anglePrecision;
    int toleranceColumn;
    DWORD reportFilter;
};
SavedState g_saved;

// The number doubles as the unique id, so a test can compare either with the value it passed in.
// Two steps built with the same number therefore cannot be told apart by id.
ent_tp* Numbered(ent_tp* f, int number) {
    f->featureNumber = number;
    f->uniqueId = number;
    f->method = 'M';
    f->flags.SetWord(Bitflags::Bilateral);
    f->pcsSlot = 0;
    return f;
}
}  // namespace

void ResetListingState() {
    systemState.reportOotOnly = systemState.reportTaggedOnly = systemState.reportSpcOnly = 0;
    systemState.reportFilter.SetWord(ReportFlags::AllKinds);
    systemState.generalFlags.SetWord(0);
    systemState.machineFlags.SetWord(0);
    systemState.tolerancingOn = 0;
}

void ResultWinTest::SetUp() {
    GuiTest::SetUp();
    // Saved before the first ASSERT: a failed ASSERT leaves SetUp early, yet TearDown still runs
    // and writes these values back.
    g_saved = {maxLimit, anglePrecision[0], toleranceColumn, systemState.reportFilter.GetWord()};
    maxLimit = 100000000.0;
    anglePrecision[0] = 4;
    toleranceColumn = 0;
    ResetListingState();
    ASSERT_TRUE(m_frame.Create(nullptr, "results", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 400), nullptr, 0));
    m_frame.ShowWindow(SW_SHOW);
    ASSERT_TRUE(m_win.Create(kListStyle, CRect(0, 0, 880, 380), &m_frame, 7));
    m_host.Attach(m_win);
    m_win.CreateFonts();
    m_host.window = &m_win;
}

void ResultWinTest::TearDown() {
    m_host.program.DeleteProgramObject(1);
    maxLimit = g_saved.maxLimit;
    anglePrecision[0] = g_saved.anglePrecision;
    toleranceColumn = g_saved.toleranceColumn;
    ResetListingState();
    // Has to follow ResetListingState, which sets the filter to all kinds and would overwrite the
    // saved word.
    systemState.reportFilter.SetWord(g_saved.reportFilter);
    uniqueIdCounter = 0;
    GuiTest::TearDown();
}

std::vector<CString> ResultWinTest::Lines() const {
    std::vector<CString> lines;
    for (int i = 0; i < m_win.GetCount(); ++i) {
        CString text;
        m_win.GetText(i, text);
        lines.push_back(text);
    }
    return lines;
}

std::vector<int> ResultWinTest::Items() const {
    std::vector<int> items;
    // Going through DWORD keeps the low 32 bits, so a value stored as -1 reads back as -1 on a
    // 64-bit build too.
    for (int i = 0; i < m_win.GetCount(); ++i) items.push_back(int(DWORD(m_win.GetItemData(i))));
    return items;
}

std::vector<CString> ResultWinTest::Cells() const {
    std::vector<CString> cells;
    // The current cell counts as part of the row, hence <=; with current cell 3 the result has
    // four entries.
    for (int i = 0; i <= m_win.GetCurrentCell(); ++i) cells.push_back(m_win.GetCell(i));
    return cells;
}

MainObject& ResultWinTest::Program() { return *m_host.program.EnsureProgramObject(1); }

// The program takes the step over, so a step passed here must not also be held by a unique_ptr.
// The returned pointer is good until TearDown deletes the program.
ent_tp* ResultWinTest::Add(ent_tp* step) {
    Program().steps->AddTail(step);
    return step;
}

ent_tp* MakeCircle(int number, double x, double y, double z, double radius, char plane, char sizeMode) {
    ent_tp* f = Numbered(new ent_tp, number);
    f->kind = kKindCircle;
    f->plane = plane;
    // The position is kept twice, in the step and in its circle block; both get the same values so
    // that code reading either one agrees.
    f->location[0] = x, f->location[1] = y, f->location[2] = z;
    f->block.circle.centre[0] = x, f->block.circle.centre[1] = y, f->block.circle.centre[2] = z;
    f->block.circle.normal[2] = 1.0;
    f->block.circle.radius = radius;
    f->block.circle.sizeMode = sizeMode;
    return f;
}

ent_tp* MakePlane(int number, const double point[3], const double normal[3], char axisCode) {
    ent_tp* f = Numbered(new ent_tp, number);
    f->kind = kKindPlane;
    f->plane = axisCode;
    f->axisCode = axisCode;
    for (int k = 0; k < 3; ++k) {
        f->block.plane.point[k] = f->location[k] = point[k];
        f->block.plane.normal[k] = normal[k];
    }
    return f;
}

ent_tp* MakeSphere(int number, double x, double y, double z, double radius) {
    ent_tp* f = Numbered(new ent_tp, number);
    f->kind = kKindSphere;
    f->plane = '5';
    f->location[0] = x, f->location[1] = y, f->location[2] = z;
    f->block.sphere.centre[0] = x, f->block.sphere.centre[1] = y, f->block.sphere.centre[2] = z;
    f->block.sphere.radius = radius;
    f->block.sphere.sizeMode = '6';
    return f;
}

ent_tp* MakeStep(int number, int stepCode, const CString& description) {
    ent_tp* f = Numbered(new ent_tp, number);
    f->kind = kKindStep;
    // The code is narrowed to 16 bits, so it must lie within -32768 to 32767 to arrive unchanged.
    f->block.step.stepCode = std::int16_t(stepCode);
    f->description = description;
    return f;
}

ent_tp* MakeFeature(int number, int kind, char plane, double x, double y, double z) {
    ent_tp* f = Numbered(new ent_tp, number);
    f->kind = std::int16_t(kind);
    f->plane = plane;
    f->location[0] = x, f->location[1] = y, f->location[2] = z;
    return f;
}

ent_tp* MakeLine(int number, const double start[3], const double end[3], char plane, char selector) {
    // The start point also serves as the location of the line.
    ent_tp* line = MakeFeature(number, kKindLine, plane, start[0], start[1], start[2]);
    for (int i = 0; i < 3; ++i) line->block.line.start[i] = start[i], line->block.line.end[i] = end[i];
    line->axisCode = selector;
    return line;
}

ent_tp* MakeCone(int number, char plane, int mode, double value) {
    ent_tp* cone = MakeFeature(number, kKindCone, plane, 1.0, 2.0, 3.0);
    ConeBlock& b = cone->block.cone;
    b.axisEnd[2] = 1.0;
    b.radius1 = 0.5, b.radius2 = 0.25;
    b.sizeMode = '6';
    // A literal, not computed: the radius falls by 0.25 over an axis of 1.0, a half angle of about
    // 14.04 degrees, so 28.0 is roughly the full angle. Change it together with the radii or the
    // axis.
    b.coneAngle = 28.0;
    b.coneMode = mode;
    b.coneOffset = value;
    return cone;
}

void AddHit(ent_tp& feature, double x, double y, double z) {
    // The list is made on the first hit, so a feature that never gets one keeps the hits pointer
    // it had.
    if (!feature.hits) feature.hits = new CObList;
    auto* hit = new hit_tp;
    hit->point[0] = x, hit->point[1] = y, hit->point[2] = z;
    hit->stylusId = 0;
    feature.hits->AddTail(hit);
}

std::vector<CString> Labels(const std::vector<CString>& lines) {
    std::vector<CString> labels;
    // Taken by value because the line is cut and trimmed here while the caller's list stays as it
    // is. "  X = 1.0" becomes "X"; only the first equals sign counts.
    for (CString line : lines) {
        const size_t equals = line.find('=');
        if (equals != CString::npos) line = line.substr(0, equals);
        line.Trim();
        labels.push_back(line);
    }
    return labels;
}
