// The quick-PCS sequence on the simulated machine with its block turned 10 degrees about the vertical: a
// plane on the top face, two points on one side and one on the next give PCS 1 at the corner of the three.
#include <cstdlib>
#include <filesystem>
#include <vector>
#include "framework/core/paths.h"
#include "ornvik/app/headerdialog.h"
#include "ornvik/coordsys/pcscommandids.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/report/tests/pdftext.h"
#include "simmeasuretest.h"

namespace {
// Radians, as std::cos and std::sin take them; about 0.1745.
constexpr double kTurn = 10.0 * kPi / 180.0;
// The block of the scene: centre (15, 13), 6 by 6 by 3.
constexpr Vec kCentre{15.0, 13.0, 0.0};
constexpr double kHalf = 3.0, kTop = 3.0;

// A point given in the block's own axes, in machine coordinates.
Vec OnBlock(double u, double v, double z) {
    // The pair (u, v) is turned by kTurn and then moved to the block's centre, while z passes
    // through as a height in machine coordinates.
    const double c = std::cos(kTurn), s = std::sin(kTurn);
    return {kCentre.x + c * u - s * v, kCentre.y + s * u + c * v, z};
}
// Into a face from outside along its outward normal.
Touch Into(Vec surface, Vec normal) { return {surface + 0.15 * normal, surface + -0.05 * normal}; }

// Both tests share this fixture, which probes the turned block through the commands of the
// sequence and reads back the step texts and the listed lines.
class SimQuickPcsTest : public SimMeasureTest {
protected:
    void SetUp() override {
        // The scene is named before the base set-up runs, and a missing file ends the set-up here.
        m_scene = PathJoin(ORNVIK_APP_TEST_DATA, "turnedblock.scene");
        ASSERT_TRUE(FileExists(m_scene)) << "missing test data " << m_scene;
        SimMeasureTest::SetUp();
    }
    // Waits for the sequence to ask for the command, then probes each touch.
    void MeasureWhenAsked(int command, const std::vector<Touch>& touches) {
        // Probing has to wait for the command, since each stage of the sequence takes its own
        // hits; a stage that never comes fails after the time-out with the command that stands
        // instead.
        ASSERT_TRUE(RunUntil([&] { return m_frame->Document().session.command == command; }, 30000))
            << "waited for " << command << ", the command is " << m_frame->Document().session.command;
        // The sum is 1.000101, one number that carries feature 1, step 1 and stylus 1; every touch
        // is probed with it.
        const double tag = 1.0 + 0.0001 + 0.000001;
        for (const Touch& t : touches) ASSERT_TRUE(Probe(t, tag));
    }
    // The top face, four hits from above.
    std::vector<Touch> TopTouches() const {
        std::vector<Touch> top;
        // The hits lie 1.5 from the centre lines, half way to the edges. Only the first element
        // names std::pair, and the list takes its type from it.
        for (const auto& uv : {std::pair{-1.5, -1.5}, {1.5, -1.5}, {1.5, 1.5}, {-1.5, 1.5}})
            top.push_back(Into(OnBlock(uv.first, uv.second, kTop), {0, 0, 1}));
        return top;
    }
    void QuickPcs() {
        const double c = std::cos(kTurn), s = std::sin(kTurn);
        // Outward normals of the faces at u = 3 and v = 3: the block's own axes turned by kTurn,
        // about (0.985, 0.174, 0) and (-0.174, 0.985, 0).
        const Vec side{c, s, 0}, next{-s, c, 0};
        Command(ID_QUICK_PCS);
        MeasureWhenAsked(ID_QUICK_PCS, TopTouches());
        // Half way up the side; the touch starts at u = 3.15 and aims at u = 2.95, so it crosses
        // the face at 3. The second point lies 3 further along v, which gives the side its
        // direction.
        MeasureWhenAsked(ID_QUICK_PCS_ORIGIN_DONE, {Into(OnBlock(kHalf, -1.5, 1.5), side)});
        MeasureWhenAsked(ID_QUICK_PCS_POINT2, {Into(OnBlock(kHalf, 1.5, 1.5), side)});
        MeasureWhenAsked(ID_QUICK_PCS_ALIGN_ORIGIN, {Into(OnBlock(0.0, kHalf, 1.5), next)});
        // Command 0 marks the end of the sequence; the table is read only after it.
        ASSERT_TRUE(RunUntil([&] { return m_frame->Document().session.command == 0; }, 30000));
    }
    // The window's lines of the feature.
    std::vector<CString> Listed(const ent_tp& feature) const {
        std::vector<CString> lines;
        const ResultWin& list = m_frame->m_ResultWin;
        for (int i = 0; i < list.GetCount(); ++i) {
            // The item data ties a line to its feature as an offset plus the feature number; lines
            // of other features are passed over.
            if (int(DWORD(list.GetItemData(i))) != ResultWin::kItemOffset + feature.featureNumber) continue;
            CString text;
            list.GetText(i, text);
            lines.push_back(text);
        }
        return lines;
    }
    std::vector<CString> StepTexts() {
        std::vector<CString> texts;
        m_frame->Document().GetProgramObject(1)->ForEachStep([&](ent_tp& s) {
            if (s.kind == kKindStep && !s.GetStepText().IsEmpty()) texts.push_back(s.GetStepText());
            return true;
        });
        return texts;
    }
};
}  // namespace

