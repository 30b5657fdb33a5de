// The main window over the in-process simulated machine, homed in DCC with a 0.1 in ball as its stylus,
// and measure commands whose every hit is a DCC measuring move through the real table control.
#pragma once
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/controlregistry.h"
#include "framework/gui/modal.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/printdialog.h"
#include "framework/gui/winapp.h"
#include "ornvik/app/progheader.h"
#include "ornvik/app/restartoptionsdlg.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/coordsys/pcscommandids.h"
#include "ornvik/measure/measureids.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "sim/simulator.h"
#include "simapptest.h"

constexpr double kPi = 3.14159265358979323846;
constexpr double kBallDiameter = 0.1;
constexpr double kSafeZ = 8.0;
// Slow enough that the control's 200 ms timer sees the measuring move's travel before the touch.
constexpr double kProbingSpeed = 0.25;
constexpr int kSettleMs = 1300;
// The simulated read-out's noise on each coordinate, and what the arithmetic may add.
constexpr double kNoise = 0.00004;
constexpr double kSlack = 1e-6;

struct Vec {
    double x, y, z;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec operator*(double s, Vec a) { return {s * a.x, s * a.y, s * a.z}; }
inline Vec Unit(Vec a) {
    const double n = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    return {a.x / n, a.y / n, a.z / n};
}
inline Vec Horizontal(double angle) { return {std::cos(angle), std::sin(angle), 0.0}; }

// One hit: the measuring move starts at from and aims at to, beyond the surface.
struct Touch {
    Vec from, to;
};

// The bore of the default scene: axis (14, 12), diameter 1.5, open at the block top z = 3; four hits.
constexpr Vec kBore{14.0, 12.0, 2.5};
inline std::vector<Touch> BoreTouches() {
    std::vector<Touch> touches;
    for (int n = 0; n < 4; ++n) {
        const Vec u = Horizontal(0.3 + n * kPi / 2);
        touches.push_back({kBore + 0.55 * u, kBore + 0.85 * u});
    }
    return touches;
}

// The block's face at x = 18, probed in -X.
inline std::vector<Touch> FaceTouches() {
    std::vector<Touch> touches;
    for (const auto& yz : {std::pair{10.5, 0.5}, {15.5, 0.5}, {15.5, 2.5}, {10.5, 2.5}})
        touches.push_back({{18.15, yz.first, yz.second}, {17.95, yz.first, yz.second}});
    return touches;
}

// The leading doubles of a measured kind's block; 0 for other kinds.
inline int BlockDoubles(int kind) {
    switch (kind) {
    case kKindCircle: return 9;
    case kKindPlane: return 6;
    case kKindSphere: return 4;
    case kKindCylinder: return 7;
    case kKindCone: return 8;
    default: return 0;
    }
}

// The measured features of a program in step order, as the numbers that must survive a save.
inline std::vector<std::vector<double>> Signature(const MainObject* program) {
    std::vector<std::vector<double>> out;
    if (program) program->ForEachStep([&](ent_tp& s) {
        const int n = BlockDoubles(s.kind);
        if (n == 0) return true;
        std::vector<double> v{double(s.kind), double(s.HitCount())};
        const double* d = reinterpret_cast<const double*>(&s.block);
        v.insert(v.end(), d, d + n);
        out.push_back(v);
        return true;
    });
    return out;
}

class SimMeasureTest : public SimAppTest {
protected:
    void SetUp() override {
        SimAppTest::SetUp();
        StartWithSimulator(MachineOptions());
        if (HasFatalFailure()) return;

        InstallBallStylus();
        if (HasFatalFailure()) return;
        {
            CModalResponderScope answer([](CModalRequest&) { return INT_PTR(IDOK); });
            Command(ID_TOGGLE_MOTORS);
            ASSERT_TRUE(m_frame->m_Stagera.IsMotorOn());
            Command(ID_HOME_MACHINE);
            ASSERT_TRUE(RunUntil([&] { return m_frame->m_Stagera.IsHomed() != FALSE; })) << "the machine homed";
        }
        MeasureByDcc();
    }
    // The ball of the simulated probe as the current and reference stylus, with the automatic direction:
    // the probing direction and the size mode come from the hits, not the pad.
    void InstallBallStylus() {
        auto* stylus = new Stylus_tp;
        stylus->id = 1;
        stylus->qualType = 0;
        stylus->diameter = kBallDiameter;
        StylusDb& db = TheStylusDb();
        ASSERT_TRUE(db.AddOrReplace(stylus));
        db.SetCurrent(stylus);
        db.SetReferenceStylus(stylus);
        systemState.machineFlags.SetWord(CMMflags::AutoDirectionActive | CMMflags::AutoDirectionAvailable);
    }
    // Every hit a DCC measuring move at the probing speed, with quick moves between.
    void MeasureByDcc() {
        m_frame->Machine().ActivateModeDCC(0);
        m_frame->Machine().SetProbingSpeed(kProbingSpeed);
        m_frame->SetTraverseSpeed(20.0);
        m_frame->SetTraverseSpeed(-0.02);  // the back-off after a touch
        ASSERT_TRUE(WaitInPosition());
    }
    // File/Print, the print dialog answered with the PDF file.
    void PrintReportTo(const std::filesystem::path& pdf) {
        std::filesystem::remove(pdf);
        CModalResponderScope print([&](CModalRequest& r) -> INT_PTR {
            auto* dialog = dynamic_cast<CPrintDialog*>(r.window);
            if (!dialog) return r.defaultResult;
            dialog->SetOutputFile(pdf.c_str());
            return IDOK;
        });
        Command(ID_FILE_PRINT);
    }
    // The stylus of the database, a probe that latches at the touch, and quick moves.
    CSimulatorOptions MachineOptions() {
        CSimulatorOptions options = ChannelOnly();
        options.settings.ballDiameter = kBallDiameter;
        options.settings.preTravel = 0.0;
        options.settings.noise = kNoise;
        options.settings.probingSpeed = kProbingSpeed;
        options.settings.scene = m_scene;
        options.settings.acceleration = 200.0;
        Configure(options);
        return options;
    }
    void TearDown() override {
        systemState.machineFlags.SetWord(0);
        TheStylusDb().Reset();
        SimAppTest::TearDown();
    }
    Vec SimPosition() {
        std::lock_guard lock(m_sim.Core().mutex);
        const CSimVec p = m_sim.Core().machine.TruePosition();
        return {p[0], p[1], p[2]};
    }
    // The program's DCC setting on and the part system made the machine's, as the dialogs that drive it need.
    void UseDccInMachineSystem() {
        AfxGetProfile().WriteProfileInt("DCC Settings", "DCC", 1);
        m_frame->Settings().LoadDccSettings();
        CModalResponderScope answer([](CModalRequest& r) { return (r.type & 0xF) == MB_YESNO ? IDYES : IDOK; });
        Command(ID_PCS_ICS_TO_PCS);
    }
    bool WaitInPosition() {
        return RunUntil([&] {
            std::lock_guard lock(m_sim.Core().mutex);
            return m_sim.Core().machine.InPosition();
        }, 30000);
    }
    // The transport carries six decimals.
    bool MoveTo(Vec p) {
        m_frame->Machine().PerformMove(2, p.x, p.y, p.z, 0.0, 0.0, 0.0);
        return RunUntil([&] {
            const Vec at = SimPosition();
            return std::fabs(at.x - p.x) + std::fabs(at.y - p.y) + std::fabs(at.z - p.z) < 1e-5 && InPosition();
        }, 30000);
    }
    bool ProbeOn() {
        std::lock_guard lock(m_sim.Core().mutex);
        return m_sim.Core().machine.ProbeEnabled();
    }
    bool InPosition() {
        std::lock_guard lock(m_sim.Core().mutex);
        return m_sim.Core().machine.InPosition();
    }
    // An intermediate point where the machine stands, as the drive-to window's Move / Set IP records it.
    void RecordIp() {
        const Vec at = SimPosition();
        const double machine[3] = {at.x, at.y, at.z};
        double pcs[3];
        McsToPcs(pcs, machine, CurrentPcsSlot, 1);
        m_frame->Machine().RecordDriveIp(pcs);
    }
    // Over the safe height to the start (each corner an IP when teaching), then the measuring move; true
    // when its hit reached hit entry.
    bool Probe(const Touch& t, double tag, bool teachIps = false) {
        const Vec at = SimPosition();
        for (const Vec& p : {Vec{at.x, at.y, std::max(at.z, kSafeZ)}, Vec{t.from.x, t.from.y, kSafeZ}, t.from}) {
            if (!MoveTo(p)) {
                const Vec now = SimPosition();
                ADD_FAILURE() << "the move to " << p.x << " " << p.y << " " << p.z << " stopped at " << now.x << " "
                              << now.y << " " << now.z;
                return false;
            }
            if (teachIps) RecordIp();
        }
        // The control's approach direction is the machine's travel over the last second: standing
        // still first, the hit carries the measuring move's own direction.
        RunUntil([] { return false; }, kSettleMs);
        // A one-hit feature (a point) is complete at once: it shows as one more step.
        const int hits = m_frame->Document().session.hitsTaken, steps = StepCount();
        m_frame->Machine().PerformMove(1, t.to.x, t.to.y, t.to.z, 0.0, 0.0, tag);
        double low = 1e9;
        const bool hit = RunUntil([&] {
            low = std::min(low, SimPosition().z);
            return m_frame->Document().session.hitsTaken != hits || StepCount() != steps;
        }, 30000);
        if (!hit) {
            std::lock_guard lock(m_sim.Core().mutex);
            const auto& m = m_sim.Core().machine;
            ADD_FAILURE() << "lowest z " << low << " missed " << m.Errors().missed << " trip " << m.Errors().trip
                          << " latch " << m.Latch().pending << " " << m.Latch().position.z;
        }
        return hit && WaitInPosition();
    }
    // Every touch as a hit of the command by a DCC measuring move; the feature it appended.
    ent_tp* Measure(UINT command, const std::vector<Touch>& touches) {
        Command(command);
        EXPECT_EQ(m_frame->Document().session.command, int(command));
        EXPECT_EQ(m_frame->Document().session.requiredHits, int(touches.size()));
        const int before = FeatureCount();
        const double tag = 1.0 + 0.0001 + 0.000001;  // feature 1, step 1, stylus 1
        for (const Touch& t : touches)
            if (!Probe(t, tag)) {
                const Vec now = SimPosition();
                ADD_FAILURE() << "no hit from " << t.from.x << " " << t.from.y << " " << t.from.z << "; at " << now.x
                              << " " << now.y << " " << now.z << ", hits " << m_frame->Document().session.hitsTaken
                              << ", DCC error " << (m_frame->GetDccErrorDlg() != nullptr) << ", probe on " << ProbeOn();
                return nullptr;
            }
        EXPECT_EQ(FeatureCount(), before + 1);
        EXPECT_EQ(m_frame->Document().session.hitsTaken, 0);
        return LastFeature();
    }
    // The command's hits taught as the operator teaches a path: each hit led in by IPs; the record added.
    ent_tp* Teach(UINT command, const std::vector<Touch>& touches) {
        Command(command);
        EXPECT_EQ(m_frame->Document().session.requiredHits, int(touches.size())) << command;
        const int before = StepCount();
        for (const Touch& t : touches)
            if (!Probe(t, kTeachTag, true)) {
                ADD_FAILURE() << "no hit of " << command << " from " << t.from.x << " " << t.from.y << " " << t.from.z;
                return nullptr;
            }
        EXPECT_EQ(StepCount(), before + 1) << command;
        return LastRecord();
    }
    ent_tp* LastRecord() const {
        const MainObject* program = m_frame->Document().GetProgramObject(1);
        return program && program->steps && !program->steps->IsEmpty()
                   ? static_cast<ent_tp*>(program->steps->GetTail())
                   : nullptr;
    }
    static constexpr double kTeachTag = 1.000101;
    // File/Save under the path; whether the file is there.
    bool SaveAs(const CString& path) {
        m_frame->Document().programFileName = path;
        m_frame->Document().askFileName = 0;
        Command(ID_FILE_SAVE);
        return FileExists(path);
    }
    void Reopen(const CString& path) {
        m_frame->Document().programFileName = path;
        Command(ID_FILE_REOPEN);
    }
    // The program saved under the name in the inspection folder, File/New, and the file opened again with
    // the part located, as an operator prepares a run; false when it was not saved.
    bool SaveAndReopen(const char* name) {
        const CString program = PathJoin(AfxGetDefaultInspectionFolder(), name);
        if (!SaveAs(program)) return false;
        Command(ID_FILE_NEW);
        Reopen(program);
        m_frame->Document().partLocated = 1;
        return true;
    }
    // An unattended File/Run to its end, every question it asked a failure; the move log's length before
    // the run in runStart. False when it did not start or end.
    bool RunToItsEnd(size_t& runStart) {
        std::vector<CString> asked;
        CModalResponderScope answer(RunAnswers(asked));
        runStart = MoveLogSize();
        if (!StartRun()) return false;
        const bool ended = RunUntil([&] { return !m_frame->Document().runStatus.Active(); }, 120000);
        for (const CString& text : asked) ADD_FAILURE() << "the run asked: " << text;
        return ended;
    }
    // The answers of an unattended File/Run: the header accepted, the restart offer declined, every other
    // question Yes or OK and kept in asked.
    static ModalResponder RunAnswers(std::vector<CString>& asked) {
        return [&asked](CModalRequest& r) -> INT_PTR {
            if (dynamic_cast<CProgHeader*>(r.window)) return IDOK;
            if (dynamic_cast<CRestartOptionsDlg*>(r.window)) return IDCANCEL;
            asked.push_back(r.text.IsEmpty() ? r.Describe() : r.text);
            return (r.type & 0xF) == MB_YESNO ? IDYES : IDOK;
        };
    }
    // Posts File/Run; false when the run has not started in time.
    bool StartRun() {
        m_frame->PostMessage(WM_COMMAND, ID_FILE_RUN, 0);
        return RunUntil([&] { return m_frame->Document().runStatus.Active(); }, 10000);
    }
    int FeatureCount() const { return int(Signature(m_frame->Document().GetProgramObject(1)).size()); }
    int StepCount() const {
        const MainObject* program = m_frame->Document().GetProgramObject(1);
        return program && program->steps ? program->steps->GetCount() : 0;
    }
    // A fixture's own machine, before it starts.
    virtual void Configure(CSimulatorOptions&) {}
    // The scene file a fixture puts on the table; empty for the default scene.
    CString m_scene;
    ent_tp* LastFeature() const {
        ent_tp* found = nullptr;
        if (MainObject* program = m_frame->Document().GetProgramObject(1)) program->ForEachStep([&](ent_tp& s) {
            if (BlockDoubles(s.kind)) found = &s;
            return true;
        });
        return found;
    }
};
