// The main window over the simulated machine with the line-laser option: the library beside the program
// reads cmmsim's scanner and a laser stylus is in the database.
#pragma once
#include <cmath>
#include <vector>
#include "framework/core/profile.h"
#include "ornvik/model/featrecords.h"
#include "simmeasuretest.h"

class SimLaserTest : public SimMeasureTest {
protected:
    static constexpr double kTop = 3.0;  // the block's top face, x 12..18, y 10..16
    static constexpr int kLaserStylus = 2;
    static constexpr double kFace = 5 * kNoise + kSlack;

    void Configure(CSimulatorOptions&) override {
        // The line-laser option, so the window loads the library at its start.
        AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "cflags", "2048");
    }
    void SetUp() override {
        SimMeasureTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NE(m_frame->m_MeasureHost.LaserFunction("laser_read"), nullptr)
            << "libRPSLaser.so beside the program, on cmmsim";
        auto* laser = new Stylus_tp;
        laser->id = kLaserStylus;
        laser->qualType = 7;
        laser->rack = 0;
        laser->bay = 480;
        ASSERT_TRUE(TheStylusDb().AddOrReplace(laser));
        m_frame->Document().dccSetting = 1;
    }
    std::vector<ent_tp*> ScanFeatures() const {
        std::vector<ent_tp*> out;
        if (MainObject* program = m_frame->Document().GetProgramObject(1)) program->ForEachStep([&](ent_tp& s) {
            if (s.kind == kKindLine && s.method == 'S') out.push_back(&s);
            return true;
        });
        return out;
    }
    // Standing there, and the window's position report says so: a scan starts from the report.
    bool StandAt(Vec p) {
        const double* at = m_frame->Machine().m_dMachinePosition;
        return MoveTo(p) && RunUntil([&] {
            return std::fabs(at[0] - p.x) + std::fabs(at[1] - p.y) + std::fabs(at[2] - p.z) < 1e-4;
        }, 30000);
    }
    bool Joystick() { return m_frame->m_Stagera.IsDCC() == 0; }
};