TEST_F(SimQuickPcsTest, TheSequenceSetsPcs1AtTheCornerOfTheThreeFaces) {
    int modals = 0;
    // An unexpected dialog is recorded as a failure but still answered, so the run goes on.
    CModalResponderScope answer([&](CModalRequest& r) {
        // The report header of the new inspection before the reopening.
        if (dynamic_cast<CHeaderDialog*>(r.window)) return INT_PTR(IDCANCEL);
        ++modals;
        ADD_FAILURE() << r.Describe();
        return INT_PTR(IDOK);
    });
    const double c = std::cos(kTurn), s = std::sin(kTurn);
    const Vec up{0, 0, 1}, side{c, s, 0}, next{-s, c, 0};
    std::vector<Touch> top;
    for (const auto& uv : {std::pair{-1.5, -1.5}, {1.5, -1.5}, {1.5, 1.5}, {-1.5, 1.5}})
        top.push_back(Into(OnBlock(uv.first, uv.second, kTop), up));
    Command(ID_QUICK_PCS);
    // Checked between the command and the first hit, which is why the stages are written out here
    // instead of calling QuickPcs.
    ASSERT_EQ(m_frame->Document().session.requiredHits, int(top.size()));
    MeasureWhenAsked(ID_QUICK_PCS, top);
    MeasureWhenAsked(ID_QUICK_PCS_ORIGIN_DONE, {Into(OnBlock(kHalf, -1.5, 1.5), side)});
    MeasureWhenAsked(ID_QUICK_PCS_POINT2, {Into(OnBlock(kHalf, 1.5, 1.5), side)});
    MeasureWhenAsked(ID_QUICK_PCS_ALIGN_ORIGIN, {Into(OnBlock(0.0, kHalf, 1.5), next)});
    ASSERT_TRUE(RunUntil([&] { return m_frame->Document().session.command == 0; }, 30000));

    const std::int16_t slot = FindPcsSlot(1);
    ASSERT_EQ(slot, CurrentPcsSlot);
    // A copy, because the table is filled again on reopening and the values from before are
    // compared with it below.
    const view_tp r = PcsTable[slot];
    EXPECT_TRUE(r.IsComplete());
    const double tolerance = 3 * kNoise + kSlack;
    EXPECT_NEAR(r.axes[2][2], 1.0, tolerance);
    // The probed side runs along Y; X is its normal.
    EXPECT_NEAR(std::fabs(r.axes[1][0] * next.x + r.axes[1][1] * next.y), 1.0, tolerance);
    // The sum is the cosine of the angle between the axis and the normal; fabs accepts either
    // sense.
    EXPECT_NEAR(std::fabs(r.axes[0][0] * side.x + r.axes[0][1] * side.y), 1.0, tolerance);
    // No touch lands here. The corner is 15 + 2.954 - 0.521 = 17.433 in x, 13 + 0.521 + 2.954 =
    // 16.475 in y and 3 in z.
    const Vec corner = OnBlock(kHalf, kHalf, kTop);
    EXPECT_NEAR(r.origin[0], corner.x, tolerance);
    EXPECT_NEAR(r.origin[1], corner.y, tolerance);
    EXPECT_NEAR(r.origin[2], corner.z, tolerance);
    // The whole list is compared, so a missing, extra or reordered step fails.
    EXPECT_EQ(StepTexts(), (std::vector<CString>{"Z Axis Oriented", "Z Origin Set", "X / Y Axes Aligned",
                                                 "X Origin Set", "Y Origin Set", "PCS 1 Established"}));
    EXPECT_EQ(modals, 0);

    const CString path = PathJoin(AfxGetDefaultInspectionFolder(), "QuickPcs.OVK");
    ASSERT_TRUE(SaveAs(path));
    Command(ID_FILE_NEW);
    Reopen(path);
    const std::int16_t reopened = FindPcsSlot(1);
    ASSERT_EQ(reopened, slot);
    for (int i = 0; i < 3; ++i) {
        // Exact equality, without a tolerance: saving and reopening must give back the same
        // doubles.
        for (int j = 0; j < 3; ++j) EXPECT_EQ(PcsTable[reopened].axes[i][j], r.axes[i][j]);
        EXPECT_EQ(PcsTable[reopened].origin[i], r.origin[i]);
    }
    EXPECT_EQ(StepTexts().back(), "PCS 1 Established");
}

