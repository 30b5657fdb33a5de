// The automatic run end to end on the simulated machine: a part program recorded on the default scene
// (an alignment to the block, its measured features, constructions and setting steps) runs again against
// the block set down shifted and turned, the alignment by joystick and every later feature by DCC along
// its stored path, and the run's outputs outside the program are written at its end.
#include <sys/stat.h>
#include <algorithm>
#include "framework/core/clock.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/app/headerdialog.h"
#include "ornvik/app/progheader.h"
#include "ornvik/app/restartoptionsdlg.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/coordsys/pcscommandids.h"
#include "ornvik/coordsys/dialogs/selectaxisdlg.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/dcctargetdlg.h"
#include "ornvik/machine/movetag.h"
#include "ornvik/machine/numberpad.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/bitflags.h"
#include "ornvik/report/gaugestudy.h"
#include "ornvik/report/runstamp.h"
#include "operator.h"
#include "simmeasuretest.h"

namespace {
constexpr double kTurn = 2.0 * kPi / 180.0;
constexpr double kStickSpeed = 10.0;          // in/s at full deflection
constexpr double kJogSpeed = 0.3 / kStickSpeed;  // of full deflection while probing: 0.3 in/s
constexpr UINT kLocateByHand = 59209, kPcs1Complete = 59208;

// The shifted scene sets the block's first corner at (12.15, 9.90) and turns it 2 degrees about it.
Vec Shifted(Vec p) {
    const double c = std::cos(kTurn), s = std::sin(kTurn), dx = p.x - 12.0, dy = p.y - 10.0;
    return {12.15 + c * dx - s * dy, 9.90 + s * dx + c * dy, p.z};
}
Vec Turned(Vec v) {
    const double c = std::cos(kTurn), s = std::sin(kTurn);
    return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Minus(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec FromArray(const double* d) { return {d[0], d[1], d[2]}; }

// A touch given by the surface point and its outward normal, from 0.15 outside to 0.05 inside.
Touch Into(Vec surface, Vec normal) { return {surface + 0.15 * normal, surface + -0.05 * normal}; }

// The alignment's hits on the default scene's block: the top, the front face (two) and the left face.
std::vector<Touch> TopTouches(bool shifted) {
    std::vector<Touch> t;
    for (const auto& xy : {std::pair{12.6, 10.6}, {17.4, 10.6}, {17.4, 13.2}, {12.6, 13.2}}) {
        const Vec p{xy.first, xy.second, 3.0};
        t.push_back(Into(shifted ? Shifted(p) : p, {0, 0, 1}));
    }
    return t;
}
std::vector<Touch> FrontTouches(bool shifted) {
    std::vector<Touch> t;
    for (double x : {13.0, 17.0}) {
        const Vec p{x, 10.0, 1.5};
        t.push_back(shifted ? Into(Shifted(p), Turned({0, -1, 0})) : Into(p, {0, -1, 0}));
    }
    return t;
}
Touch LeftTouch(bool shifted) {
    const Vec p{12.0, 13.0, 1.5};
    return shifted ? Into(Shifted(p), Turned({-1, 0, 0})) : Into(p, {-1, 0, 0});
}

// The boss of the default scene: axis (16.5, 14.5), diameter 1.0, from z = 3 to 4; three hits at two heights.
std::vector<Touch> BossTouches() {
    std::vector<Touch> t;
    for (int n = 0; n < 6; ++n) {
        const Vec u = Horizontal(0.3 + n * 2 * kPi / 3 + (n < 3 ? 0.0 : kPi / 3));
        const Vec at{16.5, 14.5, n < 3 ? 3.7 : 3.3};
        t.push_back({at + 0.65 * u, at + 0.3 * u});
    }
    return t;
}
// The cone: base (13.5, 14.5, 3) diameter 1.5, top diameter 0.5 at z = 4.
std::vector<Touch> ConeTouches() {
    std::vector<Touch> t;
    for (int n = 0; n < 7; ++n) {
        const Vec u = Horizontal(n < 4 ? 0.3 + n * kPi / 2 : 0.3 + kPi / 4 + (n - 4) * 2 * kPi / 3);
        const Vec at{13.5, 14.5, n < 4 ? 3.3 : 3.7};
        t.push_back({at + 1.0 * u, at + 0.3 * u});
    }
    return t;
}

std::vector<ent_tp*> Records(const MainObject* program) {
    std::vector<ent_tp*> out;
    if (program) program->ForEachStep([&](ent_tp& s) {
        out.push_back(&s);
        return true;
    });
    return out;
}

// A record as the order of a program shows it: its kind, and for a step its code and listing.
CString Shape(const ent_tp& r) {
    if (r.kind == kKindStep) return FormatString("step %d %s", r.GetStepCode(), r.GetStepText().c_str());
    return FormatString("kind %d", int(r.kind));
}

// The operator's answers: lines lie in the XY plane and the front face's line gives the Y origin; every
// other question is noted and answered Yes or OK.
INT_PTR Answer(CModalRequest& r, std::vector<CString>& asked) {
    if (auto* pad = dynamic_cast<CNumberPad*>(r.window)) {
        PressButton(pad, CNumberPad::DigitControlId(2));
        return IDCANCEL;
    }
    if (auto* axis = dynamic_cast<CSelectAxisDlg*>(r.window)) {
        PressButton(axis, CSelectAxisDlg::IDC_AXIS_Y);
        return 0;
    }
    // The report header of a new inspection is closed unchanged.
    if (dynamic_cast<CHeaderDialog*>(r.window)) return IDCANCEL;
    // The operator continues from the run header as it stands and restarts nothing at the end.
    if (dynamic_cast<CProgHeader*>(r.window)) {
        asked.push_back("run header");
        return IDOK;
    }
    if (dynamic_cast<CRestartOptionsDlg*>(r.window)) {
        asked.push_back("restart offer");
        return IDCANCEL;
    }
    asked.push_back(r.text.IsEmpty() ? r.Describe() : r.text);
    return (r.type & 0xF) == MB_YESNO ? IDYES : IDOK;
}

timespec Modified(const CString& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mtim;
}
bool NotLater(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec <= b.tv_nsec);
}
}  // namespace

class SimRunTest : public SimMeasureTest {
protected:
    void SetUp() override {
        m_shifted = PathJoin(PathFolder(DefaultScenePath()), "shifted.scene");
        ASSERT_TRUE(FileExists(m_shifted)) << "missing test data " << m_shifted;
        SimMeasureTest::SetUp();
        if (HasFatalFailure()) return;
        // The machine's own setting: the runs drive it.
        AfxGetProfile().WriteProfileInt("DCC Settings", "DCC", 1);
        COrnvikApp::WriteProfileDouble("DCC Settings", "Probing Speed", kProbingSpeed);
        COrnvikApp::WriteProfileDouble("DCC Settings", "Traverse Speed", 20.0);
        m_frame->Settings().LoadDccSettings();
        {
            std::lock_guard lock(m_sim.Core().mutex);
            CSimSettings quick = m_sim.Core().machine.Settings();
            quick.joystickSpeed = kStickSpeed;
            m_sim.Core().machine.ChangeSettings(quick);
        }
        // Every measured feature keeps the path it was taught by.
        systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);
    }
    void TearDown() override {
        if (m_sim.IsRunning()) {
            std::lock_guard lock(m_sim.Core().mutex);
            for (int axis = 0; axis < 3; ++axis) m_sim.Core().machine.SetHostJoystick(axis, 0.0);
        }
        SimMeasureTest::TearDown();
    }

