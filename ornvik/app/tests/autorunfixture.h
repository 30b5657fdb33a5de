// The automatic run through the main window: a recording stand-in for the run's outputs, a program built
// step by step, and File/Run pumped to its end.
#pragma once
#include <functional>
#include <vector>
#include "apptest.h"
#include "pumpuntil.h"
#include "framework/core/profile.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/programheader.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/program/autooutputs.h"

// Each call is one entry; the SPC file carries the serial number the run had then.
class CRecordingOutputs : public CRunOutputs {
public:
    int ShowRunHeader(CRunHeaderTexts&, bool firstRun) override {
        calls.push_back(firstRun ? "header first" : "header");
        return headerAnswer;
    }
    Result SaveSpcFile(const CString& fileName) override {
        calls.push_back("spc " + fileName);
        serials.push_back(header ? header->serialNumber : CString());
        if (onSpcFile) onSpcFile();
        return Done;
    }
    Result SendResultsToOrnStat() override { return Note("statistics"); }
    Result SaveNumberedCopy() override { return Note("numbered copy"); }
    Result CloseCtrlFileData() override { return Note("control files"); }
    Result AppendHistoricalDatabase() override {
        Note("historical");
        return historical;
    }
    Result GaugeStudyNextRun(const CString&) override {
        Note("gauge study");
        return NotAvailable;
    }
    Result ShowOotMessage() override { return Note("oot message"); }
    Result OfferRestart() override { return Note("restart offer"); }

    std::vector<CString> calls;
    std::vector<CString> serials;
    std::function<void()> onSpcFile;  // at the end of every run
    const CProgramHeader* header = nullptr;  // the serial numbers' source
    int headerAnswer = IDOK;
    Result historical = Done;

private:
    Result Note(const char* what) {
        calls.push_back(what);
        return Done;
    }
};

class AutoRunFixture : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        m_frame->m_ProgramRun.SetRunOutputs(&outputs);
        outputs.header = &m_frame->Document().header;
        m_savedOptions = systemState.machineFlags.GetWord();
    }
    void TearDown() override {
        if (m_frame) {
            m_frame->ProgramRun().AbortProgramRun();
            m_frame->m_ProgramRun.SetRunOutputs(nullptr);
            m_frame->Document().DeleteProgramObject(2);
        }
        if (m_frame) m_frame->Document().runStatus.Clear();
        masterStep = nullptr;
        systemState.machineFlags.SetWord(m_savedOptions);
        AppTest::TearDown();
    }

    MainObject& Program() { return *m_frame->Document().EnsureProgramObject(1); }
    ent_tp* AddStep(int code, const CString& text = "", int value = 0) {
        return m_frame->AddFeature(
            NewStepRecord(m_frame->Document(), std::int16_t(code), text, std::int16_t(value), 'C', nullptr));
    }
    // File/Run, pumped until the run is over; false when it is still running.
    bool RunToEnd(int maxMs = 10000) {
        m_frame->ProgramRun().OnFileRun();
        return PumpUntil([this] { return !m_frame->Document().runStatus.Active(); }, maxMs);
    }
    // An ID circle at x on the XY plane, which a run measures from its stored values; null when refused.
    ent_tp* AddStoredCircle(double x, double radius) {
        CircleParams p;
        const Bitflags flags = systemState.generalFlags;
        p.flags = &flags;
        p.method = 'M';
        p.location[0] = p.centre[0] = x;
        p.normal[2] = 1.0;
        p.radius = radius;
        p.sweepAngle = 6.283185307179586;
        p.sizeMode = '2';
        p.plane = '2';
        p.approach = '8';
        return m_frame->AddFeature(NewCircleFeature(m_frame->Document(), p));
    }
    // Stylus 1, qualified, 0.1 across, the current one.
    static void AddQualifiedStylus() {
        auto* stylus = new Stylus_tp;
        stylus->id = 1;
        stylus->qualType = 0;
        stylus->diameter = 0.1;
        ASSERT_TRUE(TheStylusDb().AddOrReplace(stylus));
        TheStylusDb().SetCurrent(stylus);
    }
    // A qualified stylus, and a stored circle 0.6 across against 0.5 +-0.001.
    void AddOutOfToleranceCircle() {
        AddQualifiedStylus();
        // Measured where the coordinate system has its origin: without one a circle lists no size.
        systemState.generalFlags.SetBits(Bitflags::PcsStatus, false);
        ent_tp* circle = AddStoredCircle(4.0, 0.3);
        ASSERT_NE(circle, nullptr);
        circle->SetTolerance('R', 0.5, 0.001, -0.001, 1, false);
    }
    static std::vector<int> StepCodes(const MainObject* program) {
        std::vector<int> codes;
        if (program)
            program->ForEachStep([&](ent_tp& s) {
                if (s.kind == kKindStep) codes.push_back(s.GetStepCode());
                return true;
            });
        return codes;
    }

    CRecordingOutputs outputs;
    DWORD m_savedOptions = 0;
};