TEST_F(SimQuickPcsTest, AFeatureTakenBeforeThePartCoordinateSystemListsItsTitleAloneAndOneTakenAfterItsValues) {
    CModalResponderScope answer([](CModalRequest& r) { return r.defaultResult; });
    const ent_tp* before = Measure(ID_MEASURE_PLANE, TopTouches());
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(Listed(*before).size(), 1u) << "the title line alone";
    EXPECT_FALSE(PcsTable[CurrentPcsSlot].IsComplete()) << "the status window's set-up panel shows what is missing";

    QuickPcs();
    // A failed ASSERT in QuickPcs returns only from that helper, so the result is checked here
    // before the second plane is measured.
    ASSERT_TRUE(PcsTable[CurrentPcsSlot].IsComplete());
    const ent_tp* after = Measure(ID_MEASURE_PLANE, TopTouches());
    ASSERT_NE(after, nullptr);
    const std::vector<CString> lines = Listed(*after);
    ASSERT_EQ(lines.size(), 7u) << "title, pierce point label and Z, attitude label and three angles";
    // Fourteen blanks and "Z=" make the 16 characters.
    EXPECT_EQ(lines[2].substr(0, 16), "              Z=");
    EXPECT_NEAR(std::atof(lines[2].c_str() + lines[2].find('=') + 1), 0.0, 3 * kNoise + 1e-4) << "on the origin";

    const std::filesystem::path pdf = std::filesystem::path(ORNVIK_ARTEFACT_DIR) / "report-pcs-values.pdf";
    PrintReportTo(pdf);
    // The two planes taken before the system was complete print their titles alone; the last its rows.
    const CString text = PdfText(pdf.c_str());
    // The angle label stands for a feature printed with its rows, so exactly one occurrence means
    // that one plane has them.
    const size_t rows = text.find("AY/Z");
    EXPECT_NE(rows, CString::npos) << text;
    EXPECT_EQ(text.find("AY/Z", rows + 1), CString::npos) << text;
    // The row "Z  <actual>" of the last plane: on the origin.
    bool zRow = false;
    // The search starts at the step that completes the system and goes on from line break to line
    // break, so nothing printed earlier can pass for the row.
    for (size_t at = text.find("PCS 1 Established"); at != CString::npos && !zRow; at = text.find('\n', at + 1)) {
        const size_t first = text.find_first_not_of(' ', at + 1);
        if (first == CString::npos || text.compare(first, 2, "Z ") != 0) continue;
        zRow = true;
        // Skips the "Z"; atof passes over the blanks before the number.
        EXPECT_NEAR(std::atof(text.c_str() + first + 1), 0.0, 1e-4) << text;
    }
    // Without this a report lacking the row would pass, as the value is compared only inside the
    // loop.
    EXPECT_TRUE(zRow) << text;
}