    void Step(UINT command, const CString& text = "") {
        if (ent_tp* step = m_frame->Program().CreateCommandFeature(command, 0, text))
            m_frame->Program().OutputFeature(step, 0, false);
        else
            ADD_FAILURE() << "no step of " << command;
    }

    // The host's joystick, as the operator's stick: up, over and down to a point, each axis led in turn.
    void Deflect(const Vec& d) {
        std::lock_guard lock(m_sim.Core().mutex);
        CSimMachine& m = m_sim.Core().machine;
        m.Update(double(CClock::NowMs()) / 1000.0);
        m.SetHostJoystick(0, d.x);
        m.SetHostJoystick(1, d.y);
        m.SetHostJoystick(2, d.z);
    }
    // Each axis at most the stick's full speed, and never slower than the stick's dead band lets it move.
    bool JogStraight(Vec to) {
        const bool there = RunUntil([&] {
            Vec at;
            {
                std::lock_guard lock(m_sim.Core().mutex);
                CSimMachine& m = m_sim.Core().machine;
                m.Update(double(CClock::NowMs()) / 1000.0);
                const CSimVec p = m.TruePosition();
                at = {p[0], p[1], p[2]};
            }
            const Vec e = Minus(to, at);
            auto lead = [](double v) {
                if (std::fabs(v) < 0.003) return 0.0;
                return std::copysign(std::clamp(std::fabs(v), 0.025, 1.0), v);
            };
            const Vec d{lead(e.x), lead(e.y), lead(e.z)};
            Deflect(d);
            return d.x == 0 && d.y == 0 && d.z == 0;
        }, 30000);
        Deflect({0, 0, 0});
        return there;
    }
    bool JogTo(Vec to) {
        const Vec at = SimPosition();
        return JogStraight({at.x, at.y, kSafeZ}) && JogStraight({to.x, to.y, kSafeZ}) && JogStraight(to);
    }
    // A hit by the stick: from the touch's start slowly along the touch until the probe triggers.
    bool JogHit(const Touch& t) {
        if (!JogTo(t.from)) {
            std::lock_guard lock(m_sim.Core().mutex);
            const CSimMachine& m = m_sim.Core().machine;
            ADD_FAILURE() << "the stick did not get there: at " << m.Position().x << " " << m.Position().y << " "
                          << m.Position().z << ", DCC " << m.Dcc() << ", motors " << m.MotorsAreOn();
            return false;
        }
        // Standing still first, the hit's approach is the stick's own direction.
        RunUntil([] { return false; }, kSettleMs);
        const int hits = m_frame->Document().session.hitsTaken, steps = StepCount();
        const Vec u = Unit(Minus(t.to, t.from));
        // The control writes the stick's deflection too: the operator keeps holding it.
        const bool hit = RunUntil([&] {
            if (m_frame->Document().session.hitsTaken != hits || StepCount() != steps) return true;
            Deflect(kJogSpeed * u);
            return false;
        }, 10000);
        Deflect({0, 0, 0});
        if (!hit) {
            std::lock_guard lock(m_sim.Core().mutex);
            const CSimMachine& m = m_sim.Core().machine;
            ADD_FAILURE() << "at " << m.Position().x << " " << m.Position().y << " " << m.Position().z << ", latch "
                          << m.Latch().pending << " " << m.Latch().position.z << ", DCC " << m.Dcc() << ", hits "
                          << m_frame->Document().session.hitsTaken << ", command "
                          << m_frame->Document().session.command;
        }
        RunUntil([] { return false; }, 300);
        return hit;
    }
    // Waits for the run to ask for hits of a feature and gives them by the stick.
    void JogWhenAsked(int hits, const std::vector<Touch>& touches) {
        ASSERT_TRUE(RunUntil(
            [&] {
                return m_frame->Document().session.requiredHits == hits && m_frame->Document().session.command != 0;
            },
            30000))
            << "the run asks for " << hits << " hits; it asks for " << m_frame->Document().session.requiredHits
            << " of command " << m_frame->Document().session.command;
        for (const Touch& t : touches) ASSERT_TRUE(JogHit(t)) << "no hit by the stick at " << t.from.x << " " << t.from.y;
    }
    void SetScene(const CString& path) {
        auto scene = std::make_shared<CSimScene>();
        CString error;
        ASSERT_TRUE(scene->Load(path, error)) << error;
        std::lock_guard lock(m_sim.Core().mutex);
        m_sim.Core().machine.SetScene(scene);
    }

    CString m_shifted;
};

TEST_F(SimRunTest, ARecordedProgramRunsAgainstTheShiftedBlockAndWritesTheRunsOutputs) {
    std::vector<CString> asked;
    CModalResponderScope answer([&](CModalRequest& r) { return Answer(r, asked); });

    // The master on the default scene: PCS 1 on the top, the front and the left face of the block.
    ent_tp* top = Teach(ID_MEASURE_PLANE, TopTouches(false));
    ASSERT_NE(top, nullptr);
    Command(ID_PCS_ORIENT);
    Command(ID_PCS_ORIGIN);
    ASSERT_NE(Teach(ID_MEASURE_LINE, FrontTouches(false)), nullptr);
    Command(ID_PCS_ALIGN);
    Command(ID_PCS_ORIGIN);
    ASSERT_NE(Teach(ID_MEASURE_POINT, {LeftTouch(false)}), nullptr);
    Command(ID_PCS_ORIGIN);
    ASSERT_EQ(FindPcsSlot(1), CurrentPcsSlot) << "PCS 1 established";
    ASSERT_TRUE(PcsTable[CurrentPcsSlot].IsComplete());

    Step(1189);  // inches
    Step(1194);  // tolerancing on
    Step(1234);  // bilateral
    Step(1148, "Block on the fixture");
    ent_tp* bore = Teach(ID_MEASURE_CIRCLE, BoreTouches());
    ent_tp* boss = Teach(ID_MEASURE_CYLINDER, BossTouches());
    ent_tp* cone = Teach(ID_MEASURE_CONE, ConeTouches());
    ent_tp* face = Teach(ID_MEASURE_PLANE, FaceTouches());
    ASSERT_TRUE(bore && boss && cone && face);
    m_frame->Construct().RunSelectedConstruction(ID_CONSTRUCT_DISTANCE, {bore->GetUniqueId(), boss->GetUniqueId()});
    ASSERT_EQ(LastRecord()->kind, kKindDistance);
    m_frame->Construct().RunSelectedConstruction(ID_CONSTRUCT_ANGLE, {top->GetUniqueId(), face->GetUniqueId()});
    ASSERT_EQ(LastRecord()->kind, kKindAngle);
    m_frame->Construct().RunSelectedConstruction(ID_CONSTRUCT_LINE, {bore->GetUniqueId(), boss->GetUniqueId(), cone->GetUniqueId()});
    ASSERT_EQ(LastRecord()->kind, kKindLine);
    MainObject* recorded = m_frame->Document().GetProgramObject(1);
    const std::vector<ent_tp*> all = Records(recorded);
    auto indexOf = [&](const ent_tp* r) { return size_t(std::find(all.begin(), all.end(), r) - all.begin()); };
    const size_t iTop = indexOf(top), iBore = indexOf(bore), iBoss = indexOf(boss), iCone = indexOf(cone),
                 iFace = indexOf(face), iDistance = all.size() - 3, iAngle = all.size() - 2, iLine = all.size() - 1;
    recorded->SetHeaderB("", 1);  // the run is kept in the historical database
    bore->spcFlags.SetWord(0x3);  // its X and Y go to the SPC file, as the feature tags dialog sets them
    std::vector<CString> master;
    for (const ent_tp* r : Records(recorded)) master.push_back(Shape(*r));
    for (const ent_tp* r : Records(recorded)) {
        const bool measured = BlockDoubles(r->kind) > 0 || r->kind == kKindPoint || r->kind == kKindLine;
        if (measured && r->method != 'F') {
            EXPECT_TRUE(r->motionPath && r->motionPath->CountPts(false) > 0) << Shape(*r) << " has its path";
        }
    }
    const CString program = PathJoin(AfxGetDefaultInspectionFolder(), "Block.OVK");
    ASSERT_TRUE(SaveAs(program));
    for (const CString& text : asked) ADD_FAILURE() << "recording asked: " << text;
    asked.clear();

    // A gauge study of the program counts the run.
    CProfile& profile = AfxGetProfile();
    profile.WriteProfileInt(kGaugeSection, "In Progress", 1);
    profile.WriteProfileString(kGaugeSection, "Current File", "Block.OVK");
    profile.WriteProfileInt(kGaugeSection, "Completed Parts", 0);

    // The block set down again; the operator takes the stick.
    SetScene(m_shifted);
    ASSERT_FALSE(HasFatalFailure());
    Command(ID_FILE_NEW);
    Reopen(program);
    m_frame->Machine().ActivateModeJOY(0);
    m_frame->Document().partLocated = 0;
    const size_t runStart = MoveLogSize();
    CModalResponderScope run([&](CModalRequest& r) { return Answer(r, asked); });
    m_frame->PostMessage(WM_COMMAND, ID_FILE_RUN, 0);
    ASSERT_TRUE(RunUntil([&] { return m_frame->Document().runStatus.Active(); }, 10000)) << "the run started";
    EXPECT_EQ(asked, (std::vector<CString>{"run header", AfxLoadString(kLocateByHand)}));
    asked.clear();

    JogWhenAsked(4, TopTouches(true));
    JogWhenAsked(2, FrontTouches(true));
    JogWhenAsked(1, {LeftTouch(true)});
    ASSERT_TRUE(RunUntil([&] { return m_frame->Machine().GetDccTarget() != nullptr; }, 30000)) << "the target window";
    CDccTargetDlg* target = m_frame->Machine().GetDccTarget();
    EXPECT_EQ(target->GetMessageText(), AfxLoadString(kPcs1Complete));
    EXPECT_EQ(MoveLogSize(), runStart) << "no DCC move before PCS 1";
    const size_t afterPcs1 = MoveLogSize();
    RunUntil([] { return false; }, 500);
    EXPECT_EQ(MoveLogSize(), afterPcs1) << "the target window waits";
    ASSERT_TRUE(PressCaption(target, "&Continue"));
    ASSERT_TRUE(RunUntil([&] { return !m_frame->Document().runStatus.Active(); }, 240000)) << "the run ended";
    EXPECT_EQ(asked, std::vector<CString>{"restart offer"}) << "the run asks nothing else";
    asked.clear();

    // The end of the run wrote what lives outside the program, in its order: the SPC file, the statistics,
    // the historical database, then the gauge study's count.
    const CString spc = SpcFolder() + "Block.SPC";
    const CString statistics = OutputFolder("Default OrnStat Dir", "OrnStat Data") + "Block.OZQ";
    const CString history = PathJoin(AfxGetDefaultInspectionFolder(), "Block.odb");
    for (const CString& file : {spc, statistics, history}) EXPECT_TRUE(FileExists(file)) << file;
    EXPECT_TRUE(NotLater(Modified(spc), Modified(statistics)));
    EXPECT_TRUE(NotLater(Modified(statistics), Modified(history)));
    EXPECT_EQ(profile.GetProfileInt(kGaugeSection, "Completed Parts", 0), 1);

    // Every DCC move of the run carries its feature, element and stylus; the features after PCS 1 are
    // driven in their order, each hit by one measuring move.
    const std::vector<CSimMachine::CLoggedMove> moves = MoveLogFrom(afterPcs1);
    ASSERT_FALSE(moves.empty());
    const MainObject* masterProgram = m_frame->Document().GetProgramObject(2);
    ASSERT_NE(masterProgram, nullptr);
    const std::vector<ent_tp*> masterRecords = Records(masterProgram);
    ASSERT_EQ(masterRecords.size(), master.size());
    std::vector<int> driven, probed;
    for (size_t i : {iBore, iBoss, iCone, iFace}) probed.push_back(masterRecords[i]->featureNumber);
    int measuringMoves = 0;
    for (const auto& m : moves) {
        const MoveTagParts tag = DecodeMoveTag(m.tag);
        if (driven.empty() || driven.back() != tag.feature) driven.push_back(tag.feature);
        if (m.kind == CSimMachine::EMove::Measure) ++measuringMoves;
        const ent_tp* r = masterProgram->FindFeatureByNumber(tag.feature);
        ASSERT_NE(r, nullptr) << "tag " << m.tag;
        ASSERT_TRUE(r->motionPath);
        EXPECT_GE(tag.step, 1);
        EXPECT_LE(tag.step, r->motionPath->GetSize());
        EXPECT_EQ(tag.stylus, 1);
        EXPECT_NEAR(m.tag, MakeMoveTag(unsigned(tag.feature), unsigned(tag.step - 1), 1), 1e-9);
    }
    EXPECT_EQ(driven, probed);
    EXPECT_EQ(measuringMoves, int(BoreTouches().size() + BossTouches().size() + ConeTouches().size() +
                                  FaceTouches().size()));

    // The results: the master's records in the master's order, measured on the shifted block.
    MainObject* results = m_frame->Document().GetProgramObject(1);
    ASSERT_NE(results, nullptr);
    const std::vector<ent_tp*> got = Records(results);
    std::vector<CString> shapes;
    for (const ent_tp* r : got) shapes.push_back(Shape(*r));
    EXPECT_EQ(shapes, master);
    ASSERT_EQ(got.size(), master.size());
    auto in = [&](size_t index) { return index < got.size() ? got[index] : nullptr; };
    const double size = 4 * kNoise + kSlack;
    const ent_tp* rBore = in(iBore);
    ASSERT_EQ(rBore->kind, kKindCircle);
    const Vec boreAt = Shifted({14.0, 12.0, 0.0});
    EXPECT_NEAR(rBore->block.circle.centre[0], boreAt.x, size);
    EXPECT_NEAR(rBore->block.circle.centre[1], boreAt.y, size);
    EXPECT_NEAR(2 * rBore->block.circle.radius, 1.51, size) << "the larger bore";
    const ent_tp* rBoss = in(iBoss);
    ASSERT_EQ(rBoss->kind, kKindCylinder);
    const Vec bossAt{16.510199, 14.555004, 0.0};
    for (const double* end : {rBoss->block.cylinder.axisStart, rBoss->block.cylinder.axisEnd}) {
        EXPECT_NEAR(end[0], bossAt.x, size);
        EXPECT_NEAR(end[1], bossAt.y, size);
    }
    EXPECT_NEAR(2 * rBoss->block.cylinder.radius, 1.0, size);
    const ent_tp* rCone = in(iCone);
    ASSERT_EQ(rCone->kind, kKindCone);
    const Vec coneAt = Shifted({13.5, 14.5, 0.0});
    for (const double* end : {rCone->block.cone.axisStart, rCone->block.cone.axisEnd}) {
        EXPECT_NEAR(end[0], coneAt.x, 10 * kNoise + kSlack);
        EXPECT_NEAR(end[1], coneAt.y, 10 * kNoise + kSlack);
    }
    EXPECT_NEAR(rCone->block.cone.coneAngle, 2 * std::atan(0.5) * 180.0 / kPi, 0.05);
    const ent_tp* rFace = in(iFace);
    ASSERT_EQ(rFace->kind, kKindPlane);
    EXPECT_NEAR(std::fabs(Dot(FromArray(rFace->block.plane.normal), Turned({1, 0, 0}))), 1.0, 1e-6) << "turned 2 degrees";
    EXPECT_NEAR(Dot(Minus(Shifted({18.0, 13.0, 1.5}), FromArray(rFace->block.plane.point)),
                    FromArray(rFace->block.plane.normal)),
                0.0, size);

    // The constructions are those of the new features: built again from them, they come out the same.
    const ent_tp* rDistance = in(iDistance);
    const ent_tp* rAngle = in(iAngle);
    const ent_tp* rLine = in(iLine);
    ASSERT_TRUE(rDistance && rAngle && rLine);
    const Vec d = FromArray(rDistance->block.distance.delta);
    EXPECT_NEAR(std::sqrt(Dot(d, d)), std::hypot(2.52, 2.5), size) << "the boss stands 0.020 further along X";
    const DistanceBlock runDistance = rDistance->block.distance;
    const AngleBlock runAngle = rAngle->block.angle;
    const LineBlock runLine = rLine->block.line;

    // The results saved and opened again are the same.
    const auto measured = Signature(results);
    const CString saved = PathJoin(AfxGetDefaultInspectionFolder(), "BlockRun.OVK");
    ASSERT_TRUE(SaveAs(saved));
    Command(ID_FILE_NEW);
    Reopen(saved);
    std::vector<CString> reopened;
    for (const ent_tp* r : Records(m_frame->Document().GetProgramObject(1))) reopened.push_back(Shape(*r));
    EXPECT_EQ(reopened, shapes);
    EXPECT_EQ(Signature(m_frame->Document().GetProgramObject(1)), measured);

    const std::vector<ent_tp*> again = Records(m_frame->Document().GetProgramObject(1));
    ASSERT_EQ(again.size(), got.size());
    m_frame->Construct().RunSelectedConstruction(ID_CONSTRUCT_DISTANCE, {again[iBore]->GetUniqueId(), again[iBoss]->GetUniqueId()});
    ASSERT_EQ(LastRecord()->kind, kKindDistance);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(LastRecord()->block.distance.delta[k], runDistance.delta[k], 1e-12);
    m_frame->Construct().RunSelectedConstruction(ID_CONSTRUCT_ANGLE, {again[iTop]->GetUniqueId(), again[iFace]->GetUniqueId()});
    ASSERT_EQ(LastRecord()->kind, kKindAngle);
    EXPECT_NEAR(LastRecord()->block.angle.angle, runAngle.angle, 1e-12);
    m_frame->Construct().RunSelectedConstruction(ID_CONSTRUCT_LINE, {again[iBore]->GetUniqueId(), again[iBoss]->GetUniqueId(),
                                                         again[iCone]->GetUniqueId()});
    ASSERT_EQ(LastRecord()->kind, kKindLine);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(LastRecord()->block.line.start[k], runLine.start[k], 1e-12);
        EXPECT_NEAR(LastRecord()->block.line.end[k], runLine.end[k], 1e-12);
    }
    for (const CString& text : asked) ADD_FAILURE() << "asked after the run: " << text;
}
